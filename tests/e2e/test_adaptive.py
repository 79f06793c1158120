"""Adaptive practice through the window, with real keys on a system layout other than the
practice layout (English practice on the Turkish system layout). The first six letters of the
order are seeded a little slower than the target; the run started by the home screen's button is
typed fast, which brings every one of them past the target, so the seventh letter opens with a
toast naming it and its key, and the result dialog's "new text" starts an adaptive run that holds
it most. A chip pressed by pointer holds the focus (pinned, and the unbegun run's text follows);
from the keyboard, Tab reaches the strip, an arrow key moves along it, Return pins, and letters
still go to the run, and take the focus back to the text; "auto" lets go. A run started from
the lessons screen's card; the strip in a Uyghur interface, mirrored. The settings panel's target speed, stored and read back by the
strip's figures. Pictures: adaptive-strip-en.png, adaptive-strip-ug.png, adaptive-target-en.png."""

import time
import unittest

import harness as h
from test_progress import ProgressPointer
from test_settings import PanelTest

TAB, RETURN, RIGHT = 23, 36, 114  # evdev keycodes
SEEDED_MS = 350  # a little slower than 12000 / 35 ≈ 343 ms: confidence just under 1


def focus_share(text, letter):
    words = text.split()
    return sum(letter in w for w in words) / len(words)


class AdaptiveRuns(ProgressPointer, h.SharedApp):
    APP_NAME = "adaptive"
    SEED = {"settings": {"lang": "en", "mode": "dark"}}

    @classmethod
    def prepare(cls):
        # The order comes from the corpus: read it, then start again over key times for the
        # six starting letters that stand just below the target.
        order = cls.app.state()["adaptive"]["order"]
        cls.order = order
        cls.app.stop()
        times = {c: {"n": 6, "ms": SEEDED_MS, "best": SEEDED_MS} for c in order[:6]}
        cls.app.seed({"settings": {"lang": "en", "mode": "dark"}, "keyTimes": {"en": times}})
        h.set_layout("tr")
        cls.app.start()
        h.run("xdotool", "mousemove", "0", "0")
        cls.app.focus()

    def ring_around(self, name):
        ring, view = self.app.rect("focus-ring"), self.app.rect(name)
        return bool(ring and view and ring["x"] < view["x"] and ring["y"] < view["y"]
                    and ring["x"] + ring["w"] > view["x"] + view["w"]
                    and ring["y"] + ring["h"] > view["y"] + view["h"])

    def adaptive_run(self, what):
        return self.app.wait_state(lambda s: s["screen"] == "home" and s["run"]["mode"] == "adaptive"
                                   and s["run"]["i"] == 0, what)

    def test_1_fast_runs_open_the_seventh_letter_and_the_next_text_holds_it(self):
        order, app = self.order, self.app
        s = app.state()["adaptive"]
        self.assertEqual((s["lang"], s["included"], s["targetWpm"]), ("en", order[:6], 35))
        self.assertTrue(all(0.95 < s["confidence"][c] < 1 for c in order[:6]), s["confidence"])

        self.click("btn-adaptive")
        run = self.adaptive_run("an adaptive run")["run"]
        self.assertEqual(run["lang"], "en")
        self.assertTrue(set(run["text"].replace(" ", "")) <= set(order[:6]), run["text"])
        self.assertIsNotNone(app.rect("adaptive-strip"))
        app.shot("adaptive-strip-en")

        # Every key 40 ms after the one before, on the Turkish system layout: KeyI gives "ı"
        # there, and the run takes the English layout's "i" from the same key.
        app.focus()
        app.type_text("en", run["text"], gap_ms=40, timeout=40)
        state = app.wait_state(lambda s: s["dialogOpen"], "the result dialog", 10)
        self.assertEqual(state["run"]["misses"], 0)
        seventh = order[6]
        toast = f"New letter: {seventh} — key {seventh.upper()}"
        self.assertIn(toast, [t["msg"] for t in state["toasts"]])
        s = state["adaptive"]
        self.assertEqual(s["included"], order[:7])
        self.assertEqual(s["focus"], seventh, "a new letter is the focus until it is timed")
        self.assertEqual(app.store()["adaptive"]["en"]["included"], 7)
        self.assertEqual(app.store()["history"][-1]["mode"], "adaptive")

        self.click("btn-result-next")
        run = self.adaptive_run("the next adaptive run")["run"]
        self.assertGreaterEqual(focus_share(run["text"], seventh), 1 / 3, run["text"])
        self.assertTrue(set(run["text"].replace(" ", "")) <= set(order[:7]), run["text"])
        self.assertIsNotNone(app.rect("ad-letter-6"))
        self.assertIsNone(app.rect("ad-letter-7"))

    def test_2_a_pressed_chip_holds_the_focus_until_auto(self):
        order, app = self.order, self.app
        if app.state()["run"]["mode"] != "adaptive":
            self.click("btn-adaptive")
            self.adaptive_run("an adaptive run")
        self.click("ad-letter-2")
        s = app.wait_state(lambda s: s["adaptive"]["pinned"] == order[2], "the pinned letter")
        self.assertEqual(s["adaptive"]["focus"], order[2])
        run = self.adaptive_run("the run's text after the pin")["run"]
        self.assertGreaterEqual(focus_share(run["text"], order[2]), 1 / 3, run["text"])
        self.assertEqual(app.store()["adaptive"]["en"]["pinned"], order[2])

        # From the keyboard: Tab enters the strip at the focus letter, Right moves on, Return
        # pins; a letter typed meanwhile goes to the run.
        app.focus()
        for _ in range(30):
            h.run("xdotool", "key", "--delay", "0", str(TAB))
            time.sleep(0.05)
            if self.ring_around("ad-letter-2"):
                break
        else:
            self.fail("Tab never reached the strip")
        h.run("xdotool", "key", "--delay", "0", str(RIGHT))
        h.wait_until(lambda: self.ring_around("ad-letter-3"), 3, "the ring on the next chip")
        h.run("xdotool", "key", "--delay", "0", str(RETURN))
        app.wait_state(lambda s: s["adaptive"]["pinned"] == order[3], "Return to pin the chip")
        run = self.adaptive_run("the text after the keyboard's pin")["run"]
        first = run["text"][0]
        code, shift, _ = app.plan("en", first)[0]
        h.press([(code, shift)])
        app.wait_state(lambda s: s["run"]["i"] == 1, "the letter typed into the run")
        # Typing takes the focus back to the text, so that a Space after it types too.
        app.wait_state(lambda s: s["focus"] == "text-display", "the focus back on the text")

        self.click("ad-auto")
        s = app.wait_state(lambda s: s["adaptive"]["pinned"] == "", "auto to let go")
        self.assertEqual(app.store()["adaptive"]["en"]["pinned"], "")

    def test_3_real_words_and_the_lessons_card(self):
        app = self.app
        self.click("btn-lessons")
        app.wait_state(lambda s: s["screen"] == "lessons", "the lessons screen")
        # The screen is built on its first showing: press the card once it stays put.
        h.wait_until(lambda: (lambda a, b: a if a and a == b else None)(
            app.rect("lessons-adaptive"), (time.sleep(0.1), app.rect("lessons-adaptive"))[1]),
            5, "the card in place")
        # Pressed near its start: the toasts of the last run may still cover its middle.
        r = app.rect("lessons-adaptive")
        wx, wy, _, _ = h.window_geometry(app.wid)
        h.run("xdotool", "mousemove", str(int(wx + r["x"] + 30)), str(int(wy + r["y"] + r["h"] / 2)),
              "sleep", "0.05", "click", "1", "sleep", "0.05", "mousemove", "0", "0")
        run = self.adaptive_run("an adaptive run from the lessons card")["run"]
        self.assertEqual(run["lang"], "en")
        self.click("ad-real-words")
        app.wait_state(lambda s: s["adaptive"]["realWords"], "real words on")
        self.assertTrue(app.store()["adaptive"]["en"]["realWords"])
        self.click("ad-real-words")
        app.wait_state(lambda s: not s["adaptive"]["realWords"], "real words off")

        # The home screen's "new text" goes on with adaptive practice, with another text.
        before = app.state()["run"]["text"]
        self.click("btn-new-text")
        run = app.wait_state(lambda s: s["run"]["mode"] == "adaptive" and s["run"]["text"] != before,
                             "a new adaptive text")["run"]
        self.assertIsNotNone(app.rect("adaptive-strip"))


