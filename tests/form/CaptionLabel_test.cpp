// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "form/CaptionLabel.h"

#include <QTest>

using namespace fumori;

namespace {

// One past the last column, unlike QRect::right(), which is one less: x 120 and width 10 give 130.
int rightEdge(const QWidget& w) { return w.x() + w.width(); }

} // namespace

class CaptionLabelTest : public QObject {
    Q_OBJECT

private slots:
    void keepsItsAnchoredEdge_data()
    {
        QTest::addColumn<bool>("rightAligned");
        QTest::addColumn<QString>("shorter");
        QTest::addColumn<QString>("longer");
        QTest::newRow("time, right") << true << QStringLiteral("9:05") << QStringLiteral("12:34");
        QTest::newRow("date, left") << false << QStringLiteral("1月1日（金）")
                                    << QStringLiteral("12月31日（金）");
    }

    void keepsItsAnchoredEdge()
    {
        QFETCH(bool, rightAligned);
        QFETCH(QString, shorter);
        QFETCH(QString, longer);
        // Declared before the label, so it is destroyed after it and does not delete a label that
        // lives on the stack.
        QWidget parent;
        const QRect design(120, 112, 10, 16);
        CaptionLabel label(QStringLiteral("L"), design,
                           rightAligned ? CaptionLabel::Anchor::Right : CaptionLabel::Anchor::Left, Qt::white,
                           QFont(), &parent);
        // The edge that has to stay put: 120 + 10 = 130 for the right anchor, 120 for the left.
        const int anchor = rightAligned ? design.x() + design.width() : design.x();
        // Reads the label afresh at each call, as each caption may give it a new width.
        auto anchored = [&] { return rightAligned ? rightEdge(label) : label.x(); };

        label.setCaption(shorter);
        const int shortWidth = label.width();
        QCOMPARE(label.size(), label.sizeHint());
        QCOMPARE(anchored(), anchor);
        label.setCaption(longer);
        // Unless the width really grew, the same edge afterwards would prove nothing.
        QVERIFY(label.width() > shortWidth);
        QCOMPARE(anchored(), anchor);
        QCOMPARE(label.y(), design.y());
        // Shrinking is tried too: the label must give back the width it gained.
        label.setCaption(shorter);
        QCOMPARE(label.width(), shortWidth);
        QCOMPARE(anchored(), anchor);
    }

    void moveLeftKeepsTopAndSize()
    {
        QWidget parent;
        CaptionLabel label(QStringLiteral("L"), QRect(184, 88, 8, 19), CaptionLabel::Anchor::Left, Qt::black,
                           QFont(), &parent);
        label.setCaption(QStringLiteral("「ココは圏外ですぅ☆」"));
        const QSize size = label.size();
        // A place left of the parent is kept as it is, not clamped to 0.
        label.moveLeft(-200);
        QCOMPARE(label.geometry(), QRect(QPoint(-200, 88), size));
    }
};

QTEST_MAIN(CaptionLabelTest)
#include "CaptionLabel_test.moc"
