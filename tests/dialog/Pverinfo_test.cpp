// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "dialog/Pverinfo.h"

#include <QApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace fumori;

namespace {

// Runs the dialog modally; while it runs, inside gets a look at it and must
// close it. Returns exec()'s result. A check that fails inside returns
// before the dialog is closed, and its loop would wait for ever: the dialog
// is closed for it.
int runModal(Pverinfo& dialog, const std::function<void(Pverinfo&)>& inside)
{
    QTimer::singleShot(0, &dialog, [&] {
        inside(dialog);
        if (!dialog.isVisible())
            return;
        if (!QTest::currentTestFailed())
            QTest::qFail("the dialog was left open", __FILE__, __LINE__);
        dialog.reject();
    });
    return dialog.exec();
}

QLabel* label1(const Pverinfo& d) { return d.findChild<QLabel*>(QStringLiteral("Label1")); }
QPushButton* command1(const Pverinfo& d) { return d.findChild<QPushButton*>(QStringLiteral("Command1")); }

} // namespace

class PverinfoTest : public QObject {
    Q_OBJECT

private slots:
    void windowProperties()
    {
        QWidget owner;
        Pverinfo dialog(&owner);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
        // 2955 x 1785 twips, and not resizable.
        QCOMPARE(dialog.minimumSize(), QSize(197, 119));
        QCOMPARE(dialog.maximumSize(), QSize(197, 119));
        const Qt::WindowFlags flags = dialog.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
        // Its icon is none: not the owner's either.
        owner.setWindowIcon(QIcon(QStringLiteral(":/icons/fumori.png")));
        QVERIFY(dialog.windowIcon().isNull());
    }

    void controls()
    {
        Pverinfo dialog(nullptr);
        const QLabel* name = label1(dialog);
        QVERIFY(name);
        QCOMPARE(name->text(), QStringLiteral("ふもりちゃん　'99"));
        QCOMPARE(name->geometry(), QRect(8, 48, 81, 25)); // 120, 720, 1215 x 375 twips
        QCOMPARE(name->alignment(), Qt::AlignCenter);
        QCOMPARE(name->font().pixelSize(), 13); // 9.75 pt
        // The name is wider than the plate: all of it must still show.
        const QRect needed =
            QFontMetrics(name->font())
                .boundingRect(name->contentsRect(),
                              int(name->alignment()) | (name->wordWrap() ? Qt::TextWordWrap : 0),
                              name->text());
        QVERIFY(needed.width() <= name->contentsRect().width());
        QVERIFY(!name->font().bold());
        QVERIFY(QFontInfo(name->font()).family().contains(QStringLiteral("Gothic"))
                || QFontInfo(name->font()).family().contains(QStringLiteral("ゴシック")));

        const QPushButton* ok = command1(dialog);
        QVERIFY(ok);
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(ok->geometry(), QRect(152, 88, 33, 17)); // 2280, 1320, 495 x 255 twips
        QVERIFY(ok->isDefault());
    }

    void bannerUnderAnOpaqueNamePlate()
    {
        Pverinfo dialog(nullptr);
        const QImage banner(QStringLiteral(":/banner.bmp"));
        QCOMPARE(banner.size(), QSize(200, 120));
        QImage shot(dialog.size(), QImage::Format_RGB32);
        dialog.render(&shot);

        // The banner from the top-left, unscaled: its last visible column
        // and row are 196 and 118; column 199 and row 119 fall outside.
        for (const QPoint p :
             {QPoint(0, 0), QPoint(196, 0), QPoint(0, 118), QPoint(100, 20), QPoint(196, 47)})
            QCOMPARE(QColor(shot.pixel(p)), QColor(banner.pixel(p)));
        // The name plate hides the banner with its own colour.
        QCOMPARE(QColor(shot.pixel(9, 49)), QColor(255, 224, 192));
        QCOMPARE(QColor(shot.pixel(88, 72)), QColor(255, 224, 192));
    }

    void opensModalWithFocusOnOk()
    {
        QWidget owner;
        owner.show();
        Pverinfo dialog(&owner);
        runModal(dialog, [&](Pverinfo& d) {
            QCOMPARE(QApplication::activeModalWidget(), &d);
            QVERIFY(d.isModal());
            QCOMPARE(d.focusWidget(), command1(d));
            d.Command1_Click();
        });
        QVERIFY(!dialog.isVisible());
    }

