#!/usr/bin/env python3
"""Writes every picture of level 6 (the game room) as SVG under assets/level6/.

The game room is drawn once, in the main room's coordinates (480 x 320 content area, views
568 x 384 with viewBox -44 -32 568 384). Every close view is that same drawing seen through a
camera, so the locker, the dartboard, the two posters, the game table with its checkers and
chess boards and the door keep their places, colours and light in every picture; a state
change (locker opened, darts and paper taken, darts thrown, door opened) changes only that
object.

The clues: the posters name their sports ("100 m SPRINT", "BOXING") for the locker's word
lock; one king stands on the chess board and six checkers on the checkers board for the
door's "Kings + Checkers" lock, which the paper from the locker points at; the thrown darts
sit in the green and the red ring of the dartboard, each flight printed with its colour's
name, for the "Bull's Eye" lock.

Usage: tools/level6_art.py [OUT_DIR]    (default: assets/level6 beside tools/)
"""
import math
import sys
from functools import partial

from artkit import *  # noqa: F401,F403 (the drawing kit is this script's vocabulary)

# ---------------------------------------------------------------------------------------------
# Palette: club-blue walls, honey oak floor and table, baize green, one lamp over the game
# table; orange enamel for the things the player can use (the locker's lock, the darts' case,
# the door's lock panel).

BLUE_DEEP, BLUE = "#14223f", "#233a66"
OAK_DEEP, OAK_DARK, OAK, OAK_LIT, OAK_HI = "#3a220f", "#5c3a1c", "#8a5a2c", "#b07a3e", "#d9a460"
STEEL_LO, STEEL, STEEL_LIT, STEEL_HI = "#3b4650", "#5f6f7c", "#8496a4", "#b9c8d2"
ORANGE_LO, ORANGE, ORANGE_HI = "#a8490f", "#f07a1a", "#ffc07a"
PAPER_SHADE, INK = "#ddd0ae", "#1d1a24"
BAIZE = "#1f6a45"
CREAM, NIGHT = "#efe3c4", "#151515"
# The dartboard's scoring rings, in the colours of the bull's-eye lock's list.
RING_GREEN, RING_RED, RING_BLUE, RING_CYAN = "#12a03a", "#d8231f", "#2348d8", "#14c8d0"

EYE = (240.0, 128.0)  # where the floor boards meet: the eye height of every view
HORIZON = 238.0       # where the wall meets the floor
LAMP = (282.0, -4.0)   # the one light: a billiard lamp over the game table

DEFS = Defs()
DEFS.linear("wall", [(0, BLUE_DEEP), (0.5, BLUE), (1, "#1c3058")], y1=-60, y2=HORIZON, user=True)
DEFS.radial("lampWash", [(0, "#ffe2a8", 0.5), (0.3, "#ffcf86", 0.22), (0.7, "#f0b060", 0.05), (1, "#f0b060", 0)],
            cx=LAMP[0], cy=LAMP[1] + 30, r=330, user=True)
DEFS.radial("lampHalo", [(0, "#fff6d8", 0.85), (0.35, "#ffdc98", 0.3), (1, "#ffd08a", 0)], cx=LAMP[0], cy=LAMP[1] + 12,
            r=48, user=True)
DEFS.linear("wainscot", [(0, "#5a3a1e"), (1, "#3a2412")], y1=170, y2=HORIZON, user=True)
DEFS.linear("floor", [(0, "#4a2e14"), (0.4, "#7c5228"), (1, "#5a3818")], y1=HORIZON, y2=380, user=True)
DEFS.radial("floorLight", [(0, "#ffd08a", 0.4), (1, "#ffd08a", 0)], cx=LAMP[0], cy=290, r=240, user=True, squash=0.3)
DEFS.radial("vignette", [(0.5, "#050812", 0), (1, "#050812", 0.55)], cx=240, cy=160, r=390, user=True)
DEFS.linear("steelV", [(0, STEEL_LIT), (1, STEEL)])
DEFS.linear("steelH", [(0, STEEL_LIT), (0.6, STEEL), (1, STEEL_LO)], x2=1, y2=0)
DEFS.linear("steelSide", [(0, "#2c353d"), (1, "#46525c")], x2=1, y2=0)
DEFS.linear("oakTop", [(0, OAK), (1, OAK_LIT)])
DEFS.linear("oakH", [(0, OAK_LIT), (1, OAK_DARK)], x2=1, y2=0)
DEFS.linear("oakV", [(0, OAK_LIT), (1, OAK_DARK)])
DEFS.linear("orange", [(0, ORANGE_HI), (0.45, ORANGE), (1, ORANGE_LO)])
DEFS.linear("brass", [(0, "#ffe39a"), (0.5, "#d9a441"), (1, "#8a5a1c")])
DEFS.linear("paper", [(0, "#fffaf0"), (1, PAPER_SHADE)], x1=0, y1=0, x2=1, y2=1)
DEFS.linear("lampShade", [(0, "#2f7a52"), (1, "#174a30")])
DEFS.linear("glass", [(0, "#0b1118"), (1, "#05080c")])
DEFS.linear("doorWood", [(0, "#7a4a24"), (1, "#5a341a")], x2=1, y2=0)
DEFS.linear("outside", [(0, "#bfe3f5"), (0.55, "#fff3cf"), (1, "#ffd890")])
DEFS.radial("doorSpill", [(0, "#fff1c8", 0.7), (0.45, "#ffd690", 0.25), (1, "#ffc070", 0)])
DEFS.linear("lockerIn", [(0, "#161b20"), (1, "#2a3138")])
DEFS.linear("posterRed", [(0, "#f04a2a"), (1, "#a81e12")])
DEFS.linear("posterTeal", [(0, "#1fb39a"), (1, "#0d6d62")])
DEFS.radial("boardCork", [(0, "#2a2a2a"), (1, "#0c0c0c")])


def toward_eye(x, y, k):
    return toward((x, y), EYE, k)


shadow = partial(shadow_poly, fill="#05060a")  # the club room's drop shadows, in its own near-black


