// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

// Drives the mascot's handlers with arbitrary inputs and checks, after every
// one, the ranges the handlers promise to keep and the form of every text
// they write. A broken promise aborts with a message.
//
// The input is a stream of operations, one opcode byte each, some followed by
// a payload (see README.md): Timer1 and Timer2 ticks, the five commands,
// hotspot clicks, drag press and release, random draws anywhere in [0, 1) and
// clock readings anywhere from 1900 to 2100.

#include "logic/Announcements.h"
#include "logic/ClockText.h"
#include "logic/Drag.h"
#include "logic/Random.h"
#include "logic/Sequencer.h"
#include "logic/Startup.h"
#include "logic/SulkSpot.h"
#include "support/RecordingServices.h"
#include "timing/TickSchedule.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fumori {
namespace {

[[noreturn]] void fail(const char* what, const std::string& detail = {})
{
    std::fprintf(stderr, "invariant broken: %s %s\n", what, detail.c_str());
    std::abort();
}

void require(bool ok, const char* what, std::string_view detail = {})
{
    if (!ok)
        fail(what, std::string(detail));
}

std::string describe(const MascotState& s)
{
    char buf[128];
    std::snprintf(buf, sizeof buf, "mode %d count %d textx %d mouth %d delay %g", static_cast<int>(s.mode),
                  s.count, s.textx, s.mouth, static_cast<double>(s.delay));
    return buf;
}

// The state is only put into words when a check fails: checks run on every
// event and must stay cheap.
void require(bool ok, const char* what, const MascotState& s)
{
    if (!ok)
        fail(what, describe(s));
}

// ---- the clock the fuzzer sets, with its own calendar arithmetic ----------

// Days from 1970-01-01 of the first and last day the clock may read.
constexpr int kFirstDay = -25567; // 1900-01-01
constexpr int kLastDay = 47846;   // 2100-12-31
constexpr int kSecondsPerDay = 86400;
constexpr int kSerialOf1970 = 25569; // day serial of 1970-01-01

// The inverse of the logic's day count, written the other way round, so the
// two cross-check each other.
CivilDate civilFromDays(int z)
{
    z += 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = z - era * 146097;
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int d = doy - (153 * mp + 2) / 5 + 1;
    const int m = mp < 10 ? mp + 3 : mp - 9;
    return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

// 0 Sunday ... 6 Saturday, from the date alone (Sakamoto).
int weekdayOf(CivilDate c)
{
    static constexpr int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    const int y = c.year - (c.month < 3 ? 1 : 0);
    return (y + y / 4 - y / 100 + y / 400 + t[c.month - 1] + c.day) % 7;
}

// The edges a calendar gets wrong: leap days of leap and non-leap centuries,
// month and year ends, and the ends of the range.
constexpr std::array<int, 16> kEdgeDays{
    -25567,         // 1900-01-01
    -25508, -25507, // 1900-02-28, 1900-03-01 (1900 is no leap year)
    10956,  10957,  // 1999-12-31, 2000-01-01
    11016,  11017,  // 2000-02-29, 2000-03-01
    10816,  10815,  // 1999-08-13, the day before
    10797,  10796,  // 1999-07-25 ... the days around the events
    12477,          // 2004-02-29
    47482,  47483,  // 2100-02-28, 2100-03-01 (2100 is no leap year)
    47846,          // 2100-12-31
    0,              // 1970-01-01
};
constexpr std::array<int, 6> kEdgeSeconds{0, 1, 35999, 36000, 86340, 86399};

// ---- a window that checks what it is told -----------------------------------

struct Clock {
    int day = 10800;        // days from 1970-01-01
    int second = 12 * 3600; // of the day
};

// The recording window, its clock on the fuzzer's own calendar; a frame
// outside the store stops the run at once.
class CheckingServices : public RecordingServices {
public:
    Clock wall;

    CheckingServices() : RecordingServices(2463534242u)
    {
        clock = [this] {
            return ClockReading{civilFromDays(wall.day),
                                {wall.second / 3600, wall.second / 60 % 60, wall.second % 60}};
        };
    }

    void showFrame(Frame f) override
    {
        require(static_cast<int>(f.holder) <= static_cast<int>(Holder::Image5)
                    && f.index < holderSize(f.holder),
                "frame outside the store", frameName(f));
        RecordingServices::showFrame(f);
    }
};

// ---- the forms of the texts -------------------------------------------------

bool wellFormedUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n;
        std::uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0xC2 && c <= 0xDF) {
            n = 1;
            cp = c & 0x1Fu;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 2;
            cp = c & 0x0Fu;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3;
            cp = c & 0x07u;
        } else
            return false;
        if (i + n >= s.size())
            return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0u) != 0x80u)
                return false;
            cp = (cp << 6) | (cc & 0x3Fu);
        }
        if ((n == 2 && cp < 0x800) || (n == 3 && (cp < 0x10000 || cp > 0x10FFFF))
            || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}

