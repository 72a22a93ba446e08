#!/usr/bin/env python3
"""Writes every picture of level 4 (the toy room) as SVG under assets/level4/.

The toy room is drawn once, in the main room's coordinates; every close view is that drawing
through a camera, so the doll on her chair, the star chest, the floor cushion, the birthday
table, the plush lion, the three wall pictures and the door sit in the same places and the same
light everywhere. A state change (shoes on the doll, the chest open, the cushion pushed aside,
the door open) changes only that object.

Clues: the doll's big green eyes and her book "I SPY", with a green eye round a dot on its cover
(lock "Sight": the dot is the mark the lock's green carries); the wall pictures,
left to right robot, explorer, aeroplane (the picture lock's order; its cells are the same
drawings); the lion's name tag "SHEER" and the five candles on the cake ("Lion + Candles").

Usage: tools/level4_art.py [OUT_DIR]    (default: assets/level4 beside tools/)
"""
import math
import sys
from functools import partial

from artkit import *  # noqa: F401,F403 (the drawing kit is this script's vocabulary)
from keys import flat_key, keypad  # the lounge draws the same key and code panel in its own brass

# ---------------------------------------------------------------------------------------------
# Palette: lavender nursery walls, honey floor, white trim, candy colours; gold for what the
# player can use (the key, the chest's lock, the keypad's frame).

LAV_TOP, LAV_MID, LAV_LOW = "#7d68b0", "#a390d0", "#b8a8de"
TRIM, TRIM_SH = "#f5f0fb", "#d6cce8"
FLOOR_HI, FLOOR_LO = "#dcaa6c", "#a8733e"
GOLD_LO, GOLD, GOLD_HI = "#a8740e", "#f2c230", "#fff0a0"
INK = "#2b2140"

FLOOR_Y = 178.0  # where the wall meets the floor
EYE = (240.0, 70.0)  # the vanishing point: we stand and look down into the room a little

DEFS = Defs()
DEFS.linear("wall", [(0, LAV_TOP), (0.6, LAV_MID), (1, LAV_LOW)], y1=-32, y2=FLOOR_Y, user=True)
DEFS.linear("floor", [(0, FLOOR_HI), (1, FLOOR_LO)], y1=FLOOR_Y, y2=352, user=True)
DEFS.radial("lampWash", [(0, "#fff2d6", 0.55), (0.35, "#ffe2b0", 0.22), (1, "#ffe2b0", 0)],
            cx=250, cy=40, r=300, user=True)
DEFS.radial("floorLight", [(0, "#fff0c8", 0.4), (1, "#fff0c8", 0)], cx=250, cy=230, r=230,
            user=True, squash=0.4)
DEFS.radial("vignette", [(0.5, "#140c24", 0), (1, "#140c24", 0.55)], cx=240, cy=160, r=380, user=True)
DEFS.linear("gold", [(0, GOLD_HI), (0.5, GOLD), (1, GOLD_LO)])
DEFS.linear("doorWood", [(0, "#e9b980"), (1, "#c88f55")], x2=1, y2=0)
DEFS.linear("chest", [(0, "#5d4fc4"), (1, "#3b2f94")])
DEFS.linear("chestLid", [(0, "#7b6de0"), (1, "#5d4fc4")])
DEFS.linear("velvet", [(0, "#1c1436"), (1, "#2c2052")])
DEFS.linear("cushion", [(0, "#ff9fb4"), (1, "#e0607e")])
DEFS.linear("frosting", [(0, "#fff4f8"), (1, "#f7c6d6")])
DEFS.linear("sponge", [(0, "#f9a9c2"), (1, "#e07898")])
DEFS.linear("mane", [(0, "#e08a2c"), (1, "#b45a16")])
DEFS.linear("outside", [(0, "#bfe6f7"), (0.55, "#fff6d6"), (1, "#ffe08a")])
DEFS.radial("doorGlow", [(0, "#fff4c8", 0.6), (1, "#fff4c8", 0)], cx=97, cy=110, r=140, user=True)
DEFS.linear("sky", [(0, "#8fd0f2"), (1, "#d8f0fb")])
DEFS.linear("sunny", [(0, "#ffd95a"), (1, "#ffb938")])
DEFS.linear("mint", [(0, "#7fdcc8"), (1, "#4fb8a6")])
DEFS.linear("metal", [(0, "#e4ecf4"), (1, "#98a8bc")], x2=1, y2=0)


shadow = partial(shadow_ell, sd=3, fill="#24143c")  # the toy room's soft shadows, in its plum


def toward_eye(x, y, k):
    return toward((x, y), EYE, k)


# ---------------------------------------------------------------------------------------------
# The three characters of the wall and of the picture lock, each drawn in a 50 x 50 box.

