#!/usr/bin/env python3
"""Draws the fifty player avatars into assets/art/Avatar/Avatars/.

Run:  python3 tools/generators/avatars.py

Each picture fills a square of 128 units, and the face stays inside the circle
that the game may cut from it. Parts are drawn with x = 0 down the middle of the
face, so `both` can mirror them. Profiles store the position in `cast`: keep its order.
"""

import math
from pathlib import Path

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "art" / "Avatar" / "Avatars"

INK, CREAM, WHITE, GOLD = "#2A1F4D", "#FFF4DC", "#FFFFFF", "#FFC53D"
BLUE, RED, GREEN, YELLOW = "#2F7BFF", "#F23B45", "#1FB85A", "#FFD019"
ORANGE, VIOLET, TEAL, PINK = "#FF8A1F", "#A647F5", "#14B8B0", "#FF6FA5"
SKY, MINT, LILAC, CORAL = "#55BDFF", "#62DBA6", "#B193FF", "#FF7C6B"
LIME, NAVY, ROSE, MOUTH = "#9BD84A", "#34409A", "#FFA9B8", "#7A1F3D"
# Skin, light to dark.
FAIR, PEACH, TAN, BRONZE, BROWN, DARK = (
    "#FFDDC4", "#F8C79E", "#E5A772", "#CB8A57", "#A96A42", "#845035")
# Hair and fur.
BLACK, COCOA, CHESTNUT, GINGER = "#2B2238", "#4F2F26", "#86492A", "#DD6226"
BLOND, SILVER, SNOW, SLATE = "#F5C451", "#BFC2D6", "#F5F3FA", "#8A8FAD"

GRADIENTS = {}  # Filled by `lit`; each picture takes the ones it uses.


# Shapes


def blend(colour, other, amount):
    pairs = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in pairs)


def light(colour, amount=0.25):
    return blend(colour, WHITE, amount)


def shade(colour, amount=0.2):
    return blend(colour, "#4A1838", amount)


def element(tag, **attributes):
    text = "".join(f' {name.replace("_", "-")}="{value}"' for name, value in attributes.items())
    return f"<{tag}{text}/>\n"


def shape(path, fill, **more):
    return element("path", d=path, fill=fill, **more)


def line(path, colour, width=2, **more):
    return shape(path, "none", stroke=colour, stroke_width=width, **more)


def dot(x, y, radius, fill, **more):
    return element("circle", cx=round(x, 1), cy=round(y, 1), r=radius, fill=fill, **more)


def oval(x, y, rx, ry, fill, **more):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **more)


def box(x, y, width, height, radius, fill, **more):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **more)


def moved(transform, part):
    return f'<g transform="{transform}">\n{part}</g>\n'


def both(part):
    """The part and its mirror image."""
    return part + moved("scale(-1 1)", part)


def puffs(y, distance, degrees, radius, fill):
    """Discs on an arc round (0, y); 0 degrees is straight up."""
    return "".join(dot(distance * math.sin(angle), y - distance * math.cos(angle), radius, fill)
                   for angle in map(math.radians, degrees))


def lit(outline, colour):
    """A path lit from the upper left."""
    name = "lit" + colour[1:]
    stops = (element("stop", offset=0, stop_color=light(colour, 0.18))
             + element("stop", offset=0.55, stop_color=colour)
             + element("stop", offset=1, stop_color=shade(colour, 0.17)))
    GRADIENTS[name] = f'<radialGradient id="{name}" cx=".4" cy=".3" r=".8">\n{stops}</radialGradient>\n'
    return shape(outline, f"url(#{name})")


def ball(y, rx, ry, colour):
    return lit(f"M{-rx} {y}a{rx} {ry} 0 0 1 {2 * rx} 0a{rx} {ry} 0 0 1 {-2 * rx} 0Z", colour)


