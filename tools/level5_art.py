#!/usr/bin/env python3
"""Writes every picture of level 5 (the lounge) as SVG under assets/level5/.

The lounge is drawn once, in the main room's coordinates; every close view is that drawing
through a camera, so the curtained window, the door, the TV on its trolley, the rug, the plum
sofa with its three pillows, the fan and the armchair sit in the same places and the same light
everywhere. A state change (curtain drawn aside, a pillow lifted, the rug's corner turned back,
the trolley's handle fitted or its door open, the door open) changes only that object.

Clues: behind the curtain, one lion figure on the sill and five birds on the branch outside
(the "Lion" and "Bird" digits, 0 1 and 0 5); the world map on the TV marks North America and
Asia by a striped fill, a bold outline and their names (the continents lock).

Usage: tools/level5_art.py [OUT_DIR]    (default: assets/level5 beside tools/)
"""
import math
import sys
from functools import partial

from artkit import *  # noqa: F401,F403 (the drawing kit is this script's vocabulary)
from coastlines import LANDS  # the one set of coastlines the game's maps are drawn from
from keys import flat_key, keypad  # the code panel and the key are drawn as in the toy room

# ---------------------------------------------------------------------------------------------
# Palette: mustard walls, dark walnut floor, plum sofa, teal curtains, cream trim; brass for what
# the player can use (the handle, the key, the glue's cap).

WALL_TOP, WALL_MID, WALL_LOW = "#a8782c", "#c99a46", "#d4a852"
TRIM, TRIM_SH = "#f4ead4", "#d2c29e"
PLUM_DK, PLUM, PLUM_LT = "#4e1f3c", "#6e3055", "#8e4670"
TEAL_DK, TEAL, TEAL_LT = "#1d5458", "#2d7a7c", "#44989a"
BRASS_LO, BRASS, BRASS_HI = "#946414", "#e8b440", "#fff0b0"
INK = "#24180e"

FLOOR_Y = 122.0  # where the wall meets the floor
EYE = (240.0, 60.0)

DEFS = Defs()
DEFS.linear("wall", [(0, WALL_TOP), (0.6, WALL_MID), (1, WALL_LOW)], y1=-32, y2=FLOOR_Y, user=True)
DEFS.linear("floor", [(0, "#6a4226"), (1, "#3e2414")], y1=FLOOR_Y, y2=352, user=True)
DEFS.radial("lampWash", [(0, "#fff0cc", 0.5), (0.4, "#ffe0a0", 0.18), (1, "#ffe0a0", 0)],
            cx=260, cy=20, r=320, user=True)
DEFS.radial("floorLight", [(0, "#ffd890", 0.3), (1, "#ffd890", 0)], cx=260, cy=190, r=240,
            user=True, squash=0.4)
DEFS.radial("vignette", [(0.5, "#120a04", 0), (1, "#120a04", 0.55)], cx=240, cy=160, r=380, user=True)
DEFS.linear("brass", [(0, BRASS_HI), (0.5, BRASS), (1, BRASS_LO)])
DEFS.linear("curtain", [(0, TEAL_DK), (0.3, TEAL_LT), (0.6, TEAL), (1, TEAL_DK)], x2=1, y2=0)
DEFS.linear("sky", [(0, "#8cc8ec"), (1, "#e2f2f8")])
DEFS.linear("plum", [(0, PLUM_LT), (1, PLUM)])
DEFS.linear("plumSeat", [(0, PLUM_LT), (1, PLUM_DK)])
DEFS.linear("walnut", [(0, "#7a4a28"), (1, "#54301a")])
DEFS.linear("walnutSide", [(0, "#54301a"), (1, "#3a2010")])
DEFS.linear("doorPaint", [(0, "#f6efe0"), (1, "#ddd0b4")], x2=1, y2=0)
DEFS.linear("screen", [(0, "#1c2430"), (1, "#0a0e14")])
DEFS.linear("outside", [(0, "#a8dcf4"), (0.6, "#fff4d6"), (1, "#ffe08a")])
DEFS.radial("doorGlow", [(0, "#fff4c8", 0.6), (1, "#fff4c8", 0)], cx=90, cy=80, r=150, user=True)
DEFS.linear("ocean", [(0, "#12304a"), (1, "#0a1c2e")])
DEFS.linear("chair", [(0, "#3e8a8c"), (1, "#245e62")])
DEFS.add("stripes", '<pattern id="stripes" patternUnits="userSpaceOnUse" width="7" height="7" '
         'patternTransform="rotate(45)"><rect width="7" height="7" fill="#ff9a2a"/>'
         '<rect width="3.2" height="7" fill="#ffd24a"/></pattern>')


shadow = partial(shadow_ell, sd=3, fill="#1a0e06")  # the lounge's soft shadows, in its walnut brown


def toward_eye(x, y, k):
    return toward((x, y), EYE, k)


# ---------------------------------------------------------------------------------------------
# Wall and floor (drawn wider than any camera looks).

def wall():
    o = [rect(-200, -200, 900, FLOOR_Y + 200, "url(#wall)")]
    for i in range(60):
        x = -200 + i * 15
        o.append(rect(x, -200, 6, FLOOR_Y + 200, "#ffffff", opacity=0.05))
    o.append(rect(-200, -22, 900, 4, TRIM) + rect(-200, -18, 900, 1.2, TRIM_SH))
    o.append(rect(-200, FLOOR_Y - 7, 900, 7, TRIM) + rect(-200, FLOOR_Y - 7, 900, 1, "#ffffff"))
    o.append(rect(-200, -200, 900, 600, "url(#lampWash)"))
    return g(o)


