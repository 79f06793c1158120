"""What a screen reader reads over AT-SPI: every screen's tree in two interface languages (each
focusable element with a role and a name in that language), the practice text as text in the
run's language whose caret follows real keys, the keyboard element naming the next key and
finger, and the announcements of a wrong key and of a run's end."""

import datetime
import re
import time
import unittest

import accessibility as a11y
import harness as h


ARABIC_SCRIPT = re.compile("[\u0600-\u06FF]")


def day(ago):
    return (datetime.date.today() - datetime.timedelta(days=ago)).isoformat()


HISTORY = [
    {"date": day(1), "lang": "ug", "mode": "lesson", "wpm": 30.0, "acc": 90.0, "errors": 3,
     "chars": 200, "seconds": 60.0},
    {"date": day(0), "lang": "en", "mode": "free", "wpm": 42.0, "acc": 96.0, "errors": 2,
     "chars": 200, "seconds": 60.0},
]
CUSTOM = [{"name": "Poem", "lang": "en",
           "text": "The quick brown fox jumps over the lazy dog, twice over and again."}]
ERRORS = {"en": {c: {"hit": 20, "miss": 6} for c in "asdfjkl"},
          "ug": {c: {"hit": 20, "miss": 6} for c in "اەبپتج"}}


def document(lang):
    return {"settings": {"lang": lang}, "history": HISTORY, "customTexts": CUSTOM,
            "errorMap": ERRORS, "achievements": ["first_step"]}


def brief(events):
    """The events without the flood of showing changes a panel's slide sends."""
    return [(e["type"], e["detail1"], e["name"][:60]) for e in events
            if not (e["type"] == "object:state-changed:showing" and e["role"] != "notification")]


def showing(nodes):
    return [n for n in nodes if "showing" in n["states"]]


def first(nodes, role, name_part=""):
    for n in nodes:
        if n["role"] == role and name_part in n["name"]:
            return n
    return None


# Words of each interface language the trees must hold (a name in that language, not the key).
WORDS = {"ug": {"practice": "مەشىق تېكىستى", "wrong": "خاتا كۇنۇپكا", "done": "مەشىق تاماملاندى",
                "finger": "بارماق"},
         "en": {"practice": "Practice text", "wrong": "Wrong key", "done": "Practice complete",
                "finger": "finger"}}