# ---------------------------------------------------------------------------------------------
# The room: wall, wainscot, floor boards, the lamp and its light.

def floor_boards():
    vx = EYE[0]
    bottom = 380.0
    out = []
    xs = [vx + 20 * i for i in range(-20, 21)]
    for x in xs:
        xb = depth_x(x, HORIZON, bottom, EYE)
        out.append(line(x, HORIZON, xb, bottom, "#2e1a08", 0.8, opacity=0.5))
        out.append(line(x + 0.8, HORIZON, xb + 1.6, bottom, "#e6b070", 0.5, opacity=0.16))
    rows = [HORIZON + 150 * ((i / 9.0) ** 1.7) for i in range(1, 10)]
    out += board_ends(xs, rows, EYE, HORIZON, lambda i, r: (i * 3 + r) % 4 == 0, "#2e1a08", 0.7, opacity=0.4)
    return out


def wall_stripes():
    """Faint pinstripes on the club-blue plaster."""
    return g([box(x, -80, x + 1.2, 172, "#9fb8e8") for x in range(-200, 800, 14)], opacity=0.06)


def shell():
    wall = [wall_stripes(),
            box(-300, -80, 900, -20, "#101a30"), box(-300, -22, 900, -18, "#c89a50", opacity=0.7),
            box(-300, -18, 900, -10, "#000", opacity=0.2, filter=blur(3)),
            # wainscot with its rail
            box(-300, 172, 900, HORIZON, "url(#wainscot)"),
            [box(x + 5, 182, x + 55, 226, "none", rx=2, stroke="#24160a", stroke_width=1.6, opacity=0.7)
             for x in range(-300, 900, 60)],
            [path(f"M{x + 6} 226.8 H{x + 56} V183", stroke="#c8905a", stroke_width=0.9, opacity=0.35)
             for x in range(-300, 900, 60)],
            box(-300, 168, 900, 174, "#4a2e16"), box(-300, 168, 900, 169.6, "#e0a868", opacity=0.5),
            box(-300, 174, 900, 178, "#000", opacity=0.22, filter=blur(1.5)),
            box(-300, 230, 900, HORIZON, OAK_DEEP), box(-300, 230, 900, 231.4, OAK_HI, opacity=0.4)]
    return room_shell(-300, -80, 900, HORIZON, 400, wall, floor_boards(), foot=(6, 0.3, 1.5))


def lamp():
    x, y = LAMP
    return [line(x - 40, -80, x - 30, y - 6, "#15100a", 1), line(x + 40, -80, x + 30, y - 6, "#15100a", 1),
            path(f"M{x - 44} {y - 6} L{x + 44} {y - 6} L{x + 52} {y + 10} L{x - 52} {y + 10} Z", "url(#lampShade)"),
            path(f"M{x - 44} {y - 6} L{x - 20} {y - 6} L{x - 28} {y + 10} L{x - 52} {y + 10} Z", "#7ad0a0", opacity=0.25),
            box(x - 52, y + 9, x + 52, y + 12, "url(#brass)"),
            ell(x, y + 12, 50, 2.4, "#fff4d0"),
            ell(x, y + 18, 60, 20, "url(#lampHalo)")]


# ---------------------------------------------------------------------------------------------
# The locker: a steel sports locker, two tall doors, the word lock on the right-hand door.
# Front x 6..94, top 52, standing on the floor at 250.

LOCKER = dict(x0=6.0, x1=94.0, top=52.0, foot=250.0)
LOCK_PLATE = (60.0, 116.0, 88.0, 140.0)  # the sports lock on the right-hand door


def locker_side():
    x1, top, foot = LOCKER["x1"], LOCKER["top"], LOCKER["foot"]
    b_top, b_foot = toward_eye(x1, top, 0.05), toward_eye(x1, foot, 0.05)
    return [poly([(x1, top), b_top, b_foot, (x1, foot)], "url(#steelSide)")]


def locker_door_front(x0, x1, y0, y1, handle_at):
    o = [box(x0, y0, x1, y1, "url(#steelV)"),
         box(x0, y0, x1, y0 + 1.2, STEEL_HI, opacity=0.8),
         box(x1 - 1.4, y0, x1, y1, "#000", opacity=0.18)]
    for i in range(5):  # air vents at the top and the bottom
        for yy in (y0 + 8 + i * 4.2, y1 - 26 + i * 4.2):
            o += [box(x0 + 8, yy, x1 - 8, yy + 2, "#232a31", rx=1), box(x0 + 8, yy + 2, x1 - 8, yy + 2.8, STEEL_HI, opacity=0.5)]
    o += [box(handle_at - 1.6, 146, handle_at + 1.6, 166, "#2a3036", rx=1.5),
          box(handle_at - 1.0, 147, handle_at + 0.4, 165, STEEL_HI, rx=0.8, opacity=0.7)]
    return o


def lock_plate():
    """The sports lock: an orange plate with two word drums."""
    x0, y0, x1, y1 = LOCK_PLATE
    o = [box(x0 + 0.8, y0 + 1.2, x1 + 0.8, y1 + 1.2, "#000", rx=2, opacity=0.4, filter=blur(0.6)),
         box(x0, y0, x1, y1, "url(#orange)", rx=2),
         box(x0 + 2.5, y0 + 3, x1 - 2.5, y0 + 10, "#1a1410", rx=1),
         box(x0 + 2.5, y0 + 13, x1 - 2.5, y0 + 20, "#1a1410", rx=1),
         text((x0 + x1) / 2, y0 + 8.8, "* * *", 5.5, "#f6efdc"),
         text((x0 + x1) / 2, y0 + 18.8, "* * *", 5.5, "#f6efdc"),
         box(x0 + 2.5, y0 + 3, x1 - 2.5, y0 + 4.5, "#ffffff", rx=1, opacity=0.15),
         box(x0 + 2.5, y0 + 13, x1 - 2.5, y0 + 14.5, "#ffffff", rx=1, opacity=0.15)]
    return o