def picture(ground, figure):
    used = "".join(text for name, text in sorted(GRADIENTS.items()) if f"#{name}" in figure)
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128">\n'
            f"<defs>\n{used}</defs>\n"
            + box(0, 0, 128, 128, 0, ground)
            + dot(64, 62, 55, light(ground, 0.14)) + dot(64, 62, 45, light(ground, 0.26))
            + '<g transform="translate(64 0)" stroke-linecap="round" stroke-linejoin="round">\n'
            + figure + "</g>\n</svg>\n")


# Faces


def eye(x, y):
    return oval(x, y, 3.7, 4.6, INK) + dot(x - 1.1, y - 1.7, 1.4, WHITE)


def eyes(spread=12, y=64, whites=0):
    rims = both(dot(spread, y, whites, WHITE)) if whites else ""
    return rims + eye(-spread, y) + eye(spread, y)


def cheeks(spread=19, y=74):
    return both(oval(spread, y, 5, 3.4, "#FF5C7A", opacity=0.32))


OPEN_EYES = both(oval(12.3, 64.2, 4.9, 4.8, WHITE)) + eyes(11.6)
LASHES = both(line("M14 61.5L18.5 59.5", INK, 1.8))
HAPPY_EYES = both(line("M8 65Q12 59 16 65", INK, 2.6))
WINK = eye(-12, 64) + line("M8 65Q12 60 17 64", INK, 2.6)
SMILE = line("M-8 79Q0 86 8 79", MOUTH, 2.4)
GRIN = shape("M-10 78Q0 80 10 78C8 90 -8 90 -10 78Z", WHITE, stroke=MOUTH, stroke_width=1.4)
LAUGH = (shape("M-9 77Q0 79 9 77C9 92 -9 92 -9 77Z", MOUTH) + oval(0, 85.5, 4.5, 2.6, "#FF7C8C")
         + shape("M-7 78Q0 79.5 7 78L6 81H-6Z", WHITE))
LIPS = shape("M-8 79Q0 80 8 79C5 88 -5 88 -8 79Z", WHITE, stroke="#D62A55", stroke_width=2.2)
FRECKLES = both(dot(15, 72, 1, GINGER) + dot(19, 74, 1, GINGER) + dot(21, 70.5, 1, GINGER))
WRINKLES = both(line("M20 63L23 62M20 66L23 67M12 75Q15 78 14 82", CHESTNUT, 1, opacity=0.45))
BINDI = dot(0, 55, 2.1, "#D61F3C")


# Hair. A style is what lies behind the head and what lies over the forehead.

SWEPT = "M-29 64C-38 34 -18 23 2 24C26 23 37 38 29 64Q25 54 23 43C10 51 -10 51 -22 47Q-26 54 -29 64Z"
PARTED = "M-30 68C-38 14 38 14 30 68Q24 50 0 40Q-24 50 -30 68Z"
FRINGE = "M-30 68C-40 12 40 12 30 68L25 51Q16 52 11 51L9 45L6 51Q-12 52 -25 51Z"
CROP = "M-28 60C-35 18 35 18 28 60Q24 54 23 44Q0 39 -23 44Q-24 54 -28 60Z"


def front_hair(outline, colour):
    return lit(outline, colour) + line("M-20 37Q-15 31 -7 30", light(colour, 0.35), 2.5)


def short(colour, outline=SWEPT):
    return "", front_hair(outline, colour)


def quiff(colour):
    return "", lit("M-28 62C-36 42 -28 32 -22 30C-22 14 6 20 20 13Q26 20 23 28C34 34 32 50 28 62"
                   "L23 44Q0 50 -22 43Z", colour) + line("M-14 31Q-8 24 6 24", light(colour), 2.5)


def spiky(colour):
    return "", lit("M-28 62L-35 42L-29 41L-32 27L-20 29L-16 16L-6 24L4 12L10 24L23 18L23 30L35 31"
                   "L30 41L34 45L28 62L22 46L14 50L9 43L0 50L-6 43L-15 49L-22 45Z", colour)


