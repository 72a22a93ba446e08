#!/usr/bin/env python3
"""Writes every picture of level 1 (the study) as SVG under assets/level1/.

The study is drawn once, in the main room's coordinates (480 x 320 content area, views
568 x 384 with viewBox -44 -32 568 384). Every close view is that same drawing seen through
a camera (a scale and a shift), so the screen, the chest, the brick, the bookcase, the door
and the poster sit in the same places and the same light in every picture; a state change
(a drawer pulled out, the brick taken out, the book or a map taken) changes only that object.

Usage: tools/level1_art.py [OUT_DIR]    (default: assets/level1 beside tools/)
"""
import math
import sys

from artkit import *  # noqa: F401,F403 (the drawing kit is this script's vocabulary)
from coastlines import LANDS  # the lounge's TV map is drawn from the same coastlines

# ---------------------------------------------------------------------------------------------
# Palette: study green walls, walnut, warm lamp light, brass for what the player can use.

WALL_TOP, WALL_MID, WALL_LOW = "#1a352c", "#2a5040", "#2f5846"
WOOD_DEEP, WOOD_DARK, WOOD, WOOD_LIT, WOOD_HI = "#24140b", "#3b2314", "#5a3620", "#774a2a", "#9c6a3e"
BRASS_LO, BRASS, BRASS_HI = "#94621a", "#e2a63a", "#ffdc8e"
PAPER, INK = "#f1e6c8", "#2a2018"

EYE = (240.0, 150.0)  # where the floor boards meet: the eye height of every view


def toward_eye(x, y, k):
    return toward((x, y), EYE, k)


# ---------------------------------------------------------------------------------------------
# Gradients (a file carries those its drawing uses; blur() makes the soft shadows).

DEFS = Defs()
DEFS.linear("wall", [(0, WALL_TOP), (0.55, WALL_MID), (1, WALL_LOW)], y1=-40, y2=282, user=True)
DEFS.radial("lampWash", [(0, "#ffcf7e", 0.5), (0.22, "#ffc46a", 0.26), (0.55, "#f0a850", 0.08), (1, "#f0a850", 0)], cx=150, cy=150, r=300, user=True)
DEFS.radial("lampHalo", [(0, "#fff0c8", 0.55), (0.4, "#ffd58a", 0.22), (1, "#ffd58a", 0)], cx=150, cy=146, r=46, user=True)
DEFS.linear("floor", [(0, "#6a4226"), (1, "#3a2213")], y1=282, y2=360, user=True)
DEFS.radial("floorLight", [(0, "#ffc878", 0.35), (1, "#ffc878", 0)], cx=170, cy=292, r=220, user=True, squash=0.35)
DEFS.linear("glass", [(0, "#0f2023"), (0.5, "#0b181a"), (1, "#081214")], x1=12, y1=146, x2=108, y2=218, user=True)
DEFS.linear("shade", [(0, "#fff3d2"), (0.6, "#ffd995"), (1, "#f4b860")])
DEFS.linear("brass", [(0, BRASS_HI), (0.5, BRASS), (1, BRASS_LO)])
DEFS.linear("doorWood", [(0, "#6a4024"), (1, "#4e2f1a")], x2=1, y2=0)
DEFS.linear("sky", [(0, "#cfe9ef"), (0.45, "#fff4d0"), (0.62, "#ffe09a"), (1, "#ffc060")])
DEFS.linear("beam", [(0, "#fff1c4", 0.75), (1, "#ffd98a", 0.05)], y1=282, y2=360, user=True)
DEFS.radial("doorGlow", [(0, "#fff0c0", 0.55), (0.5, "#ffd98a", 0.18), (1, "#ffd98a", 0)], cx=318, cy=210, r=130, user=True)
DEFS.radial("vignette", [(0.45, "#0b0704", 0), (1, "#0b0704", 0.6)], cx=240, cy=160, r=380, user=True)
DEFS.radial("tile", [(0, "#1d3a3c"), (1, "#0e1e21")], cy=0.45, r=0.7)
DEFS.radial("desk", [(0, "#2f5242"), (0.7, "#1d3529"), (1, "#0f1d16")], cx=240, cy=150, r=360, user=True)
DEFS.linear("paper", [(0, "#f8efd6"), (1, "#e6d5ac")], x2=1)
DEFS.linear("sea", [(0, "#8cbcca"), (1, "#6fa3b5")])

# ---------------------------------------------------------------------------------------------
# The four animals of the symbol lock, each in a 50 x 50 box; the poster shows the same tiles.

def animal_cat():
    fur, fur_lo, inner = "#f4eee2", "#cfc4b0", "#f29bb0"
    o = [path("M9.5 27 L11 5.5 L24 15 Z", fur), path("M40.5 27 L39 5.5 L26 15 Z", fur),
         path("M13.5 19 L14 10.5 L20.5 15.5 Z", inner), path("M36.5 19 L36 10.5 L29.5 15.5 Z", inner),
         ell(25, 28.5, 16.5, 14, fur), ell(25, 37, 11, 5.5, fur_lo, opacity=0.55),
         ell(18.3, 26.5, 3.4, 3.8, "#74cf55"), ell(31.7, 26.5, 3.4, 3.8, "#74cf55"),
         ell(18.3, 26.5, 1.1, 3.3, "#111"), ell(31.7, 26.5, 1.1, 3.3, "#111"),
         circ(19.2, 25, 0.8, "#fff"), circ(32.6, 25, 0.8, "#fff"),
         path("M22.3 31.6 L27.7 31.6 L25 34.4 Z", "#e0788f"),
         path("M25 34.4 Q23.6 37.4 20.8 36.4 M25 34.4 Q26.4 37.4 29.2 36.4", "none",
              stroke="#6b5450", stroke_width=1, stroke_linecap="round")]
    for y0, y1 in ((32.5, 30.5), (34.5, 35.5), (36.5, 40)):
        o.append(line(15, y0, 2.5, y1, "#ffffff", 0.9, stroke_linecap="round"))
        o.append(line(35, y0, 47.5, y1, "#ffffff", 0.9, stroke_linecap="round"))
    return "".join(o)


def animal_dog():
    fur, ear, muzzle = "#d9944c", "#6e3f20", "#f5d6ac"
    o = [ell(25, 25.5, 13, 14.5, fur),
         path("M15 13 C6 12 3.5 28 6.5 37 C9 41.5 14.5 38 14.5 31 Z", ear),
         path("M35 13 C44 12 46.5 28 43.5 37 C41 41.5 35.5 38 35.5 31 Z", ear),
         path("M25 11.5 C22.5 16 22.5 22 25 26 C27.5 22 27.5 16 25 11.5 Z", "#f0c48a"),
         ell(25, 34, 9, 7, muzzle),
         path("M22.2 38.5 Q25 46 27.8 38.5 Z", "#e55d78"),
         ell(25, 30, 3.9, 2.8, "#1a1210"), circ(23.8, 29.2, 0.8, "#7a6a60"),
         path("M25 32.8 V36 M25 36 Q22.5 38.6 20.5 37 M25 36 Q27.5 38.6 29.5 37", "none",
              stroke="#4a2e1a", stroke_width=1, stroke_linecap="round"),
         circ(19.3, 22.5, 2.3, "#1a1210"), circ(30.7, 22.5, 2.3, "#1a1210"),
         circ(20, 21.7, 0.8, "#fff"), circ(31.4, 21.7, 0.8, "#fff")]
    return "".join(o)


def animal_lion():
    spikes = []
    n = 18
    for i in range(2 * n):
        a = math.pi * i / n - math.pi / 2
        r = 22.5 if i % 2 == 0 else 17
        spikes.append((25 + r * math.cos(a), 26 + r * math.sin(a)))
    o = [poly(spikes, "#b8561a"), circ(25, 26, 18.5, "#d8761f"),
         circ(15.5, 15, 4.3, "#f2b13e"), circ(34.5, 15, 4.3, "#f2b13e"),
         circ(15.5, 15, 2, "#a8501a"), circ(34.5, 15, 2, "#a8501a"),
         ell(25, 27, 12.5, 13, "#ffcc56"),
         circ(21.6, 32.5, 4.4, "#fff3cf"), circ(28.4, 32.5, 4.4, "#fff3cf"),
         path("M21.8 28.2 L28.2 28.2 L25 32 Z", "#7a3512"),
         path("M25 32 V34.5", "none", stroke="#7a3512", stroke_width=1),
         circ(20, 23.5, 2, "#1a1210"), circ(30, 23.5, 2, "#1a1210"),
         circ(20.6, 22.8, 0.7, "#fff"), circ(30.6, 22.8, 0.7, "#fff"),
         path("M16.5 20 Q19.5 18 22.5 19.6 M27.5 19.6 Q30.5 18 33.5 20", "none",
              stroke="#a8501a", stroke_width=1.1, stroke_linecap="round")]
    return "".join(o)


def animal_fish():
    body, fin = "#3fa9f5", "#1c64b8"
    o = [path("M35 25 L47.5 12 L44.5 25 L47.5 38 Z", fin),
         path("M17 14.5 Q23 5 31 15.5 Z", fin), path("M19 35 Q24 42 29 34.5 Z", fin),
         path("M3 25 C9 11.5 28 10 37.5 25 C28 40 9 38.5 3 25 Z", body),
         path("M5 27 C12 36 27 37 35 27 C27 33 12 33 5 27 Z", "#a8dcff", opacity=0.8),
         path("M17 17 Q21 25 17 33", "none", stroke=fin, stroke_width=1.6, stroke_linecap="round"),
         circ(11.5, 22.5, 3.4, "#fff"), circ(11, 22.5, 1.8, "#111"), circ(10.4, 21.8, 0.6, "#fff")]
    for x, y in ((23, 21), (28, 24), (23, 27), (28, 19.5)):
        o.append(path(f"M{x} {y} q2.2 2.2 0 4.4", "none", stroke=fin, stroke_width=0.9, opacity=0.7))
    return "".join(o)


ANIMALS = {"cat": animal_cat, "dog": animal_dog, "lion": animal_lion, "fish": animal_fish}
POSTER_ORDER = ("cat", "dog", "dog", "lion", "fish", "cat")


def animal_tile(kind):
    """The picture a lock cell shows: the animal on the screen's dark tile."""
    return rect(0, 0, 50, 50, "url(#tile)") + ANIMALS[kind]()


# ---------------------------------------------------------------------------------------------
# The study, in main-room coordinates.

def wall():
    o = [rect(-300, -300, 1100, 582, "url(#wall)")]
    # wallpaper: faint stripes, a wider darker one beside a thin light one
    stripes = []
    for i in range(-20, 60):
        x = i * 16
        stripes.append(rect(x, -300, 7, 530, "#000000"))
    o.append(g("".join(stripes), opacity=0.06))
    thin = "".join(rect(i * 16 + 10, -300, 1.2, 530, "#d8ffe8") for i in range(-20, 60))
    o.append(g(thin, opacity=0.035))
    # picture rail
    o.append(rect(-300, 31, 1100, 5, WOOD_DARK) + rect(-300, 31, 1100, 1.2, WOOD_HI, opacity=0.6)
             + rect(-300, 36, 1100, 2.5, "#000", opacity=0.18, filter=blur(1)))
    return "".join(o)


