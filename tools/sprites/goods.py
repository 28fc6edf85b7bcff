"""Currencies, rewards and what the restaurant serves."""

from pen import *

DOLLAR = "M76 50 C70 41 52 43 52 54 C52 66 77 61 77 74 C77 86 57 87 51 77 M64 36 V92"
MONEY_FLAT = (box(10, 40, 108, 60, 9, GREEN_DARK) + box(10, 28, 108, 60, 9, GREEN)
              + stroked(box(20, 38, 88, 40, 5), GREEN_LIGHT, 3) + flat(disc(64, 58, 23, GREEN_LIGHT))
              + put(line(DOLLAR, GREEN_DARK, 9), 64, 58, 0.58))
MONEY = put(MONEY_FLAT, 64, 64, 0.98, -14)
BUNDLE = (path("M10 56 V78 L52 102 L118 68 V46Z", GREEN_DARK) + line("M14 69 L52 90 L114 59", GREEN, 3)
          + path("M10 56 L76 24 L118 46 L52 80Z", GREEN) + flat(oval(33, 57, 8, 5, GREEN_LIGHT))
          + flat(oval(95, 46, 8, 5, GREEN_LIGHT)) + path("M35 44 L53 35 L95 58 V80 L77 89 V67Z", PAPER))
MONEY_STACK = put(BUNDLE, 64, 81) + put(BUNDLE, 64, 53, 0.96)
COIN = (disc(64, 67, 52, GOLD_DARK) + disc(64, 61, 52, GOLD) + stroked(disc(64, 61, 39), GOLD_DARK, 4)
        + put(line(DOLLAR, GOLD_DARK, 9), 64, 61, 0.85) + shine("M23 46 Q29 28 46 21"))
DIAMOND = shaded("M34 20 H94 L119 52 L64 114 L9 52Z", BLUE,
                 path("M34 20 L44 52 H9Z M64 20 L84 52 H44Z", BLUE_LIGHT) + path("M44 52 H84 L64 114Z", "#84D8FC")
                 + path("M84 52 H119 L64 114Z", BLUE_DARK)) + sparkle(40, 40, 13)
HANGER = "M55 42 C55 30 73 30 73 42 C73 49 64 49 64 57 L92 77 Q95 83 88 83 H40 Q33 83 36 77 L64 57"
DRESS_COIN = (disc(64, 67, 52, PURPLE_DARK) + disc(64, 61, 52, PURPLE) + flat(disc(64, 61, 41, PURPLE_DARK))
              + line(HANGER, WHITE, 7) + shine("M21 46 Q27 27 46 19", 4))
STAR_SHAPE = ("M58 14 Q64 4 70 14 L83 40 L112 44 Q123 47 115 56 L95 76 L99 105 Q100 117 89 112 L64 99 L39 112 "
              "Q28 117 29 105 L33 76 L13 56 Q5 47 16 44 L45 40Z")


def star(fill, shade):
    underside = "M119 50 L95 76 L99 109 L94 114 L64 99 L34 114 L29 108 L31 93 Q86 96 119 50Z"
    return shaded(STAR_SHAPE, fill, path(underside, shade)) + shine("M30 54 L51 50 L60 32")


def sack(fill, shade, emblem):
    return (path("M50 40 L38 14 Q48 7 55 15 Q64 5 73 15 Q80 7 90 14 L78 40Z", fill)
            + shaded("M48 38 C8 62 4 118 44 118 H84 C124 118 120 62 80 38Z", fill,
                     path("M100 57 C120 86 114 118 84 118 H44 Q22 118 18 100 C70 116 108 104 100 57Z", shade))
            + box(43, 33, 42, 11, 5, RED) + emblem + shine("M28 80 Q30 66 40 57"))


def heap(item, places):
    return "".join(put(item, *place) for place in places)


def chest(item, fill, shade):
    return (path("M18 64 L22 24 Q23 13 36 13 H92 Q105 13 106 24 L110 64Z", shade)
            + heap(item, [(64, 38, 0.4, 0), (36, 55, 0.38, -20), (92, 55, 0.38, 20), (64, 60, 0.38, 6)])
            + box(13, 68, 102, 48, 8, fill) + flat(box(16, 102, 96, 11, 4, shade)) + box(23, 68, 13, 48, 2, GOLD)
            + box(92, 68, 13, 48, 2, GOLD) + box(9, 65, 110, 14, 6, GOLD) + box(53, 71, 22, 26, 7, GOLD_LIGHT)
            + line("M64 81 V87"))


STAR = star(GOLD, "#F5A92E")
MONEY_BAG = sack("#EBC283", "#D5A15F", put(line(DOLLAR, GREEN_DARK, 11), 64, 81, 0.8))
MONEY_CHEST = chest(MONEY_FLAT, WOOD, WOOD_DARK)
DIAMONDS = [
    heap(DIAMOND, [(84, 56, 0.62, 16), (48, 74, 0.7, -12)]),
    heap(DIAMOND, [(34, 54, 0.5, -22), (94, 54, 0.5, 22), (64, 76, 0.72, 0)]),
    heap(DIAMOND, [(64, 32, 0.48, 0), (42, 60, 0.46, -16), (86, 60, 0.46, 16), (28, 92, 0.42, -24),
                   (100, 92, 0.42, 24), (64, 92, 0.54, 0)]),
    sack(PURPLE, PURPLE_DARK, put(DIAMOND, 64, 81, 0.46)),
    chest(DIAMOND, WOOD, WOOD_DARK),
    chest(DIAMOND, PURPLE, PURPLE_DARK) + heap(DIAMOND, [(20, 106, 0.3, -18), (108, 106, 0.3, 18)])
    + sparkle(12, 30, 11, GOLD) + sparkle(117, 20, 10, GOLD),
]
DRESS_COINS = heap(DRESS_COIN, [(64, 38, 0.58), (37, 82, 0.58), (90, 84, 0.62)])
GIFT = (path("M64 42 C40 0 12 30 40 42Z", GOLD) + path("M64 42 C88 0 116 30 88 42Z", GOLD)
        + box(21, 58, 86, 58, 8, RED) + flat(box(24, 64, 80, 10, 0, RED_DARK)) + box(13, 41, 102, 25, 7, RED)
        + box(53, 41, 22, 75, 3, GOLD) + shine("M23 51 H40"))