// Reads a decimal without leading zeros (and, if allowed, a minus sign).
std::optional<long> readNumber(std::string_view& s, bool signedOk)
{
    bool negative = false;
    if (signedOk && !s.empty() && s.front() == '-') {
        negative = true;
        s.remove_prefix(1);
    }
    std::size_t n = 0;
    while (n < s.size() && n < 9 && s[n] >= '0' && s[n] <= '9')
        ++n;
    if (n == 0 || (n > 1 && s[0] == '0') || (negative && s[0] == '0'))
        return std::nullopt;
    long v = 0;
    for (std::size_t k = 0; k < n; ++k)
        v = v * 10 + (s[k] - '0');
    s.remove_prefix(n);
    return negative ? -v : v;
}

bool eat(std::string_view& s, std::string_view word)
{
    if (!s.starts_with(word))
        return false;
    s.remove_prefix(word.size());
    return true;
}

constexpr std::array<std::string_view, 7> kWeekdays{"日", "月", "火", "水", "木", "金", "土"};

// M月D日（曜） for the clock's date, nothing else.
void checkDateText(const std::string& text, const Clock& clock)
{
    require(wellFormedUtf8(text), "date text not UTF-8", text);
    std::string_view s = text;
    const auto month = readNumber(s, false);
    require(month && eat(s, "月"), "date text without month", text);
    const auto day = readNumber(s, false);
    require(day && eat(s, "日（"), "date text without day", text);
    const CivilDate c = civilFromDays(clock.day);
    require(*month == c.month && *day == c.day, "date text shows another date", text);
    require(eat(s, kWeekdays[static_cast<std::size_t>(weekdayOf(c))]) && s == "）",
            "date text with a wrong weekday", text);
}

// H:MM or HH:MM for the clock's time, nothing else.
void checkTimeText(const std::string& text, const Clock& clock)
{
    std::string_view s = text;
    const auto hour = readNumber(s, false);
    require(hour && eat(s, ":") && s.size() == 2 && s[0] >= '0' && s[0] <= '5' && s[1] >= '0' && s[1] <= '9',
            "time text not H:MM", text);
    const int minute = (s[0] - '0') * 10 + (s[1] - '0');
    require(*hour == clock.second / 3600 && minute == clock.second / 60 % 60, "time text shows another time",
            text);
}

// ---- the promises of the sequencer -----------------------------------------

struct Expectation {
    std::optional<Mode> sequence; // the one the last command started
    int ticksSinceCommand = 0;
    Twips lowestText = 0; // textx never goes below this
    float delay = 0;
};

// Ticks from a command to the tick that returns to idle.
int sequenceLength(const Expectation& e)
{
    constexpr int kPause = 1;
    constexpr int kAnswerSpeakingTicks = 37;
    constexpr int kCountdownTicks = 51;
    return e.sequence == Mode::answer ? static_cast<int>(e.delay) + kPause + kAnswerSpeakingTicks
                                      : kCountdownTicks;
}

