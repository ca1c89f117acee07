#!/usr/bin/env python3
"""Checks that the manual's first calculation quotes the figures the program gives for the type office.

    check_manual_figures.py KR7CALC MANUAL_FOLDER

It runs `kr7calc office` (the program's own calculation of the shipped type office) and looks in
MANUAL_FOLDER/English.md and Svenska.md for each figure of the chapter "A first calculation" / "En
första beräkning", written as the results window and the regulation check show it (whole kWh/m² in the
table, one decimal in the panel, two in the specific-energy window) and with the language's decimal
sign. Exit code 0 when every figure is there; else the missing sentences are printed.
"""
import decimal
import json
import subprocess
import sys


def fixed(value, n):
    """The value with n decimals as the program writes it: halves away from zero (16.25 -> 16.3)."""
    return str(decimal.Decimal(repr(value)).quantize(decimal.Decimal(1).scaleb(-n), rounding=decimal.ROUND_HALF_UP))


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    kr7calc, folder = argv
    run = json.loads(subprocess.run([kr7calc, "office"], check=True, capture_output=True, text=True).stdout)
    area = run["area_m2"]
    year = run["year_kwh"]
    gains = run["gains_kwh"]
    reg = run["regulation"]
    energy = reg["energy_kwh_m2"]

    def per_m2(kwh):
        return kwh / area

    radiator, coil, hot_water = per_m2(year["HeatRad"]), per_m2(gains["heating_coil"]), energy["hot_water"]
    lighting, equipment, fans = per_m2(gains["lighting"]), per_m2(gains["equipment"]), per_m2(gains["fans"])
    chiller_water, chiller_air = per_m2(year["CoolMachWaterEl"]), per_m2(year["CoolMachEl"])
    heat = round(radiator) + round(coil) + round(hot_water)
    electricity = round(per_m2(year["ElTotal"]))
    figures = {
        "area": area, "radiator": round(radiator), "coil": round(coil), "hot_water": round(hot_water), "heat": heat,
        "lighting": round(lighting), "equipment": round(equipment), "fans": round(fans),
        "chiller_water": round(chiller_water), "chiller_air": round(chiller_air), "electricity": electricity,
        "both": heat + electricity,
    }
    decimals = {
        "specific1": (energy["specific_energy"], 1), "limit1": (energy["limit"], 1),
        "installed1": (reg["electric_power_kw"]["installed"], 1), "power_limit1": (reg["electric_power_kw"]["limit"], 1),
        "um3": (reg["um_w_m2k"], 3), "um_limit3": (reg["um_limit"], 3),
        "specific2": (energy["specific_energy"], 2), "limit2": (energy["limit"], 2),
        "radiator1": (radiator, 1), "coil1": (coil, 1), "hot_water1": (hot_water, 1), "heat1": (energy["heat"], 1),
        "lighting1": (lighting, 1), "equipment1": (equipment, 1), "fans1": (fans, 1),
        "property1": (energy["property_electricity"], 1),
        "chiller_water2": (chiller_water, 2), "chiller_air2": (chiller_air, 2),
        "chillers_weighted1": (3 * (chiller_water + chiller_air), 1),
    }
    thousands = {"radiator_kwh": year["HeatRad"], "coil_kwh": gains["heating_coil"], "lighting_kwh": gains["lighting"],
                 "equipment_kwh": gains["equipment"], "fans_kwh": gains["fans"]}
    sentences = {
        "English.md": [
            "{area} m² of floor area",
            "radiators {radiator}, heating coil {coil} and domestic hot water {hot_water}, together a heat of {heat} kWh/m²",
            "lighting {lighting}, equipment {equipment} and fans {fans} with the chillers {chiller_water} and {chiller_air}, "
            "together an electricity of {electricity} kWh/m²",
            "{heat} + {electricity} = {both} kWh/m²",
            "specific energy use of {specific1} kWh/m² against the requirement {limit1}",
            "{installed1} kW against {power_limit1} kW",
            "{um3} against {um_limit3} W/m²·°C",
            "{radiator_kwh} kWh in the year, {radiator_kwh} / {area} = {radiator1} kWh/m²",
            "the heating coil {coil_kwh} kWh, {coil1} kWh/m²",
            "the hot water {hot_water1} kWh/m²",
            "the three together {heat1} kWh/m²",
            "Lighting takes {lighting_kwh} kWh, {lighting1} kWh/m², equipment {equipment_kwh} kWh, {equipment1} kWh/m², "
            "the fans {fans_kwh} kWh, {fans1} kWh/m²",
            "3 × ({chiller_water2} + {chiller_air2}) = {chillers_weighted1} kWh/m²",
            "the property electricity is {chillers_weighted1} + {fans1} = {property1} kWh/m²",
            "{heat1} + {property1} = {specific1} kWh/m²",
            "{specific2} kWh/m² against the requirement {limit2}",
        ],
        "Svenska.md": [
            "{area} m² golvarea",
            "radiator {radiator}, värmebatteri {coil} och tappvarmvatten {hot_water}, tillsammans en värme på {heat} kWh/m²",
            "belysning {lighting}, maskiner {equipment} och fläktar {fans} med kylmaskinerna {chiller_water} och {chiller_air}, "
            "tillsammans en el på {electricity} kWh/m²",
            "{heat} + {electricity} = {both} kWh/m²",
            "specifik energianvändning på {specific1} kWh/m² mot kravet {limit1}",
            "{installed1} kW mot {power_limit1} kW",
            "{um3} mot {um_limit3} W/m²·°C",
            "{radiator_kwh} kWh under året, {radiator_kwh} / {area} = {radiator1} kWh/m²",
            "värmebatteriet {coil_kwh} kWh, {coil1} kWh/m²",
            "tappvarmvattnet {hot_water1} kWh/m²",
            "de tre tillsammans {heat1} kWh/m²",
            "Belysningen tar {lighting_kwh} kWh, {lighting1} kWh/m², maskinerna {equipment_kwh} kWh, {equipment1} kWh/m², "
            "fläktarna {fans_kwh} kWh, {fans1} kWh/m²",
            "3 × ({chiller_water2} + {chiller_air2}) = {chillers_weighted1} kWh/m²",
            "blir fastighetselen {chillers_weighted1} + {fans1} = {property1} kWh/m²",
            "{heat1} + {property1} = {specific1} kWh/m²",
            "{specific2} kWh/m² mot kravet {limit2}",
        ],
    }
    failed = 0
    for name, wanted in sentences.items():
        comma = name == "Svenska.md"
        values = dict(figures)
        for key, (value, n) in decimals.items():
            text = fixed(value, n)
            values[key] = text.replace(".", ",") if comma else text
        for key, value in thousands.items():
            values[key] = "{:,}".format(round(value)).replace(",", " ")
        with open("%s/%s" % (folder, name), encoding="utf-8") as f:
            manual = " ".join(f.read().split())
        for sentence in wanted:
            text = sentence.format(**values)
            if text not in manual:
                print("%s: the program gives \"%s\"" % (name, text))
                failed += 1
    print("%d passed, %d failed" % (sum(len(w) for w in sentences.values()) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
