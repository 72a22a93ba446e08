#!/usr/bin/env python3
"""Writes the office room's pictures (assets/level2/*.svg) from one set of drawing pieces.

Every object of the office is drawn once, in its own close-up coordinates, and placed
in the room with one transform. A close-up of a place is the same room seen through
the inverse of that transform, so the desk, the chair, the plant and the door stand
where they stand in the main room, and a changed state (key taken, door open) changes
only that object. The table, the papers, the open drawer and the calculator are seen
from above and have their own close-ups, drawn from the same pieces.

Usage: tools/level2_art.py [OUT_DIR]   (default: assets/level2 beside tools/)
"""
import math
import random
import sys

from artkit import *  # noqa: F401,F403 (the drawing kit is this script's vocabulary)

HAND = "URW Bookman"  # the office's handwriting: notes and the sticky note

# ---------------------------------------------------------------- palette
WALL_TOP, WALL_LOW = "#24344c", "#3d5677"
WAINSCOT = "#2c3e59"
INK = "#1d2230"
PAPER = "#faf6ea"
VIOLET = "#4b2a86"  # the stamp pad's ink
GOLD = "#f2b640"    # accent: what the player can use
LCD_ON = "#1c2a1a"

# ---------------------------------------------------------------- shared defs
DEFS = Defs()
DEFS.linear("wall", [(0, "#22314a"), (1, "#3e5879")], y1=-32, y2=180, user=True)
DEFS.radial("lampGlow", [(0, "#ffd490", 0.55), (0.3, "#ffc47a", 0.22), (1, "#ffc47a", 0)], cx=300, cy=24, r=300, user=True)
DEFS.linear("wainscot", [(0, "#30445f"), (1, "#27384f")], y1=121, y2=172, user=True)
DEFS.linear("floor", [(0, "#3a2516"), (1, "#5c3b23")], y1=180, y2=352, user=True)
DEFS.radial("floorGlow", [(0, "#ffc77e", 0.28), (1, "#ffc77e", 0)], cx=300, cy=250, r=220, user=True, squash=0.45)
DEFS.linear("trim", [(0, "#b98050"), (1, "#7d4b28")])
DEFS.linear("trimH", [(0, "#c48a55"), (1, "#8a5530")], x2=1, y2=0)
DEFS.linear("woodTop", [(0, "#c4874c"), (0.6, "#d89c60"), (1, "#b8793f")], x2=1)
DEFS.linear("woodFront", [(0, "#a0632f"), (1, "#7c4721")])
DEFS.linear("woodFrontH", [(0, "#8a522a"), (1, "#a86a35")], x2=1, y2=0)
DEFS.linear("woodSide", [(0, "#6e3e1d"), (1, "#4c2912")])
DEFS.linear("woodDark", [(0, "#3e2414"), (1, "#2a170b")])
DEFS.linear("cavity", [(0, "#050302"), (1, "#3a2414")])
DEFS.linear("drawerInside", [(0, "#8d5a30"), (1, "#b27a45")])
DEFS.linear("leaf", [(0, "#7a5232"), (1, "#a87142")], x2=1, y2=0)
DEFS.linear("doorLeaf", [(0, "#b0703e"), (1, "#86502a")], x2=1, y2=0)
DEFS.linear("doorPanel", [(0, "#8a5028"), (1, "#9c6033")], x2=1)
DEFS.linear("gold", [(0, "#ffe7a3"), (0.45, "#efb443"), (1, "#9a6418")])
DEFS.linear("goldD", [(0, "#fff0bf"), (0.35, GOLD), (1, "#8a5a14")], x2=1)
DEFS.linear("bronze", [(0, "#6b5746"), (1, "#2f241b")])
DEFS.linear("case", [(0, "#4a3d33"), (0.55, "#342a22"), (1, "#241c16")])
DEFS.linear("glass", [(0, "#111b24"), (1, "#070a0e")])
DEFS.linear("steel", [(0, "#67605a"), (0.5, "#4a443f"), (1, "#34302c")])
DEFS.linear("paper", [(0, "#fffdf6"), (1, "#efe8d6")], x2=1)
DEFS.linear("paperShade", [(0, "#ddd4bf"), (1, "#c4baa3")])
DEFS.linear("pot", [(0, "#a3957e"), (0.55, "#e2d7bf"), (0.85, "#f6efdd"), (1, "#d8ccb2")], x2=1, y2=0)
DEFS.linear("potBand", [(0, "#2c3f5a"), (0.7, "#4f6d93"), (1, "#3c577a")], x2=1, y2=0)
DEFS.radial("soil", [(0, "#4a3220"), (1, "#24160c")], cy=0.4, r=0.6)
DEFS.linear("leafLit", [(0, "#74c07a"), (1, "#3f8f4e")], x2=1)
DEFS.linear("leafShade", [(0, "#3c8a4a"), (1, "#22592f")], x2=1)
DEFS.linear("cushion", [(0, "#4f7b8c"), (1, "#2f5464")])
DEFS.linear("calc", [(0, "#46505f"), (1, "#252c36")], x2=1)
DEFS.linear("lcd", [(0, "#cfddb2"), (1, "#a9bd8a")])
DEFS.linear("key", [(0, "#7b8594"), (1, "#4a5260")])
DEFS.linear("note", [(0, "#fff08a"), (1, "#f5cf4e")], x2=1)
DEFS.radial("inkPad", [(0, "#7a4fc0"), (1, "#3a1f6c")], cx=0.4, cy=0.35, r=0.75)
DEFS.linear("tin", [(0, "#5d6d86"), (1, "#2d3849")])
DEFS.linear("tinLid", [(0, "#38465c"), (1, "#617394")])
DEFS.linear("binderA", [(0, "#5e7ea4"), (1, "#3b5678")], x2=1, y2=0)
DEFS.linear("binderB", [(0, "#e4d8bd"), (1, "#b9ab8e")], x2=1, y2=0)
DEFS.linear("binderC", [(0, "#a95846"), (1, "#7b3a2d")], x2=1, y2=0)
DEFS.linear("exitLight", [(0, "#ffd98e"), (0.55, "#fffbe9"), (1, "#ffe3a0")])
DEFS.radial("sunGlow", [(0, "#ffffff", 1), (0.4, "#fff4cf", 0.8), (1, "#ffe3a0", 0)])
DEFS.linear("spill", [(0, "#ffe6a6", 0.75), (1, "#ffd98a", 0.15)])
DEFS.radial("shadeGlow", [(0, "#fff1c9", 0.9), (1, "#ffcf7a", 0)])
DEFS.linear("lampShade", [(0, "#c98f3c"), (0.5, "#f4c66a"), (1, "#a8702a")], x2=1, y2=0)
DEFS.linear("dusk", [(0, "#2c2856"), (0.6, "#8a4f6e"), (1, "#f09a5c")])
DEFS.linear("mug", [(0, "#d9d2c4"), (1, "#9d9484")], x2=1, y2=0)

DEFS.radial("lampGlowTop", [(0, "#ffe2a8", 0.35), (1, "#2a1408", 0.35)], cy=0.35, r=0.6)
# the wood's grain, and the rough edge of stamped ink
DEFS.add("grain", el("filter", el("feTurbulence", type="fractalNoise", baseFrequency="0.006 0.18", numOctaves=3, seed=4,
                                  result="n")
                     + el("feColorMatrix", in_="n", type="matrix",
                          values="0 0 0 0 0.25  0 0 0 0 0.13  0 0 0 0 0.05  0 0 0 1.4 -0.55")
                     + el("feComposite", in2="SourceGraphic", operator="in"),
                     id="grain", x=0, y=0, width="100%", height="100%"))
