"""The logo, the window icon and the loading screen's backdrop."""

from goods import JUICE, PIZZA
from pen import *
from things import DELIVERY, TABLE, awning

# The lettering is drawn as centre lines on a baseline at y = 100.
LETTER_S = "M62 16 C44 -8 2 2 4 26 C6 54 64 44 64 76 C64 106 14 108 0 84"
LETTER_I = "M0 46 V100 M0 4 V4.1"
SLICE = [(0, LETTER_S), (104, "M0 -4 V84 Q0 100 13 100"), (153, LETTER_I), (189, "M46 43 C24 27 0 44 0 69 C0 98 26 110 46 97"),
         (268, "M4 69 H60 C62 20 0 24 0 68 C0 102 32 108 54 99")]
SIP = [(0, LETTER_S), (104, LETTER_I), (145, "M0 40 V136 M0 70 C0 26 60 26 60 70 C60 112 0 112 0 70")]
AMPERSAND = [(0, "M70 100 L22 40 C2 10 52 0 50 26 C48 46 4 52 4 78 C4 108 58 108 70 62")]


def word(letters, x, y, scale, face, lip, weight=22):
    def layer(colour, width, drop):
        return "".join(f'<g transform="translate({left} {drop})">{line(d, colour, width)}</g>\n' for left, d in letters)

    body = layer(INK, weight + 17, 9) + layer(INK, weight + 17, 0) + layer(lip, weight, 7) + layer(face, weight, 0)
    return f'<g transform="translate({x} {y}) rotate(-5) scale({scale})">\n{body}</g>\n'


LOGO = (put(PIZZA, 112, 150, 1.55, -40) + put(JUICE, 540, 312, 1.6, 12) + word(SLICE, 186, 72, 1.17, GOLD, GOLD_DARK)
        + word(AMPERSAND, 92, 278, 0.88, WHITE, SHELL, 16) + word(SIP, 208, 244, 1.17, "#7FDCFF", BLUE_DARK)
        + sparkle(610, 46, 22) + sparkle(46, 292, 17) + sparkle(160, 34, 14))
WINDOW_ICON = (downwards(0, 128, "#FF8468", "#E8543F") + flat(box(2, 2, 124, 124, 28, GRADIENT) + disc(64, 64, 52, CREAM))
               + put(JUICE, 86, 58, 0.68, 10) + put(PIZZA, 48, 70, 0.74, -12))


def tree(x, y):
    return tube(f"M{x} {y} V400", WOOD, 14) + disc(x, y, 58, GREEN) + shine(f"M{x - 40} {y - 10} q6 -24 28 -31")


def window(x):
    return box(x, 262, 110, 96, 12, BLUE_LIGHT) + shine(f"M{x + 18} 330 l34 -34 M{x + 42} 336 l18 -18", 7) + box(x - 8, 352, 126, 16, 7, WOOD)


SKYLINE = "".join(box(x, top, 130, 400 - top, 14, "#F7A143") for x, top in ((0, 190), (110, 110), (640, 150), (760, 80)))
STREET = (flat(SKYLINE) + tree(150, 290) + tree(752, 276)
          + box(232, 130, 436, 280, 10, CREAM) + box(216, 108, 468, 40, 14, RED) + window(262) + window(528)
          + box(404, 258, 92, 150, 12, WOOD) + box(420, 278, 60, 56, 8, BLUE_LIGHT) + disc(480, 352, 5, GOLD)
          + awning(216, 176, 9, 52, 44, (RED, PAPER)) + disc(450, 92, 66, PAPER) + put(PIZZA, 450, 94, 0.78)
          + box(-10, 400, 920, 44, 0, "#F3DDB6") + box(-10, 444, 920, 90, 0, "#6C7486")
          + line(" ".join(f"M{x} 490 h60" for x in range(20, 900, 130)), PAPER, 8)
          + put(TABLE, 214, 386, 0.8) + put(DELIVERY, 640, 416, 1.25))

def awning_strip(colours):
    return svg(flat(awning(0, 14, 9, 100, 110, (INK, INK)), 0.16) + awning(0, -6, 9, 100, 114, colours)
               + flat(box(0, 0, 900, 36, 0, INK), 0.12), 900, 170)


SPRITES = {
    "street": svg(STREET, 900, 520),
    "logo": svg(LOGO, 640, 440),
    "window_icon": svg(WINDOW_ICON),
    "awning": awning_strip(("#E8543F", PAPER)),
}
