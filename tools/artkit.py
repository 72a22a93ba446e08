"""Quillmarsh's drawing kit: what every room's picture generator shares.

A room's generator (tools/levelN_art.py) holds its palette, its objects and its table of
views; everything else is here, so that ten rooms are drawn with one vocabulary. Pictures
are SVG in content coordinates: a full-screen view is 568 x 384 with viewBox
"-44 -32 568 384" over the game's 480 x 320 area, so a hotspot's numbers are the drawing's.

Elements (each returns SVG text; numbers go through num(); keyword attributes are written
with "_" for "-" and a trailing "_" for Python keywords, and a value of None is left out):
    el(tag, body=None, **attrs)             any element
    g(*children, **attrs)                   a group; children are strings or lists of them
    rect(x, y, w, h, fill, rx=None, ...)    a rectangle by its corner and size
    box(x1, y1, x2, y2, fill, rx=None, ...) a rectangle by its corners, as the hotspots are
    poly(points, fill, ...)   ell(cx, cy, rx, ry, fill, ...)   circ(cx, cy, r, fill, ...)
    path(d, fill="none", ...) line(x1, y1, x2, y2, stroke, width, ...)
    text(x, y, s, size, fill, weight="bold", family=SANS, anchor="middle", ...)
    clip(id, *shapes)                        a clipPath; use it with clip_path=f"url(#{id})"
    num(v, digits=2), pts(points)            the one number formatter, a points list

Paint:
    blur(sd)            the filter reference of a soft shadow blurred by sd user units
                        (filter=blur(3)); the filter itself is written into each file that uses it
    Defs()              a room's gradients and filters by id: defs.linear(id, stops, x1=0, y1=0,
                        x2=0, y2=1, user=False), defs.radial(id, stops, cx=0.5, cy=0.5, r=0.5,
                        user=False, squash=None), defs.add(id, xml) for anything else. Each stop
                        is (offset, colour) or (offset, colour, opacity). A file carries only the
                        definitions its drawing refers to (url(#id)), and what those refer to.

Space:
    Camera(s, dx, dy)   a view of the room: view = s * room + (dx, dy). Camera.about(s, world,
                        view) puts a room point at a view point. cam.view(body) shows the room
                        through it; cam.place(body) puts a drawing made in the view's coordinates
                        into the room (the inverse), so a close-up's hotspots are its object's
                        numbers. cam.to_room(x, y), cam.to_view(x, y), cam.then(other).
    lerp(a, b, t), quad_point(q, u, v), quad_part(q, u1, v1, u2, v2): panels on a face seen at
                        an angle; toward(point, eye, k): k of the way to the vanishing point.
    Rng(seed)           a tiny fixed random generator (next, uni, pick): the same pictures every run.

Room (the pieces every room's shell and objects are drawn with):
    shadow(x, y, w, h, rx=4, sd=4, op=0.4, fill="#000")   a soft shadow under a box (rx rounds it;
                        rx=0 for a plain band, as at the foot of a wall)
    shadow_ell(cx, cy, rx, ry, op=0.4, sd=4, fill="#000")  a soft oval shadow on the floor
    shadow_poly(points, op=0.45, sd=3, fill="#000")  a soft drop shadow cast by any shape's outline
                        (a room with a shade of its own binds it once, as
                        shadow = functools.partial(shadow_ell, sd=3, fill=SHADE))
    star_points(cx, cy, r, ri), star(cx, cy, r, fill, ri=None, **attrs)   a five-point star (ri,
                        the inner radius, 0.45 r unless told)
    room_shell(x0, y0, x1, horizon, y1, wall_art=(), floor_art=(), wall="url(#wall)",
               wash="url(#lampWash)", floor="url(#floor)", floor_light="url(#floorLight)",
               foot=(6, 0.35, 1.5), foot_fill="#000")
                        the wall (x0..x1, y0..horizon) and its art, the light's wash over it, the
                        floor (horizon..y1) and its art, the light's pool on it and the soft
                        shadow (height, opacity, blur) where wall meets floor; None leaves a fill out
    depth_x(x, y_ref, y, eye)    where the floor line through (x, y_ref) that runs to the eye is at y
    floor_lines(xs, eye, horizon, bottom, stroke, width, **attrs)   the board joints: lines from
                        each x on the horizon toward us, as if they met at the eye
    board_ends(xs, rows, eye, horizon, keep, stroke, width, **attrs)   the staggered board ends:
                        across board i (xs[i]..xs[i + 1]) at each rows[r] where keep(i, r)
    board_tints(xs, eye, horizon, bottom, rng, tones, ops)   each board a faint tone of its own
                        (rng.pick(tones) at opacity rng.uni(*ops)), left to right
    board_floor(xs, eye, horizon, bottom, rng, tones, ops, stroke, width, op)   both, board by
                        board: a board floor with its horizon and vanishing point
    vignette(viewbox=VIEW, fill="url(#vignette)")   the darkened edges over a whole picture
    view_document(cam, room, defs, overlay="", viewbox=VIEW, vignette_fill="url(#vignette)")
                        a full-screen view: the room through cam, an overlay drawn in the view's
                        coordinates, the vignette (the room's defs define it)
    icon_document(body, defs, size=40)   an item's icon: size x size, kept as PNG

Shared pieces beside the kit: tools/keys.py (the keys and code panels two rooms draw alike) and
tools/coastlines.py (the one set of coastlines the game's maps are drawn from).

Files:
    document(body, defs, w=568, h=384, viewbox=VIEW, jpg=True, note=None)  one SVG file; jpg
                        marks it for baking as JPEG (full-screen views), note is a comment.
    write_pictures(tool, level, pictures, argv)  the command line of a generator:
                        `tool [OUT_DIR]` writes each (name, svg) of pictures as OUT_DIR/name.svg,
                        OUT_DIR defaulting to assets/<level> beside tools/.

A room's generator, in short (palette, objects, view table):

    import sys
    from artkit import *

    WALL, WALL_LOW, FLOOR = "#7c3420", "#5e2614", "#4a2e14"   # the palette
    EYE, HORIZON = (240.0, 100.0), 212.0                     # the eye, where wall meets floor
    DEFS = Defs()
    DEFS.linear("wall", [(0, WALL), (1, WALL_LOW)], y1=-32, y2=HORIZON, user=True)
    DEFS.linear("floor", [(0, FLOOR), (1, "#2e1c10")], y1=HORIZON, y2=352, user=True)
    DEFS.radial("vignette", [(0.5, "#000", 0), (1, "#000", 0.5)], cx=240, cy=160, r=380, user=True)

    def room(state):                                         # the objects, in room coordinates
        boards = floor_lines([240 + 24 * i for i in range(-20, 21)], EYE, HORIZON, 352, "#1c110a", 0.6)
        return g(room_shell(-44, -32, 524, HORIZON, 352, floor_art=boards, wash=None, floor_light=None),
                 shadow(100, 150, 60, 40, sd=3), rect(96, 140, 60, 40, "#c8a070", 3))

    CAM = {"main": Camera(1), "desk": Camera.about(3, (130, 170), (240, 160))}

    def pictures():                                          # the view table: file name, picture
        yield "01_main", view_document(CAM["main"], room({}), DEFS)
        yield "02_desk", view_document(CAM["desk"], room({}), DEFS)

    if __name__ == "__main__":
        sys.exit(write_pictures("level4_art.py", "level4", pictures))

Name it tools/levelN_art.py and run it after every change: tests/check-art redraws every
tools/level*_art.py into a fresh folder and fails unless assets/levelN holds exactly those files.

Direction (so the rooms look like one game): a wall, a floor with a horizon, objects with a
lit face and a shaded side, soft translucent shadows, one light and one accent colour per room;
clues large (text at least 14 units tall), in the world and one small step from their answer,
never in the home (top left), zoom-out (bottom left) or briefcase (top right) corners, nor
under the open briefcase's column (x above 430) in an item's close-up; a colour clue also
carries a shape or a word.
"""
import math
import os
import re
import sys