def locker(state="closed"):
    """state: closed, open (darts and paper on the shelf), empty."""
    x0, x1, top, foot = LOCKER["x0"], LOCKER["x1"], LOCKER["top"], LOCKER["foot"]
    mid = (x0 + x1) / 2
    o = [shadow([(x0 + 4, foot - 4), (x1 + 16, foot - 4), (x1 + 22, foot + 6), (x0 + 2, foot + 6)], 0.5, 4),
         shadow([(x1, top + 8), (x1 + 14, top + 14), (x1 + 14, foot - 2), (x1, foot)], 0.35, 5),
         locker_side(),
         box(x0, top, x1, foot, STEEL_LO),
         # plinth and cap
         box(x0, foot - 10, x1, foot, "#2b333a"), box(x0, foot - 10, x1, foot - 9, STEEL_HI, opacity=0.5),
         box(x0, top, x1, top + 9, "url(#steelV)"), box(x0, top + 8, x1, top + 9.4, "#1a2026"),
         # the nameplate on the cap
         box(mid - 20, top + 1.5, mid + 20, top + 7.5, CREAM, rx=1),
         text(mid, top + 6.6, "SPORTS", 5.4, INK)]
    body_top, body_foot = top + 10, foot - 11
    if state == "closed":
        o += locker_door_front(x0 + 1.5, mid - 0.7, body_top, body_foot, mid - 7)
        o += locker_door_front(mid + 0.7, x1 - 1.5, body_top, body_foot, mid + 7)
        o += [box(mid - 0.7, body_top, mid + 0.7, body_foot, "#12171c")]
        o += lock_plate()
    else:
        o += [box(x0 + 1.5, body_top, x1 - 1.5, body_foot, "url(#lockerIn)"),
              # a divider, the hook rail and the shelf
              box(mid - 1, body_top, mid + 1, body_foot, "#0c1014"),
              box(x0 + 1.5, body_top, x1 - 1.5, body_top + 4, "#000", opacity=0.45, filter=blur(1.5)),
              box(x0 + 2, 148, x1 - 2, 151, STEEL_LIT), box(x0 + 2, 151, x1 - 2, 153, "#0a0d10"),
              box(x0 + 2, 153, x1 - 2, 158, "#000", opacity=0.35, filter=blur(1.5)),
              # a team jersey on the lower hook, our own club's number
              path(f"M{x0 + 10} 166 L{x0 + 22} 160 L{x0 + 30} 166 L{x0 + 34} 180 L{x0 + 28} 182 L{x0 + 28} 222 "
                   f"L{x0 + 6} 222 L{x0 + 6} 182 L{x0 + 0} 180 Z", "#c33a26"),
              path(f"M{x0 + 14} 162 Q{x0 + 20} 168 {x0 + 26} 162", stroke="#f6efdc", stroke_width=1.5),
              text(x0 + 17, 202, "7", 16, "#f6efdc"),
              # sports shoes at the bottom of the right half
              ell(mid + 20, 226, 16, 5, "#e8e2d2"), box(mid + 6, 219, mid + 30, 226, "#3b78c0", rx=4),
              ell(mid + 22, 216, 9, 4, "#3b78c0"),
              box(mid + 6, 225, mid + 36, 228, "#f6f2e8", rx=1.5)]
        if state == "open":
            o += darts_case(mid + 8, 136) + folded_paper(x0 + 8, 139)
        # the doors swung wide: seen edge-on, thin and foreshortened
        lx0 = x0 + 1.5
        o += [poly([(lx0, body_top), (lx0 - 9, body_top - 6), (lx0 - 9, body_foot + 6), (lx0, body_foot)], "url(#steelH)"),
              poly([(lx0 - 9, body_top - 6), (lx0 - 11, body_top - 5), (lx0 - 11, body_foot + 5), (lx0 - 9, body_foot + 6)],
                   STEEL_LO),
              poly([(x1 - 1.5, body_top), (x1 + 8, body_top - 6), (x1 + 8, body_foot + 6), (x1 - 1.5, body_foot)],
                   "url(#steelH)"),
              poly([(x1 + 8, body_top - 6), (x1 + 10, body_top - 5), (x1 + 10, body_foot + 5), (x1 + 8, body_foot + 6)],
                   STEEL_LO)]
        # the lock plate rides on the open right-hand door, seen from its edge
        o += [poly([(x1 + 3, 118), (x1 + 6, 116.5), (x1 + 6, 139), (x1 + 3, 139)], "url(#orange)")]
    return o


def dart(tip, angle, flight, word=None, length=24.0, scale=1.0, word_size=3.0):
    """One dart, tip at tip, pointing along angle (degrees, 0 = to the right, the way it flies);
    word is printed along the flight, reading from the shaft outward."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    L = length * scale

    def at(t, side=0.0):
        return (tip[0] - ux * t * L + nx * side * scale, tip[1] - uy * t * L + ny * side * scale)

    w = 4.2
    o = [line(*at(0), *at(0.22), "#c9d2d8", 0.9 * scale),
         poly([at(0.2, -1.2), at(0.46, -1.4), at(0.46, 1.4), at(0.2, 1.2)], "url(#brass)"),
         line(*at(0.2, -0.6), *at(0.46, -0.6), "#fff2c0", 0.35 * scale, opacity=0.7),
         line(*at(0.46), *at(0.56), "#26292c", 1.0 * scale),
         poly([at(0.54, -0.8), at(0.64, -w), at(1.0, -w), at(1.02, -0.8), at(1.02, 0.8), at(1.0, w), at(0.64, w),
               at(0.54, 0.8)], flight),
         poly([at(0.54, 0.8), at(0.64, w), at(1.0, w), at(1.02, 0.8)], "#000", opacity=0.18),
         line(*at(0.54), *at(1.02), "#000", 0.35 * scale, opacity=0.35)]
    if word:
        c = at(0.8)
        rot = angle + 180 if abs(angle) > 90 else angle
        o.append(text(c[0], c[1], word, word_size * scale, "#ffffff", dominant_baseline="central",
                      stroke="#000", stroke_width=0.25 * scale, paint_order="stroke",
                      transform=f"rotate({num(rot)} {num(c[0])} {num(c[1])})"))
    return o


def darts_case(x, y):
    """The open orange tin with the two darts, standing on the locker's shelf."""
    o = [ell(x + 14, y + 12.6, 18, 2.4, "#000", opacity=0.5, filter=blur(1)),
         box(x, y + 2, x + 30, y + 12, "url(#orange)", rx=1.5),
         box(x, y + 2, x + 30, y + 3, ORANGE_HI, opacity=0.7),
         text(x + 15, y + 9.6, "DARTS", 5.2, "#1a1410")]
    o += dart((x + 3, y + 2.5), 180 + 62, RING_GREEN, scale=0.6)
    o += dart((x + 24, y + 2.5), 180 + 75, RING_RED, scale=0.6)
    return o


