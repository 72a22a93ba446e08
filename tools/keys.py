"""The keys and code panels that more than one room draws: one drawing of each, so that a key found
in one room looks the same where it is used (the study's locker holds the kitchen's key; the lounge's
key and code panel are the toy room's, in brass). Built on the drawing kit (tools/artkit.py).

    BRASS_LO, BRASS, BRASS_HI       the kitchen key's brass
    brass_gradient(defs)            defines url(#brass) from it in a room's Defs
    brass_key(x, y, s, angle=0)     the kitchen's brass key: ring at (x, y), blade along the angle
                                    (degrees, 0 = to the right); needs url(#brass)
    flat_key(cx, cy, s=1.0, rot=0, *, metal, lo, mid, hi, hole)   a small key lying flat, its bow
                                    to the left, in a room's metal (metal a fill, lo/mid/hi its
                                    shades); a room binds its metal once with functools.partial
    keypad(box, metal, face, glass, keys, shade)   a door's code panel on the wall: a metal
                                    frame, a small display and twelve keys, clear red and enter green
"""
from artkit import blur, circ, g, num, rect

BRASS_LO, BRASS, BRASS_HI = "#94621a", "#e2a63a", "#ffdc8e"


def brass_gradient(defs):
    return defs.linear("brass", [(0, BRASS_HI), (0.5, BRASS), (1, BRASS_LO)])


def brass_key(x, y, s, angle=0):
    """The brass key: ring at (x, y), blade along the angle (degrees, 0 = to the right)."""
    body = [circ(3, 4, 15, "#000", opacity=0.25, filter=blur(3)),
            circ(0, 0, 14, "none", stroke="url(#brass)", stroke_width=7),
            circ(0, 0, 14, "none", stroke=BRASS_LO, stroke_width=1),
            rect(12, -4.5, 62, 9, "url(#brass)", 2),
            rect(52, 4, 8, 12, BRASS, 1), rect(64, 4, 8, 16, BRASS, 1),
            rect(14, -4.5, 58, 2, BRASS_HI, 1, opacity=0.8)]
    return g(g(body, transform=f"rotate({num(angle)})"), transform=f"translate({num(x)} {num(y)}) scale({num(s)})")


def flat_key(cx, cy, s=1.0, rot=0, *, metal, lo, mid, hi, hole):
    """A key lying flat, its bow to the left; s scales it about its middle."""
    return g(circ(-9, 0, 6, metal, stroke=lo, stroke_width=0.8), circ(-9, 0, 2.4, hole),
             rect(-3.5, -1.6, 19, 3.2, metal, stroke=lo, stroke_width=0.5),
             rect(10, 1.4, 2.6, 4, mid, stroke=lo, stroke_width=0.4),
             rect(14, 1.4, 2.4, 3, mid, stroke=lo, stroke_width=0.4),
             circ(-11, -2, 1.2, hi),
             transform=f"translate({num(cx)} {num(cy)}) rotate({num(rot)}) scale({num(s)})")


def keypad(box, metal, face, glass, keys, shade):
    """A door's code panel on the wall: a metal frame, a small display and twelve keys (the last row's
    outer two red and green, for clear and enter)."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    m = w * 0.09  # the frame
    o = [rect(x0 + m * 0.8, y0 + m * 0.8, w, h, shade, m, opacity=0.4, filter=blur(1.5)),
         rect(x0, y0, w, h, metal, m),
         rect(x0 + m, y0 + m, w - 2 * m, h - 2 * m, face, m * 0.6),
         rect(x0 + 1.8 * m, y0 + 1.8 * m, w - 3.6 * m, h * 0.17, glass, m * 0.4)]
    kx0, ky0 = x0 + 1.8 * m, y0 + 1.8 * m + h * 0.22
    kw, kh = (w - 3.6 * m) / 3, (y1 - 1.8 * m - ky0) / 4
    for r in range(4):
        for c in range(3):
            fill = keys if r < 3 or c == 1 else ("#f47f94" if c == 0 else "#8ed68a")
            o.append(rect(kx0 + c * kw + kw * 0.12, ky0 + r * kh + kh * 0.12, kw * 0.76, kh * 0.72, fill, kw * 0.15))
    return g(o)
