#!/usr/bin/env python3
"""Writes every picture of level 10 (the bedroom) as SVG under assets/level10/.

The bedroom is drawn once, in the main room's coordinates. Each object is designed in the
coordinates of its own close view (where that view's hotspots are) and put into the room
through the inverse of that view's camera, so the TV, the window, the carpet, the bed, the two
chests and the door sit in the same places and the same light in every picture; a state change
(a drawer open, the knob fitted, the TV on) changes only that object.

Usage: tools/level10_art.py [OUT_DIR]    (default: assets/level10 beside tools/)
"""
import math
import sys

from artkit import *  # noqa: F401,F403 (the drawing kit is this script's vocabulary)

# ---------------------------------------------------------------------------------------------
# Palette: dusk-blue walls, walnut furniture, a bedside lamp's warm light from the right; brass
# for what the player can use.

WALL_TOP, WALL_MID, WALL_LOW = "#2c3656", "#3f4b72", "#4a5780"
WOOD_DEEP, WOOD_DARK, WOOD, WOOD_LIT = "#2a170c", "#4a2c18", "#6e4426", "#92613a"
BRASS_LO, BRASS, BRASS_HI = "#94621a", "#e2a63a", "#ffdc8e"
LINEN, LINEN_SHADE = "#eef0f6", "#c4c9da"
QUILT, QUILT_DARK = "#b8586a", "#8a3a4c"
CARPET, CARPET_DARK, CARPET_LIT = "#8a3a2a", "#5e2418", "#c98a4a"
INK = "#1f1a24"
FLOWER_PETAL, FLOWER_HEART, LEAF = "#fbfbf4", "#f2b51c", "#3f8a3a"
BALL_A, BALL_B = "#e03a3a", "#fbfbf4"

FLOOR_Y = 165.0          # where the back wall meets the floor in the main room
EYE = (240.0, 110.0)

DEFS = Defs()
DEFS.linear("wall", [(0, WALL_TOP), (0.6, WALL_MID), (1, WALL_LOW)], y1=-60, y2=FLOOR_Y, user=True)
DEFS.linear("floor", [(0, "#6a4a32"), (1, "#33200f")], y1=FLOOR_Y, y2=380, user=True)
DEFS.radial("lampWash", [(0, "#ffd38a", 0.4), (0.35, "#ffc46a", 0.15), (1, "#f0a850", 0)],
            cx=400, cy=90, r=360, user=True)
DEFS.radial("vignette", [(0.5, "#07060c", 0), (1, "#07060c", 0.55)], cx=240, cy=160, r=380, user=True)
DEFS.linear("wood", [(0, WOOD_LIT), (1, WOOD)])
DEFS.linear("woodSide", [(0, WOOD), (1, WOOD_DARK)], x2=1, y2=0)
DEFS.linear("brass", [(0, BRASS_HI), (0.5, BRASS), (1, BRASS_LO)])
DEFS.radial("knob", [(0, BRASS_HI), (0.6, BRASS), (1, BRASS_LO)], cx=0.4, cy=0.35, r=0.7)
DEFS.linear("tvGlass", [(0, "#161a22"), (1, "#07080c")])
DEFS.linear("tvOn", [(0, "#1d2a4a"), (1, "#0c1226")])
DEFS.linear("night", [(0, "#9fc3e6"), (0.6, "#f6d9a8"), (1, "#f3b27a")])
DEFS.linear("curtain", [(0, "#6a8a6a"), (0.5, "#88aa84"), (1, "#5a7a5a")], x2=1, y2=0)
DEFS.linear("quilt", [(0, QUILT), (1, QUILT_DARK)])
DEFS.linear("linen", [(0, "#ffffff"), (1, LINEN_SHADE)])
DEFS.linear("hall", [(0, "#fff4d8"), (1, "#f2c97c")])
DEFS.radial("ball", [(0, "#ffffff", 0.55), (0.5, "#ffffff", 0), (1, "#000000", 0.25)], cx=0.38, cy=0.32, r=0.7)
DEFS.linear("remote", [(0, "#4a4e58"), (1, "#22252c")], x2=1, y2=0)


