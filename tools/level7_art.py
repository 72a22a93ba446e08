#!/usr/bin/env python3
"""Writes every picture of level 7 (the garage) as SVG under assets/level7/.

The garage is drawn once, in the main room's coordinates (480 x 320 content area, views
568 x 384 with viewBox -44 -32 568 384). Every close view is that same drawing seen through a
camera, so the steel door, the toolbox, the motorcycle with its bare rear wheel, the pegboard
with the key, the wall closet and the old barred cupboard keep their places, colours and light
in every picture; a state change (key taken, box or closet or cupboard opened, tyre fitted,
ignition turned, door opened) changes only that object. The garage and the garage repaired
differ only in the rear wheel.

The door's brands lock colours its two words; the item chain shows which colour is whose: the
new tyre's tag (in the closet, then on the fitted wheel) says "Honda" beside a red swatch and
the word "red"; the motorcycle's dashboard, once the ignition is turned, says "BMW" beside a
navy swatch and the word "navy"; the paint chart inside the old cupboard names the lock's five
colours in the order the cells go through them, so navy is told apart from cyan by word and by
place as well as by colour.

Usage: tools/level7_art.py [OUT_DIR]    (default: assets/level7 beside tools/)
"""
import math
import sys
from functools import partial

from artkit import *  # noqa: F401,F403 (the drawing kit is this script's vocabulary)

# ---------------------------------------------------------------------------------------------
# Palette: concrete grey walls and floor, rust on old steel and wood, a cold strip light with a
# warm work lamp; safety yellow for the things the player can use.

RUST_DEEP, RUST, RUST_LIT = "#5a2410", "#9a4318", "#c8683a"
STEEL_LO, STEEL, STEEL_LIT, STEEL_HI = "#30363c", "#56606a", "#7f8a94", "#b8c2ca"
YEL_LO, YEL, YEL_HI = "#a87a08", "#f2c12e", "#ffe38a"
WOOD_DEEP, WOOD_DARK, WOOD, WOOD_LIT = "#2e1e12", "#4a3220", "#6e4e34", "#8e6c4c"
RUBBER, RUBBER_LIT = "#17181a", "#3a3c40"
CHROME_LO, CHROME, CHROME_HI = "#5c646c", "#c4ccd2", "#f4f8fa"
PAPER_SHADE, INK = "#d8ceb2", "#1b1b20"
BIKE, BIKE_LIT, BIKE_DARK = "#2f4a3c", "#4f7a62", "#1a2a22"  # the motorcycle's own green
# The lock's word colours, as the chart and the swatches show them.
LOCK_RED, LOCK_GREEN, LOCK_CYAN, LOCK_NAVY, LOCK_MAGENTA = "#ff0000", "#00ff00", "#00ffff", "#3366cc", "#ff00ff"

EYE = (240.0, 140.0)  # where the floor's joints meet: the eye height of every view
HORIZON = 236.0       # where the wall meets the floor
LIGHT = (250.0, -20.0)  # the strip light under the ceiling

DEFS = Defs()
DEFS.linear("wall", [(0, "#3a3e43"), (0.5, "#5d6267"), (1, "#4a4e53")], y1=-60, y2=HORIZON, user=True)
DEFS.radial("lightWash", [(0, "#f4f8ff", 0.4), (0.35, "#dfe8f0", 0.16), (1, "#dfe8f0", 0)], cx=LIGHT[0], cy=LIGHT[1] + 20,
            r=340, user=True)
DEFS.linear("floor", [(0, "#3a3c3e"), (0.45, "#5e6062"), (1, "#45474a")], y1=HORIZON, y2=380, user=True)
DEFS.radial("floorLight", [(0, "#eef4ff", 0.28), (1, "#eef4ff", 0)], cx=250, cy=290, r=260, user=True, squash=0.3)
DEFS.radial("vignette", [(0.5, "#08090b", 0), (1, "#08090b", 0.6)], cx=240, cy=160, r=390, user=True)
DEFS.linear("steelH", [(0, STEEL_LIT), (0.6, STEEL), (1, STEEL_LO)], x2=1, y2=0)
DEFS.linear("doorSteel", [(0, "#6f7a82"), (1, "#4a535a")], x2=1, y2=0)
DEFS.linear("rust", [(0, RUST_LIT), (0.5, RUST), (1, RUST_DEEP)])
DEFS.linear("woodV", [(0, WOOD_LIT), (1, WOOD_DARK)], x2=1, y2=0)
DEFS.linear("woodIn", [(0, "#1e140c"), (1, "#34241a")])
DEFS.linear("yellow", [(0, YEL_HI), (0.45, YEL), (1, YEL_LO)])
DEFS.linear("toolRed", [(0, "#e0483a"), (0.5, "#b8281e"), (1, "#7a140e")])
DEFS.linear("chrome", [(0, CHROME_HI), (0.5, CHROME), (1, CHROME_LO)])
DEFS.radial("chromeHub", [(0, CHROME_HI), (0.6, CHROME), (1, CHROME_LO)], cx=0.4, cy=0.35, r=0.7)
DEFS.linear("bike", [(0, BIKE_LIT), (0.55, BIKE), (1, BIKE_DARK)])
DEFS.linear("peg", [(0, "#b08a5e"), (1, "#8a6842")])
DEFS.linear("paper", [(0, "#fffaf0"), (1, PAPER_SHADE)], x1=0, y1=0, x2=1, y2=1)
DEFS.linear("lcdOff", [(0, "#1a221e"), (1, "#0c120f")])
DEFS.linear("lcdOn", [(0, "#2a3a4a"), (1, "#101a24")])
DEFS.radial("lcdGlow", [(0, "#bfe4ff", 0.5), (1, "#bfe4ff", 0)])
DEFS.linear("outside", [(0, "#a9d4ee"), (0.6, "#f6efd6"), (1, "#e8d8a8")])
DEFS.radial("doorSpill", [(0, "#fff4d0", 0.7), (0.45, "#ffe2a0", 0.25), (1, "#ffd890", 0)])
DEFS.linear("tube", [(0, "#ffffff"), (1, "#dde8f2")])


