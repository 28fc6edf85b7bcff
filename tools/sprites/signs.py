"""Marks, arrows, moods and awards."""

from goods import STAR
from pen import *


def button(fill, shade):
    return disc(64, 67, 53, shade) + flat(oval(64, 60, 50, 44, fill)) + shine("M25 46 Q31 30 46 24") + disc(64, 67, 53)


def face(fill, shade, features):
    return flat(disc(64, 64, 54, shade) + disc(61, 59, 48, fill)) + disc(64, 64, 54) + features


def arrow(fill, shade):
    return shaded("M60 12 Q64 8 68 12 L110 58 Q114 66 105 66 H86 V110 Q86 117 79 117 H49 Q42 117 42 110 V66 H23 "
                  "Q14 66 18 58Z", fill, path("M64 10 L112 62 L105 66 H86 V117 H74 V56 H92Z", shade)) + shine("M38 53 L58 30")


def medal(fill, shade, digit):
    return (path("M36 76 L24 116 L44 110 L55 122 L64 86Z", RED) + path("M92 76 L104 116 L84 110 L73 122 L64 86Z", RED)
            + disc(64, 52, 44, fill) + flat(disc(64, 52, 33, shade)) + line(digit, WHITE, 9))


def badge(fill, shade):
    return (path(spikes(64, 64, 59, 51, 12), fill) + flat(disc(64, 64, 42, shade)) + shine("M24 48 Q30 32 44 25", 4))


TICK = tube("M22 68 L50 96 L106 34", GREEN, 20) + shine("M21 64 L34 77", 4)
CROSS = tube("M28 28 L100 100 M100 28 L28 100", RED, 20)
UP = arrow(GREEN, "#46B254")
AD = (box(14, 48, 100, 68, 13, WHITE) + stroked(path("M54 66 L80 82 L54 98Z", PURPLE_DARK), PURPLE_DARK, 7)
      + put(box(13, 52, 102, 24, 6, PURPLE) + flat(path("M34 54 H48 L38 74 H24Z M64 54 H78 L68 74 H54Z M94 54 H108 L98 74 H84Z", WHITE))
            + box(13, 52, 102, 24, 6), 62, 30, 1, -10))
LOCK = (tube("M42 60 V40 C42 8 86 8 86 40 V60", STEEL, 11) + box(21, 53, 86, 64, 15, GOLD_DARK)
        + flat(box(24, 56, 80, 48, 12, GOLD)) + flat(disc(64, 77, 9, INK)) + line("M64 80 V95", INK, 8) + shine("M33 76 V66 H42"))
CLOCK = (box(52, 6, 24, 14, 5, RED) + disc(64, 70, 50, RED) + disc(64, 70, 37, WHITE) + line("M64 48 V70 L80 80", INK, 7))
GEAR = (path(polygon(polar(64, 64, radius, tooth * 45 + angle) for tooth in range(8)
                     for radius, angle in ((41, -15), (55, -9), (55, 9), (41, 15))), STEEL)
        + flat(disc(64, 64, 30, STEEL_DARK)) + disc(64, 64, 17, SLATE))
CROWN = (path("M22 98 L12 40 L42 62 L64 26 L86 62 L116 40 L106 98Z", GOLD) + dots([(14, 38), (64, 23), (114, 38)], 8, GOLD_LIGHT)
         + box(18, 92, 92, 18, 7, GOLD_DARK) + path("M64 60 L75 73 L64 86 L53 73Z", RED) + shine("M26 63 L30 82"))
TROPHY = (tube("M34 28 H15 C13 54 26 62 42 64 M94 28 H113 C115 54 102 62 86 64", GOLD_DARK, 6) + box(55, 74, 18, 26, 2, GOLD_DARK)
          + shaded("M30 14 H98 V44 C98 94 30 94 30 44Z", GOLD, path("M86 14 H98 V44 Q96 80 62 82 Q88 68 86 14Z", "#F5A92E"))
          + box(34, 97, 60, 21, 6, WOOD) + flat(path(spikes(63, 45, 18, 9, 5), WHITE)) + shine("M40 24 V44", 4))
HAND = put(path("M46 72 V17 C46 3 67 3 67 17 V48 C69 38 84 40 84 52 C88 43 100 47 100 58 C104 51 115 54 115 66 V82 "
                "Q115 98 104 108 H56 Q40 98 23 74 C15 61 30 52 38 62Z", WHITE) + line("M67 48 V64 M84 52 V66 M100 58 V69", INK, 4)
           + box(51, 104, 58, 16, 7, RED), 62, 62, 0.94, -28)
HEART = (shaded("M64 113 C-18 62 22 -8 64 36 C106 -8 146 62 64 113Z", RED, path("M112 48 Q112 82 64 113 L50 103 Q100 78 112 48Z", RED_DARK))
         + shine("M26 50 Q27 36 39 33"))
