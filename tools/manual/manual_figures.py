#!/usr/bin/env python3
"""The figures the manual quotes, from the program at build time, and the check that the made manual
quotes them.

    manual_figures.py fill KR7CALC FIGURES LANGUAGE SOURCE.md OUTPUT.md
    manual_figures.py check KR7CALC MADE_FOLDER PDF_FOLDER

The manual's sources (data/Manual/<language>.md) write each figure of the program as a name between
double braces, "{{heat}}". `fill` puts in the figures: those the windows show, as the manual's pictures
show them (FIGURES: the figures.txt that make_manual_pictures wrote beside the pictures, "name<TAB>text"
a line), and those worked out from the program's own calculation of the type office (`kr7calc office`),
with the language's decimal sign. A name it does not know stops the making.

`check` compares, for each language, what the windows showed (MADE_FOLDER/Pictures/<language>/figures.txt)
with kr7calc's calculation, and reads the made manual (PDF_FOLDER/kr7_manual <language>.PDF, through
pdftotext) for each sentence of the first calculation with those figures. Exit code 0 when every figure
agrees; else each difference is printed.
"""
import decimal
import json
import os
import re
import shutil
import subprocess
import sys
import unicodedata

LANGUAGES = ("English", "Svenska")


def fixed(value, n):
    """The value with n decimals as the program writes it: halves away from zero (16.25 -> 16.3)."""
    return str(decimal.Decimal(repr(value)).quantize(decimal.Decimal(1).scaleb(-n), rounding=decimal.ROUND_HALF_UP))


def run_kr7calc(kr7calc):
    return json.loads(subprocess.run([kr7calc, "office"], check=True, capture_output=True, text=True).stdout)


def read_window_figures(path):
    shown = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if "\t" in line:
                name, text = line.split("\t", 1)
                shown[name] = text
    return shown


def last_number(text):
    found = re.findall(r"[0-9]+(?:[.,][0-9]+)?", text)
    return found[-1] if found else text


# The rows of the results window's number table the manual quotes: its name, the row and the
# quantity of kr7calc's year figures (kWh of the building) the row shows per m².
TABLE_ROWS = [
    ("radiators", 0, "HeatRad"), ("coil", 1, "HeatBatt"), ("hot_water", 2, "HotWater"), ("heat", 3, "TotalHeat"),
    ("chiller_water", 5, "CoolMachWaterEl"), ("chiller_air", 6, "CoolMachEl"), ("lighting", 7, "LightPart"),
    ("equipment", 8, "AuxPart"), ("fans", 9, "FanPart"), ("electricity", 11, "ElTotal"),
]
# The regulation panel below the table: its name, the panel's label and kr7calc's figure with its
# decimals.
PANEL = [
    ("energy", "panel.calculated.0", ("energy_kwh_m2", "specific_energy"), 1),
    ("energy_limit", "panel.demand.0", ("energy_kwh_m2", "limit"), 1),
    ("power", "panel.calculated.1", ("electric_power_kw", "installed"), 1),
    ("power_limit", "panel.demand.1", ("electric_power_kw", "limit"), 1),
    ("um", "panel.calculated.2", ("um_w_m2k",), 3),
    ("um_limit", "panel.demand.2", ("um_limit",), 3),
]


def figures(run, shown, language):
    """Every figure the manual may name: the windows' as they show them, kr7calc's as the text writes them."""
    comma = language == "Svenska"
    area = run["area_m2"]
    year = run["year_kwh"]
    gains = run["gains_kwh"]
    reg = run["regulation"]
    energy = reg["energy_kwh_m2"]
    values = {}
    for name, row, _ in TABLE_ROWS:
        values[name] = shown.get("table.%d.total" % row)
    for name, label, _, _ in PANEL:
        values[name] = shown.get(label)
    values["bbr"] = shown.get("table.21.total")
    values["heading_1"] = shown.get("heading.1")
    values["heading_2"] = shown.get("heading.2")
    if values["heat"] is not None and values["electricity"] is not None:
        values["bar"] = str(int(values["heat"]) + int(values["electricity"]))
    for name, label in (("feby_heat_loss_limit", "feby12.Label6_0"), ("feby_energy_limit", "feby12.Label6_1"),
                        ("feby_heat_loss", "feby12.Label6_2"), ("feby_energy", "feby12.Label6_3")):
        if label in shown:
            values[name] = last_number(shown[label])

    def per_m2(kwh):
        return kwh / area

    chiller_water, chiller_air = per_m2(year["CoolMachWaterEl"]), per_m2(year["CoolMachEl"])
    decimals = {
        "specific1": (energy["specific_energy"], 1), "specific2": (energy["specific_energy"], 2),
        "limit1": (energy["limit"], 1), "limit2": (energy["limit"], 2),
        "radiator1": (per_m2(year["HeatRad"]), 1), "coil1": (per_m2(gains["heating_coil"]), 1),
        "hot_water1": (energy["hot_water"], 1), "heat1": (energy["heat"], 1),
        "lighting1": (per_m2(gains["lighting"]), 1), "equipment1": (per_m2(gains["equipment"]), 1),
        "fans1": (per_m2(gains["fans"]), 1), "property1": (energy["property_electricity"], 1),
        "chiller_water2": (chiller_water, 2), "chiller_air2": (chiller_air, 2),
        "chillers_weighted1": (3 * (chiller_water + chiller_air), 1),
    }
    for name, (value, n) in decimals.items():
        text = fixed(value, n)
        values[name] = text.replace(".", ",") if comma else text
    values["area"] = fixed(area, 0)
    for name, kwh in (("radiator_kwh", year["HeatRad"]), ("coil_kwh", gains["heating_coil"]),
                      ("lighting_kwh", gains["lighting"]), ("equipment_kwh", gains["equipment"]),
                      ("fans_kwh", gains["fans"])):
        values[name] = "{:,}".format(int(fixed(kwh, 0))).replace(",", " ")
    return {k: v for k, v in values.items() if v is not None}


