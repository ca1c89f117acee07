#!/usr/bin/env python3
# Makes the program's climate data from approximate climate normals: same input, same bytes.
#
#   make_climate_files.py files OUT   the numbered climate files (*.CLM with .sta and .hum side files) of
#                                     the reference stations and the six old site bodies (klm/*.klm), into
#                                     the climate folder OUT (data/Climate, kept in the repository)
#   make_climate_files.py hours OUT   the hour files (*.csv) of the standard reference climates with their
#                                     .sta side files, and the numbered climate files of the stations with
#                                     their .stf files, into OUT/Sveby16 (made by the build into its data
#                                     folder; too large to keep in the repository)
#   make_climate_files.py detailed OUT
#                                     the detailed temperature files (.stf, 3.6 MB each) of the numbered
#                                     climate files of the climate folder OUT (made by the build into its data
#                                     folder beside the files it copies from data/Climate)
#
# What the climate-file head holds. The identification field is the station's name alone: it carries no
# climate number, so the program takes a file's climate number from the leading number of its file name
# ("57401 Malmo.clm"); the number also stands in the station field and in the description. Latitude is
# degrees north; longitude is written EAST positive (the station's longitude as the register gives it),
# although the format's own convention is west positive: the program's site maps read a positive
# longitude as east. The hour files give the position in their second line, longitude also east positive.
#
# Sources and method. Monthly mean temperatures and monthly global radiation: approximate long-term values
# (about 1981-2010) of the SMHI normals, rounded (representative to about 1 K and 10 %); station positions:
# SMHI station register; design winter temperatures: approximate values of Swedish design practice. They
# are NOT official station data and the hours are synthetic: a first-order autoregressive series of daily
# means (lag-one correlation 0.8) around the monthly means, a daily temperature cycle with its minimum near
# sunrise and its maximum at 15:00, one cold spell reaching the design winter temperature, relative
# humidity around monthly means with a daily cycle against the temperature. Radiation: sun position by
# Spencer (1971) declination and equation of time; daily clearness varied and scaled to the monthly global
# radiation; diffuse fraction by the hourly clearness-index correlation of Erbs, Klein and Duffie (1982);
# facades and roof with an isotropic sky (Liu and Jordan) and ground reflectance 0.2.
#
# Places without a station of their own take the hours of their nearest station (the sum of the
# differences in latitude and longitude, as the program's place table measures it), shifted in
# temperature by -0.6 K per degree of latitude north of the station and scaled in radiation by
# 1 - 0.02 per degree north (limited to 0.8..1.2).
import math
import os
import random
import re
import struct
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PLACE_TABLE = ROOT / "model" / "climate" / "sveby16_places_table.cpp"
NOTE = "generated from approximate 1981-2010 normals, not official station data"

