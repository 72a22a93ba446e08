#!/usr/bin/env python3
"""The kitchen's pictures put what a player taps on the hotspot that answers it, clear of the keys.

The hotspots are read from the level's own tables, so that the art and the taps cannot drift apart.
"""
import os
import re
import sys
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
sys.path.insert(0, os.path.join(ROOT, "tools"))
import level9_art as art  # noqa: E402

SPOT = re.compile(r"\{\{\s*(-?\d+)\s*,\s*(-?\d+)\s*,\s*(-?\d+)\s*,\s*(-?\d+)\s*\}")


def read(path):
    with open(os.path.join(ROOT, path)) as f:
        return f.read()


def table(source, views):
    """The hotspots of the view table `on({views}, {...});`, in order, as (x1, y1, x2, y2)."""
    start = source.index(f"on({{{views}}}, {{")
    block = source[start:source.index("\n  });", start)]
    return [(float(a), float(c), float(b), float(d)) for a, b, c, d in SPOT.findall(block)]


LEVEL = read("levels/level9/level9.cpp")
MAIN = table(LEVEL, "mainRoom")
PANEL_SPOT = table(LEVEL, "door_.closed")[0]
EXIT = tuple(float(v) for v in re.search(r"kExit\{(-?\d+), (-?\d+), (-?\d+), (-?\d+)\}", read("room/room.h"))
             .group(1, 3, 2, 4))
SCHNITZEL1, DOOR = 0, 6  # rows of the kitchen's table

# Screens by their origin in content coordinates: 3:2, a wide 16:9 and a taller 4:3.
SCREENS = {"3:2": (0, 0), "16:9": (-44, 0), "4:3": (0, -20)}


def keys(origin):
    """The home key, the zoom-out key and the open briefcase's column on a screen with this origin."""
    ox, oy = origin
    right = 480 - 25 - ox
    return {"home key": (ox - 0.5, oy - 0.5, ox + 56.5, oy + 56.5),
            "zoom-out key": (ox - 0.5, 233.5, ox + 56.5, 290.5),
            "briefcase": (right - 25, oy - 19, right + 25, oy + 291)}


def to_room(cam, b):
    (x1, y1), (x2, y2) = cam.to_room(b[0], b[1]), cam.to_room(b[2], b[3])
    return (x1, y1, x2, y2)


def inside(b, spot, margin):
    return (b[0] >= spot[0] + margin and b[1] >= spot[1] + margin and b[2] <= spot[2] - margin
            and b[3] <= spot[3] - margin)


def meets(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def visible(b, origin):
    ox, oy = origin
    return (max(b[0], ox), max(b[1], oy), min(b[2], 480 - ox), min(b[3], 320 - oy))


class Taps(unittest.TestCase):
    def test_tables_read(self):
        self.assertEqual(len(MAIN), 7)
        self.assertEqual(MAIN[DOOR], (400, 20, 550, 200))
        self.assertEqual(PANEL_SPOT, (50, 50, 180, 200))
        self.assertEqual(EXIT, (150, 0, 350, 320))

    def test_helpers_tell_inside_from_across(self):
        for b, spot, margin, want in [((10, 10, 20, 20), (0, 0, 30, 30), 5, True),
                                      ((10, 10, 20, 20), (0, 0, 30, 30), 11, False),
                                      ((10, 10, 40, 20), (0, 0, 30, 30), 0, False),
                                      ((-5, 10, 20, 20), (0, 0, 30, 30), 0, False)]:
            self.assertEqual(inside(b, spot, margin), want, (b, spot, margin))
        self.assertTrue(meets((0, 0, 10, 10), (9, 9, 20, 20)))
        self.assertFalse(meets((0, 0, 10, 10), (10, 0, 20, 10)))

    def test_what_a_player_taps_lies_on_its_hotspot_clear_of_the_keys(self):
        # (what, where it is drawn in the room, the hotspot that answers it, the margin kept inside it)
        cases = [("the door's panel in the kitchen", to_room(art.CAM["door"], art.DOOR_PANEL), MAIN[DOOR], 4),
                 ("the first schnitzel picture", art.SCHNITZEL1_FRAME, MAIN[SCHNITZEL1], 2)]
        for what, drawn, spot, margin in cases:
            self.assertTrue(inside(drawn, spot, margin), f"{what} {drawn} is not inside {spot}")
            for screen, origin in SCREENS.items():
                for key, kb in keys(origin).items():
                    self.assertFalse(meets(drawn, kb), f"{what} lies under the {key} on a {screen} screen")

    def test_the_door_views_panel_and_doorway(self):
        self.assertTrue(inside(art.DOOR_PANEL, PANEL_SPOT, 8), art.DOOR_PANEL)
        for screen, origin in SCREENS.items():
            for key, kb in keys(origin).items():
                self.assertFalse(meets(art.DOOR_PANEL, kb), f"the door view's panel under the {key} ({screen})")
        # the open door's way out is its doorway, top to bottom of every screen
        cam = art.CAM["door"]
        leaf = (art.DOOR_LEAF_X[0], cam.to_view(0, 8)[1], art.DOOR_LEAF_X[1], cam.to_view(0, art.FLOOR_Y)[1])
        self.assertTrue(inside(EXIT, leaf, 0), (EXIT, leaf))
        self.assertTrue(inside((EXIT[0], -32, EXIT[2], 352), leaf, 0), leaf)

    def test_the_panel_shows_whole_on_every_screen(self):
        drawn = to_room(art.CAM["door"], art.DOOR_PANEL)
        for screen, origin in SCREENS.items():
            self.assertEqual(visible(drawn, origin), drawn, screen)

    def test_the_oven_takes_no_tap_of_an_earlier_row(self):
        oven = to_room(art.CAM["oven"], art.OVEN_BODY)
        row = MAIN.index((40, 80, 140, 150))
        self.assertTrue(meets(oven, MAIN[row]))
        for earlier in MAIN[:row]:
            self.assertFalse(meets(oven, earlier), f"the oven {oven} reaches into {earlier}")


if __name__ == "__main__":
    unittest.main()
