#!/usr/bin/env python3
"""Checks the year figures that kr7calc prints against recorded ones and against physical sense.

    check_figures.py KR7CALC compare EXPECTED.json ARGS...   runs kr7calc ARGS, compares every figure
    check_figures.py KR7CALC record EXPECTED.json ARGS...    runs kr7calc ARGS, records its figures
    check_figures.py KR7CALC trends                          runs variants of the type buildings and
                                                            checks that the figures move the right way
    check_figures.py KR7CALC scale                           runs each type building as it is and twice
                                                            as large (--scale 2): the same figures per
                                                            m2, twice the figures of the building

The recorded figures are the regression fixtures of the type buildings: a change of the calculation that
moves any of them shows up here, to be explained (and recorded anew) or mended. Besides the comparison,
every run is checked for sense: complete, the year heat balance closes (losses = gains, which include the
bought heat), no negative energy but the cooling-change quantity (negative by its sign convention), the
months add up to the year (each month is balanced with its own climate and then fitted to the year), and
the balance by outdoor-temperature class adds up to the year's parts.
"""
import json
import math
import subprocess
import sys

# Figures are kept as float in the calculation: allow for the last digits of a float.
REL = 2e-5
ABS = 1e-3  # kWh
NEGATIVE_BY_CONVENTION = {"CoolCh"}
MONTHS_REL = 1e-4


def run(kr7calc, args):
    out = subprocess.run([kr7calc] + args, capture_output=True, text=True)
    if out.returncode != 0:
        sys.exit(f"kr7calc {' '.join(args)} failed ({out.returncode}): {out.stderr.strip()}")
    figures = json.loads(out.stdout)
    figures.pop("run_ms", None)
    return figures


def sense(figures, label):
    faults = []
    if not figures.get("complete"):
        faults.append(f"{label}: the run is not complete: {figures.get('incomplete')}")
        return faults
    if figures.get("messages"):
        faults.append(f"{label}: messages during the run: {figures['messages']}")
    area = figures["area_m2"]
    gains = sum(figures["gains_kwh"].values())
    losses = sum(figures["losses_kwh"].values())
    if abs(gains - losses) > 1e-4 * max(gains, losses) + 0.5:
        faults.append(f"{label}: the heat balance does not close: gains {gains:.1f} kWh, losses {losses:.1f} kWh")
    for side in ("gains_kwh", "losses_kwh", "year_kwh"):
        for name, value in figures[side].items():
            if value < -ABS and name not in NEGATIVE_BY_CONVENTION:
                faults.append(f"{label}: {side} {name} is negative ({value:.2f} kWh)")
    # Each month is balanced with its own climate and sun, the year with the year's; the months are then
    # fitted to the year, so they add up to it but for the last digits of a float. The primary energy is
    # a figure of the year only.
    for name, value in figures["year_kwh"].items():
        if name.startswith("PrimEnergy_") or name == "bought_total":
            continue
        months = sum(m.get(name, 0.0) for m in figures["months_kwh"])
        if abs(months - value) > MONTHS_REL * abs(value) + 0.05:
            faults.append(f"{label}: the months of {name} add up to {months:.1f}, the year is {value:.1f}")
    # The balance by outdoor-temperature class (W/m2, losses negative) adds up, hour by hour, to the
    # year's parts.
    classes = figures.get("classes_w_m2", [])
    for side, sign in (("gains_kwh", 1.0), ("losses_kwh", -1.0)):
        for name, value in figures[side].items():
            summed = sign * sum(c[name] * c["hours"] for c in classes) * area / 1000.0
            if abs(summed - value) > 1e-3 * abs(value) + 1.0:
                faults.append(f"{label}: the classes' {name} add up to {summed:.1f} kWh, the year's is {value:.1f}")
    for name in ("space_heating", "hot_water", "fan_electricity", "property_electricity", "bought_total"):
        per_m2 = figures["year_kwh"][name] / area
        if not (0.0 <= per_m2 < 500.0):
            faults.append(f"{label}: {name} is {per_m2:.1f} kWh/m2, outside any building's range")
    # The regulation check's specific energy is its heat, district cooling and property electricity,
    # each per m2 of Atemp, and its heat is the heat production's bought heat of the year.
    r = figures.get("regulation")
    if r:
        e = r["energy_kwh_m2"]
        parts = e["heat"] + e["district_cooling"] + e["property_electricity"]
        if abs(parts - e["specific_energy"]) > 1e-3 * abs(parts) + 0.01:
            faults.append(f"{label}: the specific energy {e['specific_energy']:.2f} is not its parts' {parts:.2f} kWh/m2")
        bought = figures["year_kwh"]["PrimEnergy_Total"] / area
        if abs(bought - e["heat"]) > 1e-3 * abs(bought) + 0.01:
            faults.append(f"{label}: the regulation heat {e['heat']:.2f} is not the bought heat {bought:.2f} kWh/m2")
    return faults


