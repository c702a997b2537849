#!/bin/bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# Hostile environments. Where no window can open, she ends with code 1 and
# one line on stderr naming what was tried and what to do: no abort, no
# advice to reinstall; the same where the screen cannot show her. Scale
# settings that are not whole factors of at least 1 that fit the screen are
# replaced, in one line, and she shows; so she does without fonts.
# Usage: environment_e2e.sh FUMORI OUT_DIR
. "$(dirname "$0")/lib.sh"
e2e_setup environment "$1" "$2"
# A runtime directory of its own: no compositor socket is in it.
export XDG_RUNTIME_DIR=$work
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI \
    QT_ENABLE_HIGHDPI_SCALING XDG_SESSION_TYPE

# one_line NAME: $shots/NAME.stderr is one line, with no control character
# in it that a terminal would obey.
one_line() {
    local out
    out=$(cat -v "$shots/$1.stderr")
    [ "$(wc -l <"$shots/$1.stderr")" -eq 1 ] || fail "$1: not one line: $out"
    ! LC_ALL=C grep -q '[[:cntrl:]]' "$shots/$1.stderr" || fail "$1: a control character reached stderr: $out"
}

# refused NAME PATTERN ENV...: run with ENV (env(1) arguments) on no display;
# stderr must be one line matching PATTERN.
refused() {
    local name=$1 pattern=$2
    shift 2
    local code=0
    env -u DISPLAY -u WAYLAND_DISPLAY "$@" timeout 20 "$fumori" 2>"$shots/$name.stderr" >/dev/null || code=$?
    local out
    out=$(cat "$shots/$name.stderr")
    [ "$code" -eq 1 ] || fail "$name: exit code $code: $out"
    one_line "$name"
    case $out in
    fumori:\ $pattern) ;;
    *) fail "$name: unclear message: $out" ;;
    esac
    case $out in
    *[Rr]einstall* | *abort* | *core*) fail "$name: $out" ;;
    esac
}

refused no_display '*no display*DISPLAY*WAYLAND_DISPLAY*'
refused unreachable_x '*DISPLAY=":987"*set DISPLAY*' DISPLAY=:987
refused garbage_display '*DISPLAY="garbage"*set DISPLAY*' DISPLAY=garbage
refused unknown_platform '*QT_QPA_PLATFORM="nonsense"*unset QT_QPA_PLATFORM*' QT_QPA_PLATFORM=nonsense
refused wayland_no_compositor '*WAYLAND_DISPLAY="wayland-0"*QT_QPA_PLATFORM=xcb*' QT_QPA_PLATFORM=wayland
refused wayland_socket_missing '*WAYLAND_DISPLAY="nothing"*' WAYLAND_DISPLAY=nothing
# A value is echoed as the user can read it: what would clear or retitle the
# terminal, or end the line, is shown instead.
refused display_escapes '*DISPLAY="\\e]0;owned\\x07:987\\n"*set DISPLAY*' DISPLAY=$'\e]0;owned\a:987\n'
refused platform_escapes '*QT_QPA_PLATFORM="\\e\[2J\\r"*unset QT_QPA_PLATFORM*' QT_QPA_PLATFORM=$'\e[2J\r'
refused wayland_escapes '*WAYLAND_DISPLAY="\\e\[2Jw"*' WAYLAND_DISPLAY=$'\e[2Jw'
# The Wayland client library complains on stderr of its own when there is no
# runtime directory: still one line.
refused wayland_no_runtime_dir '*WAYLAND_DISPLAY="wayland-0"*QT_QPA_PLATFORM=xcb*' -u XDG_RUNTIME_DIR \
    QT_QPA_PLATFORM=wayland

# scaled NAME SIZE PATTERN ENV...: on a 1024 x 768 screen her window, frame
# and all, must come up SIZE device pixels square, with PATTERN the whole of
# stderr ("" for none). 5 x 131 is the most that fits 768.
scaled() {
    local name=$1 size=$2 pattern=$3
    shift 3
    env "$@" "$fumori" 2>"$shots/$name.stderr" &
    fumori_pid=$!
    window=
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --pid "$fumori_pid" 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        kill -0 "$fumori_pid" 2>/dev/null || fail "$name: she ended: $(cat "$shots/$name.stderr")"
        sleep 0.1
    done
    [ -n "$window" ] || fail "$name: no window"
    # At that size once she has settled, and still after.
    local got
    sized() {
        window_shot "$name"
        got=$(identify -format '%wx%h' "$shots/$name.png")
        [ "$got" = "${size}x$size" ]
    }
    await 5 sized && settled && sized || fail "$name: a $got window, not $size x $size"
    local out
    out=$(cat "$shots/$name.stderr")
    if [ -z "$pattern" ]; then
        [ -z "$out" ] || fail "$name: unexpected stderr: $out"
    else
        one_line "$name"
        case $out in
        fumori:\ $pattern) ;;
        *) fail "$name: unclear message: $out" ;;
        esac
    fi
    e2e_stop_fumori
}

