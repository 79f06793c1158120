"""The learner's own texts in the settings panel, used as a learner does: a text with line breaks
and tabs put on the clipboard (xclip), pasted into `custom-text` with Ctrl+V, named, saved by a
click, kept over a restart, practised by its row's button and typed to the end by physical keys
under a Turkish system layout (equivalents typed, characters without a key passed over), then
deleted. Pictures of the list with an Arabic-script and a Latin row, in Uyghur and English:
custom-texts-*.png in the screenshots folder."""

import subprocess
import time
import unittest

import harness as h
from test_settings import PanelTest

CONTROL = h._EVDEV["LCTL"]

# Curly quotes, a dash and an ellipsis have no Turkish key but an equivalent; `[`, `]` and `@`
# have neither.
PASTED = "“Kendi metnim” —\n\tbu, çalışmanın  [ilk] adımı…\r\n@ev güzel olacak."
STORED = "“Kendi metnim” — bu, çalışmanın [ilk] adımı… @ev güzel olacak."
WITHOUT_KEY = "[]@"
MIXED = "A Latin paragraph first,\nئاندىن ئۇيغۇرچە بىر ئابزاس\nthen Latin again."
# What the learner types for a character the layout lacks.
EQUIVALENT = {"“": '"', "”": '"', "—": "-", "…": "."}


def clipboard():
    """The clipboard's text, its line ends as they are."""
    out = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                         timeout=5, check=False).stdout
    return out.decode(errors="replace")


class Clipboard:
    """Holds a text on the X clipboard for as long as it is open (xclip in the foreground)."""

    def __init__(self, text):
        self.proc = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-i"],
                                     stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        self.proc.stdin.write(text.encode())
        self.proc.stdin.close()
        h.wait_until(lambda: clipboard() == text, 5, "the clipboard to hold the text")

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.proc.terminate()
        self.proc.wait(5)
        return False


class FormTest(PanelTest):
    def paste(self, replace=False):
        """Ctrl+V by physical keys (after Ctrl+A to replace what is there), and a moment for
        the program to fetch the clipboard."""
        keys = ["key", str(h.KEYCODE["KeyA"])] if replace else []
        h.run("xdotool", "keydown", str(CONTROL), *keys, "key", str(h.KEYCODE["KeyV"]),
              "keyup", str(CONTROL))
        time.sleep(0.3)


class OwnTexts(FormTest):
    def type_name(self, name):
        h.press([(self.app.key_for("en", c)["code"], self.app.key_for("en", c)["shift"])
                 if c != " " else ("Space", False) for c in name])

    def restart(self):
        self.app.stop()
        self.app = h.App(self.home, f"own-texts-{self._testMethodName}-again")
        self.app.start()
        h.run("xdotool", "mousemove", "0", "0")
        self.app.focus()

    def keys_for_run(self, lang, text):
        """The physical keys that finish a run over `text`: a character's own key, else its
        equivalent's; characters with neither are left to the run to pass over."""
        presses = []
        for c in text:
            if c == " ":
                presses.append(("Space", False))
                continue
            key = self.app.key_for(lang, c) or (
                self.app.key_for(lang, EQUIVALENT[c]) if c in EQUIVALENT else None)
            if key is None:
                self.assertIn(c, WITHOUT_KEY)
                continue
            presses.append((key["code"], key["shift"]))
        return presses

    def test_paste_save_practise_and_delete(self):
        self.open_panel()
        self.assertEqual(self.app.state()["custom"], [])
        self.assertIsNotNone(self.reveal("custom-empty"))

        with Clipboard(PASTED):
            self.click_view("custom-text")
            self.paste()
        self.click_view("custom-name")
        self.type_name("my text")
        self.click_view("btn-save-custom")

        state = self.app.wait_state(lambda s: len(s["custom"]) == 1, "the saved row")
        self.assertEqual(state["custom"][0], {"name": "my text", "lang": "tr",
                                              "length": len(STORED), "untypable": 3})
        self.assertEqual(state["toasts"][-1]["icon"], "\U0001F4E5")
        self.assertEqual(self.stored()["customTexts"],
                         [{"name": "my text", "lang": "tr", "text": STORED}])
        self.assertIsNotNone(self.reveal("c-play-0"))
        self.assertIsNotNone(self.app.rect("c-nokey"), "the no-key note beside the count")
        # Emptied after the save.
        self.click_view("btn-save-custom")
        state = self.app.wait_state(lambda s: s["toasts"] and s["toasts"][-1]["icon"] == "\u26A0",
                                    "the too-short warning for the emptied form")
        self.assertEqual(len(state["custom"]), 1)

        self.restart()
        self.assertEqual(self.app.state()["custom"][0]["name"], "my text")

        self.open_panel()
        self.click_view("c-play-0")
        state = self.app.wait_state(lambda s: s["screen"] == "home" and not s["panelOpen"]
                                    and s["run"]["mode"] == "custom", "the custom run at home")
        run = state["run"]
        self.assertEqual((run["lang"], run["text"], run["i"]), ("tr", STORED, 0))

        h.set_layout("tr")
        h.wait_until(lambda: self.app.rect("settings-panel") is None, 3, "the panel to slide out")
        self.app.focus()
        presses = self.keys_for_run("tr", STORED)
        h.press(presses)
        state = self.app.wait_state(lambda s: s["run"]["finished"], "the run to finish", 15)
        self.assertEqual((state["run"]["hits"], state["run"]["misses"]), (len(presses), 0))
        self.assertEqual(self.app.store()["history"][-1]["mode"], "custom")
        h.press([("Escape", False)])
        self.app.wait_state(lambda s: not s["dialogOpen"], "the dialog to close")
        h.set_layout("us")

        self.open_panel()
        self.click_view("c-del-0")
        state = self.app.wait_state(lambda s: s["custom"] == [], "the row to go")
        self.assertIsNone(self.app.rect("c-play-0"))
        self.assertIsNotNone(self.app.rect("custom-empty"))
        self.assertEqual(self.stored()["customTexts"], [])

    def test_a_refused_save_keeps_the_form(self):
        self.open_panel()
        self.click_view("custom-text")
        self.type_name("too short")
        self.click_view("btn-save-custom")
        state = self.app.wait_state(lambda s: s["toasts"], "the warning")
        self.assertEqual(state["toasts"][-1]["icon"], "\u26A0")
        self.assertEqual(state["custom"], [])
        # The text is still there: select it all from the area's menu and copy it out.
        r = self.reveal("custom-text")
        gx, gy = self.origin()
        h.run("xdotool", "mousemove", str(gx + int(r["x"] + 30)), str(gy + int(r["y"] + 15)),
              "click", "3")
        item = h.wait_until(lambda: self.app.rect("edit-select-all"), 3, "the edit menu")
        self.click(item["x"] + item["w"] / 2, item["y"] + item["h"] / 2)
        h.wait_until(lambda: self.app.rect("edit-select-all") is None, 3, "the menu to close")
        h.run("xdotool", "keydown", str(CONTROL), "key", str(h.KEYCODE["KeyC"]), "keyup",
              str(CONTROL))
        h.wait_until(lambda: clipboard() == "too short", 5, "the kept text on the clipboard")
        self.assertTrue(self.app.state()["panelOpen"])