DEFS.add("inkRough", el("filter", el("feTurbulence", type="fractalNoise", baseFrequency=0.16, numOctaves=2, seed=9,
                                     result="n")
                        + el("feColorMatrix", in_="n", type="matrix",
                             values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 -3 2.25", result="m")
                        + el("feComposite", in_="SourceGraphic", in2="m", operator="in"),
                        id="inkRough", x="-5%", y="-5%", width="110%", height="110%"))


# ---------------------------------------------------------------- the office's own pieces
def hand(x, y, s, size, fill=INK, anchor="middle", **attrs):
    """The office's handwriting."""
    return text(x, y, s, size, fill, "bold", HAND, anchor, font_style="italic", **attrs)


def screw(x, y, r=3):
    return g([circ(x, y + 0.5, r + 0.4, "#000", opacity=0.5), circ(x, y, r, "url(#goldD)"),
              line(x - r * 0.6, y - r * 0.3, x + r * 0.6, y + r * 0.3, "#5e3c12", r * 0.3)])


# ---------------------------------------------------------------- where things stand in the room
# Each object is drawn in its close-up's coordinates; placed(x, y, scale) is that close-up's camera,
# for an object standing at room = own * scale + (x, y).
def placed(x, y, scale):
    return Camera(1 / scale, -x / scale, -y / scale)


DOOR_AT = placed(337.0, 90.0, 0.3)
PLANT_AT = placed(196.4, 124.8, 0.143)
CHAIR_AT = placed(115.3, 165.8, 0.207)
DESK_AT = placed(44.0, 121.0, 0.2045)
# The locked drawer's close-up: the desk's own coordinates magnified about the drawer.
DRAWER_AT = placed(80 - 30 / 2.2, 222.0, 1 / 2.2)  # in desk coordinates
WALL_FLOOR_Y = 180.0
EYE = (240.0, 98.0)  # vanishing point of the floor boards


# ---------------------------------------------------------------- the room's shell
def wall_and_floor():
    s = [rect(-44, -32, 568, 213, "url(#wall)")]
    # ceiling line
    s.append(rect(-44, -32, 568, 12, "#1a2638"))
    s.append(rect(-44, -20, 568, 3, "#7d5331"))
    s.append(rect(-44, -17, 568, 1.2, "#000", opacity=0.35))
    # wainscot with raised panels
    s.append(rect(-44, 121, 568, 51, "url(#wainscot)"))
    x = -40.0
    while x < 524:
        s.append(rect(x + 3, 127, 50, 38, "none", 1.5, stroke="#1d2b40", stroke_width=1.2))
        s.append(rect(x + 3.8, 127.8, 50, 38, "none", 1.5, stroke="#5a7598", stroke_opacity=0.35, stroke_width=0.6))
        x += 58
    s.append(rect(-44, 116.5, 568, 5, "url(#trim)"))
    s.append(rect(-44, 121.5, 568, 1.2, "#000", opacity=0.35))
    s.append(rect(-44, 116.5, 568, 0.8, "#f2c690", opacity=0.5))
    # the lamp's light on the wall (over wall and wainscot)
    s.append(rect(-44, -32, 568, 204, "url(#lampGlow)"))
    # skirting board
    s.append(rect(-44, 171, 568, 9, "url(#trim)"))
    s.append(rect(-44, 171, 568, 0.9, "#f2c690", opacity=0.5))
    # floor boards converging to the eye
    s.append(rect(-44, 180, 568, 172, "url(#floor)"))
    s.append(rect(-44, 180, 568, 172, "url(#floorGlow)"))
    boards = []
    for i in range(-16, 17):
        xb = 240 + i * 46
        x0 = depth_x(xb, 352, WALL_FLOOR_Y, EYE)
        boards.append('M%s %s L%s 352' % (num(x0), num(WALL_FLOOR_Y), num(xb)))
    s.append(path(" ".join(boards), "none", stroke="#24160c", stroke_width=0.6, opacity=0.7))
    rnd = random.Random(7)
    joints = []
    for i in range(-16, 16):
        for k in range(3):
            yb = 184 + rnd.random() * 160
            xa, xb2 = depth_x(240 + i * 46, 352, yb, EYE), depth_x(240 + (i + 1) * 46, 352, yb, EYE)
            joints.append("M%s %s H%s" % (num(xa), num(yb), num(xb2)))
    s.append(path(" ".join(joints), "none", stroke="#24160c", stroke_width=0.5, opacity=0.6))
    s.append(rect(-44, 180, 568, 2.5, "#000", opacity=0.35, filter=blur(1)))
    return s


def lamp():
    return g([
        line(300, -32, 300, 6, "#1b1410", 1.2),
        ell(300, 36, 62, 14, "url(#shadeGlow)", filter=blur(4)),
        poly([(288, 6), (312, 6), (326, 30), (274, 30)], "url(#lampShade)"),
        rect(296, 3, 8, 4, "#3a2a1a", 1),
        ell(300, 30, 26, 4, "#fff3cf"),
        ell(300, 30.5, 14, 2.2, "#ffffff"),
    ])


def picture_frame():
    """A little marsh at dusk over the desk."""
    x, y, w, h = 92, 26, 80, 52
    return g([
        rect(x - 3, y + 2, w + 6, h + 6, "#000", 0, opacity=0.35, filter=blur(2)),
        rect(x - 4, y - 4, w + 8, h + 8, "url(#trim)", 1.5),
        rect(x, y, w, h, "url(#dusk)"),
        path("M%s %s q18 -10 30 -4 q14 -9 26 -2 q12 -5 24 2 V%s H%s Z" % (x, y + 36, y + h, x), "#3a2850"),
        rect(x, y + 40, w, h - 40, "#5b3d6c"),
        path("M%s %s h30 M%s %s h18" % (x + 10, y + 44, x + 46, y + 47), "none", stroke="#f4b070", stroke_width=1),
        circ(x + 58, y + 14, 5, "#ffe9bf"),
        rect(x, y, w, h, "none", 0, stroke="#000", stroke_opacity=0.4, stroke_width=1),
    ])


def clock():
    cx, cy, r = 215, 32, 15
    return g([
        circ(cx + 1.5, cy + 2.5, r + 1, "#000", opacity=0.35, filter=blur(2)),
        circ(cx, cy, r + 2, "url(#trim)"),
        circ(cx, cy, r, "#f3ead6"),
        "".join(line(cx + math.cos(a) * (r - 3), cy + math.sin(a) * (r - 3), cx + math.cos(a) * (r - 1),
                     cy + math.sin(a) * (r - 1), INK, 1) for a in [i * math.pi / 6 for i in range(12)]),
        line(cx, cy, cx + 5, cy - 6, INK, 1.6, stroke_linecap="round"),
        line(cx, cy, cx - 8, cy + 3, INK, 1.1, stroke_linecap="round"),
        circ(cx, cy, 1.3, "#8a3020"),
    ])


def rug():
    return g([
        poly([(214, 250), (446, 250), (488, 346), (170, 346)], "#1f2c40"),
        poly([(222, 254), (438, 254), (476, 341), (182, 341)], "none", stroke="#c9b58a", stroke_width=2),
        poly([(232, 260), (428, 260), (462, 334), (196, 334)], "#2d4260"),
        poly([(240, 265), (420, 265), (450, 328), (208, 328)], "none",
             stroke="#8ca3c0", stroke_width=0.8, stroke_dasharray="3 3", opacity=0.7),
    ])


# ---------------------------------------------------------------- the door (own coordinates = the door view)
def lock_panel(opened):
    """The wall control panel right of the door: tap it for the door's locks."""
    x0, y0, x1, y1 = 355, 55, 470, 195
    s = [rect(x0 + 3, y0 + 6, x1 - x0, y1 - y0, "#000", 10, opacity=0.5, filter=blur(4)),
         rect(x0, y0, x1 - x0, y1 - y0, "url(#gold)", 10),
         rect(x0 + 0.7, y0 + 0.7, x1 - x0 - 1.4, y1 - y0 - 1.4, "none", 9.5, stroke="#fff3c8", stroke_opacity=0.6, stroke_width=1.2),
         rect(x0 + 4, y0 + 4, x1 - x0 - 8, y1 - y0 - 8, "url(#case)", 7),
         rect(x0 + 8, y0 + 8, x1 - x0 - 16, 88, "#030303", 5),
         rect(x0 + 10, y0 + 10, x1 - x0 - 20, 84, "url(#glass)", 4),
         path("M%s %s h40 l-28 80 h-12 z" % (x0 + 12, y0 + 12), "#cfe6ff", opacity=0.07)]
    cx = (x0 + x1) / 2
    on = "#6dff7a"
    if opened:
        s.append(text(cx, y0 + 62, "OPEN", 21, on))
        s.append(path("M%s %s l8 8 l16 -18" % (cx - 12, y0 + 32), "none",
                      stroke=on, stroke_width=4, stroke_linecap="round", stroke_linejoin="round"))
    else:
        s.append(path("M%s %s v-7 a8 8 0 0 1 16 0 v7" % (cx - 8, y0 + 38), "none", stroke=on, stroke_width=3))
        s.append(rect(cx - 12, y0 + 37, 24, 17, on, 3))
        s.append(circ(cx, y0 + 44, 2.6, "#0a140c"))
        s.append(text(cx, y0 + 78, "LOCKED", 17, on))
    s.append(rect(x0 + 8, y0 + 8, x1 - x0 - 16, 88, "none", 5, stroke="#2a3440", stroke_width=1))
    led = "#4ee04a" if opened else "#ff5a3c"
    s += [circ(x0 + 20, y1 - 24, 8, led, opacity=0.35, filter=blur(2)),
          circ(x0 + 20, y1 - 24, 5.5, "url(#gold)"), circ(x0 + 20, y1 - 24, 4, led),
          circ(x0 + 18.8, y1 - 25.4, 1.2, "#fff", opacity=0.8),
          rect(cx - 22, y1 - 36, 44, 22, "#0b0806", 11), rect(cx - 22, y1 - 36, 44, 22, "none", 11, stroke="#000", stroke_width=1),
          path("M%s %s h12 M%s %s h12 M%s %s h12" % (x1 - 28, y1 - 32, x1 - 28, y1 - 26, x1 - 28, y1 - 20), "none",
               stroke="#0c0806", stroke_width=2.4, stroke_linecap="round"),
          screw(x0 + 9, y1 - 9, 2.6), screw(x1 - 9, y1 - 9, 2.6)]
    return g(s)


def keypad_plate():
    """A small code plate beside the frame; the office staff's shortcut. It sits where the
    door view's keypad hotspot is not covered by the lock panel's (x 330..350)."""
    x0, y0, w, h = 328, 60, 22, 80
    s = [rect(x0 + 2, y0 + 4, w, h, "#000", 3, opacity=0.5, filter=blur(2)),
         rect(x0, y0, w, h, "url(#steel)", 3),
         rect(x0 + 0.6, y0 + 0.6, w - 1.2, h - 1.2, "none", 2.6, stroke="#c8953f", stroke_width=1.2),
         rect(x0 + 3.5, y0 + 5, w - 7, 9, "#b9d69a", 1.5),
         rect(x0 + 3.5, y0 + 5, w - 7, 9, "none", 1.5, stroke="#2a2622", stroke_width=0.8)]
    for r in range(4):
        for c in range(3):
            s.append(rect(x0 + 3.5 + c * 5.3, y0 + 20 + r * 9, 4.4, 6.6, "#1e1b19", 1))
            s.append(rect(x0 + 3.5 + c * 5.3, y0 + 20 + r * 9, 4.4, 1.2, "#8c847c", 0.6, opacity=0.6))
    s.append(circ(x0 + w / 2, y0 + 61, 2.2, "#ff6a3c"))
    return g(s)


def door(opened):
    s = []
    # where the exit sign used to hang: a paler disc and two screws
    # (clear of the home key's corner: the ring is the missing sign's clue)
    s += [circ(98, 48, 30, "#9fb6d4", opacity=0.22),
          circ(98, 48, 30, "none", stroke="#c7d6ea", stroke_opacity=0.45, stroke_width=1.5, stroke_dasharray="5 4"),
          circ(98, 22, 2.6, "#15202f"), circ(98, 74, 2.6, "#15202f"),
          circ(98.6, 21.4, 0.9, "#6f86a6"), circ(98.6, 73.4, 0.9, "#6f86a6")]
    # frame and its shadow (the lamp stands to the left)
    s.append(rect(146, -50, 184, 356, "#000", 0, opacity=0.45, filter=blur(8)))
    s.append(rect(136, -56, 184, 356, "url(#trimH)"))
    s.append(rect(136, -56, 184, 356, "none", 0, stroke="#4f2d14", stroke_width=1.5))
    s.append(rect(141, -51, 174, 351, "none", 0, stroke="#e3b07a", stroke_opacity=0.45, stroke_width=1.2))
    if opened:
        s.append(rect(150, -40, 156, 340, "url(#exitLight)"))
        # out there: a path across the marsh into a low sun
        s.append(ell(228, 200, 70, 56, "url(#sunGlow)"))
        s.append(path("M150 214 q30 -8 56 -3 q30 -6 52 0 q24 -5 48 2 V300 H150 Z", "#e9c27c", opacity=0.55))
        s.append(poly([(204, 300), (252, 300), (232, 212), (226, 212)], "#fff7de", opacity=0.9))
        for gx in (158, 166, 186, 276, 288, 296):
            s.append(path("M%s 232 q2 -14 -3 -22 M%s 232 q-1 -12 4 -18" % (gx, gx + 3), "none",
                          stroke="#b88a4c", stroke_width=1.6, opacity=0.6))
        # the leaf swung inwards, seen edge-on at the hinge side
        s.append(poly([(150, -40), (178, -24), (178, 284), (150, 300)], "url(#woodSide)"))
        s.append(poly([(176, -25), (180, -23), (180, 283), (176, 285)], "#c48a55"))
        # light pouring out onto the floor
        s.append(poly([(150, 300), (306, 300), (352, 352), (104, 352)], "url(#spill)"))
        s.append(rect(150, -40, 156, 340, "#fff3cf", 0, opacity=0.25, filter=blur(8)))
        # the daylight blooms over the frame and the wall beside it
        s.append(rect(120, -60, 216, 380, "#ffe7b0", 0, opacity=0.18, filter=blur(16)))
    else:
        s.append(rect(150, -40, 156, 340, "url(#doorLeaf)"))
        s.append(rect(150, -40, 156, 340, "#000", 0, opacity=0.06, filter="url(#grain)"))
        for (py0, py1) in ((-18, 128), (152, 282)):
            s.append(rect(170, py0, 116, py1 - py0, "#5c3118", 3))
            s.append(rect(173, py0 + 3, 110, py1 - py0 - 6, "url(#doorPanel)", 2))
            s.append(path("M173 %s h110 M173 %s v%s" % (py0 + 3, py0 + 3, py1 - py0 - 6), "none",
                          stroke="#3d1f0c", stroke_width=2.5, opacity=0.6))
            s.append(path("M173 %s h110 v-%s" % (py1 - 3, py1 - py0 - 6), "none",
                          stroke="#e6ae78", stroke_width=1.5, opacity=0.6))
        # hinges
        for hy in (-8, 242):
            s.append(rect(147, hy, 7, 30, "#3a2a1c", 1.5))
            s.append(rect(148, hy + 1, 2, 28, "#8a7560", 1))
        # handle: rosette, lever and the keyhole below it
        s.append(rect(280, 150, 18, 62, "#000", 4, opacity=0.35, filter=blur(2), transform="translate(3,3)"))
        s.append(rect(280, 150, 18, 62, "url(#bronze)", 4))
        s.append(circ(289, 166, 6.5, "#a0896e"))
        s.append(rect(256, 162, 36, 9, "url(#bronze)", 4.5))
        s.append(rect(258, 162.5, 32, 2.5, "#c7ad88", 1.2, opacity=0.7))
        s.append(circ(289, 196, 3.2, "#120c08"))
        s.append(poly([(287.5, 197), (290.5, 197), (291.5, 205), (286.5, 205)], "#120c08"))
        s.append(rect(150, -40, 156, 340, "none", 0, stroke="#4a2812", stroke_width=1.5))
    # threshold
    s.append(rect(136, 296, 184, 6, "#6f4525"))
    s.append(rect(136, 296, 184, 1.2, "#d9a56e", opacity=0.6))
    s.append(keypad_plate())
    s.append(lock_panel(opened))
    return g(s)


# ---------------------------------------------------------------- the plant (own coordinates = the corner view)
def key_shape():
    """Brass key, own coordinates: bow at (0,0), pointing right, 100 long."""
    return g([
        path("M-22 0 a22 22 0 1 0 44 0 a22 22 0 1 0 -44 0 Z M-9 0 a9 9 0 1 1 18 0 a9 9 0 1 1 -18 0 Z",
             "url(#goldD)", fill_rule="evenodd", stroke="#7a4e12", stroke_width=2),
        rect(18, -6, 80, 12, "url(#gold)", 3, stroke="#7a4e12", stroke_width=2),
        path("M64 6 h10 v14 h6 v-8 h8 v12 h-24 Z", "url(#gold)", stroke="#7a4e12", stroke_width=2, stroke_linejoin="round"),
        rect(20, -4.5, 76, 3, "#fff6d0", 1.5, opacity=0.75),
        path("M-15 -10 a18 18 0 0 1 14 -8", "none", stroke="#fff6d0", stroke_width=3, stroke_linecap="round", opacity=0.8),
    ])


def leaf_path(bx, by, ang, length, width):
    ca, sa = math.cos(ang), math.sin(ang)
    tx, ty = bx + ca * length, by + sa * length
    mx, my = bx + ca * length * 0.45, by + sa * length * 0.45
    px, py = -sa * width, ca * width
    half1 = "M%s %s Q%s %s %s %s" % (num(bx), num(by), num(mx + px), num(my + py), num(tx), num(ty))
    whole = half1 + " Q%s %s %s %s Z" % (num(mx - px), num(my - py), num(bx), num(by))
    lit = half1 + " L%s %s Z" % (num(bx), num(by))
    rib = "M%s %s L%s %s" % (num(bx), num(by), num(bx + ca * length * 0.92), num(by + sa * length * 0.92))
    return whole, lit, rib


def plant(with_key):
    s = [ell(230, 300, 190, 120, "#000", opacity=0.22, filter=blur(16))]
    # stems and leaves, the lamp to the right lighting their right halves
    rnd = random.Random(11)
    stems = [((262, 182), (210, -60), (120, -360)), ((272, 180), (285, -120), (300, -390)),
             ((282, 182), (360, -40), (470, -330)), ((268, 184), (180, 40), (60, -150)),
             ((278, 184), (380, 60), (500, -120))]
    leaves = []
    stem_d = []
    for (b, c, t) in stems:
        stem_d.append("M%s %s Q%s %s %s %s" % (num(b[0]), num(b[1]), num(c[0]), num(c[1]), num(t[0]), num(t[1])))
        n = 5
        for i in range(1, n + 1):
            u = 0.25 + 0.75 * i / n
            x = (1 - u) ** 2 * b[0] + 2 * (1 - u) * u * c[0] + u * u * t[0]
            y = (1 - u) ** 2 * b[1] + 2 * (1 - u) * u * c[1] + u * u * t[1]
            dx = 2 * (1 - u) * (c[0] - b[0]) + 2 * u * (t[0] - c[0])
            dy = 2 * (1 - u) * (c[1] - b[1]) + 2 * u * (t[1] - c[1])
            a = math.atan2(dy, dx) + (0.9 if i % 2 else -0.9) + rnd.uniform(-0.2, 0.2)
            length = 150 - 40 * u + rnd.uniform(-10, 10)
            leaves.append((y, x, a, length, length * 0.36))
    s.append(path(" ".join(stem_d), "none", stroke="#4a5a2a", stroke_width=9, stroke_linecap="round"))
    s.append(path(" ".join(stem_d), "none", stroke="#7d8f48", stroke_width=3, stroke_linecap="round", opacity=0.7))
    # a drooping lower leaf over the left of the rim, well clear of the soil's middle
    leaves.append((150, 240, math.radians(168), 150, 50))
    leaves.append((140, 300, math.radians(-20), 120, 42))
    for (y, x, a, length, width) in sorted(leaves, key=lambda l: l[0]):
        whole, lit, rib = leaf_path(x, y, a, length, width)
        s.append(path(whole, "#000", opacity=0.25, filter=blur(4), transform="translate(-8,10)"))
        s.append(path(whole, "url(#leafShade)"))
        s.append(path(lit, "url(#leafLit)"))
        s.append(path(rib, "none", stroke="#d9f0c0", stroke_width=2.5, stroke_linecap="round", opacity=0.55))
    # pot: cream glaze with a slate band, lit from the right
    body = "M132 192 L408 192 L376 400 L164 400 Z"
    s.append(path(body, "url(#pot)"))
    s.append(poly([(401, 236), (139, 236), (142, 258), (398, 258)], "url(#potBand)"))
    s.append(path("M139 236 L401 236 M142 258 L398 258", "none", stroke="#f6efdd", stroke_width=2, opacity=0.6))
    s.append(ell(270, 190, 142, 30, "#cfc2a6"))
    s.append(ell(270, 186, 142, 30, "#f4ecd8"))
    s.append(ell(270, 186, 126, 23, "url(#soil)"))
    crumbs = []
    for i in range(70):
        a = rnd.uniform(0, 2 * math.pi)
        r = math.sqrt(rnd.random())
        crumbs.append(circ(270 + math.cos(a) * 118 * r, 187 + math.sin(a) * 20 * r, rnd.uniform(1, 2.6),
                           "#6b4a30" if i % 3 else "#150c06"))
    s.append(g(crumbs))
    s.append(path("M170 172 Q270 155 370 172", "none", stroke="#000", stroke_width=6, opacity=0.25, filter=blur(2)))
    # stems rising out of the soil; the key lies in front of them
    s.append(path("M262 190 Q258 170 250 140 M272 188 Q274 160 276 130 M282 190 Q292 170 300 150", "none",
                  stroke="#4a5a2a", stroke_width=9, stroke_linecap="round"))
    if with_key:
        s.append(ell(286, 192, 64, 9, "#000", opacity=0.55, filter=blur(2)))
        s.append(g(key_shape(), transform="translate(238,186) rotate(-8) scale(0.95)"))
        # a glint so the eye finds it
        s.append(path("M352 166 l3 -10 l3 10 l10 3 l-10 3 l-3 10 l-3 -10 l-10 -3 Z", "#fffbe8", opacity=0.9))
    return g(s)


# ---------------------------------------------------------------- the chair (own coordinates = the view under it)
def folded_note(corner=False):
    """The note that fell under the chair, folded in two and standing like a tent; corner: only its
    end, peeping out from the chair's shadow (as the main room sees it)."""
    return g(clip("noteCorner", rect(262, 150, 80, 110, None)) if corner else "", [
        ell(242, 246, 80, 8, "#000", opacity=0.45, filter=blur(2)),
        poly([(182, 172), (300, 168), (318, 244), (170, 248)], "url(#paper)", stroke="#b8ae96", stroke_width=1),
        poly([(182, 172), (300, 168), (296, 162), (186, 166)], "url(#paperShade)"),
        path("M188 192 h102 M186 204 h92 M184 216 h112 M182 228 h80", "none",
             stroke="#3a3f52", stroke_width=3, stroke_linecap="round", opacity=0.7),
        text(244, 188, "INK IT FIRST", 12, INK, opacity=0.85),
    ], clip_path="url(#noteCorner)" if corner else None)


def chair(with_paper):
    s = [ell(240, 285, 200, 40, "#000", opacity=0.45, filter=blur(8))]
    # back posts rising into the backrest
    for x in (150, 308):
        s.append(rect(x, -262, 22, 502, "url(#woodFrontH)", 4))
        s.append(rect(x + 15, -262, 7, 502, "#000", 2, opacity=0.22))
    s.append(path("M136 -262 Q240 -300 344 -262 L344 -226 Q240 -262 136 -226 Z", "url(#woodFront)"))
    s.append(path("M136 -262 Q240 -300 344 -262", "none", stroke="#e3aa70", stroke_width=3, opacity=0.7))
    for x in (196, 236, 276):
        s.append(rect(x, -240, 12, 230, "url(#woodFrontH)", 4))
    s.append(rect(150, -120, 180, 14, "url(#woodFront)", 3))
    # stretchers between the legs, behind the note
    s.append(rect(170, 160, 138, 12, "url(#woodSide)", 4))
    s.append(poly([(124, 214), (152, 176), (152, 190), (124, 228)], "url(#woodSide)"))
    s.append(poly([(356, 214), (328, 176), (328, 190), (356, 228)], "url(#woodSide)"))
    for x in (152, 310):
        s.append(rect(x, 52, 18, 190, "url(#woodSide)", 3))
    if with_paper:
        s.append(folded_note(corner=with_paper == "corner"))
    # seat: cushion on a wooden board, the front rail shaded from below
    s.append(poly([(134, -22), (346, -22), (402, 22), (78, 22)], "url(#woodTop)"))
    s.append(path("M140 -26 Q240 -40 340 -26 L392 14 Q240 26 88 14 Z", "url(#cushion)"))
    s.append(path("M150 -24 Q240 -36 330 -24", "none", stroke="#86aebb", stroke_width=3, opacity=0.6))
    s.append(rect(78, 22, 324, 30, "url(#woodFront)", 3))
    s.append(rect(78, 22, 324, 3, "#e3aa70", 1.5, opacity=0.8))
    s.append(rect(78, 46, 324, 6, "#000", 2, opacity=0.3))
    # front legs, tapered
    for x in (92, 356):
        s.append(poly([(x, 52), (x + 32, 52), (x + 28, 312), (x + 4, 312)], "url(#woodFrontH)"))
        s.append(poly([(x + 22, 52), (x + 32, 52), (x + 28, 312), (x + 20, 312)], "#000", opacity=0.22))
    return g(s)


# ---------------------------------------------------------------- the calculator (own coordinates: 200 x 260)
SEGMENTS = {"0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd",
            "6": "afgedc", "7": "abc", "8": "abcdefg", "9": "abcdfg"}


def seven_seg(x, y, w, h, digit, on, off):
    t = w * 0.2
    half = h / 2
    segs = {
        "a": [(x + t * 0.6, y), (x + w - t * 0.6, y), (x + w - t * 1.1, y + t), (x + t * 1.1, y + t)],
        "d": [(x + t * 1.1, y + h - t), (x + w - t * 1.1, y + h - t), (x + w - t * 0.6, y + h), (x + t * 0.6, y + h)],
        "g": [(x + t * 0.7, y + half), (x + t * 1.2, y + half - t / 2), (x + w - t * 1.2, y + half - t / 2),
              (x + w - t * 0.7, y + half), (x + w - t * 1.2, y + half + t / 2), (x + t * 1.2, y + half + t / 2)],
        "f": [(x, y + t * 0.6), (x + t, y + t * 1.1), (x + t, y + half - t * 0.6), (x, y + half - t * 0.1)],
        "b": [(x + w, y + t * 0.6), (x + w - t, y + t * 1.1), (x + w - t, y + half - t * 0.6), (x + w, y + half - t * 0.1)],
        "e": [(x, y + half + t * 0.1), (x + t, y + half + t * 0.6), (x + t, y + h - t * 1.1), (x, y + h - t * 0.6)],
        "c": [(x + w, y + half + t * 0.1), (x + w - t, y + half + t * 0.6), (x + w - t, y + h - t * 1.1), (x + w, y + h - t * 0.6)],
    }
    lit = SEGMENTS.get(digit, "")
    return g([poly(segs[k], on if k in lit else off) for k in "abcdefg"], transform="skewX(-6)")


def calculator():
    s = [rect(8, 10, 200, 260, "#000", 18, opacity=0.45, filter=blur(8)),
         rect(0, 0, 200, 260, "url(#calc)", 18),
         rect(1.5, 1.5, 197, 257, "none", 17, stroke="#7d8898", stroke_opacity=0.6, stroke_width=2),
         rect(14, 16, 172, 76, "#161b22", 8),
         rect(20, 22, 160, 64, "url(#lcd)", 4)]
    for i in range(2):
        s.append(seven_seg(82 + i * 50, 28, 36, 52, "8", LCD_ON, "#000"))  # ghost, dimmed below
    s[-2:] = [g(s[-2:], opacity=0.08)]
    s.append(seven_seg(132, 28, 36, 52, "0", LCD_ON, "none"))  # switched on, waiting for a sum
    s.append(text(30, 40, "M", 9, LCD_ON, opacity=0.5))
    labels = [["C", "%", "÷", "×"], ["7", "8", "9", "−"], ["4", "5", "6", "+"], ["1", "2", "3", "="], ["0", "00", ".", "="]]
    for r, row in enumerate(labels):
        for c, lab in enumerate(row):
            if r == 4 and c == 3:
                continue
            kx, ky = 16 + c * 44, 106 + r * 30
            kh = 24 if not (r == 3 and c == 3) else 54
            face = "#d9d4ca" if c < 3 and r > 0 else ("#c7604a" if lab == "C" else "#7f8a99")
            s.append(rect(kx, ky + 2, 36, kh, "#0c0f14", 5))
            s.append(rect(kx, ky, 36, kh, face, 5))
            s.append(rect(kx + 2, ky + 1, 32, 4, "#fff", 2, opacity=0.35))
            s.append(text(kx + 18, ky + 17, lab, 13, "#20242c" if c < 3 and r > 0 else "#fff"))
    s.append(text(100, 101, "SOLAR", 6.5, "#9aa5b5", letter_spacing=2))
    return g(s)


def sticky_note(big):
    """Yellow note stuck beside the calculator: the door's code as a sum to work out."""
    s = [rect(4, 6, 100, 100, "#000", 2, opacity=0.35, filter=blur(4)),
         rect(0, 0, 100, 100, "url(#note)", 2),
         rect(0, 0, 100, 16, "#e8c14a", 2, opacity=0.5)]
    s.append(hand(50, 42, "door:", 24))
    s.append(hand(50, 80, "9 × 5", 30))
    s.append(path("M20 90 H80", stroke=INK, stroke_width=2.5, stroke_linecap="round", opacity=0.6))
    return g(s)


# ---------------------------------------------------------------- the desk (own coordinates = the desk view)
def drawer_front(x0, y0, x1, y1, keyhole=True):
    cx = (x0 + x1) / 2
    s = [
        rect(x0 - 4, y0 - 4, x1 - x0 + 8, y1 - y0 + 8, "#3a1f0d", 4),
        rect(x0, y0, x1 - x0, y1 - y0, "url(#woodFront)", 3),
        rect(x0, y0, x1 - x0, y1 - y0, "#000", 3, opacity=0.08, filter="url(#grain)"),
        rect(x0 + 8, y0 + 8, x1 - x0 - 16, y1 - y0 - 16, "none", 2, stroke="#5c3016", stroke_width=2),
        rect(x0 + 9.5, y0 + 9.5, x1 - x0 - 16, y1 - y0 - 16, "none", 2, stroke="#d59a5e", stroke_opacity=0.5, stroke_width=1),
        rect(x0, y0, x1 - x0, 2, "#e7b27a", 1, opacity=0.7),
        # bar pull
        rect(cx - 34, y0 + 22, 68, 10, "#000", 5, opacity=0.35, filter=blur(1), transform="translate(2,3)"),
        rect(cx - 34, y0 + 22, 68, 10, "url(#bronze)", 5),
        rect(cx - 30, y0 + 23, 60, 2.5, "#c7ad88", 1.2, opacity=0.7)]
    if keyhole:
        # brass keyhole plate: the thing to use the key on
        s += [path("M%s %s a11 11 0 0 1 22 0 v12 a11 11 0 0 1 -22 0 Z" % (cx - 11, y0 + 50), "#000",
                   opacity=0.4, filter=blur(1), transform="translate(1.5,2)"),
              path("M%s %s a11 11 0 0 1 22 0 v12 a11 11 0 0 1 -22 0 Z" % (cx - 11, y0 + 50), "url(#goldD)",
                   stroke="#7a4e12", stroke_width=1.5),
              circ(cx, y0 + 52, 3.8, "#140b05"),
              poly([(cx - 1.8, y0 + 54), (cx + 1.8, y0 + 54), (cx + 3, y0 + 65), (cx - 3, y0 + 65)], "#140b05")]
    return g(s)


def pen_cup():
    return g([
        ell(312, 182, 24, 6, "#000", opacity=0.35, filter=blur(2), transform="translate(-6,2)"),
        line(300, 110, 292, 60, "#c7604a", 5, stroke_linecap="round"),
        line(314, 110, 318, 52, "#3b5678", 5, stroke_linecap="round"),
        line(326, 110, 340, 66, "#e8d9a8", 5, stroke_linecap="round"),
        rect(292, 104, 40, 78, "url(#binderA)", 4),
        ell(312, 104, 20, 5, "#2b3d57"),
        rect(296, 110, 5, 66, "#fff", 2, opacity=0.15),
    ])


def desk():
    s = [ell(210, 470, 260, 30, "#000", opacity=0.45, filter=blur(8))]
    # hutch: back panel, sides and a shelf of binders
    s.append(rect(-14, -116, 448, 236, "#000", 0, opacity=0.35, filter=blur(8), transform="translate(-8,6)"))
    s.append(rect(0, -110, 420, 230, "url(#woodDark)"))
    s.append(rect(-10, -118, 14, 238, "url(#woodFront)"))
    s.append(rect(416, -118, 14, 238, "url(#woodFront)"))
    s.append(rect(-14, -124, 448, 10, "url(#woodTop)"))
    rnd = random.Random(5)
    x = 12
    fills = ["url(#binderA)", "url(#binderB)", "url(#binderC)"]
    i = 0
    while x < 300:
        w = rnd.choice([26, 30, 34])
        h = rnd.choice([96, 104, 110])
        s.append(rect(x, 24 - h, w, h, fills[i % 3], 2))
        s.append(rect(x + 5, 24 - h + 18, w - 10, 16, "#f6f0e0", 1, opacity=0.85))
        s.append(circ(x + w / 2, 24 - 22, 4, "#1a1410", opacity=0.5))
        x += w + 2
        i += 1
    s.append(rect(312, -30, 86, 54, "url(#binderB)", 3))  # a box file lying flat
    s.append(rect(312, -30, 86, 6, "#fff", 2, opacity=0.3))
    s.append(rect(0, 24, 420, 12, "url(#woodTop)"))
    s.append(rect(0, 36, 420, 6, "#000", 0, opacity=0.35))
    # desk top
    s.append(poly([(0, 110), (420, 110), (430, 205), (-10, 205)], "url(#woodTop)"))
    s.append(poly([(0, 110), (420, 110), (430, 205), (-10, 205)], "#000", opacity=0.10, filter="url(#grain)"))
    s.append(rect(0, 110, 420, 6, "#000", 0, opacity=0.3, filter=blur(2)))
    # things on the desk (the lamp is up to the right: shadows fall left)
    s.append(pen_cup())
    s.append(poly([(346, 150), (414, 148), (420, 196), (340, 198)], "#000", opacity=0.3, filter=blur(2), transform="translate(-6,3)"))
    s.append(poly([(346, 150), (414, 148), (420, 196), (340, 198)], "url(#binderC)"))
    s.append(poly([(350, 153), (410, 151), (415, 193), (344, 195)], "none", stroke="#e8c9a8", stroke_width=1, opacity=0.6))
    s.append(g(calculator(), transform="translate(95,123) scale(0.55,0.3)"))
    s.append(g(sticky_note(False), transform="translate(206,142) rotate(5) scale(0.52,0.36)"))
    # front edge and body
    s.append(rect(-10, 205, 440, 14, "url(#woodFront)", 3))
    s.append(rect(-10, 205, 440, 2.5, "#f0bd85", 1, opacity=0.8))
    s.append(rect(-10, 219, 300, 270, "url(#woodFront)"))
    s.append(rect(-10, 219, 300, 8, "#000", 0, opacity=0.35, filter=blur(2)))
    s.append(rect(8, 236, 54, 230, "none", 3, stroke="#5c3016", stroke_width=2))
    s.append(rect(9.5, 237.5, 54, 230, "none", 3, stroke="#d59a5e", stroke_opacity=0.4, stroke_width=1))
    s.append(drawer_front(80, 222, 270, 312))
    s.append(drawer_front(80, 328, 270, 470, keyhole=False))
    # knee space and the right leg
    s.append(rect(290, 219, 120, 270, "url(#woodDark)"))
    s.append(rect(290, 219, 120, 270, "#000", 0, opacity=0.35))
    s.append(rect(410, 219, 20, 270, "url(#woodFrontH)"))
    return g(s)


# ---------------------------------------------------------------- the room as a whole
def world(only=None, door_open=False, key=True, note=True):
    """The office in room coordinates. only: the objects to draw (None: all of them)."""
    want = (lambda k: only is None or k in only)
    s = wall_and_floor()
    if want("decor"):
        s += [picture_frame(), clock()]
    if want("rug"):
        s.append(rug())
    if want("door"):
        s.append(DOOR_AT.place(door(door_open)))
    if want("plant"):
        s.append(PLANT_AT.place(plant(key)))
    if want("desk"):
        s.append(DESK_AT.place(desk()))
    if want("chair"):
        s.append(CHAIR_AT.place(chair(note)))
    if want("table"):
        s.append(table_in_room())
    if want("lamp"):
        s.append(lamp())
    return s


# ---------------------------------------------------------------- papers (own coordinates: a sheet 290 x 370)
SHEET = (280, 318)
CURL = 62


def sheet(body, curl=False):
    w, h = SHEET
    c = CURL
    outline = "M0 0 H%s V%s H0 Z" % (w, h) if not curl else "M0 0 H%s V%s L%s %s H0 Z" % (w, h - c, w - c, h)
    s = [path(outline, "url(#paper)", stroke="#c9bfa6", stroke_width=1), body]
    if curl:
        # the corner turned up, showing the next page is underneath
        flap = "M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            w - c, h, w, h - c, w - c * 0.45, h - c * 0.75, w - c * 0.95, h - c * 0.95,
            w - c * 0.75, h - c * 0.45, w - c, h)
        s.append(path(flap, "#000", opacity=0.3, filter=blur(2), transform="translate(-3,-2)"))
        s.append(path(flap, "url(#paperShade)", stroke="#b3a88e", stroke_width=1))
    return g(s)