def robot():
    o = [rect(0, 0, 50, 50, "url(#mint)"),
         circ(10, 10, 3, "#ffffff", opacity=0.35), circ(41, 14, 2, "#ffffff", opacity=0.35),
         line(25, 10, 25, 4.5, "#4a5668", 1.4), circ(25, 4, 2.6, "#f04a4a"),
         rect(13, 10, 24, 17, "url(#metal)", 3, stroke="#4a5668", stroke_width=1.2),
         rect(9.5, 15, 3.5, 7, "#98a8bc", 1), rect(37, 15, 3.5, 7, "#98a8bc", 1),
         circ(19.5, 17.5, 3.6, "#ffffff", stroke="#4a5668", stroke_width=1),
         circ(30.5, 17.5, 3.6, "#ffffff", stroke="#4a5668", stroke_width=1),
         circ(20, 17.8, 1.6, "#2a3550"), circ(31, 17.8, 1.6, "#2a3550"),
         rect(20, 22.5, 10, 2.2, "#4a5668", 1),
         rect(22, 27, 6, 2.5, "#6a7688"),
         rect(11, 29, 28, 16, "url(#metal)", 3, stroke="#4a5668", stroke_width=1.2),
         rect(17, 32.5, 16, 8, "#2a3550", 1.5),
         circ(21, 36.5, 1.8, "#ffd84a"), circ(25, 36.5, 1.8, "#f04a4a"), circ(29, 36.5, 1.8, "#5ad05a"),
         path("M11 32 Q4 36 5.5 42", stroke="#4a5668", stroke_width=3, stroke_linecap="round"),
         path("M39 32 Q46 36 44.5 42", stroke="#4a5668", stroke_width=3, stroke_linecap="round"),
         circ(5.5, 43, 2.3, "#98a8bc", stroke="#4a5668", stroke_width=0.8),
         circ(44.5, 43, 2.3, "#98a8bc", stroke="#4a5668", stroke_width=0.8),
         rect(15, 45, 7, 5, "#4a5668", 1), rect(28, 45, 7, 5, "#4a5668", 1)]
    return g(o)


def explorer():
    skin, hair, helmet = "#f2c9a0", "#c8481e", "#d8c08a"
    o = [rect(0, 0, 50, 50, "url(#sunny)"),
         path("M0 42 Q12 36 25 40 T50 38 V50 H0 Z", "#8cc45a"),
         # pigtails, curly and red
         circ(11, 25, 5, hair), circ(8.5, 31, 4, hair), circ(39, 25, 5, hair), circ(41.5, 31, 4, hair),
         # shirt: a striped sailor top, and a satchel strap
         path("M13 50 Q13 38 25 37 Q37 38 37 50 Z", "#2f6fd0"),
         path("M15 43 H35 M14 47 H36", stroke="#ffffff", stroke_width=1.6),
         line(16, 38.5, 33, 50, "#7a4a22", 2.2),
         ell(25, 26, 10.5, 11, skin),
         circ(20.5, 26, 1.6, INK), circ(29.5, 26, 1.6, INK),
         circ(21, 25.4, 0.5, "#ffffff"), circ(30, 25.4, 0.5, "#ffffff"),
         circ(17.5, 30, 1.8, "#f28a8a", opacity=0.7), circ(32.5, 30, 1.8, "#f28a8a", opacity=0.7),
         circ(19, 29, 0.5, "#b7643a"), circ(21, 30, 0.5, "#b7643a"), circ(31, 29, 0.5, "#b7643a"),
         path("M21.5 32 Q25 35.5 28.5 32", stroke=INK, stroke_width=1.2, stroke_linecap="round"),
         # the explorer's round sun helmet with its brim
         ell(25, 18.5, 16, 3.2, "#b89a5e"),
         path("M13 18.5 Q13 5 25 5 Q37 5 37 18.5 Z", helmet),
         path("M13.5 15.5 H36.5", stroke="#8a6a36", stroke_width=1.6),
         path("M17 9 Q21 6.5 25 6.5", stroke="#fff4d0", stroke_width=1.2, stroke_linecap="round"),
         # binoculars round the neck
         rect(18, 37, 5.5, 7, "#2d2d38", 2), rect(26.5, 37, 5.5, 7, "#2d2d38", 2),
         rect(22.5, 38.5, 5, 2.5, "#2d2d38"),
         circ(20.7, 43, 1.6, "#7ab8e8"), circ(29.3, 43, 1.6, "#7ab8e8")]
    return g(o)


def aeroplane():
    red, red_lo = "#e8462e", "#b02a1a"
    o = [rect(0, 0, 50, 50, "url(#sky)"),
         ell(11, 12, 7, 3.5, "#ffffff", opacity=0.9), ell(16, 10, 5, 4, "#ffffff", opacity=0.9),
         ell(38, 40, 8, 3.5, "#ffffff", opacity=0.9), ell(43, 38, 5, 3.5, "#ffffff", opacity=0.9),
         # top wing behind, then the body, the tail fin and the lower wing in front
         path("M18 14 L34 14 Q36 14 35 17 L19 17 Q16 17 18 14 Z", red_lo),
         line(21, 17, 21.5, 31, "#6a4a2a", 1), line(31, 17, 30.5, 31, "#6a4a2a", 1),
         path("M8 27 Q10 21 22 21 L38 22 Q44 23 45 27 Q44 31 38 32 L20 33 Q10 33 8 27 Z", red),
         path("M38 22 L44 12 L47 12 L45 24 Z", red_lo),
         path("M9 27 Q11 23 20 22.5 L38 23", stroke="#ff9a84", stroke_width=1.2),
         ell(24, 24, 4.5, 2.5, "#2a3550"), ell(24.5, 23.5, 2.5, 1.2, "#7ab8e8"),
         circ(34, 27, 2.4, "#ffffff"), circ(34, 27, 1.2, red_lo),
         path("M15 30 L36 30 Q38 30 37 33.5 L16 33.5 Q13 33.5 15 30 Z", "#ff6a4a"),
         rect(5, 24.5, 3.5, 5, "#4a5668", 1),
         ell(4.5, 27, 1.6, 10, "#6a7688", opacity=0.55),
         line(20, 33, 18, 39, "#4a5668", 1), line(27, 33, 29, 39, "#4a5668", 1),
         circ(18, 40, 2.2, INK), circ(29, 40, 2.2, INK)]
    return g(o)