# ---------------------------------------------------------------------------------------------
# Cameras: view = s * room + d. Each is chosen so that the object lands on its view's hotspots.

CAM = {
    "main": Camera(1),
    "tv": Camera.about(6, (-12, 112), (265, 130)),          # the TV: hotspot 50..480 x 0..250
    "window": Camera.about(3.4, (116, 51), (240, 162)),     # the window fills the view
    "carpet": Camera.about(3.4, (90, 200), (240, 170)),     # the rug on the floor
    "bed": Camera.about(3.3, (300, 192), (240, 190)),       # the bed: hotspot 0..480 x 50..320
    "drawer1": Camera.about(4.4, (275, 122), (240, 160)),   # the chest: hotspot 0..480 x 40..200
    "drawer2": Camera.about(2.75, (465, 166), (240, 165)),  # the dresser: drawer 0..480 x 100..250
    "door": Camera(2.34, 143.8, -37.4),                     # panel 20..140 x 60..170, leaf 200..326
}


# --- the room around the objects ---------------------------------------------------------------

def wall_art():
    o = []
    # a small-patterned wallpaper: rows of faint diamonds
    dots = []
    for j in range(-20, 14):
        for i in range(-30, 60):
            x, y = i * 18 + (9 if j % 2 else 0), j * 16
            if y < FLOOR_Y - 10:
                dots.append(poly([(x, y - 3), (x + 3, y), (x, y + 3), (x - 3, y)], "#c8d0f0"))
    o.append(g(dots, opacity=0.08))
    o += [rect(-500, FLOOR_Y - 8, 1600, 8, WOOD_DARK), rect(-500, FLOOR_Y - 8, 1600, 1, WOOD_LIT, opacity=0.7)]
    return "".join(o)


def shell():
    boards = board_floor([240 + 16 * i for i in range(-70, 71)], EYE, FLOOR_Y, 700.0, Rng(10),
                         ("#000", "#000", "#fff", "#ffcc88"), (0.03, 0.08), "#1c110a", 0.5, 0.5)
    return room_shell(-500, -400, 1100, FLOOR_Y, FLOOR_Y + 400, wall_art(), boards, wash=None, floor_light=None,
                      foot=(6, 0.25, 2))


def light():
    return rect(-500, -400, 1600, 1200, "url(#lampWash)")


def wall_picture():
    """A small seascape over the chest."""
    return "".join([shadow(254, 28, 52, 40, 2, 3, 0.4), rect(250, 22, 52, 40, WOOD_DARK, 2),
                    rect(254, 26, 44, 32, "#9fc3e6"), rect(254, 44, 44, 14, "#3f6a8a"),
                    circ(286, 36, 4, "#f6d9a8"), poly([(262, 46), (268, 36), (272, 46)], LINEN)])


def plant():
    """A potted plant between the window and the chest."""
    o = [ell(190, 170, 18, 4, "#000", opacity=0.35, filter=blur(2)),
         poly([(176, 146), (204, 146), (200, 170), (180, 170)], "#b5652a"), rect(174, 142, 32, 6, "#d98a4a", 2)]
    for a, l in ((-40, 34), (-15, 42), (10, 40), (35, 32), (-60, 26), (58, 26)):
        r = math.radians(a - 90)
        x2, y2 = 190 + l * math.cos(r), 144 + l * math.sin(r)
        o.append(path(f"M190 144 Q{num(190 + l * 0.3 * math.cos(r) - 6)} {num(144 + l * 0.6 * math.sin(r))} "
                      f"{num(x2)} {num(y2)}", stroke="#3f7a3a", stroke_width=5, stroke_linecap="round"))
    return "".join(o)