def sheet_shadow():
    w, h = SHEET
    return rect(6, 8, w, h, "#000", 0, opacity=0.4, filter=blur(8))


def memo():
    """The first paper: what the door panel wants."""
    s = [rect(0, 0, 280, 8, "#3e5879"),
         text(22, 44, "MEMO", 28, INK, anchor="start", letter_spacing=4),
         line(22, 55, 258, 55, INK, 2),
         text(22, 77, "To: whoever is shut in", 15, "#3a3f52", weight="normal", anchor="start")]
    lines = [("The door panel asks", False), ("two things:", False),
             ("1. WHEN was the", True), ("    letter posted?", True), ("2. WHICH sign is", True),
             ("    missing?", True), ("Then it wants a", False), ("two-digit code.", False)]
    y = 104
    for txt, strong in lines:
        s.append(text(22, y, txt, 18, INK if strong else "#2a2f3e", weight="bold" if strong else "normal", anchor="start"))
        y += 24 if txt not in ("two things:", "    missing?") else 30
    s.append(hand(196, 306, "over", 17, "#2a2f3e", anchor="end"))
    s.append(path("M201 300 h14 m-6 -6 l6 6 l-6 6", "none",
                  stroke="#2a2f3e", stroke_width=2.5, stroke_linecap="round", stroke_linejoin="round"))
    return sheet(g(s), curl=True)