CHARACTERS = {"robot": robot, "explorer": explorer, "aeroplane": aeroplane}

# The wall, left to right: this order is the picture lock's solution.
FRAMES = [("robot", 262.0), ("explorer", 347.0), ("aeroplane", 422.0)]
FRAME_Y, FRAME_W = 30.0, 56.0


def wall_picture(kind, x):
    y, w = FRAME_Y, FRAME_W
    o = [rect(x + 2.5, y + 3, w, w, "#24143c", 1.5, opacity=0.35, filter=blur(2)),
         rect(x, y, w, w, "#fdfaff", 1.5),
         rect(x + w - 3, y, 3, w, TRIM_SH), rect(x, y + w - 3, w, 3, TRIM_SH),
         g(CHARACTERS[kind](), transform=f"translate({num(x + 4)} {num(y + 4)}) scale(0.96)"),
         rect(x + 4, y + 4, 48, 48, "none", stroke="#c9bde0", stroke_width=0.8)]
    return g(o)


# ---------------------------------------------------------------------------------------------
# The room: wall, trim, floor.

def wall():
    o = [rect(-160, -140, 800, FLOOR_Y + 140, "url(#wall)")]
    rng = Rng(44)
    for row in range(9):
        for col in range(16):
            x = -86 + col * 46 + (23 if row % 2 else 0) + rng.uni(-3, 3)
            y = -24 + row * 18
            if y > 122:
                continue
            s = 2.6
            o.append(path(f"M{num(x)} {num(y - s)} L{num(x + s * 0.3)} {num(y - s * 0.3)} L{num(x + s)} {num(y)} "
                          f"L{num(x + s * 0.3)} {num(y + s * 0.3)} L{num(x)} {num(y + s)} L{num(x - s * 0.3)} "
                          f"{num(y + s * 0.3)} L{num(x - s)} {num(y)} L{num(x - s * 0.3)} {num(y - s * 0.3)} Z",
                          "#ffffff", opacity=0.22))
    # beadboard below the rail, white trim
    o.append(rect(-160, 126, 800, FLOOR_Y - 126, "#ece5f6"))
    for i in range(100):
        x = -160 + i * 8
        o.append(line(x, 130, x, FLOOR_Y - 7, "#cfc3e3", 0.8))
    o.append(rect(-160, 124, 800, 5, TRIM) + rect(-160, 128.5, 800, 1.2, TRIM_SH))
    o.append(rect(-160, FLOOR_Y - 8, 800, 8, TRIM) + rect(-160, FLOOR_Y - 8, 800, 1, "#ffffff"))
    o.append(rect(-44, -32, 568, 410, "url(#lampWash)"))
    return g(o)


def floor():
    o = [rect(-160, FLOOR_Y, 800, 420 - FLOOR_Y, "url(#floor)")]
    o += floor_lines([240 + i * 26 for i in range(-12, 25)], EYE, FLOOR_Y, 352, "#8a5a2c", 0.7, opacity=0.55)
    for y in (190, 206, 228, 258, 298):
        o.append(line(-160, y, 640, y, "#8a5a2c", 0.5, opacity=0.35))
    o.append(rect(-160, FLOOR_Y, 800, 180, "url(#floorLight)"))
    o.append(rect(-160, FLOOR_Y, 800, 4, "#24143c", opacity=0.18, filter=blur(2)))
    # a round rainbow rug in the middle of the floor
    o.append(ell(262, 262, 120, 34, "#24143c", opacity=0.25, filter=blur(3)))
    for r, c in ((1.0, "#f47f94"), (0.84, "#ffc75a"), (0.68, "#8ed68a"), (0.52, "#7fb8f0"), (0.36, "#c9a6f0")):
        o.append(ell(262, 258, 118 * r, 32 * r, c))
    return g(o)


# ---------------------------------------------------------------------------------------------
# The door (its hotspot is 65..150 x 0..170) and its keypad on the wall just right of the frame,
# inside that hotspot: the room has nothing else there to tap.

DOOR_X0, DOOR_X1, DOOR_TOP = 70.0, 124.0, 30.0
TRIM_W = 5.0
KEYPAD = (132.0, 48.0, 147.0, 70.5)