def toward_eye(x, y, k):
    return toward((x, y), EYE, k)


shade = partial(shadow_poly, fill="#040506")  # the garage's drop shadows, in its own near-black


def cast(body, x, y, s=1.0, angle=0.0, sd=0.6):
    """A small object drawn about its own origin, put at (x, y) with its soft shadow behind it."""
    def at(dx, dy):
        return f"translate({num(x + dx)} {num(y + dy)}) rotate({num(angle)}) scale({num(s)})"

    return [g(body, transform=at(0.8 * sd / 0.6, 1.2 * sd / 0.6), opacity=0.35, filter=blur(sd)), g(body, transform=at(0, 0))]


def bolt_head(x, y, r, fill="url(#chromeHub)"):
    """A hexagonal bolt head seen face on."""
    ptz = [(x + r * math.cos(math.radians(30 + 60 * i)), y + r * math.sin(math.radians(30 + 60 * i))) for i in range(6)]
    return [poly([(px + r * 0.15, py + r * 0.2) for px, py in ptz], "#000", opacity=0.4), poly(ptz, fill),
            circ(x, y, r * 0.45, "none", stroke="#000", stroke_width=r * 0.12, opacity=0.3)]


# ---------------------------------------------------------------------------------------------
# The garage: block wall, concrete floor with its joints, the strip light.

def floor_joints():
    out = floor_lines([EYE[0] + 70 * i for i in range(-8, 9)], EYE, HORIZON, 380.0, "#2a2c2e", 1.0, opacity=0.55)
    for i in range(1, 6):
        y = HORIZON + 150 * ((i / 5.0) ** 1.8)
        out.append(line(-300, y, 900, y, "#2a2c2e", 1.0, opacity=0.5))
    # oil stains under where the motorcycle stands
    out += [ell(250, 276, 40, 6, "#141516", opacity=0.35, filter=blur(3)), ell(300, 300, 18, 3.5, "#141516", opacity=0.3)]
    return out


def block_wall():
    """Painted concrete blocks: courses with staggered joints."""
    o = []
    for r, y in enumerate(range(-80, int(HORIZON), 20)):
        o.append(line(-300, y, 900, y, "#2e3236", 0.9, opacity=0.5))
        o.append(line(-300, y + 1, 900, y + 1, "#9aa0a6", 0.5, opacity=0.2))
        off = 20 if r % 2 else 0
        for x in range(-300 + off, 900, 40):
            o.append(line(x, y, x, y + 20, "#2e3236", 0.9, opacity=0.45))
    return o


def shell():
    # a painted band at the foot of the wall, scuffed
    band = [box(-300, 200, 900, HORIZON, "#3a4a44", opacity=0.8), box(-300, 199, 900, 201, "#8a9a7a", opacity=0.6)]
    return room_shell(-300, -80, 900, HORIZON, 400, [block_wall(), band], floor_joints(), wash="url(#lightWash)",
                      foot=(5, 0.35, 1.5))


def strip_light():
    x, y = LIGHT
    return [line(x - 60, -80, x - 60, y, "#1a1a1a", 0.8), line(x + 60, -80, x + 60, y, "#1a1a1a", 0.8),
            box(x - 76, y - 2, x + 76, y + 6, STEEL_LO, rx=2), box(x - 72, y + 5, x + 72, y + 9, "url(#tube)", rx=2),
            ell(x, y + 10, 120, 18, "#eef6ff", opacity=0.25, filter=blur(6))]


# ---------------------------------------------------------------------------------------------
# The steel door at the left, and the brands lock panel on the wall beyond it.

DOOR = dict(x0=-40.0, x1=40.0, top=58.0, foot=238.0)
LOCK_PANEL = (-104.0, 112.0, -62.0, 166.0)


def lock_panel():
    x0, y0, x1, y1 = LOCK_PANEL
    cx = (x0 + x1) / 2
    return [box(x0 + 2, y0 + 2.5, x1 + 2.5, y1 + 3, "#000", rx=2, opacity=0.45, filter=blur(1.5)),
            box(x0, y0, x1, y1, "url(#yellow)", rx=3),
            box(x0 + 4, y0 + 5, x1 - 4, y0 + 17, "url(#lcdOff)", rx=1.5),
            box(x0 + 4, y0 + 21, x1 - 4, y0 + 33, "url(#lcdOff)", rx=1.5),
            [circ(cx - 10 + i * 5, y0 + 42, 1.6, c) for i, c in
             enumerate((LOCK_RED, LOCK_GREEN, LOCK_CYAN, LOCK_NAVY, LOCK_MAGENTA))],
            box(x0 + 4, y0 + 5, x1 - 4, y0 + 7, "#ffffff", rx=1, opacity=0.12),
            box(x0 + 4, y0 + 21, x1 - 4, y0 + 23, "#ffffff", rx=1, opacity=0.12)]


