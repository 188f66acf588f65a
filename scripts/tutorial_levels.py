#!/usr/bin/env python3
"""Writes the tutorial levels 6, 11, 21, 31, 41, 51 and 61 from the boards below.

Each board is drawn as text, one token per cell, row 0 on top:
  .  a random box (the level's colour weights)
  b g y p r  a box of that colour (blue, green, yellow, pink, red)
  I  one-layer ice (BREAKABLE)      C  a cookie (COOKIES1, three bites)
  J  jam (JAM_PINK)                 T  an ice cube (IceCube), a treat for the bottom row
  M  a milk crate (MILK), the top-left cell of its 2 x 2; _ the other three
A trailing * marks a cell the level's first tutorial step highlights.

Moves and stars are tuned with `meadow-sim bot` (see the README): 1 star at
the greedy bot's median winning score (win_score_median), 3 stars at its best
tenth (win_score_p90), 2 stars halfway; stars=(...) below are those scores.

usage: scripts/tutorial_levels.py [OUT_DIR]   (default assets/Level)
"""
import json
import os
import sys

SLOTS = {".": 2, "b": 3, "g": 4, "y": 5, "p": 6, "r": 7, "I": 41, "C": 28, "J": 26, "T": 49, "M": 40, "_": 1}

# TARGET_TYPE numbers of the goals used here.
ITEM, BREAKABLE, COLLECTIBLE, JAM, COOKIES, MILK = 2, 3, 5, 8, 20, 23

LEVELS = {
    # Ice breaks when boxes beside it are cleared.
    6: dict(moves=16, stars=(980, 1125, 1270), weights=(10, 10, 10, 10, 0),
            goals=[(BREAKABLE, 7, 0)],
            board="""
                . . . . . . .
                . . . . . . .
                . . . . . . .
                . . . . . . .
                . . . . . . .
                y p y . . . .
                b* b* b* g . . .
                I I I I I I I"""),
    # The first step breaks three ice, then the hammer smashes the next one.
    11: dict(moves=18, stars=(1290, 1496, 1702), weights=(10, 10, 10, 10, 0),
             goals=[(BREAKABLE, 8, 0), (ITEM, 15, 3)],
             board="""
                . . . . . . . .
                . . . . . . . .
                . . . . . . . .
                . . . . . . . .
                . . . . . . . .
                . . . . . . . .
                y p y . . . . .
                b* b* b* g . . . .
                I I I I I I I I"""),
    # Treats fall with the boxes and are collected in the bottom row.
    21: dict(moves=22, stars=(1000, 1285, 1570), weights=(10, 10, 10, 10, 0),
             goals=[(COLLECTIBLE, 3, 2)],
             board="""
                . . . . . . .
                . . . . . . .
                . T . . . T .
                . . . . . . .
                . . y T p . .
                . . p g* y . .
                . . y g* p . .
                . . p g* y . ."""),
    # Ice down column 3 and along the bottom: the boulder takes the column
    # from its top, the tornado the bottom row.
    31: dict(moves=24, stars=(1514, 1820, 2126), weights=(10, 10, 10, 10, 0),
             goals=[(BREAKABLE, 13, 0), (ITEM, 15, 0)],
             board="""
                . . . . . . . .
                . . . . . . . .
                . . . . . . . .
                . . . I . . . .
                y p y I . . . .
                b* b* b* I . . . .
                p y p I . . . .
                . . . I . . . .
                I I I I I I I I"""),
    # Jam spreads onto a box after every tap that clears none of it.
    41: dict(moves=18, stars=(548, 727, 906), weights=(10, 10, 10, 10, 10),
             goals=[(JAM, 10, 0)],
             board="""
                . . . . . . . .
                . . . . . . . .
                . . . . . . . .
                . . . . . . . .
                . . . . . . . .
                . y p y g . . .
                . b r* r* r* b . .
                . . J J J J . .
                . . J J J J . ."""),
    # Cookies take three bites each.
    51: dict(moves=20, stars=(1738, 1848, 1958), weights=(10, 10, 10, 10, 0),
             goals=[(COOKIES, 4, 0)],
             board="""
                . . . . . . . .
                . . . . . . . .
                . . . . . . . .
                . . . . . . . .
                . . . . . . . .
                . . . . . . . .
                y p y . . . . .
                g* g* g* b . . . .
                C . C . C . C ."""),
    # Milk crates cover four cells; a hit on any side breaks a bottle.
    61: dict(moves=24, stars=(930, 1304, 1678), weights=(10, 10, 10, 10, 10),
             goals=[(MILK, 12, 0)],
             board="""
                . . . . . . . .
                . . . . . . . .
                . . . . . . . .
                . . . . . . . .
                . . . . . . . .
                . y p y . . . .
                p b* b* b* g . . .
                . M _ . . M _ .
                . _ _ . . _ _ ."""),
}


def level_json(spec):
    rows = [line.split() for line in spec["board"].strip().splitlines()]
    width = len(rows[0])
    assert all(len(r) == width for r in rows), "ragged board"
    row_items = []
    for r in rows:
        cells = []
        for token in r:
            tutorial = token.endswith("*")
            cells.append({"SlotIndex": SLOTS[token.rstrip("*")], "Over1Index": -1, "Over2Index": -1,
                          "IsTutorial": tutorial})
        row_items.append({"Cells": cells})
    return {
        "NumRow": len(rows),
        "NumCol": width,
        "NumOfMove": spec["moves"],
        "ItemsWeight": list(spec["weights"]),
        # The asset holds steps: each threshold is the last plus its entry.
        "Stars": [spec["stars"][0], spec["stars"][1] - spec["stars"][0], spec["stars"][2] - spec["stars"][1]],
        "Targets": [{"TargetAmount": amount, "Color": color, "TargetType": kind} for kind, amount, color in spec["goals"]],
        "RowItems": row_items,
    }


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "assets/Level"
    for number, spec in LEVELS.items():
        path = os.path.join(out, f"LevelInfo{number}.json")
        with open(path + ".tmp", "w") as f:
            json.dump(level_json(spec), f, indent=4)
            f.write("\n")
        os.replace(path + ".tmp", path)
        print(path)


if __name__ == "__main__":
    main()
