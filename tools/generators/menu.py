#!/usr/bin/env python3
"""Draws the illustrations of the main menus and the set-up screens into assets/art/menu/.

Run:  python3 tools/generators/menu.py

The pictures are put together from a few props, some of which are the files of assets/art/common.
Two are also rendered for the stand-in server, which needs the Debian package librsvg2-bin.
"""

import math
import re
import subprocess

from svg import INK, ROOT, WHITE, blend

ART = ROOT / "assets" / "art"

NIGHT, CREAM, GOLD = "#120D33", "#FFF4DC", "#FFC53D"
# In the order of TokenColor.
SEATS = BLUE, RED, GREEN, YELLOW, ORANGE, VIOLET = (
    "#27AEFF", "#EC1C23", "#01A049", "#FFDE16", "#F7931E", "#B529FC")
STEEL, AQUA, WOOD, LIME = "#C9D3F2", "#4FDDF5", "#E9A04B", "#8EDB3C"

DEFS = {}  # Filled by the props; each picture takes the ones it uses.


def light(color):
    return blend(color, WHITE, 0.45)


def dark(color):
    return blend(color, "#B35400" if color in (YELLOW, GOLD, WOOD) else INK, 0.5)


def gradient(tag, name, geometry, *stops):
    DEFS[name] = (f'<{tag} id="{name}" {geometry}>'
                  + "".join(f'<stop offset="{at}" stop-color="{color}"/>' for at, color in stops) + f"</{tag}>")
    return f"url(#{name})"


def column(color):
    return gradient("linearGradient", "column" + color[1:], 'x1="0" y1="0" x2="1" y2="0"',
                    (0, color), (0.27, light(color)), (0.55, color), (1, dark(color)))


def ball(color):
    return gradient("radialGradient", "ball" + color[1:], 'cx="0.35" cy="0.28" r="0.82"',
                    (0, light(color)), (0.45, color), (1, dark(color)))


def lit(color):
    return gradient("linearGradient", "lit" + color[1:], 'x1="0" y1="0" x2="0" y2="1"',
                    (0, light(color)), (0.6, color), (1, blend(color, dark(color), 0.4)))


def at(x, y, *parts, scale=1, turn=0):
    return f'<g transform="translate({x:g} {y:g}) rotate({turn:g}) scale({scale:g})">\n' + "\n".join(parts) + "\n</g>"


def box(x, y, width, height, radius, fill, more=""):
    return f'<rect x="{x:g}" y="{y:g}" width="{width:g}" height="{height:g}" rx="{radius:g}" fill="{fill}" {more}/>'


def dot(x, y, radius, fill, more=""):
    return f'<circle cx="{x:g}" cy="{y:g}" r="{radius:g}" fill="{fill}" {more}/>'


def shape(path, fill, more=""):
    return f'<path d="{path}" fill="{fill}" {more}/>'


def line(path, color, width, more=""):
    return shape(path, "none", f'stroke="{color}" stroke-width="{width:g}" {more}')


def shadow(x, y, radius):
    return f'<ellipse cx="{x}" cy="{y}" rx="{radius}" ry="{radius * 0.26:g}" fill="{NIGHT}" opacity="0.28"/>'


def common(name):
    """A picture of assets/art/common, 256 units across and centred."""
    text = re.sub(r'(id="|url\(#|href="#)', rf"\1{name}-", (ART / "common" / f"{name}.svg").read_text())
    DEFS[name + "-"] = re.search(r"<defs>(.*)</defs>", text, re.S)[1].strip()
    return at(-128, -128, re.search(r"</defs>(.*)</svg>", text, re.S)[1].strip())