def door(open_=False):
    x0, x1, top, foot = DOOR["x0"], DOOR["x1"], DOOR["top"], DOOR["foot"]
    o = [box(x0 - 9, top - 9, x1 + 9, foot, "#000", opacity=0.45, filter=blur(3)),
         box(x0 - 7, top - 7, x1 + 7, foot, "url(#steelH)"), box(x0 - 7, top - 7, x1 + 7, top - 5.6, STEEL_HI, opacity=0.6),
         box(x0 - 1.5, top - 1.5, x1 + 1.5, foot, "#1a1d20")]
    if open_:
        o += [box(x0, top, x1, foot, "url(#outside)"),
              # the yard: a kerb, a fence and a low sun
              poly([(x0, foot), (x1, foot), (x1, 196), (x0, 196)], "#b8ae98"),
              box(x0, 186, x1, 196, "#7a8a68"),
              [box(xx, 150, xx + 3, 190, "#8a7a60") for xx in range(int(x0) + 4, int(x1), 12)],
              box(x0, 160, x1, 164, "#8a7a60"),
              circ(x0 + 56, 110, 12, "#fff6d0", opacity=0.9),
              # the leaf swung out of the way, seen edge-on at the right
              poly([(x1, top), (x1 + 20, top - 10), (x1 + 20, foot + 12), (x1, foot)], "url(#doorSteel)"),
              poly([(x1 + 20, top - 10), (x1 + 23, top - 8), (x1 + 23, foot + 11), (x1 + 20, foot + 12)], STEEL_LO),
              box(x1 + 14, 146, x1 + 18, 152, "url(#chrome)", rx=1),
              ell((x0 + x1) / 2 + 10, foot + 22, 80, 24, "url(#doorSpill)")]
    else:
        o += [box(x0, top, x1, foot, "url(#doorSteel)"),
              # a wired glass window, a kick plate, the handle
              box(x0 + 14, top + 14, x1 - 14, top + 64, "#20262c"), box(x0 + 16, top + 16, x1 - 16, top + 62, "#5a7080"),
              [line(x0 + 16, yy, x1 - 16, yy, "#3a4650", 0.5) for yy in range(int(top) + 22, int(top) + 62, 7)],
              [line(xx, top + 16, xx, top + 62, "#3a4650", 0.5) for xx in range(int(x0) + 22, int(x1) - 16, 7)],
              poly([(x0 + 16, top + 16), (x0 + 30, top + 16), (x0 + 16, top + 40)], "#ffffff", opacity=0.12),
              box(x0 + 4, foot - 24, x1 - 4, foot - 4, "#5d666e"), box(x0 + 4, foot - 24, x1 - 4, foot - 23, STEEL_HI, opacity=0.4),
              box(x1 - 14, 140, x1 - 6, 146, "url(#chrome)", rx=1.5), box(x1 - 22, 141, x1 - 8, 145, "url(#chrome)", rx=2),
              circ(x1 - 10, 156, 2.4, "#1a1d20"),
              # rust bleeding from the hinges
              path(f"M{x0 + 2} {top + 20} q2 10 0 22", stroke=RUST, stroke_width=2.5, opacity=0.5),
              path(f"M{x0 + 2} {foot - 50} q2 10 0 22", stroke=RUST, stroke_width=2.5, opacity=0.5)]
    return o


# ---------------------------------------------------------------------------------------------
# The toolbox on the floor: red steel, a yellow padlock; inside, the wrench and the bolts.

TOOLBOX = (68.0, 246.0, 146.0, 292.0)


def wrench(x, y, length, angle, w=5.0):
    """An open-ended spanner (the 'range'), centred at (x, y)."""
    body = [box(-length / 2, -w / 2, length / 2, w / 2, "url(#chrome)", rx=w / 2),
            circ(-length / 2, 0, w * 1.25, "url(#chrome)"), circ(length / 2, 0, w * 1.05, "url(#chrome)"),
            poly([(-length / 2 - w * 1.4, -w * 0.45), (-length / 2 - w * 0.2, -w * 0.25), (-length / 2 - w * 0.2, w * 0.25),
                  (-length / 2 - w * 1.4, w * 0.45)], "#1a1d20"),
            circ(length / 2, 0, w * 0.5, "#1a1d20", opacity=0.7),
            line(-length / 2 + w, -w * 0.15, length / 2 - w, -w * 0.15, "#ffffff", w * 0.18, opacity=0.55)]
    return cast(body, x, y, angle=angle, sd=w * 0.3)


def bolts(x, y, s):
    """Four wheel bolts lying in a heap."""
    o = []
    for i, (dx, dy, a) in enumerate(((0, 0, 20), (9, 3, -35), (4, 8, 70), (14, 9, 5))):
        bx, by = x + dx * s, y + dy * s
        shaft = [box(0, -1.3 * s, 8 * s, 1.3 * s, "url(#chrome)"),
                 [line(2 * s + k * 1.4 * s, -1.3 * s, 2.6 * s + k * 1.4 * s, 1.3 * s, "#5c646c", 0.3 * s) for k in range(4)],
                 poly([(-2.6 * s, -2.6 * s), (0, -2.6 * s), (0, 2.6 * s), (-2.6 * s, 2.6 * s)], "url(#chrome)"),
                 line(-2.6 * s, -0.9 * s, 0, -0.9 * s, CHROME_LO, 0.3 * s)]
        o.append(g(shaft, transform=f"translate({num(bx)} {num(by)}) rotate({a})"))
    return o


