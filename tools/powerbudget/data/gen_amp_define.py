#!/usr/bin/env python3
"""Writes the power-budget module data AMP_DEFINE.<lang>.xml (UTF-8).

Both languages hold the same models and currents; only the series element
names differ ("HX5-Series" in English, "HX5系列" in Chinese). Currents are in
milliamperes: a main module's capacities on the 5V/GND, 24V/GND and 24V/COM
rails, an extension module's consumption; a negative 5V value marks an active
(self-powered) extension module whose absolute values are what it supplies.
Run it from any folder; it writes beside itself.
"""
import os

SERIES = [
    ("HX5", {
        "main": [
            ("HX5014MR", 250, 150, 100),
            ("HX5024MR", 400, 300, 200),
            ("HX5040MR", 600, 400, 300),
            ("HX5040MT", 600, 400, 300),
        ],
        "extend": [
            ("HX5-8X", 30, 0, 40),
            ("HX5-8YR", 40, 75, 0),
            ("HX5-8XYR", 40, 40, 40),
            ("HX5-16X", 50, 0, 80),
            ("HX5-16YR", 60, 150, 0),
            ("HX5-4AD", 60, 50, 0),
            ("HX5-2DA", 50, 80, 0),
            ("HX5-4TC", 60, 50, 0),
            ("HX5-4PT", 60, 50, 0),
            ("HX5-16XYR-P", -400, -300, -200),
        ],
    }),
    ("HX5E", {
        "main": [
            ("HX5E024MT", 350, 250, 200),
            ("HX5E040MT", 500, 400, 300),
            ("HX5E060MT", 650, 500, 400),
        ],
        "extend": [
            ("HX5E-8X", 30, 0, 40),
            ("HX5E-8YT", 40, 0, 0),
            ("HX5E-16X", 50, 0, 80),
            ("HX5E-16YT", 60, 0, 0),
            ("HX5E-4AD", 60, 50, 0),
            ("HX5E-2DA", 50, 80, 0),
            ("HX5E-32XYT-P", -500, -400, -300),
        ],
    }),
    ("HX5S", {
        "main": [
            ("HX5S016MT", 300, 200, 150),
            ("HX5S032MT", 450, 350, 250),
        ],
        "extend": [
            ("HX5S-8X", 30, 0, 40),
            ("HX5S-8YT", 40, 0, 0),
            ("HX5S-16XYT", 50, 0, 40),
            ("HX5S-4AD", 60, 50, 0),
            ("HX5S-2DA", 50, 80, 0),
            ("HX5S-4TC", 60, 50, 0),
            ("HX5S-16XYT-P", -400, -300, -200),
        ],
    }),
]

SUFFIX = {1033: "-Series", 2052: "系列"}


def model_element(code, v5, v24, com):
    return (f"      <PRE_{code}><GND_5V>{v5}</GND_5V><GND_24V>{v24}</GND_24V>"
            f"<COM_24V>{com}</COM_24V></PRE_{code}>\n")


def document(lang):
    out = ['<?xml version="1.0" encoding="UTF-8"?>\n', "<Modules>\n"]
    for name, modules in SERIES:
        tag = name + SUFFIX[lang]
        out.append(f"  <{tag}>\n    <MainModule>\n")
        out += [model_element(*m) for m in modules["main"]]
        out.append("    </MainModule>\n    <ExtendModule>\n")
        out += [model_element(*m) for m in modules["extend"]]
        out.append(f"    </ExtendModule>\n  </{tag}>\n")
    out.append("</Modules>\n")
    return "".join(out)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for lang in SUFFIX:
        with open(os.path.join(here, f"AMP_DEFINE.{lang}.xml"), "w", encoding="utf-8",
                  newline="\n") as f:
            f.write(document(lang))


if __name__ == "__main__":
    main()