def curls(colour):
    return "", (puffs(55, 25, range(-75, 76, 25), 10, colour) + oval(0, 38, 20, 9, colour)
                + line("M-18 35q2 -5 7 -4M-3 29q4 -3 8 0M13 36q5 -1 7 4", light(colour), 1.8))


def afro(colour):
    return (dot(0, 52, 36, colour) + puffs(52, 32, range(-130, 131, 26), 12, colour),
            shape(CROP, colour) + line("M-28 30q2 -5 7 -5M-8 19q4 -3 8 0M18 24q5 0 7 5", light(colour, 0.2)))


def long_hair(colour, outline=PARTED):
    return (shape("M-32 50C-34 74 -46 88 -38 110H38C46 88 34 74 32 50C26 18 -26 18 -32 50Z",
                  shade(colour, 0.15)), front_hair(outline, colour))


def bob(colour):
    return (shape("M-33 50C-44 90 -34 94 -18 94H18C34 94 44 90 33 50C26 16 -26 16 -33 50Z",
                  shade(colour, 0.15)), front_hair(FRINGE, colour))


def bun(colour):
    return ball(21, 14, 13, colour) + oval(0, 28, 11, 4, RED), front_hair(PARTED, colour)


def twin_buns(colour):
    return both(dot(27, 29, 14, colour) + dot(22, 35, 9, YELLOW)), front_hair(PARTED, colour)


def pigtails(colour):
    tail = shape("M26 44C48 30 56 62 47 84C36 78 34 62 26 56Z", colour) + dot(30, 46, 6, RED)
    return both(tail), front_hair(FRINGE, colour)


def ponytail(colour):
    tail = shape("M12 28C30 6 54 26 46 56Q44 72 50 82C28 80 32 54 22 42Z", shade(colour, 0.1))
    return tail + dot(20, 30, 7, TEAL), front_hair(SWEPT, colour)


def braids(colour):
    braid = "".join(oval(29 + i % 2, 74 + i * 9, 7 - i / 2, 6.5, colour) for i in range(5))
    return "", both(braid + dot(29, 117, 3.6, RED)) + front_hair(PARTED, colour)


def locs(colour):
    strands = line("M8 28Q40 28 41 72M14 34Q36 46 35 88", colour, 8)
    beads = dot(41, 70, 4.2, GOLD) + dot(35, 86, 4.2, RED)
    return both(strands + beads), shape(CROP, colour) + both(line("M2 27Q16 30 22 46M1 30Q8 36 8 44", colour, 8))


def balding(colour):
    return both(dot(27, 52, 8, colour) + dot(24, 45, 6, colour)), line("M-14 40Q-9 35 -2 35", WHITE, 3, opacity=0.4)


def turban(colour):
    cloth = lit("M-29 66C-46 34 -22 12 0 12C22 12 46 34 29 66Q20 50 0 42Q-20 50 -29 66Z", colour)
    return "", cloth + line("M0 42Q12 30 27 28M-31 52Q-12 28 17 18M-32 40Q-18 22 4 15M10 38Q24 42 31 52",
                            shade(colour, 0.25), 1.6)


def headscarf(colour):
    cloth = lit("M0 20C30 20 39 46 37 70Q36 88 28 98Q38 108 30 114Q0 132 -30 114Q-38 108 -28 98"
                "Q-36 88 -37 70C-39 46 -30 20 0 20Z"
                "M0 40C-18 42 -26 52 -26 66C-26 84 -12 93 0 93C12 93 26 84 26 66C26 52 18 42 0 40Z", colour)
    return "", cloth + line("M26 92Q8 108 -22 102M22 106Q4 118 -18 112M-26 46Q0 20 26 46", shade(colour), 1.6)


# Things to wear