def toolbox(state="closed"):
    x0, y0, x1, y1 = TOOLBOX
    o = [shade([(x0 + 2, y1 - 3), (x1 + 10, y1 - 3), (x1 + 16, y1 + 5), (x0 - 2, y1 + 5)], 0.55, 3),
         # the shaded side toward the eye
         poly([(x1, y0 + 8), toward_eye(x1, y0 + 8, 0.06), toward_eye(x1, y1, 0.06), (x1, y1)], "#6a120c"),
         box(x0, y0 + 8, x1, y1, "url(#toolRed)", rx=2),
         box(x0, y1 - 5, x1, y1, "#5a0e08", rx=1),
         [box(x0 + 6 + i * 12, y0 + 20, x0 + 12 + i * 12, y0 + 22, "#5a0e08", rx=1) for i in range(6)]]
    if state == "closed":
        o += [box(x0 - 1, y0, x1 + 1, y0 + 10, "url(#toolRed)", rx=2), box(x0 - 1, y0, x1 + 1, y0 + 1.6, "#ff8a70", opacity=0.6),
              box(x0 - 1, y0 + 9, x1 + 1, y0 + 10.5, "#4a0a06"),
              # carrying handle
              path(f"M{(x0 + x1) / 2 - 16} {y0} v-6 h32 v6", stroke="#1a1d20", stroke_width=3, stroke_linejoin="round"),
              # the padlock on the hasp
              box((x0 + x1) / 2 - 3, y0 + 6, (x0 + x1) / 2 + 3, y0 + 14, "url(#chrome)", rx=1),
              path(f"M{(x0 + x1) / 2 - 3.2} {y0 + 16} a3.2 3.2 0 0 1 6.4 0", stroke="url(#chrome)", stroke_width=1.5),
              box((x0 + x1) / 2 - 5, y0 + 15, (x0 + x1) / 2 + 5, y0 + 24, "url(#yellow)", rx=1.5),
              circ((x0 + x1) / 2, y0 + 19, 1.1, "#1a1d20"), box((x0 + x1) / 2 - 0.4, y0 + 19, (x0 + x1) / 2 + 0.4, y0 + 22, "#1a1d20")]
    else:
        # lid thrown back against the wall, the tray showing
        o += [poly([(x0 - 1, y0 + 8), (x1 + 1, y0 + 8), (x1 - 2, y0 - 16), (x0 + 2, y0 - 16)], "#8a1a12"),
              poly([(x0 + 4, y0 + 6), (x1 - 4, y0 + 6), (x1 - 6, y0 - 12), (x0 + 6, y0 - 12)], "#6a120c"),
              box(x0 + 2, y0 + 8, x1 - 2, y0 + 18, "#2a0a06"),
              box(x0 + 2, y0 + 8, x1 - 2, y0 + 10, "#000", opacity=0.5),
              line((x0 + x1) / 2, y0 + 8, (x0 + x1) / 2, y0 + 18, "#5a0e08", 1.2)]
        if state == "open":
            o += wrench(x0 + 22, y0 + 13, 28, -8, w=3.4) + bolts(x0 + 46, y0 + 9, 0.95)
    return o


# ---------------------------------------------------------------------------------------------
# The motorcycle, facing left: front wheel F, rear wheel R (bare rim until the tyre is fitted),
# the tank with the ignition, the dashboard above the headstock.

FRONT, REAR, WHEEL_R, RIM_R = (192.0, 252.0), (312.0, 250.0), 28.0, 20.0
IGNITION = (232.0, 196.0)
DASH = (200.0, 160.0, 226.0, 176.0)


def spokes(c, r, n=10, w=0.9):
    return [line(c[0], c[1], c[0] + r * math.cos(math.radians(i * 360 / n + 9)),
                 c[1] + r * math.sin(math.radians(i * 360 / n + 9)), CHROME, w) for i in range(n)]


def wheel(c, tyre=True, bolted=True):
    cx, cy = c
    o = []
    if tyre:
        o += [circ(cx, cy, WHEEL_R, RUBBER), circ(cx, cy, WHEEL_R, "none", stroke=RUBBER_LIT, stroke_width=1.2, opacity=0.6),
              [line(cx + (WHEEL_R - 0.5) * math.cos(math.radians(a)), cy + (WHEEL_R - 0.5) * math.sin(math.radians(a)),
                    cx + (WHEEL_R - 4) * math.cos(math.radians(a + 4)), cy + (WHEEL_R - 4) * math.sin(math.radians(a + 4)),
                    "#2c2e32", 1.2) for a in range(0, 360, 15)],
              circ(cx, cy, RIM_R + 2.5, "#0c0d0e")]
    o += [circ(cx, cy, RIM_R + 1.5, "url(#chrome)"), circ(cx, cy, RIM_R - 0.5, "#222528"),
          spokes(c, RIM_R - 0.5), circ(cx, cy, 6.5, "url(#chromeHub)"), circ(cx, cy, 2, "#30363c")]
    if bolted:
        for i in range(5):
            a = math.radians(-90 + i * 72)
            o += bolt_head(cx + 4.3 * math.cos(a), cy + 4.3 * math.sin(a), 1.05)
    else:  # the holes where the bolts go
        for i in range(5):
            a = math.radians(-90 + i * 72)
            o.append(circ(cx + 4.3 * math.cos(a), cy + 4.3 * math.sin(a), 0.9, "#0c0d0e"))
    return o


def tyre_tag(x, y, s=1.0):
    """The new tyre's tag: the make it is for beside a red swatch and the word 'red'."""
    def p(dx, dy):
        return (x + dx * s, y + dy * s)

    return [line(*p(-3, -8), *p(0, 0), "#d8ceb2", 0.6 * s),
            g(box(0, 0, 30, 20, "#000", rx=2, opacity=0.4, filter=blur(1)),
              box(-1, -1, 29, 19, "url(#paper)", rx=2),
              circ(3, 2.6, 1.1, "#b0a68a"),
              text(14, 7.4, "Honda", 6.2, INK),
              box(3, 10.2, 12, 17, LOCK_RED, stroke=INK, stroke_width=0.4),
              text(20.5, 16.4, "red", 6.2, INK),
              transform=f"translate({num(x)} {num(y)}) rotate(8) scale({num(s)})")]