def floor():
    o = [rect(-200, FLOOR_Y, 900, 480 - FLOOR_Y, "url(#floor)")]
    o += floor_lines([240 + i * 22 for i in range(-20, 36)], EYE, FLOOR_Y, 420, "#2a160a", 0.7, opacity=0.5)
    o.append(rect(-200, FLOOR_Y, 900, 300, "url(#floorLight)"))
    o.append(rect(-200, FLOOR_Y, 900, 4, "#1a0e06", opacity=0.25, filter=blur(2)))
    return g(o)


def painting():
    """An abstract canvas over the sofa: shapes only, no creature in it."""
    x, y, w, h = 268.0, 4.0, 74.0, 48.0
    return g(rect(x + 2, y + 3, w, h, "#1a0e06", opacity=0.35, filter=blur(2)),
             rect(x, y, w, h, "#3a2414"), rect(x + 3, y + 3, w - 6, h - 6, "#f4ead4"),
             circ(x + 24, y + 22, 12, "#e07a3a"), rect(x + 38, y + 10, 24, 28, TEAL),
             path(f"M{x + 6} {y + 40} Q{x + 30} {y + 26} {x + 66} {y + 38}", stroke=PLUM, stroke_width=3))


# ---------------------------------------------------------------------------------------------
# The window behind its curtain (hotspot -50..50 x 0..150): one lion, five birds.

WIN = (-32.0, -8.0, 30.0, 90.0)  # the glass
BIRDS = ((-23, 22), (-11.5, 26), (0, 22), (11.5, 26), (23, 22))  # in the open, never behind a bar


def bird(x, y, s=1.0, flip=False):
    f = -1 if flip else 1
    return g(ell(0, 0, 4.6, 3.4, "#3a6ac8"), circ(3.6 * f, -2.6, 2.4, "#3a6ac8"),
             ell(-0.5 * f, 0.8, 2.6, 1.6, "#f2d2a0"),
             path(f"M{-3 * f} -0.5 Q{-1 * f} -3.5 {2 * f} -1", "#2a4e98"),
             poly([(5.6 * f, -2.9), (7.6 * f, -2.3), (5.6 * f, -1.7)], "#f2a630"),
             circ(4.2 * f, -3.1, 0.6, "#ffffff"), circ(4.3 * f, -3.1, 0.35, INK),
             poly([(-4.2 * f, -0.6), (-7.8 * f, -2), (-7.2 * f, 1.2)], "#2a4e98"),
             line(-0.6, 3.2, -0.8, 4.8, "#6a4a2a", 0.6), line(1, 3.2, 1, 4.8, "#6a4a2a", 0.6),
             transform=f"translate({num(x)} {num(y)}) scale({num(s)})")


def lion_figure(x, y):
    """A little brass lion on the window sill, seen from the side, sitting."""
    m, b = "#b07a1e", "#e8b440"
    return g(ell(2, 0.6, 9, 1.6, "#1a0e06", opacity=0.4, filter=blur(0.8)),
             rect(-7, -3, 16, 3, "#7a5a3a", 0.8),
             path("M-5 -3 Q-6 -11 -1 -13 L4 -13 Q8 -11 7 -3 Z", b),
             path("M7 -5 Q11 -6 11 -11 Q12 -13 10.5 -13", stroke=b, stroke_width=1.3, stroke_linecap="round"),
             circ(10.5, -13.5, 1.4, m),
             circ(-1, -16, 6, m), circ(-1, -16, 3.8, b),
             circ(-2.3, -16.8, 0.6, INK), circ(0.4, -16.8, 0.6, INK), path("M-1.6 -14.6 L-0.4 -14.6 L-1 -13.8 Z", INK),
             rect(-4.5, -7, 2.5, 4, b), rect(0, -7, 2.5, 4, b),
             transform=f"translate({num(x)} {num(y)})")


def window(curtain_open):
    x0, y0, x1, y1 = WIN
    o = [rect(x0 - 6, y0 - 6, x1 - x0 + 12, y1 - y0 + 12, TRIM),
         rect(x0, y0, x1 - x0, y1 - y0, "url(#sky)"),
         ell(x0 + 20, y0 + 14, 14, 5, "#ffffff", opacity=0.8), ell(x1 - 12, y0 + 40, 10, 3.5, "#ffffff", opacity=0.7),
         path(f"M{x0} {y1 - 18} Q{x0 + 20} {y1 - 30} {x1} {y1 - 22} V{y1} H{x0} Z", "#7aa85a"),
         # the branch across the window, and its five birds
         path(f"M{x0} 29 Q-14 25 0 29 T{x1} 28", stroke="#6a4a2a", stroke_width=2.6, stroke_linecap="round"),
         path("M20 28.5 Q22 35 27 37", stroke="#6a4a2a", stroke_width=1.2),
         ell(22, 36, 3, 1.6, "#6aa04a")]
    for i, (bx, by) in enumerate(BIRDS):
        o.append(bird(bx, by, 0.85, flip=(i % 2 == 1)))
    o.append(rect(x0, 52, x1 - x0, 3, TRIM))  # one transom, below the branch
    # the sill and the lion sitting on it
    o.append(rect(x0 - 10, y1 + 4, x1 - x0 + 20, 5, TRIM) + rect(x0 - 10, y1 + 9, x1 - x0 + 20, 2, TRIM_SH))
    o.append(lion_figure(-4, y1 + 4))
    # rod and curtains
    o.append(rect(-58, -16, 108, 3, "url(#brass)", 1.5) + circ(-56, -14.5, 3, BRASS) + circ(48, -14.5, 3, BRASS))
    if curtain_open:
        for c0, c1 in ((-56, -38), (30, 46)):
            o.append(curtain_panel(c0, c1, gathered=True))
            o.append(rect(c0 - 1, 58, c1 - c0 + 2, 4, "url(#brass)", 2))
    else:
        o.append(curtain_panel(-52, -1.5, gathered=False) + curtain_panel(-2.5, 48, gathered=False))
    return g(o)


