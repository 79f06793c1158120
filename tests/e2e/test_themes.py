"""The look: every theme and mode paints its own page colour and woven band from the first frame,
and with the mode `system` the window follows the desktop's dark preference live, without a
restart."""

import unittest

import harness as h

# Page colours of the ten blocks, and a point of the page that no view and no glow covers.
PAGE = {
    ("atlas", "dark"): (0x0C, 0x12, 0x22), ("atlas", "light"): (0xFA, 0xF6, 0xEC),
    ("tengritagh", "dark"): (0x0A, 0x16, 0x28), ("tengritagh", "light"): (0xF4, 0xF8, 0xFC),
    ("teklimakan", "dark"): (0x1A, 0x14, 0x0C), ("teklimakan", "light"): (0xF7, 0xF0, 0xE2),
    ("anar", "dark"): (0x1C, 0x0E, 0x12), ("anar", "light"): (0xFB, 0xF3, 0xF4),
    ("wadi", "dark"): (0x0B, 0x1A, 0x14), ("wadi", "light"): (0xF2, 0xF8, 0xF2),
}
SPOT = (20, 400)


def page_colour(app):
    return h.Image.grab(app.wid).pixel(*SPOT)


def write_gtk_settings(home, dark):
    folder = home / "config" / "gtk-3.0"
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "settings.ini").write_text(
        f"[Settings]\ngtk-application-prefer-dark-theme={1 if dark else 0}\n")


class Blocks(unittest.TestCase):
    def test_each_theme_and_mode_paints_its_block(self):
        for (theme, mode), page in PAGE.items():
            with self.subTest(theme=theme, mode=mode):
                home = h.temp_home()
                try:
                    with h.App(home, f"{theme}-{mode}") as app:
                        app.seed({"settings": {"theme": theme, "mode": mode}})
                        app.start()
                        _, image = app.shot(f"theme-{theme}-{mode}", watch=(0, 0, 200, 8))
                        self.assertEqual(image.pixel(*SPOT), page)
                        # The band is woven: more than one colour along its middle row.
                        band = {image.pixel(x, 3) for x in range(0, 60)}
                        self.assertGreater(len(band), 1)
                        self.assertNotIn(page, band)
                finally:
                    h.remove_home(home)

    def test_a_stored_theme_naming_no_block_paints_the_default_look(self):
        home = h.temp_home()
        try:
            with h.App(home) as app:
                app.seed({"settings": {"theme": "sepia", "mode": "dim"}})
                app.start()
                self.assertEqual(page_colour(app), PAGE[("atlas", "dark")])
        finally:
            h.remove_home(home)


class SystemMode(unittest.TestCase):
    def setUp(self):
        self.home = h.temp_home()

    def tearDown(self):
        h.remove_home(self.home)

    def test_the_window_follows_the_desktop_preference_live(self):
        write_gtk_settings(self.home, dark=True)
        with h.App(self.home) as app:
            app.seed({"settings": {"theme": "wadi", "mode": "system"}})
            app.start()
            pid = app.proc.pid
            self.assertEqual(page_colour(app), PAGE[("wadi", "dark")])

            write_gtk_settings(self.home, dark=False)
            h.wait_until(lambda: page_colour(app) == PAGE[("wadi", "light")], 5,
                         "the light page after the desktop turned light")
            write_gtk_settings(self.home, dark=True)
            h.wait_until(lambda: page_colour(app) == PAGE[("wadi", "dark")], 5,
                         "the dark page after the desktop turned dark again")
            self.assertTrue(app.alive())
            self.assertEqual(app.proc.pid, pid)


if __name__ == "__main__":
    unittest.main()
