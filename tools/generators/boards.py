#!/usr/bin/env python3
"""Lays out the Ludo boards for four, five and six seats.

Run:  python3 tools/generators/boards.py

One geometry gives each board its table (assets/data/GameBoardData), its ground picture
(assets/art/Boards/Ground) and its template (src/ludo/board/BoardPrefabs).

A board is one arm per seat, three cells wide and six long, around a regular polygon. Seat 0's arm points
down, the others follow clockwise, and a seat's base lies between its arm and the next. Points are complex
numbers in board units, with y up.
"""

import cmath
import json
import math

from svg import NIGHT, downwards, element, number, polygon, write, write_sprite

ROWS = 6
CELLS_PER_SEAT = 13
STAR_AFTER_ENTRY = 8
FIRST_HOME_RUN_ID = 100
FRAME = 16
PICTURE_SIZE = 1200

# Seats' panels stand in two columns beside the board; these are their heights, negative x first.
PANEL_X = {4: 776, 5: 800, 6: 776}
PANELS = {
    4: [(-1, -300), (-1, 300), (1, 300), (1, -300)],
    5: [(-1, -300), (-1, 170), (1, 300), (1, -40), (1, -380)],
    6: [(-1, -380), (-1, -40), (-1, 300), (1, 300), (1, -40), (1, -380)],
}


class Board:
    def __init__(self, seats, pitch):
        self.seats = seats
        self.pitch = pitch
        self.half_angle = math.pi / seats
        # From the centre to where the arms begin, in cells.
        self.hub = 1.5 / math.tan(self.half_angle)
        self.centre = 0
        heights = [corner.imag for corner in self.outline()]
        self.centre = -1j * round((min(heights) + max(heights)) / 2)

    def outwards(self, seat):
        return -1j * cmath.exp(-2j * self.half_angle * seat)

    def at(self, seat, across, out):
        """In cells from the centre; `across` grows clockwise."""
        return self.centre + self.outwards(seat) * complex(out, -across) * self.pitch

    def cell(self, seat, column, row):
        """Columns are -1, 0 and 1; row 0 touches the hub."""
        return self.at(seat, column, self.hub + row + 0.5)

    def outline(self):
        if self.seats == 4:
            return [self.at(seat, 7.5, 7.5) for seat in range(4)]
        return [self.at(seat, side, self.hub + ROWS) for seat in range(self.seats) for side in (-1.5, 1.5)]

    def ring(self):
        """(arm, column, row) by cell id. Each seat's share starts at its entry."""
        cells = []
        for seat in range(self.seats):
            arm = (seat + 1) % self.seats
            cells += [(seat, 1, row) for row in reversed(range(ROWS - 1))]
            cells += [(arm, -1, row) for row in range(ROWS)]
            cells += [(arm, 0, ROWS - 1), (arm, 1, ROWS - 1)]
        return cells

    def home_run(self, seat):
        return [self.cell(seat, 0, row) for row in reversed(range(ROWS - 1))]

    def home(self, seat):
        return self.at(seat, 0, self.hub - (0.5 if self.seats == 4 else 0.62))

    def route(self, seat):
        """(cell id, point) from the entry to home."""
        ring = self.ring()
        ids = [(CELLS_PER_SEAT * seat + step) % len(ring) for step in range(len(ring) - 1)]
        ending = self.home_run(seat) + [self.home(seat)]
        return [(i, self.cell(*ring[i])) for i in ids] + list(enumerate(ending, FIRST_HOME_RUN_ID + 10 * seat))

    def on_base_axis(self, seat, distance):
        """From the base's inner corner outwards, in board units."""
        corner = self.at(seat, 1.5, self.hub)
        return corner + self.outwards(seat) * cmath.exp(-1j * self.half_angle) * distance

    def wedge(self):
        """Width and depth of a triangular base."""
        side = ROWS * self.pitch
        return 2 * side * math.sin(self.half_angle), side * math.cos(self.half_angle)

    def yard(self):
        """Distance along the base's axis and diameter of the place where pawns wait."""
        if self.seats == 4:
            return ROWS * self.pitch / math.sqrt(2), 292
        sine = math.sin(self.half_angle)
        distance = (self.wedge()[1] - 46) / (1 + sine)
        return distance + 2, round(2 * distance * sine - 18)

    def spots(self):
        """Of the four waiting pawns, from the middle of the yard."""
        if self.seats == 4:
            return [complex(x, y) for y in (64, -64) for x in (-64, 64)]
        return [way * round(self.yard()[1] * 0.285) for way in (1j, -1, 1, -1j)]


