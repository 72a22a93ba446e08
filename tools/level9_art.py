#!/usr/bin/env python3
"""Writes every picture of level 9 (the kitchen) as SVG under assets/level9/.

The kitchen is drawn once, in the main room's coordinates. Each object is designed in the
coordinates of its own close view (where that view's hotspots are) and put into the room
through the inverse of that view's camera, so the wall cabinet, the oven, the dishwasher, the
three food pictures and the door sit in the same places and the same light in every picture; a
state change (a cabinet door open, the cake taken, the dishwasher open) changes only that object.
The briefcase pictures (the cake, the box and the tools) are close-ups on the counter top.

Usage: tools/level9_art.py [OUT_DIR]    (default: assets/level9 beside tools/)
"""
import sys

from artkit import *  # noqa: F401,F403 (the drawing kit is this script's vocabulary)
from keys import BRASS, BRASS_HI, BRASS_LO, brass_gradient, brass_key  # the study's locker holds this key too

# ---------------------------------------------------------------------------------------------
# Palette: cream walls and blue tiles, honey-coloured wood, a window's daylight from the left;
# copper for what the player can use.

CREAM_TOP, CREAM, CREAM_LOW = "#e9dcbf", "#f3e8cf", "#e2d2b0"
TILE_BLUE, TILE_DARK, TILE_LIGHT, GROUT = "#4b7db0", "#2f5a86", "#dde9f3", "#b9c8d4"
WOOD_DARK, WOOD, WOOD_LIT = "#7a5230", "#a8763f", "#c99a5e"
STEEL_DARK, STEEL, STEEL_LIT = "#5d6468", "#9aa3a8", "#d6dde0"
COPPER_LO, COPPER, COPPER_HI = "#8e3f12", "#d9772b", "#f6b26b"
INK = "#2a2018"
CAKE_SPONGE, CAKE_CREAM, CAKE_CHOC = "#e9c27e", "#fff4e4", "#5a2f1c"

FLOOR_Y = 150.0          # where the counters meet the floor in the main room
COUNTER_Y = 76.0         # the counter top
# The counters run from just left of the oven to the door's wall; left of them hangs the first
# schnitzel picture, low enough to clear the home key and still on its hotspot.
COUNTER_X0, COUNTER_X1 = 42.0, 362.0
EYE = (240.0, 60.0)

DEFS = Defs()
DEFS.linear("wall", [(0, CREAM_TOP), (0.5, CREAM), (1, CREAM_LOW)], y1=-60, y2=FLOOR_Y, user=True)
DEFS.linear("floor", [(0, "#c7d3dc"), (1, "#8a9aa6")], y1=FLOOR_Y, y2=400, user=True)
DEFS.radial("daylight", [(0, "#fffbe8", 0.45), (0.4, "#fff3cf", 0.18), (1, "#fff3cf", 0)],
            cx=-40, cy=60, r=420, user=True)
DEFS.radial("vignette", [(0.5, "#1a1208", 0), (1, "#1a1208", 0.45)], cx=240, cy=160, r=380, user=True)
DEFS.linear("steel", [(0, STEEL_LIT), (0.5, STEEL), (1, STEEL_DARK)])
DEFS.linear("steelSide", [(0, STEEL_LIT), (0.5, STEEL), (1, STEEL_DARK)], x2=1, y2=0)
DEFS.linear("wood", [(0, WOOD_LIT), (1, WOOD)])
DEFS.linear("woodSide", [(0, WOOD_LIT), (1, WOOD_DARK)], x2=1, y2=0)
DEFS.linear("ovenGlass", [(0, "#2a1c14"), (1, "#120b07")])
DEFS.radial("ovenGlow", [(0, "#ffb45a", 0.55), (1, "#ff8a2a", 0)], cx=0.5, cy=0.6, r=0.6)
DEFS.linear("copper", [(0, COPPER_HI), (0.5, COPPER), (1, COPPER_LO)])
brass_gradient(DEFS)
DEFS.linear("blade", [(0, "#f4f8fa"), (1, "#8d999f")])
DEFS.linear("canvas", [(0, "#fbf4e2"), (1, "#efe2c4")])
DEFS.linear("counter", [(0, "#f7f0e2"), (1, "#dccfb4")])
DEFS.linear("hall", [(0, "#fff6dc"), (1, "#f3cf86")])
DEFS.linear("sponge", [(0, "#f2d08e"), (1, "#d9a95c")])
DEFS.linear("tin", [(0, "#6f9fcf"), (1, "#2f5a86")])


# ---------------------------------------------------------------------------------------------
# Cameras: view = s * room + d. Each is chosen so that the object lands on its view's hotspots.

CAB_X0, CAB_X1, CAB_Y0, CAB_Y1 = 55.0, 195.0, 2.0, 68.0
CAB_W = (CAB_X1 - CAB_X0) / 3