void checkState(const MascotState& s, const Expectation& e)
{
    require(s.mouth >= 0 && s.mouth <= 2, "mouth outside 0 ... 2", s);
    require(s.delay >= 0 && s.delay <= 90, "delay not one of 0, 10 ... 90", s);
    const int delay = static_cast<int>(s.delay);
    require(static_cast<float>(delay) == s.delay && delay % 10 == 0, "delay not one of 0, 10 ... 90", s);
    switch (s.mode) {
    case Mode::idle:
        require(s.count >= 0 && s.count <= kBlinkHalfOpen, "idle count outside 0 ... 33", s);
        break;
    case Mode::answer:
        require((s.count >= 0 && s.count <= delay) || s.count == kSpeaking,
                "answer count outside 0 ... delay, 999", s);
        break;
    case Mode::countdown:
        require(s.count >= 0 && s.count <= kCountdownLastCount, "countdown count outside 0 ... 8", s);
        break;
    default:
        fail("unknown mode", describe(s));
    }
    if (e.sequence) {
        require(s.textx >= e.lowestText && s.textx <= kSpeechStart
                    && (kSpeechStart - s.textx) % kSpeechStep == 0,
                "speech text off its track", s);
        if (s.mode != Mode::idle)
            require(e.ticksSinceCommand < sequenceLength(e), "sequence overran its ticks", s);
    }
}

bool allowedIn(Mode mode, Frame f)
{
    switch (mode) {
    case Mode::idle:
        return f.holder == Holder::Image4;
    case Mode::answer:
        return (f.holder == Holder::Image2 && f.index >= 1) || f == Image3(1);
    case Mode::countdown:
        return f == Image2(0) || f.holder == Holder::Image3;
    }
    return false;
}

// Whether the calls since the last clear() changed nothing of what she
// shows: at most the frame shown again, no text moved, no number drawn.
bool changedNothing(const CheckingServices& w, Frame shown)
{
    for (Frame f : w.frames())
        if (f != shown)
            return false;
    return w.moves().empty() && w.captions().empty() && w.drawsTaken == 0;
}

void timer1(MascotState& s, CheckingServices& w, Expectation& e)
{
    const MascotState before = s;
    const int unchanged = ticksUntilChange(s) - 1;
    w.clear();
    Timer1_Timer(s, w);
    ++e.ticksSinceCommand;

    require(w.frames().size() <= 2 && w.captions().empty() && w.drawsTaken <= 1, "tick did too much", before);
    for (Frame f : w.frames())
        require(allowedIn(before.mode, f), "frame of another sequence", before);
    require(w.moves().empty() || (w.moves().size() == 1 && w.moves()[0] == before.textx),
            "text moved off its step", before);
    if (unchanged > 0) {
        MascotState skipped = before;
        skipUnchangedTicks(skipped, 1);
        require(changedNothing(w, before.shown) && skipped.count == s.count && skipped.mode == s.mode
                    && skipped.shown == s.shown,
                "a tick counted as changing nothing changed something", before);
    } else {
        require(!w.untouched(), "a tick that changes nothing left uncounted", before);
    }
    if (before.mode != Mode::idle && s.mode == Mode::idle && e.sequence)
        require(e.ticksSinceCommand == sequenceLength(e), "sequence ended early", before);
}

// Sleeps through the ticks that change nothing as the window does, and
// checks the sleep against stepping them one by one.
void fastForward(MascotState& s, CheckingServices& w, Expectation& e)
{
    const int unchanged = ticksUntilChange(s) - 1;
    MascotState stepped = s;
    w.clear();
    for (int i = 0; i < unchanged; ++i)
        Timer1_Timer(stepped, w);
    const Frame shown = s.shown;
    skipUnchangedTicks(s, unchanged);
    require(changedNothing(w, shown) && stepped.count == s.count && stepped.mode == s.mode
                && stepped.textx == s.textx && stepped.mouth == s.mouth && stepped.shown == s.shown,
            "skipped ticks differ from stepped ones", s);
    e.ticksSinceCommand += unchanged;
}

void timer2(CheckingServices& w)
{
    w.clear();
    Timer2_Timer(w);
    const auto captions = w.captions();
    require(captions.size() == 2 && captions[0].label == Label::Label2 && captions[1].label == Label::Label1
                && w.frames().empty() && w.moves().empty(),
            "clock tick wrote other than time then date");
    checkTimeText(captions[0].text, w.wall);
    checkDateText(captions[1].text, w.wall);
}