def ticket(fill, emblem):
    return put(path("M18 32 H110 Q117 32 117 39 V53 C103 53 103 75 117 75 V89 Q117 96 110 96 H18 Q11 96 11 89 V75 "
                    "C25 75 25 53 11 53 V39 Q11 32 18 32Z", fill) + emblem + shine("M21 42 H36"), 64, 64, 1, -14)


PIZZA = put(shaded("M20 32 Q64 12 108 32 L68 116 Q64 122 60 116Z", "#FFD75E",
                   path("M20 32 Q64 12 108 32 L101 46 Q64 28 27 46Z", RED))
            + stroked(dots([(50, 57), (78, 62), (62, 87)], 9, RED), RED_DARK, 3)
            + line("M63 47 L68 45 M50 74 L53 77 M73 79 L76 77", GREEN_DARK, 4)
            + tube("M20 28 Q64 6 108 28", CRUST, 13) + shine("M30 22 Q42 17 54 16", 4), 62, 66, 0.98, 18)
CUP = "M30 40 H98 L90 111 Q89 119 81 119 H47 Q39 119 38 111Z"
JUICE = (tube("M68 44 L74 14 L94 9", RED, 6)
         + shaded(CUP, ORANGE, path("M30 40 H98 L96 54 H32Z", GOLD_LIGHT) + path("M84 54 H96 L89 118 H76Z", "#F5832A"))
         + box(24, 33, 80, 13, 6, WHITE) + stroked(disc(64, 84, 16, GOLD), PAPER, 4)
         + line("M64 70 V98 M52 77 L76 91 M76 77 L52 91", PAPER, 2.5) + shine("M41 60 L43 78", 4))
BURGER = (path("M16 90 H112 Q112 114 90 114 H38 Q16 114 16 90Z", CRUST) + box(11, 75, 106, 20, 10, WOOD_DARK)
          + path("M16 70 H112 L100 79 H88 L74 92 L58 79 H26Z", GOLD)
          + path("M12 60 H116 Q122 74 106 72 Q96 81 85 72 Q74 80 64 72 Q54 80 43 72 Q32 81 22 72 Q6 74 12 60Z", GREEN)
          + path("M14 56 C14 4 114 4 114 56 Q114 62 106 62 H22 Q14 62 14 56Z", CRUST)
          + line("M60 30 H64 M80 34 L84 36 M70 46 H74 M92 47 L95 49 M48 44 L52 43", PAPER, 4)
          + shine("M27 46 Q31 35 42 30"))
SHAKE = (tube("M76 36 L88 9", BLUE, 6) + path("M33 50 C26 34 42 28 48 30 C50 14 78 14 80 30 C88 28 102 34 95 50Z", WHITE)
         + disc(60, 17, 8, RED) + put(shaded(CUP, PINK, path("M34 72 H94 L92 92 H36Z", WHITE)), 64, 69, 0.92)
         + box(27, 45, 74, 12, 6, MINT) + shine("M44 64 L45 70", 4))


def carton(fill, shade, emblem):
    return (path("M9 54 V76 L64 106 L119 76 V54Z", fill) + path("M64 84 V106 L119 76 V54Z", shade)
            + path("M9 54 L64 24 L119 54 L64 84Z", PAPER) + emblem)


BOX = carton(RED, RED_DARK, stroked(oval(64, 54, 25, 14, GOLD), CRUST, 5)
             + flat(oval(54, 52, 5, 3, RED) + oval(72, 49, 5, 3, RED) + oval(68, 59, 5, 3, RED)))
BOXES = put(BOX, 64, 86, 0.86) + put(BOX, 64, 64, 0.86) + put(BOX, 64, 42, 0.86)
BAG = (line("M46 40 C46 2 82 2 82 40", INK, 6) + path("M25 36 H103 L109 110 Q109 118 101 118 H27 Q19 118 19 110Z", MINT)
       + put(BURGER, 64, 78, 0.48) + shine("M33 47 L32 62"))
# The later worlds pack burgers and shakes in bags where the pizzeria boxes its pizzas.
BAGS = put(BAG, 36, 72, 0.66, -10) + put(BAG, 92, 72, 0.66, 10) + put(BAG, 64, 62, 0.74)

ICONS = {
    "money": MONEY, "money_stack": MONEY_STACK, "money_bag": MONEY_BAG, "money_chest": MONEY_CHEST, "coin": COIN,
    "diamond": DIAMOND, "dress_coin": DRESS_COIN, "dress_coins": DRESS_COINS, "exp": star(BLUE, "#36A5E6"),
    "star": STAR, "star_empty": stroked(path(STAR_SHAPE, "#DCC3A0"), "#B79B78", 5), "gift": GIFT,
    "ticket": ticket(BLUE, path("M54 47 L82 64 L54 81Z", WHITE)), "pass": ticket(GOLD, put(star(WHITE, CREAM), 64, 64, 0.42)),
    "pizza": PIZZA, "juice": JUICE, "burger": BURGER, "shake": SHAKE, "box": BOX, "bag": BAG, "capacity": BOXES,
    **{f"diamonds_{n}": drawing for n, drawing in enumerate(DIAMONDS, 1)},
}