def beard(colour):
    return lit("M-28 64C-32 92 -14 103 0 103C14 103 32 92 28 64Q24 76 14 76Q0 70 -14 76Q-24 76 -28 64Z", colour)


def moustache(colour):
    return both(shape("M0 74C8 70 11 78 19 73C18 83 5 82 0 78Z", colour))


def glasses(colour):
    lens = dot(12.5, 64, 9.5, WHITE, fill_opacity=0.22, stroke=colour, stroke_width=2.2)
    return both(lens + line("M0 62L3 63M22 62L28 60", colour))


def earrings(colour=GOLD):
    return both(dot(29, 78, 4.5, "none", stroke=colour, stroke_width=2.2))


def flower(x, y, colour):
    return moved(f"translate({x} {y})", puffs(0, 5, range(0, 360, 72), 4, colour) + dot(0, 0, 3, GOLD))


def cap(colour):
    return (lit("M-30 48C-32 12 32 12 30 48Z", colour) + dot(0, 21, 3, shade(colour)) + dot(0, 33, 5, CREAM)
            + shape("M-31 48Q0 34 36 44Q48 50 40 53Q4 44 -31 51Z", shade(colour, 0.25)))


def beanie(colour):
    ribs = line("M-22 41v6M-11 40v6M0 40v6M11 40v6M22 41v6", colour, 1.6)
    return (dot(0, 15, 8, CREAM) + lit("M-30 46C-30 10 30 10 30 46Z", colour)
            + box(-32, 37, 64, 13, 6, light(colour, 0.4)) + ribs)


def brimmed_hat(colour, band):
    return (oval(0, 42, 47, 9, shade(colour, 0.12)) + lit("M-26 41C-28 6 28 6 26 41Q0 46 -26 41Z", colour)
            + shape("M-25.5 33Q0 38 25.5 33L26 41Q0 46 -26 41Z", band))


def headphones(colour):
    return line("M-33 60C-38 10 38 10 33 60", colour, 5) + both(box(26, 53, 13, 25, 6, colour) + box(25, 55, 5, 21, 2, INK))


def bow_tie(colour):
    return both(shape("M0 110L13 104V116Z", colour, stroke=colour, stroke_width=3)) + dot(0, 110, 3.6, shade(colour))


SUNGLASSES = (both(shape("M2 58H24C25 76 3 76 2 58Z", INK, stroke=INK, stroke_width=2) + line("M0 60H28", INK))
              + line("M-18 66L-13 61M8 66L13 61", WHITE, 1.8, opacity=0.6))
CHEF_HAT = (puffs(42, 21, (-58, 0, 58), 14, WHITE) + box(-26, 30, 52, 16, 4, SNOW)
            + line("M-22 36H22M-10 30V24M10 30V24", SILVER, 1.5))
CROWN = (lit("M-20 35L-25 14L-11 23L0 9L11 23L25 14L20 35Q0 30 -20 35Z", GOLD) + dot(0, 25, 3.4, RED))
HELMET = (dot(0, 61, 39, SKY, fill_opacity=0.05, stroke=SNOW, stroke_width=8) + box(-27, 97, 54, 10, 5, SILVER)
          + both(box(38, 51, 10, 22, 4, ORANGE)) + line("M14 34Q24 39 28 48", WHITE, 3, opacity=0.7))
COLLAR = both(shape("M0 110L11 98L19 103L11 117Z", WHITE))
STRIPES = line("M-30 114H30M-38 123H38", WHITE, 4, opacity=0.85)
NECKLACE = puffs(98, 17, range(110, 251, 20), 2.6, GOLD)
SASH = shape("M16 100L33 106L8 128H-20Z", GOLD)


def shoulders(colour):
    return lit("M-44 128C-44 108 -26 100 0 98C26 100 44 108 44 128Z", colour)


