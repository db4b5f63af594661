"""What the generators of the boards and the pieces share: colours and SVG text."""

from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
INK, WHITE, NIGHT = "#2A1F4D", "#FFFFFF", "#0A0620"


def blend(colour, other, amount):
    pairs = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in pairs)


def number(value):
    """Rounded to hundredths, and whole where it can be."""
    value = round(value, 2)
    return int(value) if value == int(value) else value


def element(tag, *children, **attributes):
    text = "".join(f' {name.replace("_", "-")}="{number(value) if isinstance(value, float) else value}"'
                   for name, value in attributes.items())
    return f"<{tag}{text}>\n{''.join(children)}</{tag}>\n" if children else f"<{tag}{text}/>\n"


def gradient(kind, name, stops, **attributes):
    """`stops` are (offset, colour) or (offset, colour, opacity)."""
    keys = ("offset", "stop_color", "stop_opacity")
    return element(f"{kind}Gradient", *(element("stop", **dict(zip(keys, stop))) for stop in stops),
                   id=name, **attributes)


def downwards(name, *stops):
    return gradient("linear", name, stops, x1=0, y1=0, x2=0, y2=1)


def polygon(points, colour, grown=0, **attributes):
    """With `grown` the shape is that much larger all round, and its corners are round."""
    if grown:
        attributes.update(stroke=colour, stroke_width=2.0 * grown, stroke_linejoin="round")
    return element("polygon", points=" ".join(f"{number(x)},{number(y)}" for x, y in points), fill=colour,
                   **attributes)


def write(path, text):
    file = ROOT / path
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(text)


def write_sprite(sprite, box, *parts):
    write(f"assets/art/{sprite}.svg", element("svg", *parts, xmlns="http://www.w3.org/2000/svg",
                                              viewBox=" ".join(str(number(side)) for side in box)))