def scaled(kr7calc):
    """Each type building twice as large: every figure per m2 stays, every figure of the building doubles."""
    faults = []
    whole = ("year_kwh", "months_kwh", "gains_kwh", "losses_kwh", "before_closing_kwh", "design_power_kw",
             "ua_w_k", "ua_by_part_w_k", "area_m2")
    same = ("classes_w_m2", "complete", "messages", "incomplete")

    def compare(a, b, factor, path):
        if isinstance(a, dict):
            for key in a:
                compare(a[key], b.get(key), factor, f"{path}/{key}")
        elif isinstance(a, list):
            for i, (x, y) in enumerate(zip(a, b)):
                compare(x, y, factor, f"{path}[{i}]")
        elif isinstance(a, bool) or not isinstance(a, (int, float)):
            if a != b:
                faults.append(f"{path}: {a!r} as it is, {b!r} twice as large")
        elif not math.isclose(b, factor * a, rel_tol=2e-4, abs_tol=2e-3):
            faults.append(f"{path}: {a!r} as it is, {b!r} twice as large (expected {factor * a!r})")

    for building in ("office", "dwelling", "school"):
        a = run(kr7calc, [building])
        b = run(kr7calc, [building, "--scale", "2"])
        faults.extend(sense(b, f"{building} --scale 2"))
        for key in whole:
            compare(a[key], b[key], 2.0, f"{building}/{key}")
        for key in same:
            compare(a[key], b[key], 1.0, f"{building}/{key}")
        ra, rb = a["regulation"], b["regulation"]
        for key in ("edition", "code", "category", "zone", "electrically_heated", "energy_kwh_m2",
                    "energy_approved", "um_w_m2k", "um_limit"):
            compare(ra[key], rb[key], 1.0, f"{building}/regulation/{key}")
        compare(ra["electric_power_kw"]["installed"], rb["electric_power_kw"]["installed"], 2.0,
                f"{building}/regulation/electric_power_kw/installed")
    return faults


def differences(expected, actual, path=""):
    faults = []
    if isinstance(expected, dict):
        if not isinstance(actual, dict):
            return [f"{path}: expected an object"]
        for key in sorted(set(expected) | set(actual)):
            if key not in actual:
                faults.append(f"{path}/{key}: missing")
            elif key not in expected:
                faults.append(f"{path}/{key}: new figure {actual[key]!r} (record the fixtures anew)")
            else:
                faults += differences(expected[key], actual[key], f"{path}/{key}")
    elif isinstance(expected, list):
        if not isinstance(actual, list) or len(actual) != len(expected):
            return [f"{path}: expected a list of {len(expected)}"]
        for i, (e, a) in enumerate(zip(expected, actual)):
            faults += differences(e, a, f"{path}[{i}]")
    elif isinstance(expected, bool) or not isinstance(expected, (int, float)):
        if expected != actual:
            faults.append(f"{path}: expected {expected!r}, got {actual!r}")
    elif not isinstance(actual, (int, float)) or not math.isclose(expected, actual, rel_tol=REL, abs_tol=ABS):
        faults.append(f"{path}: expected {expected!r}, got {actual!r}")
    return faults


def trends(kr7calc):
    """Variants of the type buildings whose figures must move one way."""
    faults = []

    def heat(building, *args):
        f = run(kr7calc, [building] + list(args))
        faults.extend(sense(f, " ".join([building] + list(args))))
        return f["year_kwh"]["space_heating"], f

    walls = []
    for u in ("0.1",):
        walls += [a for k in range(4) for a in ("--set", f"Kr_Wall({k},2)={u}")]
    windows = [a for k in range(4) for a in ("--set", f"Kr_Window({k},2)=1")]
    for building in ("office", "dwelling", "school"):
        base, base_f = heat(building)
        better, better_f = heat(building, *walls)
        if not (better < base and better_f["ua_w_k"] < base_f["ua_w_k"]):
            faults.append(f"{building}: better walls give heating {better:.0f} against {base:.0f} kWh")
        glazing, _ = heat(building, *windows)
        if not glazing < base:
            faults.append(f"{building}: better windows give heating {glazing:.0f} against {base:.0f} kWh")
        # Malmö, Stockholm, Östersund, Jokkmokk: colder and colder winters.
        previous = None
        for station in ("57401", "57407", "57411", "57403"):
            h, _ = heat(building, "--climate", station)
            if previous is not None and not h > previous[1]:
                faults.append(f"{building}: heating in {station} ({h:.0f} kWh) is not above {previous[0]} ({previous[1]:.0f} kWh)")
            previous = (station, h)
        # Twice the floor area: the lighting, the equipment and the hot water, each type building's own
        # use profile per m², double.
        bigger, bigger_f = heat(building, "--set", "Kr_Totalyta=1200")
        for part in ("LightPart", "AuxPart", "HotWater"):
            b, d = base_f["year_kwh"][part], bigger_f["year_kwh"][part]
            if not abs(d - 2 * b) <= 1e-3 * b + 0.5:
                faults.append(f"{building}: twice the floor area gives {part} {d:.0f} against {b:.0f} kWh")
    return faults


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    kr7calc, mode = sys.argv[1], sys.argv[2]
    if mode == "trends":
        faults = trends(kr7calc)
    elif mode == "scale":
        faults = scaled(kr7calc)
    elif mode in ("compare", "record") and len(sys.argv) >= 5:
        path, args = sys.argv[3], sys.argv[4:]
        figures = run(kr7calc, args)
        faults = sense(figures, " ".join(args))
        if mode == "record":
            with open(path, "w", encoding="utf-8") as f:
                json.dump(figures, f, indent=1, sort_keys=True)
                f.write("\n")
        else:
            with open(path, encoding="utf-8") as f:
                faults += differences(json.load(f), figures)
    else:
        sys.exit(__doc__)
    for fault in faults:
        print(fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