void command(int which, MascotState& s, CheckingServices& w, Expectation& e)
{
    static constexpr std::array<const Event*, 4> kEvents{&kComiket, &kJafcon, &kWonderFestival, &kCharaShow};
    static constexpr std::array<void (*)(MascotState&, WindowServices&), 4> kCountdowns{
        gcomi_Click, gJAF_Click, gWF_Click, gCHR_Click};
    w.clear();
    if (which == 0)
        gscan_Click(s, w);
    else
        kCountdowns[static_cast<std::size_t>(which - 1)](s, w);

    const auto captions = w.captions();
    require(w.moves() == std::vector<Twips>{kSpeechStart} && captions.size() == 1
                && captions[0].label == Label::Label3 && w.frames().empty(),
            "command did other than place and write the speech");
    require(s.count == 0 && s.mouth == 0 && s.textx == kSpeechStart, "command did not restart", s);
    const std::string& text = captions[0].text;
    require(wellFormedUtf8(text), "speech not UTF-8", text);
    if (which == 0) {
        bool known = false;
        for (auto a : kAnswers)
            known = known || text == a;
        require(known && s.mode == Mode::answer && w.drawsTaken == 2, "answer not one of the four", text);
        e.lowestText = kAnswerSpeechEnd - kSpeechStep;
    } else {
        const Event& ev = *kEvents[static_cast<std::size_t>(which - 1)];
        std::string_view rest = text;
        require(eat(rest, ev.prefix), "countdown without its sentence", text);
        const auto days = readNumber(rest, true);
        require(days && rest == kCountdownSuffix && s.mode == Mode::countdown && w.drawsTaken == 0,
                "countdown sentence malformed", text);
        require(*days == daySerial(ev.date) - (w.wall.day + kSerialOf1970), "countdown counts other days",
                text);
        e.lowestText = kCountdownSpeechEnd - kSpeechStep;
    }
    e.sequence = s.mode;
    e.delay = s.delay;
    e.ticksSinceCommand = 0;
}

// ---- reading the input -------------------------------------------------------

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : p_(data), end_(data + size) {}
    bool empty() const { return p_ == end_; }
    std::uint8_t byte() { return p_ == end_ ? 0 : *p_++; }
    std::uint16_t u16() { return static_cast<std::uint16_t>(byte() | byte() << 8); }
    std::uint32_t u32() { return u16() | static_cast<std::uint32_t>(u16()) << 16; }
    // Screen positions in whole pixels, as the window reports them.
    int pixels() { return static_cast<std::int16_t>(u16()); }

private:
    const std::uint8_t* p_;
    const std::uint8_t* end_;
};

// Any float with 0 <= r < 1: the bit patterns 0 ... 0x3F7FFFFF are exactly
// those, subnormals and the largest float below 1 included.
float drawFrom(std::uint32_t bits) { return std::bit_cast<float>(bits % 0x3F800000u); }

enum Op : std::uint8_t {
    opTimer1,
    opTimer2,
    opGscan,
    opGcomi,
    opGJAF,
    opGWF,
    opGCHR,
    opHotspot,
    opPress,
    opRelease,
    opDraw,
    opSetClock,
    opEdgeClock,
    opAdvanceClock,
    opFastForward,
    opManyTicks,
    opWake,
    opCount
};