def bike(fitted=False, turned=False):
    fx, fy = FRONT
    rx, ry = REAR
    o = [ell(252, 282, 104, 7, "#000", opacity=0.5, filter=blur(4))]
    # a paddock stand holding the rear up while its tyre is off
    o += [poly([(rx - 16, 268), (rx + 18, 268), (rx + 22, 282), (rx - 20, 282)], "url(#rust)"),
          box(rx - 3, 254, rx + 3, 270, RUST_DEEP)]
    # the exhaust and the swing arm run on the far side of the rear wheel
    o += [path("M246 246 Q256 262 300 262 L352 258 L352 266 L300 270 Q250 270 240 248 Z", "url(#chrome)"),
          ell(352, 262, 3, 4.4, "#30363c"),
          poly([(rx, ry - 2), (rx, ry + 2), (262, 232), (260, 226)], "#1e2226")]
    o += wheel(FRONT) + wheel(REAR, tyre=fitted, bolted=fitted)
    # the rear mudguard, and the new tyre's tag once it is on
    o.append(path(f"M{rx - 30} {ry - 22} Q{rx} {ry - 44} {rx + 32} {ry - 22} l-4 3 Q{rx} {ry - 38} {rx - 27} {ry - 19} Z",
                  "url(#bike)"))
    if fitted:
        o += tyre_tag(rx + 19, ry - 16, 0.62)
    # front fork
    o += [line(fx + 1, fy, 212, 178, "url(#chrome)", 4.4), line(fx + 1, fy, 212, 178, CHROME_HI, 1, opacity=0.6),
          path(f"M{fx - 26} {fy - 16} Q{fx} {fy - 38} {fx + 24} {fy - 20} l-3 3 Q{fx} {fy - 32} {fx - 23} {fy - 13} Z",
               "url(#bike)")]
    # engine, exhaust, frame
    o += [box(232, 208, 284, 246, "#2a2e33", rx=5), box(236, 212, 280, 224, "#3c4248", rx=3),
          [box(238, 226 + i * 4.5, 278, 228 + i * 4.5, "#50585f", rx=1) for i in range(4)],
          line(212, 182, 240, 208, "#1e2226", 5), line(262, 226, 330, 200, "#1e2226", 4)]
    # tank with the ignition on its front, seat, tail
    o += [path("M220 190 Q226 176 252 178 Q276 180 282 194 L276 206 L226 206 Z", "url(#bike)"),
          path("M230 184 Q246 178 266 182", stroke="#a8d8bc", stroke_width=1.6, opacity=0.5, stroke_linecap="round"),
          path("M280 194 L334 190 Q344 190 346 196 L340 202 L282 204 Z", "#15171a"),
          path("M334 190 L356 184 L358 192 L342 200 Z", "url(#bike)"),
          circ(IGNITION[0], IGNITION[1], 3.2, "url(#chrome)"), circ(IGNITION[0], IGNITION[1], 2.2, "#1a1d20")]
    if turned:
        # the motorcycle key in the ignition, its blade in the lock and its head standing out
        a, ks = 40.0, 0.55
        o += motorcycle_key(IGNITION[0] + ks * 28 * math.sin(math.radians(a)),
                            IGNITION[1] - ks * 28 * math.cos(math.radians(a)), ks, a)
    # headstock, handlebar, headlamp and the dashboard
    x0, y0, x1, y1 = DASH
    o += [line(198, 170, 232, 166, "#1e2226", 3), box(192, 166, 200, 172, RUBBER, rx=1.5),
          circ(204, 186, 8, "url(#chrome)"), circ(202, 186, 6, "#f6f2d8"), circ(200, 184, 2, "#ffffff", opacity=0.8),
          box(x0 - 1.5, y0 - 1.5, x1 + 1.5, y1 + 1.5, "#15171a", rx=3),
          box(x0, y0, x1, y1, "url(#lcdOn)" if turned else "url(#lcdOff)", rx=2)]
    if turned:
        cx = (x0 + x1) / 2
        o += [ell(cx, (y0 + y1) / 2, 18, 12, "url(#lcdGlow)"),
              text(cx, y0 + 6.2, "BMW", 5.4, "#ffffff"),
              box(x0 + 2.4, y0 + 8.4, x0 + 9.4, y1 - 1.6, LOCK_NAVY, stroke="#ffffff", stroke_width=0.35),
              text(x0 + 17.4, y1 - 2.2, "navy", 5.0, "#ffffff")]
    else:
        o += [text((x0 + x1) / 2, y0 + 11, "- -", 6, "#2c3a32")]
    return o


# ---------------------------------------------------------------------------------------------
# The pegboard behind the motorcycle, with the key on its hook.

PEGBOARD = (196.0, 104.0, 304.0, 160.0)
KEY_HOOK = (262.0, 132.0)


