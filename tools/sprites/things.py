"""Stations, vehicles, people and tools, drawn small enough for a pad or a corner of the screen."""

from goods import BAG, BAGS, BOX, BOXES, BURGER, COIN, JUICE, MONEY_STACK, PIZZA, SHAKE, STAR
from pen import *
from signs import CROSS, CROWN, PIN, SLEEP, UP


def badged(drawing, badge):
    return put(drawing, 57, 58, 0.88) + put(badge, 97, 95, 0.48)


def wheels(*places):
    return dots(places, 15, SLATE) + flat(dots(places, 6, STEEL))


def person(shirt, hat):
    return (path("M22 119 C22 78 106 78 106 119Z", shirt) + disc(64, 58, 34, SKIN)
            + flat(dots([(51, 62), (77, 62)], 4.5, INK)) + flat(dots([(42, 73), (86, 73)], 5, RED), 0.4)
            + line("M56 75 Q64 82 72 75", INK, 4) + hat)


def cap(fill):
    return path("M30 46 C28 2 100 2 98 46Z", fill) + box(24, 39, 90, 11, 5.5, fill) + flat(disc(64, 27, 6, WHITE))


def awning(left, top, stripes, width, height, colours):
    return "".join(path(f"M{left + i * width} {top} h{width} v{height} a{width / 2} {width / 2.4:.1f} 0 0 1 {-width} 0Z",
                        colours[i % 2]) for i in range(stripes))


HAIR = path("M29 58 C18 6 110 6 99 58 Q88 50 82 38 Q60 52 38 46Z", WOOD_DARK)
STAFF = person(RED, cap(RED))
GUEST = person(BLUE, HAIR)
SHOE = (line("M6 48 H20 M4 66 H16", BLUE, 6)
        + path("M28 88 V34 Q28 26 36 30 Q52 42 62 26 Q68 22 71 30 C76 56 92 60 106 64 Q120 70 120 88Z", RED)
        + box(24, 84, 99, 18, 8, WHITE) + line("M64 50 L73 45 M72 61 L81 54", WHITE, 5) + shine("M38 46 V62"))
# The red oven mitt with a gold star that the cook wears, and that lies on the floor as the pickup.
GLOVE = (path("M44 70 C18 70 12 44 28 38 C38 34 46 46 50 56Z", "#FF5A4A")
         + shaded("M40 96 C28 72 26 36 50 20 C74 6 104 22 102 50 C101 70 96 84 92 96Z", "#FF5A4A",
                  path("M100 58 C98 76 94 86 90 96 H66 C86 86 96 74 100 58Z", "#E0443A"))
         + put(STAR, 70, 52, 0.34) + box(34, 90, 66, 26, 11, WHITE) + shine("M42 44 Q46 30 58 24"))
DUCK = (path("M98 38 Q122 34 120 46 Q114 56 96 54Z", ORANGE)
        + path("M54 62 C36 34 56 14 76 14 C104 14 110 46 96 62 C124 84 104 114 76 114 H48 C18 114 6 86 10 56 Q30 72 54 62Z", GOLD)
        + path("M36 82 Q56 74 74 82 C72 104 42 104 36 82Z", "#F5A92E") + flat(disc(84, 37, 5.5, INK)) + shine("M58 38 Q60 27 70 24"))


def scooter(fill, load=""):
    return (wheels((30, 101), (102, 101)) + load + tube("M100 84 L90 30 H76", STEEL, 5)
            + path("M10 96 C8 66 34 64 58 68 V84 H76 Q88 72 84 48 H98 L106 78 Q120 82 121 96Z", fill)
            + box(20, 58, 42, 12, 6, WOOD_DARK) + disc(100, 40, 8, GOLD_LIGHT) + shine("M21 86 Q23 79 32 78", 4))


SCOOTER = scooter(BLUE)


def delivery(meal):
    return scooter(RED, box(10, 18, 46, 42, 7, GOLD) + put(meal, 33, 39, 0.27))