// One wake of the window's single timer, at the time it asked for (a little
// late) or after an arbitrary gap, a starved machine's included.
void wake(Input& in, Millis& now, TickSchedule& schedule, MascotState& s, CheckingServices& w, Expectation& e)
{
    const std::uint8_t how = in.byte();
    const Millis asked = schedule.nextWake(s);
    require(asked > now, "the schedule asked for a wake in the past", s);
    const bool onTime = how % 2 == 0;
    now = onTime ? asked + how % 16 : now + in.u16() % 4000;
    const std::int64_t firstDue = schedule.nextTick();
    int ran = 0;
    schedule.runDueTicks(now, s, [&] {
        // Woken when it asked, the window shows each frame in the period
        // its tick falls due, not one later.
        require(!onTime || now - schedule.due(schedule.nextTick()) < kTimer1Period,
                "a frame shown a tick late", s);
        timer1(s, w, e);
        checkState(s, e);
        ++ran;
    });
    // Every tick due by now has run or been counted up, none ahead of time,
    // and however late the wake, at most one of them was shown.
    require(schedule.nextTick() >= firstDue && schedule.due(schedule.nextTick()) > now
                && schedule.due(schedule.nextTick() - 1) <= now && ran <= 1,
            "wake left ticks due, ran ticks ahead or ran too many", s);
    timer2(w);
    schedule.clockRead(now);
    const Millis next = schedule.nextWake(s);
    require(next > now && next <= now + kClockPoll, "next wake not within the clock's half second", s);
}

void run(Input in)
{
    MascotState s;
    CheckingServices w;
    Expectation e;
    Form_Load(s, w);
    // In pixels: the window may end up only where the pointer's travel since
    // the last press (none before any press) takes it, through the one
    // conversion to twips and back.
    int pressedOffX = 0, pressedOffY = 0;
    TickSchedule schedule;
    Millis now = 0;
    while (!in.empty()) {
        const auto op = static_cast<Op>(in.byte() % opCount);
        switch (op) {
        case opTimer1:
            timer1(s, w, e);
            break;
        case opTimer2:
            timer2(w);
            break;
        case opGscan:
        case opGcomi:
        case opGJAF:
        case opGWF:
        case opGCHR:
            command(op - opGscan, s, w, e);
            break;
        case opHotspot:
            Image6_Click(s, w);
            break;
        case opPress: {
            const int formX = in.pixels(), formY = in.pixels(), x = in.pixels(), y = in.pixels();
            Form_MouseDown_Left(s, {toTwips(static_cast<float>(formX)), toTwips(static_cast<float>(formY))},
                                {toTwips(static_cast<float>(x)), toTwips(static_cast<float>(y))});
            pressedOffX = formX - x;
            pressedOffY = formY - y;
            break;
        }
        case opRelease: {
            const int x = in.pixels(), y = in.pixels();
            const TwipPoint to =
                Form_Mouseup_Left(s, {toTwips(static_cast<float>(x)), toTwips(static_cast<float>(y))});
            require(toPixels(to.x) == pressedOffX + x && toPixels(to.y) == pressedOffY + y,
                    "release did not move by the pointer's travel");
            break;
        }
        case opDraw:
            w.draws.push_back(drawFrom(in.u32()));
            break;
        case opSetClock:
            w.wall.day = kFirstDay + static_cast<int>(in.u32() % (kLastDay - kFirstDay + 1));
            w.wall.second = static_cast<int>(in.u32() % kSecondsPerDay);
            break;
        case opEdgeClock: {
            const std::uint8_t b = in.byte();
            w.wall.day = kEdgeDays[b % kEdgeDays.size()];
            w.wall.second = kEdgeSeconds[(b / kEdgeDays.size()) % kEdgeSeconds.size()];
            break;
        }
        case opAdvanceClock: {
            // forward through midnights, clamped to the last day
            const int total = w.wall.second + in.u16();
            w.wall.day += total / kSecondsPerDay;
            w.wall.second = total % kSecondsPerDay;
            if (w.wall.day > kLastDay)
                w.wall = {kLastDay, kSecondsPerDay - 1};
            break;
        }
        case opFastForward:
            fastForward(s, w, e);
            break;
        case opManyTicks:
            for (int n = in.byte() % 64; n > 0; --n) {
                timer1(s, w, e);
                checkState(s, e);
            }
            break;
        case opWake:
            wake(in, now, schedule, s, w, e);
            break;
        case opCount:
            break;
        }
        checkState(s, e);
        require(s.shown == w.shown, "the state's frame is not the one the window shows", s);
    }
}

} // namespace
} // namespace fumori

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fumori::run({data, size});
    return 0;
}
