#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
"""The package's copyright file says of every file what `reuse` says of it.

`reuse spdx` gives each file's licence as its header and .reuse/dep5 state it;
the DEP-5 file the package carries must give each file the same licence (its
last matching Files paragraph decides), and the text of every licence it names.
Usage: copyright_test.py COPYRIGHT SOURCE_DIR
"""
import fnmatch
import re
import subprocess
import sys


def fail(message):
    sys.exit(f"FAIL: {message}")


def paragraphs(text):
    result = []
    for block in re.split(r"\n\s*\n", text.strip()):
        fields, name = {}, None
        for line in block.splitlines():
            if line.startswith((" ", "\t")):
                if name is None:
                    fail(f"continuation line before any field: {line!r}")
                fields[name] += "\n" + line[1:]
            else:
                name, _, value = line.partition(":")
                fields[name] = value.strip()
        result.append(fields)
    return result


def main():
    copyright_path, source_dir = sys.argv[1], sys.argv[2]
    with open(copyright_path, encoding="utf-8") as f:
        header, *rest = paragraphs(f.read())
    if not header.get("Format", "").startswith("https://www.debian.org/doc/packaging-manuals/copyright-format/1.0"):
        fail("the first paragraph is not a DEP-5 header")
    files = [p for p in rest if "Files" in p]
    texts = {p["License"].split("\n")[0]: p["License"] for p in rest if "Files" not in p}
    if not files or files[0]["Files"] != "*":
        fail("the first Files paragraph is not Files: *")

    def licence_of(path):
        match = None
        for p in files:
            if any(fnmatch.fnmatchcase(path, pattern) for pattern in p["Files"].split()):
                match = p
        return match["License"].split("\n")[0]

    for p in files:
        name = p["License"]
        if "\n" not in name and (name not in texts or "\n" not in texts[name]):
            fail(f"no text for {name}")
        if not p.get("Copyright"):
            fail(f"Files: {p['Files']} has no Copyright")

    spdx = subprocess.run(["reuse", "--root", source_dir, "spdx"], check=True,
                          capture_output=True, text=True).stdout
    checked = 0
    for block in spdx.split("\n\n"):
        name = re.search(r"^FileName: \./(.*)$", block, re.M)
        if not name:
            continue
        said = set(re.findall(r"^LicenseInfoInFile: (.*)$", block, re.M))
        packaged = licence_of(name.group(1))
        if said != {packaged}:
            fail(f"{name.group(1)}: reuse says {' AND '.join(sorted(said))}, the package says {packaged}")
        checked += 1
    if checked == 0:
        fail("reuse listed no files")
    print(f"ok: {checked} files, {len(files)} Files paragraphs")


main()
