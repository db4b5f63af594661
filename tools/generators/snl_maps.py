#!/usr/bin/env python3
"""Makes the Snakes and Ladders board and its seven maps.

Run:  python3 tools/generators/snl_maps.py

Writes assets/data/SNL/Maps.json and, from the same geometry, the three layers of the picture in
assets/art/SNL/: Board, Maps/N and, on top so that nothing hides them, Numbers.

Points are complex numbers, measured from the centre of the board with y down, as in SVG. The data
file has y up, as the game does.
"""

import cmath
import json
import math

from svg import INK, WHITE, blend, element, write, write_sprite

# Each map is its (start, end) boxes: a ladder where the end is higher, a snake where it is lower.
# Online tables name a map by its position here.
MAPS = [
    [(2, 38), (7, 54), (36, 46), (42, 63), (43, 64), (52, 90), (82, 99),
     (17, 5), (48, 26), (51, 12), (80, 60), (92, 44), (94, 76), (97, 78)],
    [(3, 58), (9, 33), (19, 40), (39, 59), (49, 68), (77, 98), (80, 99),
     (32, 11), (44, 15), (47, 27), (74, 55), (92, 71), (94, 51), (97, 85)],
    [(6, 27), (18, 63), (20, 39), (24, 46), (51, 72), (60, 82), (87, 95),
     (28, 10), (50, 30), (56, 16), (59, 40), (71, 52), (93, 73), (98, 48)],
    [(5, 65), (8, 30), (15, 35), (53, 67), (59, 83), (61, 82), (74, 93),
     (23, 3), (40, 20), (47, 10), (71, 31), (84, 64), (89, 73), (95, 55)],
    [(2, 38), (6, 28), (20, 60), (32, 70), (48, 68), (62, 78), (74, 95),
     (31, 12), (54, 16), (59, 39), (82, 61), (89, 69), (94, 75), (97, 45)],
    [(3, 63), (8, 34), (32, 51), (36, 57), (64, 84), (66, 85), (78, 99),
     (30, 9), (37, 19), (46, 6), (71, 52), (79, 60), (89, 73), (95, 33)],
    [(4, 57), (6, 25), (29, 50), (47, 69), (61, 82), (62, 83), (71, 92),
     (22, 2), (26, 5), (30, 10), (67, 45), (70, 28), (93, 72), (95, 40)],
]

CELL, FRAME = 105, 20
REACH = 5 * CELL + FRAME
# A box has its number in the upper left; snakes and ladders begin and end in the free part.
NUMBER, PERCH = -21 - 29j, 11 + 13j
# A sliding token covers this in three frames.
WAYPOINT_GAP = 32

CREAM, GOLD, MOUTH, TONGUE = "#FFF4DC", "#FFC53D", "#7A1F3D", "#FF5C7A"
TILES = [CREAM, "#F7E2B5"]
START_TILE, LADDER_TILE, SNAKE_TILE = "#BFE3FF", "#BDEBB4", "#FFC4B8"
WOOD, WOOD_LIGHT, WOOD_DARK = "#D98B3A", "#F7C27A", "#74401A"
# Body and markings.
SKINS = [("#1FB85A", "#D4F56A"), ("#A647F5", "#FFC9F0"), ("#F2545B", "#FFE08A"), ("#14B8B0", "#D5FFF1"),
         ("#FF6FA5", "#FFF0F5"), ("#3F86FF", "#BFEAFF"), ("#8CC63F", "#FFF7A8")]

# Strokes in a field of 20 x 30.
DIGITS = [
    "M10 0C3 0 1 7 1 15S3 30 10 30S19 23 19 15S17 0 10 0Z",
    "M4 6L13 0V30",
    "M1 7C2 2 6 0 10 0C15 0 18 3 18 8C18 15 8 21 1 30H19",
    "M2 0H18L8 12C15 11 19 15 19 21C19 27 14 30 9 30C6 30 3 29 1 26",
    "M15 30V0L0 21H20",
    "M17 0H4L2 13C11 9 19 13 19 21C19 27 14 30 9 30C6 30 3 29 1 27",
    "M14 0C6 3 1 12 1 21C1 26 5 30 10 30S19 26 19 21S15 12 10 12S1 16 1 21",
    "M1 0H19L7 30",
    "M10 14C0 14 0 0 10 0S20 14 10 14C-2 14 -2 30 10 30S22 14 10 14Z",
    "M6 30C14 27 19 18 19 9C19 4 15 0 10 0S1 4 1 9S5 18 10 18S19 14 19 9",
]


# Geometry


