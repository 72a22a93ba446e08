#!/usr/bin/env python3
"""Writes every picture of level 8 (the study with the locker) as SVG under assets/level8/.

The study is drawn once, in the main room's coordinates. Each object is designed in the
coordinates of its own close view (where that view's hotspots are) and put into the room
through the inverse of that view's camera, so the locker, its little lock screen, the sofa and
its box, the computer, the chair, the map and the door sit in the same places and the same
light in every picture; a state change (the locker open, the cushion off, the chair sprayed)
changes only that object.

Usage: tools/level8_art.py [OUT_DIR]    (default: assets/level8 beside tools/)
"""
import sys

from artkit import *  # noqa: F401,F403 (the drawing kit is this script's vocabulary)
from keys import brass_gradient, brass_key  # the locker holds the kitchen's key: one drawing of it

# ---------------------------------------------------------------------------------------------
# Palette: sage-green study, dark oak, a desk lamp's warm light from the left; amber for what
# the player can use.

WALL_TOP, WALL_MID, WALL_LOW = "#23392f", "#35574a", "#3d6253"
OAK_DEEP, OAK_DARK, OAK, OAK_LIT = "#1f140c", "#3a2616", "#5b3c22", "#80583a"
STEEL_DARK, STEEL, STEEL_LIT = "#3c4a4c", "#65787a", "#93a6a6"
AMBER_LO, AMBER, AMBER_HI = "#9a5a10", "#eea33a", "#ffd98e"
SOFA_DARK, SOFA, SOFA_LIT = "#4a1f22", "#7a3336", "#9c4a4a"
PAPER, INK = "#f3ead2", "#231a12"
GLASS = "#0b1416"
BLUE_INK, RED_INK = "#3a7bff", "#ff3b30"

FLOOR_Y = 250.0          # where the back wall meets the floor in the main room
EYE = (240.0, 150.0)     # the vanishing point of the floor boards

DEFS = Defs()
DEFS.linear("wall", [(0, WALL_TOP), (0.6, WALL_MID), (1, WALL_LOW)], y1=-60, y2=FLOOR_Y, user=True)
DEFS.linear("floor", [(0, "#5e3d24"), (1, "#2e1c10")], y1=FLOOR_Y, y2=380, user=True)
DEFS.radial("lampWash", [(0, "#ffd38a", 0.42), (0.35, "#ffc46a", 0.16), (1, "#f0a850", 0)],
            cx=120, cy=150, r=330, user=True)
DEFS.radial("vignette", [(0.5, "#060403", 0), (1, "#060403", 0.55)], cx=240, cy=160, r=380, user=True)
DEFS.linear("steel", [(0, STEEL_LIT), (0.45, STEEL), (1, STEEL_DARK)], x2=1, y2=0)
DEFS.linear("steelInside", [(0, "#1c2426"), (1, "#2c3638")])
DEFS.linear("screenGlass", [(0, "#0f1d22"), (1, "#060c0e")])
DEFS.linear("amber", [(0, AMBER_HI), (0.5, AMBER), (1, AMBER_LO)])
DEFS.linear("sofa", [(0, SOFA_LIT), (1, SOFA_DARK)])
DEFS.linear("oakDoor", [(0, "#6a4528"), (1, "#4a2f1a")], x2=1, y2=0)
DEFS.linear("paper", [(0, "#fbf3de"), (1, "#e6d6ae")], x2=1)
DEFS.linear("sea", [(0, "#a9cbd2"), (1, "#86b0bb")])
DEFS.linear("can", [(0, "#c8d6d8"), (0.35, "#f4fbfb"), (1, "#6c7c7e")], x2=1, y2=0)
DEFS.linear("hall", [(0, "#fff4d8"), (1, "#f2c97c")])
brass_gradient(DEFS)
DEFS.radial("desk", [(0, "#4d3520"), (0.7, "#33210f"), (1, "#1c1208")], cx=240, cy=150, r=360, user=True)

# ---------------------------------------------------------------------------------------------
# Cameras: view = s * room + d. Each is chosen so that the object lands on its view's hotspots.