def wainscot():
    o = [rect(-300, 230, 1100, 52, WOOD_DARK)]
    for i in range(-6, 14):
        x = i * 58 + 6
        o.append(rect(x, 240, 48, 28, "#321d10"))
        o.append(rect(x, 240, 48, 1.6, "#1c0f07", opacity=0.8))
        o.append(rect(x, 240, 1.6, 28, "#1c0f07", opacity=0.6))
        o.append(rect(x, 266.6, 48, 1.4, WOOD_HI, opacity=0.35))
        o.append(rect(x + 46.6, 240, 1.4, 28, WOOD_HI, opacity=0.25))
    o.append(rect(-300, 226, 1100, 6, WOOD) + rect(-300, 226, 1100, 1.4, WOOD_HI))
    o.append(rect(-300, 232, 1100, 2.5, "#000", opacity=0.3, filter=blur(1)))
    o.append(rect(-300, 273, 1100, 9, "#2b180c") + rect(-300, 273, 1100, 1.2, WOOD_LIT, opacity=0.7))
    return "".join(o)


def floor():
    o = [rect(-300, 282, 1100, 200, "url(#floor)")]
    bottom = 480.0
    xs = [240 + 19 * i for i in range(-40, 41)]
    o += board_tints(xs, EYE, 282, bottom, Rng(7), ("#000000", "#000000", "#ffffff", "#2a1406", "#ffcc88"), (0.03, 0.1))
    o += floor_lines(xs, EYE, 282, bottom, "#24130a", 0.5, opacity=0.55)
    # board ends, staggered
    for row, y in enumerate((289, 300, 317, 343)):
        t = (y - EYE[1]) / (282 - EYE[1])
        for i in range(-40, 40):
            if (i + row * 3) % 4:
                continue
            xa = 240 + (240 + 19 * i - 240) * t
            xb = 240 + (240 + 19 * (i + 1) - 240) * t
            o.append(line(xa, y, xb, y, "#24130a", 0.5, opacity=0.5))
    o.append(rect(-300, 282, 1100, 120, "url(#floorLight)"))
    # the rug before the door
    rug = [(258, 294), (380, 294), (420, 345), (218, 345)]
    o.append(poly([(x + 3, y + 3) for x, y in rug], "#000", opacity=0.35, filter=blur(2)))
    o.append(poly(rug, "#5a2628"))
    inner = [(266, 297.5), (372, 297.5), (406, 341), (232, 341)]
    o.append(poly(inner, "none", stroke="#a8733e", stroke_width=1.6))
    inner2 = [(274, 301), (364, 301), (392, 337), (246, 337)]
    o.append(poly(inner2, "#6a2e2f", stroke="#7e4a32", stroke_width=0.8))
    o.append(poly([(319, 306), (340, 319), (319, 332), (298, 319)], "#8a5a38", opacity=0.8))
    o.append(poly([(319, 311), (331, 319), (319, 327), (307, 319)], "#5a2628"))
    return "".join(o)


def lamp_wash():
    return rect(-300, -300, 1100, 582, "url(#lampWash)")


# --- the wall screen --------------------------------------------------------------------------

LOCK_GREEN = "#7cf08a"  # the letter lock's green: the screen is where the locks are


def screen_lock_face(tiles):
    """The wall screen's lit glass. From across the room (tiles) it shows the symbol lock waiting,
    its six tiles and its OK button exactly where the lock's cells and button come up in the screen
    view; there the locks themselves lie over the glass, so it shows only its glow and padlock."""
    cam = CAM["screen"]
    o = [rect(12, 146, 96, 72, "#0e2a22", opacity=0.9),
         rect(12, 146, 96, 72, "#7cf08a", opacity=0.05)]
    for cx, cy in ((160, 70), (240, 70), (320, 70), (160, 150), (240, 150), (320, 150)) if tiles else ():
        x, y = cam.to_room(cx, cy)
        o.append(rect(x - 7.5, y - 7.5, 15, 15, "#0b1a16", stroke=LOCK_GREEN, stroke_width=0.8, stroke_opacity=0.8))
        o.append(text(x, y + 3.4, "?", 9.5, LOCK_GREEN, opacity=0.85))
    ox, oy = cam.to_room(240, 220)
    if tiles:
        o.append(circ(ox, oy, 5.6, "#2e9a3e", stroke="#b8ffc0", stroke_width=0.6))
        o.append(text(ox, oy + 1.6, "OK", 4.4, "#eaffea"))
    # a padlock in the corner of the glass: the screen is locked
    o.append(path("M17.4 151.6 v-1.6 a2.1 2.1 0 0 1 4.2 0 v1.6", stroke=LOCK_GREEN, stroke_width=0.8))
    o.append(rect(16.4, 151.4, 6.2, 4.6, LOCK_GREEN, 0.8))
    # the glow the lit screen throws on the wall around it
    o.append(rect(4, 138, 112, 92, LOCK_GREEN, 6, opacity=0.08, filter=blur(6)))
    return "".join(o)


def wall_screen(tiles=True):
    """The wall screen that holds the two locks (see screen_lock_face)."""
    o = [rect(11, 146, 104, 84, "#000", 3, opacity=0.45, filter=blur(3)),  # cast away from the lamp
         rect(8, 142, 104, 84, "#15110e", 3.2),
         rect(8, 142, 104, 84, "none", 3.2, stroke=BRASS_LO, stroke_width=0.6),
         rect(8.6, 142.6, 102.8, 1.2, "#5a4a3a", 0.6, opacity=0.7),
         rect(12, 146, 96, 72, "url(#glass)"),
         rect(12, 146, 96, 72, "none", stroke="#000", stroke_width=0.5),
         screen_lock_face(tiles),
         # a faint sheen in the corner, kept off the part the locks use
         poly([(12, 146), (26, 146), (12, 158)], "#bfe8ea", opacity=0.06),
         # a padlock badge on the frame, and the power light (amber: the screen can be used)
         path("M58.3 221 v-1 a1.7 1.7 0 0 1 3.4 0 v1", stroke=BRASS, stroke_width=0.6),
         rect(57.6, 220.8, 4.8, 3.4, BRASS, 0.6),
         circ(102, 222, 1.3, BRASS), circ(102, 222, 2.6, BRASS, opacity=0.25, filter=blur(1))]
    return "".join(o)


# --- the painting above the screen ------------------------------------------------------------

def painting():
    """A small marsh at dusk in a walnut frame, hung from the picture rail."""
    x0, y0, x1, y1 = 30.0, 62.0, 96.0, 110.0
    o = [line(x0 + 12, y0 + 1, 52, 36, "#1a120a", 0.4, opacity=0.7),
         line(x1 - 12, y0 + 1, 74, 36, "#1a120a", 0.4, opacity=0.7),
         rect(x0 - 2, y0 + 1, x1 - x0, y1 - y0, "#000", opacity=0.4, filter=blur(1.5)),
         rect(x0 - 3, y0 - 3, x1 - x0 + 6, y1 - y0 + 6, "#3b2314"),
         rect(x0 - 3, y0 - 3, x1 - x0 + 6, 1, WOOD_HI, opacity=0.6),
         rect(x0, y0, x1 - x0, y1 - y0, "#2d2a4e"),
         clip("canvas", rect(x0, y0, x1 - x0, y1 - y0, None))]
    art = [rect(x0, y0 + 18, x1 - x0, 14, "#7a4a66"), rect(x0, y0 + 26, x1 - x0, 8, "#c46e5a"),
           circ(78, y0 + 14, 4.5, "#f6d7a0"),
           path(f"M{x0} {y0 + 33} Q45 {y0 + 27} 60 {y0 + 31} T{x1} {y0 + 30} V{y1} H{x0} Z", "#3a2f52"),
           rect(x0, y0 + 35, x1 - x0, 13, "#4a3a62"),
           rect(x0 + 8, y0 + 38, 40, 0.8, "#f0a870", opacity=0.7),
           rect(x0 + 22, y0 + 42, 30, 0.8, "#f0a870", opacity=0.5),
           poly([(62, y0 + 33), (66, y0 + 20), (70, y0 + 33)], "#241c36"),
           rect(63.5, y0 + 26, 5, 9, "#241c36"), rect(65.2, y0 + 28, 1.4, 2, "#ffc46a")]
    for rx in (34, 37, 40, 88, 91):
        art.append(path(f"M{rx} {y1} q0.6 -8 0 -14", "none", stroke="#1e1830", stroke_width=0.8))
    o.append(g("".join(art), clip_path="url(#canvas)"))
    o.append(rect(x0, y0, x1 - x0, y1 - y0, "none", stroke="#1a0f07", stroke_width=0.8))
    o.append(rect(x0, y0, x1 - x0, y1 - y0, "#ffd58a", opacity=0.06))
    return "".join(o)


# --- the chest of drawers with the lamp -------------------------------------------------------

CHEST = dict(x0=127, x1=196, top=180.5, d1=(187, 208.5), d2=(210.5, 229.5), fx0=130.5, fx1=192.5)


def drawer_front(x0, y0, x1, y1):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    o = [rect(x0, y0, x1 - x0, y1 - y0, "#84522e"),
         rect(x0, y0, x1 - x0, 0.8, "#b07a48"),
         rect(x0, y1 - 0.9, x1 - x0, 0.9, "#3a2213"),
         rect(x0 + 2.2, y0 + 2.2, x1 - x0 - 4.4, y1 - y0 - 4.4, "none", stroke="#5a361f", stroke_width=0.5),
         # brass pull
         rect(cx - 7.5, cy - 1.1, 15, 3.6, "#000", 1.6, opacity=0.35, filter=blur(0.5)),
         rect(cx - 8, cy - 2, 16, 3.4, "url(#brass)", 1.6),
         rect(cx - 6.5, cy - 1.6, 13, 0.8, BRASS_HI, 0.4, opacity=0.8),
         circ(cx - 8, cy - 0.3, 1.4, BRASS_LO), circ(cx + 8, cy - 0.3, 1.4, BRASS_LO)]
    return "".join(o)