CAM = {
    "main": Camera(1),
    "cabinet": Camera.about(3.1, (125, 35), (275, 112)),     # doors on 50..200, 200..350, 350..500
    "open1": Camera.about(4.6, (CAB_X0 + CAB_W / 2, 35), (245, 165)),   # glove hotspot 150..350 x 100..300
    "open2": Camera.about(4.6, (CAB_X0 + CAB_W * 1.5, 35), (228, 150)),  # key hotspot 150..300 x 80..220
    "open3": Camera.about(4.6, (CAB_X0 + CAB_W * 2.5, 35), (245, 150)),  # knife hotspot 150..350 x 80..220
    "oven": Camera.about(4.0, (95, 115), (245, 150)),        # cake hotspot 150..350 x 70..270 when open;
    # in the kitchen the oven stands at 50..140, clear of the first schnitzel picture's hotspot
    "dishwasher": Camera.about(3.8, (250, 115), (225, 150)),  # hotspot 50..400: the keypad's clear key too
    "schnitzel1": Camera.about(6, (3, 82), (240, 160)),
    "schnitzel2": Camera.about(5.2, (230, 36), (240, 160)),
    "burger": Camera.about(5, (305, 38), (240, 150)),        # in screen coordinates: the picture sits off-centre
    # the leaf fills the exit 150..350; the panel hangs beside the frame at 62..128 x 72..172, inside
    # the panel hotspot 50..180 x 50..200, and so in the kitchen at 405..425 x 40..70, on the door's
    # hotspot and left of the open briefcase's column
    "door": Camera.about(3.3, (432, 40), (150, 72)),
}

# The burger picture is drawn centred at (255, 135), not (240, 160): its viewBox is shifted by the
# same amount, so that its drawing is in screen coordinates like every other view's. Off-centre, a
# 568 x 384 picture would leave the left band of a wide screen and the bottom band of a tall one
# bare, so it is drawn larger: 598 x 434 still covers x -44..524 and y -32..352, as the others do.
BURGER_W, BURGER_H = 598, 434
BURGER_X0, BURGER_Y0 = 255 - BURGER_W // 2, 135 - BURGER_H // 2
BURGER_VIEWBOX = f"{BURGER_X0} {BURGER_Y0} {BURGER_W} {BURGER_H}"

# Where the things the kitchen's taps aim at are drawn (x1, y1, x2, y2), each in the coordinates
# it is drawn in; tests/level9_art_test.py holds them against the game's hotspots and keys.
OVEN_BODY = (66, 20, 424, 300)           # oven view
DOOR_PANEL = (62, 72, 128, 172)          # door view
DOOR_LEAF_X = (150, 350)                 # door view; the leaf runs from above the view to the floor
SCHNITZEL1_FRAME = (-32, 58, 38, 106)    # room


# --- the room around the objects ---------------------------------------------------------------