SANS, SERIF = "DejaVu Sans", "DejaVu Serif"
VIEW = "-44 -32 568 384"


# ------------------------------------------------------------------------------------ elements

def num(v, digits=2):
    """Short, stable number text (two decimals unless told); strings pass through."""
    if isinstance(v, str):
        return v
    s = f"{v:.{digits}f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


def _flat(children):
    out = []
    for c in children:
        if isinstance(c, (list, tuple)):
            out.append(_flat(c))
        elif c:
            out.append(c)
    return "".join(out)


def el(tag, body=None, **attrs):
    """One SVG element; attribute names use _ for - (stroke_width) and a trailing _ for keywords."""
    a = "".join(f' {k.rstrip("_").replace("_", "-")}="{num(v)}"' for k, v in attrs.items() if v is not None)
    return f"<{tag}{a}/>" if body is None else f"<{tag}{a}>{body}</{tag}>"


def g(*children, **attrs):
    return el("g", _flat(children), **attrs)


def rect(x, y, w, h, fill, rx=None, **attrs):
    return el("rect", x=x, y=y, width=w, height=h, rx=rx or None, fill=fill, **attrs)


def box(x1, y1, x2, y2, fill, rx=None, **attrs):
    """A rectangle given by its corners, as the hotspots are."""
    return rect(x1, y1, x2 - x1, y2 - y1, fill, rx, **attrs)