CAM = {
    "main": Camera(1),
    "screen": Camera.about(4.4, (57, 91), (230, 165)),     # the locker's lock screen, lock 1 over it
    "locker": Camera.about(2, (142, 80), (240, 160)),      # the wall locker: key hotspot 100..350 x 50..250
    "computer": Camera.about(4, (141, 222), (240, 160)),   # the monitor on the desk
    "chair": Camera.about(2.7, (240, 186), (240, 165)),    # the chair fills the view
    "map": Camera.about(5.2, (301, 30), (240, 160)),       # the wall map
    # sofa hotspot 150..500 x 0..250; in the study its right arm stays left of x 80, where the
    # sofa's hotspot ends and the computer's begins
    "sofa": Camera.about(2.6, (-2, 190), (330, 170)),
    # door leaf 170..324, panel 96..142, keypad 350..404; the panel stays inside the study's door hotspot
    "door": Camera(2, -615, -170),
}
BOX_IN_SOFA = Camera.about(2.9, (300, 160), (250, 170))  # the box view, seen from the sofa view
CAM["box"] = CAM["sofa"].then(BOX_IN_SOFA)  # the box under the cushion: hotspot 100..400 x 0..320


# --- the room around the objects ---------------------------------------------------------------

def wall_art():
    o = []
    # a quiet panelled wallpaper: wide panels with a thin light bead
    beads = "".join(rect(i * 44, -400, 1.2, 400 + FLOOR_Y - 40, "#e8ffee") for i in range(-12, 26))
    darks = "".join(rect(i * 44 + 6, -400, 30, 400 + FLOOR_Y - 40, "#000") for i in range(-12, 26))
    o += [g(darks, opacity=0.05), g(beads, opacity=0.05)]
    # dado rail and skirting
    o += [rect(-500, FLOOR_Y - 42, 1600, 42, "#2c4a3e"),
          rect(-500, FLOOR_Y - 44, 1600, 4, OAK), rect(-500, FLOOR_Y - 44, 1600, 1, OAK_LIT),
          rect(-500, FLOOR_Y - 10, 1600, 10, OAK_DARK), rect(-500, FLOOR_Y - 10, 1600, 1, OAK_LIT, opacity=0.7)]
    return "".join(o)


def shell():
    boards = board_floor([240 + 22 * i for i in range(-50, 51)], EYE, FLOOR_Y, 700.0, Rng(8),
                         ("#000", "#000", "#fff", "#ffcc88"), (0.03, 0.09), "#1c110a", 0.5, 0.6)
    o = [room_shell(-500, -400, 1100, FLOOR_Y, FLOOR_Y + 400, wall_art(), boards, wash=None, floor_light=None,
                    foot=(6, 0.25, 2))]
    # a worn rug between the desk and the door
    rug = [(196, 268), (384, 268), (430, 330), (150, 330)]
    o += [poly([(x + 3, y + 3) for x, y in rug], "#000", opacity=0.35, filter=blur(2)), poly(rug, "#2f4a5a"),
          poly([(206, 272), (374, 272), (414, 326), (166, 326)], "none", stroke=AMBER_LO, stroke_width=1.5),
          poly([(214, 276), (366, 276), (402, 322), (178, 322)], "#375868")]
    return "".join(o)


def light():
    return rect(-500, -400, 1600, 1200, "url(#lampWash)")


# --- the locker's little lock screen (drawn in the "screen" view) -------------------------------

def screen_panel():
    """The keypad-less lock screen beside the locker: two rows, a blue square and a red circle."""
    o = [shadow(152, 26, 170, 290, 10, 6, 0.45),
         rect(146, 20, 168, 290, "url(#steel)", 10),
         rect(146, 20, 168, 290, "none", 10, stroke=STEEL_DARK, stroke_width=2),
         rect(150, 24, 160, 3, "#fff", 2, opacity=0.25),
         rect(156, 58, 148, 130, "#222b2d", 6),
         rect(160, 62, 140, 122, "url(#screenGlass)", 4)]
    # the row marks: a square for the top (blue) row, a circle for the bottom (red) row
    o += [rect(168, 89, 20, 20, BLUE_INK, 2), circ(178, 149, 10, RED_INK)]
    # faint slots where the digits come
    for cx in (210, 250):
        for cy, col in ((100, BLUE_INK), (150, RED_INK)):
            o.append(rect(cx - 16, cy - 22, 32, 44, "none", 4, stroke=col, stroke_width=1.2, opacity=0.45))
    # the OK button's socket below the glass, and four screws
    o += [circ(225, 220, 25, "#2b3536"), circ(225, 220, 25, "none", stroke=STEEL_LIT, stroke_width=1.5, opacity=0.6),
          text(225, 264, "OPEN", 14, "#1b2324")]
    for x, y in ((160, 34), (300, 34), (160, 296), (300, 296)):
        o += [circ(x, y, 4, STEEL_DARK), line(x - 3, y, x + 3, y, STEEL_LIT, 1)]
    o.append(circ(290, 44, 3, AMBER))  # the power light
    return "".join(o)