def chest(open_drawer=None):
    c = CHEST
    x0, x1 = c["x0"], c["x1"]
    o = []
    # shadow on the wall and the floor
    o.append(rect(x1 - 2, 186, 7, 80, "#000", opacity=0.35, filter=blur(3)))
    o.append(ell(162, 282, 46, 4, "#000", opacity=0.5, filter=blur(2)))
    # legs
    for lx in (x0 + 2, x1 - 6):
        o.append(poly([(lx, 264), (lx + 4, 264), (lx + 3.2, 281), (lx + 0.8, 281)], WOOD_DARK))
        o.append(rect(lx + 0.6, 264, 1, 16, WOOD_HI, opacity=0.4))
    # right side seen from the room's centre
    side = [(x1, 183), (x1 + 3.6, 181.5), (x1 + 3.6, 262), (x1, 266)]
    o.append(poly(side, "#3c2415"))
    # body
    o.append(rect(x0, 185, x1 - x0, 81, "#6a4126"))
    o.append(rect(x0, 185, 3.5, 81, "#7a4b2c"))
    # open shelf under the drawers, with two books lying and a tin
    o.append(rect(c["fx0"], 233, c["fx1"] - c["fx0"], 29, "#2a170c"))
    o.append(rect(c["fx0"], 233, c["fx1"] - c["fx0"], 3, "#000", opacity=0.4))
    o.append(rect(136, 253, 34, 9, "#2c4a5c") + rect(136, 253, 34, 1, "#4a6a7c")
             + rect(137, 253.5, 1.2, 8, "#e8dcc0", opacity=0.7))
    o.append(rect(139, 246, 29, 7, "#6b2e2a") + rect(139, 246, 29, 1, "#8b4a3a")
             + rect(139.5, 246.5, 1.2, 6, "#e8dcc0", opacity=0.7))
    o.append(rect(176, 247, 11, 15, "#3d5a3a") + ell(181.5, 247, 5.5, 1.4, "#5a7a54"))
    o.append(rect(c["fx0"], 262, c["fx1"] - c["fx0"], 2.5, "#4a2c18"))
    o.append(rect(x0, 262, x1 - x0, 4, "#5a3620") + rect(x0, 262, x1 - x0, 0.8, WOOD_HI, opacity=0.5))
    # rail between the drawers
    o.append(rect(x0, 185, x1 - x0, 2, "#5e3a22"))
    if open_drawer != 1:
        o.append(drawer_front(c["fx0"], c["d1"][0], c["fx1"], c["d1"][1]))
    else:
        o.append(rect(c["fx0"], c["d1"][0], c["fx1"] - c["fx0"], c["d1"][1] - c["d1"][0], "#120a05"))
    if open_drawer != 2:
        o.append(drawer_front(c["fx0"], c["d2"][0], c["fx1"], c["d2"][1]))
    else:
        o.append(rect(c["fx0"], c["d2"][0], c["fx1"] - c["fx0"], c["d2"][1] - c["d2"][0], "#120a05"))
    o.append(rect(x0, 229.5, x1 - x0, 3.5, "#5e3a22") + rect(x0, 229.5, x1 - x0, 0.6, WOOD_HI, opacity=0.4))
    # top board: its top face is below the eye, so it shows
    o.append(poly([(124, 180.5), (199, 180.5), (198, 177.6), (125.6, 177.6)], "#8d5c34"))
    o.append(rect(124, 180.5, 75, 4.5, "#7a4b2c") + rect(124, 180.5, 75, 0.8, "#b98452"))
    o.append(rect(124, 185, 75, 1.6, "#000", opacity=0.35))
    return "".join(o)


def lamp():
    o = [ell(150, 180.2, 13, 2.2, "#000", opacity=0.4, filter=blur(1)),
         ell(150, 179.6, 9, 2, "#3a2a1a"), path("M142 179.6 Q150 172 158 179.6 Z", "#5a4028"),
         path("M145 177 Q150 173.5 155 177", "none", stroke="#8a6a44", stroke_width=0.6),
         rect(149.1, 156, 1.8, 19, "#6a5034"), rect(149.1, 156, 0.6, 19, "#a88a5a"),
         # light falling from the shade onto the chest top and the wall
         poly([(135.5, 158), (164.5, 158), (180, 181), (120, 181)], "#ffe2a8", opacity=0.22, filter=blur(2)),
         path("M140.5 132.5 L159.5 132.5 L166 158 L134 158 Z", "url(#shade)"),
         path("M140.5 132.5 L159.5 132.5 L160.5 136 L139.6 136 Z", "#e8b868", opacity=0.7),
         path("M134 158 L166 158 L165.6 159.6 L134.4 159.6 Z", "#c98a40"),
         path("M155 133 L159.5 133 L166 158 L160 158 Z", "#e09a48", opacity=0.35)]
    return "".join(o)


def lamp_halo():
    return circ(150, 146, 46, "url(#lampHalo)")


# --- the poster -------------------------------------------------------------------------------

POSTER = (203.0, 136.0, 264.0, 184.0)  # the poster as drawn
# where it hangs: lower and to the right, so that the door view shows it clear of the home key
POSTER_AT = Camera.about(51 / 61, (POSTER[0], POSTER[1]), (212.0, 152.0)).inverse()


def poster():
    """A parade of the lock's animals on carts, led by a flag-bearer's banner at the left: they
    march in one line, the lock reads them in two rows of three."""
    x0, y0, x1, y1 = POSTER
    w, h = x1 - x0, y1 - y0
    o = [rect(x0 + 1.6, y0 + 1.4, w, h, "#000", opacity=0.45, filter=blur(1)),
         rect(x0, y0, w, h, PAPER),
         rect(x0 + 1.2, y0 + 8.4, w - 2.4, 24, "#cfe4dc", opacity=0.7),  # a pale sky behind them
         rect(x0, y0, w, h, "none", stroke="#b9a57a", stroke_width=0.3),
         rect(x0 + 1.2, y0 + 1.2, w - 2.4, h - 2.4, "none", stroke=WOOD, stroke_width=0.5),
         rect(x0 + 1.2, y0 + 1.2, w - 2.4, 7.2, WOOD_DARK),
         text((x0 + x1) / 2, y0 + 6.75, "ANIMAL PARADE", 4.6, PAPER, letter_spacing=0.3)]
    # bunting across the top
    for i in range(12):
        bx = x0 + 2.5 + i * 4.7
        o.append(poly([(bx, y0 + 9), (bx + 3.6, y0 + 9), (bx + 1.8, y0 + 12.2)],
                      ("#c0392b", "#e2a63a", "#2c7a4a", "#2c4a7a")[i % 4]))
    o.append(line(x0 + 1.2, y0 + 9, x1 - 1.2, y0 + 9, "#6a5034", 0.3))
    road = y0 + 33.6
    o.append(rect(x0 + 1.2, road, w - 2.4, 3.2, "#c9b48a"))
    o.append(rect(x0 + 1.2, road + 3.2, w - 2.4, 0.5, "#8a7250"))
    # the banner that leads, at the left: the parade walks that way
    fx = x0 + 4.2
    o.append(line(fx, road + 1, fx, y0 + 14, "#5a3a1e", 0.7))
    o.append(path(f"M{num(fx)} {num(y0 + 14.4)} h6 l-1.8 2.4 l1.8 2.4 h-6 z", "#c0392b"))
    o.append(circ(fx, y0 + 14, 0.7, BRASS))
    tile, gap = 7.2, 1.45
    tx0 = x0 + 8.6
    for i, kind in enumerate(POSTER_ORDER):
        tx = tx0 + i * (tile + gap)
        ty = road - tile - 2.6
        if i:  # the rope from the cart in front
            o.append(line(tx - gap - 0.2, road - 2.4, tx + 0.2, road - 2.4, "#5a3a1e", 0.4))
        o.append(rect(tx - 0.4, road - 3.2, tile + 0.8, 1.4, "#8a5a34"))  # the cart
        o.append(circ(tx + 1.6, road - 1.2, 1.2, "#3a2a1c") + circ(tx + tile - 1.6, road - 1.2, 1.2, "#3a2a1c"))
        o.append(rect(tx + 0.4, ty + 0.5, tile, tile, "#000", opacity=0.25))
        o.append(g(animal_tile(kind), transform=f"translate({num(tx)} {num(ty)}) scale({num(tile / 50)})"))
        o.append(rect(tx, ty, tile, tile, "none", stroke="#3a2a1c", stroke_width=0.35))
    # footprints on the road behind them, and the town's own words
    for i in range(5):
        o.append(ell(x0 + 12 + i * 10.5, road + 1.6, 0.8, 0.45, "#8a7250", opacity=0.6))
    o.append(text((x0 + x1) / 2, y1 - 5.2, "Every spring on the marsh road", 3.2, INK, weight="normal", family=SERIF))
    o.append(text((x0 + x1) / 2, y1 - 1.9, "follow the banner!", 2.6, "#7a3a1a", family=SERIF))
    # two tacks
    for tx in (x0 + 3.2, x1 - 3.2):
        o.append(circ(tx + 0.4, y0 + 3.6, 1.1, "#000", opacity=0.4))
        o.append(circ(tx, y0 + 3.2, 1, "#8e2a22") + circ(tx - 0.3, y0 + 2.9, 0.35, "#e88a7a"))
    return "".join(o)


# --- the plant between the chest and the door -------------------------------------------------

def plant():
    o = [ell(223, 282, 16, 2.6, "#000", opacity=0.5, filter=blur(1.5))]
    leaves = [(-60, 40, 0), (-35, 46, 1), (-10, 50, 0), (12, 48, 1), (35, 44, 0), (58, 38, 1),
              (-48, 30, 1), (48, 32, 0), (0, 36, 1)]
    for ang, length, tone in leaves:
        a = math.radians(ang - 90)
        bx, by = 223, 262
        tx, ty = bx + length * math.cos(a), by + length * 0.9 * math.sin(a)
        nx, ny = -math.sin(a) * 5, math.cos(a) * 5
        mx, my = (bx + tx) / 2, (by + ty) / 2
        fill = "#5f8a3a" if tone else "#466e2c"
        o.append(path(f"M{num(bx)} {num(by)} Q{num(mx + nx)} {num(my + ny)} {num(tx)} {num(ty)} "
                      f"Q{num(mx - nx)} {num(my - ny)} {num(bx)} {num(by)} Z", fill))
        o.append(path(f"M{num(bx)} {num(by)} L{num(tx)} {num(ty)}", "none", stroke="#2f4d1e", stroke_width=0.4))
    o.append(poly([(212, 262), (234, 262), (231, 281.5), (215, 281.5)], "#9a4e2e"))
    o.append(poly([(226, 262), (234, 262), (231, 281.5), (227, 281.5)], "#6e331c"))
    o.append(rect(211, 260, 24, 3.5, "#b0603a") + rect(211, 260, 24, 0.8, "#d8885a"))
    return "".join(o)


# --- the door and its keypad ------------------------------------------------------------------

DOOR = dict(cx0=272, cx1=364, ctop=122, lx0=279, lx1=357, ltop=129, floor=282)