# name: (lat, lon, design winter temperature, coastal)
STATIONS = {
    "Malmö": (55.592, 13.025, -11, True),
    "Göteborg": (57.672, 11.958, -13, True),
    "Växjö": (56.883, 14.787, -17, False),
    "Eskilstuna": (59.370, 16.499, -18, False),
    "Stockholm": (59.283, 18.040, -16, False),
    "Karlstad": (59.387, 13.508, -19, False),
    "Borlänge": (60.486, 15.437, -23, False),
    "Mora": (61.008, 14.545, -27, False),
    "Sundsvall": (62.388, 17.311, -24, False),
    "Östersund": (63.180, 14.629, -26, False),
    "Umeå": (63.826, 20.261, -26, False),
    "Jokkmokk": (66.606, 19.843, -34, False),
}
TEMP = {
    "Malmö": [0.3, 0.1, 2.4, 6.8, 11.4, 15.0, 17.4, 17.1, 13.6, 9.3, 5.2, 1.9],
    "Göteborg": [-0.4, -0.6, 1.9, 6.1, 11.2, 14.9, 17.2, 16.7, 12.9, 8.6, 4.4, 1.0],
    "Växjö": [-2.6, -2.8, 0.1, 4.9, 10.2, 14.0, 16.4, 15.5, 11.3, 6.9, 2.7, -0.9],
    "Eskilstuna": [-3.0, -3.3, -0.2, 4.9, 10.6, 14.9, 17.3, 16.1, 11.6, 6.8, 2.3, -1.3],
    "Stockholm": [-1.6, -1.9, 0.8, 5.6, 11.0, 15.3, 17.9, 16.8, 12.4, 7.6, 3.2, -0.2],
    "Karlstad": [-3.6, -3.7, -0.1, 5.0, 10.8, 15.0, 17.3, 16.0, 11.4, 6.6, 1.9, -2.3],
    "Borlänge": [-6.3, -5.9, -1.8, 3.9, 9.7, 14.2, 16.5, 15.0, 10.3, 5.1, -0.3, -4.7],
    "Mora": [-8.4, -7.8, -3.1, 2.6, 8.7, 13.5, 15.9, 14.3, 9.4, 4.1, -1.8, -6.6],
    "Sundsvall": [-6.8, -6.5, -2.3, 2.9, 8.7, 13.6, 16.5, 15.0, 10.2, 4.9, -0.9, -5.0],
    "Östersund": [-8.2, -7.5, -3.4, 1.6, 7.3, 12.1, 14.8, 13.4, 8.5, 3.3, -2.5, -6.5],
    "Umeå": [-9.0, -8.3, -3.9, 1.9, 7.8, 13.0, 16.2, 14.6, 9.5, 3.8, -2.1, -6.6],
    "Jokkmokk": [-16.5, -14.8, -9.0, -2.2, 5.0, 11.3, 14.3, 11.9, 6.3, -0.9, -8.8, -13.9],
}
GLOBAL = {  # kWh/m² per month on a horizontal surface
    "Malmö": [13, 30, 70, 120, 165, 172, 168, 135, 85, 43, 16, 9],
    "Göteborg": [10, 26, 64, 113, 161, 166, 160, 125, 77, 38, 13, 6],
    "Växjö": [11, 28, 67, 116, 163, 168, 162, 128, 80, 40, 14, 7],
    "Eskilstuna": [9, 25, 63, 110, 160, 168, 162, 125, 75, 35, 12, 5],
    "Stockholm": [9, 25, 64, 112, 165, 172, 167, 128, 77, 36, 12, 5],
    "Karlstad": [8, 24, 62, 110, 160, 168, 162, 124, 73, 34, 11, 5],
    "Borlänge": [7, 22, 60, 108, 156, 165, 158, 118, 69, 31, 9, 3],
    "Mora": [6, 21, 60, 108, 155, 163, 156, 115, 66, 29, 8, 3],
    "Sundsvall": [5, 19, 57, 105, 152, 166, 158, 113, 64, 27, 7, 2],
    "Östersund": [4, 18, 56, 106, 150, 162, 152, 108, 60, 25, 6, 2],
    "Umeå": [4, 17, 56, 106, 155, 170, 160, 112, 61, 24, 6, 1],
    "Jokkmokk": [1, 11, 50, 105, 150, 165, 150, 100, 52, 19, 3, 0.2],
}
# Monthly mean relative humidity, %.
HUMIDITY = [88, 86, 80, 72, 66, 68, 70, 74, 80, 85, 88, 89]
DAYS = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
YEAR = 2001  # the calendar of the hours: a year of 365 days
ALTITUDE = {"Malmö": 12, "Göteborg": 12, "Växjö": 165, "Eskilstuna": 20, "Stockholm": 28, "Karlstad": 46,
            "Borlänge": 140, "Mora": 162, "Sundsvall": 10, "Östersund": 312, "Umeå": 14, "Jokkmokk": 260}
# Regulation climate zones of the 2006 and 2008 divisions.
ZONES = {"Malmö": (2, 3), "Göteborg": (2, 3), "Växjö": (2, 3), "Eskilstuna": (2, 3), "Stockholm": (2, 3),
         "Karlstad": (2, 2), "Borlänge": (2, 2), "Mora": (2, 2), "Sundsvall": (2, 2), "Östersund": (1, 1),
         "Umeå": (1, 1), "Jokkmokk": (1, 1)}

# Numbered climate files in the climate folder: number, file name, station.
NUMBERED = [
    (57401, "57401 Malmo.clm", "Malmö"), (57402, "57402 karlstad.clm", "Karlstad"),
    (57403, "57403 Jokkmokk.clm", "Jokkmokk"), (57404, "57404 Eskilstuna.clm", "Eskilstuna"),
    (57405, "57405 Göteborg.clm", "Göteborg"), (57406, "57406 Mora.clm", "Mora"),
    (57407, "57407 Stockholm.clm", "Stockholm"), (57408, "57408 Sundsvall.clm", "Sundsvall"),
    (57409, "57409 Umeå.clm", "Umeå"), (57410, "57410 Växjö.clm", "Växjö"),
    (57411, "57411 Östersund.clm", "Östersund"),
    (37405, "37405 Göteborg.clm", "Göteborg"), (37416, "37416 Stockholm.clm", "Stockholm"),
    # The scenario climates 37401..37411: the stations of the 574 series under the scenario numbers.
    (37401, "37401 Malmo.clm", "Malmö"), (37402, "37402 karlstad.clm", "Karlstad"),
    (37403, "37403 Jokkmokk.clm", "Jokkmokk"), (37404, "37404 Eskilstuna.clm", "Eskilstuna"),
    (37406, "37406 Mora.clm", "Mora"), (37407, "37407 Stockholm.clm", "Stockholm"),
    (37408, "37408 Sundsvall.clm", "Sundsvall"), (37409, "37409 Umeå.clm", "Umeå"),
    (37410, "37410 Växjö.clm", "Växjö"), (37411, "37411 Östersund.clm", "Östersund"),
]
OLD_SITES = [("Malmo.klm", "Malmö"), ("Vaxjo.klm", "Växjö"), ("Goteborg.klm", "Göteborg"),
             ("Stokholm.klm", "Stockholm"), ("Borlange.klm", "Borlänge"), ("Ostersnd.klm", "Östersund")]