# --- the wall locker (drawn in the "locker" view) -----------------------------------------------

LOCKER = (132, 8, 348, 312)


def locker(state):
    """state: "closed", "key" (open, key and spray inside) or "empty" (open, taken)."""
    x0, y0, x1, y1 = LOCKER
    o = [shadow(x0 + 10, y0 + 10, x1 - x0, y1 - y0, 6, 8, 0.5),
         rect(x0, y0, x1 - x0, y1 - y0, "url(#steel)", 6),
         rect(x0, y0, x1 - x0, y1 - y0, "none", 6, stroke=STEEL_DARK, stroke_width=2.5)]
    ix0, iy0, ix1, iy1 = x0 + 12, y0 + 12, x1 - 12, y1 - 12
    if state == "closed":
        o += [rect(ix0, iy0, ix1 - ix0, iy1 - iy0, "url(#steel)", 4),
              rect(ix0, iy0, ix1 - ix0, iy1 - iy0, "none", 4, stroke="#2a3436", stroke_width=2)]
        for i in range(6):  # vents
            o.append(rect(ix0 + 30, iy0 + 24 + i * 12, ix1 - ix0 - 60, 5, "#263032", 2.5))
        o += [rect(ix1 - 26, 150, 12, 46, "#2a3436", 4), rect(ix1 - 24, 152, 8, 42, STEEL_LIT, 3),
              text(240, 270, "STUDY", 16, "#2a3436"), rect(ix0 + 4, iy0 + 4, 3, iy1 - iy0 - 8, "#fff", opacity=0.15)]
        return "".join(o)
    # open: the inside with one shelf; the door swung out to the right, seen edge-on
    o += [rect(ix0, iy0, ix1 - ix0, iy1 - iy0, "url(#steelInside)", 3),
          rect(ix0, iy0, 14, iy1 - iy0, "#000", opacity=0.3),
          rect(ix0, 200, ix1 - ix0, 8, STEEL), rect(ix0, 208, ix1 - ix0, 8, "#000", opacity=0.3, filter=blur(2)),
          rect(ix0, 208, ix1 - ix0, iy1 - 208, "#151b1c"),
          # a box of old letters under the shelf
          rect(166, 248, 80, 50, OAK_DARK, 2), rect(172, 254, 68, 6, PAPER, 1, opacity=0.7)]
    door = [(ix1 + 4, iy0 - 6), (410, iy0 + 20), (410, iy1 - 20), (ix1 + 4, iy1 + 6)]
    o += [poly([(x + 8, y + 8) for x, y in door], "#000", opacity=0.35, filter=blur(5)),
          poly(door, "url(#steel)"), poly(door, "none", stroke="#2a3436", stroke_width=2),
          rect(394, 140, 8, 40, "#2a3436", 3)]
    # the hook
    o += [rect(195, 44, 10, 10, STEEL_LIT, 2), path("M200 54 v12 q0 8 -6 8", stroke=STEEL_LIT, stroke_width=3)]
    if state == "key":
        o.append(brass_key(200, 88, 1.0, 90))
        o.append(spray_art(285, 200, 0.9))
    return "".join(o)


def spray_art(cx, bottom, s):
    """The spray can, standing; the nozzle cap amber (it can be used)."""
    body = [ell(3, 0, 26, 6, "#000", opacity=0.35, filter=blur(3)),
            rect(-22, -110, 44, 110, "url(#can)", 6),
            rect(-22, -76, 44, 38, "#2f6f8a"), text(0, -50, "SPRAY", 11, "#f4fbfb"),
            path("M-22 -110 q22 -14 44 0", "#b8c8ca"),
            rect(-9, -130, 18, 16, "url(#amber)", 3), rect(-3, -126, 10, 5, "#222", 2)]
    return g(body, transform=f"translate({num(cx)} {num(bottom)}) scale({num(s)})")