def person(ground, skin, hair, shirt, look=OPEN_EYES, mouth=SMILE, wear="", whiskers="", trim=""):
    behind, front = hair
    neck = shape("M-10 86H10L12 100C8 111 -8 111 -12 100Z", shade(skin, 0.16))
    ears = both(dot(28, 67, 6, skin) + dot(29, 67, 3, shade(skin, 0.16)))
    head = lit("M0 31C18 31 28 42 28 62C28 82 16 94 0 94C-16 94 -28 82 -28 62C-28 42 -18 31 0 31Z", skin)
    brows = both(line("M8 55Q12 52.8 17 55", shade(blend(skin, BLACK, 0.65)), 2))
    nose = line("M-3 71.5Q0 74.5 3 71.5", shade(skin, 0.38), 1.8)
    return picture(ground, behind + shoulders(shirt) + neck + trim + ears + head + cheeks()
                   + whiskers + brows + look + nose + mouth + front + wear)


# Animals and robots

WHISKERS = both(line("M22 76L42 72M22 81L41 84", INK, 1.2, opacity=0.55))
TONGUE = box(-4.5, 82, 9, 11, 4.5, "#FF6F8A")


def snout(colour=INK, y=75):
    return (line(f"M0 {y}v5M-8 {y + 6}q5 5 8 -1q3 6 8 1", INK, 1.8)
            + shape(f"M-5.5 {y - 3}Q0 {y - 5} 5.5 {y - 3}Q5 {y + 2} 0 {y + 3}Q-5 {y + 2} -5.5 {y - 3}Z", colour))


def round_ears(outer, inner, x=27, y=38, radius=13):
    return both(dot(x, y, radius, outer) + dot(x, y, round(radius * 0.58, 1), inner))


def pointed_ears(outer, inner):
    return both(shape("M8 40Q20 22 33 18Q40 36 34 56Z", outer) + shape("M17 40Q23 31 30 27Q33 37 31 48Z", inner))


def animal(ground, fur, behind, face, body=None):
    return picture(ground, shoulders(body or shade(fur, 0.1)) + oval(0, 102, 18, 4, INK, opacity=0.18)
                   + behind + ball(67, 37, 33, fur) + face)


def cat():
    stripes = line("M0 37v11M-9 38l1 7M9 38l-1 7", shade(SLATE, 0.3), 3.5)
    return animal(YELLOW, SLATE, pointed_ears(SLATE, ROSE), stripes + oval(0, 82, 17, 13, SNOW)
                  + both(dot(15, 64, 7, LIME)) + eyes(15) + snout(PINK) + WHISKERS + bow_tie(RED))


def dog():
    ears = both(shape("M20 36C44 28 56 62 46 82C32 88 28 60 20 36Z", CHESTNUT))
    collar = line("M-22 102Q0 112 22 102", RED, 6) + dot(0, 113, 5, GOLD)
    return animal(SKY, TAN, collar, shape("M-4 35H4L7 68C28 74 20 99 0 99C-20 99 -28 74 -7 68Z", CREAM)
                  + ears + eyes(15, 62) + TONGUE + snout())


def fox():
    mask = both(shape("M0 78C8 66 24 66 44 70C36 90 16 100 0 100Z", CREAM))
    return animal(TEAL, ORANGE, pointed_ears(GINGER, COCOA) + oval(0, 114, 15, 14, CREAM),
                  mask + eyes(15, 62) + snout(y=79))


def panda():
    patches = both(moved("rotate(-28 16 65)", oval(16, 65, 9.5, 12.5, BLACK)))
    return animal(GREEN, SNOW, round_ears(BLACK, BLACK),
                  patches + eyes(15, whites=5.6) + cheeks(24, 81) + snout(y=78), body=BLACK)


def lion():
    mane = puffs(65, 38, range(0, 360, 30), 14, "#B9531C")
    return animal(BLUE, GOLD, mane + round_ears(GOLD, GINGER, radius=10),
                  oval(0, 82, 17, 13, CREAM) + eyes(15, 62) + cheeks(25) + snout(CHESTNUT))