def centre(box):
    row, column = divmod(box - 1, 10)
    return complex((9 - column if row % 2 else column) - 4.5, 4.5 - row) * CELL


def perch(box):
    return centre(box) + PERCH


def unit(vector):
    return vector / abs(vector)


def evenly(points, gap):
    """Points along the same line, `gap` apart, and its end."""
    spaced, due = [points[0]], gap
    for a, b in zip(points, points[1:]):
        while abs(b - a) >= due:
            a += unit(b - a) * due
            spaced.append(a)
            due = gap
        due -= abs(b - a)
    return spaced[:-1] + [points[-1]]


def hindrance(points):
    """How much a body along these points lies under numbers or off the board."""
    numbers = [centre(box) + NUMBER for box in range(1, 101)]
    return sum(max(0, 42 - min(abs(point - number) for number in numbers))
               + 9 * max(0, max(abs(point.real), abs(point.imag)) - (5 * CELL - 20)) for point in points)


def spine(start, end):
    """From head to tail: of several windings, the one that best keeps clear of the numbers."""
    head, span = perch(start), perch(end) - perch(start)

    def winding(bends, swing):
        return evenly([head + span * t + unit(span) * 1j * swing * math.sin(math.pi * bends * t) * min(1, 0.4 + 3 * t)
                       for t in (step / 200 for step in range(201))], 4)

    usual = max(2, round(abs(span) / 125))
    choices = [winding(bends, share * abs(span) / bends)
               for bends in (usual, usual + 1) for share in (-0.3, -0.24, 0.24, 0.3)]
    return min(choices, key=lambda points: hindrance(points[::4]) / len(points))


# Drawing


def xy(point):
    return f"{point.real:.1f} {point.imag:.1f}"


def trace(points):
    return "M" + " ".join(map(xy, points))


def stroke(path, colour, width, **more):
    return element("path", d=path, fill="none", stroke=colour, stroke_width=width, **more)


def oval(at, rx, ry, fill, **more):
    return element("ellipse", cx=f"{at.real:.1f}", cy=f"{at.imag:.1f}", rx=f"{rx:.1f}", ry=f"{ry:.1f}", fill=fill, **more)


def square(at, reach, radius, fill, **more):
    return element("rect", x=at.real - reach, y=at.imag - reach, width=2 * reach, height=2 * reach, rx=radius,
                   fill=fill, **more)


def placed(content, at, degrees=0, scale=1):
    return element("g", content, transform=f"translate({xy(at)}) rotate({degrees:.0f}) scale({scale})")


def tile(box, colour):
    reach = CELL / 2 - 2
    return square(centre(box) + 1j, reach, 11, blend(colour, WOOD_DARK, 0.2)) + square(centre(box) - 1j, reach, 11, colour)


def star(at, reach):
    tips = [at + cmath.rect(reach * (0.5 if i % 2 else 1), math.pi * (i / 5 - 0.5)) for i in range(10)]
    return element("path", d=trace(tips) + "Z", fill=WHITE, stroke="#D9860B", stroke_width=4)


def board():
    frame = (square(0j, REACH, 34, WOOD_DARK) + square(0j, REACH - 4, 30, WOOD)
             + square(0j, REACH - 8, 26, "none", stroke=WOOD_LIGHT, stroke_width=3)
             + square(0j, 5 * CELL + 4, 16, "#C9A468", stroke=WOOD_DARK, stroke_width=3))
    tiles = "".join(tile(box, {1: START_TILE, 100: GOLD}.get(box, TILES[box % 2])) for box in range(1, 101))
    start = placed(stroke("M-20 0H20M5 -15L20 0L5 15", "#2F7BFF", 10), perch(1))
    return frame + tiles + start + star(perch(100) + 4j, 30)


def numbers():
    def layer(colour, width):
        return "".join(placed(stroke(DIGITS[int(digit)], colour, width), centre(box) + complex(21 * i - 42, -41), scale=0.8)
                       for box in range(1, 101) for i, digit in enumerate(str(box)))

    return layer(CREAM, 14) + layer(INK, 5.6)


def ladder(foot, top):
    along = unit(top - foot)
    side = along * 17j
    count = round(abs(top - foot) / 33)
    rungs = "".join(trace([at - side, at + side]) for at in (foot + (top - foot) * i / count for i in range(count + 1)))
    rails = "".join(trace([foot - along * 14 + offset, top + along * 14 + offset]) for offset in (side, -side))
    return (placed(stroke(rungs + rails, INK, 10, stroke_opacity=0.2), 4 + 6j)
            + stroke(rungs, WOOD_DARK, 10) + stroke(rungs, WOOD_LIGHT, 5.5)
            + stroke(rails, WOOD_DARK, 13) + stroke(rails, WOOD, 8.5) + placed(stroke(rails, WOOD_LIGHT, 2.5), -1.3 - 1.3j))