def folded_paper(x, y):
    return [poly([(x + 1, y + 11), (x + 33, y + 11), (x + 35, y + 13), (x + 3, y + 13)], "#000", opacity=0.35,
                  filter=blur(0.8)),
            poly([(x + 2, y + 2), (x + 32, y), (x + 34, y + 11), (x + 1, y + 12)], "url(#paper)"),
            line(x + 17, y + 1, x + 17.5, y + 11.5, PAPER_SHADE, 0.7),
            [line(x + 5, y + 4 + i * 2.4, x + 14, y + 3.8 + i * 2.4, INK, 0.45, opacity=0.6) for i in range(3)]]


# ---------------------------------------------------------------------------------------------
# The dartboard on its backing board.

BOARD_C, BOARD_R = (120.0, 50.0), 15.0
BOARD_RIM = BOARD_R + 4.6  # the backing board's edge
DARTBOARD_SPOT = (100, 140, 0, 100)  # the main room's taps on the board, beside the sprinter poster's
# Twenty segments, numbered as the board's wire numbers them; the scoring rings alternate:
# double ring green and blue, treble ring red and cyan, so the board itself gives nothing away.
SEG_NUMBERS = (20, 1, 18, 4, 13, 6, 10, 15, 2, 17, 3, 19, 7, 16, 8, 11, 14, 9, 12, 5)
# Where the thrown darts sit (segment index, radius as a share of BOARD_R): one in a green
# segment of the double ring, one in a red segment of the treble ring.
HIT_GREEN, HIT_RED = (3, 0.93), (15, 0.57)


def seg_points(c, r1, r2, a1, a2, steps=3):
    p = []
    for i in range(steps + 1):
        a = math.radians(a1 + (a2 - a1) * i / steps)
        p.append((c[0] + r2 * math.sin(a), c[1] - r2 * math.cos(a)))
    for i in range(steps, -1, -1):
        a = math.radians(a1 + (a2 - a1) * i / steps)
        p.append((c[0] + r1 * math.sin(a), c[1] - r1 * math.cos(a)))
    return p


def ring_colour(i, ring):
    if ring == "double":
        return RING_GREEN if i % 2 else RING_BLUE
    return RING_RED if i % 2 else RING_CYAN


def seg_mid(i, frac):
    a = math.radians(i * 18)
    r = BOARD_R * frac
    return (BOARD_C[0] + r * math.sin(a), BOARD_C[1] - r * math.cos(a))


def dartboard(thrown=False):
    cx, cy = BOARD_C
    R = BOARD_R
    o = [circ(cx + 2, cy + 3, R + 6, "#000", opacity=0.45, filter=blur(2.5)),
         circ(cx, cy, BOARD_RIM, "url(#oakH)"),
         circ(cx, cy, R + 3.7, "#2a1a0c", opacity=0.35),
         circ(cx + 0.8, cy + 1.2, R + 2.6, "#000", opacity=0.5, filter=blur(1)),
         circ(cx, cy, R + 2.6, "url(#boardCork)")]
    for i in range(20):
        a1, a2 = i * 18 - 9, i * 18 + 9
        base = CREAM if i % 2 else NIGHT
        o += [poly(seg_points(BOARD_C, R * 0.1, R * 0.95, a1, a2), base),
              poly(seg_points(BOARD_C, R * 0.88, R * 0.98, a1, a2), ring_colour(i, "double")),
              poly(seg_points(BOARD_C, R * 0.52, R * 0.62, a1, a2), ring_colour(i, "treble"))]
        a = math.radians(i * 18)
        o.append(text(cx + (R + 1.4) * math.sin(a), cy - (R + 1.4) * math.cos(a) + 0.8, str(SEG_NUMBERS[i]), 2.2,
                      "#e8e2d0"))
    o += [circ(cx, cy, R * 0.1, "url(#brass)"), circ(cx, cy, R * 0.045, NIGHT),
          # the wire
          [circ(cx, cy, R * f, "none", stroke="#b8bcc0", stroke_width=0.16) for f in (0.1, 0.52, 0.62, 0.88, 0.98)],
          [line(*seg_mid(i + 0.5, 0.1), *seg_mid(i + 0.5, 0.98), "#b8bcc0", 0.16) for i in range(20)],
          circ(cx - 6, cy - 7, R * 0.7, "#ffffff", opacity=0.05)]
    if thrown:
        # thrown from the lower right: each dart's flight stands out of the board toward the player
        for (hit, angle, colour, word) in ((HIT_GREEN, -138, RING_GREEN, "GREEN"), (HIT_RED, -132, RING_RED, "RED")):
            tip = seg_mid(*hit)
            o.append(g(dart((tip[0] + 1.4, tip[1] + 2.0), angle, "#000", length=26, scale=0.62), opacity=0.35,
                       filter=blur(0.4)))
            o += dart(tip, angle, colour, word, length=26, scale=0.62, word_size=3.4)
    return o


# ---------------------------------------------------------------------------------------------
# The two posters: our own runner and our own boxer, each named by its sport.

SPRINT_POSTER = (146.0, 10.0, 196.0, 94.0)
BOX_POSTER = (232.0, 10.0, 288.0, 94.0)