def curtain_panel(x0, x1, gathered):
    top, bot = -14.0, FLOOR_Y - 2
    w = x1 - x0
    folds = 4 if gathered else 6
    o = [rect(x0 + 2, top + 2, w, bot - top, "#1a0e06", opacity=0.3, filter=blur(2))]
    if gathered:
        o.append(path(f"M{x0} {top} H{x1} Q{x1 - 3} 40 {x1 - 1} 60 Q{x1 + 2} 90 {x1 + 2} {bot} "
                      f"H{x0 - 2} Q{x0 - 2} 90 {x0 + 1} 60 Q{x0 + 3} 40 {x0} {top} Z", "url(#curtain)"))
    else:
        o.append(rect(x0, top, w, bot - top, "url(#curtain)"))
    for i in range(1, folds):
        fx = x0 + w * i / folds
        o.append(line(fx, top + 2, fx, bot, TEAL_DK, 1.2, opacity=0.7))
        o.append(line(fx + 2, top + 2, fx + 2, bot, TEAL_LT, 0.8, opacity=0.5))
    o.append(rect(x0, bot - 6, w, 6, TEAL_DK, opacity=0.6))
    return g(o)


# ---------------------------------------------------------------------------------------------
# The door (hotspot 50..130 x 0..120) with its code panel on the leaf, above the knob.

DOOR_X0, DOOR_X1, DOOR_TOP = 57.0, 123.0, -8.0
KEYPAD = (59.5, 32.0, 68.5, 52.0)


def door(open_=False):
    x0, x1, y0, y1 = DOOR_X0, DOOR_X1, DOOR_TOP, FLOOR_Y - 1
    w = x1 - x0
    o = [rect(x1 + 5, y0, 6, y1 - y0, "#1a0e06", opacity=0.3, filter=blur(2.5)),
         rect(x0 - 6, y0 - 6, w + 12, y1 - y0 + 6, TRIM), rect(x1 + 4, y0 - 6, 2, y1 - y0 + 6, TRIM_SH)]
    if not open_:
        o.append(rect(x0, y0, w, y1 - y0, "url(#doorPaint)"))
        for py, ph in ((y0 + 8, 52), (y0 + 68, 56)):
            o.append(rect(x0 + 7, py, w - 14, ph, "#e4d8bc", 2))
            o.append(rect(x0 + 9, py + 2, w - 18, ph - 4, "#efe6d2", 1.5))
        o.append(circ(x0 + 8, 64, 3.8, "#1a0e06", opacity=0.3, filter=blur(0.8)))
        o.append(circ(x0 + 7.5, 63, 3.5, "url(#brass)") + circ(x0 + 6.6, 62, 1, BRASS_HI))
        o.append(keypad(KEYPAD, metal="url(#brass)", face="#2a2420", glass="#2a4a3a", keys="#efe6d2",
                        shade="#1a0e06"))
    else:
        o.append(rect(x0, y0, w, y1 - y0, "url(#outside)"))
        o.append(circ(100, 24, 11, "#fffbe8", opacity=0.9, filter=blur(3)) + circ(100, 24, 5.5, "#ffffff"))
        o.append(path(f"M{x0} 80 Q80 72 96 77 T{x1} 75 V{y1} H{x0} Z", "#9ccc6a"))
        o.append(path(f"M{x0} 94 Q84 88 {x1} 92 V{y1} H{x0} Z", "#7ab450"))
        o.append(poly([(86, 84), (95, 84), (108, y1), (72, y1)], "#f2e2b0"))
        # the leaf has swung out, away from the room, on its right hinges: we see it slanting away
        o.append(poly([(x1, y0), (x1 - 20, y0 + 7), (x1 - 20, y1 - 9), (x1, y1)], "#cfc2a4"))
        o.append(poly([(x1 - 4, y0 + 12), (x1 - 16, y0 + 16), (x1 - 16, y0 + 58), (x1 - 4, y0 + 58)], "#bfb090"))
        o.append(poly([(x1 - 4, y0 + 70), (x1 - 16, y0 + 70), (x1 - 16, y1 - 16), (x1 - 4, y1 - 12)], "#bfb090"))
        o.append(poly([(x1 - 20, y0 + 7), (x1 - 22, y0 + 7.5), (x1 - 22, y1 - 9.5), (x1 - 20, y1 - 9)], "#f6efe0"))
        o.append(circ(x1 - 17, 64, 2, "url(#brass)"))
    return g(o)


def light_from_door():
    return g(rect(-200, -200, 700, 700, "url(#doorGlow)"),
             poly([(DOOR_X0, FLOOR_Y), (DOOR_X1, FLOOR_Y), (190, 352), (10, 352)], "#fff4c8", opacity=0.3))


