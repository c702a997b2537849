# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT

# Shared by the scripts that run her Windows build under wine: the X11
# end-to-end helpers, with the program started through wine and found by
# its window.
#   . lib.sh; wine_setup NAME PACKAGE OUT_DIR; wine_fumori EXE; e2e_start_x
. "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

wine_setup() {
    command -v wine >/dev/null || fail "wine is not installed"
    e2e_setup "$1" "$2" "$3"
    zip=$2
    export WINEPREFIX=${WINEPREFIX:?the wine prefix of the build}
    # The freedesktop folders wine makes go with the prefix, not the home.
    export XDG_CONFIG_HOME=$WINEPREFIX/xdg/config XDG_DATA_HOME=$WINEPREFIX/xdg/data
    # No menu builder: the installer's Start-menu entries stay in the prefix.
    export WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=,winemenubuilder.exe=d
}

# wine_fumori EXE: e2e_start_fumori starts EXE under wine, which becomes the
# process that owns her windows.
wine_fumori() {
    fumori=$work/fumori-under-wine
    printf '#!/bin/sh\nexec wine %q "$@"\n' "$1" >"$fumori"
    chmod +x "$fumori"
}

# wine answers no window manager's ping for her window, which it leaves
# unmanaged, as she has no frame: a second's wait must do for settled.
settled() {
    sleep 1
    running || { cat "$shots/fumori.stderr" >&2; fail "fumori died${1:+ after $1}"; }
}