def fill(kr7calc, figures_file, language, source, output):
    values = figures(run_kr7calc(kr7calc), read_window_figures(figures_file), language)
    with open(source, encoding="utf-8") as f:
        text = f.read()
    unknown = sorted(set(n for n in re.findall(r"\{\{([^}]*)\}\}", text) if n not in values))
    if unknown:
        print("%s: no figure of the program is named %s" % (source, ", ".join(unknown)), file=sys.stderr)
        return 1
    made = re.sub(r"\{\{([^}]*)\}\}", lambda m: values[m.group(1)], text)
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    with open(output + ".tmp", "w", encoding="utf-8") as f:
        f.write(made)
    os.replace(output + ".tmp", output)
    return 0


# The sentences of the first calculation, with the names of the figures they quote.
SENTENCES = {
    "English": [
        "{area} m² of floor area",
        "Its heading says \"{heading_1}\" and \"{heading_2}\"",
        "radiators {radiators}, heating coil {coil} and domestic hot water {hot_water}, together a heat of {heat} kWh/m²",
        "lighting {lighting}, equipment {equipment} and fans {fans} with the chillers {chiller_water} and "
        "{chiller_air}, together an electricity of {electricity} kWh/m²",
        "The chart reaches {heat} + {electricity} = {bar} kWh/m²",
        "a specific energy use of {energy} kWh/m² against the requirement {energy_limit}",
        "{power} kW against {power_limit} kW",
        "{um} against {um_limit} W/m²·°C",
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
        "a heat-loss number of {feby_heat_loss} against the highest allowed {feby_heat_loss_limit}, an energy use of "
        "{feby_energy} against {feby_energy_limit}",
    ],
    "Svenska": [
        "{area} m² golvarea",
        "Överst står \"{heading_1}\" och \"{heading_2}\"",
        "radiator {radiators}, värmebatteri {coil} och tappvarmvatten {hot_water}, tillsammans en värme på {heat} kWh/m²",
        "belysning {lighting}, maskiner {equipment} och fläktar {fans} med kylmaskinerna {chiller_water} och "
        "{chiller_air}, tillsammans en el på {electricity} kWh/m²",
        "Stapeln når {heat} + {electricity} = {bar} kWh/m²",
        "specifik energianvändning på {energy} kWh/m² mot kravet {energy_limit}",
        "{power} kW mot {power_limit} kW",
        "{um} mot {um_limit} W/m²·°C",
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
        "ett värmeförlusttal på {feby_heat_loss} mot högst {feby_heat_loss_limit}, en energiförbrukning på "
        "{feby_energy} mot {feby_energy_limit}",
    ],
}


def plain(text):
    """A text as a reader compares it: ligatures and special spaces as plain letters and spaces, lines run on."""
    return " ".join(unicodedata.normalize("NFKC", text).split())


def check(kr7calc, made_folder, pdf_folder):
    run = run_kr7calc(kr7calc)
    area = run["area_m2"]
    pdftotext = shutil.which("pdftotext")
    if not pdftotext:
        print("pdftotext is missing (apt-get install poppler-utils, or run tools/dev.sh, which installs it)")
        return 1
    failed = 0
    checked = 0
    for language in LANGUAGES:
        comma = language == "Svenska"
        figures_file = os.path.join(made_folder, "Pictures", language, "figures.txt")
        shown = read_window_figures(figures_file)

        def differs(what, window, program):
            nonlocal failed, checked
            checked += 1
            if window != program:
                print("%s: %s shows %r where the program's calculation gives %r" % (language, what, window, program))
                failed += 1

        # What the pictures show is what the program calculates.
        for name, row, quantity in TABLE_ROWS:
            differs("the table's row %s (%s)" % (shown.get("table.%d.caption" % row), name),
                    shown.get("table.%d.total" % row), fixed(run["year_kwh"][quantity] / area, 0))
        for name, label, path, n in PANEL:
            value = run["regulation"]
            for key in path:
                value = value[key]
            text = fixed(value, n)
            differs("the regulation panel's %s" % name, shown.get(label), text.replace(".", ",") if comma else text)
        specific = fixed(run["regulation"]["energy_kwh_m2"]["specific_energy"], 1)
        differs("the BBR row", shown.get("table.21.total"), specific.replace(".", ",") if comma else specific)

        # The made manual quotes them.
        values = figures(run, shown, language)
        pdf = os.path.join(pdf_folder, "kr7_manual %s.PDF" % language)
        text = plain(subprocess.run([pdftotext, pdf, "-"], check=True, capture_output=True, text=True).stdout)
        for sentence in SENTENCES[language]:
            checked += 1
            try:
                wanted = plain(sentence.format(**values))
            except KeyError as e:
                print("%s: the windows showed no figure %s" % (language, e))
                failed += 1
                continue
            if wanted not in text:
                print("%s: the manual does not say \"%s\"" % (pdf, wanted))
                failed += 1
        checked += 1
        if "{{" in text:
            print("%s: a figure was not put in: %s" % (pdf, text[text.index("{{"):][:60]))
            failed += 1
    print("%d passed, %d failed" % (checked - failed, failed))
    return 1 if failed else 0


def main(argv):
    if len(argv) == 6 and argv[0] == "fill":
        return fill(*argv[1:])
    if len(argv) == 4 and argv[0] == "check":
        return check(*argv[1:])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