# --- the desk and the computer (drawn in the "computer" view) -----------------------------------

def computer(far=False):
    """The monitor shows the locker's screen: blue square row 0 9 over red circle row 1 1.
    far: seen from the doorway the lamp's reflection lies over the glass, so the study shows no code."""
    o = [shadow(46, 50, 400, 290, 12, 10, 0.5),
         rect(40, 30, 400, 280, "#171c1e", 14), rect(40, 30, 400, 280, "none", 14, stroke="#3a4446", stroke_width=3),
         rect(58, 46, 364, 238, "url(#screenGlass)", 4)]
    # a window on the screen: the locker's lock, as the owner noted it down
    o += [rect(118, 58, 244, 212, "#12262c", 8, stroke="#3fa8b8", stroke_width=2),
          rect(118, 58, 244, 30, "#1f4750", 8), rect(118, 78, 244, 10, "#1f4750"),
          text(240, 80, "LOCKER", 20, "#cfeff4")]
    o += [rect(150, 110, 34, 34, BLUE_INK, 3), circ(167, 210, 17, RED_INK),
          line(140, 168, 340, 168, "#3fa8b8", 1.5, opacity=0.6)]
    if far:
        # From the doorway the digits are only smudges of colour: the code is read up close.
        o += [rect(214, 108, 90, 38, BLUE_INK, 6, opacity=0.35, filter=blur(5)),
              rect(214, 192, 90, 38, RED_INK, 6, opacity=0.35, filter=blur(5))]
    else:
        o += [text(230, 142, "0", 44, BLUE_INK), text(282, 142, "9", 44, BLUE_INK),
              text(230, 226, "1", 44, RED_INK), text(282, 226, "1", 44, RED_INK)]
    o += [poly([(58, 46), (150, 46), (58, 120)], "#bfe8ea", opacity=0.05),
          circ(420, 296, 3, AMBER)]
    if far:
        o += [rect(58, 46, 364, 238, "#cfe6e4", 4, opacity=0.55),
              poly([(58, 46), (300, 46), (120, 284), (58, 284)], "#fff6dc", opacity=0.6),
              poly([(330, 46), (380, 46), (200, 284), (150, 284)], "#fff6dc", opacity=0.4)]
    return "".join(o)


def desk():
    """The desk in front of the wall, under the locker; drawn in room coordinates."""
    o = [rect(62, 262, 200, 10, OAK_LIT, 2), rect(62, 270, 200, 4, OAK_DARK),
         rect(70, 274, 14, 80, OAK_DARK), rect(240, 274, 14, 80, OAK_DARK),
         rect(90, 274, 70, 30, OAK, 2), rect(118, 286, 14, 3, AMBER_LO, 1),
         rect(120, 254, 42, 8, "#171c1e", 2), rect(136, 246, 10, 10, "#171c1e"),
         # the lamp that lights the room
         path("M84 262 l-6 -40 l12 -14", stroke="#1a1a1a", stroke_width=3),
         poly([(76, 198), (100, 198), (96, 212), (82, 212)], "#d9b26a"),
         ell(89, 213, 8, 2.5, "#fff3c8", opacity=0.9),
         ell(89, 236, 30, 24, "#ffe2a0", opacity=0.14, filter=blur(6))]
    return "".join(o)


# --- the chair (drawn in the "chair" view) -------------------------------------------------------