def tiger():
    stripes = both(shape("M37 60L23 64L37 68ZM35 74L25 76L32 82ZM0 38L13 41L0 44ZM0 47L9 50L0 53Z", COCOA))
    return animal(VIOLET, ORANGE, round_ears(GINGER, CREAM, radius=11),
                  stripes + oval(0, 84, 20, 14, CREAM) + eyes(14, whites=6.4) + snout(MOUTH, 77))


def rabbit():
    ears = both(moved("rotate(10 14 44)", oval(14, 28, 9.5, 24, SNOW) + oval(14, 28, 4.6, 17, ROSE)))
    teeth = box(-4, 82, 8, 8, 2, WHITE, stroke=SLATE, stroke_width=1)
    return animal(PINK, SNOW, ears, eyes(15) + cheeks(23, 76) + teeth + snout(PINK), body=SKY)


def bear():
    return animal(LIME, BROWN, round_ears(BROWN, PEACH), oval(0, 80, 16, 14, PEACH)
                  + eyes(16, 61) + cheeks(25) + snout() + bow_tie(BLUE))


def koala():
    return animal(MINT, SILVER, round_ears(SLATE, SNOW, 35, 44, 19),
                  eyes(18) + oval(0, 71, 8.5, 12, INK) + oval(-3, 66, 2, 3.5, SLATE)
                  + cheeks(24, 77) + line("M-7 88Q0 93 7 88", INK))


def monkey():
    face = both(dot(12, 61, 15, PEACH)) + oval(0, 80, 24, 17, PEACH)
    tuft = line("M0 36Q-2 26 -9 25M2 36Q4 26 10 24", CHESTNUT, 4)
    return animal(YELLOW, CHESTNUT, round_ears(CHESTNUT, PEACH, 39, 66, 12) + tuft,
                  face + eyes(11, 62) + both(dot(2.6, 72, 1.4, CHESTNUT)) + LAUGH, body=RED)


def frog():
    bulges = both(dot(20, 41, 15, GREEN))
    return animal(ROSE, GREEN, "", bulges + eyes(20, 41, whites=10) + both(dot(4, 61, 1.4, INK))
                  + both(oval(27, 66, 5, 3.5, ROSE)) + shape("M-21 71Q0 77 21 71C16 94 -16 94 -21 71Z", MOUTH)
                  + oval(0, 84, 9, 4, "#FF7C8C") + oval(0, 120, 20, 14, LIME))


def owl():
    tufts = both(shape("M10 38Q28 34 37 22Q42 42 33 56Z", CHESTNUT))
    discs = both(dot(15, 64, 18, CREAM)) + both(dot(15, 64, 11, GOLD) + dot(15, 64, 7, INK))
    feathers = line("M-18 108q6 8 12 0q6 8 12 0q6 8 12 0M-12 118q6 8 12 0q6 8 12 0", PEACH)
    return animal(NAVY, BROWN, tufts, discs + dot(-17, 61, 2.4, WHITE) + dot(13, 61, 2.4, WHITE)
                  + shape("M-6 76Q0 70 6 76L0 89Z", ORANGE) + feathers)


def penguin():
    face = both(oval(13, 66, 16, 19, WHITE)) + oval(0, 82, 25, 16, WHITE)
    scarf = line("M-25 99Q0 111 25 99M17 105L21 122", RED, 10)
    return animal(SKY, NAVY, oval(0, 120, 24, 22, WHITE), face + eyes(13) + cheeks(21, 76)
                  + shape("M-9 75Q0 68 9 75Q4 84 0 84Q-4 84 -9 75Z", ORANGE) + scarf)