def poly(points, fill, **attrs):
    return el("polygon", points=pts(points), fill=fill, **attrs)


def ell(cx, cy, rx, ry, fill, **attrs):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **attrs)


def circ(cx, cy, r, fill, **attrs):
    return el("circle", cx=cx, cy=cy, r=r, fill=fill, **attrs)


def path(d, fill="none", **attrs):
    return el("path", d=d, fill=fill, **attrs)


def line(x1, y1, x2, y2, stroke, width, **attrs):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=width, **attrs)


def text(x, y, s, size, fill, weight="bold", family=SANS, anchor="middle", **attrs):
    s = s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    return el("text", s, x=x, y=y, font_family=family, font_size=size, font_weight=weight, fill=fill,
              text_anchor=anchor, **attrs)


def clip(id_, *shapes):
    return el("clipPath", _flat(shapes), id=id_)


# --------------------------------------------------------------------------------------- paint

def _blur_id(sd):
    return "blur" + num(sd).replace(".", "_")


def blur(sd):
    """The filter reference of a soft shadow blurred by sd user units."""
    return f"url(#{_blur_id(sd)})"


def stops(pairs):
    out = []
    for p in pairs:
        out.append(el("stop", offset=p[0], stop_color=p[1], stop_opacity=p[2] if len(p) > 2 else None))
    return "".join(out)