def door(open_=False):
    x0, x1, y0, y1 = DOOR_X0, DOOR_X1, DOOR_TOP, FLOOR_Y - 1
    w, h = x1 - x0, y1 - y0
    t = TRIM_W
    o = [rect(x1 + t - 1, y0, 6, h, "#24143c", opacity=0.25, filter=blur(3)),
         rect(x0 - t, y0 - t, w + 2 * t, h + t, TRIM),
         rect(x1 + t - 2, y0 - t, 2, h + t, TRIM_SH)]
    if not open_:
        o.append(rect(x0, y0, w, y1 - y0, "url(#doorWood)"))
        top, low = (y0 + 8, h * 0.38), (y0 + h * 0.5, h * 0.5 - 8)
        for py, ph in (top, low):
            o.append(rect(x0 + 7, py, w - 14, ph, "#c48a50", 3))
            o.append(rect(x0 + 9, py + 2, w - 18, ph - 4, "#e2ad72", 2))
        # a star painted on the top panel: the toy room's door
        o.append(star(x0 + w / 2, top[0] + top[1] / 2, 13, "#ffd95a", stroke_linejoin="round", stroke="#c89a2a",
                      stroke_width=1.2))
        ky = y0 + h * 0.47
        o.append(circ(x1 - 8, ky + 1, 4.8, "#24143c", opacity=0.3, filter=blur(1)))
        o.append(circ(x1 - 8.5, ky, 4.4, "url(#gold)"))
        o.append(circ(x1 - 9.8, ky - 1.3, 1.3, GOLD_HI))
    else:
        o.append(rect(x0, y0, w, y1 - y0, "url(#outside)"))
        cx = x0 + w * 0.62
        o.append(circ(cx, y0 + h * 0.22, 11, "#fffbe8", opacity=0.9, filter=blur(3)) +
                 circ(cx, y0 + h * 0.22, 5.5, "#ffffff"))
        hill = y0 + h * 0.52
        o.append(path(f"M{num(x0)} {num(hill + 4)} Q{num(x0 + w * 0.3)} {num(hill - 6)} {num(x0 + w * 0.55)} "
                      f"{num(hill)} T{num(x1)} {num(hill - 2)} V{num(y1)} H{num(x0)} Z", "#9ccc6a"))
        o.append(path(f"M{num(x0)} {num(hill + 20)} Q{num(x0 + w * 0.4)} {num(hill + 12)} {num(x1)} {num(hill + 16)} "
                      f"V{num(y1)} H{num(x0)} Z", "#7ab450"))
        px = x0 + w * 0.45
        o.append(poly([(px - 4, hill + 6), (px + 4, hill + 6), (px + 15, y1), (px - 15, y1)], "#f2e2b0"))
        # the leaf has swung into the room on its left hinges
        sw = w * 0.4
        o.append(poly([(x0, y0), (x0 - sw, y0 - 8), (x0 - sw, y1 + 10), (x0, y1)], "#c88f55"))
        for f0, f1 in ((0.06, 0.44), (0.5, 0.95)):
            o.append(poly([(x0 - 5, y0 + h * f0), (x0 - sw + 4, y0 + h * f0 - 5), (x0 - sw + 4, y0 + h * f1 + 3),
                           (x0 - 5, y0 + h * f1)], "#b87e46"))
        o.append(poly([(x0 - sw, y0 - 8), (x0 - sw - 3, y0 - 7), (x0 - sw - 3, y1 + 9), (x0 - sw, y1 + 10)], "#8a5a2c"))
    return g(o)


def light_from_door():
    return g(rect(-44, -32, 400, 400, "url(#doorGlow)"),
             poly([(DOOR_X0, FLOOR_Y), (DOOR_X1, FLOOR_Y), (196, 352), (10, 352)], "#fff4c8", opacity=0.35))


# ---------------------------------------------------------------------------------------------
# The doll on her little chair (hotspot 0..65 x 50..200), with her book.

def doll(shoes):
    skin, hair, dress = "#f6d2b0", "#6a3a1e", "#ffcf4a"
    o = [shadow(34, 199, 34, 5, 0.35)]
    # the chair: back posts and rail behind her, seat, legs
    o.append(rect(4, 88, 5, 110, "#d07a9a", 2) + rect(56, 88, 5, 110, "#b8607f", 2))
    o.append(rect(4, 92, 57, 8, "#e792b0", 3) + rect(4, 110, 57, 5, "#e792b0", 2))
    o.append(circ(6.5, 88, 4, "#f5b4ca") + circ(58.5, 88, 4, "#f5b4ca"))
    o.append(poly([(0, 142), (66, 142), (62, 150), (3, 150)], "#f5b4ca"))
    o.append(rect(3, 150, 59, 5, "#c86a8c"))
    o.append(rect(8, 155, 4, 43, "#b8607f", 1) + rect(53, 155, 4, 43, "#a45472", 1))
    # hair behind, body, arms
    o.append(ell(32, 80, 19, 17, hair))
    o.append(path("M16 140 Q14 112 32 104 Q50 112 48 140 Z", dress))
    o.append(path("M22 106 Q32 112 42 106 L40 103 Q32 108 24 103 Z", "#ffffff"))
    o.append(path("M18 118 Q10 128 16 136", stroke=skin, stroke_width=5, stroke_linecap="round"))
    o.append(path("M46 118 Q54 128 48 136", stroke=skin, stroke_width=5, stroke_linecap="round"))
    # legs hanging over the seat, white socks; shoes when she has them
    for lx in (25, 39):
        o.append(rect(lx - 3.5, 138, 7, 40, skin, 3))
        o.append(rect(lx - 3.8, 170, 7.6, 14, "#ffffff", 2.5))
        if shoes:
            o.append(path(f"M{lx - 5} 182 Q{lx - 5} 177 {lx} 177 Q{lx + 6} 177 {lx + 6} 183 L{lx + 6} 189 "
                          f"Q{lx} 191 {lx - 5} 189 Z", "#d8283c"))
            o.append(line(lx - 4.5, 180.5, lx + 5.5, 180.5, "#8a1020", 1.4))
            o.append(rect(lx + 0.5, 179.3, 2.6, 2.6, "url(#gold)", 0.5))
            o.append(ell(lx - 1.5, 183, 2, 1, "#ff8a96", opacity=0.8))
        else:
            o.append(ell(lx + 0.4, 185, 4.4, 3.6, "#ffffff"))
    # the book on her lap
    o.append(rect(16, 124, 32, 22, "#24143c", 1.5, opacity=0.3, filter=blur(1)))
    o.append(rect(17, 122, 31, 22, "#3aa0d8", 1.5))
    o.append(rect(17, 122, 2.5, 22, "#2478a8"))
    o.append(text(33.2, 130.6, "I SPY", 6.6, "#ffffff"))
    # the eye on the cover: a green iris round a dark dot, the mark the lock's green wears
    o.append(path("M23.5 139 Q33 131.6 42.5 139 Q33 146.4 23.5 139 Z", "#ffffff",
                  stroke="#1a1030", stroke_width=0.7))
    o.append(circ(33, 139, 3.5, "#22b04a"))
    o.append(circ(33, 139, 1.6, "#14141a", stroke="#ffffff", stroke_width=0.5))
    # hands on the book
    o.append(circ(16, 134, 3, skin) + circ(48, 134, 3, skin))
    # head: face, fringe, bunches with ribbons
    o.append(circ(32, 84, 16, skin))
    o.append(path("M16 82 Q17 66 32 66 Q47 66 48 82 Q44 72 32 73 Q20 72 16 82 Z", hair))
    o.append(circ(13, 78, 6, hair) + circ(51, 78, 6, hair))
    o.append(path("M9 70 L16 73 L9 77 Z", "#f47f94") + path("M55 70 L48 73 L55 77 Z", "#f47f94"))
    # the big green eyes: the doll's whole face is about sight
    for ex in (25.5, 38.5):
        o.append(ell(ex, 85, 5.2, 5.8, "#ffffff"))
        o.append(circ(ex, 85.6, 4.2, "#22b04a"))
        o.append(circ(ex, 85.6, 2.3, "#0f5a24"))
        o.append(circ(ex - 1.4, 84, 1.2, "#ffffff") + circ(ex + 1.3, 87.2, 0.6, "#ffffff"))
        o.append(path(f"M{ex - 5.5} 80.5 Q{ex} 77.5 {ex + 5.5} 80.5", stroke=INK, stroke_width=1.1,
                      stroke_linecap="round"))
    o.append(circ(21, 92, 2.5, "#f79aa8", opacity=0.6) + circ(43, 92, 2.5, "#f79aa8", opacity=0.6))
    o.append(path("M29 94 Q32 96.5 35 94", stroke="#c0485a", stroke_width=1.2, stroke_linecap="round"))
    return g(o)


