#!/usr/bin/env python3
"""The drawing kit's promises that the room generators lean on."""
import io
import os
import sys
import tempfile
import unittest
from contextlib import redirect_stderr, redirect_stdout

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
import artkit as k  # noqa: E402


class Numbers(unittest.TestCase):
    def test_short_stable_text(self):
        for value, digits, want in [(0.0, 2, "0"), (-0.001, 2, "0"), (1.5, 2, "1.5"), (2.0, 2, "2"),
                                    (1 / 3, 2, "0.33"), (-1 / 3, 6, "-0.333333"), ("url(#a)", 2, "url(#a)")]:
            self.assertEqual(k.num(value, digits), want, (value, digits))

    def test_attribute_names(self):
        self.assertEqual(k.el("rect", x=1, stroke_width=0.5, class_="a", rx=None),
                         '<rect x="1" stroke-width="0.5" class="a"/>')
        self.assertEqual(k.rect(0, 0, 2, 3, "red", 0), '<rect x="0" y="0" width="2" height="3" fill="red"/>')
        self.assertEqual(k.box(1, 2, 4, 6, "red"), k.rect(1, 2, 3, 4, "red"))
        self.assertIn("&amp; &lt;", k.text(0, 0, "& <", 10, "#000"))


class Cameras(unittest.TestCase):
    def test_view_and_room_are_inverse(self):
        cam = k.Camera.about(10 / 3, (60, 182), (250, 142))
        for p in ((0, 0), (60, 182), (-44.5, 300.25)):
            x, y = cam.to_room(*cam.to_view(*p))
            self.assertAlmostEqual(x, p[0])
            self.assertAlmostEqual(y, p[1])
        self.assertEqual(cam.to_view(60, 182), (250, 142))

    def test_then_is_one_camera_after_another(self):
        a, b = k.Camera(2, 10, -5), k.Camera(0.5, 3, 4)
        both = a.then(b)
        for p in ((0, 0), (7, -3)):
            want = b.to_view(*a.to_view(*p))
            got = both.to_view(*p)
            self.assertAlmostEqual(got[0], want[0])
            self.assertAlmostEqual(got[1], want[1])

    def test_place_undoes_view(self):
        cam = k.Camera(4, -467, -163)
        self.assertEqual(cam.inverse().matrix(), "matrix(0.25 0 0 0.25 116.75 40.75)")
        self.assertIn(cam.inverse().matrix(), cam.place("<x/>"))


class Definitions(unittest.TestCase):
    def setUp(self):
        self.defs = k.Defs()
        self.defs.linear("paper", [(0, "#fff"), (1, "#eee", 0.5)])
        self.defs.add("uses", '<pattern id="uses"><rect fill="url(#paper)"/></pattern>')
        self.defs.radial("unused", [(0, "#000"), (1, "#111")])

    def test_only_what_is_used_and_what_that_uses(self):
        out = self.defs.used_by(k.rect(0, 0, 1, 1, "url(#uses)", filter=k.blur(1.5)))
        self.assertIn('id="uses"', out)
        self.assertIn('id="paper"', out)
        self.assertNotIn('id="unused"', out)
        self.assertIn('<filter id="blur1_5"', out)
        self.assertIn('stdDeviation="1.5"', out)

    def test_unknown_reference_is_an_error(self):
        with self.assertRaises(ValueError):
            self.defs.used_by(k.rect(0, 0, 1, 1, "url(#nowhere)"))
        with self.assertRaises(ValueError):
            self.defs.used_by(k.rect(0, 0, 1, 1, "url(#blurry)"))

    def test_a_clip_in_the_drawing_counts_as_defined(self):
        body = k.clip("hole", k.rect(0, 0, 1, 1, None)) + k.g("x", clip_path="url(#hole)")
        self.assertNotIn("hole", self.defs.used_by(body))

    def test_an_id_twice_is_an_error(self):
        with self.assertRaises(ValueError):
            self.defs.linear("paper", [(0, "#000")])


