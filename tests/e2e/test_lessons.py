"""The course and the timed test in the real window: lesson 1-1 typed with physical keys under
each language's system layout stores its stars, opens 1-2 and offers it in the result dialog;
the lessons screen in Uyghur and English; the test menu's behaviour; a one-minute test that ends
by itself and is recorded as a test."""

import time
import unittest

import harness as h

# The system layout that types each practice language.
LAYOUT = {"ug": ("cn", "ug"), "ar": ("ara", None), "tr": ("tr", None), "en": ("us", None)}


class Pointer:
    """Real pointer clicks on views found by object name."""

    def click(self, name, where=None):
        r = self.app.rect(name)
        self.assertIsNotNone(r, f"no visible view {name}")
        wx, wy, _, _ = h.window_geometry(self.app.wid)
        fx, fy = where or (0.5, 0.5)
        x, y = int(wx + r["x"] + r["w"] * fx), int(wy + r["y"] + r["h"] * fy)
        # Without --sync: it would wait for a motion that never comes when the pointer is there.
        h.run("xdotool", "mousemove", str(x), str(y), "sleep", "0.05", "click", "1")

    def escape_all(self):
        app = self.app
        app.focus()
        for _ in range(4):
            s = app.state()
            if not (s["dialogOpen"] or s["testMenu"] or s["screen"] != "home"):
                return
            h.press([("Escape", False)])
            time.sleep(0.1)
        app.wait_state(lambda s: not (s["dialogOpen"] or s["testMenu"]) and s["screen"] == "home",
                       "a calm home screen")


class LessonRuns(Pointer, h.SharedApp):
    APP_NAME = "lessons"

    @classmethod
    def tearDownClass(cls):
        h.set_layout("us")
        super().tearDownClass()

    def test_first_lesson_in_every_language_stores_stars_and_offers_the_next(self):
        app = self.app
        for lang, (layout, variant) in LAYOUT.items():
            with self.subTest(lang=lang):
                self.escape_all()
                h.set_layout(layout, variant)
                started = app.call({"cmd": "startLesson", "lang": lang, "id": "1-1"})
                self.assertTrue(started["started"])
                self.assertFalse(app.call({"cmd": "startLesson", "lang": lang, "id": "1-2"})["started"],
                                 "1-2 is locked before 1-1 holds a star")
                run = app.run_state()
                self.assertEqual((run["mode"], run["lang"], run["lessonId"]), ("lesson", lang, "1-1"))
                if lang != "ug":  # Uyghur groups may carry a consonant in front
                    self.assertEqual(run["len"], 127, "no word fits two letters: 32 groups of three")
                app.focus()
                final = app.type_text(lang, run["text"], timeout=30)
                run = final["run"]
                self.assertEqual(run["misses"], 0, f"stopped at {run['i']}/{run['len']}")
                self.assertTrue(run["finished"])
                self.assertTrue(final["dialogOpen"])
                stars = app.store()["progress"][lang]["lessons"].get("1-1", 0)
                self.assertGreaterEqual(stars, 1)
                self.assertEqual(final["dialog"], {"title": "result.lessonDone", "stars": stars, "next": True})
                self.assertEqual(app.store()["history"][-1]["mode"], "lesson")

                app.shot(f"lessons-result-{lang}")
                self.click("btn-result-next")
                state = app.wait_state(lambda s: not s["dialogOpen"] and s["run"]["lessonId"] == "1-2",
                                       "the next button to start 1-2")
                self.assertEqual((state["screen"], state["run"]["lang"], state["run"]["i"]), ("home", lang, 0))

    def test_an_open_card_starts_its_lesson_and_a_locked_one_does_nothing(self):
        app = self.app
        self.escape_all()
        lang = app.store()["settings"]["lang"]
        app.call({"cmd": "showScreen", "id": "lessons"})
        app.wait_state(lambda s: s["screen"] == "lessons", "the lessons screen")
        h.wait_until(lambda: app.rect("lesson-card-6-5"), 5, "the cards")
        self.click("lesson-card-6-5")
        time.sleep(0.4)
        self.assertEqual(app.state()["screen"], "lessons", "a locked card started something")
        self.click("lesson-card-1-1")
        state = app.wait_state(lambda s: s["screen"] == "home", "the card to start its lesson")
        self.assertEqual((state["run"]["mode"], state["run"]["lessonId"], state["run"]["lang"]),
                         ("lesson", "1-1", lang))


