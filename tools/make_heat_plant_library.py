#!/usr/bin/env python3
"""Writes the heat-plant libraries data/HeatPlants/Data [Svenska].KR7HPData and Data [English].KR7HPData.

    tools/make_heat_plant_library.py

Both languages come from the one table below, so their numbers stay the same; only names, labels and
comments differ. The files are Windows-1252 text with CR LF line ends. The first line is a title (it may
hold no comma); lines beginning with "**" are comments.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FOLDER = os.path.join(HERE, "..", "data", "HeatPlants")

SOURCES = {
    "sv": """\
** Värmeproduktionsbibliotek för KR7: energisorter, bränslen, värmeslag, enhetstyper,
** värmepumpstabeller (COP) och systemtemperaturer.
**
** Alla värden är avrundade typvärden att utgå från. Byt dem mot egna värden (leverantörens pris,
** fjärrvärmenätets lokala miljövärde, produktens provningsdata) när sådana finns.
**
** Källor:
** - Primärenergifaktorer (viktningsfaktorer): Boverkets byggregler BBR, BFS 2011:6 med ändringar till
**   och med BFS 2020:4, avsnitt 9:2, tabell 9:2a: el 1,8; fjärrvärme 0,7; fjärrkyla 0,6;
**   biobränslen 0,6; fossil olja 1,8; fossil gas 1,8.
** - Koldioxid (kg CO2e per kWh köpt energi): Naturvårdsverket, genomsnittliga emissionsfaktorer för
**   Sveriges bränsleanvändning (förbränning): eldningsolja 1 cirka 0,27 och naturgas cirka 0,20.
**   Trädbränslen och biogas 0,01 (utsläpp från produktion och transport; biogen koldioxid räknas inte).
**   Fjärrvärme 0,05: avrundat svenskt medel av Energiföretagen Sveriges lokala miljövärden (näten
**   skiljer sig mycket åt). El 0,05: avrundat värde för nordisk elmix.
** - Energiinnehåll: Energimyndighetens omräkningsfaktorer, avrundade: eldningsolja 1 9,96 MWh/m³,
**   pellets 4,8 MWh/ton, skogsflis 0,8 MWh/m³s, björkved 1,1 MWh/m³s (stjälpt), naturgas
**   11,0 kWh/Nm³, uppgraderad biogas 9,7 kWh/Nm³.
** - Priser (kr per enhet inklusive moms): ungefärliga konsumentpriser 2023 efter Energimyndighetens
**   prisstatistik och Nils Holgersson-rapporten (fjärrvärme).
** - Värmepumpar: typiska provningsvärden enligt SS-EN 14511 i mätpunkterna B0/W35, B0/W55, B10/W35
**   och B10/W55 (berg), A-7/W35, A7/W35, A-7/W55 och A7/W55 (uteluft) samt A20/W35 och A20/W55
**   (frånluft); inte en viss produkt. Tabellen håller värdet konstant utanför mätpunkterna, så under
**   -7 °C används COP vid -7 °C för uteluftvärmepumpen. Luft-luftvärmepumpen använder
**   uteluftstabellen vid 35 °C, som ligger nära provningsvärden för luft-luft vid 20 °C inomhus.
** - Solfångare: plan solfångare med typvärden enligt SS-EN ISO 9806 (optisk verkningsgrad 0,78,
**   värmeförlustkoefficient 3,5 W/m²K). Solceller: modulverkningsgrad cirka 20 % gånger
**   systemverkningsgrad cirka 0,8.
**
** Enheter: begränsad effekt för värmeslag anges i W per m² golvarea. Bränslens fält: 1 namn,
** 2 kortnamn, 3 menynivå (0 ingen köpt energi, 1 vanliga, 2 visas med alla bränslen), 4 energisort,
** 5 (används inte), 6 energiinnehåll kWh per enhet, 7 pris kr per enhet, 8 koldioxid kg/kWh,
** 9 primärenergifaktor. Värmeslagens fält: 1 namn, 2 bränsle, 3 beräkningssätt och typ (1 vanlig
** panna, 2 värmepump, 3 solenergi), 4 COP-tabell, 5 systemtemperatur, 6 tillval, 7 verkningsgrad,
** 8 begränsad effekt (1 = ja), 9 effekt W/m², 10-12 betjänar radiatorer, ventilation och
** tappvarmvatten, 13 drivs med el, 14 (används inte).
""",
    "en": """\