SLEEP = tube("M62 16 H110 L62 66 H110", BLUE_LIGHT, 11) + tube("M16 76 H48 L16 112 H48", BLUE, 9)
SLASH = tube("M30 30 L98 98", RED, 10) + stroked(disc(64, 64, 50), INK, 20) + stroked(disc(64, 64, 50), RED, 11) + line("M30 30 L98 98", RED, 10)
ADS = "M29 80 L39 48 L49 80 M33 71 H45 M58 49 V80 C80 80 80 49 58 49 M98 53 C82 42 76 60 90 64 C104 68 98 86 82 77"
CHEEKS = flat(dots([(30, 72), (98, 72)], 8, RED), 0.45)
PIN = (path("M64 119 C40 90 24 72 24 48 C24 -4 104 -4 104 48 C104 72 88 90 64 119Z", RED) + disc(64, 48, 17, WHITE)
       + shine("M36 42 Q38 28 50 22"))

ICONS = {
    "tick": TICK, "cross": CROSS, "lock": LOCK, "ad": AD, "clock": CLOCK,
    "done": button(GREEN, GREEN_DARK) + line("M40 66 L57 83 L89 47", WHITE, 14),
    "close": button(RED, RED_DARK) + line("M45 45 L83 83 M83 45 L45 83", WHITE, 15),
    "plus": button(GREEN, GREEN_DARK) + line("M64 39 V89 M39 64 H89", WHITE, 15),
    "back": button(BLUE, BLUE_DARK) + line("M60 42 L38 64 L60 86 M40 64 H90", WHITE, 14),
    "info": button(BLUE, BLUE_DARK) + line("M64 62 V91", WHITE, 15) + flat(disc(64, 39, 9, WHITE)),
    "help": button(BLUE, BLUE_DARK) + line("M48 49 C48 29 81 29 81 49 C81 61 64 61 64 73", WHITE, 12) + flat(disc(64, 93, 8, WHITE)),
    "alert": stroked(disc(64, 64, 52), INK, 20) + stroked(disc(64, 64, 50, RED), WHITE, 10) + line("M64 38 V68", WHITE, 16)
    + flat(disc(64, 91, 9, WHITE)),
    "no_ads": flat(disc(64, 64, 50, WHITE)) + SLASH + line(ADS, WHITE, 13) + line(ADS, INK, 6.5),
    "settings": GEAR, "crown": CROWN, "trophy": TROPHY, "heart": HEART, "pin": PIN, "hand": HAND, "sleep": SLEEP,
    # The guide's own arrow, in the gold and orange of the arrow that floats over its goal, so that it is not taken
    # for the green arrow of a level pad.
    "guide_arrow": arrow(GOLD, "#E8762B"),
    "arrow_up": UP, "arrow_right": put(arrow(GOLD, "#F5A92E"), 64, 64, 1, 90), "arrow_down": put(arrow(GOLD, "#F5A92E"), 64, 64, 1, 180),
    "sound": path("M12 48 H34 L66 20 V108 L34 80 H12Z", BLUE) + tube("M84 48 Q94 64 84 80 M100 32 Q122 64 100 96", WHITE, 6) + shine("M39 54 L55 40"),
    "vibration": box(39, 12, 50, 104, 12, SLATE) + flat(box(46, 24, 36, 72, 5, BLUE_LIGHT) + disc(64, 105, 4, STEEL))
    + tube("M22 38 L12 51 L22 64 L12 77 L22 90 M106 38 L116 51 L106 64 L116 77 L106 90", GOLD, 4),
    "smile": face(GOLD, "#F5A92E", CHEEKS + line("M34 54 Q43 41 52 54 M76 54 Q85 41 94 54", INK, 6) + path("M42 70 H86 C84 104 44 104 42 70Z", RED_DARK)),
    "angry": face("#FF8062", RED, line("M32 42 L54 54 M96 42 L74 54 M44 94 Q64 76 84 94", INK, 7) + flat(dots([(44, 63), (84, 63)], 6.5, INK))),
    "medal_1": medal(GOLD, GOLD_DARK, "M55 42 L66 34 V70"),
    "medal_2": medal(STEEL, STEEL_DARK, "M52 43 C54 29 78 31 75 46 Q72 55 53 69 H77"),
    "medal_3": medal("#EDA978", "#BF7444", "M53 38 C66 26 86 46 63 51 C88 54 70 80 52 66"),
    "level": badge(GOLD, GOLD_DARK), "level_ahead": badge(STEEL, STEEL_DARK),
    "focus": disc(60, 68, 50, RED) + flat(disc(60, 68, 36, WHITE) + disc(60, 68, 23, RED) + disc(60, 68, 10, WHITE))
    + tube("M62 66 L100 28", WOOD, 4) + path("M90 38 V22 L105 8 L108 21 L121 24 L106 38Z", BLUE),
    "unstuck": stroked(disc(64, 64, 39), WHITE, 30)
    + "".join(put(flat(path("M44 14 Q64 6 84 14 L73 42 Q64 38 55 42Z", RED)), 64, 64, 1, turn) for turn in (45, 135, 225, 315))
    + disc(64, 64, 54) + disc(64, 64, 24),
    "challenge": tube("M26 14 V116", WOOD, 7) + path("M32 18 C60 4 80 32 114 18 V74 C80 88 60 60 32 74Z", PURPLE) + put(STAR, 72, 46, 0.36),
}
