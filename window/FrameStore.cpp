#include "FrameStore.h"

#include "Twips.h"

#include <QImageReader>

namespace fumori {

FrameStore FrameStore::load(const QString& folder)
{
    const QSize expected(toPixels(kClientSize), toPixels(kClientSize));
    FrameStore store;
    for (const Frame f : kAllFrames) {
        const QString path =
            folder + QLatin1Char('/') + QString::fromStdString(frameFileStem(f)) + QStringLiteral(".bmp");
        QImageReader reader(path, "bmp");
        const QImage image = reader.read();
        if (image.isNull())
            throw FrameStoreError(QStringLiteral("cannot load the picture of %1 from %2: %3")
                                      .arg(QString::fromStdString(frameName(f)), path, reader.errorString())
                                      .toStdString());
        if (image.size() != expected)
            throw FrameStoreError(QStringLiteral("the picture of %1 in %2 is %3 x %4 pixels, not %5 x %6")
                                      .arg(QString::fromStdString(frameName(f)), path)
                                      .arg(image.width()).arg(image.height())
                                      .arg(expected.width()).arg(expected.height())
                                      .toStdString());
        store.m_pictures[static_cast<std::size_t>(frameSlot(f))] = QPixmap::fromImage(image);
    }
    return store;
}

const QPixmap& FrameStore::picture(Frame f) const
{
    return m_pictures.at(static_cast<std::size_t>(frameSlot(f)));
}

} // namespace fumori
