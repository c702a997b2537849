// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

// The faces carried beside her executable: added only where none of hers
// is installed, each font of the folder, and not a file that is no font;
// once added, her texts are drawn in them.

#include "qtlayout/CarriedFaces.h"
#include "qtlayout/GothicFont.h"

#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace fumori;

class CarriedFacesTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;

private slots:
    void initTestCase()
    {
        // The carried fonts, and a file that only looks like one.
        const QString fonts = qEnvironmentVariable("FUMORI_CARRIED_FONTS");
        QVERIFY2(!fonts.isEmpty(), "FUMORI_CARRIED_FONTS names the folder of the fonts to carry");
        for (const QString& name : {QStringLiteral("ipag.ttf"), QStringLiteral("ipagp.ttf")})
            QVERIFY(QFile::copy(fonts + u'/' + name, m_folder.filePath(name)));
        QFile junk(m_folder.filePath(QStringLiteral("broken.ttf")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a font");
    }

    void addedOnlyWhereNoneOfHersIsInstalled()
    {
        const bool missing = !missingFacesNotice().isEmpty();
        const QStringList added = addCarriedFaces(m_folder.path());
        if (!missing) {
            // A desktop with the faces (this test on Linux, a Japanese Windows).
            QVERIFY2(added.isEmpty(), qPrintable(added.join(u',')));
            return;
        }
        QCOMPARE(added, QStringList({QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic")}));
        QCOMPARE(missingFacesNotice(), QString());
        QCOMPARE(QFontInfo(gothicFont({Face::Gothic, 9, false})).family(), QStringLiteral("IPAGothic"));
        QCOMPARE(QFontInfo(gothicFont({Face::ProportionalGothic, 9, false})).family(),
                 QStringLiteral("IPAPGothic"));
        // Asked again: hers are installed now, nothing more is added.
        QVERIFY(addCarriedFaces(m_folder.path()).isEmpty());
    }

    void aMissingFolderAddsNothing()
    {
        QVERIFY(addCarriedFaces(m_folder.filePath(QStringLiteral("none"))).isEmpty());
    }
};

QTEST_MAIN(CarriedFacesTest)
#include "CarriedFaces_test.moc"
