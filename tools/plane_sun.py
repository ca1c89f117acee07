#!/usr/bin/env python3
# Sums the sun of an hour file of the standard reference climates on a plane of any tilt and direction,
# by month and for the year, in kWh per m² of the plane: a hand figure for solar cells and collectors
# that shares no code with the program.
#
#   plane_sun.py HOURFILE [TILT DIRECTION]...
#
# TILT is degrees from the horizontal (0 facing up, 90 upright); DIRECTION is degrees as the heat-supply
# window takes it: 0 south, 90 west, -90 east, 180 north. Without planes it sums flat, 45° south,
# 45° east and 90° west, and checks the upright planes against the file's own facade columns.
#
# Per hour: the beam normal of the file (its column BeamNormal) times the cosine of the angle of
# incidence, the sun taken at the middle of the clock hour in standard time (UTC+1) at the place of the
# file's second line; the sky's diffuse radiation as from an even sky, (1 + cos tilt) / 2 of the
# horizontal diffuse; the ground's reflection, 0.2 of the horizontal global radiation times
# (1 - cos tilt) / 2. Beam and sky-and-ground are given apart, so that two efficiencies can be applied.
import math
import re
import sys

DAYS_BEFORE = [0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334]


def read(path):
    with open(path, encoding="cp1252", errors="replace") as f:
        lines = f.read().splitlines()
    m = re.search(r"latitude ([0-9.]+) N; longitude ([0-9.]+) E", lines[1])
    lat, lon = float(m.group(1)), float(m.group(2))
    head = lines[2].split(";")
    col = {name: i for i, name in enumerate(head)}
    rows = []
    for line in lines[3:]:
        f = line.replace(",", ".").split(";")
        if len(f) < 12:
            continue
        rows.append({name: float(f[i]) for name, i in col.items() if i < len(f)})
    return lat, lon, rows


def sun_vector(day, hour, lat, lon):
    # Day angle, declination and equation of time (Spencer's Fourier series).
    b = 2 * math.pi * (day - 1) / 365.0
    decl = (0.006918 - 0.399912 * math.cos(b) + 0.070257 * math.sin(b) - 0.006758 * math.cos(2 * b)
            + 0.000907 * math.sin(2 * b) - 0.002697 * math.cos(3 * b) + 0.00148 * math.sin(3 * b))
    eot_min = 229.18 * (0.000075 + 0.001868 * math.cos(b) - 0.032077 * math.sin(b)
                        - 0.014615 * math.cos(2 * b) - 0.040849 * math.sin(2 * b))
    solar_hour = hour + 0.5 + (lon - 15.0) / 15.0 + eot_min / 60.0
    h = math.radians(15.0 * (solar_hour - 12.0))
    p = math.radians(lat)
    # The sun as a unit vector: x towards south, y towards west, z up.
    up = math.sin(p) * math.sin(decl) + math.cos(p) * math.cos(decl) * math.cos(h)
    south = math.sin(p) * math.cos(decl) * math.cos(h) - math.cos(p) * math.sin(decl)
    west = math.cos(decl) * math.sin(h)
    return south, west, up


def plane_normal(tilt, direction):
    t, a = math.radians(tilt), math.radians(direction)
    return math.sin(t) * math.cos(a), math.sin(t) * math.sin(a), math.cos(t)


def sums(lat, lon, rows, tilt, direction):
    n = plane_normal(tilt, direction)
    beam = [0.0] * 13
    sky = [0.0] * 13
    for r in rows:
        month = int(r["Month"])
        day = DAYS_BEFORE[month] + int(r["Day"])
        s = sun_vector(day, int(r["Hour"]), lat, lon)
        cos_i = s[0] * n[0] + s[1] * n[1] + s[2] * n[2]
        b = r["BeamNormal W/m2"] * cos_i if cos_i > 0 and s[2] > 0 else 0.0
        d = (r["DiffuseHorizontal W/m2"] * (1 + math.cos(math.radians(tilt))) / 2
             + 0.2 * (r["BeamHorizontal W/m2"] + r["DiffuseHorizontal W/m2"]) * (1 - math.cos(math.radians(tilt))) / 2)
        for m in (0, month):
            beam[m] += b / 1000.0
            sky[m] += d / 1000.0
    return beam, sky


def main(argv):
    if len(argv) < 2 or len(argv) % 2 != 0:
        print("usage: plane_sun.py HOURFILE [TILT DIRECTION]...", file=sys.stderr)
        return 2
    lat, lon, rows = read(argv[1])
    planes = [(float(argv[i]), float(argv[i + 1])) for i in range(2, len(argv), 2)]
    if not planes:
        planes = [(0, 0), (45, 0), (45, -90), (90, 90)]
        # The file's own facade columns: beam and diffuse on the upright south, east, west and north faces.
        for name, direction in (("South", 0), ("East", -90), ("West", 90), ("North", 180)):
            beam, sky = sums(lat, lon, rows, 90, direction)
            file_sum = sum(r[name + " beam W/m2"] + r[name + " diffuse W/m2"] for r in rows) / 1000.0
            print("check %-5s upright: %.1f kWh/m², the file's column %.1f (%.4f)" %
                  (name, beam[0] + sky[0], file_sum, (beam[0] + sky[0]) / file_sum))
    for tilt, direction in planes:
        beam, sky = sums(lat, lon, rows, tilt, direction)
        print("tilt %g direction %g: year %.3f (beam %.3f, sky and ground %.3f) months %s" %
              (tilt, direction, beam[0] + sky[0], beam[0], sky[0],
               " ".join("%.3f" % (beam[m] + sky[m]) for m in range(1, 13))))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