def chair(sprayed):
    """A wooden armless chair; the spray shows the two digits on its back rest."""
    o = [ell(240, 344, 150, 12, "#000", opacity=0.45, filter=blur(6)),
         # back legs and back rest
         rect(150, 20, 18, 300, OAK_DARK, 3), rect(312, 20, 18, 300, OAK_DARK, 3),
         rect(150, 20, 180, 110, OAK, 8), rect(150, 20, 180, 8, OAK_LIT, 4),
         rect(162, 34, 156, 82, "#4a301a", 6),
         # seat, front legs
         poly([(128, 176), (352, 176), (372, 206), (108, 206)], OAK_LIT),
         rect(108, 206, 264, 16, OAK), rect(108, 220, 264, 4, "#000", opacity=0.3),
         rect(112, 222, 20, 124, OAK, 3), rect(348, 222, 20, 124, OAK, 3),
         rect(112, 222, 6, 124, OAK_LIT, 2, opacity=0.5),
         rect(132, 290, 216, 8, OAK_DARK, 2)]
    if sprayed:
        # a fine mist of paint, and the two digits it brought out on the back rest
        for i, (x, y, r) in enumerate(((180, 60, 22), (300, 90, 20), (240, 50, 26), (210, 100, 18), (280, 44, 16))):
            o.append(circ(x, y, r, "#e8f4f6", opacity=0.18, filter=blur(4)))
        o += [text(207, 104, "2", 64, "#f4fbfb", stroke="#10282f", stroke_width=2),
              text(273, 104, "3", 64, "#f4fbfb", stroke="#10282f", stroke_width=2)]
    return "".join(o)


# --- the wall map (drawn in the "map" view) ------------------------------------------------------

USA = [(18, 52), (30, 50), (56, 50), (92, 52), (118, 50), (142, 56), (170, 58), (196, 52), (216, 62),
       (236, 56), (262, 60), (300, 50), (330, 52), (356, 40), (372, 30), (388, 36), (392, 62), (380, 80),
       (372, 102), (350, 124), (336, 150), (330, 178), (344, 222), (336, 232), (318, 204), (296, 196),
       (268, 202), (248, 222), (226, 206), (196, 234), (184, 262), (164, 254), (150, 226), (124, 214),
       (108, 224), (88, 206), (60, 186), (40, 170), (28, 150), (16, 118), (14, 84)]
TEXAS = [(154, 166), (190, 166), (190, 186), (216, 190), (236, 198), (238, 222), (226, 232), (204, 240),
         (190, 266), (172, 256), (162, 228), (146, 218), (126, 210), (118, 196), (150, 196)]


def wall_map():
    """A map of the states: Texas shaded and named, a pin labelled Paris inside it."""
    o = [shadow(12, 34, 468, 272, 4, 8, 0.5),
         rect(4, 24, 472, 272, OAK_DARK, 4), rect(14, 34, 452, 252, "url(#sea)")]
    land = [(x + 30, y + 10) for x, y in USA]
    tex = [(x + 30, y + 10) for x, y in TEXAS]
    o += [poly(land, "#e9dcb4", stroke="#8a7450", stroke_width=2), poly(tex, "#e7a95a", stroke="#7a4a1a", stroke_width=2.5)]
    # a few state lines so it reads as a map of states
    for a, b in (((150, 64), (150, 176)), ((232, 68), (232, 176)), ((150, 120), (300, 120)),
                 ((300, 60), (300, 210)), ((90, 110), (150, 110))):
        o.append(line(a[0] + 30, a[1] + 10, b[0] + 30, b[1] + 10, "#8a7450", 1.2, opacity=0.6))
    o += [text(222, 246, "TEXAS", 20, "#5a2c08"),
          # the pin and its label
          ell(244, 205, 5, 2, "#000", opacity=0.4), line(244, 204, 238, 184, "#333", 2.5),
          circ(237, 180, 8, "#d42a2a"), circ(235, 178, 2.5, "#fff", opacity=0.8),
          rect(252, 160, 72, 26, PAPER, 3, stroke="#7a4a1a", stroke_width=1.5),
          text(288, 180, "Paris", 18, INK),
          text(240, 62, "THE UNITED STATES", 16, "#2b3e4a")]
    return "".join(o)


# --- the sofa, the cushion and the box (drawn in the "sofa" view) ------------------------------