def door_leaf():
    d = DOOR
    x0, x1, y0, y1 = d["lx0"], d["lx1"], d["ltop"], d["floor"]
    o = [rect(x0, y0, x1 - x0, y1 - y0, "url(#doorWood)")]
    w = x1 - x0
    for px, py, pw, ph in ((x0 + 7, y0 + 8, w / 2 - 10.5, 64), (x0 + w / 2 + 3.5, y0 + 8, w / 2 - 10.5, 64),
                           (x0 + 7, y0 + 82, w / 2 - 10.5, 62), (x0 + w / 2 + 3.5, y0 + 82, w / 2 - 10.5, 62)):
        o.append(rect(px, py, pw, ph, "#4a2b17"))
        o.append(poly([(px, py), (px + pw, py), (px + pw - 2.4, py + 2.4), (px + 2.4, py + 2.4)], "#2e190c", opacity=0.8))
        o.append(poly([(px, py), (px + 2.4, py + 2.4), (px + 2.4, py + ph - 2.4), (px, py + ph)], "#3a2010", opacity=0.8))
        o.append(poly([(px, py + ph), (px + 2.4, py + ph - 2.4), (px + pw - 2.4, py + ph - 2.4), (px + pw, py + ph)], "#8a5a34", opacity=0.8))
        o.append(poly([(px + pw, py), (px + pw, py + ph), (px + pw - 2.4, py + ph - 2.4), (px + pw - 2.4, py + 2.4)], "#7a4c2a", opacity=0.7))
        o.append(rect(px + 2.4, py + 2.4, pw - 4.8, ph - 4.8, "#5e3820"))
    # the grain: a few long faint lines
    for i in range(6):
        gx = x0 + 3 + i * (w - 6) / 5
        o.append(line(gx, y0 + 2, gx + 0.6, y1 - 2, "#2a160a", 0.35, opacity=0.35))
    # handle and lock plate (brass: the door is what the player opens)
    hx, hy = x1 - 9, 208
    o.append(rect(hx - 2.6, hy - 9, 5.2, 20, "#000", 2.4, opacity=0.35, filter=blur(0.5)))
    o.append(rect(hx - 3, hy - 10, 5.2, 20, "url(#brass)", 2.4))
    o.append(circ(hx - 0.4, hy - 2, 3.6, "#000", opacity=0.3, filter=blur(0.5)))
    o.append(circ(hx - 0.4, hy - 3, 3.3, "url(#brass)") + circ(hx - 1.4, hy - 4, 1, BRASS_HI, opacity=0.9))
    o.append(path(f"M{num(hx - 0.4)} {num(hy + 3)} m-0.9 0 a0.9 0.9 0 1 1 1.8 0 l0.5 3.4 h-2.8 z", "#1a0f06"))
    o.append(rect(x0, y1 - 6, w, 6, "#3a2214"))
    return "".join(o)


def door_casing():
    d = DOOR
    o = [rect(d["cx1"] - 1, d["ctop"] + 2, 7, d["floor"] - d["ctop"] - 2, "#000", opacity=0.35, filter=blur(3)),
         rect(d["cx0"], d["ctop"], d["cx1"] - d["cx0"], 7, "#4a2c18"),
         rect(d["cx0"], d["ctop"], 7, d["floor"] - d["ctop"], "#52311b"),
         rect(d["cx1"] - 7, d["ctop"], 7, d["floor"] - d["ctop"], "#44291a"),
         rect(d["cx0"], d["ctop"], d["cx1"] - d["cx0"], 1.2, WOOD_HI, opacity=0.7),
         rect(d["cx0"], d["ctop"], 1.2, d["floor"] - d["ctop"], WOOD_HI, opacity=0.5),
         rect(d["cx1"] - 7, d["ctop"] + 7, 1, d["floor"] - d["ctop"] - 7, "#1e1008", opacity=0.8),
         rect(d["cx0"] + 6, d["ctop"] + 7, 1, d["floor"] - d["ctop"] - 7, "#1e1008", opacity=0.8),
         rect(d["cx0"] + 7, d["ctop"] + 6, d["cx1"] - d["cx0"] - 14, 1, "#1e1008", opacity=0.8),
         # plinth blocks
         rect(d["cx0"] - 0.5, d["floor"] - 11, 8, 11, "#3c2414"),
         rect(d["cx1"] - 7.5, d["floor"] - 11, 8, 11, "#3c2414")]
    return "".join(o)


def outdoors():
    """What the open door lets in: a bright marsh morning."""
    d = DOOR
    x0, x1, y0, y1 = d["lx0"], d["lx1"], d["ltop"], d["floor"]
    w = x1 - x0
    o = [rect(x0, y0, w, y1 - y0, "url(#sky)"),
         circ(330, 178, 16, "#fffaf0", opacity=0.9, filter=blur(3)),
         circ(330, 178, 8, "#ffffff"),
         path(f"M{x0} 214 L284 208 L287 203 L290 208 L300 207 L303 200 L306 207 L318 211 L334 206 L338 199 "
              f"L342 206 L{x1} 209 V{y1} H{x0} Z", "#9aa878"),
         path(f"M{x0} 222 Q298 216 320 221 T{x1} 219 V{y1} H{x0} Z", "#84a05a"),
         rect(x0, 226, w, 6, "#bfe0e8", opacity=0.8),
         path(f"M{x0} 236 Q310 228 {x1} 233 V{y1} H{x0} Z", "#6a8c44"),
         # the path out, running toward the sun
         poly([(311, 222), (323, 222), (350, y1), (288, y1)], "#e9d8a4"),
         poly([(314, 222), (320, 222), (334, y1), (300, y1)], "#f6e9c0", opacity=0.7)]
    for i in range(9):
        rx = x0 + 4 + i * 8.6
        if 294 < rx < 340:
            continue  # the path stays clear
        o.append(path(f"M{num(rx)} 258 q1.5 -14 0.6 -26", "none", stroke="#5d7a3c", stroke_width=1.1))
        if i % 3 == 1:
            o.append(rect(rx - 0.2, 228 - (i % 2) * 3, 2.2, 7, "#7a4a2a", 1.1))
    for bx, by in ((300, 160), (308, 156), (290, 166)):
        o.append(path(f"M{bx - 3} {by} q1.5 -1.6 3 0 q1.5 -1.6 3 0", "none", stroke="#6a5a4a", stroke_width=0.6))
    o.append(rect(x0, y0, w, y1 - y0, "#fff6dc", opacity=0.15))
    return "".join(o)


def door(open_=False):
    d = DOOR
    o = []
    if not open_:
        o.append(door_leaf())
    else:
        o.append(outdoors())
        # the door has swung out, away from the room, on its left hinges: we see its face slanting away
        x0, y0, y1 = d["lx0"], d["ltop"], d["floor"]
        fx, ft, fb = 298.0, 131.5, 266.0  # its far edge, smaller for being farther

        def at(u, v):  # a point on the leaf: u across from the hinges, v down from the top
            top = (x0 + (fx - x0) * u, y0 + (ft - y0) * u)
            bot = (x0 + (fx - x0) * u, y1 + (fb - y1) * u)
            return (top[0], top[1] + (bot[1] - top[1]) * v)

        o.append(poly([at(0, 0), at(1, 0), at(1, 1), at(0, 1)], "#4e2f1a"))
        for v0, v1 in ((0.05, 0.47), (0.54, 0.94)):
            o.append(poly([at(0.14, v0), at(0.86, v0), at(0.86, v1), at(0.14, v1)], "#3e2414"))
            o.append(poly([at(0.14, v1), at(0.86, v1), at(0.86, v1 - 0.012), at(0.14, v1 - 0.012)], "#7a4c2a"))
        o.append(poly([at(1, 0), (fx + 2.4, ft + 0.3), (fx + 2.4, fb - 0.3), at(1, 1)], "#f0c27a"))  # its edge, in the sun
        o.append(poly([at(0, 0), at(0.35, 0), at(0.35, 1), at(0, 1)], "#000", opacity=0.2))
        # its handle, the same brass as when it was shut, seen at the slant of the leaf
        hx, hy = at(0.84, 0.515)
        o.append(ell(hx + 0.8, hy + 1.2, 1.4, 4, "#000", opacity=0.35, filter=blur(0.5)))
        o.append(ell(hx, hy, 1.3, 4.4, "url(#brass)"))
        o.append(poly([at(0.84, 0.5), at(0.52, 0.508), at(0.52, 0.522), at(0.84, 0.53)], "url(#brass)"))
        o.append(line(*at(0.84, 0.503), *at(0.53, 0.51), BRASS_HI, 0.5, opacity=0.9))
        o.append(circ(hx, hy - 1.6, 0.6, BRASS_HI))
        kx, ky = at(0.84, 0.575)
        o.append(ell(kx, ky, 0.6, 1.6, "#1a0f06"))  # the keyhole below it
    o.append(door_casing())
    return "".join(o)


def light_from_door():
    d = DOOR
    o = [rect(150, 60, 340, 260, "url(#doorGlow)")]
    beam = [(d["lx0"], 282), (d["lx1"], 282), (470, 420), (150, 420)]
    o.append(poly(beam, "url(#beam)"))
    for a, b, op in ((290, 240, 0.12), (340, 420, 0.1), (316, 330, 0.14)):
        o.append(poly([(a - 2, 282), (a + 5, 282), (b + 14, 420), (b - 10, 420)], "#fff6d8", opacity=op))
    return "".join(o)


KEYPAD = (372.0, 158.0, 396.0, 198.0)


def keypad():
    x0, y0, x1, y1 = KEYPAD
    w, h = x1 - x0, y1 - y0
    o = [rect(x0 + 1.8, y0 + 1.2, w, h, "#000", 2, opacity=0.45, filter=blur(1.5)),
         rect(x0, y0, w, h, "url(#brass)", 2),
         rect(x0 + 0.4, y0 + 0.4, w - 0.8, 1, BRASS_HI, 0.5, opacity=0.9),
         rect(x0 + 2.2, y0 + 2.2, w - 4.4, h - 4.4, "#1b1612", 1.2),
         rect(x0 + 4, y0 + 4, w - 8, 6, "#20382a", 0.8),
         rect(x0 + 5, y0 + 5.2, 6, 1, "#7cf08a", opacity=0.55)]
    kw, kh = 4.2, 4.6
    gx0 = x0 + (w - 3 * kw - 2 * 1.6) / 2
    for r in range(4):
        for c in range(3):
            kx, ky = gx0 + c * (kw + 1.6), y0 + 12.5 + r * (kh + 1.6)
            col = "#d9d2c2" if not (r == 3 and c != 1) else ("#c85040" if c == 0 else "#4aa060")
            o.append(rect(kx, ky + 0.5, kw, kh, "#000", 0.8, opacity=0.5))
            o.append(rect(kx, ky, kw, kh, col, 0.8))
            o.append(rect(kx + 0.5, ky + 0.4, kw - 1, 0.7, "#ffffff", 0.35, opacity=0.5))
    for sx, sy in ((x0 + 1.2, y0 + 1.3), (x1 - 1.2, y0 + 1.3), (x0 + 1.2, y1 - 1.3), (x1 - 1.2, y1 - 1.3)):
        o.append(circ(sx, sy, 0.5, BRASS_LO))
    return "".join(o)