DELIVERY = delivery(PIZZA)
CAR = (path("M8 88 V74 Q8 62 22 60 L34 34 Q37 28 46 28 H76 Q83 28 87 34 L100 58 Q120 62 120 76 V88 Q120 94 114 94 H14 Q8 94 8 88Z", RED)
       + path("M35 59 L44 39 H58 V59Z M68 39 H78 L89 59 H68Z", BLUE_LIGHT) + flat(oval(111, 73, 5, 6, GOLD_LIGHT))
       + wheels((35, 94), (93, 94)) + shine("M18 72 H34", 4))
ROBOT = (line("M64 36 V18") + disc(64, 14, 7, RED) + path("M24 102 L14 118 H44 L46 104 M104 102 L114 118 H84 L82 104", GOLD)
         + path("M14 94 C10 10 118 10 114 94Z", WHITE) + box(32, 50, 64, 32, 15, SLATE)
         + line("M45 69 Q51 59 57 69 M71 69 Q77 59 83 69", "#7DF3FF", 5) + box(8, 90, 112, 18, 9, BLUE))
def shop(stripes):
    return (box(19, 50, 90, 66, 6, CREAM) + box(29, 76, 26, 40, 4, WOOD) + box(66, 76, 33, 25, 4, BLUE_LIGHT)
            + box(22, 14, 84, 18, 6, GOLD) + awning(9, 30, 5, 22, 24, stripes))


SHOP = shop((RED, WHITE))
MAP = (path("M10 38 L46 28 L82 38 L118 28 V104 L82 114 L46 104 L10 114Z", GREEN_LIGHT) + path("M46 28 L82 38 V114 L46 104Z", "#8FD16A")
       + path("M82 92 Q96 70 118 74 V104 L82 114Z", BLUE) + line("M22 96 L27 90 M36 84 L43 82 M54 82 L60 81", RED, 5) + put(PIN, 72, 42, 0.62))
SHIRT = (path("M44 18 Q64 34 84 18 L120 42 L106 66 L94 59 V108 Q94 114 88 114 H40 Q34 114 34 108 V59 L22 66 L8 42Z", PINK)
         + put(STAR, 64, 70, 0.36) + shine("M22 44 L40 31"))
CLIPBOARD = (box(20, 16, 88, 104, 11, WOOD) + box(30, 28, 68, 82, 5, WHITE) + box(45, 8, 38, 22, 8, STEEL)
             + line("M39 50 L44 55 L53 44 M39 73 L44 78 L53 67", GREEN, 5) + line("M62 51 H88 M62 74 H88 M42 96 H88", STEEL_DARK, 5))
LIVE = (path("M88 60 L119 42 V98 L88 80Z", SLATE) + box(9, 34, 84, 72, 16, PURPLE) + stroked(disc(51, 70, 17, RED), WHITE, 7)
        + line("M36 22 Q51 12 66 22", RED, 6) + shine("M19 56 Q19 44 31 44"))
PHONE = (path("M24 18 Q36 8 44 20 L53 36 Q56 44 44 52 Q54 74 76 84 Q84 72 92 75 L108 84 Q120 92 110 104 C82 142 -14 46 24 18Z", GREEN)
         + line("M72 36 Q88 40 92 56 M76 16 Q106 22 112 52", INK, 6) + shine("M26 32 Q22 40 26 52"))
TOILET = (box(18, 14, 36, 58, 7, WHITE) + box(14, 10, 44, 13, 5, BLUE) + path("M44 94 L38 118 H90 L82 94Z", STEEL)
          + path("M18 70 H110 C108 112 26 112 18 70Z", WHITE) + box(14, 61, 102, 14, 7, BLUE) + line("M29 36 H38"))
CHAIR = (tube("M42 20 V114 M88 80 V114 M88 20 V70", WOOD, 7) + box(34, 14, 62, 34, 10, RED) + box(28, 68, 74, 18, 8, RED))
TABLE = (box(57, 66, 14, 44, 2, WOOD) + box(36, 105, 56, 13, 6, WOOD_DARK)
         + path("M9 46 V62 C20 94 108 94 119 62 V46Z", RED_DARK) + oval(64, 46, 55, 26, RED) + oval(64, 45, 27, 13, WHITE)
         + flat(oval(64, 45, 17, 7, GOLD)))