def sofa(cushion, box_state):
    o = [ell(310, 326, 210, 16, "#000", opacity=0.45, filter=blur(7)),
         rect(120, 20, 380, 150, "url(#sofa)", 24),                     # back
         rect(136, 36, 170, 108, SOFA, 16), rect(316, 36, 170, 108, SOFA, 16),
         rect(96, 120, 64, 190, SOFA_DARK, 18), rect(96, 120, 64, 14, SOFA_LIT, 8),   # left arm
         rect(470, 120, 60, 190, SOFA_DARK, 18),                        # right arm
         rect(150, 160, 330, 84, SOFA_DARK, 6),                         # the seat well
         rect(140, 236, 350, 80, SOFA, 10), rect(140, 236, 350, 8, SOFA_LIT, 4),
         rect(160, 306, 18, 18, OAK_DARK), rect(456, 306, 18, 18, OAK_DARK)]
    if box_state:
        o.append(box_small(box_state))
    if cushion:
        # one long seat cushion: a lit top, a rounded front with piping, two buttons
        o += [rect(158, 150, 314, 96, "#000", 18, opacity=0.3, filter=blur(4)),
              rect(150, 140, 320, 96, SOFA, 22),
              rect(154, 142, 312, 40, SOFA_LIT, 18),
              path("M160 190 Q310 204 460 190", stroke=SOFA_DARK, stroke_width=3, opacity=0.7),
              path("M160 186 Q310 200 460 186", stroke="#c06a68", stroke_width=1.5, opacity=0.6),
              ell(250, 158, 60, 8, "#fff", opacity=0.08)]
        for x in (230, 390):
            o += [circ(x, 166, 4.5, SOFA_DARK), circ(x - 1, 165, 1.5, "#c06a68")]
    return "".join(o)


def box_small(state):
    """The box as it lies in the seat, in the sofa view's coordinates (the "box" view draws it big)."""
    return BOX_IN_SOFA.place(box_art(state))


def box_art(state):
    """The box in the "box" view: closed with an amber keyhole, open with the paper, or emptied.
    The front stays where it is; opening lifts the lid and shows the inside."""
    o = [rect(112, 96, 290, 220, "#000", 8, opacity=0.45, filter=blur(8))]
    if state == "closed":
        o.append(poly([(110, 110), (390, 110), (400, 140), (100, 140)], OAK_LIT))
    else:
        o += [poly([(110, 110), (390, 110), (396, 24), (104, 24)], OAK_DARK),          # the lid, raised
              poly([(116, 104), (384, 104), (388, 32), (112, 32)], "#4a301a"),
              poly([(110, 110), (390, 110), (400, 140), (100, 140)], "#1c1109")]          # the inside
        if state == "open":
            o += [poly([(150, 118), (352, 114), (362, 146), (140, 150)], "url(#paper)"),
                  line(170, 126, 330, 123, "#8a7450", 2), line(168, 136, 300, 134, "#8a7450", 2)]
    o += [rect(100, 140, 300, 160, OAK, 6), rect(100, 140, 300, 6, OAK_LIT),
          rect(100, 196, 300, 10, OAK_DARK), rect(225, 150, 50, 64, "url(#amber)", 6),
          circ(250, 172, 7, "#231407"), poly([(246, 176), (254, 176), (257, 200), (243, 200)], "#231407")]
    return "".join(o)


# --- the door with its lock panel and keypad (drawn in the "door" view) -------------------------

# In the door view's coordinates (x0, y0, x1, y1). The study's door hotspot must take the panel
# too, or a player who taps the panel he sees from the middle of the room gets nothing.
DOOR_CASING = (150.0, -10.0, 344.0, 330.0)
DOOR_PANEL = (96.0, 62.0, 142.0, 188.0)
DOOR_KEYPAD = (350.0, 60.0, 404.0, 140.0)