# ---------------------------------------------------------------------------------------------
# The TV (hotspot 130..230 x 0..80) on its trolley (130..230 x 80..150).

SCREEN = (134.0, 9.0, 226.0, 61.0)  # the glass, shaped like the world map shown on it
TROLLEY = (136.0, 80.0, 224.0, 116.0)  # a low cabinet: the rug before it takes the taps below
CAB_DOOR = (143.0, 85.0, 217.0, 112.0)


def tv():
    x0, y0, x1, y1 = SCREEN
    o = [rect(x0 - 2, y0 - 2, x1 - x0 + 6, y1 - y0 + 16, "#1a0e06", 2, opacity=0.4, filter=blur(2)),
         rect(x0 - 3, y0 - 3, x1 - x0 + 6, y1 - y0 + 14, "#1c1a1c", 2.5),
         rect(x0 - 3, y0 - 3, x1 - x0 + 6, 1.2, "#5a5660", 1),
         rect(x0, y0, x1 - x0, y1 - y0, "url(#screen)"),
         poly([(x0, y0), (x0 + 34, y0), (x0 + 12, y1), (x0, y1)], "#ffffff", opacity=0.05),
         circ(x1 - 4, y1 + 6, 1.2, "#d04030"),
         rect((x0 + x1) / 2 - 10, y1 + 11, 20, 4, "#2a282c"),
         rect((x0 + x1) / 2 - 22, y1 + 14.5, 44, 3, "#1c1a1c", 1)]
    return g(o)


def trolley(state):
    """state: 'shut' (no handle), 'handle' (handle fitted), 'open', 'empty' (remote taken)."""
    x0, y0, x1, y1 = TROLLEY
    cx0, cy0, cx1, cy1 = CAB_DOOR
    hx = 207.0  # the handle's place, on the side away from the hinges
    o = [shadow(182, 123, 50, 3, 0.45)]
    # wheels, the body's right side (we stand right of it), top, front
    for wx in (x0 + 8, x1 - 8):
        o.append(rect(wx - 1.5, y1, 3, 2, "#2a2420"))
        o.append(circ(wx, y1 + 3.6, 2.8, "#1c1a1c") + circ(wx, y1 + 3.6, 1, "#7a7680"))
    br = toward_eye(x1, y0, 0.06)
    o.append(poly([(x1, y0), br, toward_eye(x1, y1, 0.06), (x1, y1)], "url(#walnutSide)"))
    o.append(rect(x0, y0, x1 - x0, y1 - y0, "url(#walnut)"))
    o.append(rect(x0 - 2, y0 - 2, x1 - x0 + 4, 4, "#8a5a34", 1))
    o.append(rect(x0, y0 + 2, x1 - x0, 1.2, "#2a160a", opacity=0.5))
    if state in ("open", "empty"):
        # the cabinet door has swung open to the left on its hinges; inside, two boxes of films
        o.append(rect(cx0, cy0, cx1 - cx0, cy1 - cy0, "#2a160a"))
        o.append(rect(cx0, cy0, cx1 - cx0, 4, "#1a0c04", opacity=0.7))
        o.append(rect(cx0, cy1 - 3, cx1 - cx0, 3, "#4a2a16"))
        o.append(rect(cx0 + 5, cy0 + 6, 9, 16, "#8a5a34", 1) + rect(cx0 + 15, cy0 + 9, 8, 13, "#5a7a8a", 1))
        if state == "open":
            o.append(remote(196, 104, 0.8, rot=-80))
        o.append(poly([(cx0, cy0), (cx0 - 20, cy0 - 3), (cx0 - 20, cy1 + 4), (cx0, cy1)], "#6a4226"))
        o.append(poly([(cx0 - 3, cy0 + 2.5), (cx0 - 17, cy0), (cx0 - 17, cy1 + 1), (cx0 - 3, cy1 - 2.5)], "#7a4a28"))
        o.append(rect(cx0 - 15.5, cy0 + 6, 2.6, 12, "url(#brass)", 1))
    else:
        o.append(rect(cx0, cy0, cx1 - cx0, cy1 - cy0, "#7a4a28", 1.5))
        o.append(rect(cx0 + 4, cy0 + 3.5, cx1 - cx0 - 8, cy1 - cy0 - 7, "#8a5a34", 1.2))
        o.append(rect(cx0 + 4, cy0 + 3.5, cx1 - cx0 - 8, 1.2, "#a8744a"))
        # where the handle goes: two screw holes and its outline; below them the keyhole
        if state == "shut":
            o.append(circ(hx, 88.5, 1.1, "#2a160a") + circ(hx, 100.5, 1.1, "#2a160a"))
            o.append(rect(hx - 2.6, 86.5, 5.2, 16, "none", stroke="#5a361c", stroke_width=0.6,
                          stroke_dasharray="1.5 1.5"))
        else:
            o.append(handle_shape(hx, 94.5, 0.8, rot=90))
        o.append(ell(hx, 106.5, 2, 2.6, "url(#brass)") + circ(hx, 106, 0.7, "#1a0c04")
                 + rect(hx - 0.4, 106, 0.8, 1.8, "#1a0c04"))
    o.append(rect(x0, y1 - 3, x1 - x0, 3, "#3a2010"))
    return g(o)


