// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

// framegen: draws every picture the mascot stores from the layered drawing.
//
//   framegen --source assets/src --assets assets [--docs docs] [--inspect sheet.png]
//   framegen --text-path FAMILY PIXELS TEXT   (prints SVG path data for a text)
//
// The output depends on nothing but the drawing: the ground's noise has a
// fixed seed and the palettes are fitted deterministically, so two runs
// write the same bytes.

#include "tools/framegen/Banner.h"
#include "tools/framegen/BitmapFiles.h"
#include "tools/framegen/Fail.h"
#include "tools/framegen/Frames.h"
#include "tools/framegen/Ground.h"
#include "tools/framegen/Icons.h"
#include "tools/framegen/Previews.h"
#include "tools/framegen/SvgLayers.h"
#include "tools/framegen/TextPath.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdint>

using namespace framegen;

namespace {
// Turns the command line into one of two jobs: printing a text's outline, or drawing the whole set
// of pictures. For the second, the drawings are loaded first, the ground is built from two colours
// found in the main one, and both feed the writers of frames, banner and icons. The finished
// frames are kept in memory, and the optional previews are made from them. A failure along the way
// ends the run, so later outputs are then not written.
constexpr std::uint64_t kGroundSeed = 0x66756d6f7269ull;
} // namespace

int main(int argc, char** argv)
{
    // QGuiApplication reads this variable when it is constructed, so it must be set before that.
    // The offscreen platform lets the tool run without a display, and a value already in the
    // environment wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser options;
    options.setApplicationDescription(
        QStringLiteral("Draws every picture the mascot stores from the layered drawing."));
    options.addHelpOption();
    const QCommandLineOption source(QStringLiteral("source"), QStringLiteral("The drawings' folder."),
                                    QStringLiteral("DIR"));
    const QCommandLineOption assets(QStringLiteral("assets"), QStringLiteral("Where the pictures go."),
                                    QStringLiteral("DIR"));
    const QCommandLineOption docs(QStringLiteral("docs"),
                                  QStringLiteral("Where the contact sheet and the countdown's animation go."),
                                  QStringLiteral("DIR"));
    const QCommandLineOption inspect(QStringLiteral("inspect"),
                                     QStringLiteral("A large contact sheet to look at."),
                                     QStringLiteral("FILE"));
    const QCommandLineOption textPath(
        QStringLiteral("text-path"),
        QStringLiteral("Prints the outline of TEXT in FAMILY at PIXELS as SVG path data."));
    options.addOptions({source, assets, docs, inspect, textPath});
    options.addPositionalArgument(
        QStringLiteral("text"),
        QStringLiteral("With --text-path: the font family, its size in pixels and the text."),
        QStringLiteral("[FAMILY PIXELS TEXT]"));
    // Handles --help and unknown options itself by printing a message and exiting, so the code
    // below sees only options that parsed.
    options.process(app);

    const QStringList words = options.positionalArguments();
    // Tested before the required folders, because this mode needs neither --source nor --assets
    // and writes no files.
    if (options.isSet(textPath)) {
        if (words.size() != 3)
            fail(QStringLiteral("usage: framegen --text-path FAMILY PIXELS TEXT"));
        return printTextPath(words[0], words[1].toInt(), words[2]);
    }
    if (!words.isEmpty() || !options.isSet(source) || !options.isSet(assets))
        fail(QStringLiteral("usage: framegen --source DIR --assets DIR [--docs DIR] [--inspect FILE]"));

    const QString sourceDir = options.value(source);
    const QString assetsDir = options.value(assets);
    // Both drawings are loaded before the first picture is written, so a missing or malformed one
    // stops the run with the assets untouched.
    const SvgLayers drawing(sourceDir + QStringLiteral("/fumori.svg"));
    const SvgLayers decor(sourceDir + QStringLiteral("/banner.svg"));
    const Ground ground(drawing.stopColour(QStringLiteral("ground-tone"), 0),
                        drawing.stopColour(QStringLiteral("ground-tone"), 1), kFrameSize.height(),
                        kGroundSeed);

    const std::vector<StoredFrame> frames = writeFrames(drawing, ground, assetsDir);
    // The banner's seed differs from the ground's but is derived from it, so it too is the same on
    // every run.
    writeBanner(drawing, decor, ground, assetsDir, kGroundSeed + 1);
    writeIcons(drawing, assetsDir);
    if (options.isSet(docs))
        writeDocs(frames, options.value(docs));
    // Drawn at scale 4, so each frame appears twice as wide and high as on the documentation's
    // sheet, which uses 2.
    if (options.isSet(inspect))
        savePng(contactSheet(frames, 4), options.value(inspect));
    return 0;
}
