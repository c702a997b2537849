// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "qtlayout/GothicFont.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

using namespace fumori;

namespace {

// Faces that carry the kana and kanji of the texts in a gothic design.
const QStringList kJapaneseGothics{
    QStringLiteral("ＭＳ ゴシック"),
    QStringLiteral("ＭＳ Ｐゴシック"),
    QStringLiteral("MS Gothic"),
    QStringLiteral("MS PGothic"),
    QStringLiteral("IPAGothic"),
    QStringLiteral("IPAPGothic"),
    QStringLiteral("Noto Sans Mono CJK JP"),
    QStringLiteral("Noto Sans CJK JP"),
    QStringLiteral("VL Gothic"),
    QStringLiteral("VL PGothic"),
    QStringLiteral("TakaoGothic"),
    QStringLiteral("TakaoPGothic"),
};

} // namespace

// Asks gothicFont for faces at given sizes and weights and checks both the request and what the
// machine makes of it. The data-driven test compares the QFont with the font QFontInfo resolves,
// then looks for the glyphs and widths the texts need; the other measures Latin letters to tell
// fixed pitch from proportional. Both depend on the installed fonts: without a family from
// kJapaneseGothics the first one fails.
class GothicFontTest : public QObject {
    Q_OBJECT

private slots:
    void facesAreJapaneseGothics_data()
    {
        QTest::addColumn<bool>("proportional");
        QTest::addColumn<float>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("pixels");
        // The pixels are the points at 96 DPI, points * 96 / 72: 14.25 gives 19 and 9.75 gives 13.
        // All four rows come out whole, so none of them depends on how a fraction is rounded.
        QTest::newRow("clock 12 pt bold") << false << 12.0f << true << 16;
        QTest::newRow("speech 14.25 pt bold") << true << 14.25f << true << 19;
        QTest::newRow("form 9 pt") << false << 9.0f << false << 12;
        QTest::newRow("name plate 9.75 pt") << false << 9.75f << false << 13;
    }

    void facesAreJapaneseGothics()
    {
        QFETCH(bool, proportional);
        QFETCH(float, points);
        QFETCH(bool, bold);
        QFETCH(int, pixels);
        const QFont font = gothicFont({proportional ? Face::ProportionalGothic : Face::Gothic, points, bold});

        // Pixel sizes, so the layout does not follow the screen's DPI.
        QCOMPARE(font.pixelSize(), pixels);
        QCOMPARE(font.bold(), bold);

        // A QFont holds just the request; QFontInfo tells which family and size were matched, so a
        // silent substitute is caught here.
        const QFontInfo info(font);
        QVERIFY2(kJapaneseGothics.contains(info.family()), qPrintable(info.family()));
        QCOMPARE(info.pixelSize(), pixels);
        if (info.family().startsWith(QLatin1String("IPA")))
            QCOMPARE(font.hintingPreference(), QFont::PreferNoHinting);

        // The texts mix both widths: half-width katakana must come out
        // narrower than full-width, and every glyph must be in the face.
        const QFontMetrics metrics(font);
        for (const QChar c : QStringLiteral("ｺﾐｯｸ日月火水木金土「」☆　（）"))
            QVERIFY2(metrics.inFont(c), qPrintable(QString(c)));
        QVERIFY(metrics.horizontalAdvance(QStringLiteral("ｺ"))
                < metrics.horizontalAdvance(QStringLiteral("コ")));
    }

    void onlyTheSpeechFaceIsProportional()
    {
        // 'i' and 'W' lie near the two ends of Latin widths: equal advances mean fixed pitch.
        const QFontMetrics fixed(gothicFont(kTimeText.font));
        const QFontMetrics proportional(gothicFont(kSpeechText.font));
        QCOMPARE(fixed.horizontalAdvance(QLatin1Char('i')), fixed.horizontalAdvance(QLatin1Char('W')));
        QVERIFY(proportional.horizontalAdvance(QLatin1Char('i'))
                < proportional.horizontalAdvance(QLatin1Char('W')));
    }
};

// Font lookups need a GUI application object, which this main creates.
QTEST_MAIN(GothicFontTest)
#include "GothicFont_test.moc"
