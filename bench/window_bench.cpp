// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

// One tick through the real window on the offscreen platform: the handler,
// the widgets it touches and the repaint into the backing store, with and
// without a change on screen.

#include "form/Form1.h"
#include "form/FrameStore.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>

namespace fumori {
namespace {

// One window for every benchmark, shown and painted once.
struct Shown {
    FrameStore frames = FrameStore::load();
    std::optional<Form1> form;
    Shown()
    {
        form.emplace(frames);
        form->show();
        if (!QTest::qWaitForWindowExposed(&*form))
            std::abort(); // every figure would measure a window that never painted
        form->Timer2_Timer();
        settle();
    }
    // Delivers the posted updates: the repaint happens here.
    static void settle() { QCoreApplication::sendPostedEvents(); }
};

Shown& shown()
{
    // Never destroyed: a window outliving the application at exit would
    // crash it.
    static Shown* s = new Shown;
    return *s;
}

// A clock reading whose texts are the ones shown: nothing to repaint.
void BM_Window_ClockUnchanged(benchmark::State& st)
{
    Form1& form = *shown().form;
    for (auto _ : st) {
        form.Timer2_Timer();
        Shown::settle();
    }
}

// A blink: the eyes' rectangle repainted.
void BM_Window_BlinkFrame(benchmark::State& st)
{
    Form1& form = *shown().form;
    bool closed = false;
    for (auto _ : st) {
        closed = !closed;
        form.services().showFrame(closed ? Image4(1) : Image4(0));
        Shown::settle();
    }
}

// A countdown's speaking tick: the mouth and the moved speech text.
void BM_Window_SpeakingTick(benchmark::State& st)
{
    Form1& form = *shown().form;
    for (auto _ : st) {
        if (form.mascotState().mode != Mode::countdown || form.mascotState().count != 4) {
            st.PauseTiming();
            form.gcomi_Click();
            while (form.mascotState().count != 4)
                form.Timer1_Timer();
            Shown::settle();
            st.ResumeTiming();
        }
        form.Timer1_Timer();
        Shown::settle();
    }
}

// The whole window, for scale: what every tick would cost without the
// changed-area repaint.
void BM_Window_FullRepaint(benchmark::State& st)
{
    Form1& form = *shown().form;
    for (auto _ : st)
        form.repaint();
}

// An opening of the menu walked by keyboard, as the speaking benchmark of
// bench/process.sh does it: shown and painted whole, five Down presses
// each repainting two entries, Escape. Without the X server: the mapping,
// the grabs and the flush are not in it.
void BM_Window_MenuWalk(benchmark::State& st)
{
    Form1& form = *shown().form;
    QMenu* menu = form.findChild<QMenu*>(QStringLiteral("gfumori"));
    const QPoint at = form.mapToGlobal(form.rect().center());
    const auto settle = [] {
        QCoreApplication::processEvents();
        Shown::settle();
    };
    for (auto _ : st) {
        menu->popup(at);
        settle();
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(menu, Qt::Key_Down);
            settle();
        }
        QTest::keyClick(menu, Qt::Key_Escape);
        settle();
    }
}

BENCHMARK(BM_Window_ClockUnchanged);
BENCHMARK(BM_Window_BlinkFrame);
BENCHMARK(BM_Window_SpeakingTick);
BENCHMARK(BM_Window_FullRepaint);
BENCHMARK(BM_Window_MenuWalk);

} // namespace
} // namespace fumori

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform says on every opening of the menu that it
    // grabs neither keyboard nor pointer and raises nothing.
    static const QtMessageHandler toolkit = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!message.startsWith(QLatin1String("This plugin does not support")))
            toolkit(type, context, message);
    });
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