# ---------------------------------------------------------------------------------------------
# The star chest (hotspot 150..230 x 80..170) and the floor cushion before it (130..240 x 170..250).

CHEST = (152.0, 116.0, 228.0, 182.0)  # front face: it stands on the floor, against the wall


def chest(open_=False):
    x0, y0, x1, y1 = CHEST
    bl, br = toward_eye(x0, y0, 0.3), toward_eye(x1, y0, 0.3)  # back top corners
    o = [shadow(194, 183, 46, 5, 0.4)]
    # right side face (we stand right of it), shaded
    o.append(poly([(x1, y0), br, toward_eye(x1, y1, 0.3), (x1, y1)], "#2c2270"))
    if not open_:
        o.append(poly([(x0, y0), (x1, y0), br, bl], "url(#chestLid)"))
        o.append(rect(x0 - 1.5, y0 - 1, x1 - x0 + 3, 9, "#6e60d8", 2))
    else:
        # the lid stands up behind the opening, its inside lined in dark velvet
        o.append(poly([bl, br, (br[0] + 2, br[1] - 62), (bl[0] - 2, bl[1] - 62)], "#4a3ea8"))
        o.append(poly([(bl[0] + 4, bl[1] - 3), (br[0] - 4, br[1] - 3), (br[0] - 3, br[1] - 57),
                       (bl[0] + 3, bl[1] - 57)], "url(#velvet)"))
        o.append(poly([(x0, y0), (x1, y0), br, bl], "#120c26"))
        o.append(poly([(x0 + 3, y0), (x1 - 3, y0), (x1 - 3, y0 + 4), (x0 + 3, y0 + 4)], "#0a0618"))
    o.append(rect(x0, y0 + (8 if not open_ else 0), x1 - x0, y1 - y0 - (8 if not open_ else 0), "url(#chest)"))
    o.append(rect(x0, y0 + 8, x1 - x0, 2, "#2c2270", opacity=0.6) if not open_ else "")
    for sx, sy, r in ((166, 148, 7), (212, 150, 6), (189, 160, 4.5), (176, 132, 4), (204, 131, 4.5)):
        o.append(star(sx, sy, r, "#ffd95a", stroke_linejoin="round", opacity=0.95))
    o.append(rect(x0, y1 - 4, x1 - x0, 4, "#2c2270"))
    # the gold lock plate with its keyhole
    if not open_:
        o.append(rect(184, y0 + 4, 12, 16, "url(#gold)", 2))
        o.append(circ(190, y0 + 10, 2, "#2b2140") + poly([(189, y0 + 11), (191, y0 + 11), (192, y0 + 16),
                                                              (188, y0 + 16)], "#2b2140"))
    else:
        o.append(rect(184, y0 + 1, 12, 12, "url(#gold)", 2))
        o.append(circ(190, y0 + 6, 1.8, "#2b2140"))
    return g(o)


key_shape = partial(flat_key, metal="url(#gold)", lo=GOLD_LO, mid=GOLD, hi=GOLD_HI, hole="#a87a30")  # a gold key