# --- the loose brick --------------------------------------------------------------------------

BRICK = (340.0, 78.5, 380.0, 93.5)  # its socket in the wall
BRICK_PITCH = (41.6, 16.6)  # a brick and its mortar


def patch_outline():
    """Where the plaster has come away: a ragged oval around the loose brick."""
    rng = Rng(17)
    out = []
    n = 30
    for i in range(n):
        a = 2 * math.pi * i / n
        r = 1 + rng.uni(-0.12, 0.1)
        out.append((360 + 42 * r * math.cos(a), 86 + 27 * r * math.sin(a)))
    return out


def brick_wall(state):
    """The patch of bare brick where the plaster has come away, and the loose brick in it.
    state: 'in' (loose brick in place), 'hole' (taken out, paper inside), 'empty' (taken out)."""
    bx0, by0, bx1, by1 = BRICK
    w, h = bx1 - bx0, by1 - by0
    px, py = BRICK_PITCH
    patch = patch_outline()
    rim = [(360 + (x - 360) * 1.05, 86 + (y - 86) * 1.07) for x, y in patch]
    o = [poly([(x + 0.6, y + 0.8) for x, y in rim], "#000", opacity=0.3, filter=blur(1)),
         poly(rim, "#a9a792"),  # the broken plaster's thickness
         clip("patch", poly(patch, None))]
    bricks = [poly(patch, "#5b5447")]
    rng = Rng(3)
    for row in range(-3, 4):
        y = by0 + row * py
        off = 0 if row % 2 == 0 else px / 2
        for i in range(-3, 4):
            x = bx0 + i * px - off
            if row == 0 and i == 0:
                continue  # the loose one, drawn below
            tone = rng.pick(("#7a4434", "#6e3e30", "#834b38", "#744636", "#6a3a2e", "#8a5240"))
            bricks.append(rect(x, y, w, h, tone))
            bricks.append(rect(x, y, w, 0.7, "#b07a60", opacity=0.45))
            bricks.append(rect(x, y + h - 0.9, w, 0.9, "#3a1c14", opacity=0.55))
            for k in range(4):
                sx, sy = x + rng.uni(3, w - 3), y + rng.uni(2.5, h - 2.5)
                bricks.append(circ(sx, sy, rng.uni(0.3, 0.75), "#3e2018", opacity=0.45))
    o.append(g("".join(bricks), clip_path="url(#patch)"))
    # the plaster's broken edge: thick, lit where it faces the lamp, dark inside the lip
    o.append(g(poly(patch, "none", stroke="#000", stroke_width=3, filter=blur(0.5)),
               clip_path="url(#patch)", opacity=0.45))
    o.append(poly(rim, "none", stroke="#25453a", stroke_width=0.5, stroke_linejoin="round"))
    o.append(poly(patch, "none", stroke="#6e6a58", stroke_width=0.4, stroke_linejoin="round"))
    if state == "in":
        o.append(rect(bx0 - 0.5, by0 - 0.5, w + 1, h + 1, "#1a120c"))
        dx, dy = 1.8, -1.0  # away from the eye: it stands out toward the viewer
        fx0, fy0 = bx0 + dx, by0 + dy
        o.append(rect(fx0 + 2.5, fy0 - 1.5, w, h, "#000", opacity=0.45, filter=blur(1)))  # cast up-right, away from the lamp
        o.append(poly([(bx0, by1), (fx0, fy0 + h), (fx0 + w, fy0 + h), (bx1, by1)], "#6e2c12"))  # underside
        o.append(poly([(bx0, by0), (fx0, fy0), (fx0, fy0 + h), (bx0, by1)], "#9a4520"))  # left side
        o.append(rect(fx0, fy0, w, h, "#cf6a34"))
        o.append(rect(fx0, fy0, w, 1.2, "#f7a368", opacity=0.9))
        o.append(rect(fx0, fy0, 1, h, "#f09058", opacity=0.8))
        o.append(rect(fx0, fy0 + h - 1.4, w, 1.4, "#94421c", opacity=0.8))
        o.append(poly([(fx0 + w - 4, fy0), (fx0 + w, fy0), (fx0 + w, fy0 + 3)], "#a44c22"))  # a chipped corner
        rng2 = Rng(11)
        for k in range(8):
            o.append(circ(fx0 + rng2.uni(3, w - 3), fy0 + rng2.uni(3, h - 3), rng2.uni(0.35, 0.8), "#8e3a18", opacity=0.6))
        # worn smooth where fingers have pulled it before
        o.append(ell(fx0 + w / 2, fy0 + h / 2, 6, 2.4, "#e2844a", opacity=0.55))
    else:
        k = 0.05  # how deep the hole goes, as a step toward the eye
        back = [toward_eye(bx0, by0, k), toward_eye(bx1, by0, k), toward_eye(bx1, by1, k), toward_eye(bx0, by1, k)]
        inside = [rect(bx0, by0, w, h, "#24170f"),
                  poly([(bx0 - 5, by0), (bx1, by0), back[1], back[0], (bx0 - 5, back[0][1])], "#0c0704"),  # its ceiling, in shadow
                  poly([(bx1, by0), (bx1, by1 + 5), (back[2][0], by1 + 5), back[2], back[1]], "#3a2416"),  # right inside face
                  line(back[0][0], back[0][1], back[1][0], back[1][1], "#000", 0.5, opacity=0.6),
                  line(back[1][0], back[1][1], back[2][0], back[2][1], "#000", 0.5, opacity=0.4)]
        if state == "hole":
            inside.append(scroll(347.2, 83.2, 370.4, 92.6))
        o.append(clip("socket", rect(bx0, by0, w, h, None)))
        o.append(g("".join(inside), clip_path="url(#socket)"))
        o.append(rect(bx0, by0, w, h, "none", stroke="#0a0604", stroke_width=0.6))
    return "".join(o)


def scroll(x0, y0, x1, y1):
    """A rolled paper lying on its side, tied with string."""
    h = y1 - y0
    r = h / 2
    o = [ell((x0 + x1) / 2 + 1, y1 - 0.2, (x1 - x0) / 2 + 2, 1.6, "#000", opacity=0.6, filter=blur(0.5)),
         rect(x0, y0, x1 - x0, h, "#efe2bf"),
         rect(x0, y0 + 0.8, x1 - x0, 2.2, "#fff7e0", opacity=0.9),
         rect(x0, y1 - 3.6, x1 - x0, 3.6, "#c9b083", opacity=0.9),
         ell(x1, y0 + r, 2.4, r, "#d8c498"), ell(x1, y0 + r, 1.6, r * 0.62, "#f1e4c2"),
         ell(x1, y0 + r, 0.7, r * 0.25, "#b49868"),
         ell(x0, y0 + r, 2.4, r, "#e4d2a8"),
         rect((x0 + x1) / 2 - 1.4, y0 - 0.2, 2.8, h + 0.4, "#b0392c"),
         rect((x0 + x1) / 2 - 1.4, y0 + 0.6, 0.8, h - 1, "#d8604a"),
         path(f"M{num((x0 + x1) / 2)} {num(y0 + h * 0.55)} q-3 1 -5.5 0.2 M{num((x0 + x1) / 2)} {num(y0 + h * 0.55)} "
              f"q2.5 1.8 5.5 1.2", "none", stroke="#b0392c", stroke_width=1, stroke_linecap="round")]
    return "".join(o)


# --- the bookcase -----------------------------------------------------------------------------

CASE = dict(x0=424.0, x1=590.0, top=46.0)
SHELVES = [(52, 94), (98, 140), (144, 186), (190, 232), (236, 262)]
THE_BOOK = (451.0, 150.0, 464.0, 186.0)  # on the third shelf, sticking out
BOOK_COLOURS = ("#6b2e2a", "#2c3e5c", "#5e5a2a", "#553050", "#c9b48a", "#2e4a3a", "#7a4a2a",
                "#3a3a48", "#8a6a4a", "#4a2a2a", "#36524a", "#a8947a")


def book_row(x0, x1, ytop, ybot, rng, skip=None):
    o = []
    x = x0 + rng.uni(0.5, 3)
    hmax = ybot - ytop
    while x < x1 - 4:
        if skip and skip[0] - 0.3 <= x < skip[1] + 0.3:
            x = skip[1] + 0.4
            continue
        if rng.next() < 0.07:  # a short stack lying flat
            sw = rng.uni(16, 22)
            if x + sw > x1 or (skip and x + sw > skip[0] - 0.3 and x < skip[1]):
                x += 1
                continue
            yy = ybot
            for k in range(int(rng.uni(2, 5))):
                th = rng.uni(3, 4.5)
                c = rng.pick(BOOK_COLOURS)
                ww = sw - rng.uni(0, 3)
                o.append(rect(x, yy - th, ww, th, c) + rect(x, yy - th, ww, 0.6, "#ffffff", opacity=0.15))
                yy -= th
            x += sw + rng.uni(0.5, 2)
            continue
        bw = rng.uni(3.6, 7.5)
        if skip and x + bw > skip[0] - 0.3:
            bw = max(2.5, skip[0] - 0.3 - x)
            if bw < 2.5:
                x = skip[1] + 0.4
                continue
        bh = hmax * rng.uni(0.68, 0.95)
        if x + bw > x1:
            break
        c = rng.pick(BOOK_COLOURS)
        o.append(rect(x, ybot - bh, bw, bh, c))
        o.append(rect(x, ybot - bh, bw * 0.3, bh, "#ffffff", opacity=0.08))
        o.append(rect(x + bw - 0.7, ybot - bh, 0.7, bh, "#000", opacity=0.35))
        if rng.next() < 0.6:
            for yy in (ybot - bh + bh * 0.14, ybot - bh * 0.12):
                o.append(rect(x + 0.3, yy, bw - 0.6, 0.8, "#e6c98a", opacity=0.45))
        if rng.next() < 0.35:
            o.append(rect(x + 0.9, ybot - bh * 0.6, bw - 1.8, bh * 0.18, "#efe3c4", opacity=0.55))
        x += bw + rng.uni(0, 0.6)
    return "".join(o)


