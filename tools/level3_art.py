#!/usr/bin/env python3
"""Writes the pictures of level 3, the terracotta parlour, as SVG under assets/level3/.

The parlour is drawn once, in the main room's coordinates (views of 568 x 384 with
viewBox -44 -32 568 384 over the 480 x 320 content area). Every close view is that same
parlour seen through a camera (a scale and a shift), so the safe, the jug, the sideboard,
the cabinet with its flask and radio, the clock and the door keep their places, colours and
light in every picture, and a change of state (jug taken, flask filled, safe or drawer or
door opened) changes that object only.

Each object is drawn in the coordinates of its own close view and put into the room by the
inverse of that view's camera; so the numbers of a close view's hotspots are the numbers of
its object's drawing.

Usage: tools/level3_art.py [OUT_DIR]    (default: assets/level3 beside tools/)
"""
import math
import sys

from artkit import *  # noqa: F401,F403 (the drawing kit is this script's vocabulary)

# --------------------------------------------------------------------------------------------
# Palette: terracotta walls, ochre floor boards, walnut furniture, one pendant lamp,
# turquoise enamel for the things the player can use.

TERRA_DEEP, TERRA, TERRA_LIT = "#7c3420", "#b0532f", "#d97a4a"
OCHRE_DEEP, OCHRE, OCHRE_LIT = "#6b4119", "#a8702f", "#d39a4e"
WAL_DEEP, WAL_DARK, WAL, WAL_LIT, WAL_HI = "#2e150b", "#4a2415", "#6b3820", "#8c4f2c", "#b77546"
BRASS_LO, BRASS, BRASS_HI = "#8a5a1c", "#d9a441", "#ffe09a"
TEAL_LO, TEAL, TEAL_HI, TEAL_GLOW = "#0f6f68", "#25b3a4", "#7fe8d8", "#c8fff4"
STEEL_LO, STEEL, STEEL_HI = "#2b2c2f", "#4d5055", "#7d8288"
WATER_LO, WATER, WATER_HI = "#1c4fa3", "#3487dc", "#8cc9ff"
PAPER, PAPER_SHADE, INK = "#f7edd2", "#dccba2", "#26170d"
AMBER, AMBER_HI = "#ffb238", "#ffe2a0"

LAMP_AT = (262.0, 16.0)   # the one light: a pendant lamp over the sideboard
VANISH = (240.0, 70.0)    # where the floor boards meet: the eye height of the room
HORIZON = 212.0           # where the wall meets the floor


# --------------------------------------------------------------------------------------------
# Gradients (a file carries those its drawing uses; blur() makes the soft shadows).

DEFS = Defs()
DEFS.linear("wall", [(0, "#8a3a22"), (0.5, TERRA), (1, "#9c4629")], y1=-32, y2=HORIZON, user=True)
DEFS.radial("lampWash", [(0, "#ffd9a0", 0.55), (0.25, "#ffbf7a", 0.3), (0.6, "#f0935a", 0.08),
            (1, "#f0935a", 0)], cx=LAMP_AT[0], cy=LAMP_AT[1] + 20, r=330, user=True)
DEFS.radial("lampHalo", [(0, "#fff6dc", 0.9), (0.3, "#ffdca0", 0.35), (1, "#ffc070", 0)],
            cx=LAMP_AT[0], cy=LAMP_AT[1], r=46, user=True)
DEFS.linear("wainscot", [(0, "#86381f"), (1, "#5e2614")], y1=150, y2=HORIZON, user=True)
DEFS.linear("floor", [(0, "#5c3614"), (0.35, "#8f5b26"), (1, "#6b4119")], y1=HORIZON, y2=352,
            user=True)
DEFS.radial("floorLight", [(0, "#ffcf8a", 0.42), (1, "#ffcf8a", 0)], cx=LAMP_AT[0], cy=292, r=250,
            user=True, squash=0.3)
DEFS.radial("vignette", [(0.5, "#140604", 0), (1, "#140604", 0.55)], cx=240, cy=160, r=390,
            user=True)
DEFS.linear("walnutV", [(0, WAL_LIT), (1, WAL_DARK)])
DEFS.linear("walnutH", [(0, WAL_LIT), (1, WAL_DARK)], x2=1, y2=0)
DEFS.linear("walnutHR", [(0, WAL_DARK), (1, WAL_LIT)], x2=1, y2=0)
DEFS.linear("walnutTop", [(0, "#7a4126"), (1, "#a86a3e")])
DEFS.linear("brass", [(0, BRASS_HI), (0.5, BRASS), (1, BRASS_LO)])
DEFS.linear("brassD", [(0, BRASS_HI), (0.45, BRASS), (1, BRASS_LO)], x1=0.2, y1=0, x2=0.8, y2=1)
DEFS.radial("brassKnob", [(0, BRASS_HI), (0.55, BRASS), (1, BRASS_LO)], cx=0.38, cy=0.32, r=0.7)
DEFS.linear("teal", [(0, TEAL_HI), (0.45, TEAL), (1, TEAL_LO)])
DEFS.radial("tealKey", [(0, TEAL_GLOW), (0.5, TEAL_HI), (1, TEAL)], cx=0.4, cy=0.35, r=0.75)
DEFS.linear("steel", [(0, STEEL_HI), (0.5, STEEL), (1, STEEL_LO)], x1=1, y1=0, x2=0, y2=1)
DEFS.linear("steelDoor", [(0, "#6c7176"), (1, "#3c3f44")], x1=1, y1=0, x2=0.2, y2=1)
DEFS.linear("steelIn", [(0, "#1c1d20"), (1, "#34363a")], x1=0, y1=0, x2=1, y2=0)
DEFS.linear("water", [(0, WATER_HI), (0.25, WATER), (1, WATER_LO)])
DEFS.linear("glass", [(0, "#ffffff", 0.34), (0.35, "#eaf8fa", 0.1), (0.8, "#d8f0f4", 0.16),
            (1, "#ffffff", 0.3)], x2=1, y2=0)
DEFS.linear("oak", [(0, "#f1c990"), (0.5, "#dfae6e"), (1, "#b9844a")])
DEFS.linear("paper", [(0, "#fffaf0"), (1, PAPER_SHADE)], x1=0, y1=0, x2=1, y2=1)
DEFS.linear("amberGlass", [(0, "#3a1d08"), (1, "#1e0d03")])
DEFS.radial("amberGlow", [(0, "#ffcc66", 0.55), (1, "#ff9a20", 0)])
DEFS.linear("cloth", [(0, "#e6c796"), (1, "#b99262")])
DEFS.linear("clockFace", [(0, "#fff8e6"), (1, "#ecd9b0")])
DEFS.linear("dawnSky", [(0, "#8fc3e6"), (0.45, "#ffe7b0"), (0.75, "#ffd27e"), (1, "#ffb95a")])
DEFS.linear("dawnWater", [(0, "#ffd79a"), (0.4, "#a8b7b8"), (1, "#58707a")])
DEFS.radial("sunGlow", [(0, "#fffbe8", 1), (0.25, "#fff0c0", 0.8), (1, "#ffd27e", 0)])
DEFS.radial("doorSpill", [(0, "#fff1c8", 0.75), (0.45, "#ffd690", 0.28), (1, "#ffc070", 0)])
DEFS.linear("shadeLamp", [(0, "#e9b25a"), (1, "#9c5a1e")], x2=1, y2=0)
DEFS.linear("cushion", [(0, "#2c6e67"), (1, "#123c38")])
DEFS.linear("rugBand", [(0, "#8a3324"), (1, "#5e1f16")])
DEFS.linear("pot", [(0, "#d0774a"), (1, "#8a3f22")], x2=1, y2=0)


# --------------------------------------------------------------------------------------------
# Cameras. A camera (s, tx, ty) shows room point (x, y) at view point (s x + tx, s y + ty).

ROOM = Camera(1.0, 0.0, 0.0)
DOOR_CAM = Camera(3.06, 118.3, -252.7)      # the door and its keypad
SAFE_CAM = Camera(4.0, -467.0, -163.0)      # the wall safe
JUG_CAM = Camera(3.6, -671.8, -303.6)       # the jug on the sideboard
DRAWER_CAM = Camera(2.9, -532.5, -401.6)    # the sideboard's locked drawer
CABINET_CAM = Camera(4.6, -1770.2, -495.6)  # the cabinet with the flask and the radio
FLASK_CAM = Camera(7.0, -2739.5, -773.0)    # the flask
RADIO_CAM = Camera(12.0, -5196.0, -1540.0)  # the radio
CLOCK_CAM = Camera(6.5, -2035.0, -2.5)      # the clock


# --------------------------------------------------------------------------------------------
# The room itself: wall, wainscot, floor boards, rug, the lamp and its light.