# Smoothing exponents per hour of the groups 2..5 of the class tables.
SMOOTHING = [-0.069, -0.024, -0.0083, -0.0029]
# Facades in the program's order: south, east, west, north (azimuth from south, west positive).
FACADES = [0.0, -90.0, 90.0, 180.0]
ALBEDO = 0.2


# ---------------------------------------------------------------------------------------------- sun ---
def sun(day_of_year, hour, lat, lon):
    """Cosine of the zenith angle, solar azimuth from south (west positive, degrees) and the extraterrestrial
    normal irradiance at the middle of the clock hour (standard time UTC+1)."""
    g = 2 * math.pi * (day_of_year - 1) / 365
    decl = (0.006918 - 0.399912 * math.cos(g) + 0.070257 * math.sin(g) - 0.006758 * math.cos(2 * g)
            + 0.000907 * math.sin(2 * g) - 0.002697 * math.cos(3 * g) + 0.00148 * math.sin(3 * g))
    eot = 229.18 * (0.000075 + 0.001868 * math.cos(g) - 0.032077 * math.sin(g) - 0.014615 * math.cos(2 * g)
                    - 0.040849 * math.sin(2 * g))
    solar_time = hour + 0.5 + (lon - 15.0) / 15.0 + eot / 60.0
    omega = math.radians(15.0 * (solar_time - 12.0))
    phi = math.radians(lat)
    cosz = math.sin(phi) * math.sin(decl) + math.cos(phi) * math.cos(decl) * math.cos(omega)
    az = math.degrees(math.atan2(math.sin(omega), math.cos(omega) * math.sin(phi) - math.tan(decl) * math.cos(phi)))
    i0 = 1367.0 * (1 + 0.033 * math.cos(2 * math.pi * day_of_year / 365))
    return cosz, az, i0


def erbs(kt):
    if kt <= 0.22:
        return 1.0 - 0.09 * kt
    if kt <= 0.80:
        return 0.9511 - 0.1604 * kt + 4.388 * kt ** 2 - 16.638 * kt ** 3 + 12.336 * kt ** 4
    return 0.165


# ----------------------------------------------------------------------------------------- the year ---
def month_of_day():
    out = []
    for m, n in enumerate(DAYS):
        out += [m] * n
    return out


MONTH_OF_DAY = month_of_day()


def daily_baseline(monthly):
    """Daily values that run smoothly between the mid-month values and keep each month's mean."""
    mids = []
    start = 0
    for n in DAYS:
        mids.append(start + (n - 1) / 2)
        start += n
    target = list(monthly)
    values = list(monthly)
    for _ in range(6):
        days = []
        for d in range(365):
            m = MONTH_OF_DAY[d]
            if d < mids[m]:
                a, b = (m - 1) % 12, m
            else:
                a, b = m, (m + 1) % 12
            ma, mb = mids[a], mids[b]
            span = (mb - ma) % 365
            t = ((d - ma) % 365) / span if span else 0
            days.append(values[a] + (values[b] - values[a]) * t)
        start = 0
        for m, n in enumerate(DAYS):
            mean = sum(days[start:start + n]) / n
            values[m] += target[m] - mean
            start += n
    return days


