#!/usr/bin/env python3
"""Copies ADIF sample logs with the people in them masked: every letter of a field that may hold a
name, an address, an e-mail address, a phone number or a remark about someone becomes x (X in
upper case) and every digit 0. Blanks, punctuation and bytes past ASCII stay, so every byte keeps
its place and every value its length, in bytes and in characters alike.

usage: anonymize.py SOURCE_FOLDER TARGET_FOLDER FILE...
"""
import re
import sys
from pathlib import Path

# The fields masked, and their _INTL twins.
MASKED = ["NAME", "MY_NAME", "ADDRESS", "MY_STREET", "EMAIL", "MY_EMAIL", "MY_POSTAL_CODE",
          "QTH", "COMMENT", "NOTES", "QSLMSG", "QSL_COMMENT"]
NAMES = "|".join(MASKED + [name + "_INTL" for name in MASKED])
# A specifier, also one that has lost its angle brackets and stands right after a value (as in a
# hostile log); a name after an underscore is part of another field's (SAT_NAME).
SPECIFIER = re.compile(rb"(?i)(?<!_)(" + NAMES.encode() + rb"):(\d+)(?::[A-Za-z])?>?")
# Free text of a header that names a person: the rest of a "Written by" line.
HEADER_NAME = re.compile(rb"(?m)^Written by ([^\r\n]*)")


def mask(byte):
    if 0x41 <= byte <= 0x5A:
        return ord("X")
    if 0x61 <= byte <= 0x7A:
        return ord("x")
    if 0x30 <= byte <= 0x39:
        return ord("0")
    return byte


def anonymize(data):
    out = bytearray(data)
    for match in SPECIFIER.finditer(data):
        length = int(match.group(2))
        at = match.end()
        characters = 0
        # The declared characters, each a byte with the UTF-8 continuation bytes after it, and
        # never past the next "<", where a wrong length would run into the next specifier.
        while at < len(data) and characters < length and data[at] != ord("<"):
            out[at] = mask(data[at])
            at += 1
            while at < len(data) and 0x80 <= data[at] < 0xC0:
                at += 1
            characters += 1
    for match in HEADER_NAME.finditer(data):
        out[match.start(1):match.end(1)] = bytes(mask(b) for b in match.group(1))
    return bytes(out)


def main():
    source, target, files = Path(sys.argv[1]), Path(sys.argv[2]), sys.argv[3:]
    for name in files:
        data = (source / name).read_bytes()
        masked = anonymize(data)
        assert len(masked) == len(data)
        (target / name).write_bytes(masked)


if __name__ == "__main__":
    main()