def postmark():
    """What the office stamp prints, in the pad's violet ink."""
    cx, cy = 140, 190
    # a little envelope at the top of the ring
    env = [rect(cx - 15, cy - 68, 30, 20, "none", 2, stroke=VIOLET, stroke_width=3.5),
           path(f"M{cx - 15} {cy - 68} l15 11 l15 -11", stroke=VIOLET, stroke_width=3, stroke_linejoin="round")]
    rings = g([circ(cx, cy, 88, "none", stroke=VIOLET, stroke_width=7),
               circ(cx, cy, 75, "none", stroke=VIOLET, stroke_width=2.5)] + env, filter="url(#inkRough)")
    words = g([text(cx, cy - 20, "POSTED", 20, VIOLET, letter_spacing=3),
               text(cx, cy + 22, "14 JULY", 36, VIOLET),
               text(cx, cy + 50, "OFFICE MAIL", 14, VIOLET, letter_spacing=2)])
    return g([rings, words], transform="rotate(-8 %s %s)" % (cx, cy), opacity=0.9)


def posting_record(stamped):
    """The second paper: an empty box waiting for the office stamp."""
    s = [rect(0, 0, 280, 8, "#3e5879"),
         text(140, 40, "POSTING RECORD", 21, INK),
         line(22, 51, 258, 51, INK, 2),
         text(140, 80, "STAMP HERE", 21, INK, letter_spacing=2),
         path("M140 86 v6", "none"),
         rect(22, 92, 236, 196, "none", 6, stroke=INK, stroke_width=3, stroke_dasharray="10 7")]
    if not stamped:
        s.append(circ(140, 190, 75, "none", stroke="#9a927f", stroke_width=2, stroke_dasharray="4 6"))
        s.append(g([rect(123, 156, 34, 22, "#b8af9a", 4), rect(134, 144, 12, 14, "#b8af9a", 3),
                    circ(140, 140, 9, "#b8af9a"), rect(117, 178, 46, 10, "#b8af9a", 2),
                    path("M140 200 v26 m-10 -10 l10 10 l10 -10", "none",
                         stroke="#b8af9a", stroke_width=4, stroke_linecap="round", stroke_linejoin="round")]))
    s.append(text(22, 308, "Signed:", 15, "#2a2f3e", weight="normal", anchor="start"))
    s.append(line(86, 310, 258, 310, "#2a2f3e", 1.2))
    s.append(hand(176, 306, "M. Reed", 18, "#2a3a6a"))
    if stamped:
        s.append(postmark())
    return sheet(g(s))