def floor_boards():
    bottom = 352.0
    xs = [VANISH[0] + 22 * i for i in range(-14, 15)]
    out = floor_lines(xs, VANISH, HORIZON, bottom, "#3e2209", 0.8, opacity=0.45)
    # staggered board ends, closer together toward the wall
    rows = [HORIZON + 140 * ((i / 9.0) ** 1.7) for i in range(1, 10)]
    out += board_ends(xs, rows, VANISH, HORIZON, lambda i, r: (i * 2 + r) % 5 == 0, "#3e2209", 0.7, opacity=0.4)
    # a lit edge on every board
    for x in xs:
        xb = depth_x(x, HORIZON, bottom, VANISH)
        out.append(line(x + 0.8, HORIZON, xb + 1.6, bottom, "#e6a862", 0.5, opacity=0.18))
    return "".join(out)


def rug():
    q = [(128, 280), (404, 280), (440, 340), (92, 340)]
    inner = quad_part(q, 0.05, 0.14, 0.95, 0.86)
    core = quad_part(q, 0.11, 0.3, 0.89, 0.7)
    out = [poly([(x + 4, y + 6) for x, y in q], "#1e0a04", opacity=0.45, filter=blur(3)),
           poly(q, "url(#rugBand)"), poly(inner, "#e8cf9a"), poly(quad_part(q, 0.07, 0.2, 0.93, 0.8),
                                                               "#6e2418"), poly(core, "#a9422c")]
    for i in range(5):
        u = 0.2 + 0.15 * i
        c = quad_point(q, u, 0.5)
        w, h = 15 - abs(i - 2) * 0.5, 8
        out.append(poly([(c[0], c[1] - h), (c[0] + w, c[1]), (c[0], c[1] + h), (c[0] - w, c[1])],
                        "#e8b75a" if i % 2 == 0 else "#f3dfb0"))
    # fringe
    for i in range(31):
        a = quad_point(q, i / 30, 1.0)
        out.append(line(a[0], a[1], a[0] - 0.4, a[1] + 4, "#e8cf9a", 1, opacity=0.8))
    return "".join(out)


def wainscot_panels():
    out = []
    for x in range(-40, 530, 64):
        out.append(box(x + 6, 160, x + 58, 196, "none", rx=2, stroke="#4a1c0e", stroke_width=1.6,
                       opacity=0.7))
        out.append(path(f"M{x + 7} 196.8 H{x + 59} V161", stroke="#c8724a", stroke_width=0.9,
                       opacity=0.45))
    return "".join(out)


def wall_paper():
    """Faint stencilled lozenges on the plaster, in rows."""
    out = []
    for row, y in enumerate(range(-14, 146, 26)):
        off = 13 if row % 2 else 0
        for x in range(-44 + off, 530, 26):
            out.append(path(f"M{x} {y - 5} L{x + 3.5} {y} L{x} {y + 5} L{x - 3.5} {y} Z", "#ffd2a4"))
    return g("".join(out), opacity=0.07)


def shell():
    wall = [wall_paper(),
           # cornice under the ceiling
           box(-60, -50, 540, -22, "#6e2c18"), box(-60, -24, 540, -20, "#c06a40"),
           box(-60, -20, 540, -17, "#4e1e10", opacity=0.8),
           box(-60, -17, 540, -9, "#2a0c04", opacity=0.18, filter=blur(3)),
           # wainscot and dado rail
           box(-60, 150, 540, HORIZON, "url(#wainscot)"), wainscot_panels(),
           box(-60, 146, 540, 151, "#5a2412"), box(-60, 146, 540, 147.6, "#d98a5a", opacity=0.55),
           box(-60, 151, 540, 155, "#2a0c04", opacity=0.25, filter=blur(1.5)),
           # skirting board
           box(-60, 201, 540, HORIZON, WAL_DARK), box(-60, 201, 540, 202.5, WAL_HI, opacity=0.5)]
    return room_shell(-60, -50, 540, HORIZON, 370, wall, floor_boards(), foot_fill="#1e0a02") + rug()


def lamp():
    x, y = LAMP_AT
    out = [line(x, -60, x, y - 20, "#2a140a", 1.2),
           box(x - 3, -22, x + 3, -19, "#4a2415"),
           box(x - 4, y - 21, x + 4, y - 15, "url(#brass)", rx=1),
           # the shade: ochre enamel, lit from within
           path(f"M{x - 9} {y - 15} L{x + 9} {y - 15} L{x + 23} {y} L{x - 23} {y} Z", "url(#shadeLamp)"),
           path(f"M{x - 9} {y - 15} L{x - 3} {y - 15} L{x - 15} {y} L{x - 23} {y} Z", "#ffd48a",
               opacity=0.35),
           ell(x, y, 23, 3.2, "#7a3e14"),
           ell(x, y + 0.6, 20, 2.6, "#fff3cf"),
           ell(x, y + 3, 6, 4, "#fffbea"),
           circ(x, y + 2, 46, "url(#lampHalo)")]
    return "".join(out)


def picture_frame():
    """A small painting of the marsh at dusk between the clock and the cabinet."""
    x1, y1, x2, y2 = 400, 42, 446, 84
    out = [box(x1 + 3, y1 + 4, x2 + 4, y2 + 5, "#1e0a04", opacity=0.45, filter=blur(1.5)),
           box(x1, y1, x2, y2, "url(#brassD)", rx=1),
           box(x1 + 3, y1 + 3, x2 - 3, y2 - 3, "#3a1a0c"),
           box(x1 + 4, y1 + 4, x2 - 4, y2 - 4, "#e49a6a"),
           box(x1 + 4, y1 + 4, x2 - 4, y1 + 14, "#6c4a78"),
           box(x1 + 4, y1 + 14, x2 - 4, y1 + 22, "#c4748a", opacity=0.8),
           circ(x2 - 12, y1 + 20, 3, "#ffe6b0"),
           path(f"M{x1 + 4} {y1 + 26} Q{x1 + 16} {y1 + 20} {x1 + 26} {y1 + 25} T{x2 - 4} {y1 + 24} "
               f"V{y2 - 4} H{x1 + 4} Z", "#4a3058"),
           box(x1 + 4, y1 + 28, x2 - 4, y2 - 4, "#38284a"),
           line(x1 + 10, y1 + 31, x1 + 30, y1 + 31, "#ffd8a0", 0.6, opacity=0.7),
           line(x1 + 14, y1 + 34, x1 + 34, y1 + 34, "#ffd8a0", 0.5, opacity=0.5)]
    for i, dx in enumerate((7, 10, 33, 36)):
        out.append(line(x1 + dx, y2 - 4, x1 + dx + 0.6, y2 - 14 - (i % 2) * 3, "#1e1226", 0.8))
    return "".join(out)


def quad_bezier(p0, p1, p2, t):
    return lerp(lerp(p0, p1, t), lerp(p1, p2, t), t)


def plant():
    """A fern in a pot at the right end of the sideboard."""
    x, y = 347.0, 154.0
    out = [ell(x + 3, y + 1, 13, 2.6, "#1e0a04", opacity=0.4, filter=blur(1.5)),
           path(f"M{x - 10} {y - 17} L{x + 10} {y - 17} L{x + 7.5} {y} L{x - 7.5} {y} Z", "url(#pot)"),
           box(x - 11, y - 19, x + 11, y - 15, "#c86e44", rx=1),
           box(x - 11, y - 19, x + 11, y - 18, "#f0a070", opacity=0.6)]
    base = (x, y - 18)
    fronds = [(-26, -4), (-24, -14), (26, -8), (22, -20), (-18, -28), (14, -31), (-8, -36), (4, -38)]
    for i, (dx, dy) in enumerate(fronds):
        tip = (x + dx, y - 18 + dy)
        mid = (x + dx * 0.35, y - 18 + dy * 0.9 - 6)
        ln = math.hypot(dx, dy)
        nx, ny = -dy / ln * 3.4, dx / ln * 3.4  # half the leaf's width, across it
        col, lit = ("#4f6c24", "#7a9438") if i % 2 else ("#6a8830", "#9ab24a")
        out.append(path(f"M{num(base[0])} {num(base[1])} Q{num(mid[0] + nx)} {num(mid[1] + ny)} {num(tip[0])} "
                        f"{num(tip[1])} Q{num(mid[0] - nx)} {num(mid[1] - ny)} {num(base[0])} {num(base[1])} Z",
                        col))
        out.append(path(f"M{num(base[0])} {num(base[1])} Q{num(mid[0] + nx * 0.5)} {num(mid[1] + ny * 0.5)} "
                        f"{num(tip[0])} {num(tip[1])}", lit, opacity=0.55))  # its lit half
        out.append(path(f"M{num(base[0])} {num(base[1])} Q{num(mid[0])} {num(mid[1])} {num(tip[0])} {num(tip[1])}",
                        stroke="#3a5418", stroke_width=0.45))
        for t in (0.35, 0.55, 0.75):  # the little leaflets that make it a fern
            px, py = quad_bezier(base, mid, tip, t)
            out.append(line(px, py, px + nx * 0.9, py + ny * 0.9, col, 0.9, stroke_linecap="round"))
            out.append(line(px, py, px - nx * 0.9, py - ny * 0.9, col, 0.9, stroke_linecap="round"))
    return "".join(out)


