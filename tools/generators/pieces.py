#!/usr/bin/env python3
"""Draws the Ludo pawns, the two dice sheets and the crowns of the places.

Run:  python3 tools/generators/pieces.py

A dice sheet is eight rolling frames and then the faces 1 to 6. The game tints the first sheet in the
seat's colour and lays the second, which has the dots and the gloss, over it.
"""

import itertools
import math

from svg import INK, NIGHT, WHITE, blend, downwards, element, gradient, number, polygon, write_sprite

# By TokenColor: the colour, and its shaded side.
SEATS = [("#27AEFF", "#1257B8"), ("#EC1C23", "#85102C"), ("#01A049", "#04553A"),
         ("#FFDE16", "#D3830A"), ("#F7931E", "#B04A0C"), ("#B529FC", "#5C14A3")]
# Gold, silver, bronze, and the places after them: light, middle and dark.
METALS = [("#FFF0A8", "#FFC53D", "#B8700A"), ("#FFFFFF", "#CBD2E6", "#6F779C"),
          ("#FFD2A8", "#E08E4E", "#8A4720"), ("#E0DAFF", "#A89CF0", "#4E42A8")]


def pawn(colour, dark):
    body = "M-17 -80C-18 -58 -28 -42 -43 -28C-49 -23 -50 -16 -50 -9C-50 15 50 15 50 -9C50 -16 49 -23 43 -28" \
           "C28 -42 18 -58 17 -80Z"
    collar = dict(cx=0, cy=-77, rx=29, ry=9)
    head = dict(cx=0, cy=-108, r=33)

    def contour(ink, width):
        return element("g", element("path", d=body), element("ellipse", **collar), element("circle", **head),
                       fill=ink, stroke=ink, stroke_width=width, stroke_linejoin="round")

    return [
        element("defs",
                gradient("linear", "body", [(0, colour), (0.27, blend(colour, WHITE, 0.35)), (0.55, colour),
                                            (1, dark)], x1=0, y1=0, x2=1, y2=0),
                gradient("radial", "head", [(0, blend(colour, WHITE, 0.5)), (0.45, colour), (1, dark)],
                         cx=0.35, cy=0.28, r=0.82),
                gradient("radial", "shadow", [(0.6, NIGHT, 0.5), (1, NIGHT, 0)], cx=0.5, cy=0.5, r=0.5)),
        element("ellipse", cx=2, cy=3, rx=68, ry=23, fill="url(#shadow)"),
        # The two contours keep a pawn clear on its own colour and on cream alike.
        contour(WHITE, 18),
        contour(blend(dark, INK, 0.55), 7),
        element("path", d=body, fill="url(#body)"),
        element("path", d="M-49 -19C-40 2 40 2 49 -19L50 -9C50 15 -50 15 -50 -9Z", fill=dark, opacity=0.7),
        element("path", d="M-18 -76H18L22 -59Q0 -58 -19 -66Z", fill=dark, opacity=0.6),
        element("ellipse", **collar, fill=dark),
        element("ellipse", cx=0, cy=-80, rx=28, ry=8, fill="url(#body)"),
        element("circle", **head, fill="url(#head)"),
        element("ellipse", rx=10, ry=6, fill=WHITE, opacity=0.85, transform="translate(-13 -123) rotate(-35)"),
        element("path", d="M-15 -54Q-20 -40 -31 -29", fill="none", stroke=WHITE, stroke_width=5,
                stroke_linecap="round", opacity=0.55),
    ]


# The die is a cube from -1 to 1, seen along z, with y down.

DOTS = {1: [(0, 0)], 2: [(-1, 1), (1, -1)], 4: [(-1, -1), (-1, 1), (1, -1), (1, 1)]}
DOTS.update({3: DOTS[2] + DOTS[1], 5: DOTS[4] + DOTS[1], 6: DOTS[4] + [(-1, 0), (1, 0)]})
ROUNDING = 0.3
RESTING = (-13, -11, 0)
# Degrees about x, y and z.
ROLLING = [(-35, 25, 15), (-70, 40, 40), (-115, 30, 70), (-150, -25, 105),
           (-205, -40, 60), (-245, -30, 30), (-300, 20, 12), (-345, -28, -8)]


def turned(vector, angles):
    vector = list(vector)
    for (a, b), angle in zip(((1, 2), (2, 0), (0, 1)), angles):
        cos, sin = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        vector[a], vector[b] = cos * vector[a] - sin * vector[b], sin * vector[a] + cos * vector[b]
    return vector