def doll_shoes(cx, cy, s=1.0, rot=0):
    o = []
    for dx, dy, r in ((-8, 0, -8), (8, 2, 10)):
        o.append(g(ell(0, 5.5, 10, 2.6, "#24143c", opacity=0.35, filter=blur(1)),
                   path("M-9 3 Q-10 -4 -3 -5 L4 -5 Q10 -5 10 1 L10 4 Q0 6.5 -9 4 Z", "#d8283c"),
                   path("M-4 -4.5 Q2 -7 7 -4.5 L6 -2 Q1 -3.5 -3 -2 Z", "#8a1020"),
                   line(-2, -4.5, 4, -7.5, "#8a1020", 1.6), rect(3.2, -8.8, 2.8, 2.8, "url(#gold)", 0.6),
                   ell(-4, -1, 3, 1.2, "#ff8a96", opacity=0.7),
                   transform=f"translate({num(dx)} {num(dy)}) rotate({num(r)})"))
    return g(o, transform=f"translate({num(cx)} {num(cy)}) rotate({num(rot)}) scale({num(s)})")


def cushion(cx, cy, rot=0, s=1.0):
    w, h = 96.0, 50.0
    o = [ell(4, h / 2 - 2, w / 2 + 4, 8, "#24143c", opacity=0.35, filter=blur(3)),
         path(f"M{-w / 2} {-h / 2 + 8} Q0 {-h / 2 - 6} {w / 2} {-h / 2 + 8} Q{w / 2 + 8} 0 {w / 2} {h / 2 - 6} "
              f"Q0 {h / 2 + 6} {-w / 2} {h / 2 - 6} Q{-w / 2 - 8} 0 {-w / 2} {-h / 2 + 8} Z", "url(#cushion)"),
         path(f"M{-w / 2 + 6} {-h / 2 + 9} Q0 {-h / 2 - 2} {w / 2 - 6} {-h / 2 + 9}", stroke="#ffd0dc",
              stroke_width=2, stroke_linecap="round"),
         path(f"M{-w / 2} {h / 2 - 6} Q0 {h / 2 + 6} {w / 2} {h / 2 - 6}", stroke="#b84060", stroke_width=2)]
    # four tufts, each a button in a soft dimple
    for bx, by in ((-24, -4), (-8, 3), (8, -4), (24, 3)):
        o.append(ell(bx, by + 0.8, 6, 4, "#d05a78", opacity=0.45, filter=blur(1.2)))
        o.append(circ(bx, by, 2.4, "#c04a6a") + circ(bx - 0.7, by - 0.7, 0.8, "#ffc0d0"))
    return g(o, transform=f"translate({num(cx)} {num(cy)}) rotate({num(rot)}) scale({num(s)})")


PILLOW = (185.0, 212.0)


def under_pillow(state):
    """state: 'on' the cushion lies over the floor; 'shoes', 'key', 'empty' it is pushed aside."""
    if state == "on":
        return cushion(*PILLOW)
    o = [ell(PILLOW[0], PILLOW[1] + 2, 44, 16, "#8a5a2c", opacity=0.18, filter=blur(4))]
    if state in ("shoes", "key"):
        o.append(key_shape(186, 214, 0.9))
    if state == "shoes":
        o.append(doll_shoes(185, 204, 1.5))
    o.append(cushion(262, 206, rot=-14, s=0.95))
    return g(o)


# ---------------------------------------------------------------------------------------------
# The birthday table with its cake (hotspot 300..400 x 130..220): five candles.

CANDLES = (334.0, 342.0, 350.0, 358.0, 366.0)


def cake_table():
    cx = 350.0
    o = [shadow(cx + 4, 224, 50, 6, 0.35)]
    o.append(rect(cx - 38, 196, 4, 27, "#5fb8a6") + rect(cx + 34, 196, 4, 27, "#3e9484"))
    o.append(rect(cx - 20, 198, 3.5, 22, "#3e9484", opacity=0.8) + rect(cx + 17, 198, 3.5, 22, "#3e9484", opacity=0.8))
    o.append(ell(cx, 197, 47, 9, "#3e9484"))
    o.append(ell(cx, 193, 47, 9, "#7fdcc8"))
    o.append(ell(cx - 8, 191.5, 30, 5, "#a8f0e0", opacity=0.6))
    # plate and cake
    o.append(ell(cx, 189, 32, 6, "#ffffff") + ell(cx, 190, 32, 5.4, "#e8e0f0"))
    o.append(rect(cx - 26, 166, 52, 22, "url(#sponge)"))
    o.append(ell(cx, 188, 26, 5, "#e07898"))
    o.append(rect(cx - 26, 175, 52, 3.5, "#fff4f8", opacity=0.9))
    o.append(ell(cx, 166, 26, 5.5, "url(#frosting)"))
    for i, dx in enumerate((-24, -15, -6, 4, 13, 21)):
        o.append(path(f"M{num(cx + dx - 3)} 166 Q{num(cx + dx - 3)} {173 + (i % 2) * 3} {num(cx + dx)} "
                      f"{173 + (i % 2) * 3} Q{num(cx + dx + 3)} {173 + (i % 2) * 3} {num(cx + dx + 3)} 166 Z",
                      "#fff4f8"))
    rng = Rng(7)
    for _ in range(16):
        sx, sy = cx + rng.uni(-20, 20), 166 + rng.uni(-3, 3)
        o.append(rect(sx, sy, 1.6, 0.8, rng.pick(["#f47f94", "#7fb8f0", "#ffd95a", "#8ed68a"]), 0.4))
    colours = ("#7fb8f0", "#f47f94", "#ffd95a", "#8ed68a", "#c9a6f0")
    for x, c in zip(CANDLES, colours):
        o.append(rect(x - 1.4, 148, 2.8, 17, c, 0.6))
        for sy in (151, 156, 161):
            o.append(line(x - 1.4, sy, x + 1.4, sy - 2, "#ffffff", 0.7, opacity=0.8))
        o.append(line(x, 148, x, 146, INK, 0.5))
        o.append(ell(x, 141.5, 3.6, 5.5, "#ffd27a", opacity=0.5, filter=blur(1)))
        o.append(path(f"M{num(x)} 136.5 Q{num(x + 2.4)} 141.5 {num(x)} 146 Q{num(x - 2.4)} 141.5 {num(x)} 136.5 Z",
                      "#ffb030"))
        o.append(ell(x, 143, 0.9, 1.8, "#fff6c0"))
    return g(o)


