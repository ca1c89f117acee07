#!/usr/bin/env python3
"""Writes the postal list file of counties, localities and postal numbers.

    tools/climate_data/make_postal_list.py [SOURCE.tsv] [TARGET.bin]

Defaults: postal_list.tsv beside this script, data/Climate/InfoFiles/as.bin in the checkout.

The file (little-endian): Integer county count, the coded county names; Integer locality count, the
coded locality names; Long record count, then per record Integer county position, Integer locality
position (both from 1), Single latitude, Single longitude, Long postal number. A coded text is an Integer
character count and one byte per character: the Windows-1252 code, bytes 32..255 exchanged by the
program's coded-string substitution b -> 32 + (5 * (b - 32) + 17) mod 224 (core/files/binary_file.h).
Same input, same bytes.
"""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def encode_byte(b):
    return b if b < 32 else 32 + (5 * (b - 32) + 17) % 224


def coded(text):
    raw = text.encode("cp1252")
    return struct.pack("<h", len(raw)) + bytes(encode_byte(b) for b in raw)


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "postal_list.tsv")
    target = sys.argv[2] if len(sys.argv) > 2 else os.path.join(HERE, "..", "..", "data", "Climate", "InfoFiles", "as.bin")
    counties, localities, records = [], [], []
    with open(source, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            county, locality, postal, lat, lon = line.split("\t")
            if county not in counties:
                counties.append(county)
            if locality not in localities:
                localities.append(locality)
            records.append((counties.index(county) + 1, localities.index(locality) + 1,
                            float(lat), float(lon), int(postal)))
    out = bytearray(struct.pack("<h", len(counties)))
    for c in counties:
        out += coded(c)
    out += struct.pack("<h", len(localities))
    for o in localities:
        out += coded(o)
    out += struct.pack("<i", len(records))
    for r in records:
        out += struct.pack("<hhffi", *r)
    tmp = target + ".tmp"
    with open(tmp, "wb") as f:
        f.write(out)
    os.replace(tmp, target)


if __name__ == "__main__":
    main()