def armchair():
    """An armchair in the foreground, its back to the wall lamp's light."""
    o = [ell(360, 334, 84, 10, "#000", opacity=0.45, filter=blur(5)),
         rect(300, 236, 120, 70, "#5a6a9a", 18), rect(292, 262, 28, 66, "#4a5888", 10),
         rect(400, 262, 28, 66, "#4a5888", 10), rect(314, 282, 92, 30, "#6a7aaa", 8),
         rect(310, 310, 100, 20, "#3a466e", 6), rect(314, 326, 8, 10, WOOD_DEEP), rect(398, 326, 8, 10, WOOD_DEEP)]
    return "".join(o)


def lamp():
    """A wall lamp over the dresser: the room's one light."""
    return "".join([path("M392 40 h18 v10", stroke=BRASS_LO, stroke_width=2),
                    poly([(396, 50), (424, 50), (430, 70), (390, 70)], "#f6deae"),
                    ell(410, 72, 22, 4, "#fff3c8", opacity=0.8),
                    ell(410, 86, 46, 26, "#ffe2a0", opacity=0.12, filter=blur(8))])


# --- the flower and the ball (the lock's picture clues, and what the room is full of) ---------

def flower(cx, cy, s):
    """A daisy: white petals round a yellow heart, on a short stem; about 50 x 50 at s = 1."""
    o = [path("M0 6 Q-2 16 0 24", stroke=LEAF, stroke_width=3, stroke_linecap="round"),
         path("M0 18 q8 -6 12 -2 q-6 6 -12 2 Z", LEAF)]
    for i in range(10):
        a = i * 36
        o.append(ell(0, -12, 4.2, 9, FLOWER_PETAL, stroke="#c9cdb8", stroke_width=0.8,
                     transform=f"translate(0 -2) rotate({a}) translate(0 2)"))
    o += [circ(0, -2, 7, FLOWER_HEART, stroke="#c98a10", stroke_width=1), circ(-2, -4, 2, "#ffe680")]
    return g(o, transform=f"translate({num(cx)} {num(cy)}) scale({num(s)})")


def ball(cx, cy, s):
    """A red and white beach ball; about 44 across at s = 1."""
    o = [ell(2, 22, 18, 4, "#000", opacity=0.3, filter=blur(2)),
         circ(0, 0, 21, BALL_B),
         path("M0 -21 C-14 -10 -14 10 0 21 C-8 10 -8 -10 0 -21 Z", BALL_A),
         path("M0 -21 C14 -10 14 10 0 21 C8 10 8 -10 0 -21 Z", BALL_A),
         path("M-21 0 C-10 -4 10 -4 21 0 C10 4 -10 4 -21 0 Z", "#2f6fd0"),
         circ(0, 0, 21, "url(#ball)"), circ(0, 0, 21, "none", stroke="#7a1a1a", stroke_width=1.2)]
    return g(o, transform=f"translate({num(cx)} {num(cy)}) scale({num(s)})")


# --- the TV (drawn in the "tv" view) -----------------------------------------------------------

def tv(on):
    """The TV on its stand; on: it shows three lamps in a row, each named under it."""
    o = [shadow(70, 22, 410, 240, 10, 8, 0.5),
         rect(60, 10, 410, 240, "#15171c", 10), rect(60, 10, 410, 240, "none", 10, stroke="#3a3e48", stroke_width=3),
         rect(76, 24, 378, 206, "url(#tvOn)" if on else "url(#tvGlass)", 3),
         rect(250, 236, 30, 8, "#2a2d34", 2), circ(440, 240, 3, "#4fe07a" if on else "#a02020")]
    if on:
        o += [text(265, 58, "TONIGHT, IN THIS ORDER", 20, "#e8ecff"),
              line(120, 72, 410, 72, "#8a9ad0", 1.5, opacity=0.6)]
        for x, fill, word in ((145, "#1fd04a", "GREEN"), (265, "#2f5cff", "BLUE"), (385, "#ff2a2a", "RED")):
            o += [rect(x - 40, 92, 80, 80, fill, 14), rect(x - 40, 92, 80, 80, "none", 14, stroke="#fff",
                                                          stroke_width=2, opacity=0.5),
                  text(x, 206, word, 22, "#ffffff")]
    else:
        o += [poly([(76, 24), (230, 24), (76, 160)], "#9aa8c8", opacity=0.06),
              poly([(300, 24), (340, 24), (180, 230), (140, 230)], "#9aa8c8", opacity=0.04)]
    return "".join(o)