def handle_shape(cx, cy, s=1.0, rot=0, part=None):
    """The brass pull of the trolley's door: a bar on two feet. part: 'first', 'second' or the whole."""
    feet = [rect(-11, -1, 4, 6, "url(#brass)", 1), rect(7, -1, 4, 6, "url(#brass)", 1)]
    bar = [path("M-10 0 Q-10 -6 -4 -6 H4 Q10 -6 10 0", stroke=BRASS_LO, stroke_width=3.4, stroke_linecap="round"),
           path("M-10 0 Q-10 -6 -4 -6 H4 Q10 -6 10 0", stroke=BRASS, stroke_width=2.2, stroke_linecap="round"),
           path("M-8.5 -2 Q-8 -5 -4 -5 H3", stroke=BRASS_HI, stroke_width=0.7, stroke_linecap="round")]
    if part is None:
        body = feet + bar
    else:
        keep = "M-12 -10 H0.6 L-0.8 -4 L1.2 0 L-0.2 8 H-12 Z" if part == "first" else \
               "M12 -10 H0.6 L-0.8 -4 L1.2 0 L-0.2 8 H12 Z"
        cid = f"handle-{part}"
        body = [clip(cid, path(keep, "#000")), g(feet, bar, clip_path=f"url(#{cid})")]
    return g(body, transform=f"translate({num(cx)} {num(cy)}) rotate({num(rot)}) scale({num(s)})")


def remote(cx, cy, s=1.0, rot=0):
    o = [rect(-4.5, -13, 9, 26, "#1c1a1e", 3), rect(-4.5, -13, 3, 26, "#3a3840", 2, opacity=0.6),
         circ(0, -9, 1.8, "#e04030")]
    for r in range(4):
        for c in range(3):
            o.append(rect(-3 + c * 2.2, -5 + r * 3, 1.5, 1.8, "#bab4c0", 0.4))
    o.append(rect(-2.6, 7, 5.2, 2.6, "#3a8ad0", 0.6))
    return g(o, transform=f"translate({num(cx)} {num(cy)}) rotate({num(rot)}) scale({num(s)})")


# ---------------------------------------------------------------------------------------------
# The rug (hotspot 70..175 x 120..200), the key under its turned-back corner.

RUG = [(86.0, 125.0), (172.0, 125.0), (180.0, 196.0), (64.0, 196.0)]
FOLD = ((100.0, 196.0), (173.7, 140.0))  # the line the corner is turned back along (bottom edge, right edge)
KEY_AT = (146.0, 175.0)