# The tables


def point(value):
    return {"x": number(value.real), "y": number(value.imag)}


def path_data(board, seat):
    ids, points = zip(*board.route(seat))
    yard = board.on_base_axis(seat, board.yard()[0])
    return {
        "playerPos": [point(yard + spot) for spot in board.spots()],
        "playerSizeDelta": [point(complex(1.04, 1.28) * board.pitch)] * 4,
        "path": [point(p) for p in points],
        "pathId": ids,
    }


def profile_content(board):
    for_all = lambda value: [value] * board.seats
    return {
        "dicePos": for_all(point(87 - 24j)),
        "diceRotation": for_all({"x": 0, "y": 0, "z": 0}),
        "ppPos": [point(complex(side * PANEL_X[board.seats], y)) for side, y in PANELS[board.seats]],
        "ppRotZ": for_all(0),
        "ppAnchorMin": for_all(point(0.5 + 0.5j)),
        "ppAnchorMax": for_all(point(0.5 + 0.5j)),
        "diceSize": for_all(point(132 + 132j)),
    }


def table(board):
    seats = range(board.seats)
    safe = [CELLS_PER_SEAT * seat + step for seat in seats for step in (0, STAR_AFTER_ENTRY)]
    # The dice avoid landing a pawn on its fellow outside safe cells, so homes must be safe.
    safe += [board.route(seat)[-1][0] for seat in seats]
    rows = lambda records: "[\n" + ",\n".join(json.dumps(r, separators=(",", ":")) for r in records) + "\n]"
    return (f'{{\n"gameType": 0,\n"tileSize": {json.dumps(point(board.pitch * (1 + 1j)))},\n'
            f'"safeCells": {safe},\n"pathData": {rows(path_data(board, seat) for seat in seats)},\n'
            f'"alistOfProfileContent": {rows([profile_content(board)] * 2)}\n}}\n')


# The pictures and templates, which have y down and turn clockwise


def flipped(points):
    return [(p.real, -p.imag) for p in points]


def turn(board, seat):
    return 360 * seat / board.seats


def nearest_upright(angle, symmetry):
    return (angle + symmetry / 2) % symmetry - symmetry / 2


def tile(board, arm, column, row):
    """Turned as little as possible, so that the lips of all tiles are at the bottom."""
    (x, y), = flipped([board.cell(arm, column, row)])
    side = board.pitch - 5
    box = dict(x=-side / 2, y=-side / 2, width=side, rx=10)
    angle = nearest_upright(turn(board, arm), 90)
    return element("g", element("rect", **box, height=side, fill="#D5B482"),
                   element("rect", **box, height=side - 4, fill="url(#tile)"),
                   transform=f"translate({number(x)} {number(y)}) rotate({number(angle)})")