def splash_back():
    o = []
    # the tiled splash-back between the wall cabinet and the counter top, as long as the counter
    y0, y1 = 46.0, COUNTER_Y
    x0, x1 = COUNTER_X0, COUNTER_X1
    o.append(rect(x0, y0, x1 - x0, y1 - y0, TILE_LIGHT))
    tiles = []
    for i in range(int(x0 // 8), int(x1 // 8) + 1):
        for j in range(4):
            x, y = i * 8.0, y0 + j * 8.0
            if y >= y1 or x + 0.4 >= x1:
                continue
            fill = TILE_BLUE if (i + j) % 2 else TILE_LIGHT
            tiles.append(rect(max(x + 0.4, x0), y + 0.4, min(x + 7.6, x1) - max(x + 0.4, x0),
                              min(7.2, y1 - y - 0.4), fill))
    o.append(g(tiles))
    o.append(rect(x0, y0 - 1, x1 - x0, 1.5, TILE_DARK, opacity=0.5))
    return "".join(o)


def floor_tiles():
    o = []
    # checked tiles in perspective: cream and a soft blue
    k = lambda y: (y - EYE[1]) / (FLOOR_Y - EYE[1])  # noqa: E731
    rows = [FLOOR_Y]
    while rows[-1] < 400:
        rows.append(rows[-1] + 9 * k(rows[-1]))
    for r, (ya, yb) in enumerate(zip(rows, rows[1:])):
        ka, kb = k(ya), k(yb)
        for i in range(-40, 41):
            if (i + r) % 2 == 0:
                continue
            xa0, xa1 = 240 + (i * 20) * ka, 240 + ((i + 1) * 20) * ka
            xb0, xb1 = 240 + (i * 20) * kb, 240 + ((i + 1) * 20) * kb
            o.append(poly([(xa0, ya), (xa1, ya), (xb1, yb), (xb0, yb)], "#6d8fb2", opacity=0.75))
    return "".join(o)


def shell():
    return room_shell(-500, -400, 1100, FLOOR_Y, FLOOR_Y + 400, splash_back(), floor_tiles(), wash=None,
                      floor_light=None, foot=(6, 0.25, 2))


def table():
    """The kitchen table in the foreground, a cloth and a bowl of lemons on it."""
    o = [ell(250, 338, 150, 16, "#000", opacity=0.3, filter=blur(6)),
         rect(180, 262, 12, 80, WOOD_DARK, 3), rect(308, 262, 12, 80, WOOD_DARK, 3),
         rect(240, 268, 20, 70, WOOD, 3),
         ell(250, 246, 150, 34, WOOD_DARK), ell(250, 240, 150, 34, "url(#wood)"),
         ell(250, 240, 120, 26, "#fbf6e8"), ell(250, 240, 120, 26, "none", stroke=TILE_BLUE, stroke_width=3),
         ell(250, 240, 108, 21, "none", stroke=TILE_BLUE, stroke_width=1, stroke_dasharray="4 4"),
         ell(250, 230, 42, 12, "#000", opacity=0.2, filter=blur(3)),
         path("M206 222 q44 30 88 0 z", TILE_BLUE), ell(250, 222, 44, 8, TILE_DARK)]
    for x, y in ((232, 214), (252, 210), (270, 216), (244, 220), (262, 222)):
        o += [ell(x, y, 10, 8, "#f6d84a", stroke="#c9a82a", stroke_width=1), ell(x - 3, y - 3, 3, 2, "#fff8c0")]
    return "".join(o)


def counters():
    """The base cabinets and the counter top, from beside the oven to the door's wall."""
    x0, x1 = COUNTER_X0, COUNTER_X1
    o = [shadow(x0 - 3, COUNTER_Y, 4, FLOOR_Y - COUNTER_Y, 0, 3, 0.3),
         rect(x0, COUNTER_Y, x1 - x0, FLOOR_Y - COUNTER_Y, "url(#wood)"),
         rect(x0, FLOOR_Y - 6, x1 - x0, 6, "#3e2a18"),
         rect(x0 - 2, COUNTER_Y - 5, x1 - x0 + 2, 6, "url(#counter)"),
         rect(x0, COUNTER_Y + 1, x1 - x0, 2, "#000", opacity=0.2)]
    # their handles are steel: copper is kept for what the player can use, and these do not open
    for c0, c1 in ((140, 202), (298, 358)):
        o += [rect(c0 + 2, COUNTER_Y + 6, c1 - c0 - 4, FLOOR_Y - COUNTER_Y - 16, "none", 2, stroke=WOOD_DARK,
                   stroke_width=1.2), rect((c0 + c1) / 2 - 6, COUNTER_Y + 12, 12, 2.5, STEEL_DARK, 1)]
    o += [rect(x0, COUNTER_Y - 5, 4, FLOOR_Y - COUNTER_Y + 5, WOOD_DARK),
          rect(x1 - 4, COUNTER_Y - 5, 4, FLOOR_Y - COUNTER_Y + 5, WOOD_DARK)]
    return "".join(o)


def light():
    return rect(-500, -400, 1600, 1200, "url(#daylight)")


# --- the wall cabinet (drawn in room coordinates; each compartment in its own view) -------------

def cabinet_closed_door(k):
    """Door k (1..3) of the wall cabinet, closed, in room coordinates."""
    x0 = CAB_X0 + CAB_W * (k - 1)
    hx = x0 + CAB_W - 6 if k == 1 else x0 + 5
    return "".join([rect(x0 + 1.5, CAB_Y0 + 1.5, CAB_W - 3, CAB_Y1 - CAB_Y0 - 3, "url(#wood)", 1.5),
                    rect(x0 + 5, CAB_Y0 + 6, CAB_W - 10, CAB_Y1 - CAB_Y0 - 12, "none", 1, stroke=WOOD_DARK,
                         stroke_width=0.9),
                    rect(hx, 40, 1.6, 10, "url(#copper)", 0.8)])


def cabinet(st):
    o = [rect(CAB_X0 - 3, CAB_Y1 - 2, CAB_X1 - CAB_X0 + 6, 8, "#000", opacity=0.25, filter=blur(3)),
         rect(CAB_X0, CAB_Y0, CAB_X1 - CAB_X0, CAB_Y1 - CAB_Y0, WOOD_DARK, 2),
         rect(CAB_X0 - 3, CAB_Y0 - 6, CAB_X1 - CAB_X0 + 6, 7, "url(#wood)", 1)]
    for k in (1, 2, 3):
        if st.get("open") == k:
            o.append(CAM[f"open{k}"].place(compartment(k, st.get(f"item{k}", True))))
        else:
            o.append(cabinet_closed_door(k))
    return "".join(o)


def compartment(k, with_item):
    """Cabinet k open, in its own view: the inside with its shelf and thing, the door swung open."""
    # the compartment's inside in this view (the camera puts room 46.7 x 66 at 4.6x)
    c = CAM[f"open{k}"]
    x0, y0 = c.to_view(CAB_X0 + CAB_W * (k - 1), CAB_Y0)
    x1, y1 = c.to_view(CAB_X0 + CAB_W * k, CAB_Y1)
    o = [rect(x0, y0, x1 - x0, y1 - y0, "#3a2716"),
         rect(x0 + 8, y0 + 8, x1 - x0 - 16, y1 - y0 - 16, "#5a3c22"),
         rect(x0 + 8, y0 + 8, 18, y1 - y0 - 16, "#000", opacity=0.25),
         rect(x0 + 8, y0 + 150, x1 - x0 - 16, 8, WOOD_LIT), rect(x0 + 8, y0 + 158, x1 - x0 - 16, 6, "#000", opacity=0.3)]
    # a few cups and tins so the shelves are a kitchen's
    o += [rect(x0 + 20, y0 + 110, 34, 40, TILE_BLUE, 4), rect(x0 + 20, y0 + 110, 34, 6, TILE_LIGHT, 2),
          rect(x1 - 60, y0 + 104, 40, 46, "url(#tin)", 3)]
    if with_item:
        if k == 1:
            o.append(glove_art(250, 210, 1.0))
        elif k == 2:
            o.append(brass_key(200, 124, 1.2, 0))
        else:
            o.append(knife_art(180, 132, 1.1))
    # the door, swung open towards the viewer: hinged on the outer side
    w = x1 - x0
    if k == 1:
        door = [(x0 - 4, y0 - 4), (x0 - w * 0.55, y0 + 22), (x0 - w * 0.55, y1 - 22), (x0 - 4, y1 + 4)]
    else:
        door = [(x1 + 4, y0 - 4), (x1 + w * 0.55, y0 + 22), (x1 + w * 0.55, y1 - 22), (x1 + 4, y1 + 4)]
    o += [poly([(x + 6, y + 10) for x, y in door], "#000", opacity=0.3, filter=blur(6)),
          poly(door, "url(#woodSide)"), poly(door, "none", stroke=WOOD_DARK, stroke_width=2)]
    return "".join(o)


# --- the things in the cabinet (also the briefcase icons) --------------------------------------

def glove_art(cx, cy, s):
    """A quilted oven glove, copper (it can be used)."""
    body = [ell(4, 74, 70, 10, "#000", opacity=0.3, filter=blur(4)),
            path("M-40 70 L-44 -10 C-46 -50 -30 -70 -8 -70 C14 -70 30 -54 30 -20 L34 -30 C40 -44 60 -40 58 -24 "
                 "L44 20 L40 70 Z", "url(#copper)", stroke=COPPER_LO, stroke_width=3),
            rect(-46, 50, 90, 24, "#f1e3c8", 6, stroke="#c9b48a", stroke_width=2)]
    for i in range(-3, 3):
        body.append(line(-40, -30 + i * 16 + 40, 28, -40 + i * 16 + 40, COPPER_LO, 1.5, opacity=0.5))
    return g(body, transform=f"translate({num(cx)} {num(cy)}) scale({num(s)})")


def knife_art(x, y, s, angle=0):
    """A kitchen knife: copper handle at (x, y), blade to the right."""
    body = [poly([(44, -10), (150, -4), (156, 2), (44, 10)], "url(#blade)", stroke="#6d787e", stroke_width=1.5),
            line(48, -3, 148, 0, "#fff", 1.5, opacity=0.7),
            rect(-30, -11, 76, 22, "url(#copper)", 8, stroke=COPPER_LO, stroke_width=2),
            circ(-12, 0, 2.5, "#f1e3c8"), circ(10, 0, 2.5, "#f1e3c8"), circ(32, 0, 2.5, "#f1e3c8")]
    return g(g(body, transform=f"rotate({num(angle)})"), transform=f"translate({num(x)} {num(y)}) scale({num(s)})")


# --- the cake (in the oven, and the briefcase's cake pictures) ---------------------------------

def whole_cake(cx, cy, s):
    """A round chocolate-topped cake on a plate, seen a little from above."""
    body = [ell(0, 60, 118, 22, "#000", opacity=0.3, filter=blur(5)),
            ell(0, 50, 116, 22, "#f7f3ea"), ell(0, 46, 104, 18, "#e7e0d0"),
            path("M-90 -10 L-90 40 A90 22 0 0 0 90 40 L90 -10 Z", "url(#sponge)"),
            ell(0, -10, 90, 22, CAKE_CHOC),
            path("M-90 -10 q10 22 20 4 q10 22 20 2 q10 24 20 4 q10 22 20 2 q10 22 20 4 q10 22 20 2 q10 20 20 4 "
                 "q10 22 20 2 q10 20 10 0", "none", stroke=CAKE_CHOC, stroke_width=6),
            ell(-20, -16, 40, 6, "#8a5236", opacity=0.5)]
    for x in (-50, 0, 50):
        body += [circ(x, -14, 8, "#c8232c"), circ(x - 2, -17, 2.5, "#fff", opacity=0.6)]
    return g(body, transform=f"translate({num(cx)} {num(cy)}) scale({num(s)})")


def counter_backdrop():
    """The counter top the briefcase's close-ups lie on, with the blue tiles behind."""
    o = [rect(-44, -32, 568, 384, TILE_LIGHT)]
    for i in range(-6, 70):
        for j in range(-4, 8):
            if (i + j) % 2:
                o.append(rect(i * 24 + 1, j * 24 + 1, 22, 22, TILE_BLUE))
    o += [rect(-44, 130, 568, 222, "url(#counter)"), rect(-44, 126, 568, 6, "#fff", opacity=0.7),
          rect(-44, 132, 568, 6, "#000", opacity=0.12, filter=blur(2)),
          rect(-44, -32, 568, 384, "url(#daylight)")]
    return "".join(o)


def half_cake(with_box):
    """The cake cut in half, seen from the cut face; with_box: the little box still in its hollow."""
    o = [ell(240, 296, 230, 30, "#000", opacity=0.3, filter=blur(8)),
         ell(240, 286, 228, 34, "#f7f3ea"),
         # the half's round back, then its cut face filling the middle
         path("M30 120 A210 40 0 0 1 450 120 L450 270 A210 30 0 0 1 30 270 Z", CAKE_CHOC),
         rect(36, 124, 408, 144, "url(#sponge)", 6),
         rect(36, 178, 408, 14, CAKE_CREAM), rect(36, 230, 408, 12, CAKE_CREAM),
         path("M30 120 A210 40 0 0 1 450 120 L450 132 A210 40 0 0 0 30 132 Z", "#3e1f10")]
    # the hollow in the middle of the cut face
    o += [rect(150, 142, 180, 110, "#b98746", 10), rect(158, 150, 164, 96, "#9c6e36", 8)]
    if with_box:
        o.append(g(box_art("closed"), transform="translate(240 200) scale(0.5) translate(-240 -170)"))
    else:
        # what the box was sitting on: two digits piped in icing, and a plate with bubbles beside them
        o.append(text(240, 232, "97", 76, CAKE_CREAM, stroke="#7a4a1c", stroke_width=2.5, family=SERIF))
        o += [g([circ(0, 0, 16, CAKE_CREAM, stroke="#7a4a1c", stroke_width=2), circ(0, 0, 9, "none",
                   stroke="#7a4a1c", stroke_width=1.5), circ(18, -16, 5, "none", stroke=CAKE_CREAM, stroke_width=2),
                   circ(26, -4, 3.5, "none", stroke=CAKE_CREAM, stroke_width=2)], transform="translate(356 196)")]
    return "".join(o)


# --- the little box (in the cake; the briefcase's box pictures) --------------------------------

def box_art(state):
    """The box in box-close-up coordinates: closed with a copper keyhole, or open with a postcard."""
    o = [rect(98, 84, 300, 210, "#000", 10, opacity=0.35, filter=blur(8))]
    if state == "closed":
        o += [poly([(104, 86), (376, 86), (392, 120), (88, 120)], "#5f8fbf"),
              rect(88, 120, 304, 170, "url(#tin)", 8),
              rect(88, 168, 304, 10, TILE_DARK), rect(88, 120, 304, 6, "#8fb8df"),
              rect(214, 138, 52, 70, "url(#copper)", 8),
              circ(240, 162, 8, "#2a1408"), poly([(236, 166), (244, 166), (248, 194), (232, 194)], "#2a1408")]
        for x in (110, 370):
            for y in (140, 268):
                o.append(circ(x, y, 4, "#8fb8df"))
        return "".join(o)
    # open: the lid stands up behind, the postcard lies inside
    o += [poly([(96, 10), (384, 10), (392, 96), (88, 96)], "#5f8fbf"), poly([(104, 18), (376, 18), (382, 90), (98, 90)], TILE_DARK),
          rect(88, 96, 304, 194, "url(#tin)", 8), poly([(100, 104), (380, 104), (366, 150), (114, 150)], "#1f3d5c")]
    o += [g(postcard(), transform="translate(240 150) rotate(-4) scale(0.62) translate(-240 -150)")]
    return "".join(o)


def postcard():
    """A postcard from Karachi with its green flag: the crescent and the star."""
    o = [rect(40, 24, 400, 260, "#000", 6, opacity=0.3, filter=blur(6)),
         rect(30, 14, 400, 260, "#fbf6e8", 6, stroke="#c9b48a", stroke_width=2),
         # the flag: white band at the hoist, green field, white crescent and star
         rect(56, 40, 200, 134, "#0f6a34"), rect(56, 40, 50, 134, "#fbf6e8", stroke="#c9b48a", stroke_width=1),
         circ(182, 107, 42, "#fbf6e8"), circ(196, 96, 36, "#0f6a34"),
         star(212, 82, 15, "#fbf6e8", 6),
         text(230, 224, "Greetings", 34, INK, family=SERIF),
         text(230, 262, "from Karachi", 34, INK, family=SERIF),
         rect(330, 40, 74, 90, "none", 2, stroke="#9a3a1a", stroke_width=2),
         text(367, 92, "POST", 16, "#9a3a1a")]
    return "".join(o)


# --- the oven (drawn in the "oven" view) --------------------------------------------------------

def oven(state):
    """state: "closed", "cake" (open, the cake on the rack) or "empty" (open, taken)."""
    o = [box(*OVEN_BODY, "url(#steel)", 6), rect(66, 20, 358, 44, "#2a2e31", 6),
         text(245, 50, "OVEN", 16, STEEL_LIT)]
    for x in (110, 160, 330, 380):
        o += [circ(x, 42, 12, "#d6dde0"), line(x, 42, x, 32, "#2a2e31", 3)]
    if state == "closed":
        o += [rect(86, 78, 318, 206, "#4c5357", 6), rect(104, 112, 282, 150, "url(#ovenGlass)", 6),
              rect(104, 112, 282, 150, "url(#ovenGlow)", 6, opacity=0.6),
              rect(120, 86, 250, 14, "url(#steel)", 7), poly([(104, 112), (200, 112), (104, 180)], "#fff", opacity=0.06)]
        return "".join(o)
    # open: the inside glowing, the rack, and the door let down towards us
    o += [rect(86, 70, 318, 222, "#1b1410", 4), rect(96, 80, 298, 204, "url(#ovenGlow)", 4),
          rect(96, 234, 298, 4, STEEL_LIT)]
    for x in range(100, 395, 22):
        o.append(line(x, 234, x + 6, 254, STEEL, 1.5))
    if state == "cake":
        o.append(whole_cake(250, 190, 0.9))
    door = [(86, 292), (404, 292), (430, 352), (60, 352)]
    o += [poly(door, "#4c5357"), poly([(104, 300), (386, 300), (404, 344), (86, 344)], "url(#ovenGlass)")]
    return "".join(o)


# --- the dishwasher (drawn in the "dishwasher" view) -------------------------------------------

def dishwasher(open_):
    o = [rect(54, 32, 342, 266, "url(#steel)", 4)]
    if not open_:
        o += [rect(54, 32, 342, 40, "#33393c", 4), rect(270, 46, 90, 12, "#7fd39a", 3),
              circ(90, 52, 7, "#9aa3a8"), circ(114, 52, 7, "#9aa3a8"),
              rect(120, 92, 210, 12, "url(#steel)", 6), rect(122, 94, 206, 4, "#fff", opacity=0.5),
              poly([(54, 72), (120, 72), (54, 200)], "#fff", opacity=0.08)]
        return "".join(o)
    # open: the racks pulled out, plates standing in them; the inner door let down
    o += [rect(62, 40, 326, 250, "#2b3236", 3), rect(70, 48, 310, 234, "#434c51", 2)]
    # upper rack: cups; lower rack: the two painted plates
    o += [rect(80, 90, 290, 6, STEEL_LIT), rect(80, 210, 290, 6, STEEL_LIT)]
    for x in range(96, 360, 40):
        o += [rect(x, 60, 26, 30, "#f2f6f8", 4), rect(x, 60, 26, 6, "#c5d0d6", 2)]
    for cx, d in ((170, "4"), (280, "7")):
        o += [circ(cx + 4, 152, 56, "#000", opacity=0.25, filter=blur(4)),
              circ(cx, 148, 56, "#f7f9fb", stroke="#b9c8d4", stroke_width=3),
              circ(cx, 148, 40, "none", stroke=TILE_BLUE, stroke_width=3),
              text(cx, 172, d, 64, TILE_DARK, family=SERIF)]
    for x in range(84, 370, 18):
        o.append(line(x, 210, x, 200, STEEL_LIT, 2))
    door = [(54, 290), (396, 290), (430, 352), (20, 352)]
    o += [poly(door, "url(#steel)"), poly([(74, 298), (376, 298), (398, 344), (52, 344)], "#bcc5ca"),
          ]
    return "".join(o)


# --- the three food pictures -------------------------------------------------------------------

def frame(x0, y0, x1, y1, body, plate_text, plate_size=20):
    """A picture in a honey wood frame with a caption plate below the canvas."""
    o = [shadow(x0 + 10, y0 + 12, x1 - x0, y1 - y0, 4, 8, 0.35),
         rect(x0, y0, x1 - x0, y1 - y0, WOOD_DARK, 4), rect(x0 + 4, y0 + 4, x1 - x0 - 8, 6, WOOD_LIT, 2, opacity=0.6),
         rect(x0 + 16, y0 + 16, x1 - x0 - 32, y1 - y0 - 32, "url(#canvas)"),
         body,
         rect((x0 + x1) / 2 - 150, y1 - 66, 300, 36, "url(#brass)", 4),
         text((x0 + x1) / 2, y1 - 41, plate_text, plate_size, "#3a2408", family=SERIF)]
    return "".join(o)


def schnitzel(cx, cy, s):
    """A breaded cutlet with a lemon slice on a white plate."""
    body = [ell(0, 10, 150, 60, "#000", opacity=0.2, filter=blur(5)),
            ell(0, 0, 150, 58, "#fbfbf8", stroke="#cfd6da", stroke_width=3), ell(0, 0, 118, 44, "#eef1f2"),
            path("M-96 -6 C-90 -40 -20 -48 40 -36 C90 -28 104 4 80 22 C40 46 -60 40 -90 20 Z", "#d9a04c",
                 stroke="#a8702a", stroke_width=3)]
    rng = Rng(19)
    for _ in range(40):
        body.append(circ(rng.uni(-80, 80), rng.uni(-30, 26), rng.uni(1.5, 3.5), "#b87a30", opacity=0.6))
    body += [circ(70, -20, 20, "#f6e05a", stroke="#d1b22a", stroke_width=3), circ(70, -20, 12, "#fff5a8"),
             path("M-100 34 q20 -10 40 0", stroke="#4a8a3a", stroke_width=6, stroke_linecap="round")]
    return g(body, transform=f"translate({num(cx)} {num(cy)}) scale({num(s)})")


def schnitzel_picture_1():
    """On the wall left of the counter, below the home key: its hotspot reaches down to 110."""
    c = CAM["schnitzel1"]
    x0, y0 = c.to_view(*SCHNITZEL1_FRAME[:2])
    x1, y1 = c.to_view(*SCHNITZEL1_FRAME[2:])
    return frame(x0, y0, x1, y1, schnitzel(240, (y0 + y1) / 2 - 25, 1.05), "Wiener Schnitzel", 24)


def schnitzel_picture_2():
    """The same dish on a red-white-red cloth: the cloth is the flag of the city it is named for."""
    c = CAM["schnitzel2"]
    x0, y0 = c.to_view(206, 8)
    x1, y1 = c.to_view(254, 64)
    cw = x1 - x0 - 32
    body = [rect(x0 + 16, y0 + 16, cw, 56, "#c8102e"), rect(x0 + 16, y0 + 72, cw, 56, "#fbfbf8"),
            rect(x0 + 16, y0 + 128, cw, 56, "#c8102e"),
            schnitzel((x0 + x1) / 2, y0 + 180, 0.7),
            rect(x0 + 30, y0 + 28, 90, 30, "#fbfbf8", 3), text(x0 + 75, y0 + 50, "Wien", 20, INK, family=SERIF)]
    return frame(x0, y0, x1, y1, "".join(body), "from Vienna", 22)


def burger_picture():
    """A burger with a striped, starred flag on its pick."""
    c = CAM["burger"]
    x0, y0 = c.to_view(266, 6)
    x1, y1 = c.to_view(344, 70)
    cx = (x0 + x1) / 2
    b = [ell(cx, y0 + 226, 130, 18, "#000", opacity=0.2, filter=blur(4)),
         path(f"M{cx - 120} {y0 + 150} C{cx - 120} {y0 + 70} {cx + 120} {y0 + 70} {cx + 120} {y0 + 150} Z", "#d99a48"),
         rect(cx - 126, y0 + 150, 252, 14, "#5fae3a", 6),
         rect(cx - 122, y0 + 162, 244, 26, "#6a3a20", 10),
         rect(cx - 124, y0 + 186, 248, 10, "#f0c030", 4),
         path(f"M{cx - 118} {y0 + 196} h236 q0 30 -30 30 h-176 q-30 0 -30 -30 Z", "#d38f3e")]
    for dx, dy in ((-60, 96), (-20, 88), (30, 92), (70, 104), (0, 108)):
        b.append(ell(cx + dx, y0 + dy, 5, 2.5, "#fbf1d0"))
    # the pick with its flag
    fx, fy = cx + 30, y0 + 26
    b += [line(cx + 30, y0 + 26, cx + 30, y0 + 120, "#8a6a44", 3)]
    for i in range(7):
        b.append(rect(fx, fy + i * 7, 84, 7, "#b22234" if i % 2 == 0 else "#fbfbf8"))
    b.append(rect(fx, fy, 36, 28, "#3c3b6e"))
    for i in range(3):
        for j in range(2):
            b.append(star(fx + 7 + i * 11, fy + 8 + j * 12, 4, "#fbfbf8", 1.7))
    return frame(x0, y0, x1, y1, "".join(b), "Burger", 24)


# --- the door with its panel (drawn in the "door" view) -----------------------------------------

def door(open_):
    """The door, hinged on the right so its knob is near the panel, and the code panel beside it."""
    c = CAM["door"]
    top, foot = c.to_view(0, 8)[1], c.to_view(0, FLOOR_Y)[1]
    ry = lambda y: c.to_view(0, y)[1]  # noqa: E731 (a height on the door, in room units)
    lx0, lx1 = DOOR_LEAF_X
    o = [shadow(142, top - 6, 226, foot - top + 8, 2, 6, 0.35),
         rect(138, top - 12, 224, foot - top + 12, "#6e4a2a", 4), rect(146, top - 4, 208, foot - top + 4, "#3e2a18")]
    if open_:
        o += [box(lx0, top, lx1, foot, "url(#hall)"),
              poly([(150, foot), (350, foot), (392, foot + 40), (108, foot + 40)], "#fff0c0", opacity=0.5),
              poly([(350, top), (302, top + 72), (302, foot - 44), (350, foot)], "url(#woodSide)")]
    else:
        knob_y = ry(86)  # below the panel hotspot (y 200), so a tap on the knob is not one on the panel
        o += [box(lx0, top, lx1, foot, "url(#wood)"),
              rect(168, ry(16), 164, ry(72) - ry(16), "none", 4, stroke=WOOD_DARK, stroke_width=3),
              rect(168, ry(90), 164, ry(144) - ry(90), "none", 4, stroke=WOOD_DARK, stroke_width=3),
              rect(343, ry(20), 5, 26, "#2a1408", 1), rect(343, ry(128), 5, 26, "#2a1408", 1),
              circ(176, knob_y, 10, "url(#steel)", stroke=STEEL_DARK, stroke_width=1.5),
              rect(170, knob_y + 14, 12, 16, "#2a1408", 2)]
    # the panel: a little screen with a globe over a number pad
    px, py, pw, ph = DOOR_PANEL[0], DOOR_PANEL[1], DOOR_PANEL[2] - DOOR_PANEL[0], DOOR_PANEL[3] - DOOR_PANEL[1]
    cx, gy = px + pw / 2, py + 22
    o += [shadow(px + 5, py + 6, pw, ph, 7, 5, 0.35), rect(px, py, pw, ph, "url(#steel)", 7),
          rect(px + 7, py + 7, pw - 14, 30, "#12262c", 4),
          circ(cx, gy, 10, "none", stroke="#7fd3e0", stroke_width=2),
          path(f"M{num(cx - 10)} {num(gy)} h20 M{num(cx)} {num(gy - 10)} q-8 10 0 20 q8 -10 0 -20",
               stroke="#7fd3e0", stroke_width=1.5)]
    for r in range(3):
        for k in range(3):
            o.append(rect(cx - 25 + k * 18, py + 46 + r * 16, 14, 12, STEEL_LIT, 2))
    return "".join(o)


# ---------------------------------------------------------------------------------------------
# One room, many cameras.

def kitchen(st):
    """The whole kitchen in main-room coordinates. st: the states of the objects that change."""
    o = [shell(), counters(),
         cabinet(st),
         CAM["schnitzel1"].place(schnitzel_picture_1()),
         CAM["schnitzel2"].place(schnitzel_picture_2()),
         CAM["burger"].place(burger_picture()),
         CAM["oven"].place(oven(st.get("oven", "closed"))),
         CAM["dishwasher"].place(dishwasher(st.get("dishwasher") == "open")),
         CAM["door"].place(door(st.get("door") == "open")),
         table(),
         light()]
    return "".join(o)


def view(cam, st, viewbox=VIEW):
    return view_document(CAM[cam], kitchen(st), DEFS, viewbox=viewbox)


def burger_view():
    """Drawn in screen coordinates; the vignette follows the shifted picture."""
    body = CAM["burger"].view(kitchen({})) + rect(BURGER_X0, BURGER_Y0, BURGER_W, BURGER_H,
                                                   "url(#burgerVignette)")
    return document(body, DEFS, BURGER_W, BURGER_H, viewbox=BURGER_VIEWBOX)


DEFS.radial("burgerVignette", [(0.5, "#1a1208", 0), (1, "#1a1208", 0.45)], cx=255, cy=135, r=380, user=True)


# --- the briefcase pictures -------------------------------------------------------------------

def closeup(body):
    return document(counter_backdrop() + body, DEFS, jpg=False)


def icon(body):
    return icon_document(body, DEFS)


def pictures():
    yield "1-Room9-KitChen", view("main", {})
    yield "2-WienerSchnitzel", view("schnitzel1", {})
    yield "3-WienerSchnitzel", view("schnitzel2", {})
    yield "4-Buger", burger_view()
    yield "5-Cabinet", view("cabinet", {})
    yield "6-Cabinet1-open", view("open1", {"open": 1})
    yield "7-Glove-remove", view("open1", {"open": 1, "item1": False})
    yield "8-Cabinet2-open", view("open2", {"open": 2})
    yield "9-Key-removed", view("open2", {"open": 2, "item2": False})
    yield "10-Cabinet3-open", view("open3", {"open": 3})
    yield "11-Knife-remove", view("open3", {"open": 3, "item3": False})
    yield "12-Oven", view("oven", {})
    yield "13-cake", view("oven", {"oven": "cake"})
    yield "14-Cake-removed", view("oven", {"oven": "empty"})
    yield "15-DishWasher", view("dishwasher", {})
    yield "16-DishWasher-open", view("dishwasher", {"dishwasher": "open"})
    yield "17-door", view("door", {})
    yield "18-door-open", view("door", {"door": "open"})
    # close-ups, which are also the icons of the items that show them
    yield "Half-Cake", closeup(half_cake(True))
    yield "box-remove", closeup(half_cake(False))
    yield "box", closeup(box_art("closed"))
    yield "box-open", closeup(box_art("open"))
    # icons
    yield "glove", icon(glove_art(20, 21, 0.24))
    yield "Cake", icon(whole_cake(20, 20, 0.16))
    yield "Key", icon(brass_key(8, 20, 0.38, -30))
    yield "Knife", icon(knife_art(6, 30, 0.2, -35))


if __name__ == "__main__":
    sys.exit(write_pictures("level9_art.py", "level9", pictures))
