// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "logic/Frame.h"

namespace fumori {

namespace {

const char* holderName(Holder h)
{
    switch (h) {
    case Holder::Image2:
        return "Image2";
    case Holder::Image3:
        return "Image3";
    case Holder::Image4:
        return "Image4";
    case Holder::Image5:
        return "Image5";
    }
    return "?";
}

} // namespace

std::string frameName(Frame f)
{
    std::string name = holderName(f.holder);
    if (f.holder != Holder::Image5) {
        // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a
        // concatenated temporary at -O3.
        name += '(';
        name += std::to_string(f.index);
        name += ')';
    }
    return name;
}

std::string frameFileStem(Frame f)
{
    std::string name = holderName(f.holder);
    if (f.holder != Holder::Image5) {
        name += '_';
        name += std::to_string(f.index);
    }
    return name;
}

} // namespace fumori