def tv_stand():
    """The low cabinet the TV stands on, in room coordinates."""
    return "".join([shadow(-50, 140, 84, 76, 2, 4, 0.4),
                    rect(-52, 132, 80, 6, WOOD_LIT, 1), rect(-52, 138, 80, 72, "url(#wood)"),
                    rect(-46, 146, 32, 56, "none", 1, stroke=WOOD_DARK, stroke_width=1),
                    rect(-10, 146, 32, 56, "none", 1, stroke=WOOD_DARK, stroke_width=1),
                    rect(-50, 210, 6, 8, WOOD_DEEP), rect(20, 210, 6, 8, WOOD_DEEP)])


# --- the window (drawn in the "window" view) ----------------------------------------------------

def window(curtain):
    """The window with the flower box on its sill; curtain: drawn across it."""
    o = [shadow(136, 20, 220, 290, 4, 6, 0.4),
         rect(128, 10, 224, 296, WOOD_DARK, 4),
         rect(142, 24, 196, 226, "url(#night)"),
         # the garden beyond: a hedge and a tree
         path("M142 200 Q200 170 260 196 T338 186 V250 H142 Z", "#3f6a4a"),
         circ(300, 150, 30, "#4a7a52"), rect(296, 170, 8, 40, "#4a3020")]
    o += [rect(236, 24, 8, 226, WOOD_DARK), rect(142, 132, 196, 8, WOOD_DARK)]   # the glazing bars
    # the sill and its flower box: five daisies, the same flower as on the door's lock
    o += [rect(120, 250, 240, 14, WOOD_LIT, 2), rect(120, 262, 240, 6, "#000", opacity=0.3, filter=blur(2)),
          rect(140, 226, 200, 28, "#b5652a", 3), rect(140, 226, 200, 5, "#d98a4a", 2)]
    for i in range(5):
        o.append(flower(164 + i * 38, 204, 1.1))
    if curtain:
        o += [shadow(116, 0, 250, 300, 6, 6, 0.3),
              rect(110, -6, 260, 8, BRASS_LO, 3)]
        folds = []
        for i in range(10):
            x = 112 + i * 25.6
            folds.append(rect(x, 0, 25.6, 300, "url(#curtain)"))
        o += folds + [rect(112, 286, 256, 14, "#4a6a4a", 2)]
    return "".join(o)


# --- the carpet (drawn in the "carpet" view) ----------------------------------------------------

def carpet():
    """A woven rug lying on the floor, with the house's name in its border."""
    outer = [(70, 60), (410, 60), (470, 290), (10, 290)]
    inner = [(88, 76), (392, 76), (444, 274), (36, 274)]
    o = [poly([(x + 6, y + 8) for x, y in outer], "#000", opacity=0.45, filter=blur(6)),
         poly(outer, CARPET), poly(inner, "none", stroke=CARPET_LIT, stroke_width=4),
         poly([(104, 92), (376, 92), (420, 258), (60, 258)], CARPET_DARK)]
    # fringes
    for i in range(30):
        x = 70 + i * 340 / 29
        o.append(line(x, 60, x - 1, 50, CARPET_LIT, 2))
        xb = 10 + i * 460 / 29
        o.append(line(xb, 290, xb + 1, 302, CARPET_LIT, 2))
    # the house drawn in the weave, and its name below it
    o += [poly([(240, 104), (282, 134), (198, 134)], CARPET_LIT),
          rect(206, 134, 68, 42, CARPET_LIT), rect(232, 150, 16, 26, CARPET_DARK), rect(212, 142, 14, 12, CARPET_DARK),
          rect(254, 142, 14, 12, CARPET_DARK),
          text(240, 222, "BRACKENFOLD", 36, "#f3d9a0", family=SERIF),
          text(240, 250, "HOUSE", 22, "#f3d9a0", family=SERIF)]
    for x in (110, 370):
        o.append(poly([(x, 140), (x + 16, 160), (x, 180), (x - 16, 160)], CARPET_LIT))
    return "".join(o)