OVEN = (box(74, 9, 22, 36, 4, STEEL_DARK) + path("M14 98 C8 4 120 4 114 98Z", RED) + path("M36 98 C34 44 94 44 92 98Z", INK)
        + flat(path("M48 96 Q42 82 54 74 Q56 82 60 80 Q58 70 68 64 Q86 84 80 96Z", ORANGE) + oval(65, 91, 8, 8, GOLD_LIGHT))
        + box(8, 96, 112, 21, 7, CREAM) + shine("M28 64 Q33 47 48 40"))
JUICER = (tube("M92 34 H108 Q110 62 88 66", STEEL, 5) + shaded("M30 24 H94 L86 84 H38Z", ORANGE, path("M30 24 H94 L92 42 H32Z", BLUE_LIGHT))
          + box(26, 12, 72, 14, 6, GREEN) + path("M36 82 H88 L98 112 Q99 118 92 118 H32 Q25 118 26 112Z", GREEN) + disc(62, 100, 8, WHITE)
          + shine("M43 50 L46 70"))
TILL = (box(76, 30, 12, 26, 2, STEEL_DARK) + box(56, 12, 52, 26, 7, GREEN_LIGHT) + box(28, 28, 22, 30, 2, WHITE)
        + path("M24 52 H104 L114 92 H14Z", RED) + flat(dots([(x, y) for x in (40, 56, 72, 88) for y in (65, 80)], 5, WHITE))
        + box(9, 90, 110, 26, 7, STEEL) + line("M54 103 H74") + line("M70 25 H96", GREEN_DARK))
DOOR = (path("M24 114 V48 C24 -2 104 -2 104 48 V114Z", WOOD) + path("M41 58 V48 C41 20 87 20 87 48 V58Z", BLUE_LIGHT) + line("M64 28 V58", INK, 4)
        + disc(88, 80, 6, GOLD) + box(14, 108, 100, 12, 5, STEEL))
BIN = (box(50, 10, 28, 18, 6) + path("M26 38 H102 L95 110 Q94 118 86 118 H42 Q34 118 33 110Z", GREEN) + box(17, 24, 94, 18, 8, GREEN_DARK)
       + line("M47 58 L49 102 M64 58 V102 M81 58 L79 102", GREEN_DARK, 6))
HAMMER = put(box(55, 40, 18, 82, 8, WOOD) + box(24, 10, 80, 38, 9, STEEL) + flat(box(27, 35, 74, 10, 4, STEEL_DARK)) + shine("M35 21 H56"), 60, 66, 1, 35)
FENCE = (box(6, 52, 116, 13, 4, WOOD) + box(6, 86, 116, 13, 4, WOOD)
         + "".join(path(f"M{x} 114 V36 l13 -18 l13 18 V114Z", PAPER) for x in (15, 51, 87)))
BRIEFCASE = (tube("M46 38 V20 H82 V38", WOOD_DARK, 5) + box(10, 36, 108, 76, 12, WOOD) + line("M11 66 Q64 86 117 66") + box(54, 66, 20, 21, 5, GOLD)
             + shine("M22 48 H42"))
# The later worlds' grill: a barbecue with a patty on its bars, over embers, under a chimney.
GRILL = (box(80, 10, 18, 30, 4, STEEL_DARK) + path("M12 56 H116 C116 104 12 104 12 56Z", RED)
         + flat(path("M40 92 Q36 80 46 74 Q48 82 52 80 Q52 70 62 66 Q80 82 74 92Z", ORANGE))
         + box(8, 44, 112, 16, 7, STEEL) + oval(64, 42, 26, 9, WOOD_DARK) + line("M28 52 H100", STEEL_DARK, 4)
         + tube("M40 98 L30 118 M88 98 L98 118", STEEL_DARK, 5) + shine("M24 68 Q30 82 42 88"))