def limb(points, colour, w):
    return path("M" + " L".join(f"{num(x)} {num(y)}" for x, y in points), stroke=colour, stroke_width=w,
                stroke_linecap="round", stroke_linejoin="round")


def runner(cx, base, s):
    """A runner in full stride, drawn in thick rounded strokes; s is the height of a stride unit."""
    def p(x, y):
        return (cx + x * s, base - y * s)

    skin, kit, kit2 = "#f2c38e", "#ffd23a", "#1d2a48"
    return [limb([p(-0.6, 4.6), p(-1.4, 3.7), p(-2.3, 3.5)], skin, 0.55 * s),          # back arm
            limb([p(0.1, 3.0), p(-1.0, 1.7), p(-2.3, 1.2)], skin, 0.75 * s),           # back leg
            limb([p(0.1, 3.0), p(1.2, 2.1), p(1.0, 0.6)], skin, 0.75 * s),             # front leg
            limb([p(1.0, 0.6), p(1.7, 0.5)], "#ffffff", 0.6 * s),
            limb([p(-2.3, 1.2), p(-2.7, 1.6)], "#ffffff", 0.6 * s),
            limb([p(-0.5, 4.7), p(0.1, 3.0)], kit, 1.3 * s),                            # vest
            limb([p(0.0, 3.2), p(0.2, 2.8)], kit2, 1.2 * s),                            # shorts
            limb([p(-0.4, 4.6), p(0.7, 3.9), p(1.6, 4.6)], skin, 0.55 * s),            # front arm
            circ(*p(-0.2, 5.6), 0.62 * s, skin),
            path(f"M{num(p(-0.8, 5.7)[0])} {num(p(-0.8, 5.7)[1])} a{num(0.62 * s)} {num(0.62 * s)} 0 0 1 "
                 f"{num(1.2 * s)} {num(-0.35 * s)}", "#3a2414"),
            text(*p(-0.25, 3.85), "7", 0.7 * s, kit2)]


def boxer(cx, base, s):
    """A boxer on guard, gloves up."""
    def p(x, y):
        return (cx + x * s, base - y * s)

    skin, trunks, glove = "#c98a5a", "#1d3c8a", "#d8231f"
    return [limb([p(-0.5, 2.9), p(-0.9, 1.5), p(-1.0, 0.2)], skin, 0.8 * s),
            limb([p(0.5, 2.9), p(1.0, 1.5), p(1.3, 0.2)], skin, 0.8 * s),
            limb([p(-1.4, 0.1), p(-0.7, 0.1)], "#f6f2e8", 0.6 * s),
            limb([p(1.0, 0.1), p(1.7, 0.1)], "#f6f2e8", 0.6 * s),
            limb([p(0, 4.9), p(0, 3.2)], skin, 1.9 * s),                                # chest
            limb([p(-0.6, 3.0), p(0.6, 3.0)], trunks, 1.4 * s),                         # trunks
            limb([p(-0.5, 3.05), p(0.5, 3.05)], "#ffffff", 0.25 * s),
            limb([p(-0.8, 4.8), p(-1.75, 3.9), p(-0.95, 5.1)], skin, 0.7 * s),         # arms up on guard
            limb([p(0.8, 4.8), p(1.8, 4.1), p(1.15, 5.45)], skin, 0.7 * s),
            circ(*p(0, 5.9), 0.66 * s, skin),
            path(f"M{num(p(-0.62, 6.0)[0])} {num(p(-0.62, 6.0)[1])} a{num(0.64 * s)} {num(0.64 * s)} 0 0 1 "
                 f"{num(1.24 * s)} 0", "#241408"),
            circ(*p(-0.9, 5.2), 0.6 * s, glove), circ(*p(1.18, 5.6), 0.62 * s, glove),
            circ(*p(-0.9, 5.3), 0.2 * s, "#ffffff", opacity=0.35), circ(*p(1.0, 5.7), 0.2 * s, "#ffffff", opacity=0.35)]


def poster_frame(rect_, bg, art, title, sub):
    x0, y0, x1, y1 = rect_
    w = x1 - x0
    cx = (x0 + x1) / 2
    return [box(x0 + 1.5, y0 + 2.5, x1 + 2.5, y1 + 3.5, "#000", opacity=0.5, filter=blur(1.5)),
            box(x0, y0, x1, y1, CREAM),
            box(x0 + 2.5, y0 + 2.5, x1 - 2.5, y1 - 20, bg),
            # a stadium light in the corner of the picture, and its floor line
            circ(x1 - 8, y0 + 9, 3.2, "#fff3c0", opacity=0.9),
            box(x0 + 2.5, y1 - 30, x1 - 2.5, y1 - 20, "#000", opacity=0.18),
            art,
            text(cx, y1 - 9.4, title, min(7.6, w * 0.128), INK),
            text(cx, y1 - 3.6, sub, 3.6, "#5a4a38", weight="normal"),
            # pins
            circ(x0 + 4, y0 + 4, 1.2, ORANGE), circ(x1 - 4, y0 + 4, 1.2, ORANGE)]


def posters():
    sx0, sy0, sx1, sy1 = SPRINT_POSTER
    bx0, by0, bx1, by1 = BOX_POSTER
    track = [box(sx0 + 2.5, sy1 - 30, sx1 - 2.5, sy1 - 20, "#c2532e"),
             [line(sx0 + 2.5, sy1 - 27 + i * 3.2, sx1 - 2.5, sy1 - 27 + i * 3.2, "#f6efdc", 0.35) for i in range(3)]]
    ring = [line(bx0 + 2.5, by1 - 44 + i * 5, bx1 - 2.5, by1 - 44 + i * 5, "#f6efdc", 0.7, opacity=0.8) for i in range(3)]
    return (poster_frame(SPRINT_POSTER, "url(#posterTeal)", [track, runner((sx0 + sx1) / 2 + 2, sy1 - 26, 7.4)],
                         "100 m SPRINT", "city games") +
            poster_frame(BOX_POSTER, "url(#posterRed)", [ring, boxer((bx0 + bx1) / 2, by1 - 27, 6.6)], "BOXING",
                         "title night"))