def key_shape(x, y, s=1.0, angle=0.0):
    """A door key with a yellow tag, hanging from its ring at (x, y)."""
    body = [circ(0, 3, 3.4, "none", stroke="url(#chrome)", stroke_width=1.1),
            circ(0, 10, 4.2, "url(#chrome)"), circ(0, 9, 1.6, "#30363c"),
            box(-1, 13.5, 1, 26, "url(#chrome)"),
            poly([(1, 19), (4, 19), (4, 21), (2.6, 21), (2.6, 23), (4, 23), (4, 25.5), (1, 25.5)], "url(#chrome)"),
            line(-0.3, 14, -0.3, 25.5, CHROME_HI, 0.4),
            # the tag
            line(2.6, 4.5, 7, 8, "#6a6e72", 0.5),
            box(5, 7, 12, 17, "url(#yellow)", rx=1.2), circ(8.5, 9, 0.8, "#6a6e72")]
    return cast(body, x, y, s, angle)


def pegboard(key_there=True):
    x0, y0, x1, y1 = PEGBOARD
    o = [box(x0 + 2, y0 + 3, x1 + 3, y1 + 4, "#000", opacity=0.45, filter=blur(2)),
         box(x0, y0, x1, y1, "url(#peg)"),
         g([circ(xx, yy, 0.7, "#4a3620") for xx in range(int(x0) + 4, int(x1), 6) for yy in range(int(y0) + 4, int(y1), 6)],
           opacity=0.7),
         box(x0, y0, x1, y0 + 1.2, "#e0c090", opacity=0.5)]
    # hammer, screwdriver and pliers hanging on their pegs
    o += [line(208, 112, 208, 150, WOOD, 3.2), box(202, 110, 214, 116, STEEL, rx=1),
          box(222.2, 112, 225.8, 134, "#b8281e", rx=1.2), box(223.4, 134, 224.6, 150, CHROME),
          path("M238 114 L236 150 M246 114 L248 150", stroke="#b8281e", stroke_width=2.6, stroke_linecap="round"),
          circ(242, 116, 2.2, CHROME_LO),
          # a tape measure and the hook with the key
          circ(288, 124, 7, "url(#toolRed)"), circ(288, 124, 3, "#1a1d20"),
          line(KEY_HOOK[0], KEY_HOOK[1] - 2, KEY_HOOK[0], KEY_HOOK[1] + 1.5, "#30363c", 1.2),
          circ(KEY_HOOK[0], KEY_HOOK[1] - 2.5, 1, "#30363c")]
    if key_there:
        o += key_shape(KEY_HOOK[0], KEY_HOOK[1] - 1.5, 0.95, -6)
    return o


# ---------------------------------------------------------------------------------------------
# The wall closet: grey-green steel, holding the new tyre.

CLOSET = (356.0, 72.0, 414.0, 166.0)


def new_tyre(cx, cy, r, tag=True):
    o = [ell(cx + 2, cy + r + 1, r * 0.9, 2.5, "#000", opacity=0.5, filter=blur(1.5)),
         circ(cx, cy, r, RUBBER), circ(cx, cy, r, "none", stroke=RUBBER_LIT, stroke_width=1.3),
         [line(cx + (r - 0.5) * math.cos(math.radians(a)), cy + (r - 0.5) * math.sin(math.radians(a)),
               cx + (r - 4.5) * math.cos(math.radians(a + 4)), cy + (r - 4.5) * math.sin(math.radians(a + 4)),
               "#2c2e32", 1.3) for a in range(0, 360, 15)],
         circ(cx, cy, r * 0.66, "#0c0d0e"), circ(cx, cy, r * 0.58, "url(#woodIn)"),
         path(f"M{cx - r * 0.8} {cy - r * 0.4} A{r} {r} 0 0 1 {cx - r * 0.1} {cy - r * 0.95}", stroke="#6a6e72",
              stroke_width=1.2, opacity=0.5)]
    if tag:
        o += tyre_tag(cx + r * 0.1, cy - r * 1.02, 0.74)
    return o


def closet(state="closed"):
    x0, y0, x1, y1 = CLOSET
    o = [box(x0 + 3, y0 + 4, x1 + 5, y1 + 6, "#000", opacity=0.45, filter=blur(3)),
         poly([(x0, y0), toward_eye(x0, y0, 0.05), toward_eye(x0, y1, 0.05), (x0, y1)], "#2a3430"),
         box(x0, y0, x1, y1, "#3e4c46")]
    if state == "closed":
        mid = (x0 + x1) / 2
        o += [box(x0 + 1.5, y0 + 1.5, mid - 0.5, y1 - 1.5, "#5c6e66"), box(mid + 0.5, y0 + 1.5, x1 - 1.5, y1 - 1.5, "#5c6e66"),
              box(x0 + 1.5, y0 + 1.5, x1 - 1.5, y0 + 3, "#8aa096", opacity=0.7),
              [box(x0 + 6, y0 + 8 + i * 3.4, mid - 5, y0 + 9.6 + i * 3.4, "#2a3430", rx=0.8) for i in range(4)],
              [box(mid + 5, y0 + 8 + i * 3.4, x1 - 6, y0 + 9.6 + i * 3.4, "#2a3430", rx=0.8) for i in range(4)],
              box(mid - 4, y0 + 40, mid - 2, y0 + 56, "url(#yellow)", rx=1), box(mid + 2, y0 + 40, mid + 4, y0 + 56, "url(#yellow)", rx=1),
              line(mid, y0 + 1.5, mid, y1 - 1.5, "#1e2622", 1)]
    else:
        o += [box(x0 + 1.5, y0 + 1.5, x1 - 1.5, y1 - 1.5, "#151b18"),
              box(x0 + 1.5, y0 + 1.5, x1 - 1.5, y0 + 6, "#000", opacity=0.5, filter=blur(1.5)),
              box(x0 + 1.5, y1 - 10, x1 - 1.5, y1 - 7.5, "#5c6e66"),
              # the doors swung wide
              poly([(x0, y0 + 1.5), (x0 - 10, y0 - 3), (x0 - 10, y1 + 3), (x0, y1 - 1.5)], "#5c6e66"),
              poly([(x1, y0 + 1.5), (x1 + 10, y0 - 3), (x1 + 10, y1 + 3), (x1, y1 - 1.5)], "#4a5a52"),
              box(x0 - 7, y0 + 40, x0 - 5.5, y0 + 56, "url(#yellow)"), box(x1 + 5.5, y0 + 40, x1 + 7, y0 + 56, "url(#yellow)")]
        if state == "open":
            o += new_tyre((x0 + x1) / 2, y1 - 10 - 25, 24.5)
    return o


