// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "tools/framegen/Palette.h"

#include "tools/framegen/Fail.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

namespace framegen {

namespace {
// Chooses a limited colour table for several pictures and maps their pixels onto it. The
// constructor counts the colours, keeps frequent ones unchanged, splits the others by median cut
// into starting centres and then refines those. The table is laid out as ramp, drawn colours,
// black padding. indices() depends on the ramp coming first, since it computes a ground pixel's
// index from its tone and searches with nearest() for the others. Fitting and lookup share
// distance(), so both agree on which entry is closest.
constexpr int kLloydRounds = 12;

// Weighted RGB distance: the eye is most sensitive to green, least to blue.
int distance(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    // Left squared because it is only compared. A difference of 10 costs 400 in green but 200 in
    // blue; the maximum, 9 * 255 * 255, fits an int.
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

struct Weighted {
    QRgb colour;
    int count;
};

// Median cut over the weighted colours: split the box with the widest
// channel at its weighted median until there are `boxes` boxes.
std::vector<QRgb> medianCut(std::vector<Weighted> colours, int boxes)
{
    // Needs at least one colour, which the caller ensures; an empty box would make the mean below
    // divide by zero.
    std::vector<std::vector<Weighted>> parts{std::move(colours)};
    while (static_cast<int>(parts.size()) < boxes) {
        // The one-past-the-end value means that no box can be split.
        std::size_t widest = parts.size();
        int widestRange = 0, widestChannel = 0;
        for (std::size_t p = 0; p < parts.size(); ++p) {
            if (parts[p].size() < 2)
                continue;
            for (int c = 0; c < 3; ++c) {
                int lo = 255, hi = 0;
                for (const Weighted& w : parts[p]) {
                    const int v = (w.colour >> (16 - 8 * c)) & 0xff;
                    lo = std::min(lo, v);
                    hi = std::max(hi, v);
                }
                // The strict comparison gives ties to the earlier box and channel, and never picks
                // a range of zero.
                if (hi - lo > widestRange)
                    widest = p, widestRange = hi - lo, widestChannel = c;
            }
        }
        if (widest == parts.size())
            break;
        std::vector<Weighted>& part = parts[widest];
        const int shift = 16 - 8 * widestChannel;
        std::sort(part.begin(), part.end(), [shift](const Weighted& a, const Weighted& b) {
            const int va = (a.colour >> shift) & 0xff, vb = (b.colour >> shift) & 0xff;
            // Ties fall back to the whole colour, so the order does not depend on how std::sort
            // treats equal elements.
            return va != vb ? va < vb : a.colour < b.colour;
        });
        long total = 0;
        for (const Weighted& w : part)
            total += w.count;
        long running = 0;
        std::size_t cut = 1;
        // Stops once the lower part holds half the pixels: counts 5, 2, 1 split into 5 and 2, 1.
        // The bounds leave at least one colour on each side, so 1, 1, 8 splits into 1, 1 and 8.
        for (; cut < part.size() - 1; ++cut) {
            running += part[cut - 1].count;
            if (running * 2 >= total)
                break;
        }
        std::vector<Weighted> upper(part.begin() + static_cast<long>(cut), part.end());
        part.resize(cut);
        // Comes last because growing `parts` can move its elements and invalidate the reference
        // `part`.
        parts.push_back(std::move(upper));
    }
    std::vector<QRgb> centres;
    for (const auto& part : parts) {
        double r = 0, g = 0, b = 0, n = 0;
        for (const Weighted& w : part)
            r += qRed(w.colour) * w.count, g += qGreen(w.colour) * w.count, b += qBlue(w.colour) * w.count,
                n += w.count;
        centres.push_back(qRgb(static_cast<int>(r / n + 0.5), static_cast<int>(g / n + 0.5),
                               static_cast<int>(b / n + 0.5)));
    }
    return centres;
}

int luma(QRgb c) { return 299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c); }
} // namespace

Palette::Palette(const std::vector<const Picture*>& pictures, std::vector<QRgb> ramp, int size,
                 int pinnedCount)
    : colours_(std::move(ramp)),
      rampSize_(static_cast<int>(colours_.size()))
{
    // Counts add up across all the pictures, so `pinnedCount` is compared with a colour's total.
    // Ground-only pixels are skipped because the ramp serves them.
    std::map<QRgb, int> histogram; // ordered, so every run sees the same sequence
    for (const Picture* picture : pictures)
        for (std::size_t k = 0; k < picture->colour.size(); ++k)
            if (!picture->groundOnly[k] && picture->alpha[k] >= 128)
                ++histogram[picture->colour[k]];

    std::vector<Weighted> all;
    for (const auto& [colour, count] : histogram)
        all.push_back({colour, count});

    // Fills first, most frequent first, as many as leave a quarter for edges.
    std::vector<Weighted> byCount = all;
    // Stability keeps equally frequent colours in the map's ascending order, which decides who is
    // pinned when room runs out.
    std::stable_sort(byCount.begin(), byCount.end(),
                     [](const Weighted& a, const Weighted& b) { return a.count > b.count; });
    const int free = size - rampSize_;
    std::vector<QRgb> pinned;
    std::vector<Weighted> rest;
    for (const Weighted& w : byCount) {
        const bool alreadyThere = std::find(colours_.begin(), colours_.end(), w.colour) != colours_.end();
        if (alreadyThere)
            continue;
        // With 216 free entries at most 162 are pinned; a frequent colour beyond that is fitted
        // along with the rest.
        if (w.count >= pinnedCount && static_cast<int>(pinned.size()) < free * 3 / 4)
            pinned.push_back(w.colour);
        else
            rest.push_back(w);
    }
    std::sort(rest.begin(), rest.end(),
              [](const Weighted& a, const Weighted& b) { return a.colour < b.colour; });

    // Never more centres than colours left to serve, and none when the ramp takes the whole table.
    const int movable = std::min<int>(free - static_cast<int>(pinned.size()), static_cast<int>(rest.size()));
    std::vector<QRgb> centres = movable > 0 ? medianCut(rest, movable) : std::vector<QRgb>{};

    // Lloyd rounds: the ramp and the fills stay, the edge colours move to
    // the mean of what they serve.
    std::vector<QRgb> fixed = colours_;
    fixed.insert(fixed.end(), pinned.begin(), pinned.end());
    for (int round = 0; round < kLloydRounds; ++round) {
        std::vector<std::array<double, 4>> sums(centres.size(), {0, 0, 0, 0});
        for (const Weighted& w : all) {
            // A centre wins a colour only by being strictly nearer than each fixed entry. Colours
            // a fixed entry serves as well pull on no centre, so the centres settle where they are
            // needed.
            int best = std::numeric_limits<int>::max();
            for (QRgb f : fixed)
                best = std::min(best, distance(w.colour, f));
            int chosen = -1;
            for (std::size_t c = 0; c < centres.size(); ++c) {
                const int d = distance(w.colour, centres[c]);
                if (d < best)
                    best = d, chosen = static_cast<int>(c);
            }
            if (chosen < 0)
                continue;
            auto& s = sums[static_cast<std::size_t>(chosen)];
            s[0] += qRed(w.colour) * w.count, s[1] += qGreen(w.colour) * w.count,
                s[2] += qBlue(w.colour) * w.count, s[3] += w.count;
        }
        for (std::size_t c = 0; c < centres.size(); ++c) {
            const auto& s = sums[c];
            // A centre that served nothing stays where it is, which also avoids dividing by zero.
            if (s[3] > 0)
                centres[c] = qRgb(static_cast<int>(s[0] / s[3] + 0.5), static_cast<int>(s[1] / s[3] + 0.5),
                                  static_cast<int>(s[2] / s[3] + 0.5));
        }
    }

    // Rounded centres can meet each other or land on a fixed colour. Such duplicates are dropped,
    // and their entries become black padding.
    std::vector<QRgb> drawn = pinned;
    for (QRgb c : centres)
        if (std::find(fixed.begin(), fixed.end(), c) == fixed.end()
            && std::find(drawn.begin(), drawn.end(), c) == drawn.end())
            drawn.push_back(c);
    // Pinned and fitted colours are mixed by brightness here; only the ramp keeps its place.
    std::sort(drawn.begin(), drawn.end(),
              [](QRgb a, QRgb b) { return luma(a) != luma(b) ? luma(a) < luma(b) : a < b; });
    colours_.insert(colours_.end(), drawn.begin(), drawn.end());
    // Unused entries stay black, so every file has the full table.
    while (static_cast<int>(colours_.size()) < size)
        colours_.push_back(qRgb(0, 0, 0));
    // Happens only when the ramp alone is longer than `size`, since the pinned colours and centres
    // together never exceed the free entries.
    if (static_cast<int>(colours_.size()) > size) {
        fail(QStringLiteral("more colours than the palette holds"));
    }
}

int Palette::nearest(QRgb colour) const
{
    int best = 0;
    int bestDistance = distance(colour, colours_[0]);
    for (std::size_t i = 1; i < colours_.size(); ++i) {
        const int d = distance(colour, colours_[i]);
        // On a tie the lower index stays, so black padding is never chosen over an equal earlier
        // entry.
        if (d < bestDistance)
            best = static_cast<int>(i), bestDistance = d;
    }
    return best;
}

std::vector<std::uint8_t> Palette::indices(const Picture& picture) const
{
    std::vector<std::uint8_t> out(picture.colour.size());
    // Flat fills repeat the same colour many times, so each distinct one is searched for once per
    // picture.
    std::map<QRgb, int> memo;
    for (std::size_t k = 0; k < out.size(); ++k) {
        if (picture.groundOnly[k] && rampSize_ > 1) {
            // Inverts groundRamp's even steps: with 40 entries a tone of 0.25 gives 9.75, so index
            // 10. Taking the tone avoids a search that could land on a drawn colour.
            out[k] = static_cast<std::uint8_t>(std::lround(picture.groundTone[k] * (rampSize_ - 1)));
            continue;
        }
        auto [it, fresh] = memo.try_emplace(picture.colour[k], 0);
        if (fresh)
            it->second = nearest(picture.colour[k]);
        out[k] = static_cast<std::uint8_t>(it->second);
    }
    return out;
}

} // namespace framegen
