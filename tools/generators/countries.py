#!/usr/bin/env python3
"""Writes assets/data/CountryList.json and the flags in assets/art/FlagsSheet/.

Run:  python3 tools/generators/countries.py
Needs the Debian packages iso-codes, iso-flags-svg and librsvg2-bin.

Flag N belongs to entry N of the list, and entry 0 is the world. Profiles store
that position, so a change of order changes the flags of existing players.
"""

import json
import subprocess
import unicodedata
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
ISO_COUNTRIES = Path("/usr/share/iso-codes/json/iso_3166-1.json")
ISO_FLAGS = Path("/usr/share/iso-flags-svg/country-4x3")
WORLD = "EARTH"
WIDTH, HEIGHT = 128, 96

# The country chooser shows these positions first, in this order.
PINNED = {82: "IN", 140: "NP", 177: "LK", 129: "MY", 16: "BD", 83: "ID",
          162: "SA", 3: "DZ", 199: "US", 198: "GB", 197: "AE"}

# Where the standard's name is too formal, or too long for a row of the chooser.
SHORT_NAMES = {
    "BN": "Brunei",
    "BQ": "Caribbean Netherlands",
    "CC": "Cocos Islands",
    "CD": "DR Congo",
    "FK": "Falkland Islands",
    "FM": "Micronesia",
    "GS": "South Georgia",
    "HM": "Heard and McDonald Is.",
    "IO": "British Indian Ocean Terr.",
    "MF": "Saint Martin",
    "PS": "Palestine",
    "RU": "Russia",
    "SH": "Saint Helena",
    "SX": "Sint Maarten",
    "TF": "French Southern Terr.",
    "UM": "U.S. Outlying Islands",
    "VA": "Vatican City",
    "VC": "Saint Vincent",
    "VG": "British Virgin Islands",
    "VI": "U.S. Virgin Islands",
}

# The package holds a neighbour's flag for these territories, so they fly their state's.
BORROWED_FLAGS = {"MF": "FR", "VI": "US"}

WORLD_FLAG = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="-64 -48 128 96">
  <rect x="-64" y="-48" width="128" height="96" fill="#1E56C8"/>
  <g fill="none" stroke="#FFF4DC" stroke-width="3.5">
    <circle r="33" fill="#2F9BFF"/>
    <ellipse rx="15" ry="33"/>
    <path d="M-33 0H33M-26 -20Q0 -11 26 -20M-26 20Q0 11 26 20"/>
  </g>
  <path d="M-49 -9q1 8 8 9q-7 1 -8 9q-1 -8 -8 -9q7 -1 8 -9Z
           M49 -9q1 8 8 9q-7 1 -8 9q-1 -8 -8 -9q7 -1 8 -9Z" fill="#FFC53D"/>
</svg>"""


def alphabetical(name):
    """A sort key that ignores accents and case."""
    return unicodedata.normalize("NFD", name).encode("ascii", "ignore").lower()


def countries():
    """(code, name) in list order: the world, then alphabetical around the pinned positions."""
    names = {}
    for entry in json.loads(ISO_COUNTRIES.read_text(encoding="utf-8"))["3166-1"]:
        code = entry["alpha_2"]
        names[code] = SHORT_NAMES.get(code) or entry.get("common_name") or entry["name"]
    others = [code for code in names if code not in PINNED.values()]
    order = [WORLD] + sorted(others, key=lambda code: alphabetical(names[code]))
    for position, code in sorted(PINNED.items()):
        order.insert(position, code)
    names[WORLD] = WORLD
    return [(code, names[code]) for code in order]


def write_list(entries):
    rows = ",\n".join(
        "  " + json.dumps({"CountryCode": code, "CountryName": name}, ensure_ascii=False)
        for code, name in entries)
    path = ASSETS / "data" / "CountryList.json"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(f'{{"CountryDetails": [\n{rows}\n]}}\n', encoding="utf-8")


def write_flags(entries):
    folder = ASSETS / "art" / "FlagsSheet"
    folder.mkdir(parents=True, exist_ok=True)
    for position, (code, _) in enumerate(entries):
        if code == WORLD:
            svg = WORLD_FLAG.encode()
        else:
            svg = (ISO_FLAGS / f"{BORROWED_FLAGS.get(code, code).lower()}.svg").read_bytes()
        command = ["rsvg-convert", f"--width={WIDTH}", f"--height={HEIGHT}",
                   f"--output={folder / f'{position:03}.png'}"]
        subprocess.run(command, input=svg, check=True)


def main():
    entries = countries()
    write_list(entries)
    write_flags(entries)


if __name__ == "__main__":
    main()