# ---------------------------------------------------------------------------------------------
# The old cupboard: weathered wood, a rusty bar bolted across its doors; inside, the paint chart
# and the motorcycle key.

CUPBOARD = (425.0, 78.0, 515.0, 238.0)
BIKE_KEY_HOOK = (500.0, 116.0)
CHART = (429.0, 88.0, 475.0, 164.0)
CHART_COLOURS = (("red", LOCK_RED), ("green", LOCK_GREEN), ("cyan", LOCK_CYAN), ("navy", LOCK_NAVY),
                 ("magenta", LOCK_MAGENTA))


def paint_chart():
    x0, y0, x1, y1 = CHART
    o = [box(x0 + 1, y0 + 1.5, x1 + 1.5, y1 + 2, "#000", opacity=0.5, filter=blur(1)),
         box(x0, y0, x1, y1, "url(#paper)"),
         circ((x0 + x1) / 2, y0 + 2.5, 1.1, "#8a8e92"),
         text((x0 + x1) / 2, y0 + 10, "PAINT", 6.4, INK)]
    for i, (name, colour) in enumerate(CHART_COLOURS):
        yy = y0 + 15 + i * 12
        o += [box(x0 + 3, yy, x0 + 12, yy + 9, colour, stroke=INK, stroke_width=0.4),
              text(x0 + 14, yy + 7.4, name, 6.6, INK, anchor="start")]
    return o


def motorcycle_key(x, y, s=1.0, angle=0.0):
    """The motorcycle key: a black rubber head, a notched blade, a yellow fob."""
    body = [circ(0, 2, 2.4, "none", stroke="url(#chrome)", stroke_width=0.9),
            box(-4, 4, 4, 13, "#1a1d20", rx=2.5), box(-2.6, 5, 2.6, 6.2, "#3a3e44", rx=0.6),
            poly([(-1.4, 13), (1.4, 13), (1.4, 26), (0, 28), (-1.4, 26)], "url(#chrome)"),
            path("M1.4 16 l-1 1 l1 1 l-1 1 l1 1 l-1 1 l1 1", stroke=CHROME_LO, stroke_width=0.4),
            line(-2, 3, -7, 9, "#6a6e72", 0.5),
            poly([(-7, 8), (-3, 12), (-6, 20), (-11, 17)], "url(#yellow)")]
    return cast(body, x, y, s, angle)


def cupboard(state="barred"):
    """state: barred, unbarred, open (key inside), empty."""
    x0, y0, x1, y1 = CUPBOARD
    mid = (x0 + x1) / 2
    o = [shade([(x0 + 2, y1 - 3), (x1 + 10, y1 - 3), (x1 + 16, y1 + 6), (x0 - 2, y1 + 6)], 0.55, 3),
         shade([(x0, y0 + 4), (x0 - 10, y0 + 10), (x0 - 10, y1), (x0, y1)], 0.3, 5),
         poly([(x0, y0), toward_eye(x0, y0, 0.06), toward_eye(x0, y1, 0.06), (x0, y1)], WOOD_DEEP),
         box(x0 - 3, y0 - 6, x1 + 3, y0 + 2, WOOD_DARK), box(x0 - 3, y0 - 6, x1 + 3, y0 - 4.8, WOOD_LIT, opacity=0.6),
         box(x0, y0, x1, y1, WOOD_DARK), box(x0, y1 - 10, x1, y1, WOOD_DEEP)]
    body_y0, body_y1 = y0 + 4, y1 - 12
    if state in ("barred", "unbarred"):
        for a, b in ((x0 + 3, mid - 1), (mid + 1, x1 - 3)):
            o += [box(a, body_y0, b, body_y1, "url(#woodV)"),
                  [line(a + 4 + k * 7.5, body_y0, a + 4 + k * 7.5, body_y1, WOOD_DEEP, 0.6, opacity=0.5) for k in range(6)],
                  box(a + 5, body_y0 + 8, b - 5, body_y0 + 56, "none", stroke=WOOD_DEEP, stroke_width=1.4),
                  box(a + 5, body_y0 + 66, b - 5, body_y1 - 8, "none", stroke=WOOD_DEEP, stroke_width=1.4),
                  box(a, body_y0, b, body_y0 + 1, WOOD_LIT, opacity=0.5)]
        o += [box(mid - 5, 150, mid - 2, 162, "#1a1d20", rx=1), box(mid + 2, 150, mid + 5, 162, "#1a1d20", rx=1),
              # weather stains
              path(f"M{x0 + 10} {body_y1} q6 -18 2 -40", stroke="#1e140c", stroke_width=5, opacity=0.25),
              path(f"M{x1 - 14} {body_y0} q-4 22 2 36", stroke="#1e140c", stroke_width=4, opacity=0.2)]
        if state == "barred":
            o += [box(x0 - 6, 144, x1 + 6, 156, "#000", opacity=0.45, filter=blur(1.5)),
                  box(x0 - 8, 140, x1 + 4, 152, "url(#rust)", rx=1),
                  box(x0 - 8, 140, x1 + 4, 141.4, "#e8946a", opacity=0.5),
                  [circ(x0 + 12 + k * 13, 146 + (k % 2) * 2, 1.6 + (k % 3) * 0.4, RUST_DEEP, opacity=0.6) for k in range(6)],
                  bolt_head(x0 - 2, 146, 3.4, "url(#rust)"), bolt_head(x1 - 2, 146, 3.4, "url(#rust)")]
        else:
            o += [circ(x0 - 2, 146, 1.6, "#111"), circ(x1 - 2, 146, 1.6, "#111"),
                  box(x0 - 8, 140, x1 + 4, 152, "#000", opacity=0.08)] + leaning_bar()
    else:
        o += [box(x0 + 3, body_y0, x1 - 3, body_y1, "url(#woodIn)"),
              box(x0 + 3, body_y0, x1 - 3, body_y0 + 5, "#000", opacity=0.5, filter=blur(1.5)),
              box(x0 + 3, 176, x1 - 3, 180, WOOD), box(x0 + 3, 180, x1 - 3, 184, "#000", opacity=0.4, filter=blur(1)),
              # oily rags and a can on the lower shelf
              ell(448, 206, 14, 8, "#7a6a52"), ell(452, 202, 10, 5, "#8e7c60"),
              box(480, 190, 498, 214, "url(#chrome)", rx=1.5), box(480, 196, 498, 206, "#b8281e"),
              paint_chart(),
              line(BIKE_KEY_HOOK[0], BIKE_KEY_HOOK[1] - 3, BIKE_KEY_HOOK[0], BIKE_KEY_HOOK[1] + 1, "#30363c", 1.2),
              # the doors swung wide
              poly([(x0, y0 + 2), (x0 - 16, y0 - 6), (x0 - 16, y1 + 4), (x0, y1 - 10)], "url(#woodV)"),
              poly([(x1, y0 + 2), (x1 + 16, y0 - 6), (x1 + 16, y1 + 4), (x1, y1 - 10)], WOOD_DARK)]
        if state == "open":
            o += motorcycle_key(BIKE_KEY_HOOK[0], BIKE_KEY_HOOK[1] - 1.5, 0.95, 4)
        o += leaning_bar()
    return o