def bookcase(book_in=True):
    c = CASE
    x0, x1, top = c["x0"], c["x1"], c["top"]
    o = [rect(x0 - 5, top + 3, 6, 236, "#000", opacity=0.35, filter=blur(3)),
         ell((x0 + x1) / 2, 282, (x1 - x0) / 2 + 10, 4, "#000", opacity=0.5, filter=blur(2))]
    # its left side, turned toward the room's centre
    o.append(poly([(x0, top), (x0 - 5, top + 2.8), (x0 - 5, 279.5), (x0, 282)], "#3b2314"))
    o.append(rect(x0, top, x1 - x0, 282 - top, "#4e2f1b"))
    rng = Rng(2024)
    for i, (ya, yb) in enumerate(SHELVES):
        o.append(rect(x0 + 5, ya, x1 - x0 - 10, yb - ya, "#21130a"))
        o.append(rect(x0 + 5, ya, x1 - x0 - 10, yb - ya, "none", stroke="#120a05", stroke_width=0.6))
        skip = (THE_BOOK[0], THE_BOOK[2]) if i == 2 else None
        o.append(book_row(x0 + 5.5, x1 - 5.5, ya + 2, yb, rng, skip))
        o.append(rect(x0 + 5, ya, x1 - x0 - 10, 4, "#000", opacity=0.35, filter=blur(1)))
    # the frame: sides, shelves' front edges, top and plinth
    o.append(rect(x0, top, 5, 282 - top, "#6a4126") + rect(x0, top, 1, 282 - top, WOOD_HI, opacity=0.5))
    o.append(rect(x1 - 5, top, 5, 282 - top, "#5a3620"))
    for ya, yb in SHELVES[:-1]:
        o.append(rect(x0, yb, x1 - x0, 4, "#6e4428") + rect(x0, yb, x1 - x0, 0.8, "#a87448"))
    o.append(rect(x0 - 3, top - 5, x1 - x0 + 6, 6, "#6e4428") + rect(x0 - 3, top - 5, x1 - x0 + 6, 1, "#b07c4c"))
    o.append(rect(x0, 262, x1 - x0, 20, "#5a3620") + rect(x0, 262, x1 - x0, 1, "#a87448")
             + rect(x0 + 6, 266, x1 - x0 - 12, 12, "#4a2c18"))
    # things on top, out of the briefcase's way (they stand right of the visible edge)
    o.append(path("M500 41 q-6 -14 2 -22 q8 8 2 22 z", "#4a6a3a") + rect(496, 34, 12, 7, "#8a6a44"))
    b = THE_BOOK
    if book_in:
        bx0, by0, bx1, by1 = b
        dx, dy = 4.0, 0.8  # it stands out of the row, toward the viewer
        o.append(poly([(bx1 + dx, by0 + dy + 1), (bx1 + dx + 6, by0 + 6), (bx1 + dx + 6, by1), (bx1 + dx, by1)], "#000",
                      opacity=0.45, filter=blur(1)))
        o.append(rect(bx0 - 0.5, by0 + 1, bx1 - bx0 + 1, by1 - by0 - 1, "#0e0804"))  # the gap it came out of
        o.append(poly([(bx0, by0 + 0.4), (bx0 + dx, by0 + dy), (bx0 + dx, by1 + 0.6), (bx0, by1)], "#a86c1c"))  # its cover
        o.append(poly([(bx0, by0 + 0.4), (bx0 + dx, by0 + dy), (bx0 + dx, by0 + dy + 1.2), (bx0, by0 + 1.6)], "#f7e4c0", opacity=0.8))
        o.append(rect(bx0 + dx, by0 + dy, bx1 - bx0, by1 - by0 - dy, "#e8a534"))
        o.append(rect(bx0 + dx, by0 + dy, (bx1 - bx0) * 0.35, by1 - by0 - dy, BRASS_HI, opacity=0.35))
        o.append(rect(bx0 + dx, by0 + dy, bx1 - bx0, by1 - by0 - dy, "none", stroke=BRASS_LO, stroke_width=0.5))
        cx = bx0 + dx + (bx1 - bx0) / 2
        for yy in (by0 + 4, by0 + 6.2, by1 - 6.5, by1 - 4.3):
            o.append(rect(bx0 + dx + 0.5, yy, bx1 - bx0 - 1, 1, "#7a4a10"))
        o.append(rect(bx0 + dx + 2, by0 + 11, bx1 - bx0 - 4, 11, "#5a2e10", 0.8))
        o.append(rect(bx0 + dx + 2.6, by0 + 11.6, bx1 - bx0 - 5.2, 9.8, "none", 0.6, stroke=BRASS_HI, stroke_width=0.35))
        o.append(path(f"M{num(cx)} {num(by0 + 13.2)} l2.6 3.3 l-2.6 3.3 l-2.6 -3.3 z", BRASS_HI))
        o.append(rect(bx0 + dx, by0 + dy - 0.6, bx1 - bx0, 0.9, "#f7e4c0"))  # page edges on top
    return "".join(o)


# ---------------------------------------------------------------------------------------------
# One room, many cameras.

def study(state):
    """The whole study in main-room coordinates. state: which objects have changed."""
    o = [wall(), lamp_wash(), wainscot(), floor(),
         brick_wall(state.get("brick", "in")),
         painting(), wall_screen(state.get("screen_tiles", True)), POSTER_AT.place(poster()),
         light_from_door() if state.get("door_open") else "", door(state.get("door_open", False)),
         keypad(), plant(), chest(state.get("open_drawer")), lamp(),
         bookcase(state.get("book", True)), lamp_halo()]
    return "".join(o)


CAM = {
    "main": Camera.about(1, (0, 0), (0, 0)),
    "screen": Camera.about(10 / 3, (60, 182), (250, 142)),
    "drawer": Camera.about(4, (161.5, 187), (226, 78)),
    "brick": Camera.about(6, (360, 86), (250, 175)),
    "bookcase": Camera.about(2.4, (461.5, 186), (278, 248)),
    "door": Camera.about(2, (318, 130), (250, 2)),
    "poster": POSTER_AT.then(Camera.about(5.8, (233.5, 160), (240, 160))),
}


def view(cam, state, overlay=""):
    return view_document(CAM[cam], study(state), DEFS, overlay)


# --- the drawers pulled out (drawn in the drawers view's own coordinates) ---------------------

def open_drawer_art(which, with_map):
    """A drawer slid out of the chest toward us, in the drawers view's coordinates: its sides run
    back into the dark opening where it was shut, its front has come nearer (lower and a little
    bigger) and now hides the chest beneath it."""
    cam = CAM["drawer"]
    top, bottom = CHEST["d1"] if which == 1 else CHEST["d2"]
    (ox0, oy0), (ox1, oy1) = cam.to_view(CHEST["fx0"], top), cam.to_view(CHEST["fx1"], bottom)
    pull = 96.0 if which == 1 else 78.0  # how far the front has come toward us (and so down)
    k = 1.16  # how much bigger the front looks for being nearer
    cx = (ox0 + ox1) / 2
    fw, fh = (ox1 - ox0) * k, (oy1 - oy0) * k
    fx0, fx1, fy0 = cx - fw / 2, cx + fw / 2, oy0 + pull
    lip, side, back = 9.0, 6.0, 12.0  # the front board's top, the sides' thickness, the back board
    o = [rect(fx0 + 6, fy0 + fh - 10, fw, 24, "#000", opacity=0.5, filter=blur(6))]  # cast on the chest
    # the sides' outer faces, running back into the opening
    o.append(poly([(ox0, oy0), (fx0, fy0 - lip), (fx0, fy0 + fh), (ox0, oy1)], "#6e4528"))
    o.append(poly([(ox1, oy0), (fx1, fy0 - lip), (fx1, fy0 + fh), (ox1, oy1)], "#5a3820"))
    # inside: the back board in the chest's shadow, the floor lit from the lamp above
    fl = [(ox0 + side, oy0 + back), (ox1 - side, oy0 + back), (fx1 - side * k, fy0 - lip), (fx0 + side * k, fy0 - lip)]
    o.append(poly([(ox0 + side, oy0), (ox1 - side, oy0), (ox1 - side, oy0 + back), (ox0 + side, oy0 + back)], "#4a2c16"))
    o.append(poly(fl, "#c29564"))
    for t in (0.3, 0.55, 0.8):  # the grain of the floor board
        (xa, ya), (xb, yb) = lerp(fl[0], fl[3], t), lerp(fl[1], fl[2], t)
        o.append(line(xa, ya, xb, yb, "#9a7048", 0.8, opacity=0.5))
    o.append(poly([fl[0], fl[1], lerp(fl[1], fl[2], 0.3), lerp(fl[0], fl[3], 0.3)], "#2a1408", opacity=0.35))  # the chest's shade
    # the sides' inner faces and their lit top edges
    o.append(poly([(ox0 + side, oy0), (fx0 + side * k, fy0 - lip), fl[3], fl[0]], "#8a5e36"))
    o.append(poly([(ox1 - side, oy0), (fx1 - side * k, fy0 - lip), fl[2], fl[1]], "#7a5030"))
    o.append(poly([(ox0, oy0), (ox0 + side, oy0), (fx0 + side * k, fy0 - lip), (fx0, fy0 - lip)], "#d6a878"))
    o.append(poly([(ox1, oy0), (ox1 - side, oy0), (fx1 - side * k, fy0 - lip), (fx1, fy0 - lip)], "#c29060"))
    if with_map:
        # the map lies flat on the floor: seen from above, foreshortened
        mark, rot = ("china", -4) if which == 1 else ("us", 3)
        mw, mh = (112.0, 88.0) if which == 1 else (94.0, 74.0)  # each within its drawer's hotspot
        mx = cx - 12 if which == 1 else cx + 4
        my = (oy0 + back + fy0 - lip) / 2 + 2
        squash = min(1.0, (fy0 - lip - oy0 - back - 6) / mh)
        o.append(g(folded_map(-mw / 2, -mh / 2, mw / 2, mh / 2, mark),
                   transform=f"translate({num(mx)} {num(my)}) scale(1 {num(squash)}) rotate({rot})"))
    # the front: its top edge seen from above, then the same face as when it was shut
    o.append(poly([(fx0, fy0 - lip), (fx1, fy0 - lip), (fx1, fy0), (fx0, fy0)], "#a87448"))
    o.append(line(fx0, fy0 - lip, fx1, fy0 - lip, "#e0b080", 1.2))
    s = fw / (CHEST["fx1"] - CHEST["fx0"])
    o.append(g(drawer_front(0, 0, CHEST["fx1"] - CHEST["fx0"], fh / s),
               transform=f"translate({num(fx0)} {num(fy0)}) scale({num(s)})"))
    return o


# ---------------------------------------------------------------------------------------------
# The world map (the two maps are the same map, each marked with one land).

