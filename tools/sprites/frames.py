"""Stretchable panels, buttons and bars, and the plain shapes that are tinted where they are used."""

from pen import *

# Highlight, face and lower lip.
COLOURS = {
    "green": ("#8BE570", "#52C457", "#2F9447"), "blue": ("#74D4FF", "#3DAAF0", "#2678C4"),
    "gold": ("#FFE070", "#FFB930", "#D9831F"), "red": ("#FF8468", "#E8543F", "#B2372E"),
    "purple": ("#C9A0FF", "#A06CE8", "#7147B8"), "grey": ("#CCC8D2", "#ABA6B5", "#7F798C"),
    "cream": (WHITE, "#FDF0D8", "#DDBB8C"),
}
# Face and rim.
CARDS = {
    "cream": (WHITE, "#E3C497"), "gold": ("#FFEBA8", "#EDAE35"), "green": ("#DDF6C6", "#72C262"),
    "blue": ("#D3EFFF", "#5EB2E8"), "purple": ("#EBDBFF", "#A87DE6"), "red": ("#FFDACD", "#EE7C63"),
    "grey": ("#E6DFDA", "#B5A9A6"),
}
RARITIES = {"Common": "green", "Rare": "blue", "SuperRare": "purple", "Legend": "gold"}


def button(light, face, lip):
    return svg(downwards(4, 60, light, face) + flat(box(2, 8, 92, 80, 26, INK), 0.22) + flat(box(2, 2, 92, 80, 25, lip))
               + flat(box(3, 3, 90, 68, 24, GRADIENT)) + stroked(box(2, 2, 92, 80, 25), INK, 4)
               + shine("M12 24 Q14 14 25 12", 4), 96, 88, "32 30 32 36")


def ribbon(light, face, lip):
    tails = path("M60 30 H5 L21 63 L5 96 H60Z M180 30 H235 L219 63 L235 96 H180Z", lip)
    return svg(downwards(0, 56, light, face) + stroked(tails, INK, 4) + flat(box(38, 3, 164, 81, 18, lip))
               + flat(box(39, 3, 162, 72, 17, GRADIENT)) + stroked(box(38, 3, 164, 81, 18), INK, 4)
               + shine("M48 24 Q49 14 60 13", 4), 240, 100, "72 0 72 0")


def card(face, rim):
    return svg(flat(box(0, 0, 80, 80, 22, rim) + box(3.5, 3.5, 73, 68, 19, face)), 80, 80, "26 26 26 30")


def bar_fill(light, face, lip):
    return svg(downwards(0, 28, light, face, face) + flat(box(0, 0, 40, 28, 14, lip) + box(0.5, 0, 39, 25, 12.5, GRADIENT))
               + flat(box(9, 4, 22, 5, 2.5, WHITE), 0.5), 40, 28, "14 13 14 13")


def switch(fill, knob):
    return svg(stroked(box(2, 6, 128, 60, 30, fill), INK, 4) + flat(box(18, 11, 96, 7, 3.5, INK), 0.14)
               + flat(disc(knob, 36, 32, SHELL) + oval(knob, 33, 30, 28, WHITE)) + stroked(disc(knob, 36, 32), INK, 4), 132, 72)


PANEL_SHADOW = "".join(flat(box(12 - i * 2, 22 - i * 2, 136 + i * 4, 134 + i * 4, 40 + i * 2, INK), 0.06) for i in range(7))
PAD_CORNERS = "M8 50 V34 Q8 8 34 8 H50 M78 8 H94 Q120 8 120 34 V50 M120 78 V94 Q120 120 94 120 H78 M50 120 H34 Q8 120 8 94 V78"
RAYS = "".join(path(polygon([(128, 128), polar(128, 128, 128, i * 30 - 8), polar(128, 128, 128, i * 30 + 8)]), GRADIENT) for i in range(12))
CHEVRONS = "".join(put(flat(path("M64 9 L72 18 H56Z", WHITE), 0.9), 64, 64, 1, turn) for turn in (0, 90, 180, 270))

