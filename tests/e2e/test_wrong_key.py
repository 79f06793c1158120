"""A wrong physical key: one miss, the position kept, the current cell marked in the error
colour on screen, and the mark kept on the character once it is typed."""

import unittest

import harness as h

# (why the key is wrong, practice language, text, wrong key, with Shift)
CASES = [
    ("lower case where a capital is due", "en", "My work is done.", "KeyM", False),
    ("the neighbouring key", "en", "the work is done.", "KeyY", False),
    ("Space inside a word", "tr", "ılık su içtik.", "Space", False),
    ("dotted i where dotless ı is due", "tr", "ılık su içtik.", "Quote", False),
    ("another vowel after the hamza carrier", "ug", "ئالما پىشتى.", "KeyE", False),
    ("the neighbouring key, ghain for ain", "ar", "علم بلا عمل.", "KeyY", False),
    # The lam of a lam-alef ligature: one glyph for two characters, only one of them mistyped.
    ("alef where the lam of lam-alef is due", "ar", "لا علم بلا عمل.", "KeyH", False),
]


class WrongKey(h.SharedApp):
    APP_NAME = "wrong-key"

    def test_one_miss_position_kept_cell_marked(self):
        app = self.app
        for n, (why, lang, text, code, shift) in enumerate(CASES):
            with self.subTest(why, lang=lang):
                app.start_practice(text, lang)
                app.focus()
                # The run before may have earned awards: their toasts' soft shadows reach the
                # text display's top border, which the pictures below look for.
                app.wait_state(lambda s: not s["toasts"], "the toasts to go", timeout=8)
                history = len(app.store()["history"])
                _, clean = app.shot(f"wrong-key-{n}-before")
                box = h.find_text_display(clean)
                self.assertEqual(h.count(clean, h.is_error_red, box), 0,
                                 "error-coloured pixels before any mistake")

                h.press([(code, shift)])
                state = app.wait_state(lambda s: s["run"]["misses"] > 0, "the miss")
                run = state["run"]
                self.assertEqual((run["misses"], run["i"], run["hits"]), (1, 0, 0),
                                 "a wrong key must count one miss and keep the position")
                self.assertTrue(run["running"] and not run["finished"])

                _, marked = app.shot(f"wrong-key-{n}-marked", watch=box)
                self.assertEqual(h.find_text_display(marked), box)
                red = h.bounding_box(marked, h.is_error_red, box)
                self.assertIsNotNone(red, "the current cell is not marked in the error colour")
                # The mark sits on the first cell: at the start edge of the text's direction.
                centre = red[0] + red[2] / 2 - box[0]
                rtl = lang in ("ug", "ar")
                self.assertTrue(centre > box[2] * 0.75 if rtl else centre < box[2] * 0.25,
                                f"the mark is not on the first character ({red} in {box})")
                self.assertLess(red[2], 60, "more than one cell is marked")

                # The right key moves on; the miss stays counted and the character stays marked.
                steps = app.plan(lang, text, combined=True)
                first = steps[0]
                h.press([first[:2]])
                run = app.wait_state(lambda s: s["run"]["i"] > 0, "the right key")["run"]
                self.assertEqual((run["i"], run["misses"]), (first[2], 1))
                _, typed = app.shot(f"wrong-key-{n}-typed", watch=box)
                self.assertGreater(h.count(typed, h.is_error_red, box), 0,
                                   "the mistyped character lost its error colour")

                # The rest of the text: the run is recorded with its one error.
                h.press([(c, s) for c, s, _ in steps[1:]])
                state = app.wait_state(lambda s: s["run"]["finished"], "the end of the run")
                self.assertEqual(state["run"]["misses"], 1)
                entry = app.store()["history"][-1]
                self.assertEqual(len(app.store()["history"]), history + 1)
                self.assertEqual((entry["errors"], entry["chars"]), (1, len(text)))
                self.assertAlmostEqual(entry["acc"], round(len(text) / (len(text) + 1) * 100, 1))
                h.press([("Escape", False)])
                app.wait_state(lambda s: not s["dialogOpen"], "Escape to close the dialog")


if __name__ == "__main__":
    unittest.main()