class ScreenReader(a11y.ReaderApp):
    """One program per interface language, its screens walked in turn."""

    LANG = "ug"

    @classmethod
    def setUpClass(cls):
        cls.APP_NAME = f"reader-{cls.LANG}"
        cls.SEED = document(cls.LANG)
        super().setUpClass()

    # -- helpers

    def settled_tree(self):
        time.sleep(0.5)  # fades and slides end
        return self.bus.tree(self.app)

    def practice_text(self, nodes):
        found = [n for n in showing(nodes) if n["role"] == "text" and n["text"]
                 and n["name"] == WORDS[self.LANG]["practice"]]
        self.assertEqual(len(found), 1, [(n["role"], n["name"]) for n in showing(nodes)])
        return found[0]

    def keyboard_element(self, nodes):
        found = [n for n in showing(nodes) if WORDS[self.LANG]["finger"] in n["name"]
                 or n["description"] == self.keyboard_description]
        self.assertEqual(len(found), 1, [(n["role"], n["name"]) for n in showing(nodes)])
        return found[0]

    @property
    def keyboard_description(self):
        return {"ug": "ئېكراندىكى كۇنۇپكا تاختىسى", "en": "On-screen keyboard"}[self.LANG]

    def assert_named_in_language(self, nodes, screen):
        """Every focusable element in sight has a role and a name; in Uyghur the names are in
        Arabic script except the ones that name something Latin."""
        latin_ok = {"Türkçe", "English", "Zentavo", "Orvanta", "orvanta.example", "Poem"}
        for n in showing(nodes):
            if "focusable" not in n["states"]:
                continue
            with self.subTest(screen=screen, path=n["path"], role=n["role"]):
                self.assertNotIn(n["role"], ("unknown", "filler", "invalid"))
                name = n["name"].strip("\u200e\u200f ")
                if n["role"] == "scroll bar":
                    continue
                self.assertTrue(name, f"{n['role']} without a name")
                if name not in latin_ok:  # the maker's address looks like a key but is one
                    self.assertNotRegex(name, r"^[a-z0-9]+(\.[A-Za-z0-9]+)+$", "a key, not a text")
                if self.LANG == "ug" and not any(w in name for w in latin_ok) \
                        and re.search("[A-Za-z]{3}", name) and n["role"] != "text":
                    self.assertRegex(name, ARABIC_SCRIPT, "a name in Latin letters")

    # -- the screens

    def test_1_every_screen_names_its_elements(self):
        app = self.app
        screens = {}
        app.start_practice("abc def ghi", "en")
        screens["home"] = self.settled_tree()
        app.type_text("en", "abc ")
        screens["during a run"] = self.settled_tree()
        app.type_text("en", "def ghi")
        app.wait_state(lambda s: s["dialogOpen"], "the result dialog")
        screens["result dialog"] = self.settled_tree()
        h.press([("Escape", False)])
        app.call({"cmd": "showScreen", "id": "lessons"})
        screens["lessons"] = self.settled_tree()
        app.call({"cmd": "showScreen", "id": "progress"})
        for tab in ("chart", "heatmap", "history", "awards"):
            self.app.click_view(f"tab-btn-{tab}")
            app.wait_state(lambda s, t=tab: s["progress"]["tab"] == t, f"the {tab} tab")
            screens[f"progress {tab}"] = self.settled_tree()
        self.app.click_view("btn-settings")
        app.wait_state(lambda s: s["settingsPanel"]["open"], "the settings panel")
        screens["settings panel and own texts"] = self.settled_tree()
        h.press([("Escape", False)])
        app.call({"cmd": "showScreen", "id": "home"})

        for screen, nodes in screens.items():
            self.assert_named_in_language(nodes, screen)

        # What each screen must say in words, not by colour or picture alone.
        def names(screen):
            return [n["name"] for n in showing(screens[screen])]

        def descriptions(screen):
            return [n["description"] for n in showing(screens[screen])]

        home = showing(screens["home"])
        stats = first(home, "panel")
        self.assertIsNotNone(stats)
        self.assertEqual(stats["children"], 4, "the live figures are one group of four")
        text = self.practice_text(screens["home"])
        self.assertEqual(text["text"]["text"], "abc def ghi")
        self.assertEqual(text["text"]["caretAttributes"].get("language"), "en")
        self.assertIn("read only", text["states"])
        streak = [n for n in names("home") if re.search(r"\d", n) and n == n.strip()]
        self.assertTrue(streak)

        result = showing(screens["result dialog"])
        dialog = first(result, "dialog")
        self.assertIsNotNone(dialog)
        self.assertIn(WORDS[self.LANG]["done"], dialog["name"])
        self.assertEqual(len(re.split("[,،] ", dialog["description"])), 4, "the four figures")
        figures = [n["name"] for n in result if n["role"] == "label" and ":" in n["name"]]
        self.assertGreaterEqual(len(figures), 8, "live figures and the dialog's four")

        # The adaptive practice card above the stages, then the lesson cards.
        adaptive = {"ug": "ماسلىشىشچان مەشىق", "en": "Adaptive Practice"}[self.LANG]
        buttons = [n for n in showing(screens["lessons"]) if n["role"] == "push button"
                   and n["description"]]
        self.assertIn(adaptive, [n["name"] for n in buttons])
        cards = [n for n in buttons if n["name"] != adaptive]
        self.assertGreater(len(cards), 3)
        for card in cards:
            self.assertRegex(card["name"], r"\d.*[:：]\s*\S", "number and the lesson's new keys")
        locked = {"ug": "قۇلۇپلانغان", "en": "Locked"}[self.LANG]
        self.assertTrue(any(c["description"] == locked for c in cards))
        self.assertTrue(any(locked not in c["description"] for c in cards), "stars in words")

        rows = [n for n in showing(screens["progress history"]) if n["role"] == "list item"]
        self.assertEqual(len(rows), len(HISTORY) + 1, "the seeded runs and the one typed")
        year = str(datetime.date.today().year)
        for row in rows:
            self.assertIn(year, row["name"], "the day written out")
            self.assertRegex(row["name"], r"\d+.*\d+", "speed and accuracy")
        self.assertIn("English", " ".join(r["name"] for r in rows), "the run's language")

        chart = first(showing(screens["progress chart"]), "chart")
        self.assertIn(str(datetime.date.today().year), chart["description"], "the days in words")

        board = [d for d in descriptions("progress heatmap") if re.search(r"\d", d)]
        self.assertTrue(board, "the heat board's tags in words")

        awards = [n for n in showing(screens["progress awards"]) if n["description"]
                  and "(" in n["name"]]
        self.assertEqual(len(awards), 8)
        unlocked = {"ug": "ئېچىلدى", "en": "Unlocked"}[self.LANG]
        self.assertEqual(sum(unlocked in n["name"] for n in awards), 1)

        own = [n for n in screens["settings panel and own texts"] if n["role"] == "list item"]
        self.assertTrue(any("Poem" in n["name"] for n in own),
                        [(n["role"], n["name"], n["states"]) for n in
                         screens["settings panel and own texts"] if "Poem" in n["name"]])
        # The own-text form's two inputs, labelled (the panel scrolls: they may lie below).
        inputs = [n for n in screens["settings panel and own texts"]
                  if n["role"] in ("text", "entry") and n["name"] != WORDS[self.LANG]["practice"]]
        self.assertEqual(len(inputs), 2, [(n["role"], n["name"]) for n in inputs])
        for field in inputs:
            self.assertTrue(field["name"], "a labelled input")

    def test_2_the_practice_text_follows_the_keys(self):
        app = self.app
        with self.bus.listen(app, 6.0) as heard:
            app.start_practice("ab cd ef", "en")
            time.sleep(0.3)
            before = self.practice_text(self.bus.tree(app))
            # Keys far enough apart for a frame each, so that each next key is told.
            app.type_text("en", "ab c", gap_ms=80)
            time.sleep(0.3)
            after_nodes = self.bus.tree(app)
        self.assertEqual(before["text"]["caret"], 0)
        self.assertEqual(before["text"]["word"]["text"], "ab")
        after = self.practice_text(after_nodes)
        self.assertEqual(after["text"]["text"], "ab cd ef")
        self.assertEqual(after["text"]["caret"], 4)
        self.assertEqual(after["text"]["char"]["text"], "d")
        self.assertEqual(after["text"]["word"]["text"], "cd", "the word being typed")
        self.assertEqual(after["text"]["wordBefore"]["text"], "ab")
        self.assertEqual(after["text"]["wordAfter"]["text"], "ef")
        self.assertEqual(after["text"]["line"]["text"], "ab cd ef", "one laid-out line")
        carets = [e["detail1"] for e in heard if e["type"] == "object:text-caret-moved"]
        self.assertEqual(carets[-4:], [1, 2, 3, 4], brief(heard))
        inserted = [e for e in heard if e["type"].startswith("object:text-changed:insert")]
        self.assertTrue(any(e["any"] == "ab cd ef" for e in inserted), brief(heard))

        # The keyboard element names the next key and finger, and says when it changes.
        keyboard = self.keyboard_element(after_nodes)
        self.assertIn("d", keyboard["name"])
        self.assertIn(" D", keyboard["name"].replace("،", ","))
        renamed = [e["name"] for e in heard
                   if e["type"] == "object:property-change:accessible-name"
                   and WORDS[self.LANG]["finger"] in e["name"]]
        self.assertGreaterEqual(len(set(renamed)), 3, brief(heard))
        self.assertEqual(renamed[-1], keyboard["name"])

    def test_2b_the_practice_language_is_the_texts(self):
        # A Uyghur run under any interface language: the text attribute picks the voice.
        app = self.app
        app.start_practice("سالام دۇنيا", "ug")
        app.type_text("ug", "سا")
        text = self.practice_text(self.settled_tree())["text"]
        self.assertEqual(text["caretAttributes"].get("language"), "ug")
        self.assertEqual(text["caret"], 2)
        self.assertEqual(text["char"]["text"], "ل")
        self.assertEqual(text["word"]["text"], "سالام")
        self.assertEqual(text["wordAfter"]["text"], "دۇنيا")

    def test_2c_a_timed_tests_words_arrive_as_inserted_text(self):
        app = self.app
        app.call({"cmd": "startTest", "minutes": 1})
        text = app.run_state()["text"]
        # To fewer than 40 characters before the end: the stream adds its words.
        upto = len(text) - 39
        with self.bus.listen(app, 8.0) as heard:
            app.type_text(self.LANG, text[:upto], combined=True)
            self.assertEqual(app.run_state()["misses"], 0)
            app.wait_state(lambda s: len(s["run"]["text"]) > len(text), "the stream's words")
            time.sleep(0.5)
        grown = app.run_state()["text"]
        app.call({"cmd": "stopPractice"})
        inserted = [e for e in heard if e["type"].startswith("object:text-changed:insert")]
        self.assertEqual([(e["detail1"], e["any"]) for e in inserted],
                         [(len(text), grown[len(text):])], brief(heard)[-5:])

    def test_3_a_wrong_key_and_the_end_are_announced_between_words(self):
        app = self.app
        app.start_practice("abc def", "en")
        with self.bus.listen(app, 6.0) as heard:
            app.type_text("en", "a")
            h.press([(app.key_for("en", "z")["code"], False)])
            app.type_text("en", "b")
            last_key = time.monotonic()
            time.sleep(1.2)
            app.type_text("en", "c def")
            app.wait_state(lambda s: s["dialogOpen"], "the result dialog")
            time.sleep(1.5)
        told = [e["name"] for e in heard
                if e["type"] == "object:state-changed:showing" and e["detail1"] == 1
                and e["role"] == "notification"]
        self.assertTrue(any(WORDS[self.LANG]["wrong"] in t for t in told), brief(heard))
        self.assertTrue(any(WORDS[self.LANG]["done"] in t for t in told), brief(heard))
        self.assertEqual(len([t for t in told if WORDS[self.LANG]["wrong"] in t]), 1)
        # Not while the keys came: once the typing rested.
        wrong_at = [e["t"] for e in heard if e["type"] == "object:state-changed:showing"
                    and WORDS[self.LANG]["wrong"] in e["name"] and e["detail1"] == 1]
        self.assertGreater(wrong_at[0], last_key + 0.4)
        h.press([("Escape", False)])


class ScreenReaderEnglish(ScreenReader):
    LANG = "en"


if __name__ == "__main__":
    unittest.main()