class Room(unittest.TestCase):
    EYE, HORIZON = (240.0, 110.0), 165.0

    def test_floor_lines_run_to_the_eye(self):
        for x in (-300, 100, 240, 517):
            self.assertEqual(k.depth_x(x, self.HORIZON, self.HORIZON, self.EYE), x)
            self.assertAlmostEqual(k.depth_x(x, self.HORIZON, self.EYE[1], self.EYE), self.EYE[0])
        # twice as far below the eye, twice as far from its vertical
        self.assertAlmostEqual(k.depth_x(300, self.HORIZON, 220, self.EYE), 360)
        self.assertEqual(k.floor_lines([300], self.EYE, self.HORIZON, 220, "#000", 1),
                         [k.line(300, self.HORIZON, 360, 220, "#000", 1)])

    def test_board_floor_is_each_board_then_its_joint(self):
        xs = [200, 220, 240, 260]
        parts = k.board_floor(xs, self.EYE, self.HORIZON, 400, k.Rng(1), ("#000", "#fff"), (0.1, 0.2),
                              "#111", 0.5, 0.6)
        self.assertEqual(parts[0::2], k.board_tints(xs, self.EYE, self.HORIZON, 400, k.Rng(1), ("#000", "#fff"),
                                                    (0.1, 0.2)))
        self.assertEqual(parts[1::2], k.floor_lines(xs[:-1], self.EYE, self.HORIZON, 400, "#111", 0.5, opacity=0.6))

    def test_board_ends_only_where_kept(self):
        ends = k.board_ends([200, 220, 240], [200, 250], self.EYE, self.HORIZON, lambda i, r: i == 1 and r == 0,
                            "#000", 1)
        a, b = k.depth_x(220, self.HORIZON, 200, self.EYE), k.depth_x(240, self.HORIZON, 200, self.EYE)
        self.assertEqual(ends, [k.line(a, 200, b, 200, "#000", 1)])

    def test_room_shell_leaves_out_what_is_none(self):
        full = k.room_shell(-10, -20, 30, 5, 40)
        for fill in ("url(#wall)", "url(#lampWash)", "url(#floor)", "url(#floorLight)", k.blur(1.5)):
            self.assertIn(fill, full)
        bare = k.room_shell(-10, -20, 30, 5, 40, "<wallart/>", "<floorart/>", wash=None, floor_light=None,
                            foot=(6, 0.25, 2))
        self.assertNotIn("Wash", bare)
        self.assertNotIn("floorLight", bare)
        # the wall, its art, the floor, its art, then the shadow at their meeting
        order = [bare.index(s) for s in ("url(#wall)", "<wallart/>", "url(#floor)", "<floorart/>", k.blur(2))]
        self.assertEqual(order, sorted(order))
        self.assertIn(k.rect(-10, 5, 40, 6, "#000", opacity=0.25, filter=k.blur(2)), bare)

    def test_star_points(self):
        p = k.star_points(10, 20, 8, 3)
        self.assertEqual(len(p), 10)
        self.assertAlmostEqual(p[0][0], 10)
        self.assertAlmostEqual(p[0][1], 12)  # the first point straight up
        for i, (x, y) in enumerate(p):
            self.assertAlmostEqual(((x - 10) ** 2 + (y - 20) ** 2) ** 0.5, 8 if i % 2 == 0 else 3)
        self.assertEqual(k.star(10, 20, 8, "#ff0"), k.poly(k.star_points(10, 20, 8, 3.6), "#ff0"))

    def test_vignette_covers_the_viewbox(self):
        self.assertEqual(k.vignette(), k.rect(-44, -32, 568, 384, "url(#vignette)"))
        defs = k.Defs()
        defs.radial("v2", [(0, "#000", 0), (1, "#000", 0.5)])
        svg = k.view_document(k.Camera(2, 1, 1), "<r/>", defs, "<o/>", viewbox="-29 -57 568 384",
                              vignette_fill="url(#v2)")
        self.assertIn('viewBox="-29 -57 568 384"', svg)
        self.assertLess(svg.index("<r/>"), svg.index("<o/>"))
        self.assertIn('<rect x="-29" y="-57" width="568" height="384" fill="url(#v2)"/>', svg)