# ---------------------------------------------------------------------------------------------
# The game table with the checkers board (back left) and the chess board (front right).

TOP = [(196.0, 178.0), (352.0, 178.0), (362.0, 224.0), (186.0, 224.0)]
CHECKERS_Q = [(208.0, 181.0), (262.0, 181.0), (265.0, 207.0), (204.0, 207.0)]
CHESS_Q = [(280.0, 193.0), (340.0, 193.0), (345.0, 220.0), (276.0, 220.0)]
# The six checkers, on dark squares (column, row of eight from the back).
CHECKER_SQUARES = ((1, 0), (5, 2), (2, 3), (6, 5), (3, 6), (0, 7))
# The chess pieces: one king among pawns and a rook (kind, column, row).
CHESS_PIECES = (("pawn", 1, 2), ("rook", 6, 1), ("king", 4, 4), ("pawn", 2, 5), ("pawn", 5, 6))


def table():
    (a, b, c, d) = TOP
    leg = "url(#oakH)"
    o = [shadow([(d[0] + 6, 262), (c[0] + 14, 262), (c[0] + 24, 276), (d[0] - 4, 276)], 0.5, 5)]
    for (x, ytop, h) in ((a[0] + 8, 200, 46), (b[0] - 10, 200, 46), (d[0] + 8, 228, 46), (c[0] - 14, 228, 46)):
        o += [box(x, ytop, x + 7, ytop + h, leg), box(x + 5, ytop, x + 7, ytop + h, "#000", opacity=0.25)]
    o += [poly([d, c, (c[0], c[1] + 8), (d[0], d[1] + 8)], OAK_DARK),
          poly([d, c, (c[0], c[1] + 1.4), (d[0], d[1] + 1.4)], OAK_HI, opacity=0.6),
          poly(TOP, "url(#oakTop)"),
          poly(quad_part(TOP, 0.03, 0.08, 0.97, 0.92), BAIZE, opacity=0.9),
          poly(quad_part(TOP, 0.03, 0.08, 0.97, 0.2), "#000", opacity=0.12)]
    return o


def board(q, light, dark, frame):
    o = [poly([(p[0] + 1.5, p[1] + 1.8) for p in q], "#000", opacity=0.45, filter=blur(1)),
         poly(q, frame)]
    inner = quad_part(q, 0.05, 0.07, 0.95, 0.93)
    o.append(poly(inner, light))
    for r in range(8):
        for col in range(8):
            if (r + col) % 2:
                o.append(poly(quad_part(inner, col / 8, r / 8, (col + 1) / 8, (r + 1) / 8), dark))
    return o, inner


def square_centre(inner, col, row):
    return quad_point(inner, (col + 0.5) / 8, (row + 0.5) / 8)


def checkers_board():
    o, inner = board(CHECKERS_Q, "#e9d6a8", "#2a3a32", OAK_DARK)
    for col, row in CHECKER_SQUARES:
        x, y = square_centre(inner, col, row)
        r = 2.7 + row * 0.06
        o += [ell(x + 0.4, y + 0.9, r, r * 0.5, "#000", opacity=0.5),
              ell(x, y + 0.7, r, r * 0.55, "#8a1410"),
              box(x - r, y - 0.2, x + r, y + 0.7, "#8a1410"),
              ell(x, y - 0.2, r, r * 0.55, "#d8321e"),
              ell(x, y - 0.2, r * 0.62, r * 0.34, "none", stroke="#ff8a60", stroke_width=0.3)]
    return o


def piece(kind, x, y, h):
    """A standing chess piece, its foot at (x, y), h tall, lit from the upper right."""
    w = h * 0.42
    body, lit = "#f4ecd8", "#ffffff"
    o = [ell(x + w * 0.2, y + 0.4, w * 0.7, w * 0.25, "#000", opacity=0.45, filter=blur(0.4)),
         ell(x, y, w * 0.6, w * 0.22, "#b8ac90"), box(x - w * 0.6, y - h * 0.12, x + w * 0.6, y, body),
         ell(x, y - h * 0.12, w * 0.6, w * 0.2, lit)]
    if kind == "pawn":
        o += [poly([(x - w * 0.32, y - h * 0.12), (x + w * 0.32, y - h * 0.12), (x + w * 0.14, y - h * 0.62),
                    (x - w * 0.14, y - h * 0.62)], body),
              circ(x, y - h * 0.76, w * 0.3, body), circ(x + w * 0.1, y - h * 0.8, w * 0.1, lit)]
    elif kind == "rook":
        o += [box(x - w * 0.34, y - h * 0.8, x + w * 0.34, y - h * 0.12, body),
              box(x - w * 0.44, y - h * 0.92, x + w * 0.44, y - h * 0.78, body),
              [box(x - w * 0.44 + i * w * 0.33, y - h, x - w * 0.44 + i * w * 0.33 + w * 0.2, y - h * 0.9, body)
               for i in range(3)]]
    else:  # the king: tall, a collar, a crown and a cross on top
        o += [poly([(x - w * 0.36, y - h * 0.12), (x + w * 0.36, y - h * 0.12), (x + w * 0.2, y - h * 0.66),
                    (x - w * 0.2, y - h * 0.66)], body),
              ell(x, y - h * 0.66, w * 0.42, w * 0.12, lit),
              poly([(x - w * 0.34, y - h * 0.68), (x + w * 0.34, y - h * 0.68), (x + w * 0.26, y - h * 0.82),
                    (x - w * 0.26, y - h * 0.82)], body),
              box(x - w * 0.07, y - h, x + w * 0.07, y - h * 0.8, "#d9a441"),
              box(x - w * 0.2, y - h * 0.95, x + w * 0.2, y - h * 0.89, "#d9a441")]
    o.append(box(x + w * 0.18, y - h * 0.7, x + w * 0.3, y - h * 0.14, "#000", opacity=0.12))
    return o