def reflect(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    t = ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / (dx * dx + dy * dy)
    fx, fy = a[0] + t * dx, a[1] + t * dy
    return (2 * fx - p[0], 2 * fy - p[1])


def rug_pattern():
    q = RUG
    o = [poly(q, "#8a2a30"), poly(quad_part(q, 0.04, 0.07, 0.96, 0.93), "#f0e2c4"),
         poly(quad_part(q, 0.1, 0.17, 0.9, 0.83), "#b8464a"), poly(quad_part(q, 0.14, 0.24, 0.86, 0.76), "#f0e2c4")]
    c = quad_point(q, 0.5, 0.5)
    o.append(poly([(c[0], c[1] - 14), (c[0] + 24, c[1]), (c[0], c[1] + 14), (c[0] - 24, c[1])], TEAL))
    o.append(poly([(c[0], c[1] - 7), (c[0] + 12, c[1]), (c[0], c[1] + 7), (c[0] - 12, c[1])], "#f0e2c4"))
    for u in (0.25, 0.75):
        p = quad_point(q, u, 0.5)
        o.append(poly([(p[0], p[1] - 6), (p[0] + 8, p[1]), (p[0], p[1] + 6), (p[0] - 8, p[1])], "#8a2a30"))
    return o


def rug(state):
    """state: 'flat', 'key' (corner turned back, key on the floor), 'empty' (key taken)."""
    o = [poly([(p[0] + 3, p[1] + 3) for p in RUG], "#1a0e06", opacity=0.35, filter=blur(2))]
    if state == "flat":
        return g(o, rug_pattern())
    a, b = FOLD
    o.append(clip("rug-left", poly([RUG[0], RUG[1], b, a, RUG[3]], "#000")))
    o.append(g(rug_pattern(), clip_path="url(#rug-left)"))
    if state == "key":
        o.append(key_shape(*KEY_AT, s=0.75, rot=-12))
    corner = RUG[2]
    flap = [a, b, reflect(corner, a, b)]
    o.append(poly([(p[0] + 2, p[1] + 2) for p in flap], "#1a0e06", opacity=0.35, filter=blur(1.5)))
    o.append(poly(flap, "#d8c8a0"))
    for t in (0.3, 0.6):
        o.append(line(*lerp(a, flap[2], t), *lerp(b, flap[2], t), "#b8a478", 0.7))
    return g(o)


key_shape = partial(flat_key, metal="url(#brass)", lo=BRASS_LO, mid=BRASS, hi=BRASS_HI, hole="#5a3a10")  # the brass key


# ---------------------------------------------------------------------------------------------
# The plum sofa (hotspot 230..380 x 70..180) and its three pillows.

PILLOWS = (265.0, 305.0, 345.0)
PILLOW_Y = 112.0
PILLOW_COLOURS = (("#f0c24a", "#c8962a"), ("#e8e0cc", "#bcae8e"), ("#4aa0a2", "#2d7a7c"))
PIECES = (345.0, 118.5)


def pillow(cx, cy, colours, lifted=False):
    lit, dark = colours
    rot, dy = (-10, -20) if lifted else (0, 0)
    o = [ell(2, 18, 18, 3.5, "#1a0e06", opacity=0.35 if not lifted else 0.15, filter=blur(2))] if not lifted else []
    o.append(g(path("M-18 -14 Q0 -20 18 -14 Q22 0 18 16 Q0 21 -18 16 Q-22 0 -18 -14 Z", lit),
               path("M-18 16 Q0 21 18 16 Q21 4 19 -6 Q10 10 -18 16 Z", dark, opacity=0.6),
               path("M-15 -12 Q0 -17 15 -12", stroke="#ffffff", stroke_width=1.2, opacity=0.5,
                    stroke_linecap="round"),
               circ(0, 1, 1.6, dark),
               transform=f"translate(0 {dy}) rotate({rot})"))
    if lifted:
        o.insert(0, ell(2, 2, 20, 6, "#1a0e06", opacity=0.25, filter=blur(4)))
    return g(o, transform=f"translate({num(cx)} {num(cy)})")


def sofa(lifted=None, pieces=True):
    """lifted: the number (0..2) of the pillow held up in its close view, or None."""
    o = [shadow(306, 180, 80, 6, 0.45)]
    o.append(rect(236, 74, 138, 56, "url(#plum)", 12))  # back
    o.append(rect(236, 74, 138, 5, "#a45a86", 6, opacity=0.7))
    for x in (238, 282, 326):
        o.append(rect(x + 2, 82, 42, 40, "#7e3a62", 8))
    o.append(rect(240, 120, 130, 28, "url(#plumSeat)", 6))  # seat cushions
    o.append(line(305, 121, 305, 147, PLUM_DK, 1.2))
    o.append(rect(238, 146, 134, 26, PLUM_DK, 5))
    o.append(rect(238, 146, 134, 3, PLUM, 2))
    for x, shade in ((230, "url(#plum)"), (362, PLUM)):  # arms
        o.append(rect(x, 100, 18, 72, shade, 7))
        o.append(rect(x, 100, 18, 8, "#a45a86", 6, opacity=0.8))
    for x in (240, 366):
        o.append(rect(x, 172, 4, 7, "#2a160a", 1))
    if pieces and lifted == 2:  # hidden under the third pillow until it is lifted
        o.append(handle_shape(PIECES[0] - 6, PIECES[1], 0.65, rot=-20, part="first"))
        o.append(handle_shape(PIECES[0] + 7, PIECES[1] + 1, 0.65, rot=15, part="second"))
    for i, x in enumerate(PILLOWS):
        o.append(pillow(x, PILLOW_Y, PILLOW_COLOURS[i], lifted=(lifted == i)))
    return g(o)


# ---------------------------------------------------------------------------------------------
# The fan (hotspot 380..450 x 80..200) and the armchair (450..550 x 100..250) with the glue.

FAN = (415.0, 102.0)
GLUE_AT = (461.0, 140.5)
CHAIR_DX = -6.0  # the armchair stands a little into the picture, so that a 3:2 screen shows its arm


def fan():
    cx, cy = FAN
    o = [shadow(cx + 3, 196, 18, 3, 0.45)]
    o.append(ell(cx, 193, 15, 4, "#2a2a30") + ell(cx, 191.5, 15, 4, "#4a4a54"))
    o.append(rect(cx - 1.6, 120, 3.2, 71, "#8a8a94") + rect(cx - 1.6, 120, 1, 71, "#c0c0c8"))
    o.append(rect(cx - 4, 150, 8, 5, "#4a4a54", 1.5))
    o.append(ell(cx + 2, cy + 4, 6, 7, "#4a4a54"))
    o.append(circ(cx, cy, 21, "#dadce4", opacity=0.25))
    for i in range(3):
        a = math.radians(i * 120 + 20)
        o.append(g(path("M0 0 Q6 -18 0 -19 Q-8 -18 0 0 Z", "#e8f0f4", opacity=0.9),
                   transform=f"translate({num(cx)} {num(cy)}) rotate({num(math.degrees(a))})"))
    for r in (21, 14, 7):
        o.append(circ(cx, cy, r, "none", stroke="#b8bcc8", stroke_width=0.7))
    for i in range(12):
        a = math.radians(i * 30)
        o.append(line(cx + 3 * math.cos(a), cy + 3 * math.sin(a), cx + 21 * math.cos(a), cy + 21 * math.sin(a),
                      "#b8bcc8", 0.5))
    o.append(circ(cx, cy, 3.5, TEAL) + circ(cx - 1, cy - 1, 1.2, TEAL_LT))
    return g(o)


def glue_tube(cx, cy, s=1.0):
    return g(ell(1, 5.5, 9, 1.8, "#1a0e06", opacity=0.4, filter=blur(1)),
             path("M-8 -4 L6 -4 Q8 -4 8 -2 L8 2 Q8 4 6 4 L-8 4 L-9.5 3 L-9.5 -3 Z", "#f6f2ea"),
             path("M-8 2 L8 2 Q8 4 6 4 L-8 4 L-9.5 3 Z", "#cfc8ba"),
             rect(-7, -2.8, 12.5, 5.6, "#2d7a7c", 0.6),
             text(-0.75, 1.3, "GLUE", 3.3, "#ffffff"),
             rect(8, -2.5, 2.5, 5, "#d0d0d0"), rect(10.5, -2, 3.5, 4, "url(#brass)", 0.8),
             path("M14 -1.2 L16.5 0 L14 1.2 Z", BRASS),
             transform=f"translate({num(cx)} {num(cy)}) scale({num(s)})")


def armchair(glue=True):
    o = [shadow(505, 250, 64, 7, 0.45)]
    o.append(rect(470, 104, 100, 76, "url(#chair)", 14))  # back
    o.append(rect(470, 104, 100, 6, "#5aaaa8", 8, opacity=0.6))
    o.append(rect(470, 172, 100, 40, "#2a6a6c", 8))  # seat
    o.append(rect(468, 200, 104, 40, "#1f5458", 6))
    o.append(rect(454, 140, 28, 100, "#3a8486", 10))  # left arm, lit by the room
    o.append(rect(454, 140, 28, 9, "#5aaaa8", 8))
    o.append(rect(478, 150, 4, 88, "#1f5458", opacity=0.6))
    o.append(rect(460, 240, 5, 9, "#2a160a", 1) + rect(540, 240, 5, 9, "#2a160a", 1))
    if glue:
        o.append(glue_tube(GLUE_AT[0] - CHAIR_DX, GLUE_AT[1], s=0.95))
    return g(o, transform=f"translate({num(CHAIR_DX)} 0)")


def coffee_table():
    """A low table before the sofa: something to stand in the floor, with nothing to find on it."""
    o = [shadow(312, 252, 70, 7, 0.45)]
    o.append(rect(252, 226, 6, 26, "#3a2010") + rect(366, 226, 6, 26, "#2a160a"))
    o.append(rect(270, 228, 4, 18, "#2a160a", opacity=0.8) + rect(350, 228, 4, 18, "#2a160a", opacity=0.8))
    o.append(poly([(256, 208), (368, 208), (378, 222), (246, 222)], "url(#walnut)"))
    o.append(rect(246, 222, 132, 6, "#3a2010"))
    o.append(poly([(262, 210), (300, 210), (296, 214), (258, 214)], "#a8744a", opacity=0.5))
    # books, a bowl of oranges, a cup
    o.append(rect(268, 206, 30, 5, TEAL, 1) + rect(270, 201.5, 26, 4.5, "#e07a3a", 1))
    o.append(rect(272, 198, 22, 3.5, "#f4ead4", 1))
    o.append(path("M322 206 Q336 220 350 206 Z", "#f4ead4") + ell(336, 206, 14, 2.5, "#d2c29e"))
    for ox, oy in ((330, 203), (337, 201.5), (343, 203.5)):
        o.append(circ(ox, oy, 3.6, "#f09030") + circ(ox - 1, oy - 1, 1, "#ffc070"))
    o.append(rect(308, 204, 7, 7, "#f4ead4", 1.5))
    o.append(path("M315 205.5 Q318.5 207.5 315 209.5", stroke="#f4ead4", stroke_width=1.2))
    return g(o)


def plant():
    """A potted plant in the near corner (decoration only)."""
    o = [shadow(420, 300, 26, 4, 0.45)]
    for ang, length, tone in ((-58, 46, 0), (-30, 54, 1), (-6, 58, 0), (18, 52, 1), (44, 46, 0), (-72, 34, 1),
                              (66, 34, 1)):
        a = math.radians(ang - 90)
        bx, by = 420.0, 268.0
        tx, ty = bx + length * math.cos(a), by + length * 0.85 * math.sin(a)
        nx, ny = -math.sin(a) * 9, math.cos(a) * 9
        mx, my = (bx + tx) / 2, (by + ty) / 2
        o.append(path(f"M{num(bx)} {num(by)} Q{num(mx + nx)} {num(my + ny)} {num(tx)} {num(ty)} "
                      f"Q{num(mx - nx)} {num(my - ny)} {num(bx)} {num(by)} Z", "#4e8a44" if tone else "#3a7034"))
        o.append(path(f"M{num(bx)} {num(by)} L{num(tx)} {num(ty)}", stroke="#2a5024", stroke_width=0.8))
    o.append(poly([(404, 266), (436, 266), (432, 300), (408, 300)], "#f0e2c4"))
    o.append(poly([(426, 266), (436, 266), (432, 300), (428, 300)], "#d2c29e"))
    o.append(rect(402, 263, 36, 5, "#f4ead4", 1.5))
    return g(o)


# ---------------------------------------------------------------------------------------------
# The whole lounge.

def lounge(st):
    o = [wall(), floor(), painting(),
         light_from_door() if st.get("door_open") else "",
         door(st.get("door_open", False)), window(st.get("curtain_open", False)),
         trolley(st.get("trolley", "shut")), tv(), rug(st.get("rug", "flat")),
         sofa(st.get("lifted"), st.get("pieces", True)), coffee_table(), fan(), armchair(st.get("glue", True)), plant()]
    return "".join(o)


CAM = {
    "main": Camera(1),
    "curtain": Camera.about(3, (-1, 50), (225, 150)),
    "door": Camera(3, -41, -5),  # the doorway in the exit hotspot, the code panel left of 180
    "tv": Camera.about(380 / 92, (180, 35), (255, 135)),
    "trolley": Camera.about(4, (190, 99), (250, 225)),
    "rug": Camera.about(2.8, (122, 162), (225, 160)),
    "sofa": Camera.about(3.7, (305, 125), (225, 190)),
    "fan": Camera.about(2.6, (415, 140), (240, 160)),
    "side": Camera.about(2.5, (454, 120), (125, 75)),
    "glue": Camera.about(8, GLUE_AT, (225, 160)),
}
for i, x in enumerate(PILLOWS):
    CAM[f"pillow{i}"] = Camera.about(6, (x, PILLOW_Y), (240, 165))


def view(cam, st=None, overlay=""):
    return view_document(CAM[cam], lounge(st or {}), DEFS, overlay)


# ---------------------------------------------------------------------------------------------
# The world map the TV shows once the Lion and Bird lock is open: 380 x 210, the TV's glass.

ASIA_LANDS = ("eurasia", "japan", "hokkaido", "sakhalin", "sri_lanka", "taiwan", "sumatra", "java", "borneo",
              "sulawesi", "luzon", "mindanao")
AMERICA_LANDS = ("north_america", "greenland", "baffin", "arctic_islands", "victoria", "cuba", "hispaniola")
# East of this line Eurasia is Asia: the Urals, the Caspian, the Caucasus, the Bosphorus.
ASIA_EDGE = [(60, 90), (200, 90), (200, -60), (26, -60), (26, 40), (29, 41.5), (41, 41.5), (47, 43),
             (52, 47), (59, 51), (60, 68)]


def world_map():
    w, h = 380.0, 210.0
    lon0, lon1, lat0, lat1 = -170.0, 190.0, 84.0, -58.0

    def p(lon, lat):
        if lon < lon0:
            lon += 360
        return (4 + (lon - lon0) * (w - 8) / (lon1 - lon0), 4 + (lat - lat0) * (h - 8) / (lat1 - lat0))

    o = [rect(0, 0, w, h, "url(#ocean)")]
    for i in range(1, 6):
        o.append(line(0, h * i / 6, w, h * i / 6, "#4a7aa0", 0.5, opacity=0.5))
    for i in range(1, 12):
        o.append(line(w * i / 12, 0, w * i / 12, h, "#4a7aa0", 0.5, opacity=0.5))
    plain = dict(stroke="#2a4a3a", stroke_width=0.6, stroke_linejoin="round")
    marked = dict(stroke="#ffffff", stroke_width=1.6, stroke_linejoin="round")
    o.append(clip("asia", poly([p(a, b) for a, b in ASIA_EDGE], "#000")))
    for name, ring in LANDS.items():
        shape = [p(a, b) for a, b in ring]
        if name in AMERICA_LANDS:
            o.append(poly(shape, "url(#stripes)", **marked))
        elif name == "eurasia":
            o.append(poly(shape, "#6a8a72", **plain))
            o.append(g(poly(shape, "url(#stripes)", **marked), clip_path="url(#asia)"))
        elif name in ASIA_LANDS:
            o.append(poly(shape, "url(#stripes)", **marked))
        else:
            o.append(poly(shape, "#6a8a72", **plain))
    for label, (lon, lat), size in ((("NORTH", "AMERICA"), (-100, 46), 15), (("ASIA",), (95, 50), 20)):
        x, y = p(lon, lat)
        for i, word in enumerate(label):
            yy = y + i * (size + 2)
            o.append(text(x, yy, word, size, "#ffffff", stroke="#1a1008", stroke_width=3.5,
                          stroke_linejoin="round", paint_order="stroke"))
    return document(o, DEFS, 380, 210, "0 0 380 210")


# ---------------------------------------------------------------------------------------------
# Briefcase icons, 40 x 40.

def icon(*body):
    return icon_document(g(body), DEFS)


def pictures():
    yield "1-Room5-Lounge", view("main")
    yield "2-Curtain", view("curtain")
    yield "3-Curtain-remove", view("curtain", {"curtain_open": True})
    yield "4-Sofa", view("sofa")
    yield "5-first-pillow-up", view("pillow0", {"lifted": 0})
    yield "6-second-pillow", view("pillow1", {"lifted": 1})
    yield "7-third-pillow", view("pillow2", {"lifted": 2})
    yield "8-broken-handle-remove", view("pillow2", {"lifted": 2, "pieces": False})
    yield "9-fan", view("fan")
    yield "10-sofa", view("side")
    yield "11-Glue", view("glue")
    yield "12-Glue-removed", view("glue", {"glue": False})
    yield "13-Rug", view("rug")
    yield "14-Key", view("rug", {"rug": "key"})
    yield "15-Key-removed", view("rug", {"rug": "empty"})
    yield "16-TV-Trolley", view("trolley")
    yield "17-handle-put-in", view("trolley", {"trolley": "handle"})
    yield "18-Trolley-open", view("trolley", {"trolley": "open"})
    yield "18-2-Remote-remove", view("trolley", {"trolley": "empty"})
    yield "19-TV", view("tv")
    yield "20-Door", view("door")
    yield "21-Door-open", view("door", {"door_open": True})
    yield "World-map-Brafol4-Ro5", world_map()
    yield "Glue", icon(glue_tube(17, 21, 1.35))
    yield "Key", icon(key_shape(19, 20, 1.1, rot=-35))
    yield "Remote", icon(remote(20, 20, 1.2, rot=35))
    yield "First-piece", icon(handle_shape(24, 22, 1.5, part="first"))
    yield "Second-piece", icon(handle_shape(16, 22, 1.5, part="second"))
    yield "Handle", icon(handle_shape(20, 24, 1.5))


if __name__ == "__main__":
    sys.exit(write_pictures("level5_art.py", "level5", pictures))
