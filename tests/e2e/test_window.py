"""The window under a real window manager (openbox): its title, size, place, smallest size and
icon, read back from the X server."""

import re
import unittest

import harness as h

# (asked for, what the window must end up with)
RESIZES = [
    ((500, 400), (720, 560)),
    ((700, 900), (720, 900)),
    ((1000, 500), (1000, 560)),
    ((900, 640), (900, 640)),
    ((1100, 760), (1100, 760)),
]


class WindowUnderWindowManager(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.home = h.temp_home()
        cls.wm = h.WindowManager()
        cls.app = h.App(cls.home, "window")
        try:
            h.set_layout("us")
            cls.wm.__enter__()
            cls.app.start()
            # What the window manager made of the first map, before any test moves it.
            cls.opened = h.window_geometry(cls.app.wid)
            h.screenshot("window-opened")
        except BaseException:
            cls.tearDownClass()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.app.stop()
        cls.wm.__exit__(None, None, None)
        h.remove_home(cls.home)

    def frame_extents(self):
        out = h.run("xprop", "-id", str(self.app.wid), "_NET_FRAME_EXTENTS").stdout
        m = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", out)
        return tuple(int(v) for v in m.groups()) if m else (0, 0, 0, 0)

    def test_title(self):
        name = h.run("xdotool", "getwindowname", str(self.app.wid)).stdout.rstrip("\n")
        self.assertEqual(name, h.TITLE, "the title the window manager shows")

    def test_opens_centred_at_1100_by_760(self):
        x, y, w, hh = self.opened
        self.assertEqual((w, hh), (1100, 760))
        sw, sh = h.screen_size()
        left, right, top, bottom = self.frame_extents()
        # Centred counts for the window's inside or for the frame around it.
        inside = (abs(x + w / 2 - sw / 2), abs(y + hh / 2 - sh / 2))
        frame = (abs(x - left + (w + left + right) / 2 - sw / 2),
                 abs(y - top + (hh + top + bottom) / 2 - sh / 2))
        self.assertTrue(max(inside) <= 2 or max(frame) <= 2,
                        f"window at {self.opened} on a {sw}x{sh} screen is not centred")

    def test_size_hints_give_the_minimum(self):
        out = h.run("xprop", "-id", str(self.app.wid), "WM_NORMAL_HINTS").stdout
        self.assertRegex(out, r"minimum size: 720 by 560")

    def test_resizable_but_not_below_720_by_560(self):
        for asked, expected in RESIZES:
            with self.subTest(asked=asked):
                h.run("xdotool", "windowsize", str(self.app.wid), *map(str, asked))
                try:
                    h.wait_until(lambda: h.window_geometry(self.app.wid)[2:] == expected, 3,
                                 f"the window to become {expected}")
                except h.AppError:
                    pass
                self.assertEqual(h.window_geometry(self.app.wid)[2:], expected)
                # The interface follows the size: the practice text box is there, inside.
                _, image = self.app.shot(f"window-{expected[0]}x{expected[1]}")
                self.assertEqual((image.width, image.height), expected)
                box = h.find_text_display(image)
                self.assertTrue(box[0] >= 0 and box[0] + box[2] <= image.width, box)
        self.assertTrue(self.app.alive())

    def test_icon_carries_the_brand_mark_in_several_sizes(self):
        out = h.run("xprop", "-id", str(self.app.wid), "_NET_WM_ICON").stdout
        sizes = {int(w) for w, hh in re.findall(r"Icon \((\d+) x (\d+)\)", out) if w == hh}
        self.assertIn(16, sizes, f"icon sizes {sorted(sizes)}")
        self.assertTrue(max(sizes) >= 128, f"icon sizes {sorted(sizes)}")


class WindowWithoutWindowManager(unittest.TestCase):
    def test_opens_centred_at_1100_by_760(self):
        home = h.temp_home()
        try:
            with h.App(home, "bare-window") as app:
                app.start()
                x, y, w, hh = h.window_geometry(app.wid)
                sw, sh = h.screen_size()
                self.assertEqual((w, hh), (1100, 760))
                self.assertEqual((x, y), ((sw - w) // 2, (sh - hh) // 2))
        finally:
            h.remove_home(home)


if __name__ == "__main__":
    unittest.main()
