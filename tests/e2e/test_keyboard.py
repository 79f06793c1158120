"""The on-screen keyboard and the finger guide in the real window: real pointer clicks on the keys
type (a key marked for Shift types its shifted character, Shift itself types nothing) without
taking the keyboard away from physical typing; the marks follow physical key presses; and
pictures of the four boards with a shifted next key lit go to keyboard-*.png in the screenshots
folder."""

import time
import unittest

import harness as h


# (language, a text whose first character needs Shift, the key, the other hand's Shift, finger)
BOARDS = [
    ("ug", "ژۇرنال ئوقۇدى.", "KeyD", "ShiftRight", "l3"),
    ("ar", "أهلا وسهلا.", "KeyH", "ShiftLeft", "r2"),
    ("tr", "İyi günler.", "Quote", "ShiftLeft", "r5"),
    ("en", "The quick fox.", "KeyT", "ShiftRight", "l2"),
]


# The main board's rows, left to right, with each key's share of its row's width.
_TYPING = [["Backquote"] + h._ROWS["AE"], h._ROWS["AD"] + ["Backslash"], h._ROWS["AC"], h._ROWS["AB"]]
ROWS = [
    [("Escape", 1.1)] + [(c, 1) for c in _TYPING[0]] + [("Backspace", 2)],
    [("Tab", 1.6)] + [(c, 1) for c in _TYPING[1]],
    [("CapsLock", 1.9)] + [(c, 1) for c in _TYPING[2]] + [("Enter", 2.3)],
    [("ShiftLeft", 2.3)] + [(c, 1) for c in _TYPING[3]] + [("ShiftRight", 2.7)],
    [("ControlLeft", 1.5), ("AltLeft", 1.5), ("Space", 9), ("AltRight", 1.5), ("ControlRight", 1.5)],
]
GAP = 5  # between keys and rows in a window of the default size