def leaning_bar():
    """The bar, once off, leans against the wall beside the cupboard."""
    x1, y1 = CUPBOARD[2], CUPBOARD[3]
    return [g(box(-4, -100, 10, 2, "#000", rx=1, opacity=0.4, filter=blur(2)), box(-6, -102, 6, 0, "url(#rust)", rx=1),
              box(-6, -102, -4.6, 0, "#e8946a", opacity=0.4), transform=f"translate({x1 + 26} {y1}) rotate(10)")]


# ---------------------------------------------------------------------------------------------
# The whole garage and the views of it.

def garage(key_there=True, box_state="closed", fitted=False, turned=False, closet_state="closed",
           cupboard_state="barred", door_open=False):
    return [shell(), lock_panel(), door(door_open), pegboard(key_there), closet(closet_state),
            cupboard(cupboard_state), bike(fitted, turned), toolbox(box_state), strip_light()]


CAM = {
    "main": Camera(1),
    "closet": Camera.about(3.2, (385, 119), (250, 160)),
    "key": Camera.about(4.2, (262, 146), (250, 155)),
    "box": Camera.about(3.4, (107, 262), (255, 178)),
    "wheel": Camera.about(4.2, REAR, (250, 165)),
    "cupboard": Camera.about(2.2, (470, 153), (200, 165)),
    "ignition": Camera.about(4.6, (222, 182), (260, 160)),
    "door": Camera.about(2.2, (0, 148), (250, 165)),
}


def view(cam, **state):
    return view_document(CAM[cam], garage(**state), DEFS)


# ---------------------------------------------------------------------------------------------
# The items' icons (40 x 40).

def icon(body):
    return icon_document(body, DEFS)


def pictures():
    yield "1.1-Garage", view("main")
    yield "1.2-Garage", view("main", fitted=True)
    yield "2-Closet", view("closet")
    yield "3-Closet-open", view("closet", closet_state="open")
    yield "3-2-Tyre-remove", view("closet", closet_state="empty")
    yield "4-Key", view("key")
    yield "5-Key-removed", view("key", key_there=False)
    yield "6-box", view("box")
    yield "7-box-open", view("box", box_state="open")
    yield "8-tool-removed", view("box", box_state="empty")
    yield "9-motocycle", view("wheel")
    yield "10-motocycle", view("wheel", fitted=True)
    yield "11-Old-closet", view("cupboard")
    yield "12-steel-removed", view("cupboard", cupboard_state="unbarred")
    yield "13-door-open", view("cupboard", cupboard_state="open")
    yield "14-key-removed", view("cupboard", cupboard_state="empty")
    yield "15-motocycle", view("ignition")
    yield "16-motocycle", view("ignition", turned=True)
    yield "17-door", view("door")
    yield "18-door-open", view("door", door_open=True)
    yield "Key", icon(key_shape(17, 4, 1.25, -20))
    yield "Tyre", icon(new_tyre(20, 19, 17, tag=False))
    yield "Range", icon(wrench(20, 20, 26, -40, w=4.6))
    yield "Motocyle-Key", icon(motorcycle_key(22, 3, 1.2, 18))
    yield "Bolts", icon(bolts(7, 10, 1.35))


if __name__ == "__main__":
    sys.exit(write_pictures("level7_art.py", "level7", pictures))