def pawn(color):
    """It stands on the origin and is 148 units tall."""
    body = "M-15 -88C-16 -62 -26 -42 -41 -27C-47 -22 -48 -16 -48 -9C-48 14 48 14 48 -9C48 -16 47 -22 41 -27C26 -42 16 -62 15 -88Z"
    outline = f'stroke="{INK}" stroke-width="7"'
    return "\n".join([
        shadow(4, 2, 58), shape(body, INK, outline), dot(0, -117, 31, INK, outline),
        box(-26, -94, 52, 17, 8.5, INK, outline), shape(body, column(color)),
        shape("M-47 -19C-38 1 38 1 47 -19L48 -9C48 14 -48 14 -48 -9Z", dark(color), 'opacity="0.7"'),
        box(-26, -94, 52, 17, 8.5, dark(color)), box(-26, -94, 52, 13, 6.5, column(color)),
        dot(0, -117, 31, ball(color)), line("M-18 -126Q-15 -135 -6 -137", WHITE, 7, 'opacity="0.8"'),
        line("M-13 -60Q-18 -42 -29 -29", WHITE, 4.5, 'opacity="0.5"')])


def sparkles(*places):
    return "\n".join(at(x, y, shape("M0 -10Q1 -1 10 0Q1 1 0 10Q-1 1 -10 0Q-1 -1 0 -10Z", WHITE, 'opacity="0.85"'),
                        scale=size / 10) for x, y, size in places)


def ludo_board():
    """Seen from above: 150 units across, with a rim."""
    grid = "".join(f"M{x} -75V75M-75 {x}H75" for x in range(-65, 70, 10))
    parts = [box(-82, -82, 164, 164, 12, CREAM), line(grid, "#CDBB9C", 0.7)]
    for side, color in enumerate((RED, GREEN, YELLOW, BLUE)):
        parts.append(at(0, 0, box(-76, -76, 61, 61, 8, color), box(-66, -66, 41, 41, 8, CREAM),
                        *(dot(x, y, 6, color) for x in (-55, -36) for y in (-55, -36)),
                        box(-65, -5, 50, 10, 1, color), box(-65, -15, 10, 10, 1, color),
                        shape("M-15 -15L0 0L-15 15Z", color), turn=90 * side))
    return "\n".join(parts)


def lying(board):
    """Lays a board on the table, one corner towards the viewer."""
    def flat(drop, part):
        return f'<g transform="translate(0 {drop}) scale(1 0.5) rotate(45)">\n{part}\n</g>'
    return "\n".join([flat(16, box(-84, -84, 168, 168, 14, NIGHT, 'opacity="0.3"')),
                      *(flat(drop, box(-82, -82, 164, 164, 12, "#B98A54")) for drop in (8, 4)), flat(0, board)])


def robot_head():
    return "\n".join([
        line("M0 -58V-84", INK, 13), line("M0 -58V-84", STEEL, 6),
        dot(0, -92, 14, ball(RED), f'stroke="{INK}" stroke-width="4"'),
        box(-94, -22, 188, 48, 16, lit(GOLD), f'stroke="{INK}" stroke-width="4"'),
        box(-78, -60, 156, 120, 42, lit(STEEL), f'stroke="{INK}" stroke-width="4"'),
        box(-62, -40, 124, 82, 30, "#1A1450"), box(-38, -22, 22, 30, 11, AQUA), box(16, -22, 22, 30, 11, AQUA),
        dot(-30, -14, 4, WHITE), dot(24, -14, 4, WHITE), line("M-17 20Q0 33 17 20", AQUA, 6),
        line("M-58 -46Q-48 -53 -30 -53", WHITE, 5)])


def robot():
    arms = "M-52 92Q-92 108 -100 146M52 92Q104 96 120 50"
    return "\n".join([
        line(arms, INK, 28), line(arms, "#93A0D0", 20),
        *(dot(x, y, 19, ball(STEEL), f'stroke="{INK}" stroke-width="4"') for x, y in ((-100, 148), (121, 44))),
        box(-22, 52, 44, 24, 6, INK), box(-60, 68, 120, 112, 34, lit(STEEL), f'stroke="{INK}" stroke-width="4"'),
        box(-36, 90, 72, 34, 14, "#1A1450"),
        *(dot(x, 107, 7, color) for x, color in ((-20, RED), (0, YELLOW), (20, LIME))), robot_head()])


def bubble(width, height, *content):
    tail = f"M-14 {height / 2 - 4}L-20 {height / 2 + 20}L12 {height / 2 - 4}Z"
    return "\n".join([shape(tail, CREAM), box(-width / 2, -height / 2, width, height, 24, CREAM), *content])