class MirroredStrip(ProgressPointer, h.SharedApp):
    APP_NAME = "adaptive-ug"
    SEED = {"settings": {"lang": "ug", "mode": "light"},
            "keyTimes": {"ug": {"ا": {"n": 9, "ms": 300, "best": 290},
                                "ى": {"n": 9, "ms": 700, "best": 650}}}}

    def test_the_strip_reads_from_the_right(self):
        # The button's hover title says what it starts.
        r = self.app.rect("btn-adaptive")
        wx, wy, _, _ = h.window_geometry(self.app.wid)
        h.run("xdotool", "mousemove", str(int(wx + r["x"] + r["w"] / 2)), str(int(wy + r["y"] + r["h"] / 2)))
        tip = h.wait_until(lambda: self.app.rect("tooltip-card"), 3, "the button's tooltip")
        self.assertLess(tip["y"] + tip["h"], r["y"] + 1, "above the button")
        self.app.shot("adaptive-button-tip-ug")
        h.run("xdotool", "mousemove", "0", "0")
        self.click("btn-adaptive")
        self.app.wait_state(lambda s: s["run"]["mode"] == "adaptive", "an adaptive run")
        first, second = self.app.rect("ad-letter-0"), self.app.rect("ad-letter-1")
        auto, nxt = self.app.rect("ad-auto"), self.app.rect("ad-next")
        self.assertGreater(first["x"], second["x"], "the first letter at the right")
        self.assertLess(nxt["x"], first["x"])
        self.assertLess(auto["x"], nxt["x"], "the controls at the inline end, the left")
        s = self.app.state()["adaptive"]
        self.assertEqual(s["lang"], "ug")
        self.assertEqual(len(s["included"]), 6)
        self.app.shot("adaptive-strip-ug")


class TargetSpeed(PanelTest):
    SEED = {"settings": {"lang": "en"},
            "keyTimes": {"en": {"e": {"n": 9, "ms": 200, "best": 200}}}}

    def test_the_panel_slider_sets_the_target(self):
        self.assertEqual(self.app.state()["adaptive"]["confidence"]["e"], 1.714)  # 343 / 200
        self.open_panel()
        r = self.reveal("set-target")
        self.assertIsNotNone(self.app.rect("target-val"))
        # The slider's far end: the most it holds.
        self.click(r["x"] + r["w"] - 2, r["y"] + r["h"] / 2)
        s = self.app.wait_state(lambda s: s["adaptive"]["targetWpm"] == 120, "the target at 120")
        self.assertEqual(s["adaptive"]["confidence"]["e"], 0.5)  # 100 / 200
        self.assertEqual(self.app.store()["settings"]["targetWpm"], 120)
        self.app.shot("adaptive-target-en")
        self.close_panel()


if __name__ == "__main__":
    unittest.main()
