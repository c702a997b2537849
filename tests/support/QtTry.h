// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

// QtTest, for the tests that wait with QTRY_*.

#pragma once

#include <QTest>

// Qt 6.7 gave QTRY_* a std::chrono timeout, and Qt 6.8 (Debian 13) keeps its
// count, a long, in an int inside the macros; GCC's -Wconversion reports that
// at every use, in Qt's code. GCC judges a macro's warning where it is used,
// so a pragma around the include above would not reach it: a file that waits
// with QTRY_* goes without -Wconversion on those Qt versions and GCC only.
// Qt 6.4 (Debian 12) and 6.11 (testing) build the same files with it.
#if defined(__GNUC__) && !defined(__clang__) && QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)                      \
    && QT_VERSION < QT_VERSION_CHECK(6, 11, 0)
#pragma GCC diagnostic ignored "-Wconversion"
#endif