SHAKER = (tube("M92 34 H108 Q110 62 88 66", STEEL, 5) + shaded("M30 24 H94 L86 84 H38Z", PINK, path("M30 24 H94 L92 42 H32Z", WHITE))
          + box(26, 12, 72, 14, 6, MINT) + path("M36 82 H88 L98 112 Q99 118 92 118 H32 Q25 118 26 112Z", MINT) + disc(62, 100, 8, WHITE)
          + shine("M43 50 L46 70"))


def plate(meal):
    return (disc(64, 64, 38, WHITE) + put(meal, 64, 66, 0.42) + tube("M14 50 V110 M7 22 V42 Q14 54 21 42 V22", STEEL, 3)
            + path("M110 110 V70 H104 Q102 30 120 18 V110 Q115 116 110 110Z", STEEL))


def eat_speed(meal):
    return badged(disc(64, 64, 54, WHITE) + stroked(disc(64, 64, 42), STEEL, 4) + put(meal, 64, 66, 0.66), BOLT)


def meals(meal, drink):
    return put(drink, 88, 58, 0.72, 8) + put(meal, 46, 72, 0.74)


PLATE = plate(PIZZA)
BOLT = path("M76 8 L22 72 H56 L48 120 L106 50 H70Z", GOLD) + shine("M42 62 L60 40")
COFFEE = (tube("M90 60 C122 54 120 94 86 92", WHITE, 7) + path("M18 48 H96 V78 C96 122 18 122 18 78Z", RED) + oval(57, 48, 39, 10, WOOD_DARK)
          + box(10, 107, 98, 12, 6, WHITE) + line("M44 28 C34 20 52 16 44 8 M68 28 C58 20 76 16 68 8", STEEL_DARK) + shine("M29 68 V82"))
MOON = path("M62 10 C-12 22 2 128 78 116 Q106 110 117 80 C72 98 38 54 62 10Z", GOLD_LIGHT) + put(STAR, 94, 38, 0.4)

ICONS = {
    "staff": STAFF, "guest": GUEST, "vip": put(person(PURPLE, ""), 64, 70, 0.92) + put(CROWN, 64, 27, 0.52),
    "courier": person(GOLD, cap(ORANGE)), "streamer": badged(person(PINK, HAIR), LIVE), "sleeper": badged(GUEST, SLEEP),
    "speed": SHOE, "glove": GLOVE, "income": badged(MONEY_STACK, UP), "duck": DUCK, "scooter": SCOOTER, "delivery": DELIVERY,
    "staff_speed": badged(STAFF, BOLT), "staff_capacity": badged(STAFF, BOXES), "eat_speed": eat_speed(PIZZA),
    "oven_speed": badged(OVEN, BOLT), "sell_price": badged(PIZZA, COIN), "pack_price": badged(BOX, COIN),
    "car": CAR, "robot": ROBOT, "shop": SHOP, "map": MAP, "dress": SHIRT, "mission": CLIPBOARD, "live": LIVE, "phone": PHONE,
    "toilet": TOILET, "no_seat": badged(CHAIR, CROSS), "table": TABLE, "oven": OVEN, "juicer": JUICER, "till": TILL,
    "door": DOOR, "bin": BIN, "build": HAMMER, "area": FENCE, "special_area": badged(FENCE, STAR), "office": BRIEFCASE,
    "plate": PLATE, "snack": PIZZA, "bolt": BOLT, "rest": COFFEE, "offline": MOON, "meal": meals(PIZZA, JUICE),
}

# The icons that the later worlds, which sell burgers and shakes from grills, draw otherwise. A place may have its own,
# as `icon_shop` has the stripes of its awning; see make-sprites.
LATER_WORLDS = {
    "oven": GRILL, "oven_speed": badged(GRILL, BOLT), "juicer": SHAKER, "sell_price": badged(BURGER, COIN),
    "eat_speed": eat_speed(BURGER), "plate": plate(BURGER), "snack": BURGER, "meal": meals(BURGER, SHAKE), "delivery": delivery(BURGER),
    "box": BAG, "capacity": BAGS, "staff_capacity": badged(STAFF, BAGS), "pack_price": badged(BAG, COIN),
}
