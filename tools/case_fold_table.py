#!/usr/bin/env python3
"""Prints the case fold table of src/engine/CaseFold.cpp from this Python's Unicode database.

    python3 tools/case_fold_table.py > table.inc

A code point folds to the single one its case fold gives, or its lower case when the fold is longer (the German
sharp s folds to "ss", which a letter-by-letter compare can't use). The table is runs of code points that fold by
the same offset, every one of them (step 1) or every other one (step 2, upper and lower case alternating).
"""

import sys
import unicodedata


def folds():
    mapping = {}
    for point in range(0x110000):
        if 0xD800 <= point <= 0xDFFF:
            continue
        letter = chr(point)
        folded = letter.casefold()
        if len(folded) != 1:
            folded = letter.lower()
        if len(folded) == 1 and folded != letter:
            mapping[point] = ord(folded)
    return mapping


def runs(mapping):
    points = sorted(mapping)
    found = []
    i = 0
    while i < len(points):
        first = points[i]
        offset = mapping[first] - first
        ends = {}
        for step in (1, 2):
            j = i
            while (j + 1 < len(points) and points[j + 1] == points[j] + step
                   and mapping[points[j + 1]] - points[j + 1] == offset):
                j += 1
            ends[step] = j
        step = 2 if ends[2] > ends[1] else 1
        found.append((first, points[ends[step]], offset, step))
        i = ends[step] + 1
    return found


def main():
    print(f"// Unicode {unicodedata.unidata_version}: first, last, offset, step.")
    for first, last, offset, step in runs(folds()):
        print(f"    {{0x{first:X}, 0x{last:X}, {offset}, {step}}},")
    return 0


if __name__ == "__main__":
    sys.exit(main())