def door(open_):
    x0, y0, x1, y1 = DOOR_CASING
    o = [rect(x0, y0, x1 - x0, y1 - y0, "#2a1a0e", 4),
         rect(156, -4, 182, 334, OAK_DARK)]
    if open_:
        o += [rect(170, 6, 154, 314, "url(#hall)"),
              poly([(170, 320), (324, 320), (360, 352), (130, 352)], "#ffe7b0", opacity=0.5),
              rect(236, 90, 40, 60, "#c99a58", 4, opacity=0.5),            # a picture in the hall
              poly([(170, 6), (208, 22), (208, 330), (170, 320)], "url(#oakDoor)")]
    else:
        o += [rect(170, 6, 154, 314, "url(#oakDoor)"),
              rect(186, 24, 122, 120, "none", 4, stroke=OAK_DEEP, stroke_width=3),
              rect(186, 164, 122, 136, "none", 4, stroke=OAK_DEEP, stroke_width=3),
              # a plain knob, not amber: the panel opens this door
              circ(304, 168, 8, "#8a6a3e"), circ(302, 166, 3, "#c9a56a", opacity=0.7),
              rect(298, 180, 12, 14, "#231407", 2)]
    # the lock panel on the wall just left of the casing: a screen waiting for a city and a state
    x0, y0, x1, y1 = DOOR_PANEL
    w, h, cx = x1 - x0, y1 - y0, (x0 + x1) / 2
    o += [shadow(x0 + 4, y0 + 5, w, h, 6, 4, 0.45), rect(x0, y0, w, h, "url(#steel)", 6),
          rect(x0, y0, w, h, "none", 6, stroke=STEEL_DARK, stroke_width=1.5),
          rect(x0 + 5, y0 + 10, w - 10, 78, "url(#screenGlass)", 3),
          text(cx, y0 + 32, "CITY", 9.5, "#3fa8b8"), text(cx, y0 + 54, "STATE", 9.5, "#3fa8b8"),
          text(cx, y0 + 76, "* *", 9.5, "#3fa8b8", opacity=0.6),
          circ(cx, y1 - 20, 6, AMBER), circ(cx, y0 + 5, 1.8, STEEL_DARK), circ(cx, y1 - 5, 1.8, STEEL_DARK)]
    # the keypad on the right, clear of the casing
    x0, y0, x1, y1 = DOOR_KEYPAD
    o += [shadow(x0 + 4, y0 + 4, x1 - x0, y1 - y0, 6, 4, 0.45), rect(x0, y0, x1 - x0, y1 - y0, "#1d2325", 6),
          rect(x0 + 6, y0 + 6, x1 - x0 - 12, 12, "#a8c8a0", 2)]
    for r in range(3):
        for c in range(3):
            o.append(rect(x0 + 7 + c * 14, y0 + 24 + r * 15, 11, 12, STEEL_LIT, 2))
    return "".join(o)


# ---------------------------------------------------------------------------------------------
# One room, many cameras.

def study(st):
    """The whole study in main-room coordinates. st: the states of the objects that change."""
    o = [shell(),
         CAM["map"].place(wall_map()),
         CAM["door"].place(door(st.get("door") == "open")),
         CAM["locker"].place(locker(st.get("locker", "closed"))),
         CAM["screen"].place(screen_panel()),
         CAM["sofa"].place(sofa(st.get("cushion", True), st.get("box", "closed"))),
         CAM["chair"].place(chair(st.get("chair") == "sprayed")),
         desk(),
         CAM["computer"].place(computer(st.get("far", False))),
         light()]
    return "".join(o)


def view(cam, st, overlay=""):
    return view_document(CAM[cam], study(st), DEFS, overlay)




# --- the briefcase pictures -------------------------------------------------------------------

def paper_closeup():
    """The paper from the box: the chair keeps the last two digits (a 568 x 384 close-up, also the icon)."""
    o = [rect(-44, -32, 568, 384, "url(#desk)")]
    sheet = [(-20, -18), (500, -22), (506, 340), (-26, 338)]
    o += [poly([(x + 8, y + 10) for x, y in sheet], "#000", opacity=0.5, filter=blur(8)), poly(sheet, "url(#paper)")]
    lines = [("The door wants two", 28, 70), ("numbers at the end.", 28, 114),
             ("The chair keeps them:", 28, 172), ("spray it and see.", 28, 214)]
    for s, size, y in lines:
        o.append(text(240, y, s, size, INK, family=SERIF))
    o.append(g(spray_art(0, 0, 0.5), transform="translate(110 300) rotate(-20)"))
    o.append(g(chair_icon(), transform="translate(330 240) scale(0.3)"))
    return document(g(o, transform="rotate(-1 240 160)"), DEFS, jpg=False)


def chair_icon():
    return "".join([rect(30, 0, 16, 220, INK, 3), rect(174, 0, 16, 220, INK, 3), rect(30, 0, 160, 90, INK, 8),
                    rect(10, 120, 200, 24, INK, 4), rect(10, 140, 16, 110, INK), rect(194, 140, 16, 110, INK)])