def carpet_in_room():
    """The rug seen from across the room lies nearly flat: its weave is too shallow to read."""
    c = CAM["carpet"]
    cx, cy = 90, 200
    squash = f"translate({cx} {cy}) scale(1 0.32) translate({-cx} {-cy})"
    return g(c.place(carpet()), transform=squash)


# --- the bed (drawn in the "bed" view) ----------------------------------------------------------

def bed(sheet):
    """The bed seen from its side; under the sheet lie two balls."""
    o = [ell(240, 300, 240, 16, "#000", opacity=0.4, filter=blur(8)),
         rect(-40, 40, 56, 250, "url(#wood)", 8),                     # headboard on the left
         rect(10, 200, 470, 80, "url(#woodSide)", 6),                 # the frame's long side
         rect(10, 276, 14, 24, WOOD_DEEP), rect(460, 276, 14, 24, WOOD_DEEP),
         rect(14, 120, 462, 90, "url(#linen)", 14),                   # the mattress
         rect(24, 96, 110, 48, "#ffffff", 22), rect(24, 96, 110, 48, "none", 22, stroke=LINEN_SHADE, stroke_width=2)]
    if sheet:
        o += [path("M150 128 Q200 92 250 124 Q300 96 352 126 Q420 108 486 124 L486 230 Q320 248 150 232 Z",
                   "url(#quilt)"),
              path("M200 128 q20 -40 50 -6", stroke=QUILT_DARK, stroke_width=2, opacity=0.5),
              path("M300 126 q20 -40 52 0", stroke=QUILT_DARK, stroke_width=2, opacity=0.5)]
        for x in range(170, 480, 40):
            o.append(line(x, 134, x - 8, 232, QUILT_DARK, 1.2, opacity=0.5))
    else:
        o += [path("M150 232 Q320 248 486 230 L486 250 Q320 268 150 252 Z", QUILT_DARK),  # the sheet, fallen
              ball(210, 136, 1.4), ball(322, 132, 1.4)]
    return "".join(o)


# --- the chest with the first drawer (drawn in the "drawer1" view) ------------------------------

def chest1(open_, knob_inside):
    o = [shadow(72, 4, 360, 330, 6, 8, 0.45),
         rect(60, -8, 360, 14, WOOD_LIT, 3), rect(64, 6, 352, 330, "url(#wood)", 3)]
    for y0, y1 in ((200, 262), (268, 330)):
        o += [rect(76, y0, 328, y1 - y0, WOOD, 3), rect(76, y0, 328, 4, WOOD_LIT, 2),
              circ(240, (y0 + y1) / 2, 9, "url(#knob)")]
    if not open_:
        o += [rect(76, 46, 328, 146, WOOD, 3), rect(76, 46, 328, 5, WOOD_LIT, 2),
              rect(200, 110, 80, 16, "url(#brass)", 8)]
        return "".join(o)
    # the first drawer pulled out towards us: its inside seen from above
    o += [rect(76, 46, 328, 146, "#1c1008", 3),
          poly([(60, 80), (420, 80), (450, 196), (30, 196)], "#3a2414"),
          poly([(74, 90), (406, 90), (430, 190), (50, 190)], "#5a3a20"),
          rect(30, 196, 420, 50, WOOD, 3), rect(30, 196, 420, 5, WOOD_LIT, 2),
          rect(200, 214, 80, 16, "url(#brass)", 8),
          # socks and a book in the drawer
          rect(330, 120, 70, 40, "#6a78a8", 4), rect(86, 110, 54, 60, "#8a3a4c", 3)]
    if knob_inside:
        o.append(knob_art(225, 150, 1.6))
    return "".join(o)


