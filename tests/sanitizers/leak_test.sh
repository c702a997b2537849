#!/bin/bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# A leak of hers fails a sanitizer run although tests/lsan.supp lets Qt's
# own pass: the program leaks her window on a real X server and session bus,
# where Qt's platform services start the D-Bus call they leave behind.
# Usage: leak_test.sh LEAK_OF_HERS
set -eu
fail() { echo "FAIL: $*" >&2; exit 1; }
. "$(dirname "$0")/../xvfb.sh"
[ -n "${FUMORI_TEST_BUS:-}" ] || exec env FUMORI_TEST_BUS=1 dbus-run-session -- bash "$0" "$@"
work=$(mktemp -d)
trap 'stop_children; rm -rf "$work"' EXIT
start_xvfb "$work" -screen 0 640x480x24
code=0
QT_QPA_PLATFORM=xcb "$1" 2>"$work/report" || code=$?
cat "$work/report"
[ "$code" -ne 0 ] || fail "the leak of her pictures ended with code 0"
grep -q 'ERROR: LeakSanitizer: detected memory leaks' "$work/report" || fail "LeakSanitizer reported no leak"
grep -q 'in main .*leak_of_hers.cpp' "$work/report" || fail "the report does not name where her pictures were loaded"
# Her pictures' own memory is allocated inside Qt, on her behalf: a
# suppression by Qt's library would hide it.
grep -q 'QImageData::create' "$work/report" || fail "the pictures' memory, allocated inside Qt, is not reported"
! grep -q 'QGenericUnixServices' "$work/report" || fail "Qt's own leak is reported, not suppressed"