class Keyboard(h.SharedApp):
    APP_NAME = "keyboard"

    def key_rect(self, code):
        """Where an on-screen key should sit in the window: the board's rows share its width by
        the keys' weights (keys made by a repeater carry no name the socket can find)."""
        board = self.app.rect("keyboard")
        self.assertIsNotNone(board, "no on-screen keyboard")
        key_h = (board["h"] - 2 - 4 * GAP) / 5
        for r, row in enumerate(ROWS):
            unit = (board["w"] - (len(row) - 1) * GAP) / sum(w for _, w in row)
            before = 0
            for col, (c, w) in enumerate(row):
                if c == code:
                    return {"x": board["x"] + col * GAP + before * unit,
                            "y": board["y"] + r * (key_h + GAP), "w": w * unit, "h": key_h}
                before += w
        raise AssertionError(f"no on-screen key {code}")

    def click_key(self, code):
        """A real pointer click on the centre of an on-screen key."""
        r = self.key_rect(code)
        wx, wy, _, _ = h.window_geometry(self.app.wid)
        x, y = int(wx + r["x"] + r["w"] / 2), int(wy + r["y"] + r["h"] / 2)
        h.run("xdotool", "mousemove", "--sync", str(x), str(y), "click", "1")

    def setUp(self):
        self.close_dialog()

    def close_dialog(self):
        if self.app.state()["dialogOpen"]:
            self.app.focus()
            h.press([("Escape", False)])
            self.app.wait_state(lambda s: not s["dialogOpen"], "the result dialog to close")

    def keyboard(self):
        return self.app.state()["keyboard"]

    def test_pointer_clicks_type_and_physical_typing_goes_on(self):
        app = self.app
        app.start_practice("Ab cd", "en")
        app.focus()
        kb = self.keyboard()
        self.assertEqual(sorted(kb["next"]), ["KeyA", "ShiftRight"])

        # Shift and the other special keys type nothing.
        for code in ("ShiftRight", "ShiftLeft", "Tab", "Enter"):
            self.click_key(code)
        time.sleep(0.2)
        self.assertEqual(app.run_state()["i"], 0)
        self.assertEqual(app.run_state()["misses"], 0)

        # The key marked for Shift types its capital; the next one its normal character.
        self.click_key("KeyA")
        app.wait_state(lambda s: s["run"]["i"] == 1, "the click on A")
        self.click_key("KeyB")
        app.wait_state(lambda s: s["run"]["i"] == 2, "the click on b")
        self.click_key("Space")
        run = app.wait_state(lambda s: s["run"]["i"] == 3, "the click on the space bar")["run"]
        self.assertEqual(run["misses"], 0)

        # The clicks left the keyboard with the window: physical keys go on typing.
        h.press([("KeyC", False), ("KeyD", False)])
        run = app.wait_state(lambda s: s["run"]["finished"], "physical keys after the clicks")["run"]
        self.assertEqual((run["hits"], run["misses"]), (5, 0))
        self.close_dialog()

    def test_marks_follow_physical_key_presses(self):
        app = self.app
        app.start_practice("Hi y", "en")
        app.focus()
        kb = self.keyboard()
        self.assertEqual(kb["lang"], "en")
        self.assertEqual(sorted(kb["next"]), ["KeyH", "ShiftLeft"])
        self.assertEqual(kb["nextShift"], ["KeyH"])
        self.assertEqual(kb["finger"], "r2")

        h.press([("KeyH", True)])
        kb = app.wait_state(lambda s: s["run"]["i"] == 1, "the capital H")["keyboard"]
        self.assertEqual((kb["next"], kb["nextShift"], kb["finger"]), (["KeyI"], [], "r3"))

        h.press([("KeyI", False)])
        kb = app.wait_state(lambda s: s["run"]["i"] == 2, "the i")["keyboard"]
        self.assertEqual((kb["next"], kb["finger"]), (["Space"], "thumb"))

        # A wrong key moves no mark.
        h.press([("KeyQ", False)])
        kb = app.wait_state(lambda s: s["run"]["misses"] == 1, "the wrong key")["keyboard"]
        self.assertEqual((kb["next"], kb["finger"]), (["Space"], "thumb"))

        # Another practice language redraws the board and marks its key.
        app.start_practice("ژۇرنال", "ug")
        kb = self.keyboard()
        self.assertEqual((kb["lang"], sorted(kb["next"]), kb["nextShift"], kb["finger"]),
                         ("ug", ["KeyD", "ShiftRight"], ["KeyD"], "l3"))

    def test_another_language_redraws_every_key(self):
        """A rebuilt board paints all of its keys, not only those whose marks moved: keys far
        from any mark show the new layout's labels."""
        app = self.app
        codes = ("KeyQ", "KeyW")
        seen = {}
        for lang, text in (("ug", "ژۇرنال"), ("en", "mm")):
            app.start_practice(text, lang)
            self.assertEqual(self.keyboard()["lang"], lang)
            boxes = {c: self.key_rect(c) for c in codes}
            region = lambda r: (int(r["x"]) + 1, int(r["y"]) + 1, int(r["w"]) - 2, int(r["h"]) - 2)
            _, image = app.shot(f"keyboard-redraw-{lang}", watch=region(boxes["KeyQ"]))
            seen[lang] = {c: image.crop(region(boxes[c])).data for c in codes}
        for code in codes:
            with self.subTest(key=code):
                self.assertNotEqual(seen["ug"][code], seen["en"][code],
                                    f"{code} still shows the Uyghur board's label")

    def test_boards_with_a_shifted_next_key(self):
        app = self.app
        for lang, text, code, shift, finger in BOARDS:
            with self.subTest(lang=lang):
                app.start_practice(text, lang)
                kb = self.keyboard()
                self.assertEqual(kb["lang"], lang)
                self.assertEqual(sorted(kb["next"]), sorted([code, shift]))
                self.assertEqual(kb["nextShift"], [code])
                self.assertEqual(kb["finger"], finger)

                wrap = app.rect("keyboard-wrap")
                board = app.rect("keyboard")
                hands = app.rect("fingers")
                self.assertIsNotNone(board)
                self.assertIsNotNone(hands)
                # With room around the board for the halo of a lit edge key.
                region = (int(wrap["x"]) - 16, int(board["y"]) - 16, int(wrap["w"]) + 32,
                          int(hands["y"] + hands["h"] - board["y"]) + 28)
                time.sleep(0.7)  # the halo at the height of its pulse
                _, image = app.shot(f"keyboard-{lang}-window", settle=False)
                picture = image.crop(region)
                picture.save(h.SHOTS / f"keyboard-{lang}.png")

                # The keys and their labels are drawn.
                keys = (int(board["x"]), int(board["y"]), int(board["w"]), int(board["h"]))
                self.assertGreater(h.count(image, h.is_ink, keys), 2000, "no key labels drawn")
                # The lit key is drawn differently from a plain key of its row.
                lit = self.key_rect(code)
                plain = self.key_rect("KeyZ")
                at = lambda r: image.pixel(int(r["x"] + 3), int(r["y"] + r["h"] / 2))
                self.assertNotEqual(at(lit), at(plain), "the next key looks like any other")


if __name__ == "__main__":
    unittest.main()