def knob_art(cx, cy, s):
    """The dresser's brass knob, seen from above at an angle: a round head on a short neck."""
    o = [ell(4, 24, 24, 6, "#000", opacity=0.35, filter=blur(3)),
         ell(0, 20, 14, 5, BRASS_LO), ell(0, 18, 14, 5, "url(#brass)"),
         rect(-6, 2, 12, 16, "url(#brass)", 2), rect(-6, 2, 12, 16, "none", 2, stroke=BRASS_LO, stroke_width=1),
         circ(0, -6, 18, "url(#knob)"), circ(0, -6, 18, "none", stroke=BRASS_LO, stroke_width=1.5),
         ell(-6, -13, 6, 3.5, "#fff8d0", opacity=0.7)]
    return g(o, transform=f"translate({num(cx)} {num(cy)}) scale({num(s)})")


# --- the dresser with the second drawer (drawn in the "drawer2" view) ---------------------------

def dresser(knob, open_, remote_inside):
    o = [shadow(120, 6, 250, 330, 6, 8, 0.45),
         rect(108, 2, 262, 12, WOOD_LIT, 3), rect(112, 14, 254, 324, "url(#wood)", 3),
         rect(124, 26, 230, 64, WOOD, 3), rect(124, 26, 230, 4, WOOD_LIT, 2), circ(239, 58, 10, "url(#knob)"),
         rect(124, 256, 230, 70, WOOD, 3), rect(124, 256, 230, 4, WOOD_LIT, 2), circ(239, 291, 10, "url(#knob)")]
    if not open_:
        o += [rect(124, 104, 230, 140, WOOD, 3), rect(124, 104, 230, 5, WOOD_LIT, 2)]
        if knob:
            o.append(circ(239, 174, 10, "url(#knob)"))  # fitted, it looks like its neighbours
        else:
            o += [circ(239, 174, 4, WOOD_DEEP), circ(239, 174, 9, "none", stroke=WOOD_DARK, stroke_width=2)]
        return "".join(o)
    o += [rect(124, 104, 230, 140, "#1c1008", 3),
          poly([(110, 150), (368, 150), (392, 232), (86, 232)], "#3a2414"),
          poly([(122, 158), (356, 158), (376, 228), (102, 228)], "#5a3a20"),
          rect(86, 232, 306, 40, WOOD, 3), rect(86, 232, 306, 4, WOOD_LIT, 2),
          circ(239, 252, 10, "url(#knob)"),
          rect(300, 176, 46, 38, "#d8c8a0", 3)]  # a box of tissues
    if remote_inside:
        o.append(remote_art(228, 200, 1.0, -12))
    return "".join(o)


def remote_art(cx, cy, s, angle=0):
    """The TV remote, lying along the angle; its power button brass (it can be used)."""
    o = [rect(-56, -15, 120, 34, "#000", 10, opacity=0.35, filter=blur(3)),
         rect(-60, -18, 120, 36, "url(#remote)", 12),
         circ(-40, 0, 8, "url(#brass)")]
    for i in range(3):
        for j in range(2):
            o.append(rect(-18 + i * 16, -11 + j * 13, 11, 8, "#8a90a0", 2))
    o.append(rect(34, -8, 16, 16, "#5a6070", 4))
    return g(g(o, transform=f"rotate({num(angle)})"), transform=f"translate({num(cx)} {num(cy)}) scale({num(s)})")


# --- the door with its panel (drawn in the "door" view) -----------------------------------------