def elephant():
    hide = "#9DB0E0"
    ears = both(oval(38, 60, 21, 28, shade(hide, 0.1)) + oval(39, 61, 14, 20, ROSE))
    trunk = "M0 74V94C0 110 20 110 22 98"
    return animal(ORANGE, hide, ears, both(line("M12 84Q17 90 15 96", CREAM, 5))
                  + moved("translate(0 2)", line(trunk, shade(hide, 0.3), 16)) + line(trunk, hide, 15)
                  + line("M-4 80h8M-4 86h8", shade(hide), 1.4) + eyes(16, 62) + cheeks(24))


def pig():
    ears = both(shape("M12 38Q24 24 40 28Q42 42 33 52Z", PINK))
    return animal(TEAL, ROSE, ears, eyes(16, 61) + cheeks(25) + oval(0, 74, 13, 9.5, PINK)
                  + both(oval(4.6, 74, 2.2, 3.4, MOUTH)) + line("M-8 88Q0 94 8 88", MOUTH), body=YELLOW)


def dragon():
    horns = both(shape("M13 38Q20 28 20 15Q34 28 28 46Z", CREAM) + shape("M32 54L51 48L46 60L51 69L34 74Z", ORANGE))
    crest = shape("M-9 38L0 21L9 38Z", ORANGE)
    return animal(CORAL, TEAL, horns + crest + oval(0, 120, 18, 18, GOLD),
                  oval(0, 82, 25, 16, MINT) + eyes(15, 58, whites=7.5) + both(dot(6, 74, 1.8, INK))
                  + both(shape("M7 87L10 93L13 85Z", WHITE)) + line("M-16 83Q0 92 16 83", INK))


def boxy_robot():
    aerial = line("M0 36V20", SLATE, 3) + dot(0, 18, 6, GOLD) + both(box(30, 54, 12, 22, 4, GOLD))
    head = lit("M-22 33H22Q34 33 34 45V82Q34 94 22 94H-22Q-34 94 -34 82V45Q-34 33 -22 33Z", SILVER)
    face = (both(dot(15, 58, 11, INK) + dot(15, 58, 7.5, YELLOW) + dot(15, 58, 3.5, INK))
            + shape("M-15 75H15C13 92 -13 92 -15 75Z", INK) + line("M-7 78h2M-1 78h2M5 78h2", WHITE, 3))
    return picture(RED, shoulders(SLATE) + box(-10, 90, 20, 14, 4, INK) + dot(0, 116, 6, MINT) + aerial + head + face)


def round_robot():
    aerials = both(line("M35 60L41 32", SILVER, 3) + dot(41, 30, 4.5, GOLD) + dot(35, 66, 9, ORANGE))
    screen = box(-28, 47, 56, 38, 18, INK) + both(line("M7 65Q13 55 19 65", MINT, 4)) + line("M-6 74Q0 79 6 74", MINT, 3)
    return picture(VIOLET, shoulders(SNOW) + box(-11, 90, 22, 14, 5, SLATE) + box(-12, 112, 24, 7, 3.5, ORANGE)
                   + aerials + ball(63, 37, 33, SNOW) + screen)


