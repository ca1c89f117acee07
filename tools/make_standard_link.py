#!/usr/bin/env python3
# Writes data/Climate/Standard_Link.prn, the standard climate link file: which climate file (by
# number) belongs to which place, its station in the passive-house station table and its climate
# zones under the building regulations. Same input, same bytes.
#
# Places and coordinates: the reference stations of the shipped climate files. Annual mean and design
# winter temperature: approximate long-term values (about 1981-2010) from the published normals,
# rounded; not official station data. Altitudes are rounded heights of the towns above sea level.
# Climate numbers and file names: the reference stations of the climate files. Climate zones: the
# county split of the Swedish building regulations (BBR): edition 15 has two zones (1 = Norrbotten,
# Västerbotten and Jämtland, 2 = the rest), the later editions three (1 as before, 2 = Västernorrland,
# Gävleborg, Dalarna and Värmland, 3 = the rest) and the four-zone index the program's own county
# table (4 = Skåne, Blekinge, Halland, Kalmar and the Göteborg area).
#
# Usage: python3 tools/make_standard_link.py [output path]
import struct
import sys
from pathlib import Path

# climate number, climate file, place, passive-house station, BBR15, BBR19, BBR21 zone, altitude m,
# lat, lon, annual mean °C (mean of the monthly normals), design winter °C
PLACES = [
    (57401, "57401 Malmo.clm", "Malmö", 26, 2, 3, 4, 12, 55.592, 13.025, 8.4, -11),
    (57402, "57402 karlstad.clm", "Karlstad", 15, 2, 2, 2, 46, 59.387, 13.508, 6.2, -19),
    (57403, "57403 Jokkmokk.clm", "Jokkmokk", 2, 1, 1, 1, 260, 66.606, 19.843, -1.4, -34),
    (57404, "57404 Eskilstuna.clm", "Eskilstuna", 14, 2, 3, 3, 20, 59.370, 16.499, 6.4, -18),
    (57405, "57405 Göteborg.clm", "Göteborg", 19, 2, 3, 4, 12, 57.672, 11.958, 7.8, -13),
    (57406, "57406 Mora.clm", "Mora", 9, 2, 2, 2, 162, 61.008, 14.545, 3.4, -27),
    (57407, "57407 Stockholm.clm", "Stockholm", 12, 2, 3, 3, 28, 59.283, 18.040, 7.2, -16),
    (57408, "57408 Sundsvall.clm", "Sundsvall", 7, 2, 2, 2, 10, 62.388, 17.311, 4.2, -24),
    (57409, "57409 Umeå.clm", "Umeå", 5, 1, 1, 1, 14, 63.826, 20.261, 3.1, -26),
    (57410, "57410 Växjö.clm", "Växjö", 23, 2, 3, 3, 165, 56.883, 14.787, 6.3, -17),
    (57411, "57411 Östersund.clm", "Östersund", 6, 1, 1, 1, 312, 63.180, 14.629, 2.7, -26),
    (37416, "37416 Stockholm.clm", "Stockholm", 12, 2, 3, 3, 28, 59.283, 18.040, 7.2, -16),
]
# The scenario climates 37401..37411 (37405 Göteborg a new project's climate) are the same eleven
# stations under their older numbers: each links to its station's place and zones.
PLACES += [(37400 + p[0] - 57400, f"{37400 + p[0] - 57400}{p[1][5:]}") + p[2:] for p in PLACES if 57401 <= p[0] <= 57411]
HUMIDITY = 80.0  # annual mean relative humidity, %
FILE_GENERATION = 2
TYPE_CODE = 1

# The string field of the program's binary files (see core/files/binary_file.h): Windows-1252 codes,
# å ä ö Å Ä Ö as 16..21, other codes from 128 up as 1 + 128 * (code - 127), control codes as "~",
# then the code 0.
LETTERS = {"å": 16, "ä": 17, "ö": 18, "Å": 19, "Ä": 20, "Ö": 21}


def string_field(text):
    out = b""
    for ch in text:
        if ch in LETTERS:
            code = LETTERS[ch]
        else:
            code = ch.encode("cp1252", errors="replace")[0]
            if code >= 128:
                code = 1 + 128 * (code - 127)
            elif code < 32:
                code = 126
        out += struct.pack("<h", code)
    return out + struct.pack("<h", 0)


def record(number, place):
    idnr, file_name, name, feby, z15, z19, z21, alt, lat, lon, mean, design = place
    out = struct.pack("<hh", 9898, number)
    out += string_field(file_name)
    out += string_field(name)
    out += string_field(f"KR7 {idnr}")
    out += string_field(f"{name}, normalår 1981-2010 (ungefärliga värden)")
    out += struct.pack("<i", idnr)
    out += struct.pack("<hhhhh", FILE_GENERATION, z21, feby, 0, 0)  # generation, BBR21, FEBY, correction flag, index
    out += struct.pack("<f", 0.0)  # correction value
    out += struct.pack("<hhh", z15, z19, TYPE_CODE)
    out += struct.pack("<ffffff", alt, lat, lon, HUMIDITY, design, mean)
    return out


def main():
    target = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "data" / "Climate" / "Standard_Link.prn"
    data = struct.pack("<hh", 2, len(PLACES))  # the count as a type-tagged Integer
    for i, place in enumerate(PLACES, start=1):
        data += record(i, place)
    data += struct.pack("<h", 0)  # BBR_Ask
    target.parent.mkdir(parents=True, exist_ok=True)
    tmp = target.with_suffix(".tmp")
    tmp.write_bytes(data)
    tmp.replace(target)


if __name__ == "__main__":
    main()