def heart():
    return shape("M0 24C-44 -4 -22 -38 0 -14C22 -38 44 -4 0 24Z", ball(RED))


def key():
    stem = "M-14 0H44M40 0V15M25 0V11"
    return "\n".join([line(stem, dark(GOLD), 14), dot(-30, 0, 16, "none", f'stroke="{dark(GOLD)}" stroke-width="15"'),
                      line(stem, GOLD, 8), dot(-30, 0, 16, "none", f'stroke="{GOLD}" stroke-width="9"')])


def ladder():
    path = "M-24 -92V92M24 -92V92" + "".join(f"M-24 {y}H24" for y in range(-68, 80, 34))
    return line(path, INK, 18) + line(path, WOOD, 11) + line("M-26 -90V90M22 -90V90", light(WOOD), 3)


def snake():
    body = "M-64 76C-10 104 62 78 44 36C30 6 -44 16 -40 -26C-37 -50 -12 -56 8 -58"
    return "\n".join([
        line("M48 -54L72 -48L80 -55M72 -48L77 -39", RED, 5), line(body, INK, 35), line(body, LIME, 28),
        line(body, GREEN, 13, 'stroke-dasharray="1 25"'),
        f'<ellipse cx="20" cy="-62" rx="35" ry="26" fill="{ball(LIME)}" stroke="{INK}" stroke-width="4"/>',
        *(dot(x, -81, 12, WHITE, f'stroke="{INK}" stroke-width="3"') + dot(x + 3, -80, 5, INK) for x in (8, 31)),
        line("M14 -54Q30 -44 47 -55", INK, 3.5)])


