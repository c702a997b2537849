// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "AppIcon.h"

#include "BuiltInPicture.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <utility>

namespace fumori {
namespace {

QSize pngSize(const QString& path)
{
    QImageReader reader(path);
    readAs(reader, "png");
    return reader.size();
}

// Decodes a size only when asked for it and keeps nothing: the X server
// is handed every size once, when the window icon is set, and holds them
// itself from then on. QIcon's own engine decodes each file as it is added
// and keeps every picture for the life of the window (the largest alone is
// a quarter of a megabyte).
class FileIconEngine final : public QIconEngine {
public:
    // A size already added keeps its first picture: the window icon comes
    // first and wins over the theme's picture of the same size.
    void add(QString path, QSize size)
    {
        for (const File& file : m_files)
            if (file.size == size)
                return;
        m_files.append({std::move(path), size});
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const File* file = nearest(size);
        if (!file)
            return {};
        // Not QPixmap's loading constructor: it keeps every file it loads in
        // the pixmap cache.
        QPixmap picture = QPixmap::fromImage(builtInPicture(file->path, "png"));
        const QSize fitted = fit(file->size, size);
        if (picture.size() != fitted)
            picture = picture.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        return picture;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const File* file = nearest(size);
        return file ? fit(file->size, size) : QSize();
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap picture = pixmap(rect.size(), mode, state);
        QRect target(QPoint(), picture.size());
        target.moveCenter(rect.center());
        painter->drawPixmap(target, picture);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const File& file : m_files)
            sizes.append(file.size);
        return sizes;
    }

    bool isNull() override { return m_files.isEmpty(); }
    QString key() const override { return QStringLiteral("fumori.files"); }
    QIconEngine* clone() const override { return new FileIconEngine(*this); }

private:
    struct File {
        QString path;
        QSize size;
    };

    // The smallest picture that covers the request, else the largest:
    // pictures are scaled down to fit, never up, as QIcon does.
    const File* nearest(QSize size) const
    {
        const File* smallestCovering = nullptr;
        const File* largest = nullptr;
        for (const File& file : m_files) {
            const int width = file.size.width();
            const bool covers = width >= size.width() && file.size.height() >= size.height();
            if (covers && (!smallestCovering || width < smallestCovering->size.width()))
                smallestCovering = &file;
            if (!largest || width > largest->size.width())
                largest = &file;
        }
        return smallestCovering ? smallestCovering : largest;
    }

    static QSize fit(QSize picture, QSize request)
    {
        if (picture.width() <= request.width() && picture.height() <= request.height())
            return picture;
        return picture.scaled(request, Qt::KeepAspectRatio);
    }

    QList<File> m_files;
};

} // namespace

QIcon appIcon()
{
    auto* engine = new FileIconEngine;
    const QString windowIcon = QStringLiteral(":/icons/fumori.png");
    engine->add(windowIcon, pngSize(windowIcon));
    // The resource holds the theme's icons/hicolor/<N>x<N>/apps/fumori.png.
    // Listed without a name filter: a filter is a regular expression, and
    // its library would be paged in at start-up for this alone.
    const QString theme = QStringLiteral(":/icons/hicolor/");
    QDirIterator it(theme, QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString path = it.next() + QStringLiteral("/apps/fumori.png");
        if (!QFile::exists(path))
            continue;
        engine->add(path, pngSize(path));
    }
    return QIcon(engine);
}

} // namespace fumori