SPRITES = {
    "panel": svg(PANEL_SHADOW + flat(box(12, 12, 136, 136, 40, "#E5BF8A") + box(14, 14, 132, 122, 38, WHITE) + box(20, 21, 120, 115, 33, "#FDF0D8"))
                 + box(12, 12, 136, 136, 40), 160, 168, "60 60 60 72"),
    "inset": svg(flat(box(0, 0, 72, 72, 24, "#DDBE92") + box(0, 5, 72, 67, 24, "#F0DAB4")), 72, 72, "26 30 26 26"),
    "pill": svg(flat(box(0, 0, 64, 56, 28, INK), 0.94), 64, 56, "28 27 28 27"),
    "pill_cream": svg(flat(box(2, 2, 60, 52, 26, SHELL) + box(3, 2, 58, 46, 23, WHITE)) + stroked(box(2, 2, 60, 52, 26), INK, 4), 64, 56, "28 27 28 27"),
    "bar_back": svg(stroked(box(2, 2, 44, 32, 16, "#6B5560"), INK, 4), 48, 36, "18 17 18 17"),
    "card_select": svg(stroked(box(6, 6, 76, 76, 23), INK, 12) + stroked(box(6, 6, 76, 76, 23), GOLD, 6), 88, 88, "32"),
    "bubble": svg(flat(box(2, 2, 76, 76, 28, "#E6DDE0") + box(3, 2, 74, 69, 27, WHITE)) + stroked(box(2, 2, 76, 76, 28), INK, 4), 80, 80, "32"),
    "bubble_tail": svg(flat(path("M2 0 H38 V8 L20 27 L2 8Z", "#E6DDE0") + path("M0 0 H40 V3 H32 L20 17 L8 3 H0Z", WHITE))
                       + line("M2 10 H4 L20 27 L36 10 H38", INK, 4), 40, 30),
    "tag": svg(stroked(box(2, 2, 44, 36, 13, "#FFFFFF"), INK, 3.5), 48, 40, "16"),
    "switch_on": switch(GREEN, 97), "switch_off": switch("#ABA6B5", 35),
    "rounded": svg(flat(box(0, 0, 64, 64, 24, "#FFFFFF")), 64, 64, "26"),
    "circle": svg(flat(disc(64, 64, 63, "#FFFFFF"))),
    "ring": svg(stroked(disc(64, 64, 54), "#FFFFFF", 18)),
    "medallion": svg(flat(disc(64, 64, 61, SHELL) + oval(64, 60, 58, 55, WHITE)) + disc(64, 64, 61)),
    "glow": svg(outwards(64, 64, 64, "#FFFFFF", "#FFFFFF90", "#FFFFFF28", "#FFFFFF00") + flat(disc(64, 64, 64, GRADIENT))),
    "rays": svg(outwards(128, 128, 126, "#FFFFFF", "#FFFFFFA0", "#FFFFFF00") + flat(RAYS), 256, 256),
    "fade": svg(downwards(0, 64, "#FFFFFF", "#FFFFFF00") + flat(box(0, 0, 64, 64, 0, GRADIENT)), 64, 64),
    "sparkle": svg(sparkle(64, 64, 62, "#FFFFFF")),
    "pad_frame": svg(flat(box(8, 8, 112, 112, 26, INK), 0.4) + line(PAD_CORNERS, WHITE, 8), slices="56"),
    "pad_fill": svg(flat(box(0, 0, 104, 104, 22, GREEN)), 104, 104, "26"),
    "joystick_base": svg(flat(disc(64, 64, 61, INK), 0.25) + stroked(disc(64, 64, 61), WHITE, 3) + CHEVRONS),
    "joystick_knob": svg(flat(disc(64, 68, 58, INK), 0.25) + flat(disc(64, 62, 57, SHELL) + oval(64, 57, 54, 51, WHITE)) + stroked(disc(64, 58, 32), CREAM, 7)),
    **{f"button_{name}": button(*shades) for name, shades in COLOURS.items()},
    **{f"ribbon_{name}": ribbon(*COLOURS[name]) for name in ("red", "blue", "green", "gold", "purple")},
    **{f"bar_{name}": bar_fill(*COLOURS[name]) for name in ("red", "blue", "green", "gold", "purple")},
    **{f"card_{name}": card(*shades) for name, shades in CARDS.items()},
    **{f"DressBG_{rarity}": card(*CARDS[name]) for rarity, name in RARITIES.items()},
}