class Defs:
    """A room's gradients and filters by id; a file carries only those its drawing uses."""

    def __init__(self):
        self.items = {}

    def add(self, id_, xml):
        if id_ in self.items:
            raise ValueError(f"artkit: '{id_}' is defined twice")
        self.items[id_] = xml
        return f"url(#{id_})"

    def linear(self, id_, pairs, x1=0, y1=0, x2=0, y2=1, user=False):
        return self.add(id_, el("linearGradient", stops(pairs), id=id_, x1=x1, y1=y1, x2=x2, y2=y2,
                                gradientUnits="userSpaceOnUse" if user else None))

    def radial(self, id_, pairs, cx=0.5, cy=0.5, r=0.5, user=False, squash=None):
        """squash scales the gradient vertically about its centre (a pool of light on a floor)."""
        tf = None
        if squash:
            tf = f"translate({num(cx)} {num(cy)}) scale(1 {num(squash)}) translate({num(-cx)} {num(-cy)})"
        return self.add(id_, el("radialGradient", stops(pairs), id=id_, cx=cx, cy=cy, r=r,
                                gradientUnits="userSpaceOnUse" if user else None, gradientTransform=tf))

    def used_by(self, body):
        """The definitions body refers to, and those they refer to, in the order they were added."""
        want, todo = set(), set(re.findall(r"url\(#([^)]+)\)", body))
        while todo:
            i = todo.pop()
            if i in want:
                continue
            want.add(i)
            if i in self.items:
                todo |= set(re.findall(r"url\(#([^)]+)\)", self.items[i]))
        blurs = {i for i in want if i not in self.items and re.fullmatch(r"blur\d+(_\d+)?", i)}
        missing = sorted(i for i in want - blurs if i not in self.items and f'id="{i}"' not in body)
        if missing:
            raise ValueError(f"artkit: no definition for {', '.join(missing)}")
        out = [xml for i, xml in self.items.items() if i in want]
        for sd in sorted(blurs, key=lambda i: float(i[4:].replace("_", "."))):
            out.append(f'<filter id="{sd}" x="-60%" y="-60%" width="220%" height="220%">'
                       f'<feGaussianBlur stdDeviation="{sd[4:].replace("_", ".")}"/></filter>')
        return "<defs>" + "".join(out) + "</defs>"


# --------------------------------------------------------------------------------------- space

class Camera:
    """A view of the room: view = s * room + (dx, dy)."""

    def __init__(self, s, dx=0.0, dy=0.0):
        self.s, self.dx, self.dy = float(s), float(dx), float(dy)

    @classmethod
    def about(cls, s, world, view):
        """Scale s about a room point so that it lands on a view point."""
        return cls(s, view[0] - s * world[0], view[1] - s * world[1])

    def matrix(self):
        # six decimals: a close-up magnifies the room, and with it any rounding of the scale
        s, dx, dy = (num(v, 6) for v in (self.s, self.dx, self.dy))
        return f"matrix({s} 0 0 {s} {dx} {dy})"

    def inverse(self):
        return Camera(1 / self.s, -self.dx / self.s, -self.dy / self.s)

    def then(self, other):
        """This camera followed by other (other looks at what this one shows)."""
        return Camera(self.s * other.s, other.s * self.dx + other.dx, other.s * self.dy + other.dy)

    def view(self, *body):
        """The room (drawn in room coordinates) as this camera shows it."""
        return g(*body, transform=self.matrix())

    def place(self, *body):
        """A drawing made in this view's coordinates, put into the room."""
        return g(*body, transform=self.inverse().matrix())

    def to_view(self, x, y):
        return (self.s * x + self.dx, self.s * y + self.dy)

    def to_room(self, x, y):
        return ((x - self.dx) / self.s, (y - self.dy) / self.s)


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def quad_point(q, u, v):
    """A point of the quadrilateral q (top-left, top-right, bottom-right, bottom-left) at (u, v)."""
    return lerp(lerp(q[0], q[1], u), lerp(q[3], q[2], u), v)


def quad_part(q, u1, v1, u2, v2):
    """The part (u1..u2, v1..v2) of quadrilateral q: a panel drawn on a face seen at an angle."""
    return [quad_point(q, u1, v1), quad_point(q, u2, v1), quad_point(q, u2, v2), quad_point(q, u1, v2)]


def toward(point, eye, k):
    """A point k of the way from point toward the eye: how depth shows in one-point perspective."""
    return lerp(point, eye, k)