def chess_board():
    o, inner = board(CHESS_Q, "#efe3c4", "#5a3a1c", OAK_DEEP)
    for kind, col, row in sorted(CHESS_PIECES, key=lambda p: p[2]):
        x, y = square_centre(inner, col, row)
        h = {"pawn": 7.0, "rook": 8.5, "king": 14.0}[kind]
        o += piece(kind, x, y + 0.8, h)
    return o


# ---------------------------------------------------------------------------------------------
# The door, its casing, and the kings and checkers lock panel on the leaf, above the knob: the
# leaf hangs on its right-hand hinges, so the panel and the knob sit by its free left edge.

DOOR = dict(x0=372.0, x1=458.0, top=40.0, foot=246.0)
DOOR_PANEL = (376.0, 94.0, 398.0, 142.0)
KNOB = (387.0, 154.0)
RAISED_PANELS = ((DOOR["top"] + 10, DOOR["top"] + 86), (DOOR["top"] + 98, DOOR["foot"] - 12))  # their tops and feet
# The taps that lead to the panel, (x1, x2, y1, y2) as the room's tables give them: the main
# room's door hotspot and the closed door's lock hotspot; the panel keeps MARGIN inside each.
MAIN_DOOR_SPOT, DOOR_LOCK_SPOT, MARGIN = (350, 480, 50, 200), (0, 200, 50, 200), 4.0


def door_panel():
    """The lock's orange box: a screen with the two digits, three keys and a card slot."""
    x0, y0, x1, y1 = DOOR_PANEL
    cx = (x0 + x1) / 2
    return [box(x0 + 1, y0 + 1.5, x1 + 1.5, y1 + 2, "#000", rx=2, opacity=0.5, filter=blur(0.9)),
            box(x0, y0, x1, y1, "url(#orange)", rx=2),
            box(x0 + 2.5, y0 + 3.5, x1 - 2.5, y0 + 17, "url(#glass)", rx=1.2),
            text(cx - 3.6, y0 + 14.2, "*", 8, "#3aff5a"), text(cx + 3.6, y0 + 14.2, "*", 8, "#3aff5a"),
            [circ(cx + i * 5.6, y0 + 25, 1.9, c, stroke="#1a1410", stroke_width=0.45)
             for i, c in zip((-1, 0, 1), (NIGHT, "#6a6a6a", NIGHT))],
            box(x0 + 3.5, y0 + 33, x1 - 3.5, y0 + 37.5, "#1a1410", rx=0.8),
            circ(cx, y1 - 4.5, 1.1, "#3aff5a", opacity=0.8),
            box(x0 + 2.5, y0 + 3.5, x1 - 2.5, y0 + 5.2, "#ffffff", rx=0.8, opacity=0.12)]


def on_leaf(leaf, x, y):
    """A point of the closed leaf as it lies on the swung-open leaf (drawn from its hinges out)."""
    x0, x1, top, foot = DOOR["x0"], DOOR["x1"], DOOR["top"], DOOR["foot"]
    return quad_point(leaf, (x1 - x) / (x1 - x0), (y - top) / (foot - top))


def leaf_rect(leaf, xa, ya, xb, yb):
    return [on_leaf(leaf, xa, ya), on_leaf(leaf, xb, ya), on_leaf(leaf, xb, yb), on_leaf(leaf, xa, yb)]


def door(open_=False):
    x0, x1, top, foot = DOOR["x0"], DOOR["x1"], DOOR["top"], DOOR["foot"]
    o = [box(x0 - 9, top - 9, x1 + 9, foot, "#000", opacity=0.4, filter=blur(3)),
         box(x0 - 8, top - 8, x1 + 8, foot, "url(#oakV)"),
         box(x0 - 8, top - 8, x1 + 8, top - 6.6, OAK_HI, opacity=0.6),
         box(x0 - 2, top - 2, x1 + 2, foot, OAK_DEEP)]
    if open_:
        px0, py0, px1, py1 = DOOR_PANEL
        leaf = [(x1, top), (x1 + 22, top - 10), (x1 + 22, foot + 12), (x1, foot)]  # from the hinges out
        o += [box(x0, top, x1, foot, "url(#outside)"),
              # a bright corridor: a floor, a far wall with a window
              poly([(x0, foot), (x1, foot), (x1 - 16, 200), (x0 + 16, 200)], "#d8c39a"),
              box(x0 + 16, 60, x1 - 16, 200, "#f4e8cc"),
              box(x0 + 28, 86, x1 - 28, 150, "#bfe3f5"), box(x0 + 28, 116, x1 - 28, 119, "#f4e8cc"),
              line((x0 + x1) / 2, 86, (x0 + x1) / 2, 150, "#f4e8cc", 3),
              ell((x0 + x1) / 2, foot + 22, 90, 26, "url(#doorSpill)"),
              # the leaf swung into the room on its right-hand hinges, seen nearly edge-on: its
              # panels, the lock panel and the knob keep their places on it, foreshortened
              poly(leaf, "url(#doorWood)"),
              poly([(x1 + 22, top - 10), (x1 + 25, top - 8), (x1 + 25, foot + 11), (x1 + 22, foot + 12)], OAK_DEEP)]
        for (c, d) in RAISED_PANELS:
            o += [poly(leaf_rect(leaf, x1 - 8, c, x0 + 32, d), "#000", opacity=0.25),
                  poly(leaf_rect(leaf, x1 - 9, c + 1, x0 + 34, d - 2), "#8a5a2e", opacity=0.6)]
        o += [poly(leaf_rect(leaf, px1, py0, px0, py1), "url(#orange)"),
              poly(leaf_rect(leaf, px1 - 2.5, py0 + 3.5, px0 + 2.5, py0 + 17), "url(#glass)"),
              circ(*on_leaf(leaf, *KNOB), 2.2, "url(#brass)")]
    else:
        o += [box(x0, top, x1, foot, "url(#doorWood)")]
        # a wide lock stile on the left carries the panel and the knob; two raised panels beside it
        a, b = x0 + 32, x1 - 8
        for (c, d) in RAISED_PANELS:
            o += [box(a, c, b, d, "#000", opacity=0.25), box(a + 1, c + 1, b, d, "#8a5a2e"),
                  box(a + 3, c + 3, b - 2, d - 2, "url(#doorWood)"), box(a + 1, c + 1, b, c + 2, OAK_HI, opacity=0.5)]
        # the hinges on the right-hand edge
        o += [[box(x1 - 1.5, y, x1 + 1.5, y + 12, "url(#brass)", rx=0.8) for y in (top + 16, foot - 30)],
              door_panel(),
              circ(KNOB[0] + 0.6, KNOB[1] + 1, 3.4, "#000", opacity=0.4, filter=blur(0.6)),
              circ(*KNOB, 3.4, "url(#brass)"), circ(KNOB[0] - 1, KNOB[1] - 1, 1, "#fff2c0", opacity=0.7)]
    return o


