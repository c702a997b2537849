#!/bin/bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# cmake --install into a fresh prefix puts everything where a desktop finds it.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -eu
build_dir=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build_dir" --prefix "$work/prefix" >"$work/install.log" \
    || { cat "$work/install.log"; exit 1; }
bash "$(dirname "$0")/check_tree.sh" "$work/prefix" "$source_dir"