def snakes_board():
    tints = (CREAM, light(BLUE), CREAM, light(YELLOW), CREAM, light(RED))
    cells = (box(-75 + 30 * (i % 5), -75 + 30 * (i // 5), 29, 29, 4, tints[i % 6]) for i in range(25))
    return "\n".join([box(-82, -82, 164, 164, 12, CREAM), *cells,
                      at(-36, 6, ladder(), scale=0.62, turn=10), at(32, 0, snake(), scale=0.6)])


def seven():
    path = "M-38 -54H40Q2 -6 -8 62"
    return line(path, INK, 46) + line(path, dark(GOLD), 38) + at(0, -3, line(path, GOLD, 30),
                                                               line("M-40 -60H26", WHITE, 6, 'opacity="0.7"'))


def wheel():
    def rim(step, radius):
        return radius * math.sin(step * math.pi / 4), -radius * math.cos(step * math.pi / 4)
    slices = (shape("M0 0L{:.1f} {:.1f}A82 82 0 0 1 {:.1f} {:.1f}Z".format(*rim(i - 0.5, 82), *rim(i + 0.5, 82)), color,
                    f'stroke="{CREAM}" stroke-width="3"')
              for i, color in enumerate((YELLOW, RED, BLUE, ORANGE, GREEN, VIOLET, AQUA, RED)))
    return "\n".join([dot(0, 0, 98, lit(GOLD), f'stroke="{INK}" stroke-width="5"'), *slices,
                      *(dot(*rim(i + 0.5, 90), 4.5, WHITE) for i in range(8)), dot(0, 0, 19, ball(GOLD)),
                      shape("M-16 -108H16L0 -70Z", CREAM, f'stroke="{INK}" stroke-width="5"')])


def undo_arrow():
    arc = "M-86 -50A100 100 0 1 1 -70 72"
    head = "M-118 -84L-106 -18L-46 -48Z"
    return "\n".join([line(arc, INK, 28), shape(head, INK, f'stroke="{INK}" stroke-width="14"'), line(arc, GOLD, 20),
                      shape(head, GOLD, f'stroke="{GOLD}" stroke-width="6"')])


def computer_card(board):
    return [at(226, 106, robot(), scale=0.86), at(210, 224, lying(board), scale=1.2),
            at(120, 236, pawn(RED), scale=0.86), at(336, 100, common("die"), scale=0.3, turn=14),
            sparkles((60, 70, 13), (104, 36, 8), (362, 186, 9))]


def local_card(board):
    seats = ((200, 152, 0.72, RED), (76, 208, 0.84, BLUE), (324, 208, 0.84, GREEN), (172, 268, 0.92, YELLOW))
    return [at(200, 204, lying(board), scale=1.55), *(at(x, y, pawn(color), scale=size) for x, y, size, color in seats),
            at(262, 238, common("die"), scale=0.3), sparkles((120, 50, 12), (290, 44, 9), (40, 60, 7))]


def online_card():
    orbit = f'<ellipse rx="176" ry="58" fill="none" stroke="{CREAM}" stroke-width="5" stroke-dasharray="1 14"/>'
    return [at(200, 190, orbit, turn=-10), at(200, 190, common("globe"), scale=0.86),
            at(112, 136, pawn(RED), scale=0.62, turn=-42), at(200, 100, pawn(YELLOW), scale=0.6),
            at(288, 136, pawn(VIOLET), scale=0.62, turn=42), at(316, 252, common("coin"), scale=0.26, turn=12),
            at(74, 250, common("die"), scale=0.3, turn=-12), sparkles((118, 26, 9), (288, 24, 12))]


def friends_card():
    return [at(128, 280, pawn(BLUE), scale=1.1, turn=6), at(272, 280, pawn(YELLOW), scale=1.1, turn=-6),
            at(104, 54, bubble(132, 76, at(0, -2, key())), turn=-8),
            at(306, 58, bubble(96, 76, at(0, 2, heart())), turn=8),
            at(200, 262, common("die"), scale=0.32), sparkles((214, 56, 12), (44, 180, 10), (360, 190, 9))]


def pictures():
    """By name: the size and the parts."""
    card, badge = (400, 310), (240, 240)
    result = {
        "online": (card, online_card()),
        "friends": (card, friends_card()),
        "classic": (card, [at(200, 190, lying(ludo_board()), scale=1.6), at(130, 200, pawn(BLUE), scale=0.95),
                           at(270, 200, pawn(GREEN), scale=0.95), at(200, 230, common("die"), scale=0.36)]),
        "popular": (card, [at(200, 155, undo_arrow(), scale=1.15), at(204, 158, common("die"), scale=0.6),
                           at(330, 250, common("gem"), scale=0.36, turn=14), sparkles((52, 210, 12), (350, 60, 10))]),
        "robot": (badge, [at(120, 144, robot_head(), scale=1.2)]),
        "ludo": (badge, [at(120, 120, box(-85, -85, 170, 170, 15, INK), ludo_board(), scale=1.2, turn=-8)]),
        "snakes": (badge, [at(88, 120, ladder(), scale=1.08, turn=12), at(136, 124, snake(), scale=1.12)]),
        "sevenup": (badge, [at(128, 104, seven(), scale=1.15), at(56, 176, common("die"), scale=0.4, turn=-12),
                            at(190, 182, common("die"), scale=0.36, turn=14)]),
        "wheel": (badge, [at(120, 126, wheel(), scale=1.1)]),
    }
    for game, board in (("ludo", ludo_board()), ("snakes", snakes_board())):
        result[f"{game}-computer"] = card, computer_card(board)
        result[f"{game}-local"] = card, local_card(board)
    for index, color in enumerate(SEATS):
        result[f"pawns/{index}"] = (132, 176), [at(64, 156, pawn(color))]
    return result


def main():
    for name, ((width, height), parts) in pictures().items():
        body = "\n".join(parts)
        defs = "\n".join(text for key, text in DEFS.items() if f"#{key}" in body)
        path = ART / "menu" / f"{name}.svg"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                        f'viewBox="0 0 {width} {height}">\n<defs>\n{defs}\n</defs>\n'
                        f'<g stroke-linecap="round" stroke-linejoin="round">\n{body}\n</g>\n</svg>\n')

    served = ROOT / "assets" / "data" / "Pictures"
    served.mkdir(exist_ok=True)
    for name, source in (("how-to-play", "ludo-local"), ("campaign", "wheel")):
        subprocess.run(["rsvg-convert", "--height=144", f"--output={served / name}.png", ART / "menu" / f"{source}.svg"],
                       check=True)


if __name__ == "__main__":
    main()