class Files(unittest.TestCase):
    def run_tool(self, pictures, argv):
        out, err = io.StringIO(), io.StringIO()
        with redirect_stdout(out), redirect_stderr(err):
            code = k.write_pictures("test_art.py", "levelX", pictures, argv)
        return code, err.getvalue()

    def test_writes_each_picture(self):
        defs = k.Defs()
        with tempfile.TemporaryDirectory() as tmp:
            pictures = [("a", k.document(k.rect(0, 0, 1, 1, "#000"), defs)),
                        ("b", k.document("", defs, 40, 40, "0 0 40 40", jpg=False))]
            self.assertEqual(self.run_tool(pictures, [tmp])[0], 0)
            self.assertEqual(sorted(os.listdir(tmp)), ["a.svg", "b.svg"])
            with open(os.path.join(tmp, "a.svg"), encoding="utf-8") as fh:
                self.assertIn('data-format="jpg"', fh.read())
            with open(os.path.join(tmp, "b.svg"), encoding="utf-8") as fh:
                self.assertNotIn("data-format", fh.read())

    def test_two_pictures_of_one_name_write_nothing(self):
        with tempfile.TemporaryDirectory() as tmp:
            code, err = self.run_tool([("a", "<svg/>"), ("a", "<svg/>")], [tmp])
            self.assertEqual(code, 1)
            self.assertIn("two pictures are called a", err)
            self.assertEqual(os.listdir(tmp), [])

    def test_bad_arguments_get_the_usage(self):
        for argv in (["a", "b"], ["--help"]):
            code, err = self.run_tool([], argv)
            self.assertEqual(code, 2)
            self.assertIn("usage: test_art.py [OUT_DIR]", err)


class Taps(unittest.TestCase):
    def test_a_box_on_a_hotspot_or_across_it(self):
        # (box x0, y0, x1, y1; hotspot x1, x2, y1, y2; margin; inside it; sharing area with it)
        for box, spot, margin, inside, touching in [
                ((10, 10, 20, 20), (0, 30, 0, 30), 5, True, True),
                ((10, 10, 20, 20), (0, 30, 0, 30), 11, False, True),
                ((10, 10, 40, 20), (0, 30, 0, 30), 0, False, True),
                ((-5, 10, 20, 20), (0, 30, 0, 30), 0, False, True),
                ((30, 0, 40, 10), (0, 30, 0, 30), 0, False, False),
                ((0, 30, 10, 40), (0, 30, 0, 30), 0, False, False)]:
            self.assertEqual(k.on_spot(box, spot, margin), inside, (box, spot, margin))
            self.assertEqual(k.touches(box, spot), touching, (box, spot))

    def test_seen_through_a_camera(self):
        self.assertEqual(k.seen(k.Camera(2, 10, -5), (1, 2, 3, 4)), (12, -1, 16, 3))

    def test_a_fault_writes_nothing(self):
        with tempfile.TemporaryDirectory() as tmp:
            err = io.StringIO()
            with redirect_stdout(io.StringIO()), redirect_stderr(err):
                code = k.write_checked("test_art.py", "levelX", [("a", "<svg/>")],
                                       ["the keypad lies under the home key"], [tmp])
            self.assertEqual(code, 1)
            self.assertEqual(err.getvalue(), "test_art.py: the keypad lies under the home key\n")
            self.assertEqual(os.listdir(tmp), [])
            with redirect_stdout(io.StringIO()):
                self.assertEqual(k.write_checked("test_art.py", "levelX", [("a", "<svg/>")], [], [tmp]), 0)
            self.assertEqual(os.listdir(tmp), ["a.svg"])


if __name__ == "__main__":
    unittest.main()
