"""Latin letters are drawn in the Latin face whatever the interface language: the product name in
the top bar looks the same, stroke for stroke, in the English, Uyghur and Arabic interfaces (the
Uyghur face has Latin letters of its own, which must not be used). The colour emoji face is not
opened to draw the home screen (its streak flame comes as a picture), and is opened, drawing in
colour, once a toast shows an emoji. Pictures: faces-*.png in the screenshots folder."""

import os
import subprocess
import time
import unittest
from pathlib import Path

import harness as h


def title_ink(lang, home):
    """The ink of the product name as a set of (x, y) within its own bounding box."""
    app = h.App(home, f"faces-{lang}")
    app.seed({"settings": {"lang": lang}})
    with app:
        app.start()
        _, image = app.shot(f"faces-{lang}")
        r = app.rect("app-title")
    region = (int(r["x"]) - 2, int(r["y"]) - 2, int(r["w"]) + 4, int(r["h"]) + 4)
    box = h.bounding_box(image, h.is_ink, region)
    assert box, f"no ink in the title ({lang})"
    x0, y0, w, hh = box
    d, iw = image.data, image.width
    ink = set()
    for y in range(y0, y0 + hh):
        for x in range(x0, x0 + w):
            i = (y * iw + x) * 3
            if h.is_ink(d[i], d[i + 1], d[i + 2]):
                ink.add((x - x0, y - y0))
    return (w, hh), ink


class LatinFaceInEveryInterface(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.inks = {}
        for lang in ("en", "ug", "ar"):
            home = h.temp_home()
            try:
                cls.inks[lang] = title_ink(lang, home)
            finally:
                h.remove_home(home)

    def test_product_name_is_drawn_in_the_latin_face(self):
        size, ink = self.inks["en"]
        # Bold Latin in the Uyghur interface is Space Grotesk Regular made bold by Qt (the
        # Uyghur face has no bold for Qt to match the Latin face's weight to), so its strokes
        # agree less; the Uyghur face's own Latin letters agree far less still.
        for lang, least in (("ug", 0.5), ("ar", 0.75)):
            with self.subTest(lang=lang):
                other_size, other = self.inks[lang]
                self.assertLessEqual(abs(other_size[0] - size[0]), 2, f"width {other_size} vs {size}")
                self.assertLessEqual(abs(other_size[1] - size[1]), 1, f"height {other_size} vs {size}")
                shared = len(ink & other) / max(1, len(ink | other))
                self.assertGreater(shared, least, f"only {shared:.0%} of the strokes agree")


def emoji_face_file():
    """The colour emoji face's file as the system's font configuration names it, or None."""
    try:
        found = subprocess.run(["fc-match", "-f", "%{file}", "Noto Color Emoji"], check=True,
                               capture_output=True, text=True, timeout=10).stdout.strip()
    except (OSError, subprocess.SubprocessError):
        return None
    return os.path.realpath(found) if "emoji" in found.lower() else None


def mapped_files(pid):
    """The files the process maps, by their real paths."""
    files = set()
    for line in Path(f"/proc/{pid}/maps").read_text().splitlines():
        parts = line.split(None, 5)
        if len(parts) == 6 and parts[5].startswith("/"):
            files.add(os.path.realpath(parts[5].removesuffix(" (deleted)")))
    return files


def vivid(r, g, b):
    """A saturated colour, as neither the toast's card nor its text has."""
    return max(r, g, b) - min(r, g, b) > 90 and max(r, g, b) > 150


# A first run unlocks "First Step", whose toast carries a yellow chick.
RUN_TEXT = "the cat naps"


class EmojiFaceOpenedWhenFirstNeeded(h.SharedApp):
    APP_NAME = "faces-emoji"
    SEED = {"settings": {"lang": "en", "mode": "dark"}}

    @classmethod
    def prepare(cls):
        cls.face = emoji_face_file()

    def setUp(self):
        if self.face is None:
            self.skipTest("no colour emoji face installed")

    def test_1_the_home_screen_draws_without_it(self):
        self.app.shot("faces-emoji-home")
        # The sound output and the window's icon come a second after the first frame.
        time.sleep(1.5)
        self.assertEqual(self.app.state()["screen"], "home")
        self.assertFalse(self.face in mapped_files(self.app.program_pid()),
                         f"{self.face} is mapped after the home screen was drawn")

    def test_2_a_toast_opens_it_and_draws_in_colour(self):
        self.app.start_practice(RUN_TEXT, "en")
        self.app.focus()
        self.app.type_text("en", RUN_TEXT, gap_ms=40)
        state = self.app.wait_state(lambda s: any(t["icon"] == "\U0001F423" for t in s["toasts"]),
                                    "the first run's toast")
        self.assertTrue(state["toasts"])
        zone = h.wait_until(lambda: self.app.rect("toast-zone"), 3, "the toasts")
        time.sleep(0.4)  # the toasts have faded in
        _, image = self.app.shot("faces-emoji-toast")
        region = (int(zone["x"]), int(zone["y"]), int(zone["w"]), int(zone["h"]))
        self.assertGreater(h.count(image, vivid, region), 20, "no colour emoji in the toasts")
        self.assertTrue(self.face in mapped_files(self.app.program_pid()),
                        f"{self.face} is not mapped while a toast shows an emoji")


if __name__ == "__main__":
    unittest.main()