class ManyTexts(FormTest):
    """A hand-edited document with a thousand texts: all are kept, the list builds only the rows
    in sight, and a double click on a row's cross deletes one text."""

    SEED = {"settings": {"lang": "en"}, "customTexts": [
        {"name": f"Text {k}", "lang": "en",
         "text": f"A text of the learner's own, the one numbered {k} in the list."}
        for k in range(1000)]}

    def scroll_to(self, name):
        """Scrolls the panel down with the pointer at the top of its body, where the row list
        never is while the view still lies below, until the view lies inside the body."""
        body = self.settled_rect("panel-body")
        gx, gy = self.origin()
        for _ in range(60):
            r = self.settled_rect(name)
            self.assertIsNotNone(r, f"{name} is not shown")
            if r["y"] + r["h"] <= body["y"] + body["h"]:
                self.assertGreaterEqual(r["y"], body["y"])
                return r
            h.run("xdotool", "mousemove", str(gx + int(body["x"] + body["w"] / 2)),
                  str(gy + int(body["y"] + 5)), "click", "5")
        self.fail(f"{name} never came into view")

    def test_a_double_click_on_a_cross_deletes_one_text(self):
        self.open_panel()
        self.assertEqual(len(self.app.state()["custom"]), 1000)
        self.assertIsNone(self.app.rect("c-del-999"), "rows out of sight are not built")
        r = self.scroll_to("c-del-0")
        gx, gy = self.origin()
        h.run("xdotool", "mousemove", str(gx + int(r["x"] + r["w"] / 2)),
              str(gy + int(r["y"] + r["h"] / 2)), "click", "--repeat", "2", "--delay", "60", "1")
        self.app.wait_state(lambda s: len(s["custom"]) < 1000, "the deletion")
        time.sleep(1)  # any second deletion would have come by now
        state = self.app.state()
        self.assertEqual(len(state["custom"]), 999)
        self.assertEqual(state["custom"][0]["name"], "Text 1")
        stored = self.stored()["customTexts"]
        self.assertEqual(len(stored), 999)
        self.assertEqual(stored[0]["name"], "Text 1")


class Pictures(FormTest):
    SEED = {"settings": {"lang": "ug"}, "customTexts": [
        {"name": "ئۆز تېكىستىم بىلەن مەشىق", "lang": "ug",
         "text": "بۇ مېنىڭ ئۆز تېكىستىم، ئۇنى ھەر كۈنى يېزىپ مەشىق قىلىمەن. Zentavo ياخشى!"},
        {"name": "A very long name for a Latin text that cannot fit", "lang": "en",
         "text": "The quick brown fox jumps over the lazy dog, and then [again]."},
    ]}

    def test_the_list_in_uyghur_and_english(self):
        for lang in ("ug", "en"):
            self.open_panel()
            if self.app.state()["run"]["lang"] != lang:
                self.click_view(f"set-lang-{lang}")
                self.app.wait_state(lambda s: s["run"]["lang"] == lang, f"the {lang} interface")
            self.reveal("custom-list")
            self.click_view("custom-text")
            # Each paragraph of the area runs in the direction of its first strong character.
            with Clipboard(MIXED):
                self.paste(replace=True)
            for name in ("custom-name", "custom-text", "btn-save-custom", "c-play-0", "c-del-1"):
                self.reveal(name)
            h.run("xdotool", "mousemove", "0", "0")
            time.sleep(0.4)
            self.app.shot(f"custom-texts-{lang}")
            rows = self.app.state()["custom"]
            self.assertEqual([r["lang"] for r in rows], ["ug", "en"])
            self.close_panel()


if __name__ == "__main__":
    unittest.main()
