"""The practice text follows the learner down: the current line's lower edge settles at the middle
of the display; with the system's reduced-motion preference the text jumps there; a new run starts
at the top at once, without gliding up from where the old run was."""

import time
import unittest
from pathlib import Path

import harness as h

# Long enough for many lines in a 1100 × 760 window.
TEXT = " ".join(["Birds sing in the branches at dawn."] * 14)


class Scrolling:
    """Shared by the animated and the reduced-motion program."""

    def scroll(self):
        """How far the content is scrolled (0 at the top)."""
        return self.app.rect("practice-text")["y"] - self.app.rect("practice-scroll")["y"]

    def settled(self, probe, timeout=3):
        last, since = None, time.monotonic()
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            value = probe()
            if value != last:
                last, since = value, time.monotonic()
            elif time.monotonic() - since > 0.4:
                return value
            time.sleep(0.02)
        return last

    def samples(self, seconds=0.4):
        out = []
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            out.append(self.scroll())
            time.sleep(0.005)
        return out

    def type_to_next_line(self):
        """Types until the current cell moves to a lower line; returns the run's position."""
        top = self.app.rect("practice-current")["y"] + self.scroll()
        while True:
            i = self.app.run_state()["i"]
            h.press([self.keys[i]])
            self.app.wait_state(lambda s: s["run"]["i"] == i + 1, "one key")
            cur = self.app.rect("practice-current")
            if cur and cur["y"] + self.scroll() > top + 1:
                return i + 1

    def start(self):
        self.app.start_practice(TEXT, "en")
        self.app.focus()
        self.assertEqual(self.settled(self.scroll), 0)

    def test_current_line_settles_at_the_middle(self):
        self.start()
        display = self.app.rect("practice-text")
        middle = display["y"] + display["h"] / 2
        scrolled = False
        for _ in range(5):
            self.type_to_next_line()
            offset = self.settled(self.scroll)
            cur = self.app.rect("practice-current")
            # The current line is always shown whole.
            self.assertGreaterEqual(cur["y"], display["y"] - 1)
            self.assertLessEqual(cur["y"] + cur["h"], display["y"] + display["h"] + 1)
            if offset > 0:
                scrolled = True
                if display["h"] >= 2 * cur["h"]:
                    self.assertAlmostEqual(cur["y"] + cur["h"], middle, delta=1,
                                           msg="the current line's lower edge is not at the middle")
            elif display["h"] >= 2 * cur["h"]:
                self.assertLessEqual(cur["y"] + cur["h"], middle + 1, "scrolled too late")
        self.assertTrue(scrolled, "five lines down and never scrolled")


class AnimatedScrolling(Scrolling, h.SharedApp):
    APP_NAME = "scroll"

    @classmethod
    def prepare(cls):
        cls.keys = [(c, s) for c, s, _ in cls.app.plan("en", TEXT)]

    def test_scrolling_glides(self):
        self.start()
        for _ in range(3):
            self.type_to_next_line()
        values = self.samples()
        if len(set(values)) < 3:  # the glide may have ended already; take one more line
            self.type_to_next_line()
            values = self.samples()
        self.assertGreaterEqual(len(set(values)), 3, f"no glide: {values}")

    def test_a_new_run_starts_at_the_top_at_once(self):
        self.start()
        for _ in range(4):
            self.type_to_next_line()
        self.assertGreater(self.settled(self.scroll), 0)
        self.app.call({"cmd": "restart"})
        values = self.samples(0.3)
        self.assertEqual(set(values), {0}, f"glided back to the top: {values[:12]}")


class ReducedMotionScrolling(Scrolling, h.SharedApp):
    APP_NAME = "scroll-reduced"

    @classmethod
    def before_start(cls):
        # The desktop's GTK settings ask for no animations before the program starts.
        gtk = Path(cls.home) / "config" / "gtk-3.0"
        gtk.mkdir(parents=True, exist_ok=True)
        (gtk / "settings.ini").write_text("[Settings]\ngtk-enable-animations=false\n")

    @classmethod
    def prepare(cls):
        cls.keys = [(c, s) for c, s, _ in cls.app.plan("en", TEXT)]

    def test_the_text_jumps_to_each_new_line(self):
        self.start()
        for _ in range(4):
            self.type_to_next_line()
            values = self.samples(0.3)
            self.assertEqual(len(set(values)), 1, f"the text moved in steps: {values[:12]}")


if __name__ == "__main__":
    unittest.main()
