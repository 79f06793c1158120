"""The window under a real window manager (openbox): its title, size, place, smallest size and
icon, read back from the X server. Then the frame in Uyghur (right to left) and English: the top
bar and the settings drawer on the inline sides, the drawer closed by Escape and by the overlay,
the rules for short and narrow windows. Pictures of the frame: window-*.png in the screenshots
folder."""

import re
import time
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




class FrameBase(unittest.TestCase):
    """One program per language, without a window manager, so sizes are exactly as asked."""
    LANG = None

    @classmethod
    def setUpClass(cls):
        if cls.LANG is None:
            raise unittest.SkipTest("base class")
        cls.home = h.temp_home()
        cls.app = h.App(cls.home, f"frame-{cls.LANG}")
        try:
            cls.app.seed({"settings": {"lang": cls.LANG}})
            cls.app.start()
        except BaseException:
            cls.tearDownClass()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.app.stop()
        h.remove_home(cls.home)

    def setUp(self):
        self.resize(1100, 760)
        if self.app.state()["panelOpen"]:
            h.press([("Escape", False)])
        self.app.call({"cmd": "showScreen", "id": "home"})
        self.app.wait_state(lambda s: not s["panelOpen"] and s["screen"] == "home", "home, panel closed")
        h.wait_until(lambda: self.app.rect("settings-panel") is None, 3, "the panel to leave")

    @property
    def rtl(self):
        return self.LANG in ("ug", "ar")

    def resize(self, w, hh):
        if h.window_geometry(self.app.wid)[2:] != (w, hh):
            h.run("xdotool", "windowsize", str(self.app.wid), str(w), str(hh))
            h.wait_until(lambda: h.window_geometry(self.app.wid)[2:] == (w, hh), 3, f"{w}x{hh}")
        h.wait_until(lambda: (self.app.rect("topbar") or {}).get("w") == w, 3, "the views to follow")

    def click(self, x, y):
        gx, gy, _, _ = h.window_geometry(self.app.wid)
        h.run("xdotool", "mousemove", str(gx + int(x)), str(gy + int(y)), "click", "1",
              "mousemove", str(gx + 2), str(gy + 300))

    def click_view(self, name):
        r = self.app.rect(name)
        self.assertIsNotNone(r, f"{name} is not shown")
        self.click(r["x"] + r["w"] / 2, r["y"] + r["h"] / 2)

    def settled_rect(self, name):
        """The rect once it stops moving (a slide has ended)."""
        last = None
        deadline = time.monotonic() + 3
        while time.monotonic() < deadline:
            r = self.app.rect(name)
            if r is not None and r == last:
                return r
            last = r
            time.sleep(0.1)
        return last

    def picture(self, name):
        _, image = self.app.shot(f"window-{name}")
        return image

    def open_panel(self):
        self.click_view("btn-settings")
        self.app.wait_state(lambda s: s["panelOpen"], "the settings panel to open")
        return self.settled_rect("settings-panel")

    def test_top_bar_mirrors_and_the_maker_line_stays_at_the_inline_start(self):
        for size in ((1100, 760), (720, 560)):
            with self.subTest(size=size):
                self.resize(*size)
                brand, actions = self.app.rect("brand"), self.app.rect("top-actions")
                text, maker = self.app.rect("brand-text"), self.app.rect("brand-maker")
                if self.rtl:
                    self.assertEqual(brand["x"] + brand["w"], size[0] - 22)
                    self.assertEqual(actions["x"], 22)
                    self.assertEqual(maker["x"] + maker["w"], text["x"] + text["w"])
                else:
                    self.assertEqual(brand["x"], 22)
                    self.assertEqual(actions["x"] + actions["w"], size[0] - 22)
                    self.assertEqual(maker["x"], text["x"])
                self.picture(f"home-{self.LANG}-{size[0]}x{size[1]}")

    def test_drawer_slides_in_from_the_inline_end_and_escape_closes_it(self):
        panel = self.open_panel()
        width = h.window_geometry(self.app.wid)[2]
        self.assertEqual((panel["w"], panel["h"]), (370, 760))
        self.assertEqual(panel["x"], 0 if self.rtl else width - 370, "against the inline end")
        self.assertIsNotNone(self.app.rect("btn-close-settings"))
        self.picture(f"settings-{self.LANG}")
        h.press([("Escape", False)])
        self.app.wait_state(lambda s: not s["panelOpen"], "Escape to close the panel")
        h.wait_until(lambda: self.app.rect("settings-panel") is None, 3, "the panel to slide out")
        self.assertEqual(self.app.state()["screen"], "home", "Escape took one step only")

    def test_overlay_and_close_button_close_the_drawer(self):
        for how in ("overlay", "close button"):
            with self.subTest(how=how):
                self.open_panel()
                if how == "overlay":
                    # Beside the panel, at the window's inline start.
                    self.click(1100 - 60 if self.rtl else 60, 400)
                else:
                    self.click_view("btn-close-settings")
                self.app.wait_state(lambda s: not s["panelOpen"], f"the {how} to close the panel")
                h.wait_until(lambda: self.app.rect("overlay") is None, 3, "the overlay to fade")

    def test_narrow_window_keeps_the_drawer_inside(self):
        self.resize(720, 560)
        panel = self.open_panel()
        self.assertEqual(panel["w"], 370)
        self.assertEqual(panel["x"], 0 if self.rtl else 720 - 370)

    def test_screen_headers_with_the_back_button_at_the_inline_start(self):
        for screen in ("lessons", "progress"):
            with self.subTest(screen=screen):
                self.app.call({"cmd": "showScreen", "id": screen})
                h.wait_until(lambda: self.app.rect("screen-title") is not None, 3, "the header")
                back, title = self.app.rect("btn-back"), self.app.rect("screen-title")
                pad = min(48, max(16, 1100 * 0.04))
                if self.rtl:
                    self.assertEqual(back["x"] + back["w"], 1100 - pad)
                    self.assertLess(title["x"], back["x"])
                else:
                    self.assertEqual(back["x"], pad)
                    self.assertGreater(title["x"], back["x"])
                self.picture(f"{screen}-{self.LANG}")
                self.click_view("btn-back")
                self.app.wait_state(lambda s: s["screen"] == "home", "back to home")

    # (size, tagline shown, band height, gap between statistic cards)
    SMALL = [
        ((1100, 760), True, 7, 10),
        ((1100, 660), True, 5, 10),
        ((1100, 640), False, 5, 10),
        ((820, 760), True, 7, 7),
        ((821, 760), True, 7, 10),
        ((720, 560), False, 5, 7),
        ((1100, 760), True, 7, 10),
    ]

    def test_small_window_rules(self):
        for size, tagline, band, gap in self.SMALL:
            with self.subTest(size=size):
                self.resize(*size)
                self.assertEqual(self.app.rect("footer-tagline") is not None, tagline, "tagline")
                self.assertIsNotNone(self.app.rect("footer-link"), "the link stays")
                self.assertEqual(self.app.rect("deco-strip")["h"], band, "band")
                wpm, acc = self.app.rect("stat-wpm"), self.app.rect("stat-acc")
                left, right = sorted((wpm, acc), key=lambda r: r["x"])
                self.assertAlmostEqual(right["x"] - (left["x"] + left["w"]), gap, delta=0.01)
                if size[1] <= 660:
                    self.assertLessEqual(self.app.rect("text-display")["h"], 0.26 * size[1] + 0.5)


class FrameUyghur(FrameBase):
    LANG = "ug"


class FrameEnglish(FrameBase):
    LANG = "en"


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

    def test_a_moved_window_stays_put_when_resized(self):
        home = h.temp_home()
        try:
            with h.App(home, "moved-window") as app:
                app.start()
                wid = str(app.wid)
                h.run("xdotool", "windowmove", wid, "37", "41")
                h.wait_until(lambda: h.window_geometry(app.wid)[:2] == (37, 41), 3, "the move")
                for size in ((900, 640), (1000, 700), (720, 560)):
                    h.run("xdotool", "windowsize", wid, *map(str, size))
                    h.wait_until(lambda: h.window_geometry(app.wid)[2:] == size, 3, f"{size}")
                    h.wait_until(lambda: (app.rect("topbar") or {}).get("w") == size[0], 3,
                                 "the views to follow")
                    time.sleep(0.2)
                    self.assertEqual(h.window_geometry(app.wid)[:2], (37, 41), f"after {size}")
        finally:
            h.remove_home(home)


if __name__ == "__main__":
    unittest.main()
