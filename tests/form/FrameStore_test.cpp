// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "form/FrameStore.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <set>

using namespace fumori;

namespace {

// Serves both the compiled-in resources (":/frames") and a folder on disk, so the copies carry the
// same file names as their sources.
QString fileOf(const QString& folder, Frame f)
{
    return folder + QLatin1Char('/') + QString::fromStdString(frameFileStem(f)) + QStringLiteral(".bmp");
}

// A folder holding a copy of every compiled-in picture, for a test to spoil.
struct FrameCopies {
    // Deletes the folder and its contents on destruction, so a FrameCopies must outlive each load
    // from its path.
    QTemporaryDir dir;
    FrameCopies()
    {
        for (const Frame f : kAllFrames) {
            QFile::copy(fileOf(QStringLiteral(":/frames"), f), path(f));
            // Copies of resources come read-only.
            QFile::setPermissions(path(f), QFile::ReadOwner | QFile::WriteOwner);
        }
    }
    QString path(Frame f) const { return fileOf(dir.path(), f); }
};

} // namespace

class FrameStoreTest : public QObject {
    Q_OBJECT

private slots:
    void loadsEveryFrameCompiledIn()
    {
        const FrameStore store = FrameStore::load();
        // Equal byte strings collapse in the set, so two frames given the same pixels leave it
        // smaller than kAllFrames.
        std::set<QByteArray> distinct;
        for (const Frame f : kAllFrames) {
            const QImage& image = store.picture(f);
            QCOMPARE(image.size(), QSize(129, 129));
            // Takes in whole rows with their padding: at 8 bits a pixel, 129 bytes round up to
            // 132, giving 132 * 129 = 17028 bytes. The palette is not part of them.
            distinct.insert(
                QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
        }
        // Each frame finds its own picture, not a neighbour's.
        QCOMPARE(distinct.size(), kAllFrames.size());
    }

    // Each frame is its own file, pixel for pixel, in both forms the
    // window takes it.
    void picturesAreTheirFiles()
    {
        const FrameStore store = FrameStore::load();
        for (const Frame f : kAllFrames) {
            const QString name = QString::fromStdString(frameName(f));
            const QImage file(fileOf(QStringLiteral(":/frames"), f), "BMP");
            QVERIFY2(!file.isNull(), qPrintable(name));
            QCOMPARE(store.picture(f).format(), QImage::Format_Indexed8);
            QVERIFY2(store.picture(f) == file, qPrintable(name));
            // Compared below with Qt's own conversion of the file, which turns each palette index
            // into its colour.
            const QImage rgb = store.rgbPicture(f);
            QCOMPARE(rgb.format(), QImage::Format_RGB32);
            QVERIFY2(rgb == file.convertToFormat(QImage::Format_RGB32), qPrintable(name));
        }
    }

    void stopsOnABrokenPicture_data()
    {
        // The column name must match the variable that QFETCH reads; the test runs once per row,
        // with fresh copies.
        QTest::addColumn<int>("damage");
        QTest::newRow("missing") << 0;
        QTest::newRow("truncated") << 1;
        QTest::newRow("not 129 x 129") << 2;
        QTest::newRow("no palette") << 3;
        QTest::newRow("another palette") << 4;
    }

    void stopsOnABrokenPicture()
    {
        QFETCH(int, damage);
        FrameCopies copies;
        // Only this picture is spoilt, and its name must match the text looked for in the error
        // message below.
        const Frame spoilt = Image3(2);
        const QString file = copies.path(spoilt);
        switch (damage) {
        case 0:
            QFile::remove(file);
            break;
        case 1: {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Keeps the 14-byte BMP file header, so the file still starts like a bitmap but ends
            // long before its pixels do. Leaving the block closes it before the load.
            f.resize(100);
            break;
        }
        case 2: {
            QFile::remove(file);
            QImage small(100, 129, QImage::Format_Indexed8);
            // Index 0 needs a palette entry before the fill uses it.
            small.setColorCount(2);
            small.fill(0);
            QVERIFY(small.save(file, "BMP"));
            break;
        }
        case 3: {
            QFile::remove(file);
            // The size is right, but a 32-bit image has no colour table to save.
            QImage rgb(129, 129, QImage::Format_RGB32);
            rgb.fill(Qt::white);
            QVERIFY(rgb.save(file, "BMP"));
            break;
        }
        case 4: {
            // Its pixels are kept as indices into the start picture's palette.
            QImage recoloured = FrameStore::load().picture(spoilt);
            // Flips red, green and blue but keeps alpha: 0xff000000 becomes 0xffffffff. Size,
            // indices and palette length stay as they were, so only a check of the colours can
            // notice.
            recoloured.setColor(0, recoloured.color(0) ^ 0x00ffffffu);
            QFile::remove(file);
            QVERIFY(recoloured.save(file, "BMP"));
            break;
        }
        }
        try {
            FrameStore::load(copies.dir.path());
            // Reached only if load returns; QFAIL records the failure and leaves the test.
            QFAIL("a broken picture was accepted");
        } catch (const FrameStoreError& e) {
            // The message names the picture, so the fault is found at once.
            QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("Image3(2)")), e.what());
        }
    }
};

QTEST_MAIN(FrameStoreTest)
#include "FrameStore_test.moc"