# ---------------------------------------------------------------------------------------------
# The plush lion (hotspot 400..480 x 180..270) with his collar and name tag.

LION = (440.0, 214.0)  # middle of his head
TAG = (440.0, 243.0)


def lion():
    cx, cy = LION
    tan, tan_lo, mane = "#f2c46a", "#d8a24a", "url(#mane)"
    o = [shadow(cx + 3, 268, 38, 5, 0.4)]
    # tail, body, back legs
    o.append(path(f"M{cx + 26} 258 Q{cx + 44} 250 {cx + 40} 232", stroke=tan_lo, stroke_width=3.5,
                  stroke_linecap="round"))
    o.append(circ(cx + 40, 230, 4.5, "#b45a16"))
    o.append(ell(cx, 246, 28, 23, tan))
    o.append(ell(cx + 10, 248, 16, 18, tan_lo, opacity=0.35))
    o.append(ell(cx - 20, 260, 12, 8, tan) + ell(cx + 20, 260, 12, 8, tan_lo))
    # front paws
    o.append(rect(cx - 14, 244, 11, 23, tan, 5) + rect(cx + 3, 244, 11, 23, tan, 5))
    for px in (cx - 8.5, cx + 8.5):
        for dx in (-2.5, 0, 2.5):
            o.append(line(px + dx, 263, px + dx, 266, tan_lo, 0.8))
    # mane: a ring of tufts, then the face
    for i in range(14):
        a = math.radians(i * 360 / 14)
        o.append(circ(cx + 24 * math.cos(a), cy + 23 * math.sin(a), 10, mane))
    o.append(circ(cx, cy, 24, "#c86a1e"))
    o.append(circ(cx - 15, cy - 15, 5.5, tan) + circ(cx + 15, cy - 15, 5.5, tan))
    o.append(circ(cx - 15, cy - 15, 2.8, "#f0a0a0") + circ(cx + 15, cy - 15, 2.8, "#f0a0a0"))
    o.append(circ(cx, cy + 1, 17, tan))
    o.append(ell(cx, cy + 8, 9, 6.5, "#fbe2b0"))
    o.append(circ(cx - 6.5, cy - 3, 2.6, INK) + circ(cx + 6.5, cy - 3, 2.6, INK))
    o.append(circ(cx - 5.8, cy - 3.8, 0.9, "#ffffff") + circ(cx + 7.2, cy - 3.8, 0.9, "#ffffff"))
    o.append(path(f"M{cx - 3.5} {cy + 3.5} Q{cx} {cy + 1.5} {cx + 3.5} {cy + 3.5} L{cx} {cy + 7} Z", "#8a3a2a"))
    o.append(path(f"M{cx} {cy + 7} Q{cx - 3} {cy + 11} {cx - 6} {cy + 9} M{cx} {cy + 7} Q{cx + 3} {cy + 11} "
                  f"{cx + 6} {cy + 9}", stroke="#8a3a2a", stroke_width=1, stroke_linecap="round"))
    # red collar and the oval gold tag
    o.append(path(f"M{cx - 19} 233 Q{cx} 240 {cx + 19} 233 L{cx + 18} 237 Q{cx} 244 {cx - 18} 237 Z", "#d8283c"))
    tx, ty = TAG
    o.append(circ(tx, ty - 2.5, 1.4, "none", stroke=GOLD_LO, stroke_width=0.8))
    # turned so that we see only its edge: his name shows when he is looked at closer
    o.append(ell(tx, ty + 4, 2.5, 6, "url(#gold)", stroke=GOLD_LO, stroke_width=0.6))
    return g(o)


def tag_face(cam):
    """The tag turned to the front in the lion's close view: his name, in large letters."""
    x, y = cam.to_view(TAG[0], TAG[1] + 4)
    rx, ry = 9 * cam.s, 6 * cam.s
    return g(ell(x + 3, y + 4, rx, ry, "#24143c", opacity=0.35, filter=blur(3)),
             ell(x, y, rx, ry, "url(#gold)", stroke=GOLD_LO, stroke_width=2),
             ell(x, y, rx - 6, ry - 6, "none", stroke=GOLD_LO, stroke_width=1.5, opacity=0.6),
             text(x, y + 10, "SHEER", 28, INK),
             path(f"M{num(x - 30)} {num(y - 22)} Q{num(x)} {num(y - 34)} {num(x + 30)} {num(y - 22)}",
                  stroke="#fff8d0", stroke_width=2.5, stroke_linecap="round", opacity=0.7))


# ---------------------------------------------------------------------------------------------
# Toys lying about (decoration only, away from the hotspots' objects).