# Screens of 256 and of 65536 colours: on the first Qt cannot paint at all.
mkdir "$work/8" "$work/16"
start_xvfb "$work/8" -screen 0 1024x768x8
pids=($xvfb_pid)
refused eight_bit '*DISPLAY="'"$DISPLAY"'"*8-bit colour*depth 24*' DISPLAY="$DISPLAY"
# The toolkit warns of a missing runtime directory once it has a screen; a
# failure after that is still one line.
refused eight_bit_no_runtime_dir '*DISPLAY="'"$DISPLAY"'"*8-bit colour*' -u XDG_RUNTIME_DIR DISPLAY="$DISPLAY"
start_xvfb "$work/16" -screen 0 1024x768x16
pids+=($xvfb_pid)
scaled sixteen_bit 131 '' DISPLAY="$DISPLAY"
kill "${pids[@]}"

start_xvfb "$work" -screen 0 1024x768x24
server_pid=$xvfb_pid
# The server answers, but has one screen only.
refused missing_screen '*"'"$DISPLAY.5"'"*has no such screen*"'"$DISPLAY"'"*' DISPLAY="$DISPLAY.5"
# No fonts at all: she starts, and says once what to install.
mkdir "$work/no-fonts"
cat >"$work/fonts.conf" <<END
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>$work/no-fonts</dir><cachedir>$work/font-cache</cachedir></fontconfig>
END
scaled no_fonts 131 '*Japanese gothic faces*IPAGothic*install*fonts-ipafont-gothic' FONTCONFIG_FILE="$work/fonts.conf"
scaled factor_1000 655 '*QT_SCALE_FACTOR="1000"*using 5' QT_SCALE_FACTOR=1000
scaled factor_250 655 '*QT_SCALE_FACTOR="250"*using 5' QT_SCALE_FACTOR=250
scaled factor_100 655 '*QT_SCALE_FACTOR="100"*using 5' QT_SCALE_FACTOR=100
scaled factor_0 131 '*QT_SCALE_FACTOR="0"*using 1' QT_SCALE_FACTOR=0
scaled factor_nan 131 '*QT_SCALE_FACTOR="nan"*using 1' QT_SCALE_FACTOR=nan
scaled factor_1e308 655 '*QT_SCALE_FACTOR="1e308"*using 5' QT_SCALE_FACTOR=1e308
scaled factor_negative 131 '*QT_SCALE_FACTOR="-1"*using 1' QT_SCALE_FACTOR=-1
scaled factor_half 131 '*QT_SCALE_FACTOR="0.5"*using 1' QT_SCALE_FACTOR=0.5
scaled factor_between 393 '*QT_SCALE_FACTOR="2.5"*using 3' QT_SCALE_FACTOR=2.5
scaled factor_2 262 '' QT_SCALE_FACTOR=2
scaled factor_escapes 131 '*QT_SCALE_FACTOR="\\e\[2J2"*using 1' QT_SCALE_FACTOR=$'\e[2J2'
scaled font_dpi_escapes 131 '*QT_FONT_DPI="\\e]2;owned\\x07"*using 1' QT_FONT_DPI=$'\e]2;owned\a'
scaled screen_factors_escapes 131 '*QT_SCREEN_SCALE_FACTORS="1\\n\\x9b2J"*using 1' \
    QT_SCREEN_SCALE_FACTORS=$'1\n\x9b2J'
scaled screen_factors 655 '*QT_SCREEN_SCALE_FACTORS="1000"*using 5' QT_SCREEN_SCALE_FACTORS=1000
scaled screen_factors_bad 131 '*QT_SCREEN_SCALE_FACTORS="0;x"*using 1' 'QT_SCREEN_SCALE_FACTORS=0;x'
scaled font_dpi_huge 655 '*QT_FONT_DPI="100000"*using 5' QT_FONT_DPI=100000
scaled font_dpi_low 131 '*QT_FONT_DPI="10"*using 1' QT_FONT_DPI=10
scaled font_dpi_2 262 '' QT_FONT_DPI=192
# Settings that each fit but together do not: the largest scale that fits.
scaled factors_together 655 '*QT_SCALE_FACTOR="3" and QT_SCREEN_SCALE_FACTORS="2": her scale*using 5' \
    QT_SCALE_FACTOR=3 QT_SCREEN_SCALE_FACTORS=2
# The X server's own DPI, which the toolkit reads only as it starts: where it
# makes her too large, she says so and ends.
command -v xprop >/dev/null || fail "xprop is not installed"
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t960')"
refused server_dpi "*her scale of 10 (the screen's own)*QT_ENABLE_HIGHDPI_SCALING=0*" DISPLAY="$DISPLAY"
xprop -root -remove RESOURCE_MANAGER
# Blanks around a number are read past, as Qt reads them.
scaled factor_blanks 262 '' 'QT_SCALE_FACTOR= 2 '
scaled screen_factors_blanks 262 '' 'QT_SCREEN_SCALE_FACTORS= 2'
scaled font_dpi_blanks 262 '' 'QT_FONT_DPI=192 '
# A long value is echoed to its first 60 characters.
long=$(printf 'x;%.0s' $(seq 2500))
scaled screen_factors_long 131 '*QT_SCREEN_SCALE_FACTORS="'"${long:0:60}"'…": her scale*using 1' \
    "QT_SCREEN_SCALE_FACTORS=$long"