def station_hours(name):
    lat, lon, design, coastal = STATIONS[name]
    rng = random.Random("kr7 climate " + name)
    temps = TEMP[name]
    base = daily_baseline(temps)

    # Day-to-day spread of the daily means: 4-6 K in winter (7 K in the far north), 2-3 K in summer.
    winter_sd = 7.0 if lat > 66 else 5.0
    spread = [winter_sd, winter_sd, 4.0, 3.0, 2.5, 2.2, 2.2, 2.2, 2.8, 3.2, 4.0, winter_sd]
    phi = 0.8
    anomaly = []
    a = 0.0
    for d in range(365 + 60):
        sd = spread[MONTH_OF_DAY[d % 365]]
        a = phi * a + rng.gauss(0.0, sd * math.sqrt(1 - phi * phi))
        anomaly.append(a)
    anomaly = anomaly[60:]

    # Daily clearness, persistent from day to day.
    clear = []
    c = 0.0
    for d in range(365 + 30):
        c = 0.6 * c + rng.gauss(0.0, 0.8)
        clear.append(c)
    clear = clear[30:]
    clearness = [min(1.05, max(0.12, 0.55 + 0.3 * x)) for x in clear]

    # Radiation.
    glob = [0.0] * 8760
    sunpos = []
    for d in range(365):
        for h in range(24):
            cosz, az, i0 = sun(d + 1, h, lat, lon)
            sunpos.append((cosz, az, i0))
            if cosz > 0.01:
                airmass = 1.0 / (cosz + 0.50572 * (96.07995 - math.degrees(math.acos(cosz))) ** -1.6364)
                clear_sky = i0 * cosz * 0.7 ** (airmass ** 0.678)
                glob[d * 24 + h] = clear_sky * clearness[d]
    hour_month = [MONTH_OF_DAY[i // 24] for i in range(8760)]
    for _ in range(8):
        sums = [0.0] * 12
        for i in range(8760):
            sums[hour_month[i]] += glob[i]
        for i in range(8760):
            m = hour_month[i]
            if sums[m] > 0:
                glob[i] *= GLOBAL[name][m] * 1000.0 / sums[m]
            cosz, _, i0 = sunpos[i]
            if cosz > 0.01:
                glob[i] = min(glob[i], 0.8 * i0 * cosz)
    beam_h = [0.0] * 8760
    diffuse = [0.0] * 8760
    for i in range(8760):
        cosz, _, i0 = sunpos[i]
        g = glob[i]
        if g <= 0:
            continue
        if cosz < 0.0872:  # sun below 5°: all diffuse
            diffuse[i] = g
            continue
        fd = erbs(g / (i0 * cosz))
        diffuse[i] = fd * g
        beam_h[i] = g - diffuse[i]

    # Daily range: 4 K in midwinter, up to 10 K inland (7 K on the coast) in early summer; cloudy days less.
    max_range = 7.0 if coastal else 10.0
    g_max = max(GLOBAL[name])
    temp = [0.0] * 8760
    for d in range(365):
        m = MONTH_OF_DAY[d]
        rel = GLOBAL[name][m] / g_max
        amplitude = (4.0 + (max_range - 4.0) * rel) * (0.6 + 0.5 * (clearness[d] - 0.12) / 0.93)
        for h in range(24):
            temp[d * 24 + h] = base[d] + anomaly[d] + amplitude / 2 * diurnal(h)

    cold_spell(temp, design, temps)

    rh = []
    r = 0.0
    for d in range(365):
        r = 0.7 * r + rng.gauss(0.0, 4.0)
        m = MONTH_OF_DAY[d]
        mean_t = sum(temp[d * 24:(d + 1) * 24]) / 24
        for h in range(24):
            t = temp[d * 24 + h]
            value = HUMIDITY[m] + (2 if coastal else 0) + r - 2.2 * (t - mean_t)
            rh.append(min(100.0, max(25.0, value)))

    return {"temp": temp, "rh": rh, "glob": glob, "beam_h": beam_h, "diffuse": diffuse, "sun": sunpos}


def diurnal(h):
    """Zero-mean daily shape: -1 at 05:00, +1 at 15:00."""
    t = h + 0.5
    if 5.0 <= t <= 15.0:
        return -math.cos(math.pi * (t - 5.0) / 10.0)
    back = (t - 15.0) % 24
    return math.cos(math.pi * back / 14.0)


def cold_spell(temp, design, monthly):
    """Lets the coldest hour of the winter reach the design winter temperature, with a smooth spell of a few
    days around the coldest day, and keeps the monthly means."""
    daily = [sum(temp[d * 24:(d + 1) * 24]) / 24 for d in range(365)]
    winter_days = list(range(0, 59)) + list(range(334, 365))
    coldest = min(winter_days, key=lambda d: daily[d])
    for _ in range(4):
        low = min(temp)
        need = design - low
        if abs(need) < 0.05:
            break
        for d in range(max(0, coldest - 6), min(365, coldest + 7)):
            w = math.exp(-((d - coldest) / 2.5) ** 2)
            for h in range(24):
                temp[d * 24 + h] += need * w
        start = 0
        for m, n in enumerate(DAYS):
            hours = range(start * 24, (start + n) * 24)
            mean = sum(temp[i] for i in hours) / (n * 24)
            free = [i for i in hours if abs(i // 24 - coldest) > 6]
            if free:
                shift = (monthly[m] - mean) * (n * 24) / len(free)
                for i in free:
                    temp[i] += shift
            start += n


def surfaces(hours, i):
    """Beam and diffuse radiation on the roof and the four facades in hour i, W/m²."""
    cosz, az, _ = hours["sun"][i]
    bh = hours["beam_h"][i]
    dh = hours["diffuse"][i]
    g = hours["glob"][i]
    out = [(bh, dh)]
    bn = bh / cosz if bh > 0 else 0.0
    sinz = math.sqrt(max(0.0, 1 - cosz * cosz))
    for facade in FACADES:
        cos_incidence = sinz * math.cos(math.radians(az - facade))
        out.append((bn * max(0.0, cos_incidence), dh / 2 + ALBEDO * g / 2))
    return out


# ------------------------------------------------------------------------------------- derived data ---
def temperature_class(t):
    return math.floor(2 * t + 0.5)


def class_hours(temp):
    """Hours per class for day (hours 8..17) and night, groups 1..5, with the smoothed temperatures
    started from the end of the same year so that the first weeks carry no start value."""
    s = [temp[0]] * 4
    for i in range(8760):
        for g in range(4):
            s[g] = temp[i] + (s[g] - temp[i]) * math.exp(SMOOTHING[g])
    table = {(part, g, c): 0 for part in (1, 2) for g in range(1, 6) for c in range(-100, 101)}
    for i in range(8760):
        t = temp[i]
        for g in range(4):
            s[g] = t + (s[g] - t) * math.exp(SMOOTHING[g])
        part = 1 if 7 < i % 24 < 18 else 2
        for g, value in enumerate([t] + s, start=1):
            table[(part, g, temperature_class(value))] += 1
    return table


ROW_ANCHORS = {0: 2.3, 10: 0.069, 20: 0.024, 30: 0.0083, 40: 0.0029}


def row_factor(r):
    """The hourly factor of the moving mean of heaviness row r: row 0 is the hour temperature itself, rows
    10, 20, 30 and 40 the four smoothing groups, rows between them on a logarithmic scale of the decay per
    hour. Rows 41..50 (heavier than any building the calculation asks for) continue the last step."""
    if r == 0:
        return 0.0
    if r > 40:
        step = (math.log(ROW_ANCHORS[40]) - math.log(ROW_ANCHORS[30])) / 10
        return math.exp(-math.exp(math.log(ROW_ANCHORS[40]) + (r - 40) * step))
    lo = (r // 10) * 10
    hi = min(40, lo + 10)
    if r in ROW_ANCHORS:
        k = ROW_ANCHORS[r]
    else:
        f = (r - lo) / (hi - lo)
        k = math.exp(math.log(ROW_ANCHORS[lo]) + f * (math.log(ROW_ANCHORS[hi]) - math.log(ROW_ANCHORS[lo])))
    return math.exp(-k)


def moving_mean(temp, factor):
    """The hour temperatures smoothed by a first-order moving mean, started from the end of the same year
    so that the first weeks carry no start value."""
    s = temp[0]
    for i in range(8760):
        s = temp[i] + (s - temp[i]) * factor
    out = []
    for i in range(8760):
        s = temp[i] + (s - temp[i]) * factor
        out.append(s)
    return out


def duration_curves(temp):
    """41 rows: the highest and lowest temperature of day and night hours of a moving mean whose time constant
    grows with the row (row 0 the hour temperature, rows 10, 20, 30, 40 the four smoothing groups)."""
    rows = []
    for r in range(41):
        smoothed = moving_mean(temp, row_factor(r))
        ext = {1: [-1e9, 1e9], 2: [-1e9, 1e9]}
        for i in range(8760):
            s = smoothed[i]
            part = 1 if 7 < i % 24 < 18 else 2
            ext[part][0] = max(ext[part][0], s)
            ext[part][1] = min(ext[part][1], s)
        rows.append((ext[1][0], ext[2][0], ext[1][1], ext[2][1]))  # curves 0..3
    return rows


def stf_bytes(temp):
    """The detailed temperature file of a climate: one record per hour of the year, the hour of the day
    (0..23) as a 16-bit integer and the outdoor temperature of the 51 heaviness rows 0..50 as 64-bit floats
    (row r the moving mean of the duration curves' row r, so that the extremes of a column are the curves of
    its row), closed by a record of hour -1. The program takes its daily means from it: hours 8..17 the day
    part, the other hours the night part."""
    columns = [moving_mean(temp, row_factor(r)) for r in range(51)]
    record = struct.Struct("<h51d")
    out = bytearray()
    for i in range(8760):
        out += record.pack(i % 24, *(columns[r][i] for r in range(51)))
    out += record.pack(-1, *([0.0] * 51))
    return bytes(out)


def solve(a, b):
    n = len(b)
    m = [row[:] + [b[i]] for i, row in enumerate(a)]
    for col in range(n):
        piv = max(range(col, n), key=lambda r: abs(m[r][col]))
        if abs(m[piv][col]) < 1e-12:
            return None
        m[col], m[piv] = m[piv], m[col]
        for r in range(n):
            if r != col:
                f = m[r][col] / m[col][col]
                for k in range(col, n + 1):
                    m[r][k] -= f * m[col][k]
    return [m[i][n] / m[i][i] for i in range(n)]


def fit_curve(points, step=0.5):
    """points: (temperature, value, hours) of the classes, step K apart. Gives the nine parameters -4..4."""
    hours = sum(p[2] for p in points)
    if hours == 0:
        return [0.0] * 9
    ordered = sorted(points)
    acc = 0
    t_low = ordered[0][0]
    t_high = ordered[-1][0]
    for t, _, n in ordered:
        acc += n
        if acc >= 0.02 * hours:
            t_low = t
            break
    acc = 0
    for t, _, n in reversed(ordered):
        acc += n
        if acc >= 0.02 * hours:
            t_high = t
            break
    peak = max(p[1] for p in points)
    # Where the radiation is nil in all colder classes, the low level is 0 from the first class with some.
    zero_below = t_low
    for t, v, _ in ordered:
        if v > 0.005 * peak and v > 0.5:
            break
        zero_below = t + step
    if zero_below > t_high:
        return [t_low, 0.0, t_high, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0]
    low_level = 0.0 if zero_below > t_low else None
    t_low = max(t_low, zero_below)

    def mean(sel):
        n = sum(p[2] for p in sel)
        return sum(p[1] * p[2] for p in sel) / n if n else 0.0

    def levels(lo, hi):
        below = [p for p in points if p[0] < lo]
        above = [p for p in points if p[0] > hi]
        low = 0.0 if zero_below > t_low_all else (mean(below) if below else mean([p for p in points if p[0] == lo]))
        high = mean(above) if above else mean([p for p in points if p[0] == hi])
        return low, high

    t_low_all = t_low if low_level is None else t_low - step
    inside_hours = sum(p[2] for p in points if t_low <= p[0] <= t_high)
    for degree in (4, 3, 2, 1):
        inside = [p for p in points if t_low <= p[0] <= t_high]
        n = degree + 1
        ata = [[0.0] * n for _ in range(n)]
        atb = [0.0] * n
        for t, v, w in inside:
            x = t / 10.0
            powers = [x ** i for i in range(n)]
            for i in range(n):
                atb[i] += w * powers[i] * v
                for j in range(n):
                    ata[i][j] += w * powers[i] * powers[j]
        sol = solve(ata, atb)
        if sol is None:
            continue
        coef = [sol[i] / 10.0 ** i for i in range(n)] + [0.0] * (5 - n)

        def value(x):
            return sum(coef[i] * x ** i for i in range(5))

        # The polynomial is used only where it stays positive: the breaks close in on the longest run of
        # classes where it does, and the levels take over outside.
        grid = [t_low + k * step for k in range(int(round((t_high - t_low) / step)) + 1)]
        best = None
        run = None
        for x in grid:
            if value(x) >= 0.0:
                run = (run[0], x) if run else (x, x)
                if best is None or run[1] - run[0] > best[1] - best[0]:
                    best = run
            else:
                run = None
        if best is None:
            continue
        covered = sum(p[2] for p in inside if best[0] <= p[0] <= best[1])
        if covered < 0.6 * inside_hours:
            continue
        low, high = levels(best[0], best[1])
        if low_level is not None and best[0] == t_low:
            low = low_level
        return [float(best[0]), low, float(best[1]), high] + coef
    low, high = levels(t_low, t_high)
    return [float(t_low), low if low_level is None else low_level, float(t_high), high,
            mean([p for p in points if t_low <= p[0] <= t_high]), 0.0, 0.0, 0.0, 0.0]


def curve_value(params, t):
    """A solar curve's value at t, as the calculation evaluates it."""
    if t < params[0]:
        return params[1]
    if t > params[2]:
        return params[3]
    return sum(params[4 + i] * t ** i for i in range(5))


def solar_block(hours):
    """Solar curves of variant 2: for component 1 (direct) and 2 (diffuse) and the directions roof, south,
    east, west, north, the radiation of the ten day hours per m² of surface, in units that give W/m² when
    multiplied by 0.086, by the outdoor temperature of the day hours, on the half-degree classes the
    calculation evaluates the curves at. The radiation of a day outside its day hours is shared among its
    day hours, so that the curve over the day hours' classes gives the year's radiation; the fitted curve
    is scaled, levels and polynomial alike, to the classes' sum, which the fit would otherwise miss by up
    to a per cent. The calculation gives the night part what its day part leaves of this sun."""
    bins = {}
    for d in range(365):
        per_hour = [surfaces(hours, d * 24 + h) for h in range(24)]
        outside = [[0.0, 0.0] for _ in range(5)]
        for h in list(range(0, 8)) + list(range(18, 24)):
            for s in range(5):
                outside[s][0] += per_hour[h][s][0]
                outside[s][1] += per_hour[h][s][1]
        for h in range(8, 18):
            t = temperature_class(hours["temp"][d * 24 + h]) / 2
            for s in range(5):
                for comp in range(2):
                    value = (per_hour[h][s][comp] + outside[s][comp] / 10.0) / 0.086
                    v, n = bins.get((comp, s, t), (0.0, 0))
                    bins[(comp, s, t)] = (v + value, n + 1)
    block = []
    for comp in range(2):
        for s in range(5):
            points = [(t, v / n, n) for (c, ss, t), (v, n) in bins.items() if c == comp and ss == s]
            params = fit_curve(points)
            target = sum(v * n for _, v, n in points)
            got = sum(curve_value(params, t) * n for t, _, n in points)
            if got > 0:
                f = target / got
                params = params[:1] + [params[1] * f] + params[2:3] + [params[3] * f] + [a * f for a in params[4:]]
            block += params
    return block


def month_blocks(temp):
    """The three blocks of the .sta file: hours by class and month of the whole day, the day hours and the
    night hours (column 0 the year)."""
    blocks = [[[0] * 13 for _ in range(201)] for _ in range(3)]
    for i in range(8760):
        c = temperature_class(temp[i]) + 100
        m = MONTH_OF_DAY[i // 24] + 1
        part = 1 if 7 < i % 24 < 18 else 2
        for b in (0, part):
            blocks[b][c][0] += 1
            blocks[b][c][m] += 1
    return blocks


def sta_text(temp):
    lines = []
    for block in month_blocks(temp):
        for c in range(-100, 101):
            row = block[c + 100]
            label = "%.1f" % (c / 2)
            if not lines:
                label += " (" + NOTE + ")"  # the label is not read: the note rides on the first one
            lines.append(label + "\t" + "\t".join(str(v) for v in row))
    return "\r\n".join(lines) + "\r\n"


def hum_text(hours):
    table = {}
    for t, r in zip(hours["temp"], hours["rh"]):
        key = math.floor(t)
        row = table.setdefault(key, [0] * 101)
        row[int(math.floor(r + 0.5))] += 1
    lines = ["Temp\t" + "\t".join("%d %%" % rh for rh in range(101)) + "\t(" + NOTE + ")"]
    for t in sorted(table):
        lines.append("%d\t" % t + "".join("%d\t" % v for v in table[t]))
    return "\r\n".join(lines) + "\r\n"


# ------------------------------------------------------------------------------------ binary files ---
LETTERS = {"å": 16, "ä": 17, "ö": 18, "Å": 19, "Ä": 20, "Ö": 21}


def string_field(text):
    out = b""
    for ch in text:
        if ch in LETTERS:
            code = LETTERS[ch]
        else:
            b = ch.encode("cp1252", errors="replace")[0]
            if b < 32:
                code = 126
            elif b >= 128:
                code = 1 + 128 * (b - 127)
            else:
                code = b
        out += struct.pack("<h", code)
    return out + struct.pack("<h", 0)


def body_bytes(hours):
    temp = hours["temp"]
    out = struct.pack("<ii", 8760, YEAR)
    table = class_hours(temp)
    for c in range(-100, 101):
        for part in (1, 2):
            for g in range(1, 6):
                out += struct.pack("<h", table[(part, g, c)])
    for row in duration_curves(temp):
        a, c_, b, d = row  # curves 0, 1, 2, 3 -> stored in the order 0, 2, 1, 3
        out += struct.pack("<hhhh", *(int(round(v * 10)) for v in (a, b, c_, d)))
    out += struct.pack("<h", 1111)
    out += b"".join(struct.pack("<f", v) for v in solar_block(hours))
    out += struct.pack("<h", 2222)
    assert len(out) == 4720, len(out)
    return out


def clm_bytes(number, station, hours, body):
    lat, lon, _, _ = STATIONS[station]
    mean = sum(hours["temp"]) / 8760
    z2006, z2008 = ZONES[station]
    out = string_field(station)
    out += struct.pack("<fff", lat, lon, mean)
    out += string_field(station)
    out += string_field("%s %d, %s" % (station, number, NOTE))
    out += struct.pack("<h", 1)                           # type code
    out += struct.pack("<fff", ALTITUDE[station], 0.3, number)  # altitude, humidity factor, station
    out += struct.pack("<iii", 0, 0, 0)
    out += struct.pack("<h", 0)                           # site area
    out += struct.pack("<hhhh", 0, 0, 0, 0)
    out += string_field("") * 5
    out += body
    out += struct.pack("<hhhhh", 0, 20101, z2006, z2008, 20101)
    return out


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    tmp = path.with_name(path.name + ".tmp")
    tmp.write_bytes(data if isinstance(data, bytes) else data.encode("cp1252"))
    os.replace(tmp, path)


def write_numbered(folder, number, file_name, station, hours, body):
    write(folder / file_name, clm_bytes(number, station, hours, body))
    stem = file_name[:-4]
    write(folder / (stem + ".sta"), sta_text(hours["temp"]))
    write(folder / (stem + ".hum"), hum_text(hours))


# ---------------------------------------------------------------------------------------- hour files ---
def read_places():
    rows = re.findall(r'\{"([^"]+)", ([0-9.]+)f, ([0-9.]+)f, "([^"]+)", (\d), (\d), "([^"]+)", "([^"]+)"\}',
                      PLACE_TABLE.read_text(encoding="utf-8"))
    assert len(rows) == 310, len(rows)
    return [(r[0], float(r[1]), float(r[2]), int(r[5]), r[6], r[7]) for r in rows]


def file_form(name):
    for a, b in (("Å", "A"), ("Ä", "A"), ("Ö", "O"), ("å", "a"), ("ä", "a"), ("ö", "o")):
        name = name.replace(a, b)
    name = name.replace(" ", "")
    if name.find("(") > 0:
        name = name.replace(")", "")
        parts = name.split("(")
        name = parts[0] + "_" + parts[1]
    return name


def decimal(value, digits):
    text = "%.*f" % (digits, value)
    if text.startswith("-") and float(text) == 0:
        text = text[1:]
    return text.replace(".", ",")


HEADER = [
    "Hour file of the standard reference climates, %s",
    "Place: %s; latitude %.3f N; longitude %.3f E; hours in standard time (UTC+1)",
]


def hour_file(title, lat, lon, hours, dt, factor, facades):
    cols = ["Year", "Month", "Day", "Hour", "Minute", "HourOfYear", "Temperature C", "RH %",
            "Global W/m2", "BeamNormal W/m2", "BeamHorizontal W/m2", "DiffuseHorizontal W/m2"]
    if facades:
        for s in ("Roof", "South", "East", "West", "North"):
            cols += [s + " beam W/m2", s + " diffuse W/m2"]
    lines = [HEADER[0] % NOTE, HEADER[1] % (title, lat, lon), ";".join(cols)]
    i = 0
    for m, n in enumerate(DAYS):
        for day in range(1, n + 1):
            for h in range(24):
                cosz = hours["sun"][i][0]
                bh = hours["beam_h"][i] * factor
                dh = hours["diffuse"][i] * factor
                bn = bh / cosz if bh > 0 else 0.0
                fields = [str(YEAR), str(m + 1), str(day), str(h), "0", str(i + 1),
                          decimal(hours["temp"][i] + dt, 1), "%d" % round(hours["rh"][i]),
                          "%d" % round(hours["glob"][i] * factor), "%d" % round(bn), "%d" % round(bh),
                          "%d" % round(dh)]
                if facades:
                    for beam, diffuse in surfaces(hours, i):
                        fields += ["%d" % round(beam * factor), "%d" % round(diffuse * factor)]
                lines.append(";".join(fields))
                i += 1
    return "\r\n".join(lines) + "\r\n"


def make_hours(out):
    folder = out / "Sveby16"
    places = read_places()
    stations = [p for p in places if p[3] == 1]  # in table order: station k is the k-th
    series = {}
    for name, lat, lon, _, hour_name, clm_name in stations:
        hours = station_hours(name)
        series[name] = hours
        write(folder / hour_name, hour_file(name, lat, lon, hours, 0.0, 1.0, True))
        write(folder / (hour_name[:-4] + ".sta"), sta_text(hours["temp"]))
        number = int(clm_name.split()[0])
        write_numbered(folder, number, clm_name, name, hours, body_bytes(hours))
        write(folder / (clm_name[:-4] + ".stf"), stf_bytes(hours["temp"]))
    done = set()
    for name, lat, lon, _, _, _ in places:
        form = file_form(name)
        if form in done:  # the two rows of one name share their file
            continue
        done.add(form)
        best = min(range(len(stations)),
                   key=lambda k: (abs(lat - stations[k][1]) + abs(lon - stations[k][2]), k))
        st = stations[best]
        dlat = lat - st[1]
        dt = -0.6 * dlat
        factor = min(1.2, max(0.8, 1.0 - 0.02 * dlat))
        hours = series[st[0]]
        shifted = [t + dt for t in hours["temp"]]
        title = "%s (hours of the station %s, shifted)" % (name, st[0])
        text = hour_file(title, lat, lon, hours, dt, factor, False)
        write(folder / (form + " 2016.csv"), text.encode("cp1252", errors="replace"))
        write(folder / (form + " 2016.sta"), sta_text(shifted))


def make_files(out):
    series = {}
    for number, file_name, station in NUMBERED:
        if station not in series:
            hours = station_hours(station)
            series[station] = (hours, body_bytes(hours))
        hours, body = series[station]
        write_numbered(out, number, file_name, station, hours, body)
    for file_name, station in OLD_SITES:
        if station not in series:
            hours = station_hours(station)
            series[station] = (hours, body_bytes(hours))
        write(out / "klm" / file_name, series[station][1])


def make_detailed(out):
    series = {}
    for _, file_name, station in NUMBERED:
        if station not in series:
            series[station] = stf_bytes(station_hours(station)["temp"])
        write(out / (file_name[:-4] + ".stf"), series[station])


def main(argv):
    if len(argv) != 3 or argv[1] not in ("files", "hours", "detailed"):
        print("usage: make_climate_files.py files|hours|detailed OUT", file=sys.stderr)
        return 2
    out = Path(argv[2])
    if argv[1] == "files":
        make_files(out)
    elif argv[1] == "detailed":
        make_detailed(out)
    else:
        make_hours(out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