def face(skin, edge):
    def pair(draw):
        return draw(-1) + draw(1)

    def skull(fill, **more):
        return oval(4j, 31, 23, fill, **more) + pair(lambda s: oval(13 * s - 14j, 13, 14, fill, **more))

    return (skull(edge, stroke=edge, stroke_width=6) + skull(skin) + oval(11j, 24, 14, blend(skin, WHITE, 0.35))
            + pair(lambda s: oval(13 * s - 13j, 9.5, 10.5, WHITE) + oval(11.5 * s - 12j, 5.5, 6.5, INK)
                   + oval(11.5 * s - 2 - 14.5j, 2, 2, WHITE) + oval(4.5 * s + 2j, 1.6, 1.6, edge)
                   + oval(23 * s + 6j, 4.5, 3.2, TONGUE, fill_opacity=0.55))
            + element("path", d="M-16 8Q0 14 16 8Q12 21 0 21T-16 8Z", fill=MOUTH, stroke=MOUTH, stroke_width=2)
            + stroke("M0 17V29L-5 35M0 29L5 35", MOUTH, 6.5) + stroke("M0 17V29L-5 35M0 29L5 35", TONGUE, 3.8))


def snake(points, skin, markings, is_banded):
    last = len(points) - 1
    across = [unit(points[min(i + 1, last)] - points[max(i - 1, 0)]) * 1j for i in range(last + 1)]
    girth = [2 + 14 * math.sin(math.pi / 2 * min(1, (last - i) / min(45, 0.7 * last))) for i in range(last + 1)]
    edge = blend(skin, INK, 0.6)

    def flank(share, indices):
        return [points[i] + across[i] * girth[i] * share for i in indices]

    def strip(left, right, indices=range(last + 1), **paint):
        return element("path", d=trace(flank(left, indices) + flank(right, indices)[::-1]) + "Z", **paint)

    def marking(i):
        if is_banded:
            return strip(-1, 1, range(i - 1, i + 2), fill=markings)
        return oval(points[i] + across[i] * girth[i] * (0.25 if i % 2 else -0.25), 0.42 * girth[i], 0.42 * girth[i], markings)

    tilt = math.degrees(cmath.phase((points[12] - points[0]) / 1j))
    return (placed(strip(-1, 1, fill=INK, fill_opacity=0.2) + oval(points[0], 32, 26, INK, fill_opacity=0.2), 5 + 7j)
            + strip(-1, 1, fill=skin) + "".join(map(marking, range(11, last - 3, 7 if is_banded else 5)))
            + strip(-1, -0.5, fill=INK, fill_opacity=0.16) + strip(0.4, 0.68, fill=WHITE, fill_opacity=0.35)
            + strip(-1, 1, fill="none", stroke=edge, stroke_width=3)
            + placed(face(skin, edge), points[0] + 2j, max(-20, min(20, tilt / 2))))


def map_picture(number, warps, spines):
    tiles = "".join(tile(start, LADDER_TILE if end > start else SNAKE_TILE) for start, end in warps)
    ladders = "".join(ladder(perch(start), perch(end)) for start, end in warps if end > start)
    snakes = "".join(snake(points, *SKINS[(number + i) % len(SKINS)], i % 2) for i, points in enumerate(spines.values()))
    return tiles + ladders + snakes


# Output


def record(start, end, points):
    waypoints = [{"x": round(p.real), "y": round(-p.imag)} for p in evenly(points, WAYPOINT_GAP)] if points else []
    return json.dumps({"startBoxId": start, "endBoxId": end, "waypoints": waypoints}, separators=(",", ":"))


def write_layer(name, content):
    write_sprite(f"SNL/{name}", (-REACH, -REACH, 2 * REACH, 2 * REACH),
                 element("g", content, stroke_linecap="round", stroke_linejoin="round"))


def main():
    records = []
    for number, warps in enumerate(MAPS):
        spines = {start: spine(start, end) for start, end in warps if end < start}
        write_layer(f"Maps/{number}", map_picture(number, warps, spines))
        records.append(",\n".join("  " + record(start, end, spines.get(start)) for start, end in warps))
    write("assets/data/SNL/Maps.json", '{"maps":[\n' + ",\n".join(f' {{"warps":[\n{r}\n ]}}' for r in records) + "\n]}\n")
    write_layer("Board", board())
    write_layer("Numbers", numbers())


if __name__ == "__main__":
    main()
