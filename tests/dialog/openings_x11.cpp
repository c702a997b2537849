// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

// The version dialog opened and closed many times on a real X server, as
// her menu opens it: after the first few openings, the heap she holds stays
// where it was. The window system is where an opening can leave something
// behind (an icon's pixmaps, a native window's records), so this runs on
// the xcb platform, not offscreen.

#include "dialog/Pverinfo.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstddef>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count (sanitizer/allocator_interface.h, which not
// every compiler installs).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace fumori;

namespace {

// Bytes of heap in use: the sanitizer's count under it, else glibc's.
std::size_t heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
    return mallinfo2().uordblks;
#else
    return 0;
#endif
}

// One opening as her menu's 情報 makes it: a new dialog over her client
// area, run modally until OK closes it once it is on the screen.
void openOnce(QWidget& owner)
{
    Pverinfo dialog(&owner, QRect(owner.mapToGlobal(QPoint(1, 1)), QSize(129, 129)));
    QTimer::singleShot(0, &dialog, [&dialog] {
        if (!QTest::qWaitForWindowExposed(&dialog))
            QTest::qFail("the dialog never showed", __FILE__, __LINE__);
        dialog.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    dialog.exec();
}

} // namespace

class OpeningsTest : public QObject {
    Q_OBJECT

private slots:
    void openingsKeepNoMemory()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server (QT_QPA_PLATFORM=xcb)");
        if (heapInUse() == 0)
            QSKIP("no count of the heap in use on this system");
        QWidget owner;
        owner.setGeometry(200, 200, 131, 131);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));

        // The first openings fill the caches that last the whole run: the
        // glyphs of the name and OK, the banner's colours, the fonts.
        for (int i = 0; i < 40; ++i)
            openOnce(owner);
        // X's client library keeps a record of a few requests of each new
        // native window (72 bytes) until it next reads an answer, which it
        // does of its own every 65,536 requests, some 900 openings: the
        // heap rises and falls by up to some 100 kB over that. So the heap
        // is read every 100 openings, and the least of the last five
        // readings compared with the least of the first five: a kilobyte
        // kept by each opening shows as 500 kB between them.
        constexpr int kLegs = 10;
        constexpr int kLeg = 100;
        std::vector<std::size_t> readings;
        for (int leg = 0; leg < kLegs; ++leg) {
            for (int i = 0; i < kLeg; ++i)
                openOnce(owner);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            readings.push_back(heapInUse());
        }
        const auto half = readings.begin() + kLegs / 2;
        const double first = double(*std::min_element(readings.begin(), half));
        const double last = double(*std::min_element(half, readings.end()));
        QString seen;
        for (const std::size_t r : readings)
            seen += QStringLiteral(" %1").arg(r);
        qInfo("heap in use every %d openings:%s", kLeg, qPrintable(seen));
        QVERIFY2(last - first < 256 * 1024,
                 qPrintable(QStringLiteral("%1 kB kept over %2 openings")
                                .arg((last - first) / 1024)
                                .arg(kLeg * kLegs / 2)));
    }
};

QTEST_MAIN(OpeningsTest)
#include "openings_x11.moc"