# ---------------------------------------------------------------------------------------------
# The whole room, and the views of it.

def game_room(locker_state="closed", thrown=False, door_open=False):
    return [shell(), posters(), dartboard(thrown), door(door_open), locker(locker_state),
            table(), checkers_board(), chess_board(), lamp()]


CAM = {
    "main": Camera(1),
    "checkers": Camera.about(5.2, (235, 194), (240, 168)),
    "chess": Camera.about(4.6, (311, 204), (240, 160)),
    "sprint": Camera.about(3.5, (171, 52), (240, 160)),
    "boxer": Camera.about(3.5, (260, 52), (240, 160)),
    "locker": Camera.about(2.8, (50, 142), (262, 160)),
    "dartboard": Camera.about(7.5, BOARD_C, (250, 160)),
    # the panel's edge left of x = 200, where the lock's taps end; the doorway in the exit's 150..350
    "door": Camera.about(1.45, (436, 139), (250, 165)),
}


def spot_faults():
    """What the player sees as the thing to tap must lie wholly inside the taps that lead on from
    it, in each view that shows it; a camera or a drawing moved off them fails the drawing."""
    (bx, by), r = BOARD_C, BOARD_RIM
    faults = []
    for what, box, cam, spot, margin in (
            ("the door's lock panel", DOOR_PANEL, "main", MAIN_DOOR_SPOT, MARGIN),
            ("the door's lock panel", DOOR_PANEL, "door", DOOR_LOCK_SPOT, MARGIN),
            ("the dartboard", (bx - r, by - r, bx + r, by + r), "main", DARTBOARD_SPOT, 0)):
        a, b, c, d = drawn = seen(CAM[cam], box)
        if not on_spot(drawn, spot, margin):
            faults.append(f"{what} ({num(a)}, {num(b)})..({num(c)}, {num(d)}) in the {cam} view "
                          f"is not inside its hotspot {spot}")
    return faults


def view(cam, **state):
    return view_document(CAM[cam], game_room(**state), DEFS)


# ---------------------------------------------------------------------------------------------
# The paper from the locker and the darts' icon.

def paper_closeup():
    """The note in the locker: it points at the two boards, in the lock's order. It keeps left
    of x = 430, where the open briefcase stands while the paper is selected, and its heading
    clear of the home key."""
    o = [box(-44, -32, 524, 352, "#0d1526"),
         box(-44, -32, 524, 352, "url(#lampWash)"),
         poly([(20, 10), (424, 2), (432, 312), (12, 322)], "#000", opacity=0.5, filter=blur(6)),
         poly([(14, 0), (416, -8), (424, 300), (6, 310)], "url(#paper)"),
         line(214, -4, 217, 305, PAPER_SHADE, 1.6), line(10, 152, 420, 144, PAPER_SHADE, 1.2)]
    ink = "#1d2a5a"
    hand = "DejaVu Serif"
    left, right = 112, 316
    # The heading keeps right of x = 60, clear of the home key in the top left corner.
    o += [text(240, 42, "Door lock:  Kings + Checkers", 20, ink, family=hand),
          path("M84 56 Q240 68 396 54", stroke=ink, stroke_width=1.4, opacity=0.5),
          text(left, 96, "left number", 18, ink, family=hand, weight="normal"),
          text(right, 96, "right number", 18, ink, family=hand, weight="normal"),
          text(left, 128, "count the KINGS", 16, ink, family=hand),
          text(left, 152, "on the chess board", 15, ink, family=hand, weight="normal"),
          text(right, 128, "count the CHECKERS", 15, ink, family=hand),
          text(right, 152, "on the checkers board", 15, ink, family=hand, weight="normal")]
    # a king and a checker drawn by the same pen, under their columns
    o.append(g(piece("king", left, 250, 80), transform=f"translate({left} 250) scale(1.3 1) translate({-left} -250)"))
    o += [ell(right, 236, 34, 15, "#8a1410"), box(right - 34, 222, right + 34, 236, "#8a1410"),
          ell(right, 222, 34, 15, "#d8321e"), ell(right, 222, 22, 9, "none", stroke="#ff8a60", stroke_width=2)]
    return document(o, DEFS)


def darts_icon():
    o = []
    o += dart((26, 3), -62, RING_GREEN, length=30, scale=1.0)
    o += dart((36, 6), -74, RING_RED, length=28, scale=1.0)
    return document(g(o, transform="translate(-4 0)"), DEFS, 40, 40, "0 0 40 40", jpg=False)


def pictures():
    yield "1-GameRoom", view("main")
    yield "2-CheckersBoard", view("checkers")
    yield "3-ChessBoard", view("chess")
    yield "4-Velotar", view("sprint")
    yield "5-Pugnaro", view("boxer")
    yield "6-locker", view("locker")
    yield "7-Darts", view("locker", locker_state="open")
    yield "8-Dart-removed", view("locker", locker_state="empty")
    yield "9-DartBoard", view("dartboard")
    yield "10-DartBoard", view("dartboard", thrown=True)
    yield "11-Door", view("door")
    yield "12-Door-open", view("door", door_open=True)
    yield "Paper", paper_closeup()
    yield "Darts", darts_icon()


if __name__ == "__main__":
    sys.exit(write_checked("level6_art.py", "level6", pictures, spot_faults()))