def spray_icon():
    return icon_document(g(spray_art(0, 0, 0.3), transform="translate(20 39)"), DEFS)


# ---------------------------------------------------------------------------------------------
# Taps land where the pictures show things. Hotspots are (x1, x2, y1, y2) and tried in this order;
# boxes are (x0, y0, x1, y1) in the coordinates of the view the object is drawn in.

STUDY_SPOTS = [("locker screen", (30, 80, 50, 130)), ("locker", (80, 200, 0, 160)), ("sofa", (-50, 80, 130, 250)),
               ("computer", (80, 200, 180, 280)), ("chair", (200, 280, 130, 230)), ("map", (250, 400, 0, 60)),
               ("door", (350, 500, 30, 250))]
# (what, its hotspot, the view it is drawn in, its box, the margin it keeps inside the hotspot: the
# small panel beside the door is the easiest to miss). The chair is left out: its seat and legs
# reach past its hotspot, which only the chair's own proportions on the floor could change.
STUDY_OBJECTS = [("locker screen", "locker screen", "screen", (146, 20, 314, 310), 0),
                 ("locker", "locker", "locker", LOCKER, 0),
                 ("sofa", "sofa", "sofa", (96, 20, 530, 324), 0),
                 ("computer", "computer", "computer", (40, 30, 440, 310), 0),
                 ("map", "map", "map", (4, 24, 476, 296), 0),
                 ("door", "door", "door", DOOR_CASING, 0),
                 ("door's panel", "door", "door", DOOR_PANEL, 4)]
DOOR_SPOTS = [(DOOR_PANEL, (0, 150, 50, 200)), (DOOR_KEYPAD, (330, 410, 50, 150))]
PICTURE = (-44, -32, 524, 352)  # all of a 568 x 384 picture that any screen shows, in room coordinates


def in_study(cam, box):
    """A box drawn in a view, as the study shows it: in room coordinates, cut to the picture."""
    (x0, y0), (x1, y1) = CAM[cam].to_room(*box[:2]), CAM[cam].to_room(*box[2:])
    return tuple(round(v, 1) for v in (max(x0, PICTURE[0]), max(y0, PICTURE[1]), min(x1, PICTURE[2]),
                                       min(y1, PICTURE[3])))


def check_taps():
    """Faults where a tap on something drawn would miss its hotspot or land on another one first."""
    faults = []
    for name, spot_name, cam, box, margin in STUDY_OBJECTS:
        where = in_study(cam, box)
        order = [n for n, _ in STUDY_SPOTS].index(spot_name)
        if not on_spot(where, STUDY_SPOTS[order][1], margin):
            faults.append(f"in the study the {name} {where} reaches past its hotspot")
        for other, spot in STUDY_SPOTS[:order]:
            if touches(where, spot):
                faults.append(f"in the study the {other}'s hotspot takes taps on the {name} {where}")
    for box, spot in DOOR_SPOTS:
        if not on_spot(box, spot, 6):
            faults.append(f"at the door {box} is off its hotspot")
    return faults


def pictures():
    yield "1-Study", view("main", {"far": True})
    yield "2-computer-screen", view("computer", {})
    yield "14-Map", view("map", {})
    yield "3-Screen", view("screen", {})
    yield "4-Door", view("locker", {"locker": "closed"})
    yield "5-key", view("locker", {"locker": "key"})
    yield "6-Key-removed", view("locker", {"locker": "empty"})
    yield "7-chair", view("chair", {})
    yield "8-chair-Spray", view("chair", {"chair": "sprayed"})
    yield "9-Sofa", view("sofa", {})
    yield "10-Cushion-removed", view("sofa", {"cushion": False})
    yield "11-box", view("box", {"cushion": False, "box": "closed"})
    yield "12-box-open", view("box", {"cushion": False, "box": "open"})
    yield "13-paper-removed", view("box", {"cushion": False, "box": "empty"})
    yield "15-Door", view("door", {})
    yield "16-Door-open", view("door", {"door": "open"})
    yield "Paper", paper_closeup()
    yield "Spray", spray_icon()


if __name__ == "__main__":
    sys.exit(write_checked("level8_art.py", "level8", pictures, check_taps()))