** Heat-plant library of KR7: energy sorts, fuels, heater types, unit types, heat-pump tables (COP) and
** system temperatures.
**
** Every value is a rounded typical value to start from. Replace it with your own (your supplier's
** price, the local environmental value of your district-heating network, test data of the product)
** where you have them.
**
** Sources:
** - Primary-energy factors (weighting factors): the Swedish building regulations BBR, BFS 2011:6 as
**   amended up to BFS 2020:4, section 9:2, table 9:2a: electricity 1.8; district heating 0.7;
**   district cooling 0.6; biofuels 0.6; fossil oil 1.8; fossil gas 1.8.
** - Carbon dioxide (kg CO2e per kWh of bought energy): the Swedish Environmental Protection Agency
**   (Naturvårdsverket), average emission factors of Swedish fuel use (combustion): heating oil 1 about
**   0.27 and natural gas about 0.20. Wood fuels and biogas 0.01 (emissions of production and
**   transport; biogenic carbon dioxide is not counted). District heating 0.05: rounded Swedish mean of
**   the local environmental values of Energiföretagen Sverige (networks differ widely). Electricity
**   0.05: rounded value of the Nordic electricity mix.
** - Energy content: conversion factors of the Swedish Energy Agency, rounded: heating oil 1
**   9.96 MWh/m³, pellets 4.8 MWh/tonne, wood chips 0.8 MWh per loose m³, birch logs 1.1 MWh per
**   loose m³, natural gas 11.0 kWh/Nm³, upgraded biogas 9.7 kWh/Nm³.
** - Prices (SEK per unit including VAT): approximate consumer prices of 2023 after the price
**   statistics of the Swedish Energy Agency and the Nils Holgersson report (district heating).
** - Heat pumps: typical test values to EN 14511 at the rating points B0/W35, B0/W55, B10/W35 and
**   B10/W55 (ground source), A-7/W35, A7/W35, A-7/W55 and A7/W55 (outdoor air) and A20/W35 and
**   A20/W55 (exhaust air); not one particular product. The table holds its values beyond its points,
**   so below -7 °C the outdoor-air heat pump keeps its COP at -7 °C. The air-to-air heat pump uses the
**   outdoor-air table at 35 °C, which lies close to air-to-air test values at 20 °C indoors.
** - Solar collector: flat-plate collector with typical values to EN ISO 9806 (optical efficiency 0.78,
**   heat-loss coefficient 3.5 W/m²K). Solar cells: module efficiency about 20 % times a system
**   efficiency of about 0.8.
**
** Units: the limited power of a heater type is in W per m² of floor. Fuel fields: 1 name, 2 short
** name, 3 menu level (0 no bought energy, 1 common, 2 shown with all fuels), 4 energy sort, 5 (not
** used), 6 energy content kWh per unit, 7 price SEK per unit, 8 carbon dioxide kg/kWh, 9 primary-energy
** factor. Heater fields: 1 name, 2 fuel, 3 calculation and type (1 boiler, 2 heat pump, 3 solar
** energy), 4 COP table, 5 system temperatures, 6 option, 7 efficiency, 8 limited power (1 = yes),
** 9 power W/m², 10-12 serves radiators, ventilation and hot water, 13 runs on electricity,
** 14 (not used).
""",
}

TITLE = {"sv": "KR7 värmeproduktionsbibliotek", "en": "KR7 heat-plant library"}

SORTS = [  # index, Swedish, English
    (-1, "-", "-"),
    (0, "kWh", "kWh"),
    (1, "MWh", "MWh"),
    (2, "m³", "m³"),
    (3, "ton", "tonne"),
    (4, "m³s", "loose m³"),
    (5, "Nm³", "Nm³"),
]

TYPES = [
    (0, "-", "-"),
    (1, "Obegränsad effekt", "Unlimited power"),
    (2, "Begränsad effekt", "Limited power"),
    (3, "Solenergi (yta, riktning och lutning)", "Solar energy (area, direction and tilt)"),
]

# index, (sv name, sv short), (en name, en short), menu, sort, energy kWh/unit, price, CO2 kg/kWh, PEF
FUELS = [
    (0, ("Ingen köpt energi", "-"), ("No bought energy", "-"), 0, -1, 1, 0, 0, 0),
    (1, ("Fjärrvärme", "FJV"), ("District heating", "DH"), 1, 0, 1, 0.95, 0.05, 0.7),
    (2, ("Eldningsolja 1", "Olja"), ("Heating oil 1", "Oil"), 1, 2, 9960, 16000, 0.27, 1.8),
    (3, ("El", "El"), ("Electricity", "El"), 1, 0, 1, 2.0, 0.05, 1.8),
    (4, ("Pellets", "Pellets"), ("Wood pellets", "Pellets"), 1, 3, 4800, 4500, 0.01, 0.6),
    (5, ("Skogsflis", "Flis"), ("Wood chips", "Chips"), 1, 4, 800, 280, 0.01, 0.6),
    (6, ("Ved (björk)", "Ved"), ("Logs (birch)", "Logs"), 1, 4, 1100, 700, 0.01, 0.6),
    (7, ("Naturgas", "Gas"), ("Natural gas", "Gas"), 2, 5, 11.0, 16, 0.20, 1.8),
    (8, ("Biogas", "Biogas"), ("Biogas", "Biogas"), 2, 5, 9.7, 16, 0.01, 0.6),
]

# index, sv, en, fuel, kind, COP table, system temperatures, option, efficiency, limited, power W/m²,
# radiators, ventilation, hot water, electricity
HEATERS = [
    (0, "Egen typ", "Own type", 3, 1, 0, 0, 0, 1, 0, 0, 1, 1, 1, 0),
    (1, "Bergvärmepump", "Ground-source heat pump", 3, 2, 3, 3, 0, 1, 1, 20, 1, 1, 1, 1),
    (2, "Elpanna", "Electric boiler", 3, 1, 0, 0, 0, 1, 0, 0, 1, 1, 1, 1),
    (3, "Fjärrvärme", "District heating", 1, 1, 0, 0, 0, 1, 0, 0, 1, 1, 1, 0),
    (4, "Flispanna", "Wood-chip boiler", 5, 1, 0, 0, 0, 0.8, 0, 0, 1, 1, 1, 0),
    (5, "Gaspanna", "Gas boiler", 7, 1, 0, 0, 0, 0.9, 0, 0, 1, 1, 1, 0),
    (6, "Uteluftvärmepump (luft-vatten)", "Outdoor-air heat pump (air-to-water)", 3, 2, 4, 4, 0, 1, 1, 20, 1, 1, 1, 1),
    (7, "Oljepanna", "Oil boiler", 2, 1, 0, 0, 0, 0.85, 0, 0, 1, 1, 1, 0),
    (8, "Pelletspanna", "Pellet boiler", 4, 1, 0, 0, 0, 0.8, 0, 0, 1, 1, 1, 0),
    (9, "Solcellsdriven elpanna", "Solar-cell-driven electric boiler", 3, 1, 0, 0, 0, 1, 0, 0, 1, 1, 1, 1),
    (10, "Solfångare", "Solar collector", 0, 3, 5, 0, 0, 1, 0, 0, 0, 0, 1, 0),
    (11, "Vedpanna", "Log-wood boiler", 6, 1, 0, 0, 0, 0.75, 0, 0, 1, 1, 1, 0),
    (12, "Frånluftsvärmepump", "Exhaust-air heat pump", 3, 2, 6, 6, 0, 1, 1, 10, 1, 1, 1, 1),
    (13, "Luft-luftvärmepump", "Air-to-air heat pump", 3, 2, 4, 7, 0, 1, 1, 15, 1, 0, 0, 1),
    (14, "Solceller", "Solar cells", 0, 3, 7, 0, 0, 1, 0, 0, 0, 0, 0, 1),
]

# Rows of a table: (sv label, en label, value, unit, short name)
def hp_rows(source_sv, source_en, low, high, circ_low, circ_high, cops, limits):
    ll, hl, lh, hh = cops
    b_lo, b_hi, c_lo, c_hi = limits
    return [
        (f"{source_sv}, låg punkt", f"{source_en}, low point", low, "°C", "BrineLow"),
        (f"{source_sv}, hög punkt", f"{source_en}, high point", high, "°C", "BrineHigh"),
        ("Framledningstemperatur, låg punkt", "Supply temperature, low point", circ_low, "°C", "HeatCircLow"),
        ("Framledningstemperatur, hög punkt", "Supply temperature, high point", circ_high, "°C", "HeatCircHigh"),
        ("COP vid låg källtemperatur och låg framledning", "COP at low source and low supply temperature", ll, "-",
         "COPBrineLowHeatCircLow"),
        ("COP vid hög källtemperatur och låg framledning", "COP at high source and low supply temperature", hl, "-",
         "COPBrineHighHeatCircLow"),
        ("COP vid låg källtemperatur och hög framledning", "COP at low source and high supply temperature", lh, "-",
         "COPBrineLowHeatCircHigh"),
        ("COP vid hög källtemperatur och hög framledning", "COP at high source and high supply temperature", hh, "-",
         "COPBrineHighHeatCircHigh"),
        ("Lägsta källtemperatur", "Lowest source temperature", b_lo, "°C", "BrineLowLimit"),
        ("Högsta källtemperatur", "Highest source temperature", b_hi, "°C", "BrineHighLimit"),
        ("Lägsta framledningstemperatur", "Lowest supply temperature", c_lo, "°C", "HeatCircLowLimit"),
        ("Högsta framledningstemperatur", "Highest supply temperature", c_hi, "°C", "HeatCircHighLimit"),
        ("Minsta temperaturlyft", "Least temperature lift", 5, "°C", "UMinDt"),
        ("Drift även med COP under 1 (1 = ja)", "Runs even with a COP below 1 (1 = yes)", 0, "-", "NoLoEff"),
    ]


def solar_rows(low_limit, diffuse, direct, media_temp, u_value, mass, hot_water_only):
    return [
        ("Lägsta utetemperatur för drift", "Lowest outdoor temperature of operation", low_limit, "°C",
         "SolarOutTempLowLimit"),
        ("Verkningsgrad för diffus instrålning", "Efficiency for diffuse radiation", diffuse, "-",
         "SolarEfficiencyDiffuse"),
        ("Verkningsgrad för direkt instrålning", "Efficiency for direct radiation", direct, "-",
         "SolarEfficiencyDirect"),
        ("Medietemperatur", "Medium temperature", media_temp, "°C", "SolarMediaTemp"),
        ("Värmeförlustkoefficient", "Heat-loss coefficient", u_value, "W/m²K", "SolarUValue"),
        ("Värmekapacitet hos medium och solfångare", "Heat capacity of medium and collector", mass, "Wh/K",
         "SolarMediaMass"),
        ("Endast tappvarmvatten (1 = ja)", "Hot water only (1 = yes)", hot_water_only, "-", "SolarOptimation"),
        ("Cirkulationspumpens effekt", "Power of the circulation pump", 0, "W", "SolarCirkPumpCap"),
        ("Andel av pumpeffekten som blir värme", "Share of the pump power that becomes heat", 1, "-",
         "SolarCirkPumpEff"),
    ]


def efficiency_rows(label_sv, label_en, value, limits):
    rows = [(label_sv, label_en, value, "0 - 1" if value <= 1 else "-", "Efficiency")]
    if limits:
        rows += [
            ("Lägsta utetemperatur för drift", "Lowest outdoor temperature of operation", -20, "°C", "OutdoorTempMin"),
            ("Högsta utetemperatur för drift", "Highest outdoor temperature of operation", 20, "°C", "OutdoorTempMax"),
        ]
    return rows


# index, sv name, en name, rows, disabled positions
COPS = [
    (0, "Konstant verkningsgrad", "Constant efficiency", efficiency_rows("Verkningsgrad", "Efficiency", 1, False), []),
    (1, "Verkningsgrad inom utetemperaturgränser", "Efficiency within outdoor-temperature limits",
     efficiency_rows("Verkningsgrad", "Efficiency", 1, True), []),
    (2, "Årsvärmefaktor inom utetemperaturgränser", "Seasonal COP within outdoor-temperature limits",
     efficiency_rows("Årsvärmefaktor", "Seasonal COP", 3, True), []),
    (3, "Bergvärmepump (provningsvärden EN 14511)", "Ground-source heat pump (EN 14511 test values)",
     hp_rows("Köldbärartemperatur", "Brine temperature", 0, 10, 35, 55, (4.6, 5.8, 3.0, 3.8), (-10, 20, 20, 65)), []),
    (4, "Uteluftvärmepump (provningsvärden EN 14511)", "Outdoor-air heat pump (EN 14511 test values)",
     hp_rows("Uteluftstemperatur", "Outdoor-air temperature", -7, 7, 35, 55, (2.7, 4.6, 1.9, 3.0), (-25, 35, 20, 60)),
     []),
    (5, "Solfångare, plan (EN ISO 9806)", "Solar collector, flat plate (EN ISO 9806)",
     solar_rows(-20, 0.70, 0.78, 50, 3.5, 35, 1), []),
    (6, "Frånluftsvärmepump (provningsvärden EN 14511)", "Exhaust-air heat pump (EN 14511 test values)",
     hp_rows("Frånluftstemperatur", "Exhaust-air temperature", 20, 25, 35, 55, (4.0, 4.0, 2.7, 2.7), (10, 30, 20, 60)),
     []),
    (7, "Solceller", "Solar cells", solar_rows(-50, 0.16, 0.16, 0, 0, 0, 0), [(4, 9)]),
]


def systemp_rows(maximum, high=None, low=None, minimum=None, brine=None, circ_low=None, circ_high=None):
    rows = [("Högsta utetemperatur för drift", "Highest outdoor temperature of operation", maximum, "°C",
             "OutdoorTempMax")]
    if high is not None:
        rows += [
            ("Utetemperatur, varm punkt", "Outdoor temperature, warm point", high, "°C", "OutdoorTempHigh"),
            ("Utetemperatur, kall punkt", "Outdoor temperature, cold point", low, "°C", "OutdoorTempLow"),
        ]
    rows.append(("Lägsta utetemperatur för drift", "Lowest outdoor temperature of operation", minimum, "°C",
                 "OutdoorTempMin"))
    if brine is not None:
        rows += [
            ("Källtemperatur vid kall punkt", "Source temperature at the cold point", brine[0], "°C", "SysTempBrineLow"),
            ("Källtemperatur vid varm punkt", "Source temperature at the warm point", brine[1], "°C",
             "SysTempBrineHigh"),
        ]
    if circ_low is not None:
        uses = [("radiatorer", "radiators"), ("ventilation", "ventilation"), ("tappvarmvatten", "hot water")]
        for i, (sv, en) in enumerate(uses):
            rows.append((f"Framledning vid kall punkt, {sv}", f"Supply at the cold point, {en}", circ_low[i], "°C",
                         f"SysTempHeatCircLow_{i + 1}"))
        for i, (sv, en) in enumerate(uses):
            rows.append((f"Framledning vid varm punkt, {sv}", f"Supply at the warm point, {en}", circ_high[i], "°C",
                         f"SysTempHeatCircHigh_{i + 1}"))
    return rows


RADIATORS = ((55, 55, 55), (30, 30, 55))
FLOOR = ((35, 35, 55), (25, 25, 55))
ROOM_AIR = ((35, 35, 35), (35, 35, 35))

SYSTEMPS = [
    (0, "Inga systemtemperaturer", "No system temperatures", [], []),
    (1, "Driftgränser för utetemperatur", "Outdoor-temperature limits of operation",
     systemp_rows(20, minimum=-20), []),
    (2, "Radiatorer 55/30 °C", "Radiators 55/30 °C", systemp_rows(40, 15, -20, -30, None, *RADIATORS), []),
    (3, "Bergvärme, radiatorer 55/30 °C", "Ground source, radiators 55/30 °C",
     systemp_rows(40, 15, -20, -40, (-2, 4), *RADIATORS), []),
    (4, "Uteluft, radiatorer 55/30 °C", "Outdoor air, radiators 55/30 °C",
     systemp_rows(35, 15, -20, -20, (-20, 15), *RADIATORS), []),
    (5, "Bergvärme, golvvärme 35/25 °C", "Ground source, floor heating 35/25 °C",
     systemp_rows(40, 15, -20, -40, (-2, 4), *FLOOR), []),
    (6, "Frånluft, radiatorer 55/30 °C", "Exhaust air, radiators 55/30 °C",
     systemp_rows(40, 15, -20, -40, (20, 20), *RADIATORS), []),
    (7, "Uteluft till rumsluft (luft-luft)", "Outdoor air to room air (air-to-air)",
     systemp_rows(20, 15, -20, -20, (-20, 15), *ROOM_AIR), []),
]


def number(v):
    if isinstance(v, float) and v.is_integer():
        v = int(v)
    return str(v)


def field(text):
    # A text holding a comma or beginning with a blank is quoted.
    return f'"{text}"' if ("," in text or text.startswith(" ")) else text


def table_lines(keyword, entries, lang):
    out = []
    for index, name_sv, name_en, rows, disabled in entries:
        name = name_sv if lang == "sv" else name_en
        n = len(rows)
        first, last = (1, n) if n else (1, 0)
        out.append(f"{keyword},0,{index},{first},{last},{field(name)},{index},1")
        if not n:
            continue
        labels = [r[0] if lang == "sv" else r[1] for r in rows]
        out.append(f"{keyword},1,{index},1,{n}," + ",".join(field(t) for t in labels))
        out.append(f"{keyword},2,{index},1,{n}," + ",".join(number(r[2]) for r in rows))
        out.append(f"{keyword},3,{index},1,{n}," + ",".join(field(r[3]) for r in rows))
        out.append(f"{keyword},4,{index},1,{n}," + ",".join(r[4] for r in rows))
        for a, b in disabled:
            out.append(f"{keyword},9,{index},{a},{b},Avaktivera")
    return out


def library(lang):
    sv = lang == "sv"
    lines = [TITLE[lang]]
    lines += SOURCES[lang].rstrip("\n").split("\n")
    lines.append("VERSION-,1")
    lines.append("")
    lines.append("** " + ("Energisorter (enheter som bränslen räknas i)" if sv else "Energy sorts (units fuels are counted in)"))
    lines.append(f"SORT-,{SORTS[0][0]},{SORTS[-1][0]},CUSTOM=0,NOFUEL=-1,DEFAULT=0")
    lines += [f"SORT*,{i},{field(s if sv else e)}" for i, s, e in SORTS]
    lines.append("")
    lines.append("** " + ("Enhetstyper (effektmeny)" if sv else "Unit types (power menu)"))
    lines.append(f"TYPE-,{TYPES[0][0]},{TYPES[-1][0]},CUSTOM=0,NOFUEL=0,DEFAULT=1")
    lines += [f"TYPE*,{i},{field(s if sv else e)}" for i, s, e in TYPES]
    lines.append("")
    lines.append("** " + ("Bränslen" if sv else "Fuels"))
    lines.append(f"FUEL-,{FUELS[0][0]},{FUELS[-1][0]},CUSTOM=0,NOFUEL=0,DEFAULT=1")
    for i, names_sv, names_en, menu, sort, energy, price, co2, pef in FUELS:
        name, short = names_sv if sv else names_en
        values = [field(name), field(short), menu, sort, 0, energy, price, co2, pef]
        lines.append(f"FUEL*,{i}," + ",".join(number(v) if not isinstance(v, str) else v for v in values))
    lines.append("")
    lines.append("** " + ("Värmeslag" if sv else "Heater types"))
    lines.append(f"HEATER-,{HEATERS[0][0]},{HEATERS[-1][0]},CUSTOM=0,NOFUEL=10,DEFAULT=3")
    for h in HEATERS:
        i, name_sv, name_en = h[0], h[1], h[2]
        values = [field(name_sv if sv else name_en)] + [number(v) for v in h[3:]] + ["0"]
        lines.append(f"HEATER*,{i}," + ",".join(values))
    lines.append("")
    lines.append("** " + ("Värmepumpstabeller och verkningsgrader (COP)" if sv else "Heat-pump tables and efficiencies (COP)"))
    lines.append(f"COPS-,{COPS[0][0]},{COPS[-1][0]},CUSTOM=0,NO=0,DEFAULT=0")
    lines += table_lines("COPS*", COPS, lang)
    lines.append("")
    lines.append("** " + ("Systemtemperaturer" if sv else "System temperatures"))
    lines.append(f"SYSTEMP-,{SYSTEMPS[0][0]},{SYSTEMPS[-1][0]},CUSTOM=0,NO=0,DEFAULT=0")
    lines += table_lines("SYSTEMP*", SYSTEMPS, lang)
    return "\r\n".join(lines) + "\r\n"


def main():
    os.makedirs(FOLDER, exist_ok=True)
    for lang, language in (("sv", "Svenska"), ("en", "English")):
        text = library(lang)
        if "," in text.split("\r\n", 1)[0]:
            raise SystemExit("the title line may hold no comma")
        path = os.path.join(FOLDER, f"Data [{language}].KR7HPData")
        with open(path, "wb") as f:
            f.write(text.encode("cp1252"))
    return 0


if __name__ == "__main__":
    raise SystemExit(main())