class Rng:
    """A tiny fixed generator so that every run writes the same pictures."""

    def __init__(self, seed):
        self.s = seed & 0xFFFFFFFF

    def next(self):
        self.s = (self.s * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.s / 4294967296.0

    def uni(self, a, b):
        return a + (b - a) * self.next()

    def pick(self, seq):
        return seq[int(self.next() * len(seq)) % len(seq)]


# ---------------------------------------------------------------------------------------- room

def shadow(x, y, w, h, rx=4, sd=4, op=0.4, fill="#000"):
    """A soft shadow under a box."""
    return rect(x, y, w, h, fill, rx, opacity=op, filter=blur(sd))


def shadow_ell(cx, cy, rx, ry, op=0.4, sd=4, fill="#000"):
    """A soft oval shadow on the floor."""
    return ell(cx, cy, rx, ry, fill, opacity=op, filter=blur(sd))


def shadow_poly(points, op=0.45, sd=3, fill="#000"):
    """A soft drop shadow cast by a shape's outline."""
    return poly(points, fill, opacity=op, filter=blur(sd))


def star_points(cx, cy, r, ri):
    """The ten corners of a five-point star, its first point straight up."""
    out = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else ri
        out.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return out


def star(cx, cy, r, fill, ri=None, **attrs):
    return poly(star_points(cx, cy, r, r * 0.45 if ri is None else ri), fill, **attrs)


def room_shell(x0, y0, x1, horizon, y1, wall_art=(), floor_art=(), wall="url(#wall)", wash="url(#lampWash)",
               floor="url(#floor)", floor_light="url(#floorLight)", foot=(6, 0.35, 1.5), foot_fill="#000"):
    """Wall and floor, their art, the light on them and the soft shadow where they meet."""
    fh, op, sd = foot
    return _flat([box(x0, y0, x1, horizon, wall), wall_art,
                  box(x0, y0, x1, horizon, wash) if wash else "",
                  box(x0, horizon, x1, y1, floor), floor_art,
                  box(x0, horizon, x1, y1, floor_light) if floor_light else "",
                  box(x0, horizon, x1, horizon + fh, foot_fill, opacity=op, filter=blur(sd))])


def depth_x(x, y_ref, y, eye):
    """Where the floor line through (x, y_ref) that runs to the eye is at height y."""
    return eye[0] + (x - eye[0]) * ((y - eye[1]) / (y_ref - eye[1]))


def floor_lines(xs, eye, horizon, bottom, stroke, width, **attrs):
    """Board joints from each x on the horizon toward us, meeting at the eye."""
    return [line(x, horizon, depth_x(x, horizon, bottom, eye), bottom, stroke, width, **attrs) for x in xs]


def board_ends(xs, rows, eye, horizon, keep, stroke, width, **attrs):
    """The staggered ends of the boards: across board i (xs[i]..xs[i + 1]) at rows[r] where keep(i, r)."""
    return [line(depth_x(xs[i], horizon, y, eye), y, depth_x(xs[i + 1], horizon, y, eye), y, stroke, width, **attrs)
            for i in range(len(xs) - 1) for r, y in enumerate(rows) if keep(i, r)]


def board_tints(xs, eye, horizon, bottom, rng, tones, ops):
    """Each board between neighbouring xs in a faint tone of its own."""
    out = []
    for a, b in zip(xs, xs[1:]):
        quad = [(a, horizon), (b, horizon), (depth_x(b, horizon, bottom, eye), bottom),
                (depth_x(a, horizon, bottom, eye), bottom)]
        tone = rng.pick(tones)
        out.append(poly(quad, tone, opacity=rng.uni(*ops)))
    return out


def board_floor(xs, eye, horizon, bottom, rng, tones, ops, stroke, width, op):
    """A board floor seen from the eye: each board tinted, then its left joint."""
    tints = board_tints(xs, eye, horizon, bottom, rng, tones, ops)
    joints = floor_lines(xs[:-1], eye, horizon, bottom, stroke, width, opacity=op)
    return [e for pair in zip(tints, joints) for e in pair]


def vignette(viewbox=VIEW, fill="url(#vignette)"):
    """The darkened edges over the whole of a picture."""
    x, y, w, h = (float(v) for v in viewbox.split())
    return rect(x, y, w, h, fill)


def view_document(cam, room, defs, overlay="", viewbox=VIEW, vignette_fill="url(#vignette)"):
    """A full-screen view: the room through the camera, an overlay in view coordinates, the vignette."""
    return document([cam.view(room), overlay, vignette(viewbox, vignette_fill)], defs, viewbox=viewbox)


def icon_document(body, defs, size=40):
    """An item's icon, size x size, kept as PNG."""
    return document(body, defs, size, size, f"0 0 {size} {size}", jpg=False)


# --------------------------------------------------------------------------------------- files

def document(body, defs, w=568, h=384, viewbox=VIEW, jpg=True, note=None):
    """One SVG file: the definitions the body uses, then the body."""
    body = _flat([body])
    fmt = ' data-format="jpg"' if jpg else ""
    comment = f"<!-- {note} -->\n" if note else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{viewbox}"{fmt}>\n'
            f"{comment}{defs.used_by(body)}\n{body}\n</svg>\n")