class LessonsScreenLook(unittest.TestCase):
    """The lessons screen drawn in Uyghur and in English, with a few stars stored."""

    def test_screenshots(self):
        for lang in ("ug", "en"):
            with self.subTest(lang=lang):
                home = h.temp_home()
                try:
                    with h.App(home, f"look-{lang}") as app:
                        stars = {"1-1": 3, "1-2": 2, "1-3": 1, "1-4": 3, "1-5": 1, "2-1": 2}
                        h.bring_up(app, {"settings": {"lang": lang},
                                         "progress": {lang: {"lessons": stars, "bestWpm": 0}}})
                        app.call({"cmd": "showScreen", "id": "lessons"})
                        h.wait_until(lambda: app.rect("lesson-card-2-2"), 5, "the cards")
                        app.shot(f"lessons-{lang}")
                        # 2-2 is open after the star on 2-1; 2-3 is not.
                        self.assertEqual(app.call({"cmd": "startLesson", "lang": lang, "id": "2-3"})["started"], False)
                finally:
                    h.remove_home(home)


class TimedTestMenu(Pointer, h.SharedApp):
    APP_NAME = "testmenu"

    def setUp(self):
        self.escape_all()
        self.app.start_practice("warm up", "en", mode="custom")

    def menu(self):
        return self.app.state()["testMenu"]

    def test_button_toggles_outside_press_and_escape_hide(self):
        app = self.app
        self.click("btn-test")
        app.wait_state(lambda s: s["testMenu"], "the menu to open")
        h.wait_until(lambda: app.rect("test-menu"), 3, "the menu on screen")
        app.shot("test-menu-open")
        self.click("btn-test")
        app.wait_state(lambda s: not s["testMenu"], "a second press to hide it")

        # A press on the text area hides it.
        self.click("btn-test")
        app.wait_state(lambda s: s["testMenu"], "the menu to open again")
        self.click("text-display")
        app.wait_state(lambda s: not s["testMenu"], "a press outside to hide it")

        # Escape hides only the menu: the run, the screen and the lock stay.
        self.click("btn-test")
        app.wait_state(lambda s: s["testMenu"], "the menu to open again")
        before = app.run_state()
        app.focus()
        h.press([("Escape", False)])
        state = app.wait_state(lambda s: not s["testMenu"], "Escape to hide the menu")
        self.assertEqual((state["screen"], state["dialogOpen"], state["run"]["running"], state["run"]["text"]),
                         ("home", False, True, before["text"]))

    def test_a_one_minute_test_ends_by_itself_and_is_recorded(self):
        app = self.app
        self.click("btn-test")
        app.wait_state(lambda s: s["testMenu"], "the menu")
        h.wait_until(lambda: app.rect("test-m1"), 3, "the 1-minute button")
        self.click("test-m1")
        state = app.wait_state(lambda s: not s["testMenu"] and s["run"]["mode"] == "test", "the test to start")
        run = state["run"]
        self.assertEqual(run["text"].count(" "), 89, "90 words")
        records = len(app.store()["history"])

        app.focus()
        h.set_layout("us")
        words = run["text"].split(" ")
        typed = " ".join(words[:12]) + " "
        app.type_text(run["lang"], typed)
        started = time.monotonic()
        self.assertTrue(app.run_state()["running"])
        final = app.wait_state(lambda s: s["run"]["finished"], "the minute to run out", timeout=75)
        self.assertGreater(time.monotonic() - started, 45, "the test ended long before its minute")
        self.assertTrue(final["dialogOpen"])
        self.assertEqual(final["dialog"], {"title": "result.testDone", "stars": 0, "next": True})
        history = app.store()["history"]
        self.assertEqual(len(history), records + 1)
        self.assertEqual((history[-1]["mode"], history[-1]["chars"]), ("test", len(typed)))
        self.assertAlmostEqual(history[-1]["seconds"], 60, delta=0.6)


if __name__ == "__main__":
    unittest.main()