def ground(board):
    outline = flipped(board.outline())
    lowered = lambda by: [(x, y + by) for x, y in outline]
    half = PICTURE_SIZE / 2
    in_units = dict(gradientUnits="userSpaceOnUse", x1=-300, y1=-half, x2=300, y2=half)
    gold = [element("stop", offset=at, stop_color=colour)
            for at, colour in ((0, "#FFEE9C"), (0.5, "#FFC53D"), (1, "#E89B16"))]
    return [
        element("defs", downwards("tile", (0, "#FFFDF5"), (1, "#FFF0D2")),
                element("linearGradient", *gold, id="frame", **in_units)),
        *(polygon(lowered(18), "none", stroke=NIGHT, stroke_width=2 * (FRAME + blur), stroke_linejoin="round",
                  stroke_opacity=0.07) for blur in range(0, 24, 3)),
        polygon(lowered(10), "#9A5A0C", FRAME),
        polygon(outline, "#FFF6C8", FRAME),
        polygon(lowered(1), "url(#frame)", FRAME - 1.5),
        polygon(outline, "#A96A14", 6),
        polygon(lowered(0.5), "#E6CDA0", 4),
        *(tile(board, *cell) for cell in board.ring()),
    ]


def place(at, angle=0):
    return [number(at.real), number(-at.imag), number(angle)]


def seat_layout(board, seat):
    angle = turn(board, seat)
    tile_angle = nearest_upright(angle, 90)
    entry = board.cell(seat, 1, ROWS - 2)
    yard = board.on_base_axis(seat, board.yard()[0])
    if board.seats == 4:
        base = place(yard)
        name = place(yard + math.copysign(180, yard.imag) * 1j + 2j)
    else:
        base_angle = angle + 180 / board.seats
        base = place(board.on_base_axis(seat, board.wedge()[1] / 2), base_angle)
        name = place(board.on_base_axis(seat, board.wedge()[1] - 30), nearest_upright(base_angle, 180))
        if abs(name[2]) == 90:  # The tops of the letters face the centre on both sides.
            name[2] = 90 if yard.real < 0 else -90
    return {
        "base": base,
        "yard": place(yard),
        "name": name,
        "slope": place(board.at(seat, 0, board.hub / 2), angle),
        "home": place(board.home(seat)),
        "entry": place(entry, tile_angle),
        "star": place(board.cell(*board.ring()[CELLS_PER_SEAT * seat + STAR_AFTER_ENTRY])),
        "onwards": place(board.cell(seat, 1, ROWS - 3), angle),
        "turnIn": place(board.cell(seat, 0, ROWS - 1), angle),
        "run": [place(p, tile_angle) for p in board.home_run(seat)],
    }


def template(board):
    base = (ROWS * board.pitch,) * 2 if board.seats == 4 else board.wedge()
    seats = ",\n".join("        { " + ",\n          ".join(f"{key}: {value}" for key, value in layout.items()) + " }"
                       for layout in (seat_layout(board, seat) for seat in range(board.seats)))
    return f"""// Written by tools/generators/boards.py.
import QtQuick
import ".."

BoardTemplate {{
    ground: "Boards/Ground/{board.seats}"
    width: {PICTURE_SIZE}
    pitch: {board.pitch}
    hub: {place(board.centre)}
    hubDepth: {number(board.hub * board.pitch)}
    baseSize: Qt.size({number(base[0])}, {number(base[1])})
    yardSize: {board.yard()[1]}
    yardOffset: {number(0 if board.seats == 4 else board.yard()[0] - base[1] / 2)}
    spots: {[place(spot) for spot in board.spots()]}
    seats: [
{seats}
    ]
}}
"""


def main():
    for board, suffix, tables in ((Board(4, 72), "", ("2P", "4P")), (Board(5, 67), "5P", ("5P",)),
                                  (Board(6, 62), "6P", ("6P",))):
        for name in tables:
            write(f"assets/data/GameBoardData/Landscape/CLASSIC{name}.json", table(board))
        write(f"src/ludo/board/BoardPrefabs/CLASSIC{suffix}.qml", template(board))
        corner = -PICTURE_SIZE / 2
        write_sprite(f"Boards/Ground/{board.seats}", (corner, corner, PICTURE_SIZE, PICTURE_SIZE), *ground(board))


if __name__ == "__main__":
    main()
