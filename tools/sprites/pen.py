"""Shapes for the sprites, as SVG text. A shape takes the ink outline unless it is wrapped in `flat`."""

import math

INK, WHITE, CREAM, PAPER, SHELL = "#3A2E39", "#FFFDF8", "#FBEBD0", "#FFF7E6", "#EBD0A6"
RED, RED_DARK, ORANGE, PINK = "#F0604A", "#C43F32", "#FF9F35", "#FF8FB4"
GOLD, GOLD_DARK, GOLD_LIGHT = "#FFC93C", "#E8962A", "#FFE68F"
GREEN, GREEN_DARK, GREEN_LIGHT = "#5CCB5F", "#35994A", "#B2EE9A"
BLUE, BLUE_DARK, BLUE_LIGHT = "#4FC3F7", "#2C8FD6", "#BDEBFF"
PURPLE, PURPLE_DARK, PURPLE_LIGHT = "#AE7BF0", "#7F52C7", "#E2CCFF"
WOOD, WOOD_DARK, CRUST, SKIN = "#C98A55", "#95592F", "#EDA955", "#FFD2A8"
STEEL, STEEL_DARK, SLATE, MINT = "#D5DCE8", "#9AA5BA", "#5D6580", "#9FE0D2"
OUTLINE = 5


def svg(body, width=128, height=128, slices=None):
    sliced = f' data-slice="{slices}"' if slices else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}"{sliced}>\n<g stroke="{INK}" stroke-width="{OUTLINE}" '
            f'stroke-linejoin="round" stroke-linecap="round">\n{body}</g>\n</svg>\n')


def path(d, fill="none"):
    return f'<path d="{d}" fill="{fill}"/>\n'


def box(x, y, width, height, radius, fill="none"):
    return f'<rect x="{x:g}" y="{y:g}" width="{width:g}" height="{height:g}" rx="{radius:g}" fill="{fill}"/>\n'


def oval(x, y, rx, ry, fill="none"):
    return f'<ellipse cx="{x:g}" cy="{y:g}" rx="{rx:g}" ry="{ry:g}" fill="{fill}"/>\n'


def disc(x, y, radius, fill="none"):
    return oval(x, y, radius, radius, fill)


def flat(body, opacity=1):
    faded = f' opacity="{opacity}"' if opacity != 1 else ""
    return f'<g stroke="none"{faded}>\n{body}</g>\n'


def stroked(body, colour, width):
    return f'<g stroke="{colour}" stroke-width="{width:g}">\n{body}</g>\n'


def line(d, colour=INK, width=OUTLINE):
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width:g}"/>\n'


def tube(d, colour, width):
    """A fat line with an outline of its own."""
    return line(d, INK, width + 2 * OUTLINE - 1) + line(d, colour, width)


def shine(d, width=5):
    return f'<path d="{d}" fill="none" stroke="{WHITE}" stroke-width="{width}" opacity="0.75"/>\n'


def shaded(d, fill, shading):
    """A shape whose shading lies under its outline."""
    return flat(path(d, fill) + shading) + path(d)


def put(drawing, x, y, scale=1, turn=0):
    """Places a 128-unit drawing by its centre. Its outline shrinks less than it does, to match its neighbours."""
    return (f'<g transform="translate({x:g} {y:g}) rotate({turn}) scale({scale:g}) translate(-64 -64)" '
            f'stroke-width="{OUTLINE / scale ** 0.7:.1f}">\n{drawing}</g>\n')


def polar(x, y, radius, degrees):
    angle = math.radians(degrees)
    return round(x + radius * math.sin(angle), 1), round(y - radius * math.cos(angle), 1)


def polygon(points):
    return "M" + " L".join(f"{x:g} {y:g}" for x, y in points) + "Z"


def spikes(x, y, outer, inner, count):
    return polygon(polar(x, y, inner if i % 2 else outer, i * 180 / count) for i in range(count * 2))


def sparkle(x, y, size, fill=WHITE):
    return flat(path(f"M{x} {y - size} Q{x} {y} {x + size} {y} Q{x} {y} {x} {y + size} "
                     f"Q{x} {y} {x - size} {y} Q{x} {y} {x} {y - size}Z", fill))


def dots(points, radius, fill):
    return "".join(disc(x, y, radius, fill) for x, y in points)


def stops(colours):
    return "".join(f'<stop offset="{i / (len(colours) - 1):.2f}" stop-color="{colour[:7]}" '
                   f'stop-opacity="{int(colour[7:] or "FF", 16) / 255:.2f}"/>' for i, colour in enumerate(colours))


def downwards(top, bottom, *colours):
    """Defines the sprite's one gradient, which shapes then name as GRADIENT."""
    return (f'<defs><linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="{top}" x2="0" y2="{bottom}">'
            f'{stops(colours)}</linearGradient></defs>\n')


def outwards(x, y, radius, *colours):
    return (f'<defs><radialGradient id="g" gradientUnits="userSpaceOnUse" cx="{x}" cy="{y}" r="{radius}">'
            f'{stops(colours)}</radialGradient></defs>\n')


GRADIENT = "url(#g)"
