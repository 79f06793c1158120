"""Typing whole texts with physical keys: every practice language under every system layout, and
the program's own free-practice text in each interface language on that language's layout."""

import json
import unittest

import harness as h

# (setxkbmap layout, variant)
LAYOUTS = [("us", None), ("tr", None), ("ara", None), ("cn", "ug")]

# One text per practice language, from the program's own sentences: letters, spaces,
# punctuation, Shift levels, the Uyghur hamza carrier before vowels (ئا ئە ئى ئې) and lam-alef
# in both Arabic-script languages.
TEXTS = {
    "ug": "ئانام ئەتىگەندە ئىسسىق نان ياقىدۇ، كىچىك ئېرىقلار قوشۇلۇپ چوڭ دەريا بولىدۇ.",
    "ar": "العلم نور والجهل ظلام. اختر الجار قبل الدار.",
    "tr": "Ağaç yaşken eğilir, bu yüzden erken öğrenmek önemlidir.",
    "en": "Many hands make light work. Birds sing in the branches at dawn.",
}


def history_on_disk(app):
    try:
        return json.loads(app.data_file.read_text(encoding="utf-8")).get("history", [])
    except (OSError, ValueError):
        return None


class TypingCase:
    """Mixin: types a text to its end and checks the run, the dialog and the history."""

    def type_to_end(self, app, lang, text, mode, combined):
        before = app.store()["history"]
        steps = app.plan(lang, text, combined)
        final = app.type_text(lang, text, combined)
        run = final["run"]
        where = f"stopped at {run['i']}/{run['len']} (next {text[run['i']:run['i'] + 1]!r})"
        self.assertEqual(run["misses"], 0, f"a correct key was counted as a miss; {where}")
        self.assertTrue(run["finished"], f"the run did not finish; {where}")
        self.assertEqual((run["i"], run["hits"]), (len(text), len(text)))
        self.assertTrue(final["dialogOpen"], "the result dialog did not open")

        history = app.store()["history"]
        self.assertEqual(len(history), len(before) + 1, "the history did not gain the run")
        entry = history[-1]
        self.assertEqual((entry["lang"], entry["mode"], entry["chars"], entry["errors"]),
                         (lang, mode, len(text), 0))
        self.assertEqual(entry["acc"], 100)
        # And it is on disk, not only in memory.
        h.wait_until(lambda: (history_on_disk(app) or [None])[-1] == entry
                     and len(history_on_disk(app)) == len(history),
                     5, "the recorded run in zv-data.json")
        return steps


class EveryLanguageUnderEveryLayout(TypingCase, h.SharedApp):
    APP_NAME = "typing"

    def test_typed_to_the_end(self):
        for n, (layout, variant) in enumerate(LAYOUTS):
            h.set_layout(layout, variant)
            for lang, text in TEXTS.items():
                # Every other layout types a hamza carrier with its vowel's key and lam-alef with
                # its own key; the others press one key per character.
                combined = n % 2 == 0
                name = f"{layout}{'(' + variant + ')' if variant else ''}"
                with self.subTest(system=name, practice=lang, combined=combined):
                    self.app.start_practice(text, lang)
                    self.app.focus()
                    self.type_to_end(self.app, lang, text, "free", combined)
                    h.press([("Escape", False)])
                    self.app.wait_state(lambda s: not s["dialogOpen"], "Escape to close the dialog")
                    if lang == "ug" and name == "cn(ug)":
                        h.screenshot("typing-ug-under-cn-ug-closed")
        langs = [e["lang"] for e in self.app.store()["history"]]
        self.assertEqual(langs, list(TEXTS) * len(LAYOUTS))


class ProducedCharacter(h.SharedApp):
    """The character the system layout produces counts too: a key types a letter that the
    practice layout does not have on it, and only under the layout that produces it."""

    # (system layout, practice language, key, what the system layout types with it,
    #  a system layout under which the same key types something else)
    CASES = [
        (("us", None), "ug", "KeyQ", "q", ("ara", None)),
        (("tr", None), "en", "BracketLeft", "ğ", ("us", None)),
        (("ara", None), "en", "KeyQ", "ض", ("us", None)),
        (("cn", "ug"), "en", "KeyQ", "چ", ("us", None)),
    ]

    APP_NAME = "produced"

    def test_system_layout_character_is_accepted(self):
        app = self.app
        for layout, lang, code, char, other in self.CASES:
            with self.subTest(system=layout[0], key=code, char=char):
                self.assertIsNone(app.key_for(lang, char), "the practice layout has it after all")
                h.set_layout(*layout)
                app.start_practice(f"{char} test", lang)
                app.focus()
                h.press([(code, False)])
                run = app.wait_state(lambda s: s["run"]["i"] or s["run"]["misses"], "the key")["run"]
                self.assertEqual((run["i"], run["misses"]), (1, 0),
                                 f"{code} under {layout[0]} did not type {char!r}")

                h.set_layout(*other)
                app.start_practice(f"{char} test", lang)
                h.press([(code, False)])
                run = app.wait_state(lambda s: s["run"]["i"] or s["run"]["misses"], "the key")["run"]
                self.assertEqual((run["i"], run["misses"]), (0, 1),
                                 f"{code} under {other[0]} was taken for {char!r}")


class FreePracticeOnOwnLayout(TypingCase, unittest.TestCase):
    """A learner whose interface language is X, on X's system layout, types the text the program
    gives at start-up."""

    CASES = [("ug", ("cn", "ug")), ("ar", ("ara", None)), ("tr", ("tr", None)), ("en", ("us", None))]

    def tearDown(self):
        h.set_layout("us")

    def test_boot_text_typed_to_the_end(self):
        for lang, (layout, variant) in self.CASES:
            with self.subTest(lang=lang, system=layout):
                home = h.temp_home()
                try:
                    with h.App(home, f"free-{lang}") as app:
                        app.seed({"settings": {"lang": lang}})
                        h.set_layout(layout, variant)
                        app.start()
                        app.focus()
                        run = app.run_state()
                        self.assertEqual((run["lang"], run["mode"], run["i"]), (lang, "free", 0))
                        self.assertGreater(run["len"], 40)
                        self.type_to_end(app, lang, run["text"], "free", combined=True)
                        h.screenshot(f"free-{lang}-finished")
                finally:
                    h.remove_home(home)


if __name__ == "__main__":
    unittest.main()