def sign(kind, cx, cy, r):
    if kind == "octagon":
        p = [(cx + r * math.cos(math.pi / 8 + i * math.pi / 4), cy + r * math.sin(math.pi / 8 + i * math.pi / 4)) for i in range(8)]
        return g([poly(p, "#d0302a", stroke="#fff", stroke_width=3), poly(p, "none", stroke=INK, stroke_width=1.5),
                  text(cx, cy + 6, "STOP", 16, "#fff")])
    if kind == "triangle":
        p = [(cx, cy - r * 1.05), (cx + r * 1.05, cy + r * 0.8), (cx - r * 1.05, cy + r * 0.8)]
        return g([poly(p, "#f4c21a", stroke=INK, stroke_width=3, stroke_linejoin="round"),
                  text(cx, cy + r * 0.6, "!", 34, INK)])
    if kind == "square":
        return g([rect(cx - r * 0.85, cy - r * 0.85, r * 1.7, r * 1.7, "#2a5bd0", 5, stroke=INK, stroke_width=1.5),
                  text(cx, cy + 12, "i", 34, "#fff", family="DejaVu Serif")])
    # the exit sign: a green disc with an arrow through a doorway
    return g([circ(cx, cy, r * 0.92, "#1f9a3c", stroke=INK, stroke_width=1.5),
              rect(cx - r * 0.42, cy - r * 0.5, r * 0.5, r, "none", 2, stroke="#fff", stroke_width=3),
              path(f"M{cx - r * 0.1} {cy} h{r * 0.62} m-{r * 0.26} -{r * 0.24} l{r * 0.26} {r * 0.24} "
                   f"l-{r * 0.26} {r * 0.24}", stroke="#fff", stroke_width=3.5, stroke_linecap="round",
                   stroke_linejoin="round")])