    void centredOnItsOwnerAndKeptOnTheScreen_data()
    {
        // Her client area is 129 x 129; the dialog's 197 x 119.
        QTest::addColumn<QPoint>("ownerAt");
        QTest::addColumn<bool>("centredAcross"); // else against the nearer screen edge
        QTest::addColumn<bool>("centredDown");
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QTest::newRow("anywhere") << QPoint(300, 200) << true << true;
        QTest::newRow("against the top left") << screen.topLeft() << false << true;
        QTest::newRow("against the bottom right") << screen.bottomRight() - QPoint(128, 128) << false << true;
        QTest::newRow("half off the left") << QPoint(screen.left() - 64, 200) << false << true;
        QTest::newRow("half off the bottom") << QPoint(300, screen.bottom() - 64) << true << false;
    }

    void centredOnItsOwnerAndKeptOnTheScreen()
    {
        QFETCH(QPoint, ownerAt);
        QFETCH(bool, centredAcross);
        QFETCH(bool, centredDown);
        QWidget owner;
        owner.setGeometry(QRect(ownerAt, QSize(129, 129)));
        owner.show();
        Pverinfo dialog(&owner);
        QRect client, frame;
        runModal(dialog, [&](Pverinfo& d) {
            client = d.geometry();
            frame = d.frameGeometry();
            d.Command1_Click();
        });
        const QRect screen = owner.screen()->availableGeometry();
        QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1,%2").arg(frame.x()).arg(frame.y())));
        const QPoint her = owner.geometry().center();
        // Centred to the pixel: both centres are whole pixels.
        if (centredAcross)
            QCOMPARE(client.center().x(), her.x());
        else
            QVERIFY(frame.left() == screen.left() || frame.right() == screen.right());
        if (centredDown)
            QCOMPARE(client.center().y(), her.y());
        else
            QVERIFY(frame.top() == screen.top() || frame.bottom() == screen.bottom());
    }

    void keptWhollyOnAMonitorNotAtTheOrigin_data()
    {
        // Monitor b: 800, 300, 640 x 480, beside a lower down; her client
        // area is 129 x 129, the dialog 197 x 119.
        QTest::addColumn<QPoint>("ownerAt");
        QTest::newRow("near its bottom") << QPoint(1000, 700);
        QTest::newRow("near its top left") << QPoint(790, 290);
        QTest::newRow("near its bottom right") << QPoint(1350, 690);
    }

    // Run on two monitors by Pverinfo_test_two_monitors.
    void keptWhollyOnAMonitorNotAtTheOrigin()
    {
        QFETCH(QPoint, ownerAt);
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.size() != 2)
            QSKIP("wants the two monitors of Pverinfo_test_two_monitors");
        const QRect b(800, 300, 640, 480);
        QCOMPARE(screens[1]->availableGeometry(), b);
        QWidget owner;
        owner.setGeometry(QRect(ownerAt, QSize(129, 129)));
        owner.show();
        QCOMPARE(owner.screen(), screens[1]);
        Pverinfo dialog(&owner);
        QRect frame;
        runModal(dialog, [&](Pverinfo& d) {
            frame = d.frameGeometry();
            d.Command1_Click();
        });
        QVERIFY2(b.contains(frame), qPrintable(QStringLiteral("%1,%2").arg(frame.x()).arg(frame.y())));
    }

    void centredOnTheAreaItIsGiven()
    {
        // A framed owner names its client area inside its own frame.
        QWidget owner;
        owner.setGeometry(300, 200, 131, 131);
        owner.show();
        Pverinfo dialog(&owner, QRect(301, 201, 129, 129));
        QPoint centre;
        runModal(dialog, [&](Pverinfo& d) {
            centre = d.geometry().center();
            d.Command1_Click();
        });
        QCOMPARE(centre, QPoint(301 + 64, 201 + 64));
    }

    void closeBoxActsAsOk()
    {
        Pverinfo byOk(nullptr);
        const int okResult =
            runModal(byOk, [](Pverinfo& d) { QTest::mouseClick(command1(d), Qt::LeftButton); });
        // The close box reaches the dialog as a close request.
        Pverinfo byCloseBox(nullptr);
        const int closeBoxResult = runModal(byCloseBox, [](Pverinfo& d) { d.close(); });
        QCOMPARE(closeBoxResult, okResult);
        QVERIFY(!byOk.isVisible());
        QVERIFY(!byCloseBox.isVisible());
    }
};

QTEST_MAIN(PverinfoTest)
#include "Pverinfo_test.moc"