def blocks():
    o = [shadow(268, 246, 24, 4, 0.3)]
    # shapes, not letters, on the blocks: the room's only words are the doll's book and the lion's name
    for bx, by, c, mark in ((250, 228, "#f47f94", "star"), (268, 228, "#7fb8f0", "heart"),
                            (259, 211, "#ffd95a", "moon")):
        o.append(rect(bx, by, 17, 17, c, 2) + rect(bx + 17, by + 2, 3, 15, "#24143c", opacity=0.2))
        cx, cy = bx + 8.5, by + 8.5
        if mark == "star":
            o.append(star(cx, cy, 6, "#ffffff", stroke_linejoin="round"))
        elif mark == "heart":
            o.append(path(f"M{cx} {cy + 5} C{cx - 8} {cy - 1} {cx - 4} {cy - 7} {cx} {cy - 3} "
                          f"C{cx + 4} {cy - 7} {cx + 8} {cy - 1} {cx} {cy + 5} Z", "#ffffff"))
        else:
            o.append(path(f"M{cx + 2} {cy - 6} A6 6 0 1 0 {cx + 2} {cy + 6} A8 8 0 0 1 {cx + 2} {cy - 6} Z",
                          "#ffffff"))
    return g(o)


def toy_room(st):
    o = [wall(), floor(),
         light_from_door() if st.get("door_open") else "",
         door(st.get("door_open", False)),
         keypad(KEYPAD, metal="url(#gold)", face="#2b2140", glass="#27435a", keys="#f5f0fb", shade="#24143c")]
    o += [wall_picture(k, x) for k, x in FRAMES]
    o += [chest(st.get("chest_open", False)), blocks(), under_pillow(st.get("pillow", "on")),
          cake_table(), lion(), doll(st.get("shoes", False))]
    return "".join(o)


CAM = {
    "main": Camera(1),
    "doll": Camera.about(2.2, (32, 125), (170, 170)),  # head to shoes; the keypad by the door clear of the briefcase
    "chest": Camera.about(2.6, (190, 118), (240, 165)),
    "pillow": Camera.about(3, PILLOW, (240, 180)),
    "cake": Camera.about(3, (350, 170), (240, 175)),
    "lion": Camera.about(3.2, (440, 228), (225, 150)),
    "tag": Camera.about(6.5, TAG, (240, 200)),
    # the doorway on the open door's exit hotspot (150..350), the keypad on the door's (350..480 x 80..200)
    "door": Camera.about(3.1, (DOOR_X0, KEYPAD[1]), (168, 104)),
}
for kind, x in FRAMES:
    CAM[kind] = Camera.about(4.6, (x + FRAME_W / 2, FRAME_Y + FRAME_W / 2), (240, 160))


# Where a tap on the keypad goes, view by view (hotspots x1, x2, y1, y2 as the room's tables give
# them): onto the door's hotspot, never onto another thing's nor under a key.
KEYPAD_ON = {"main": (65, 150, 0, 170), "door": (350, 480, 80, 200)}
KEYPAD_OFF = {"doll": [(0, 350, 0, 320)], "chest": [(100, 400, 100, 300), (100, 350, 50, 250)]}
MARGIN = 3


def keypad_misplaced():
    """Why the keypad, as each view shows it, would not take the player to the door's keypad."""
    faults = []
    for cam in list(KEYPAD_ON) + list(KEYPAD_OFF):
        x0, y0, x1, y1 = drawn = seen(CAM[cam], KEYPAD)
        at = f"{cam} view: the keypad at {num(x0)}..{num(x1)} x {num(y0)}..{num(y1)}"
        if cam in KEYPAD_ON and not on_spot(drawn, KEYPAD_ON[cam], MARGIN):
            sx1, sx2, sy1, sy2 = KEYPAD_ON[cam]
            faults.append(f"{at} is not inside its hotspot {sx1}..{sx2} x {sy1}..{sy2}")
        faults += [f"{at} lies on the hotspot {s[0]}..{s[1]} x {s[2]}..{s[3]}" for s in KEYPAD_OFF.get(cam, [])
                   if touches(drawn, s)]
        faults += [f"{at} lies under {key}" for key, spot in KEYS.items() if touches(drawn, spot)]
    return faults


def view(cam, st=None, overlay=""):
    return view_document(CAM[cam], toy_room(st or {}), DEFS, overlay)


def character_file(kind):
    return document(CHARACTERS[kind](), DEFS, 50, 50, "0 0 50 50")


def icon(body):
    return icon_document(body, DEFS)


def pictures():
    yield "1.1-ToyRoom", view("main")
    yield "1.2-ToyRoom", view("main", {"shoes": True})
    yield "2-Pillow", view("pillow")
    yield "3-Shoes", view("pillow", {"pillow": "shoes"})
    yield "4-Key", view("pillow", {"pillow": "key"})
    yield "5-Key-removed", view("pillow", {"pillow": "empty"})
    yield "6-doll", view("doll")
    yield "7-doll", view("doll", {"shoes": True})
    yield "8-lion", view("lion")
    yield "9-lion", view("tag", {}, tag_face(CAM["tag"]))
    yield "10-Spiderman", view("robot")
    yield "11-dora", view("explorer")
    yield "12-aeroplane", view("aeroplane")
    yield "13-locked-box", view("chest")
    yield "14-box-open", view("chest", {"chest_open": True})
    yield "16-Cake", view("cake")
    yield "18-door", view("door")
    yield "19-door-open", view("door", {"door_open": True})
    yield "aeroplane-Brafol4-Ro4", character_file("aeroplane")
    yield "Dora-Brafol4-Ro4", character_file("explorer")
    yield "Spider-Man-Brafol4-Ro4", character_file("robot")
    yield "Key", icon(key_shape(19, 20, 1.1, rot=-35))
    yield "Doll-shoes", icon(doll_shoes(20, 21, 0.9))


if __name__ == "__main__":
    sys.exit(write_checked("level4_art.py", "level4", pictures, keypad_misplaced()))