def sign_check():
    """The third paper: the office's signs, one of them missing."""
    s = [rect(0, 0, 280, 8, "#3e5879"),
         text(140, 38, "OFFICE SIGNS", 22, INK),
         text(140, 57, "tick each one on its wall", 15, "#2a2f3e", weight="normal"),
         line(20, 65, 260, 65, INK, 1.5)]
    cells = [("octagon", "RED", "octagon", True), ("triangle", "YELLOW", "triangle", True),
             ("square", "BLUE", "square", True), ("circle", "GREEN", "circle", False)]
    for i, (kind, colour, shape, ok) in enumerate(cells):
        cx = 74 + (i % 2) * 132
        top = 70 + (i // 2) * 120
        s.append(sign(kind, cx, top + 33, 28))
        s.append(text(cx, top + 76, colour, 17, INK))
        s.append(text(cx, top + 92, shape, 14, "#2a2f3e", weight="normal"))
        # a tick box under each: the signs found on the walls are ticked in pencil
        s.append(rect(cx - 8, top + 99, 16, 15, "#fffdf6", 2, stroke=INK, stroke_width=1.6))
        if ok:
            s.append(path(f"M{cx - 5} {top + 106} l5 6 l10 -13", stroke="#4a4f5e", stroke_width=3,
                          stroke_linecap="round", stroke_linejoin="round"))
    return sheet(g(s))


def table_wood(x0, y0, x1, y1):
    return g([rect(x0, y0, x1 - x0, y1 - y0, "url(#woodTop)"),
              rect(x0, y0, x1 - x0, y1 - y0, "#000", 0, opacity=0.12, filter="url(#grain)"),
              rect(x0, y0, x1 - x0, y1 - y0, "url(#lampGlowTop)")])


def paper_view(paper, under=None):
    """A paper on the table, seen from above, filling the frame."""
    s = [table_wood(-44, -32, 524, 352)]
    if under is not None:
        s.append(g([sheet_shadow(), under], transform="translate(112,4) rotate(3 140 159)"))
    s.append(g([sheet_shadow(), paper], transform="translate(100,1) rotate(-1.2 140 159)"))
    return s


# ---------------------------------------------------------------- the table
def table_in_room():
    s = [shadow_ell(336, 302, 110, 16, 0.5, 4)]
    top = [(270, 186), (402, 186), (418, 213), (254, 213)]
    # legs
    for (x, y0, y1, fill) in ((278, 206, 262, "url(#woodSide)"), (388, 206, 262, "url(#woodSide)"),
                              (258, 214, 300, "url(#woodFrontH)"), (406, 214, 300, "url(#woodFrontH)")):
        s.append(rect(x, y0, 8, y1 - y0, fill, 1.5))
    s.append(rect(262, 220, 148, 10, "url(#woodFront)"))
    s.append(poly(top, "url(#woodTop)"))
    s.append(poly(top, "#000", opacity=0.1, filter="url(#grain)"))
    s.append(rect(254, 213, 164, 7, "url(#woodFront)", 1.5))
    s.append(rect(254, 213, 164, 1, "#f0bd85", opacity=0.8))
    # the papers, the same sheets as their close-ups, lying flat
    flat = "matrix(%r,0,%r,%r,%s,%s)"
    s.append(g([sheet_shadow(), posting_record(False)], transform=flat % (0.12, -0.02, 0.04, "289", "191.5")))
    s.append(g([sheet_shadow(), memo()], transform=flat % (0.12, -0.03, 0.04, "284", "190.5")))
    s.append(g([sheet_shadow(), sign_check()], transform=flat % (0.11, -0.02, 0.038, "330", "189")))
    # a mug and a pencil
    s += [ell(386, 203, 9, 3, "#000", opacity=0.35, filter=blur(1)),
          rect(378, 191, 14, 12, "url(#mug)", 2), ell(385, 191, 7, 2, "#3a2414"),
          path("M392 194 q6 0 5 4 q-1 3 -5 3", "none", stroke="#b8b0a2", stroke_width=1.6),
          line(272, 210, 296, 206, "#e8c24a", 1.8, stroke_linecap="round")]
    return g(s)


def table_view():
    """The table top from above: the first paper (with the second under it) and the third."""
    s = [rect(-44, -32, 568, 384, "#1f2c40"),
         poly([(-30, -12), (510, -12), (560, 300), (-80, 300)], "url(#woodTop)"),
         poly([(-30, -12), (510, -12), (560, 300), (-80, 300)], "#000", opacity=0.12, filter="url(#grain)"),
         poly([(-30, -12), (510, -12), (560, 300), (-80, 300)], "url(#lampGlowTop)"),
         poly([(-80, 300), (560, 300), (564, 322), (-84, 322)], "url(#woodFront)"),
         rect(-84, 300, 648, 2, "#f0bd85", 0, opacity=0.8)]
    s.append(g([sheet_shadow(), posting_record(False)], transform="translate(116,76) rotate(5) scale(0.33,0.27)"))
    s.append(g([sheet_shadow(), memo()], transform="translate(108,70) rotate(-4) scale(0.33,0.27)"))
    s.append(g([sheet_shadow(), sign_check()], transform="translate(228,22) rotate(3) scale(0.3,0.25)"))
    # mug and pencil
    s += [ell(412, 186, 40, 30, "#000", opacity=0.35, filter=blur(4), transform="translate(-8,8)"),
          ell(408, 178, 36, 28, "url(#mug)"), ell(408, 178, 28, 21, "#3a2414"),
          ell(404, 174, 10, 6, "#7a5434", opacity=0.6),
          path("M442 172 q22 2 20 14 q-2 10 -20 8", "none", stroke="#b8b0a2", stroke_width=6),
          g([rect(0, 0, 150, 10, "#e8c24a", 2), poly([(150, 0), (168, 5), (150, 10)], "#e9cfa2"),
             poly([(162, 3.2), (168, 5), (162, 6.8)], "#333"), rect(-12, 0, 12, 10, "#c7604a", 2),
             rect(0, 1, 150, 3, "#fff", 1, opacity=0.35)],
            transform="translate(60,236) rotate(-12)")]
    return s


# ---------------------------------------------------------------- stamp, pad and their drawer
def stamp_shape():
    """Rubber stamp standing upright, own coordinates 40 x 40 (the icon)."""
    return g([
        ell(20, 36.5, 17, 3, "#000", opacity=0.4, filter=blur(1)),
        rect(6, 30, 28, 4.5, VIOLET, 1),
        rect(5, 21, 30, 10, "url(#woodFront)", 2, stroke="#4c2912", stroke_width=0.8),
        rect(5, 21, 30, 2.4, "#e7b27a", 1, opacity=0.8),
        rect(16.5, 10, 7, 12, "url(#woodFrontH)", 1),
        rect(15, 17, 10, 4.5, "url(#gold)", 1, stroke="#7a4e12", stroke_width=0.6),
        circ(20, 8, 6, "url(#woodTop)", stroke="#6b3a18", stroke_width=0.8),
        ell(18.2, 6.2, 2.4, 1.6, "#ffe2b8", opacity=0.8),
    ])


def pad_shape():
    """Ink pad in an open tin, own coordinates 40 x 40 (the icon)."""
    return g([
        ell(20, 36, 19, 3, "#000", opacity=0.4, filter=blur(1)),
        # lid thrown back, its inside towards us
        poly([(6, 5), (34, 5), (36.5, 17), (3.5, 17)], "url(#tinLid)", stroke="#1d2633", stroke_width=0.8),
        poly([(8.5, 7), (31.5, 7), (33.5, 15.5), (6.5, 15.5)], "#8494ad", opacity=0.5),
        # tray with the violet pad
        poly([(3.5, 17), (36.5, 17), (38, 27), (2, 27)], "url(#tin)", stroke="#1d2633", stroke_width=0.8),
        poly([(6.5, 18.6), (33.5, 18.6), (34.8, 25.6), (5.2, 25.6)], "url(#inkPad)"),
        poly([(6.5, 18.6), (33.5, 18.6), (33.7, 19.8), (6.3, 19.8)], "#b596ea", opacity=0.6),
        rect(2, 27, 36, 7, "url(#tin)", 1.5, stroke="#1d2633", stroke_width=0.8),
        rect(2, 27, 36, 1.2, "url(#gold)"),
        rect(13.5, 28.8, 13, 4.4, "url(#gold)", 1),
        text(20, 32.4, "INK", 4, "#3a2608"),
    ])


def open_drawer(full):
    """The unlocked drawer pulled out, seen from above."""
    s = [table_wood(-44, -32, 524, 352)]
    s.append(rect(-44, -32, 568, 384, "#3a1f0d", 0, opacity=0.25))
    # the desk's front rail above, and the cavity the drawer came out of, darker further in
    s.append(rect(-44, -32, 568, 30, "url(#woodFront)"))
    s.append(rect(-44, -4, 568, 2, "#f0bd85", opacity=0.7))
    s.append(rect(14, -2, 452, 30, "url(#cavity)"))
    for x in (18, 450):  # the runners the drawer slides on
        s.append(rect(x, 2, 12, 24, "url(#steel)", 2))
    s.append(rect(14, 22, 452, 8, "#000", 0, opacity=0.5, filter=blur(2)))
    # drawer box: floor, sides, back
    s.append(poly([(44, 36), (436, 36), (452, 280), (28, 280)], "url(#drawerInside)"))
    s.append(poly([(44, 36), (436, 36), (452, 280), (28, 280)], "#000", opacity=0.1, filter="url(#grain)"))
    s.append(poly([(24, 24), (44, 36), (28, 280), (6, 292)], "url(#woodSide)"))
    s.append(poly([(456, 24), (436, 36), (452, 280), (474, 292)], "url(#woodFrontH)"))
    s.append(poly([(24, 24), (456, 24), (436, 36), (44, 36)], "#5a3016"))
    s.append(rect(44, 36, 392, 14, "#000", 0, opacity=0.35, filter=blur(4)))
    # odds and ends that stay in the drawer
    s += [g([rect(0, 0, 130, 7, "#3b5678", 2), poly([(130, 0), (144, 3.5), (130, 7)], "#e9cfa2")], transform="translate(70,64) rotate(2)"),
          path("M410 92 h12 a4 4 0 0 1 0 8 h-14 a3 3 0 0 1 0 -6 h10", "none", stroke="#b8c0cc", stroke_width=2),
          path("M396 232 h12 a4 4 0 0 1 0 8 h-14 a3 3 0 0 1 0 -6 h10", "none", stroke="#b8c0cc", stroke_width=2),
          rect(60, 236, 26, 14, "#e9a0a8", 3), rect(60, 236, 26, 4, "#fff", 2, opacity=0.4)]
    if full:
        s.append(g(stamp_shape(), transform="translate(96,96) scale(3.4)"))
        s.append(g(pad_shape(), transform="translate(222,110) scale(4.1)"))
    # front board: its top edge and the face with the brass keyhole
    s.append(poly([(6, 292), (474, 292), (474, 304), (6, 304)], "#e0a468"))
    s.append(rect(6, 304, 468, 60, "url(#woodFront)"))
    s.append(rect(6, 304, 468, 60, "#000", 0, opacity=0.08, filter="url(#grain)"))
    s.append(path("M228 338 a12 12 0 0 1 24 0 v30 h-24 Z", "url(#goldD)", stroke="#7a4e12", stroke_width=1.5))
    s.append(circ(240, 341, 4.2, "#140b05"))
    s.append(rect(200, 312, 80, 10, "url(#bronze)", 5))
    return s


def calculator_view():
    """The calculator on the desk top, from above, with the note stuck beside it."""
    s = [table_wood(-44, -32, 524, 352)]
    s.append(rect(-44, -32, 568, 30, "#000", 0, opacity=0.25, filter=blur(8)))
    s.append(g(calculator(), transform="translate(110,22) rotate(-3 100 130) scale(1.12)"))
    s.append(g(sticky_note(True), transform="translate(338,30) rotate(5 50 50) scale(1.08)"))
    s.append(g([rect(3, 5, 200, 9, "#000", 4, opacity=0.3, filter=blur(2)),
                rect(0, 0, 200, 9, "#2c3f5a", 4), rect(200, 1.5, 20, 6, "#c8953f", 2),
                poly([(220, 1.5), (232, 4.5), (220, 7.5)], "#222"),
                rect(10, 1, 180, 2.5, "#fff", 1, opacity=0.3)], transform="translate(356,292) rotate(-24) scale(0.55)"))
    return s


def note_view():
    """The note from under the chair, unfolded (also its briefcase icon)."""
    s = [rect(-44, -32, 568, 384, "url(#floor)"), rect(-44, -32, 568, 384, "#000", 0, opacity=0.25)]
    for i in range(12):
        s.append(line(-44 + i * 52, -32, -44 + i * 52, 352, "#24160c", 1.5, opacity=0.7))
    s.append(rect(48, 22, 392, 288, "#000", 4, opacity=0.5, filter=blur(8)))
    s.append(rect(40, 12, 400, 290, "url(#paper)", 3, stroke="#c9bfa6", stroke_width=1))
    s.append(rect(40, 150, 400, 12, "#000", 0, opacity=0.06, filter=blur(2)))
    s.append(line(40, 157, 440, 157, "#cbbf9f", 1.2))
    s += [hand(240, 70, "INK IT FIRST!", 40, INK),
          line(96, 84, 384, 84, INK, 3, stroke_linecap="round"),
          hand(240, 126, "A dry stamp prints nothing.", 22, "#1f2a4a"),
          hand(240, 196, "Pick the ink pad,", 26, "#1f2a4a"),
          hand(240, 228, "then the stamp.", 26, "#1f2a4a"),
          hand(412, 290, "— M.", 20, "#1f2a4a", anchor="end")]
    # a little sketch: pad, then stamp
    s.append(g(pad_shape(), transform="translate(166,240) scale(1.3)"))
    s.append(path("M226 268 h30 m-9 -8 l9 8 l-9 8", "none",
                  stroke="#1f2a4a", stroke_width=3, stroke_linecap="round", stroke_linejoin="round"))
    s.append(g(stamp_shape(), transform="translate(264,240) scale(1.3)"))
    return s


# ---------------------------------------------------------------- output
def views():
    door_only = {"door", "decor"}
    return {
        "1-Office": (world(key=False, note="corner"), "The office: desk, chair, plant, table of papers and the door with its lock panel."),
        "2-table": (table_view(), "The table from above: the first paper (second beneath it) and the third."),
        "3-Paper1": (paper_view(memo(), posting_record(False)), "First paper; its turned corner leads on to the second."),
        "4-Paper2": (paper_view(posting_record(False)), "Second paper, waiting for the office stamp."),
        "5-Paper2": (paper_view(posting_record(True)), "Second paper, stamped: posted on 14 July."),
        "6-Paper3": (paper_view(sign_check()), "Third paper: the sign check list, the green circle not ticked."),
        "7-Under-Chair": ([CHAIR_AT.view(world({"chair", "desk", "plant"}))], "Under the chair: a folded note."),
        "8-Paper-remove": ([CHAIR_AT.view(world({"chair", "desk", "plant"}, note=False))], "Under the chair, the note taken."),
        "9-Corner": ([PLANT_AT.view(world({"plant", "chair"}))], "The plant, a brass key on its soil."),
        "9.1-key-removed": ([PLANT_AT.view(world({"plant", "chair"}, key=False))], "The plant, the key taken."),
        "10-Desk": ([DESK_AT.view(world({"desk", "chair"}))], "The desk: calculator on top, the locked drawer below."),
        "11-lock-drawer": ([DESK_AT.then(DRAWER_AT).view(world({"desk", "chair"}))], "The locked drawer."),
        "12-draw-open": (open_drawer(True), "The drawer open: a rubber stamp and an ink pad."),
        "13-stamp-remove": (open_drawer(False), "The drawer open and empty."),
        "14-calculator": (calculator_view(), "The calculator, and the note beside it with the door's sum."),
        "16-door": ([DOOR_AT.view(world(door_only))], "The door, its small code plate, the lock panel and the pale ring where a sign hung."),
        "17-door-open": ([DOOR_AT.view(world(door_only, door_open=True))], "The door open onto the way out."),
        "WhitePaper4-Brafol4-Ro2": (note_view(), "The note from under the chair (close-up and icon)."),
    }


def icons():
    return {
        "Key": g(key_shape(), transform="translate(11,29) rotate(-42) scale(0.3)"),
        "Stamp": stamp_shape(),
        "Stamp-pad": pad_shape(),
    }


def pictures():
    for name, (body, note) in views().items():
        yield name, document(g(body), DEFS, note=note)
    for name, body in icons().items():
        yield name, document(body, DEFS, 40, 40, "0 0 40 40", jpg=False, note="Briefcase icon.")


if __name__ == "__main__":
    sys.exit(write_pictures("level2_art.py", "level2", pictures))