# ---------------------------------------------------------------------------------------------
# Taps. What the player sees as a thing to tap must lie on the hotspot that answers it, clear of the
# keys: a generator checks its drawing with these and writes nothing while a check fails. Hotspots
# are (x1, x2, y1, y2), as the rooms' tables give them; boxes are (x0, y0, x1, y1).

# The keys over every room view on a 3:2 screen, as hotspots.
KEYS = {"the home key": (0, 57, 0, 57), "the zoom-out key": (0, 57, 233, 291),
        "the open briefcase": (430, 480, 0, 320)}


def seen(cam, box):
    """A box of the room drawing as the camera's view shows it."""
    (x0, y0), (x1, y1) = cam.to_view(box[0], box[1]), cam.to_view(box[2], box[3])
    return (x0, y0, x1, y1)


def on_spot(box, spot, margin=0):
    """Whether the box lies wholly inside the hotspot, `margin` in from its edges."""
    x0, y0, x1, y1 = box
    return spot[0] + margin <= x0 and x1 <= spot[1] - margin and spot[2] + margin <= y0 and y1 <= spot[3] - margin


def touches(box, spot):
    """Whether the box and the hotspot share any area."""
    x0, y0, x1, y1 = box
    return x0 < spot[1] and spot[0] < x1 and y0 < spot[3] and spot[2] < y1


def write_checked(tool, level, pictures, faults, argv=None):
    """write_pictures, unless the drawing has faults (where a tap would miss): each is told, and
    nothing is written."""
    for fault in faults:
        print(f"{tool}: {fault}", file=sys.stderr)
    return 1 if faults else write_pictures(tool, level, pictures, argv)


def write_pictures(tool, level, pictures, argv=None):
    """The command line of a room's generator: `tool [OUT_DIR]`, OUT_DIR defaulting to assets/<level>.
    pictures: (name, svg text) pairs, or a function returning them."""
    argv = sys.argv[1:] if argv is None else argv
    if len(argv) > 1 or (argv and argv[0].startswith("-")):
        print(f"usage: {tool} [OUT_DIR]   (default: assets/{level} beside tools/)", file=sys.stderr)
        return 2
    here = os.path.dirname(os.path.abspath(__file__))
    out = argv[0] if argv else os.path.normpath(os.path.join(here, "..", "assets", level))
    if callable(pictures):
        pictures = pictures()
    files = {}
    for name, svg in pictures:
        if name in files:
            print(f"{tool}: two pictures are called {name}", file=sys.stderr)
            return 1
        files[name] = svg
    os.makedirs(out, exist_ok=True)
    for name, svg in files.items():
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as fh:
            fh.write(svg)
    print(f"{tool}: wrote {len(files)} pictures in {out}")
    return 0


__all__ = ["SANS", "SERIF", "VIEW", "num", "pts", "el", "g", "rect", "box", "poly", "ell", "circ", "path",
           "line", "text", "clip", "blur", "stops", "Defs", "Camera", "lerp", "quad_point", "quad_part",
           "toward", "Rng", "shadow", "shadow_ell", "shadow_poly", "star_points", "star", "room_shell",
           "depth_x", "floor_lines", "board_ends", "board_tints", "board_floor", "vignette", "view_document", "icon_document",
           "document", "KEYS", "seen", "on_spot", "touches", "write_checked", "write_pictures"]