SEAS = {
    "black_sea": [(28, 41.3), (28.5, 43.5), (30, 45.5), (33.5, 44.5), (35.5, 45.2), (37.5, 45), (41.6, 42),
                  (41.5, 41.5), (38, 40.9), (35, 42), (31, 41.2)],
    "caspian": [(47, 44.5), (49, 46.5), (53, 47), (51.5, 45), (51, 43), (52.5, 41.8), (53.5, 40), (53, 37.5),
                (51, 36.7), (49, 37.5), (49.5, 40), (48.5, 41.8), (47, 43.5)],
    "baltic": [(10.6, 57.7), (11.8, 58.2), (12.5, 56.5), (12.8, 55.4), (14.5, 55.6), (15.9, 56.1), (16.5, 57.5),
               (18.8, 59.5), (17.2, 60.7), (17.3, 62.3), (19.5, 63.6), (22.2, 65.7), (25.2, 65.1), (21.5, 62.9),
               (21.5, 61), (22.8, 60), (29.8, 60), (28, 59.4), (24, 59.3), (23.5, 58.5), (24.2, 57.3),
               (21.2, 57.3), (21, 55.3), (19.8, 54.4), (14.2, 53.9), (11, 54), (10.9, 54.4), (10, 55.4),
               (10.4, 56.6)],
    "persian_gulf": [(48, 30), (50, 30.2), (51.5, 27.9), (54, 26.5), (56.4, 27.1), (56.3, 26.3), (54, 24.3),
                     (51.5, 24.5), (50.5, 26), (49, 27.5)],
}
HIGHLIGHT = {
    "us": [
        [(-124.7, 48.4), (-123, 49), (-95, 49), (-95, 49.4), (-89.5, 48), (-84.5, 46.5), (-83, 46),
         (-82.4, 43), (-79, 42.8), (-76.5, 43.5), (-74.7, 45), (-71.5, 45), (-70, 46.7), (-69.2, 47.4),
         (-67.8, 47), (-67, 44.8), (-70, 43.5), (-70.5, 41.7), (-74, 40.5), (-75.5, 38.5), (-76, 36.5),
         (-75.5, 35.2), (-78, 33.8), (-81, 32), (-81.2, 30), (-80, 26.8), (-80.5, 25.2), (-81.8, 26),
         (-82.7, 28), (-83, 29.2), (-84.5, 30), (-86, 30.4), (-89.5, 30.2), (-90, 29), (-93, 29.7), (-95, 29.2),
         (-97.3, 27.5), (-97.2, 25.9), (-99.5, 27.5), (-101.4, 29.8), (-103, 29), (-104.5, 29.6),
         (-106.5, 31.8), (-108.2, 31.8), (-111, 31.3), (-114.8, 32.5), (-117.1, 32.5), (-120.5, 34.5),
         (-122.5, 37.5), (-124, 40.5), (-124, 46)],
        [(-141, 69.7), (-141, 60.3), (-140, 59.8), (-146, 61), (-152, 59), (-154, 57.5), (-158, 56.5),
         (-163, 55), (-159, 58.5), (-162, 60), (-165, 62.5), (-164.5, 64.5), (-168, 65.5), (-166, 68.5),
         (-156, 71.3)],
        [(-141, 60.3), (-137, 59.2), (-133, 57), (-130, 55.5), (-130.5, 54.6), (-134, 58), (-140, 59.8)],
    ],
    "china": [
        [(108.5, 21.6), (106.7, 22.8), (105.5, 23.2), (103, 22.5), (101.7, 22.4), (101.2, 21.5), (100, 21.7),
         (99.3, 22.9), (98.7, 24.1), (97.7, 24.9), (98.5, 27.5), (97.5, 28.3), (96, 29.3), (94, 29.3),
         (92, 27.8), (89, 28), (88, 27.9), (86, 28), (84, 28.7), (81.5, 30.2), (79, 31), (78.8, 32.5),
         (78.4, 34), (77.8, 35.5), (76, 35.9), (74.9, 37.2), (74.5, 38.6), (73.6, 39.5), (75, 40.5),
         (76.5, 40.5), (78, 41.1), (80.2, 42.1), (80.5, 44.8), (82.5, 45.2), (83, 47.2), (85.5, 47),
         (87.4, 49.1), (88, 48.4), (90.7, 46), (91, 45), (95, 44.3), (96.5, 42.7), (100.8, 42.6), (104.8, 41.6),
         (107, 42.4), (110, 42.6), (111.9, 43.7), (111.5, 44.8), (113.5, 44.8), (116.5, 46.3), (117.4, 46.6),
         (119.7, 46.7), (118, 48), (117.8, 49.5), (119.2, 50.2), (120.5, 52.5), (122.3, 53.4), (125.5, 53),
         (127.3, 50.2), (127.5, 49.7), (130.5, 48.9), (131.8, 47.7), (134.7, 48.3), (133.2, 45.1),
         (131.2, 44.9), (131.3, 43), (130.4, 42.4), (129.3, 42.4), (128, 41.8), (126.6, 41.6), (125.3, 40.6),
         (124.3, 39.9), (122.3, 40.5), (121.2, 39.2), (122.1, 40.8), (121, 40.9), (119.5, 39.9),
         (118.2, 39.1), (117.7, 38.6), (118.8, 37.6), (120.7, 37.8), (122.5, 37.2), (120.8, 36.4),
         (119.2, 34.9), (120.3, 34.2), (120.9, 32.6), (121.8, 31.5), (121.9, 30.8), (121.8, 28.6),
         (120.6, 27.3), (119.6, 25.9), (118.6, 24.6), (117.2, 23.6), (115.8, 22.8), (114.2, 22.3),
         (113.3, 22.2), (112, 21.8), (110.5, 21.2), (110.2, 20.3), (109.7, 21.4)],
        [(108.6, 19.2), (110.7, 20.1), (111, 19.6), (109.5, 18.2)],
    ],
}
MAP_LABEL = {"china": ("CHINA", (104, 35)), "us": ("US", (-99, 39))}


def world_map(x0, y0, x1, y1, mark, bold=1.0):
    """Equirectangular world map, longitude -170..190, latitude 84..-58, fitted into the box."""
    lon0, lon1, lat0, lat1 = -170.0, 190.0, 84.0, -58.0
    sx, sy = (x1 - x0) / (lon1 - lon0), (y1 - y0) / (lat1 - lat0)

    def p(lon, lat):
        if lon < lon0:
            lon += 360
        return (x0 + (lon - lon0) * sx, y0 + (lat - lat0) * sy)

    stroke = dict(stroke="#5b4a30", stroke_width=0.35 * bold, stroke_linejoin="round")
    o = [rect(x0, y0, x1 - x0, y1 - y0, "url(#sea)")]
    for i in range(1, 6):  # graticule
        yy = y0 + (y1 - y0) * i / 6
        o.append(line(x0, yy, x1, yy, "#ffffff", 0.25 * bold, opacity=0.35))
    for i in range(1, 12):
        xx = x0 + (x1 - x0) * i / 12
        o.append(line(xx, y0, xx, y1, "#ffffff", 0.25 * bold, opacity=0.35))
    for name, ring in LANDS.items():
        o.append(poly([p(a, b) for a, b in ring], "#e3d6a6", **stroke))
    for name, ring in SEAS.items():
        o.append(poly([p(a, b) for a, b in ring], "#80b2c2", **stroke))
    for ring in HIGHLIGHT[mark]:
        o.append(poly([p(a, b) for a, b in ring], "#e8951e",
                      stroke="#3a1e06", stroke_width=0.9 * bold, stroke_linejoin="round"))
    return "".join(o), p


def folded_map(x0, y0, x1, y1, mark):
    """A folded map as it lies in a drawer: the same map, with its land marked and named."""
    w, h = x1 - x0, y1 - y0
    o = [rect(x0 + 3, y0 + 4, w, h, "#000", opacity=0.45, filter=blur(2)),
         rect(x0, y0, w, h, "url(#paper)")]
    m, p = world_map(x0 + 5, y0 + 5, x1 - 5, y1 - h * 0.3, mark, bold=0.7)
    o.append(m)
    label, _ = MAP_LABEL[mark]
    o.append(rect(x0 + 5, y1 - h * 0.3 + 3, w - 10, h * 0.3 - 8, "#3a2a1c"))
    o.append(text((x0 + x1) / 2, y1 - 8, label, h * 0.2, "#ffbe4a"))
    for t in (1 / 3, 2 / 3):  # fold lines
        xx = x0 + w * t
        o.append(rect(xx - 1.5, y0, 3, h, "#000", opacity=0.12))
        o.append(line(xx + 1.5, y0, xx + 1.5, y1, "#ffffff", 0.8, opacity=0.35))
    o.append(line(x0, y0 + h / 2, x1, y0 + h / 2, "#000", 0.8, opacity=0.12))
    return "".join(o)


# ---------------------------------------------------------------------------------------------
# The eagle and the dragon: the book page names the lands by them, the maps carry them.

def eagle(fill, eye="#f1e6c8"):
    """A spread eagle, about 48 x 30, centred on its body."""
    wing = ("M-3 -4 C-8 -10 -15 -13 -24 -13 L-21 -10.5 L-25 -9 L-20.5 -7 L-24 -5 L-19 -3.6 "
            "L-22 -1.2 L-16 -1 L-17.5 2 L-11.5 1.2 L-6 3.5 Z")
    o = [path(wing, fill), g(path(wing, fill), transform="scale(-1 1)"),
         path("M-3.2 -5 C-5.5 0 -4.5 6 -2.2 9 L2.2 9 C4.5 6 5.5 0 3.2 -5 Z", fill),
         path("M-2.2 8 L-6 14 L-2 12.6 L0 15.5 L2 12.6 L6 14 L2.2 8 Z", fill),
         path("M-2.6 -5 C-3.4 -7.5 -3 -9.8 -1.2 -11 C0.8 -11.8 2.6 -10.6 2.8 -8.6 L2.6 -5 Z", fill),
         path("M-2 -10.8 L-7.4 -10 Q-8.6 -8.4 -7 -7.2 L-6.6 -8.4 L-2.4 -8 Z", fill),
         circ(-1, -9.4, 0.75, eye),
         path("M-2.5 9 l-2.4 3 M-2.5 9 l-0.6 3.4 M2.5 9 l2.4 3 M2.5 9 l0.6 3.4", "none",
              stroke=fill, stroke_width=1.2, stroke_linecap="round")]
    return "".join(o)


def dragon(fill, eye="#f1e6c8"):
    """A long eastern dragon, about 56 x 30, centred on its body."""
    o = [path("M-24 5 C-17 -9 -7 -9 -3 1 C1 11 10 10 14 -1", "none",
              stroke=fill, stroke_width=5.5, stroke_linecap="round"),
         path("M-24 5 L-30 1 L-28 5.5 L-31 9 Z", fill),  # tail flame
         path("M11 -2 C13 -7 17 -9.5 21 -9 L28 -7.5 L24 -5.2 L28.5 -3.2 L21 -1.6 C17 -1 14 1 13 3 Z", fill),  # head, jaws open
         path("M18 -8.6 L15.5 -15 L21 -9.2 Z M20.5 -9 L20.8 -14.5 L23 -8.8 Z", fill),  # horns
         path("M27 -3.4 q4.5 1.5 3 6.5 M26.5 -7.2 q4 -3 7.5 -1.5", "none",
              stroke=fill, stroke_width=0.9, stroke_linecap="round"),  # whiskers
         circ(19.8, -6.2, 1, eye)]
    for x, y in ((-19, -4), (-13, -7.6), (-7, -6.6), (3, 8.6), (8.5, 7.6)):  # the ridge along its back
        o.append(path(f"M{x - 2} {y + 1.5} L{x} {y - 3.5} L{x + 2} {y + 1.5} Z", fill))
    o.append(path("M-15 -1 l-3.5 7 l2.2 -0.6 l0.2 2 l1.4 -1.8 M6 6.5 l-2.2 7 l2.2 -0.8 l0.6 2 l1 -2", "none",
                  stroke=fill, stroke_width=1.8, stroke_linecap="round", stroke_linejoin="round"))  # legs
    return "".join(o)