def cast():
    lashes = OPEN_EYES + LASHES
    return [
        person(SKY, TAN, short(BLACK), RED, mouth=GRIN, trim=COLLAR),
        person(YELLOW, BRONZE, long_hair(BLACK), VIOLET, lashes, LIPS, BINDI + earrings(), trim=SASH),
        fox(),
        person(CORAL, DARK, afro(BLACK), YELLOW, lashes, GRIN, earrings()),
        person(MINT, FAIR, spiky(GINGER), BLUE, mouth=LAUGH, wear=FRECKLES, trim=STRIPES),
        panda(),
        person(BLUE, BRONZE, turban(ORANGE), CREAM, OPEN_EYES, GRIN, whiskers=beard(BLACK)),
        person(LILAC, PEACH, bun(SNOW), TEAL, HAPPY_EYES, wear=glasses(MOUTH), trim=NECKLACE),
        boxy_robot(),
        person(ROSE, TAN, headscarf(TEAL), NAVY, lashes, LIPS),
        cat(),
        person(GREEN, BROWN, short(BLACK, CROP), WHITE, OPEN_EYES, LAUGH, cap(RED)),
        person(VIOLET, FAIR, pigtails(BLOND), PINK, lashes, LAUGH, trim=COLLAR),
        lion(),
        person(ORANGE, PEACH, balding(SNOW), NAVY, mouth=moustache(WHITE), wear=glasses(INK), trim=bow_tie(RED)),
        person(TEAL, FAIR, bob(BLACK), YELLOW, lashes, wear=flower(23, 39, PINK)),
        dog(),
        person(YELLOW, TAN, quiff(COCOA), INK, SUNGLASSES, GRIN, trim=COLLAR),
        person(SKY, BROWN, twin_buns(BLACK), PINK, lashes, LAUGH),
        owl(),
        person(LIME, FAIR, short(GINGER), RED, mouth=GRIN, wear=beanie(NAVY), whiskers=beard(GINGER)),
        person(PINK, TAN, braids(COCOA), GREEN, lashes, GRIN, flower(-22, 38, WHITE)),
        tiger(),
        person(ORANGE, DARK, locs(BLACK), GREEN, OPEN_EYES, GRIN),
        person(NAVY, PEACH, short(CHESTNUT, FRINGE), SNOW, lashes, GRIN, HELMET),
        rabbit(),
        person(RED, PEACH, short(COCOA, CROP), WHITE, HAPPY_EYES, LAUGH + moustache(COCOA), CHEF_HAT, trim=bow_tie(BLUE)),
        person(MINT, BRONZE, bun(SILVER), RED, OPEN_EYES + WRINKLES, wear=BINDI + earrings(), trim=SASH),
        penguin(),
        person(LILAC, BRONZE, curls(COCOA), ORANGE, mouth=GRIN, wear=glasses(BLUE), trim=STRIPES),
        person(BLUE, FAIR, long_hair(GINGER, SWEPT), GREEN, WINK, LIPS, FRECKLES),
        monkey(),
        person(TEAL, DARK, curls(SILVER), MOUTH, OPEN_EYES, GRIN, whiskers=beard(SILVER)),
        person(YELLOW, PEACH, bob(VIOLET), INK, HAPPY_EYES, LAUGH, headphones(TEAL)),
        frog(),
        person(CORAL, PEACH, spiky(BLACK), TEAL, WINK, GRIN, trim=COLLAR),
        person(VIOLET, BROWN, long_hair(COCOA), GOLD, lashes, LIPS, CROWN + earrings(WHITE)),
        elephant(),
        person(SKY, TAN, balding(SILVER), GREEN, HAPPY_EYES + WRINKLES, SMILE + moustache(SNOW), brimmed_hat(BLOND, RED)),
        person(LIME, PEACH, ponytail(CHESTNUT), BLUE, lashes, GRIN, trim=STRIPES),
        round_robot(),
        person(PINK, BROWN, ("", ""), NAVY, OPEN_EYES, GRIN, glasses(GOLD), beard(BLACK), COLLAR),
        koala(),
        person(GOLD, DARK, headscarf(VIOLET), PINK, lashes, GRIN, flower(25, 42, WHITE)),
        person(RED, FAIR, quiff(BLOND), SKY, mouth=SMILE, trim=COLLAR + bow_tie(NAVY)),
        bear(),
        person(BLUE, TAN, curls(SNOW), PINK, lashes + WRINKLES, LIPS, earrings(RED), trim=NECKLACE),
        pig(),
        person(GREEN, BRONZE, short(BLACK), WHITE, OPEN_EYES, SMILE + moustache(BLACK), trim=SASH),
        dragon(),
    ]


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for position, svg in enumerate(cast()):
        (OUTPUT / f"{position:02}.svg").write_text(svg, encoding="utf-8")


if __name__ == "__main__":
    main()