def door(open_):
    o = [rect(186, -40, 154, 420, "#2a170c", 4), rect(192, -34, 142, 410, WOOD_DARK)]
    if open_:
        o += [rect(200, -28, 126, 390, "url(#hall)"),
              poly([(200, 352), (326, 352), (360, 360), (170, 360)], "#ffe7b0", opacity=0.5),
              poly([(200, -28), (236, -12), (236, 372), (200, 362)], "url(#woodSide)")]
    else:
        o += [rect(200, -28, 126, 390, "url(#wood)"),
              rect(214, -8, 98, 150, "none", 4, stroke=WOOD_DEEP, stroke_width=3),
              rect(214, 166, 98, 170, "none", 4, stroke=WOOD_DEEP, stroke_width=3),
              circ(306, 160, 8, "url(#knob)")]
    # the lock panel beside the door: three little windows for the three locks
    o += [shadow(26, 66, 120, 104, 8, 5, 0.45), rect(20, 60, 120, 104, "#2a2e3a", 8),
          rect(20, 60, 120, 104, "none", 8, stroke=BRASS_LO, stroke_width=2)]
    for i in range(3):
        o.append(rect(34 + i * 32, 78, 26, 26, "#10131c", 4, stroke="#5a6078", stroke_width=1.5))
    o += [text(80, 136, "3 LOCKS", 14, "#c8d0f0"), circ(80, 152, 4, BRASS)]
    return "".join(o)


# ---------------------------------------------------------------------------------------------
# One room, many cameras.

def bedroom(st):
    """The whole bedroom in main-room coordinates. st: the states of the objects that change."""
    o = [shell(),
         CAM["window"].place(window(st.get("curtain", True))),
         CAM["door"].place(door(st.get("door") == "open")),
         lamp(), wall_picture(), plant(),
         CAM["drawer1"].place(chest1(st.get("drawer1") is not None, st.get("drawer1") == "knob")),
         tv_stand(),
         CAM["tv"].place(tv(st.get("tv") == "on")),
         CAM["bed"].place(bed(st.get("sheet", True))),
         CAM["drawer2"].place(dresser(st.get("knob", False), st.get("drawer2") is not None,
                                      st.get("drawer2") == "remote")),
         carpet_in_room() if st.get("far") else CAM["carpet"].place(carpet()),
         armchair(),
         light()]
    return "".join(o)


def view(cam, st):
    return view_document(CAM[cam], bedroom(st), DEFS)


def icon(body, size=40):
    return icon_document(body, DEFS, size)


def pictures():
    yield "1.1-Bedroom", view("main", {"far": True})
    yield "1.2-Bedroom", view("main", {"far": True, "knob": True})
    yield "2-Carpet", view("carpet", {})
    yield "3-bed", view("bed", {})
    yield "4-sheet-remove", view("bed", {"sheet": False})
    yield "5-Drawer", view("drawer1", {})
    yield "6-Drawer-open", view("drawer1", {"drawer1": "knob"})
    yield "7-Knob-removed", view("drawer1", {"drawer1": "empty"})
    yield "8-Second-Drawer", view("drawer2", {})
    yield "9-Knob-placed", view("drawer2", {"knob": True})
    yield "10-Drawer-open", view("drawer2", {"knob": True, "drawer2": "remote"})
    yield "11-remote-remove", view("drawer2", {"knob": True, "drawer2": "empty"})
    yield "12-TV", view("tv", {})
    yield "13-TV-on", view("tv", {"tv": "on"})
    yield "14-Window", view("window", {})
    yield "15-Curtain-remove", view("window", {"curtain": False})
    yield "16-Door", view("door", {})
    yield "17-Door-open", view("door", {"door": "open"})
    yield "Flower", icon(flower(25, 27, 1.3), 50)
    yield "Ball", icon(ball(25, 24, 1.0), 50)
    yield "Knob", icon(knob_art(20, 19, 0.72))
    yield "Remote", icon(remote_art(20, 20, 0.3, -45))


if __name__ == "__main__":
    sys.exit(write_pictures("level10_art.py", "level10", pictures))