# ---------------------------------------------------------------------------------------------
# The four things the player picks up, as full-screen close-ups (also shrunk to briefcase icons).

def backdrop():
    o = [rect(-44, -32, 568, 384, "url(#desk)")]
    for i in range(0, 9):
        o.append(line(-44, -32 + i * 48, 524, -32 + i * 48 - 30, "#000", 0.6, opacity=0.08))
    return "".join(o)


def torn_edge(x, y0, y1, rng, amp=5):
    ptsl = []
    y = y0
    while y < y1:
        ptsl.append((x + rng.uni(-amp, amp), y))
        y += rng.uni(6, 12)
    ptsl.append((x, y1))
    return ptsl


# Close-ups keep their words clear of the navigation keys (left, top and bottom corners) and of the
# open briefcase's column (x above 430): within x 52..428.
PAGE_CX = 240


def item_bookpage():
    rng = Rng(5)
    x0, y0, x1, y1 = 30, -14, 438, 334
    right = torn_edge(x1, y0, y1, rng, 6)
    shape = [(x0, y0)] + right + [(x0, y1)]
    o = [backdrop(),
         poly([(x + 6, y + 8) for x, y in shape], "#000", opacity=0.55, filter=blur(6))]
    page = [poly(shape, "url(#paper)"),
            rect(x0, y0, 10, y1 - y0, "#c9b48a", opacity=0.45),  # where it was bound
            line(x0 + 10, y0, x0 + 10, y1, "#a8936a", 1, opacity=0.5),
            text(PAGE_CX, 32, "The Two Great Powers", 28, INK, family="DejaVu Serif"),
            line(PAGE_CX - 144, 46, PAGE_CX + 144, 46, "#8a6a44", 2),
            g(eagle("#2b3e6b"), transform=f"translate({PAGE_CX - 102} 94) scale(2.3)"),
            text(PAGE_CX, 112, "&", 54, "#9a3a1a", family="DejaVu Serif"),
            g(dragon("#8a2418"), transform=f"translate({PAGE_CX + 102} 98) scale(1.9)")]
    # a page from a history of the world: it tells who the two beasts stand for, not what to write
    lines = ["Two powers share the world:", "the eagle keeps the West,", "the dragon keeps the East."]
    for i, s in enumerate(lines):
        page.append(text(PAGE_CX, 184 + i * 36, s, 24, INK, weight="normal", family=SERIF))
    page.append(text(PAGE_CX, 316, "- 214 -", 15, "#6a5034", weight="normal", family="DejaVu Serif"))
    o.append(g("".join(page), transform=f"rotate(-1.5 {PAGE_CX} 160)"))
    return document("".join(o), DEFS)


def item_paper():
    rng = Rng(9)
    x0, y0, x1, y1 = -4, -12, 484, 332
    o = [backdrop(), rect(x0 + 6, y0 + 8, x1 - x0, y1 - y0, "#000", opacity=0.55, filter=blur(6))]
    n = [rect(x0, y0, x1 - x0, y1 - y0, "url(#paper)"),
         # it was rolled: the top and bottom still curl
         rect(x0, y0, x1 - x0, 16, "#c9b48a", opacity=0.5),
         rect(x0, y0 + 16, x1 - x0, 4, "#fff8e4", opacity=0.7),
         rect(x0, y1 - 18, x1 - x0, 18, "#c9b48a", opacity=0.55),
         rect(x0, y1 - 22, x1 - x0, 4, "#fff8e4", opacity=0.6)]
    for k in range(14):
        n.append(circ(rng.uni(x0 + 20, x1 - 20), rng.uni(y0 + 30, y1 - 30), rng.uni(3, 9), "#c8a86a", opacity=0.12))
    # the letter lock's rows as blanks, each row led by the beast whose land fills it
    ink = "#231a12"
    box = 46
    for cx in (PAGE_CX - 14, PAGE_CX + 52):
        n.append(rect(cx - box / 2, 50, box, box + 4, "none", 4, stroke=ink, stroke_width=3.2))
    n.append(text(PAGE_CX + 122, 92, "&", 50, "#9a3a1a", family=SERIF))
    n.append(g(eagle("#2b3e6b"), transform=f"translate({PAGE_CX - 104} 74) scale(1.9)"))
    for i in range(5):
        cx = PAGE_CX - 82 + i * 62
        n.append(rect(cx - box / 2, 170, box, box + 4, "none", 4, stroke=ink, stroke_width=3.2))
    n.append(g(dragon("#8a2418"), transform=f"translate({PAGE_CX - 170} 196) scale(1.35)"))
    for x, y in ((PAGE_CX - 104, 110), (PAGE_CX - 170, 222)):  # pencil rings around the beasts
        n.append(ell(x, y - 34, 50, 34, "none", stroke="#6a6a6a", stroke_width=1.6, opacity=0.5))
    o.append(g("".join(n), transform=f"rotate(1 {PAGE_CX} 160)"))
    return document("".join(o), DEFS)


def compass(cx, cy, r):
    o = [circ(cx, cy, r, "none", stroke="#6b5136", stroke_width=1.5),
         circ(cx, cy, r * 0.72, "none", stroke="#6b5136", stroke_width=0.8)]
    for k in range(8):
        a = math.pi / 4 * k - math.pi / 2
        ln = r * (1.0 if k % 2 == 0 else 0.6)
        tip = (cx + ln * math.cos(a), cy + ln * math.sin(a))
        side = (cx + r * 0.16 * math.cos(a + math.pi / 2), cy + r * 0.16 * math.sin(a + math.pi / 2))
        other = (cx - r * 0.16 * math.cos(a + math.pi / 2), cy - r * 0.16 * math.sin(a + math.pi / 2))
        o.append(poly([side, tip, (cx, cy)], "#6b5136"))
        o.append(poly([other, tip, (cx, cy)], "#c9a870"))
    o.append(text(cx, cy - r - 6, "N", 16, "#6b5136"))
    return "".join(o)


def item_map(mark):
    """The map and its name keep clear of the navigation keys and the open briefcase (x 52..428)."""
    x0, y0, x1, y1 = -30, -22, 510, 342
    o = [backdrop(), rect(x0 + 6, y0 + 8, x1 - x0, y1 - y0, "#000", opacity=0.55, filter=blur(6)),
         rect(x0, y0, x1 - x0, y1 - y0, "url(#paper)"),
         rect(x0 + 12, y0 + 12, x1 - x0 - 24, y1 - y0 - 24, "none", stroke=WOOD, stroke_width=2)]
    mx0, my0, mx1 = 52.0, 40.0, 428.0
    my1 = my0 + (mx1 - mx0) * 142 / 360
    o.append(text((mx0 + mx1) / 2, 27, "MAP OF THE WORLD", 20, "#4a3420", letter_spacing=4))
    m, p = world_map(mx0, my0, mx1, my1, mark, bold=2.0)
    o.append(m)
    o.append(rect(mx0, my0, mx1 - mx0, my1 - my0, "none", stroke="#4a3420", stroke_width=2))
    o.append(compass(458, 96, 24))
    label, (lon, lat) = MAP_LABEL[mark]
    ax, ay = p(lon, lat)
    # the name, big, on a card under the map, with a line down from the land
    cw = 300 if mark == "china" else 200
    cx = min(max(ax, mx0 + cw / 2), mx1 - cw / 2)
    cy = my1 + 12
    o.append(line(ax, ay, ax, cy, "#2a1a0a", 3.5, stroke_linecap="round"))
    o.append(circ(ax, ay, 5, "#2a1a0a"))
    o.append(rect(cx - cw / 2, cy, cw, 78, "#2e2014", 8))
    o.append(rect(cx - cw / 2 + 4, cy + 4, cw - 8, 70, "none", 6, stroke=BRASS, stroke_width=2))
    emblem = eagle if mark == "us" else dragon
    ex = cx - cw / 2 + 50
    o.append(g(emblem("#ffbe4a", "#2e2014"), transform=f"translate({num(ex)} {num(cy + 40)}) scale({1.5 if mark == 'us' else 1.3})"))
    o.append(text(cx - cw / 2 + 100 + (cw - 110) / 2, cy + 58, label, 50, "#ffbe4a"))
    # creases of the folds
    for t in (1 / 3, 2 / 3):
        xx = x0 + (x1 - x0) * t
        o.append(rect(xx - 3, y0, 6, y1 - y0, "#000", opacity=0.08))
        o.append(line(xx + 3, y0, xx + 3, y1, "#ffffff", 1.5, opacity=0.3))
    o.append(rect(x0, (y0 + y1) / 2 - 2, x1 - x0, 4, "#000", opacity=0.07))
    return document("".join(o), DEFS)


def animal_file(kind):
    return document(animal_tile(kind), DEFS, 50, 50, "0 0 50 50")


# ---------------------------------------------------------------------------------------------

def pictures():
    yield "01_main", view("main", {})
    yield "02_poster", view("poster", {})
    yield "03_brickonwall", view("brick", {"brick": "in"})
    yield "04_brickonwallinside", view("brick", {"brick": "hole"})
    yield "05_brickonwallinsideempty", view("brick", {"brick": "empty"})
    yield "06_bookcase", view("bookcase", {})
    yield "07_bookcasebookremoved", view("bookcase", {"book": False})
    yield "08_drawer", view("drawer", {})
    yield "09_draweropen1", view("drawer", {"open_drawer": 1}, "".join(open_drawer_art(1, True)))
    yield "10_draweropen1empty", view("drawer", {"open_drawer": 1}, "".join(open_drawer_art(1, False)))
    yield "11_draweropen2", view("drawer", {"open_drawer": 2}, "".join(open_drawer_art(2, True)))
    yield "12_draweropen2empty", view("drawer", {"open_drawer": 2}, "".join(open_drawer_art(2, False)))
    yield "13_screen", view("screen", {"screen_tiles": False})
    yield "15_doorclose", view("door", {})
    yield "16_dooropen", view("door", {"door_open": True})
    yield "bookpage", item_bookpage()
    yield "map1", item_paper()
    yield "world-map_china", item_map("china")
    yield "world-map_US", item_map("us")
    for kind in ANIMALS:
        yield kind, animal_file(kind)


if __name__ == "__main__":
    sys.exit(write_pictures("level1_art.py", "level1", pictures))