# --------------------------------------------------------------------------------------------
# The door, in the coordinates of its close view: leaf 155..345, keypad 370..426 x 88..172.

DOOR_LEAF = (155.0, -64.0, 345.0, 396.0)
KEY_LABELS = "123456789*0#"  # both keypads, read row by row


def keypad_keys(x, y, pitch, w, h):
    """Twelve turquoise keys in four rows of three, each with its digit, from (x, y)."""
    out = []
    for i, label in enumerate(KEY_LABELS):
        kx, ky = x + (i % 3) * pitch, y + (i // 3) * 12.5
        out += [box(kx, ky + h * 0.11, kx + w, ky + h * 1.1, TEAL_LO, rx=h * 0.25),
                box(kx, ky, kx + w, ky + h, "url(#tealKey)", rx=h * 0.25),
                text(kx + w / 2, ky + h * 0.82, label, h * 0.86, "#083a36")]
    return "".join(out)
DOOR_KEYPAD = (370.0, 88.0, 426.0, 172.0)


def raised_panel(x1, y1, x2, y2, b, face, lit, dark):
    """A raised door panel: bevels lit on the top and right (the lamp is up and to the right)."""
    out = [box(x1 - 2, y1 - 2, x2 + 2, y2 + 2, WAL_DEEP, opacity=0.7),
           poly([(x1, y1), (x2, y1), (x2 - b, y1 + b), (x1 + b, y1 + b)], lit),
           poly([(x2, y1), (x2, y2), (x2 - b, y2 - b), (x2 - b, y1 + b)], lit, opacity=0.8),
           poly([(x1, y2), (x2, y2), (x2 - b, y2 - b), (x1 + b, y2 - b)], dark),
           poly([(x1, y1), (x1 + b, y1 + b), (x1 + b, y2 - b), (x1, y2)], dark, opacity=0.85),
           box(x1 + b, y1 + b, x2 - b, y2 - b, face)]
    return "".join(out)


def door_panels(leaf_fill):
    x1, y1, x2, y2 = DOOR_LEAF
    out = [box(x1, y1, x2, y2, leaf_fill),
           box(x1, y1, x1 + 7, y2, "#000", opacity=0.18), box(x2 - 5, y1, x2, y2, "#ffd0a0",
                                                                  opacity=0.12)]
    for (a, b) in ((172, 228), (244, 300)):
        out.append(raised_panel(a, -44, b, 98, 12, "url(#walnutH)", WAL_HI, WAL_DEEP))
        out.append(raised_panel(a, 170, b, 372, 12, "url(#walnutH)", WAL_HI, WAL_DEEP))
    # grain on the stiles
    for gx in (163, 236, 322):
        out.append(path(f"M{gx} {y1} C{gx + 3} 60 {gx - 3} 200 {gx + 2} {y2}", stroke=WAL_DEEP,
                       stroke_width=1.2, opacity=0.35))
    return "".join(out)


def door_knob():
    return g(
        box(306, 104, 332, 184, "#1e0a04", rx=12, opacity=0.4, filter=blur(3), transform="translate(-5 4)"),
        box(306, 104, 332, 184, "url(#brassD)", rx=12),
        box(309, 107, 329, 181, "none", rx=10, stroke=BRASS_LO, stroke_width=1.2),
        circ(313, 147, 16, "#1e0a04", opacity=0.45, filter=blur(3)),
        circ(319, 140, 15, "url(#brassKnob)"),
        circ(319, 140, 15, "none", stroke=BRASS_LO, stroke_width=1.2),
        ell(323, 134, 5, 3.5, "#fff6d0", opacity=0.8),
        transform="translate(3 0)")


def door_keypad(lit=True):
    """The door's keypad: a brass plate with a small display and twelve turquoise keys."""
    x1, y1, x2, y2 = DOOR_KEYPAD
    out = [box(x1 - 4, y1 + 4, x2 - 2, y2 + 6, "#1e0a04", rx=7, opacity=0.5, filter=blur(3)),
           box(x1, y1, x2, y2, "url(#brassD)", rx=7),
           box(x1 + 3, y1 + 3, x2 - 3, y2 - 3, "#23140c", rx=5),
           box(x1 + 7, y1 + 8, x2 - 7, y1 + 22, "#0c2a26", rx=2),
           box(x1 + 7, y1 + 8, x2 - 7, y1 + 22, "none", rx=2, stroke=TEAL_LO, stroke_width=1)]
    if lit:
        out.append(text((x1 + x2) / 2, y1 + 19, "- -", 11, TEAL_HI, family="DejaVu Sans Mono"))
    out.append(keypad_keys(x1 + 9, y1 + 28, 14, 10, 9))
    for sx, sy in ((x1 + 5, y1 + 5), (x2 - 5, y1 + 5), (x1 + 5, y2 - 5), (x2 - 5, y2 - 5)):
        out.append(circ(sx, sy, 1.6, BRASS_LO))
    return "".join(out)


def outside_dawn():
    """What the open door shows: the marsh at sunrise and a boardwalk leading away."""
    x1, y1, x2, y2 = DOOR_LEAF
    hz = 200.0
    out = [box(x1, y1, x2, hz, "url(#dawnSky)"),
           circ(262, hz - 4, 120, "url(#sunGlow)"),
           circ(262, hz + 2, 20, "#fffdf2"),
           # far treeline and reeds
           path(f"M{x1} {hz} L{x1} {hz - 14} Q180 {hz - 26} 200 {hz - 12} Q214 {hz - 20} 228 {hz - 8} "
               f"L{x2 - 70} {hz - 6} Q300 {hz - 24} 318 {hz - 10} Q332 {hz - 18} {x2} {hz - 12} L{x2} {hz} Z",
               "#b0887a", opacity=0.75),
           box(x1, hz, x2, y2, "url(#dawnWater)"),
           path(f"M240 {hz + 4} L284 {hz + 4} L300 {hz + 60} L224 {hz + 60} Z", "#fff6d8", opacity=0.55),
           # boardwalk
           path(f"M252 {hz} L272 {hz} L{x2 - 10} {y2} L{x1 + 30} {y2} Z", "#9c6a3a"),
           path(f"M252 {hz} L256 {hz} L{x1 + 70} {y2} L{x1 + 30} {y2} Z", "#d3a068")]
    for i in range(1, 14):
        t = (i / 14.0) ** 1.6
        y = hz + (y2 - hz) * t
        xa = 252 + (x1 + 30 - 252) * t
        xb = 272 + (x2 - 10 - 272) * t
        out.append(line(xa, y, xb, y, "#5c3a1c", 0.6 + 2.5 * t, opacity=0.8))
    for i, rx in enumerate((168, 178, 190, 318, 330, 338)):
        top = hz - 30 - (i % 3) * 14
        out.append(path(f"M{rx} {y2 - 120} Q{rx + 3} {top + 40} {rx + 1} {top}", stroke="#4a3a30",
                       stroke_width=2.4, opacity=0.85))
        out.append(box(rx - 2, top, rx + 3.5, top + 18, "#5a3a28", rx=2.5))
    return "".join(out)


def door(open_):
    x1, y1, x2, y2 = DOOR_LEAF
    fx1, fx2, fy = x1 - 22, x2 + 22, y1 - 22
    out = [  # shadow the frame casts on the wall (away from the lamp, to the left)
        box(fx1 - 10, fy + 4, fx2 - 14, y2, "#1e0a04", opacity=0.4, filter=blur(6)),
        # architrave
        box(fx1, fy, fx2, y2, "url(#walnutHR)"),
        box(fx1 + 5, fy + 5, fx2 - 5, y2, "none", stroke=WAL_DEEP, stroke_width=2, opacity=0.6),
        box(fx2 - 6, fy, fx2, y2, WAL_HI, opacity=0.45),
        box(x1 - 4, y1 - 4, x2 + 4, y2, WAL_DEEP)]
    if not open_:
        out.append(door_panels("url(#walnutHR)"))
        out.append(door_knob())
    else:
        out.append(outside_dawn())
        # light from outside on the jambs
        out.append(box(x1 - 4, y1, x1 + 4, y2, "#ffe2a8", opacity=0.55))
        out.append(box(x2 - 4, y1, x2 + 4, y2, "#ffe2a8", opacity=0.55))
        # the leaf swung into the room on its left hinges, seen from inside
        leaf = [(x1, y1), (x1 - 88, y1 - 40), (x1 - 88, y2 + 44), (x1, y2)]
        out.append(poly([(x, y + 6) for x, y in leaf], "#1e0a04", opacity=0.45, filter=blur(6),
                        transform="translate(-6 0)"))
        out.append(poly(leaf, "url(#walnutH)"))
        for (u1, u2) in ((0.1, 0.45), (0.55, 0.9)):
            for (v1, v2) in ((0.05, 0.39), (0.52, 0.94)):
                out.append(poly(quad_part(leaf, u1, v1, u2, v2), WAL_DEEP, opacity=0.55))
                out.append(poly(quad_part(leaf, u1 + 0.03, v1 + 0.012, u2 - 0.03, v2 - 0.012), WAL_LIT,
                                opacity=0.8))
        out.append(poly([(x1 - 88, y1 - 40), (x1 - 96, y1 - 42), (x1 - 96, y2 + 46), (x1 - 88, y2 + 44)],
                        WAL_DEEP))
        kx, ky = quad_point(leaf, 0.86, 0.48)
        out.append(circ(kx, ky, 14, "url(#brassKnob)"))
        out.append(circ(x1 + 60, 150, 260, "url(#doorSpill)", opacity=0.6))
    out.append(door_keypad())
    return "".join(out)


# --------------------------------------------------------------------------------------------
# The wall safe, in the coordinates of its close view: body 77..397 x -3..317,
# keypad 205..313 x 105..193, the key 200..300 x 100..200 when open.

SAFE_BODY = (77.0, -3.0, 397.0, 317.0)
SAFE_DOOR = (100.0, 20.0, 374.0, 294.0)
SAFE_KEYPAD = (206.0, 106.0, 312.0, 192.0)


def safe_keypad():
    x1, y1, x2, y2 = SAFE_KEYPAD
    out = [box(x1 + 4, y1 + 5, x2 + 4, y2 + 6, "#000", rx=8, opacity=0.5, filter=blur(3)),
           box(x1, y1, x2, y2, "url(#brassD)", rx=8),
           box(x1 + 4, y1 + 4, x2 - 4, y2 - 4, "#1c1d20", rx=5),
           box(x1 + 10, y1 + 9, x2 - 10, y1 + 27, "#0c2a26", rx=3),
           box(x1 + 10, y1 + 9, x2 - 10, y1 + 27, "none", rx=3, stroke=TEAL_LO, stroke_width=1.2),
           text((x1 + x2) / 2, y1 + 23.5, "- -", 14, TEAL_HI, family="DejaVu Sans Mono")]
    out.append(keypad_keys(x1 + 15, y1 + 33, 27, 22, 9.5))
    return "".join(out)


def safe_wheel(cx, cy, r):
    out = [circ(cx - 4, cy + 6, r + 4, "#000", opacity=0.45, filter=blur(3))]
    for k in range(3):
        a = math.radians(90 + k * 120 + 20)
        ex, ey = cx + r * math.cos(a), cy - r * math.sin(a)
        out.append(line(cx, cy, ex, ey, BRASS_LO, 9, stroke_linecap="round"))
        out.append(line(cx, cy, ex, ey, "url(#brass)", 6, stroke_linecap="round"))
        out.append(circ(ex, ey, 8, "url(#brassKnob)"))
    out.append(circ(cx, cy, r * 0.42, "url(#brassKnob)"))
    out.append(circ(cx, cy, r * 0.42, "none", stroke=BRASS_LO, stroke_width=1.5))
    out.append(circ(cx, cy, r * 0.16, BRASS_LO))
    return "".join(out)


def safe_key():
    """The little drawer key hanging on its hook inside the safe: 200..300 x 100..200."""
    return g(
        box(243, 100, 257, 107, "url(#brass)", rx=2),
        path("M250 104 V112", stroke=BRASS_LO, stroke_width=3),
        key_shape(),
        transform="translate(0 0)")


def key_shape():
    """A brass key hanging bow up, bow centred at (250, 128), with a turquoise tag."""
    return "".join([
        # shadow on the back wall
        g(circ(250, 128, 20, "#000"), box(246, 146, 254, 192, "#000"), box(254, 174, 268, 192, "#000"),
            opacity=0.45, filter=blur(3), transform="translate(-5 5)"),
        # tag on its string
        path("M262 122 Q276 126 280 140", stroke=PAPER_SHADE, stroke_width=1.6),
        path("M272 138 L290 138 L296 146 L296 178 L272 178 Z", "url(#teal)"),
        path("M272 138 L290 138 L296 146 L296 178 L272 178 Z", stroke=TEAL_LO, stroke_width=1.2),
        circ(280, 145, 2.6, "#0b3a36"),
        box(276, 154, 292, 157, TEAL_HI, opacity=0.7), box(276, 161, 289, 164, TEAL_HI, opacity=0.7),
        # bow, shank and bit
        circ(250, 128, 20, "url(#brassKnob)"),
        circ(250, 128, 20, "none", stroke=BRASS_LO, stroke_width=1.6),
        circ(250, 128, 9, "#141416"),
        circ(250, 128, 9, "none", stroke=BRASS_LO, stroke_width=1.2),
        box(246, 146, 254, 192, "url(#brassD)", rx=2),
        box(244, 145, 256, 150, "url(#brass)", rx=1.5),
        path("M254 174 H268 V179 H263 V183 H268 V192 H254 Z", "url(#brassD)"),
        path("M254 174 H268 V179 H263 V183 H268 V192 H254", stroke=BRASS_LO, stroke_width=1),
        line(248, 150, 248, 190, BRASS_HI, 1.4, opacity=0.8),
    ])


def safe(state):
    """state: 'closed', 'open' (key inside) or 'empty' (key taken)."""
    bx1, by1, bx2, by2 = SAFE_BODY
    dx1, dy1, dx2, dy2 = SAFE_DOOR
    out = [  # the recess casts a shadow down and to the left (the lamp is up and to the right)
        box(bx1 - 14, by1 + 6, bx2 - 6, by2 + 16, "#1e0a04", opacity=0.55, filter=blur(10)),
        box(bx1 - 8, by1 - 8, bx2 + 8, by2 + 8, "#5e2614", rx=6),
        box(bx1 - 8, by1 - 8, bx2 + 8, by1 - 4, "#d98a5a", opacity=0.4),
        box(bx1, by1, bx2, by2, "url(#steel)", rx=10),
        box(bx1 + 3, by1 + 3, bx2 - 3, by2 - 3, "none", rx=8, stroke=STEEL_HI, stroke_width=1.4,
            opacity=0.7)]
    for sx, sy in ((bx1 + 12, by1 + 12), (bx2 - 12, by1 + 12), (bx1 + 12, by2 - 12), (bx2 - 12, by2 - 12)):
        out.append(circ(sx, sy, 3.4, STEEL_LO))
        out.append(circ(sx - 0.8, sy - 0.8, 2.2, STEEL_HI))
    if state == "closed":
        out += [box(dx1 - 3, dy1 - 3, dx2 + 3, dy2 + 3, "#141416", rx=7),
                box(dx1, dy1, dx2, dy2, "url(#steelDoor)", rx=6),
                box(dx1 + 2, dy1 + 2, dx2 - 2, dy1 + 4, "#ffffff", opacity=0.18),
                box(dx2 - 4, dy1 + 2, dx2 - 2, dy2 - 2, "#ffffff", opacity=0.15)]
        for hy in (56, 228):  # hinges on the left
            out.append(box(dx1 - 9, hy, dx1 + 3, hy + 44, "url(#steel)", rx=4))
            out.append(box(dx1 - 9, hy, dx1 + 3, hy + 44, "none", rx=4, stroke=STEEL_LO, stroke_width=1))
        # maker's plate
        out += [box(138, 44, 336, 74, "url(#brassD)", rx=4),
                box(141, 47, 333, 71, "none", rx=3, stroke=BRASS_LO, stroke_width=1),
                text(237, 65, "QUILLMARSH & CO.", 15, "#4a2c0a",
                      family="DejaVu Serif"),
                safe_keypad(),
                safe_wheel(259, 246, 30)]
    else:
        # the inside: dark steel walls in perspective, lit from the front right
        back = (138.0, 52.0, 336.0, 264.0)
        out += [box(dx1 - 3, dy1 - 3, dx2 + 3, dy2 + 3, "#0d0d0f", rx=6),
                poly([(dx1, dy1), (dx2, dy1), (back[2], back[1]), (back[0], back[1])], "#2a2b2e"),
                poly([(dx1, dy1), (back[0], back[1]), (back[0], back[3]), (dx1, dy2)], "#4a4c50"),
                poly([(dx2, dy1), (dx2, dy2), (back[2], back[3]), (back[2], back[1])], "#1e1f22"),
                poly([(dx1, dy2), (back[0], back[3]), (back[2], back[3]), (dx2, dy2)], "#3a3c40"),
                box(back[0], back[1], back[2], back[3], "url(#steelIn)"),
                # a velvet-lined floor with coins and a rolled deed
                poly([(dx1 + 4, dy2 - 2), (back[0] + 3, back[3] - 2), (back[2] - 3, back[3] - 2),
                      (dx2 - 4, dy2 - 2)], "url(#cushion)", opacity=0.9)]
        for i, (cx, n) in enumerate(((160, 4), (182, 6), (204, 3))):
            for k in range(n):
                cy = 272 - k * 4.5 - i * 1.5
                out.append(ell(cx, cy + 1.6, 11, 3.6, BRASS_LO))
                out.append(ell(cx, cy, 11, 3.6, "url(#brass)"))
        out += [g(box(282, 252, 346, 266, "url(#paper)", rx=7),
                    ell(282, 259, 4, 7, PAPER_SHADE), box(306, 251, 312, 267, "#a8322a"),
                    transform="rotate(-4 314 259)")]
        if state == "open":
            out.append(safe_key())
        else:
            out += [box(243, 100, 257, 107, "url(#brass)", rx=2),
                    path("M250 104 V114 Q250 120 256 119", stroke=BRASS_LO, stroke_width=3,
                        stroke_linecap="round")]
        # the door, swung open toward the viewer on its left hinges: its inner face
        d = [(dx1, dy1), (dx1, dy2), (dx1 - 78, dy2 + 40), (dx1 - 78, dy1 - 36)]
        out += [poly([(x - 8, y + 10) for x, y in d], "#000", opacity=0.45, filter=blur(6)),
                poly(d, "#55595e"),
                poly([(dx1 - 78, dy1 - 36), (dx1 - 90, dy1 - 34), (dx1 - 90, dy2 + 38), (dx1 - 78, dy2 + 40)],
                     "#2e3033"),
                poly(quad_part([d[3], d[0], d[1], d[2]], 0.12, 0.1, 0.88, 0.9), "#3f4247")]
        for v in (0.25, 0.5, 0.75):  # the bolts
            a = quad_point([d[3], d[0], d[1], d[2]], 0.2, v)
            b = quad_point([d[3], d[0], d[1], d[2]], 1.05, v)
            out.append(line(a[0], a[1], b[0], b[1], "#8b9096", 7, stroke_linecap="round"))
            out.append(line(a[0], a[1] - 1.5, b[0], b[1] - 1.5, "#c0c5ca", 1.6, opacity=0.7))
    return "".join(out)


# --------------------------------------------------------------------------------------------
# The jug on the sideboard, in the coordinates of its close view (within 150..400 x 0..270).

JUG_BODY = ("M214 36 C218 56 220 66 214 86 C196 126 190 178 204 222 C210 242 216 250 226 255 "
            "Q275 262 324 255 C334 250 340 242 346 222 C360 178 354 126 336 86 C330 66 332 56 336 36 Z")
JUG_WATER_TOP = 74.0


def jug(full, shadow=True):
    out = []
    if shadow:
        out.append(ell(278, 258, 86, 11, "#1e0a04", opacity=0.5, filter=blur(6)))
        if full:
            out.append(ell(290, 258, 50, 6, WATER_HI, opacity=0.25, filter=blur(3)))
    # handle: turquoise enamel
    handle = "M334 70 C398 62 404 150 346 200"
    out += [path(handle, stroke=TEAL_LO, stroke_width=20, stroke_linecap="round"),
            path(handle, stroke="url(#teal)", stroke_width=15, stroke_linecap="round"),
            path("M340 72 C388 68 394 140 352 190", stroke=TEAL_GLOW, stroke_width=3, opacity=0.6,
                stroke_linecap="round")]
    out.append(el("clipPath", path(JUG_BODY, "#000"), id="jugInside"))
    if full:
        out.append(g(box(180, JUG_WATER_TOP, 370, 270, "url(#water)"),
                       box(180, 230, 370, 270, WATER_LO, opacity=0.35),
                       path("M212 120 C206 160 210 200 222 236", stroke=WATER_HI, stroke_width=6, opacity=0.5),
                       clip_path="url(#jugInside)"))
        out.append(ell(275, JUG_WATER_TOP, 59, 8, WATER_HI, opacity=0.85))
        out.append(ell(275, JUG_WATER_TOP + 1, 52, 5.5, "#c6e6ff", opacity=0.6))
    # the glass itself
    out += [path(JUG_BODY, "url(#glass)"),
            path(JUG_BODY, stroke="#f4fbff", stroke_width=3.2, opacity=0.85),
            path(JUG_BODY, stroke="#5a7078", stroke_width=1, opacity=0.5),
            path("M226 104 C214 144 212 190 222 228", stroke="#ffffff", stroke_width=7, opacity=0.55,
                stroke_linecap="round"),
            path("M332 110 C342 150 342 196 332 234", stroke="#ffffff", stroke_width=2.4, opacity=0.45,
                stroke_linecap="round"),
            ell(275, 253, 48, 5, "#ffffff", opacity=0.25)]
    # rim with a turquoise band and the spout on the left
    spout = "M226 27 C206 26 190 22 176 15 C182 28 196 40 215 45"
    out += [path(spout + " Z", "url(#glass)"), path(spout + " Z", "#ffffff", opacity=0.18),
            path(spout, stroke="#f4fbff", stroke_width=3, opacity=0.9),
            path("M226 27 C206 26 190 22 176 15", stroke=TEAL_LO, stroke_width=7, stroke_linecap="round"),
            path("M226 26 C206 25 190 21 176 14", stroke="url(#teal)", stroke_width=4.5,
                stroke_linecap="round"),
            ell(275, 34, 61, 9, "none", stroke=TEAL_LO, stroke_width=8),
            ell(275, 33, 61, 9, "none", stroke="url(#teal)", stroke_width=5.5),
            ell(275, 32, 61, 9, "none", stroke=TEAL_GLOW, stroke_width=1.2, opacity=0.7)]
    return "".join(out)


# --------------------------------------------------------------------------------------------
# The sideboard, in the coordinates of the locked drawer's close view: drawer 62..468 x 103..248.

DRAWER = (62.0, 103.0, 468.0, 248.0)


def drawer_front(x1, y1, x2, y2):
    w, h = x2 - x1, y2 - y1
    cx, cy = (x1 + x2) / 2, (y1 + y2) / 2
    k = w / 406.0
    out = [box(x1, y1, x2, y2, "url(#walnutV)", rx=4 * k),
           box(x1 + 4 * k, y1 + 3 * k, x2 - 4 * k, y1 + 6 * k, WAL_HI, opacity=0.5),
           box(x1 + 14 * k, y1 + 14 * k, x2 - 14 * k, y2 - 14 * k, "none", rx=3 * k, stroke=WAL_DEEP,
               stroke_width=3 * k, opacity=0.7),
           box(x1 + 16 * k, y1 + 16 * k, x2 - 16 * k, y2 - 12 * k, "none", rx=3 * k, stroke=WAL_HI,
               stroke_width=1.2 * k, opacity=0.35)]
    for gy in (0.3, 0.55, 0.8):  # grain
        yy = y1 + h * gy
        out.append(path(f"M{num(x1 + 20 * k)} {num(yy)} C{num(x1 + w * 0.3)} {num(yy - 6 * k)} "
                       f"{num(x1 + w * 0.6)} {num(yy + 6 * k)} {num(x2 - 20 * k)} {num(yy - 2 * k)}",
                       stroke=WAL_DEEP, stroke_width=1.4 * k, opacity=0.3))
    # bail pulls
    for px in (x1 + w * 0.19, x1 + w * 0.81):
        out += [box(px - 22 * k, cy - 13 * k, px + 22 * k, cy + 2 * k, "#1e0a04", rx=6 * k, opacity=0.45,
                    filter=blur(1.5)),
                circ(px - 16 * k, cy - 8 * k, 5 * k, "url(#brassKnob)"),
                circ(px + 16 * k, cy - 8 * k, 5 * k, "url(#brassKnob)"),
                path(f"M{num(px - 16 * k)} {num(cy - 6 * k)} Q{num(px)} {num(cy + 22 * k)} "
                    f"{num(px + 16 * k)} {num(cy - 6 * k)}", stroke=BRASS_LO, stroke_width=5 * k),
                path(f"M{num(px - 16 * k)} {num(cy - 7 * k)} Q{num(px)} {num(cy + 20 * k)} "
                    f"{num(px + 16 * k)} {num(cy - 7 * k)}", stroke=BRASS_HI, stroke_width=2.2 * k)]
    # the keyhole: a brass escutcheon with a turquoise enamel ring
    out += [ell(cx - 3 * k, cy + 4 * k, 26 * k, 32 * k, "#1e0a04", opacity=0.45, filter=blur(3)),
            ell(cx, cy, 24 * k, 30 * k, "url(#brassD)"),
            ell(cx, cy, 18 * k, 24 * k, "url(#teal)"),
            ell(cx, cy, 18 * k, 24 * k, "none", stroke=TEAL_LO, stroke_width=1.4 * k),
            ell(cx, cy, 13 * k, 19 * k, "url(#brass)"),
            circ(cx, cy - 5 * k, 5.5 * k, "#120703"),
            path(f"M{num(cx - 3 * k)} {num(cy - 3 * k)} L{num(cx + 3 * k)} {num(cy - 3 * k)} "
                f"L{num(cx + 5 * k)} {num(cy + 11 * k)} L{num(cx - 5 * k)} {num(cy + 11 * k)} Z", "#120703")]
    return "".join(out)


def drawer_inside(x1, y1, x2, y2, front_top, fx1, fx2):
    """The pulled-out drawer seen from above: its sides, its floor and what lies in it."""
    out = [box(x1, y1, x2, y2, "#120703"),
           poly([(x1 + 8, y1 + 6), (x2 - 8, y1 + 6), (fx2 - 14, front_top), (fx1 + 14, front_top)],
                "#c79a62"),
           poly([(x1 + 8, y1 + 6), (x2 - 8, y1 + 6), (x2 - 8, y1 + 16), (x1 + 8, y1 + 16)], "#8a5a30"),
           poly([(x1, y1 + 2), (x1 + 8, y1 + 6), (fx1 + 14, front_top), (fx1, front_top)], WAL_LIT),
           poly([(x2, y1 + 2), (x2 - 8, y1 + 6), (fx2 - 14, front_top), (fx2, front_top)], WAL)]
    # a card that ties the door to the safe: the same little safe as on the wood, read backwards
    card = [(96, 112), (336, 108), (342, 196), (90, 200)]
    out.append(g(
        poly([(x + 6, y + 5) for x, y in card], "#1e0a04", opacity=0.35, filter=blur(3)),
        poly(card, "url(#paper)"),
        poly(card, "none", stroke=TEAL, stroke_width=2),
        text(160, 148, "DOOR", 30, INK, family=SERIF),
        text(232, 148, "=", 30, INK, family=SERIF),
        safe_sign(254, 118, 0.36, INK),
        # a U-turn arrow: the other way round
        path("M146 184 h112 a10 10 0 0 0 0 -20", stroke="#b3261a", stroke_width=3.4, stroke_linecap="round"),
        path("M138 184 l12 -8 v16 z", "#b3261a"),
        text(210, 180, "backwards", 16, "#b3261a", family=SERIF, font_style="italic"),
        transform="rotate(-1 216 154)"))
    out.append(g(
        path("M350 190 C370 162 412 148 450 150 C434 158 416 172 392 180 C380 186 366 190 350 190 Z",
            "#1e0a04", opacity=0.35, filter=blur(3), transform="translate(-3 5)"),
        path("M350 190 C370 162 412 148 450 150 C434 158 416 172 392 180 C380 186 366 190 350 190 Z",
            "url(#brassD)"),
        path("M350 190 C380 174 416 158 450 150", stroke=BRASS_LO, stroke_width=1.6),
        path("M372 178 L380 168 M392 172 L402 160 M412 164 L424 154 M386 180 L398 178 M408 170 L420 168",
            stroke=BRASS_LO, stroke_width=1.1, opacity=0.8),
        path("M350 190 L338 198", stroke=BRASS_LO, stroke_width=3, stroke_linecap="round")))
    return "".join(out)


def sideboard(drawer_open):
    x1, y1, x2, y2 = DRAWER
    out = [  # floor shadow and the shadow on the wainscot behind
        ell(265, 372, 300, 24, "#1e0a04", opacity=0.55, filter=blur(10)),
        box(-10, 40, 540, 330, "#1e0a04", opacity=0.35, filter=blur(10), transform="translate(0 8)"),
        # legs
        path("M14 312 H42 L38 340 Q36 360 30 368 H26 Q20 360 18 340 Z", "url(#walnutH)"),
        path("M488 312 H516 L512 340 Q510 360 504 368 H500 Q494 360 492 340 Z", "url(#walnutH)"),
        # carcass with its apron
        box(1, 80, 529, 312, "url(#walnutV)"),
        path("M1 300 Q60 324 130 306 Q200 290 265 312 Q330 290 400 306 Q470 324 529 300 V312 H1 Z",
            WAL_DARK),
        box(1, 80, 12, 312, "#000", opacity=0.15), box(518, 80, 529, 312, "#000", opacity=0.15),
        box(10, 258, 520, 262, WAL_DEEP, opacity=0.6), box(10, 262, 520, 264, WAL_HI, opacity=0.35),
        # the top: its surface seen from above and its rounded front edge
        poly([(1, 27.6), (529, 27.6), (540.5, 62.4), (-10.5, 62.4)], "url(#walnutTop)"),
        poly([(1, 27.6), (529, 27.6), (529.5, 30), (0.5, 30)], WAL_DEEP, opacity=0.5),
        box(-10.5, 62.4, 540.5, 80, "url(#walnutV)", rx=6),
        box(-10.5, 63, 540.5, 66, WAL_HI, opacity=0.6),
        box(-8, 78, 538, 86, "#1e0a04", opacity=0.4, filter=blur(3)),
        box(x1 - 6, y1 - 6, x2 + 6, y2 + 6, WAL_DEEP, rx=5)]
    if not drawer_open:
        out.append(drawer_front(x1, y1, x2, y2))
    else:
        fx1, fy1, fx2, fy2 = 30.0, 204.0, 500.0, 370.0  # slid out toward us: lower and bigger
        out.append(drawer_inside(x1, y1, x2, y2, fy1, fx1, fx2))
        out.append(box(fx1 - 4, fy1 + 6, fx2 + 4, fy2 + 14, "#1e0a04", opacity=0.5, filter=blur(6)))
        out.append(drawer_front(fx1, fy1, fx2, fy2))
    return "".join(out)


# --------------------------------------------------------------------------------------------
# The cabinet, in the coordinates of its close view: flask 120..240, radio 240..400.

def cabinet():
    out = [  # shadow on the wall to the right (the lamp is to the left)
        box(96, -50, 460, 590, "#1e0a04", opacity=0.5, filter=blur(18), transform="translate(18 6)"),
        ell(276, 580, 230, 26, "#1e0a04", opacity=0.55, filter=blur(10)),
        # crown
        box(64, -70, 448, -16, "url(#walnutV)"),
        box(60, -40, 452, -28, WAL_LIT), box(60, -40, 452, -37, WAL_HI, opacity=0.7),
        box(70, -22, 442, -14, WAL_DEEP),
        # sides
        box(79, -16, 107, 580, "url(#walnutH)"), box(405, -16, 433, 580, "url(#walnutH)"),
        box(79, -16, 84, 580, WAL_HI, opacity=0.4),
        # the open shelf: back boards in shade, darker toward the right and under the crown
        box(107, -16, 405, 204, "#4e2616"),
        box(107, -16, 405, 204, "url(#walnutH)", opacity=0.55)]
    for bx in range(132, 405, 44):
        out.append(line(bx, -16, bx, 204, WAL_DEEP, 2, opacity=0.6))
        out.append(line(bx + 1.5, -16, bx + 1.5, 204, WAL_LIT, 0.8, opacity=0.35))
    out += [box(107, -16, 405, 30, "#120703", opacity=0.5, filter=blur(10)),
            box(380, -16, 405, 204, "#120703", opacity=0.35, filter=blur(6)),
            # floor of the shelf and its lip
            poly([(107, 204), (405, 204), (415, 224), (97, 224)], "#93552f"),
            poly([(107, 204), (405, 204), (415, 224), (97, 224)], "url(#walnutTop)", opacity=0.6),
            box(72, 224, 440, 254, "url(#walnutV)", rx=3),
            box(72, 225, 440, 228, WAL_HI, opacity=0.6),
            box(80, 252, 432, 260, "#1e0a04", opacity=0.45, filter=blur(3)),
            # drawers
            box(79, 254, 433, 580, WAL_DARK)]
    for (dy1, dy2) in ((264, 392), (402, 530)):
        out += [box(94, dy1, 418, dy2, "url(#walnutV)", rx=4),
                box(98, dy1 + 3, 414, dy1 + 6, WAL_HI, opacity=0.45),
                box(106, dy1 + 12, 406, dy2 - 12, "none", rx=3, stroke=WAL_DEEP, stroke_width=2.4,
                    opacity=0.6)]
        for px in (180, 332):
            cy = (dy1 + dy2) / 2
            out += [circ(px + 3, cy + 4, 12, "#1e0a04", opacity=0.5, filter=blur(1.5)),
                    circ(px, cy, 11, "url(#brassKnob)"),
                    circ(px, cy, 11, "none", stroke=BRASS_LO, stroke_width=1.2)]
    return "".join(out)


# --------------------------------------------------------------------------------------------
# The flask, in the coordinates of its close view: within 100..350 x 0..320; the wood floats
# up to its neck at 150..300 x 0..150 once it is filled.

FLASK_BODY = ("M186 30 L186 128 C186 158 146 178 145 236 C144 282 160 300 182 309 "
              "Q225 316 268 309 C290 300 306 282 305 236 C304 178 264 158 264 128 L264 30 Z")
FLASK_WATER_TOP = 72.0


def wood_block(x, y, w, h, rot=0.0, marks=True, wet=False):
    """The piece of wood: a light oak block; its carving shows at close range only."""
    out = [box(x, y, x + w, y + h, "url(#oak)", rx=h * 0.28),
           box(x, y, x + w, y + h, "none", rx=h * 0.28, stroke="#8a5a2a", stroke_width=1.3)]
    for k in (0.3, 0.62):
        yy = y + h * k
        out.append(path(f"M{num(x + 3)} {num(yy)} C{num(x + w * 0.35)} {num(yy - 2)} {num(x + w * 0.65)} "
                       f"{num(yy + 2)} {num(x + w - 3)} {num(yy)}", stroke="#9c6a36", stroke_width=0.8,
                       opacity=0.7))
    if marks:
        out.append(text(x + w / 2, y + h * 0.72, "27", h * 0.62, "#5a3312", opacity=0.75))
    if wet:
        out.append(box(x, y + h * 0.55, x + w, y + h, WATER, rx=h * 0.25, opacity=0.35))
    return g("".join(out), transform=f"rotate({num(rot)} {num(x + w / 2)} {num(y + h / 2)})")


def flask(state):
    """state: 'empty' (the wood lies at the bottom), 'filled' (it floats in the neck), 'nowood'."""
    out = [  # shadow cast to the right on the shelf floor and the back boards
        path("M170 306 Q260 292 360 300 Q380 312 350 318 Q250 326 170 316 Z", "#120703", opacity=0.5,
            filter=blur(6)),
        path(FLASK_BODY, "#120703", opacity=0.25, filter=blur(10), transform="translate(26 -4)")]
    out.append(el("clipPath", path(FLASK_BODY, "#000"), id="flaskInside"))
    if state == "empty":
        out.append(wood_block(196, 286, 58, 20, rot=-5, marks=False))
    else:
        out.append(g(box(130, FLASK_WATER_TOP, 320, 320, "url(#water)"),
                       box(130, 270, 320, 320, WATER_LO, opacity=0.3),
                       path("M164 200 C158 240 166 280 186 300", stroke=WATER_HI, stroke_width=8, opacity=0.5),
                       clip_path="url(#flaskInside)"))
        out.append(ell(225, FLASK_WATER_TOP, 37, 5, WATER_HI, opacity=0.9))
        if state == "filled":
            out += [ell(225, FLASK_WATER_TOP + 1, 33, 3.6, "none", stroke="#e6f4ff", stroke_width=1.4,
                         opacity=0.8),
                    wood_block(197, FLASK_WATER_TOP - 16, 56, 26, rot=-7, marks=True, wet=True)]
    out += [path(FLASK_BODY, "url(#glass)"),
            path(FLASK_BODY, stroke="#f4fbff", stroke_width=3, opacity=0.85),
            path(FLASK_BODY, stroke="#42585f", stroke_width=1, opacity=0.5),
            path("M172 200 C160 230 162 270 180 294", stroke="#ffffff", stroke_width=8, opacity=0.5,
                stroke_linecap="round"),
            path("M193 44 V124", stroke="#ffffff", stroke_width=4, opacity=0.5, stroke_linecap="round"),
            path("M292 210 C298 240 294 270 282 290", stroke="#ffffff", stroke_width=2.4, opacity=0.35,
                stroke_linecap="round"),
            # lip
            ell(225, 30, 45, 7, "url(#glass)"),
            ell(225, 30, 45, 7, "none", stroke="#f4fbff", stroke_width=3.4, opacity=0.9),
            ell(225, 31, 38, 4.5, "none", stroke="#6a8088", stroke_width=1, opacity=0.6)]
    return "".join(out)


# --------------------------------------------------------------------------------------------
# The radio, in the coordinates of its close view: body 60..420 x 20..320. Its display shows
# the door's code; a note taped to it says so.

RADIO_SHELL = "M60 320 V80 Q60 20 120 20 H360 Q420 20 420 80 V320 Z"


def radio_note():
    """A paper note taped over the speaker: a sketch of the jug poured into the flask, and the
    piece of wood that floats up in it."""
    ink = INK
    body = [box(106, 98, 238, 236, "#1e0a04", opacity=0.4, filter=blur(3), transform="translate(3 5)"),
            box(106, 98, 238, 236, "url(#paper)", rx=2),
            box(106, 98, 238, 236, "none", rx=2, stroke=PAPER_SHADE, stroke_width=1.2),
            # the jug, tipped, pouring
            g(path("M-14 -18 C-12 -6 -18 6 -14 18 H14 C18 6 12 -6 14 -18 Z", "none", stroke=ink, stroke_width=3.4),
              path("M14 -12 C26 -12 26 8 14 8", stroke=ink, stroke_width=3),
              path("M-14 -18 L-22 -24", stroke=ink, stroke_width=3, stroke_linecap="round"),
              transform="translate(146 132) rotate(-50)"),
            path("M128 142 Q126 162 170 168", stroke=WATER, stroke_width=3.4, stroke_dasharray="5 4"),
            # the flask, with water and the wood floating at its neck
            path("M182 150 V174 C182 180 166 186 166 206 C166 220 176 226 194 226 C212 226 222 220 222 206 "
                 "C222 186 206 180 206 174 V150", "none", stroke=ink, stroke_width=3.4),
            path("M168 196 C168 218 178 224 194 224 C210 224 220 218 220 196 Z", WATER, opacity=0.55),
            box(184, 154, 204, 162, OCHRE, rx=2, stroke=ink, stroke_width=1.6),
            path("M194 176 v-10 m-5 5 l5 -6 l5 6", stroke=ink, stroke_width=2.2, stroke_linecap="round",
                 stroke_linejoin="round"),
            # tape
            box(96, 90, 136, 106, "#f2e4b8", opacity=0.75, transform="rotate(-24 116 98)"),
            box(208, 90, 248, 106, "#f2e4b8", opacity=0.75, transform="rotate(22 228 98)")]
    return g("".join(body), transform="rotate(-4 172 167)")


def tuning_scale(x1, y1, x2, y2):
    """The radio's lit dial: wavebands and a needle, nothing to read as a code."""
    out = []
    for k in range(25):
        x = x1 + 12 + k * (x2 - x1 - 24) / 24
        tall = 16 if k % 4 == 0 else 8
        out.append(line(x, y1 + 60 - tall / 2, x, y1 + 60 + tall / 2, AMBER, 2 if k % 4 == 0 else 1.2))
    out.append(line(x1 + 10, y1 + 60, x2 - 10, y1 + 60, AMBER, 1, opacity=0.6))
    for i, band in enumerate(("LW", "MW", "SW")):
        out.append(text(x1 + 28 + i * 36, y1 + 34, band, 15, AMBER_HI, family="DejaVu Sans Mono", opacity=0.85))
    out.append(line(x1 + 76, y1 + 40, x1 + 80, y1 + 84, "#d8321e", 3, stroke_linecap="round"))
    out.append(ell((x1 + x2) / 2, y1 + 60, 46, 30, "#ffcc66", opacity=0.12, filter=blur(6)))
    return "".join(out)


def radio():
    out = [  # shadow on the back boards to the right
        path(RADIO_SHELL, "#120703", opacity=0.5, filter=blur(10), transform="translate(24 0)"),
        ell(250, 322, 210, 12, "#120703", opacity=0.55, filter=blur(6)),
        path(RADIO_SHELL, "url(#walnutH)"),
        path("M66 318 V82 Q66 28 120 26 H360", stroke=WAL_HI, stroke_width=3, opacity=0.55),
        box(70, 292, 410, 320, WAL_DEEP, opacity=0.6),
        box(70, 292, 410, 295, WAL_HI, opacity=0.4),
        # recessed front
        box(84, 48, 396, 284, WAL_DARK, rx=16),
        box(88, 52, 392, 280, "url(#walnutH)", rx=14, opacity=0.85),
        # speaker cloth behind wooden slats
        box(100, 62, 240, 272, "url(#cloth)", rx=10)]
    for k in range(15):
        out.append(line(104, 68 + k * 14, 236, 68 + k * 14, "#9c7448", 1, opacity=0.5))
    for sx in (120, 146, 172, 198, 222):
        out.append(box(sx - 5, 62, sx + 5, 272, "url(#walnutH)"))
        out.append(box(sx - 5, 62, sx - 3, 272, WAL_HI, opacity=0.5))
    out += [box(100, 62, 240, 272, "none", rx=10, stroke=WAL_DEEP, stroke_width=3),
            radio_note(),
            # the display window: amber numerals behind dark glass
            box(254, 60, 398, 170, "url(#brassD)", rx=12),
            box(262, 68, 390, 162, "url(#amberGlass)", rx=8),
            circ(326, 118, 70, "url(#amberGlow)", opacity=0.8),
            tuning_scale(262, 68, 390, 162),
            box(266, 70, 386, 86, "#ffffff", rx=6, opacity=0.08)]
    # two knobs
    for kx in (290, 362):
        out += [circ(kx - 3, 232, 27, "#120703", opacity=0.55, filter=blur(3)),
                circ(kx, 228, 26, BRASS_LO),
                circ(kx, 227, 23, "url(#brassKnob)")]
        for t in range(18):
            a = math.radians(t * 20)
            out.append(line(kx + 20 * math.cos(a), 227 + 20 * math.sin(a), kx + 23 * math.cos(a),
                           227 + 23 * math.sin(a), BRASS_LO, 1.4))
        out.append(line(kx, 227, kx - 8, 212, "#3a2208", 3, stroke_linecap="round"))
    # a small badge
    out += [box(308, 258, 344, 276, "url(#brassD)", rx=4), text(326, 272, "Q", 14, "#4a2c0a",
                                                              family="DejaVu Serif")]
    return "".join(out)


# --------------------------------------------------------------------------------------------
# The clock, in the coordinates of its close view: centred at (240, 160).

def clock():
    cx, cy = 240.0, 160.0
    out = [circ(cx + 14, cy + 12, 152, "#1e0a04", opacity=0.5, filter=blur(10)),
           circ(cx, cy, 150, "url(#walnutV)"),
           circ(cx, cy, 146, "none", stroke=WAL_HI, stroke_width=2, opacity=0.5),
           circ(cx, cy, 134, "url(#brassD)"),
           circ(cx, cy, 127, "url(#clockFace)"),
           circ(cx, cy, 127, "none", stroke=BRASS_LO, stroke_width=1.5)]
    for t in range(60):
        a = math.radians(t * 6)
        r1 = 108 if t % 5 else 100
        out.append(line(cx + r1 * math.sin(a), cy - r1 * math.cos(a), cx + 116 * math.sin(a),
                       cy - 116 * math.cos(a), INK, 4 if t % 5 == 0 else 1.5))
    for h in range(1, 13):
        a = math.radians(h * 30)
        out.append(text(cx + 82 * math.sin(a), cy - 82 * math.cos(a) + 10, str(h), 28, INK,
                         family="DejaVu Serif"))
    out.append(text(cx, cy + 52, "QUILLMARSH", 12, WAL, family="DejaVu Serif"))

    def hand(deg, length, width, colour):
        a = math.radians(deg)
        ex, ey = cx + length * math.sin(a), cy - length * math.cos(a)
        bx, by = cx - 18 * math.sin(a), cy + 18 * math.cos(a)
        return line(bx, by, ex, ey, colour, width, stroke_linecap="round")

    out += [g(hand(305, 62, 10, "#000"), hand(60, 96, 6, "#000"), opacity=0.3, filter=blur(3),
                transform="translate(4 5)"),
            hand(305, 62, 10, "#2a1a0e"), hand(60, 96, 6, "#2a1a0e"),
            circ(cx, cy, 9, "url(#brassKnob)"),
            # the glass
            path(f"M{cx - 96} {cy - 40} A104 104 0 0 1 {cx + 30} {cy - 102}", stroke="#ffffff",
                stroke_width=10, opacity=0.22, stroke_linecap="round")]
    return "".join(out)


# --------------------------------------------------------------------------------------------
# The whole parlour and the views of it.

def parlour(jug_there=True, flask_state="empty", safe_state="closed", drawer_open=False,
            door_open=False):
    parts = [shell(),
             DOOR_CAM.place(door(door_open)),
             SAFE_CAM.place(safe(safe_state)),
             picture_frame(),
             CLOCK_CAM.place(clock()),
             DRAWER_CAM.place(sideboard(drawer_open)),
             plant()]
    if jug_there:
        parts.append(JUG_CAM.place(jug(True)))
    parts += [CABINET_CAM.place(cabinet()),
              FLASK_CAM.place(flask(flask_state)),
              RADIO_CAM.place(radio()),
              lamp()]
    return "".join(parts)


def view(cam, **state):
    return view_document(cam, parlour(**state), DEFS)


VIEWS = {
    "1.1-Room3": (ROOM, dict(jug_there=True)),
    "1.2-Room3": (ROOM, dict(jug_there=False)),
    "2-Drawer": (CABINET_CAM, dict(jug_there=False)),
    "3-Radio": (RADIO_CAM, dict(jug_there=False)),
    "4-clock": (CLOCK_CAM, dict(jug_there=False)),
    "5-juge": (JUG_CAM, dict(jug_there=True)),
    "6-juge-remove": (JUG_CAM, dict(jug_there=False)),
    "7-flask": (FLASK_CAM, dict(jug_there=False, flask_state="empty")),
    "8-filled-flask": (FLASK_CAM, dict(jug_there=False, flask_state="filled")),
    "9-wood-remove": (FLASK_CAM, dict(jug_there=False, flask_state="nowood")),
    "10.1-safe": (SAFE_CAM, dict(jug_there=False, safe_state="closed")),
    "11-safe-open": (SAFE_CAM, dict(jug_there=False, safe_state="open")),
    "12-key-removed": (SAFE_CAM, dict(jug_there=False, safe_state="empty")),
    "13-Drawer": (DRAWER_CAM, dict(jug_there=True, drawer_open=False)),
    "14-Drawer-open": (DRAWER_CAM, dict(jug_there=True, drawer_open=True)),
    "15-door": (DOOR_CAM, dict(jug_there=False, door_open=False)),
    "16-door-open": (DOOR_CAM, dict(jug_there=False, door_open=True)),
}


# --------------------------------------------------------------------------------------------
# The items: the jug full and empty, the key, and the piece of wood with the safe's code.

def icon(body):
    return icon_document(body, DEFS)


def jug_icon(full):
    return icon(g(jug(full, shadow=False), transform="matrix(0.155 0 0 0.155 -22.6 -0.8)"))


def key_icon():
    return icon(g(key_shape(), transform="translate(20 20.5) rotate(38) scale(0.37) translate(-263 -148)"))


def safe_sign(x, y, s, colour):
    """A small drawn safe (box, dial, hinges), carved beside the word SAFE."""
    spokes = []
    for k in range(3):  # the handle wheel of the safe on the wall
        a = math.radians(90 + k * 120 + 20)
        ex, ey = 46 + 19 * math.cos(a), 45 - 19 * math.sin(a)
        spokes += [line(46, 45, ex, ey, colour, 5, stroke_linecap="round"), circ(ex, ey, 5.5, colour)]
    return g(box(0, 0, 100, 90, "none", rx=8, stroke=colour, stroke_width=9),
               box(14, 14, 86, 76, "none", rx=4, stroke=colour, stroke_width=5),
               circ(46, 45, 8, colour), *spokes,
               box(72, 34, 78, 56, colour, rx=2),
               box(10, 90, 24, 102, colour), box(76, 90, 90, 102, colour),
               transform=f"translate({num(x)} {num(y)}) scale({num(s)})")


def carved(x, y, s, size, family="DejaVu Serif"):
    """Letters cut into the wood: a dark cut with a lit lower lip."""
    return "".join([text(x, y + size * 0.04, s, size, "#fbe3b8", family=family, opacity=0.7),
                    text(x, y, s, size, "#3a1c08", family=family)])


def wood_closeup():
    """The piece of wood that floated up in the flask, lying on a cloth: the little safe carved
    into it, and the safe's code, kept clear of the open briefcase's column (x above 430).
    Its icon is the same picture, shrunk."""
    x1, y1, x2, y2 = 14.0, 22.0, 466.0, 298.0
    out = [box(-44, -32, 524, 352, "url(#cloth)"),
           box(-44, -32, 524, 352, "#3a1c08", opacity=0.35)]
    for i in range(14):  # the weave of the cloth
        out.append(line(-44, -20 + i * 28, 524, -20 + i * 28, "#7a5a30", 1, opacity=0.25))
    out += [box(x1 + 10, y1 + 16, x2 + 10, y2 + 16, "#1e0a04", rx=36, opacity=0.55, filter=blur(10)),
            box(x1, y1, x2, y2, "#7a4a20", rx=36),
            box(x1 + 4, y1 + 2, x2 - 4, y2 - 6, "url(#oak)", rx=34)]
    for i in range(8):
        y = y1 + 20 + i * 34
        wob = 10 if i % 2 else -8
        out.append(path(f"M{x1 + 6} {y} C{x1 + 100} {y + wob} {x1 + 200} {y - wob} 240 {y + wob * 0.5} "
                        f"S{x2 - 40} {y - wob} {x2 - 6} {y}",
                        stroke="#a8733c", stroke_width=2.2 if i % 3 else 3.4, opacity=0.55))
    out += [ell(400, 246, 24, 11, "none", stroke="#9c6430", stroke_width=3, opacity=0.6),
            ell(400, 246, 11, 5, "#9c6430", opacity=0.6),
            # dark where it lay in the water
            box(x1 + 4, y2 - 50, x2 - 4, y2 - 6, WATER_LO, rx=30, opacity=0.1),
            safe_sign(196, 34, 0.88, "#3a1c08"),
            carved(240, 268, "2 7", 150),
            box(x1 + 20, y1 + 4, x2 - 20, y1 + 14, "#fff4d8", rx=6, opacity=0.25)]
    return document("".join(out), DEFS, jpg=False)


def pictures():
    for name, (cam, state) in VIEWS.items():
        yield name, view(cam, **state)
    yield "jug-water", jug_icon(True)
    yield "jug", jug_icon(False)
    yield "key", key_icon()
    yield "wood", wood_closeup()


if __name__ == "__main__":
    sys.exit(write_pictures("level3_art.py", "level3", pictures))