def hull(points):
    def half(ordered):
        chain = []
        for x, y in ordered:
            while len(chain) > 1 and ((chain[-1][0] - chain[-2][0]) * (y - chain[-2][1])
                                      <= (chain[-1][1] - chain[-2][1]) * (x - chain[-2][0])):
                chain.pop()
            chain.append((x, y))
        return chain[:-1]

    return half(sorted(points)) + half(sorted(points, reverse=True))


def visible_faces(front, angles, size):
    """(value, normal, SVG transform) of each; on a face, the cube's edges are 100 from the middle."""
    values = [front] + [value for value in (1, 2, 3) if value not in (front, 7 - front)]
    axes = [turned(axis, angles) for axis in ((0, 0, 1), (1, 0, 0), (0, 1, 0))]
    for i, value in enumerate(values):
        sign = math.copysign(1, axes[i][2])
        normal = [sign * part for part in axes[i]]
        across, down = axes[(i + 1) % 3], axes[(i + 2) % 3]
        matrix = [part * size / 100 for part in across[:2] + down[:2]] + [part * size for part in normal[:2]]
        yield value if sign > 0 else 7 - value, normal, f"matrix({' '.join(f'{m:.3f}' for m in matrix)})"


def die(front, angles, size):
    """The parts of its two pictures."""
    inner = size * (1 - ROUNDING)
    outline = hull([tuple(turned(corner, angles)[:2]) for corner in itertools.product((-inner, inner), repeat=3)])
    body = [element("defs", gradient("linear", "body", [(0, WHITE), (1, "#B08480")], x1=0.2, y1=0, x2=0.8, y2=1)),
            polygon(outline, "#583C44", size * ROUNDING + 2.5),
            polygon(outline, "url(#body)", size * ROUNDING)]
    dots = [element("defs", downwards("gloss", (0, WHITE, 0.42), (0.5, WHITE, 0.04), (1, WHITE, 0)),
                    downwards("dot", (0, "#E4DEF0"), (0.45, WHITE)))]
    for value, (x, y, z), transform in visible_faces(front, angles, size):
        if z < 0.12:
            continue
        lit = min(1, max(0, 1.1 * z - 0.3 * x - 0.45 * y))
        face = dict(x=-80, y=-80, width=160, height=160, rx=30)
        body.append(element("rect", **face, fill=blend("#BC9088", WHITE, lit), transform=transform))
        if z > 0.3:
            dots.append(element(
                "g", element("rect", **face, fill="url(#gloss)", opacity=lit),
                *(element("circle", cx=44 * u, cy=47 * v, r=30 if value == 1 else 19, fill="url(#dot)", stroke=INK,
                          stroke_width=4.5) for u, v in DOTS[value]), transform=transform))
    return body, dots


def crown(light, middle, dark):
    shape = [(-58, 44), (-70, -30), (-34, -4), (0, -50), (34, -4), (70, -30), (58, 44)]
    tips = lambda **look: (element("circle", cx=x, cy=y - 4, **look) for x, y in shape[1::2])
    return [
        element("defs", gradient("linear", "metal", [(0, light), (0.55, middle), (1, blend(middle, dark, 0.35))],
                                 gradientUnits="userSpaceOnUse", x1=0, y1=-60, x2=0, y2=60)),
        polygon(shape, dark, 9), *tips(r=15, fill=dark),
        polygon(shape, "url(#metal)", 5), *tips(r=11, fill=light),
        element("rect", x=-68, y=44, width=136, height=22, rx=11, fill=middle, stroke=dark, stroke_width=4),
        element("path", d="M-54 51H54M-59 -8L-53 30", stroke=WHITE, stroke_width=4, stroke_linecap="round",
                opacity=0.6, fill="none"),
    ]


def main():
    for index, colours in enumerate(SEATS):
        write_sprite(f"Store/PawnBase/0/{index}", (-72, -151, 144, number(144 * 117 / 95)), *pawn(*colours))
    frames = [(1 + index % 6, angles, 56) for index, angles in enumerate(ROLLING)]
    frames += [(value, RESTING, 68) for value in range(1, 7)]
    for index, frame in enumerate(frames):
        for sheet, parts in zip(("dicevalueAnim", "dicevalueAnimWhiteDots"), die(*frame)):
            write_sprite(f"Dice/{sheet}/{index}", (-90, -90, 180, 180), *parts)
    for index, metal in enumerate(METALS):
        write_sprite(f"common/places/{index}", (-90, -75, 180, 150), *crown(*metal))


if __name__ == "__main__":
    main()
