"""Key times and mix-ups from real keys: a text typed on the US system layout in a practice
language, one letter held back 600 ms and every other key 120 ms after the one before, and one
letter's neighbour pressed three times where it was due. The stored key times (read through the
diagnostic hook's `store`) make the held letter the slowest at about 600 ms, and the mix-up is
stored with the character the neighbour's key gives in the practice layout."""

import unittest

import harness as h
from test_progress import ProgressPointer

HELD_MS = 600
GAP_MS = 120
SLIPS = 3

# (practice language, text, held letter, letter mixed up, the neighbour's key, what it gives)
CASES = [
    ("en", "we took the kind kite to the lake", "k", "e", "KeyR", "r"),
    # On the US system layout KeyM produces "m"; in the Arabic layout it gives teh marbuta.
    ("ar", "ذهب كمال الى الكتاب مع كريم", "ك", "ى", "KeyM", "\u0629"),
]


def press_timed(steps):
    """Sends (code, shift, gap before it in ms) as real X events in one xdotool call."""
    args = []
    for code, shift, gap_ms in steps:
        args += ["sleep", f"{gap_ms / 1000:.3f}"] + h.press_args(code, shift)
    h.run("xdotool", *args, timeout=60)


class KeyTimes(h.SharedApp):
    APP_NAME = "key-times"

    def test_held_letter_is_slowest_and_the_mixup_is_stored(self):
        app = self.app
        for lang, text, held, mixed, neighbour, gives in CASES:
            with self.subTest(lang=lang):
                self.assertNotEqual(text[0], held, "the first keystroke is never timed")
                app.start_practice(text, lang)
                app.focus()
                steps, slipped = [], False
                for (code, shift, _), ch in zip(app.plan(lang, text), text):
                    if ch == mixed and not slipped:
                        steps += [(neighbour, False, GAP_MS)] * SLIPS
                        slipped = True
                    steps.append((code, shift, HELD_MS if ch == held else GAP_MS))
                press_timed(steps)
                state = app.wait_state(lambda s: s["run"]["finished"], "the end of the run",
                                       timeout=20)
                self.assertEqual(state["run"]["misses"], SLIPS)

                store = app.store()
                times = store["keyTimes"][lang]
                slowest = max(times, key=lambda c: times[c]["ms"])
                self.assertEqual(slowest, held, f"key times: {times}")
                entry = times[held]
                self.assertEqual(entry["n"], text.count(held))
                self.assertAlmostEqual(entry["ms"], HELD_MS, delta=90)
                self.assertEqual(entry["best"], entry["ms"], "one run: the best is its time")
                others = [times[c]["ms"] for c in times if c != held]
                self.assertLess(max(others), (HELD_MS + GAP_MS) / 2, f"key times: {times}")

                # Pairs end in the held letter only inside a word, and they are the slowest.
                pairs = store["pairTimes"][lang]
                self.assertTrue(pairs, "no pair was timed")
                self.assertEqual(max(pairs, key=lambda p: pairs[p]["ms"])[1], held,
                                 f"pair times: {pairs}")
                self.assertFalse([p for p in pairs if " " in p], "a pair across a space")

                self.assertEqual(store["mixups"][lang], {mixed: {gives: SLIPS}})
                h.press([("Escape", False)])
                app.wait_state(lambda s: not s["dialogOpen"], "Escape to close the dialog")


class FromKeysToTheBoard(ProgressPointer, h.SharedApp):
    """What real keys leave is what the heat board's Speed view and lists show, and what the
    pairs practice drills: "k" held back in "nk" six times, "m" pressed five times where "n" was
    due."""

    APP_NAME = "key-times-board"
    SEED = {"settings": {"lang": "en", "mode": "dark"}}
    TEXT = "ink ink ink ink ink ink"

    def type_the_run(self):
        app = self.app
        app.start_practice(self.TEXT, "en")
        app.focus()
        steps, slips = [], 0
        for (code, shift, _), ch in zip(app.plan("en", self.TEXT), self.TEXT):
            if ch == "n" and slips < 5:
                steps.append(("KeyM", False, GAP_MS))
                slips += 1
            steps.append((code, shift, HELD_MS if ch == "k" else GAP_MS))
        press_timed(steps)
        app.wait_state(lambda s: s["run"]["finished"], "the end of the run", timeout=20)
        h.press([("Escape", False)])
        app.wait_state(lambda s: not s["dialogOpen"], "Escape to close the dialog")

    def test_the_held_key_leads_the_speed_view_and_its_pair_the_drill(self):
        self.type_the_run()
        self.click("btn-progress")
        self.app.wait_state(lambda s: s["screen"] == "progress", "the progress screen")
        self.click("tab-btn-heatmap")
        self.app.wait_state(lambda s: s["progress"]["tab"] == "heatmap", "the heat-map tab")
        self.click("heat-view-speed")
        heat = self.app.wait_state(lambda s: s["heatmap"]["view"] == "speed", "the Speed view")[
            "heatmap"]
        tags = heat["speedTags"]
        self.assertEqual(min(tags, key=tags.get), "KeyK", f"speed tags: {tags}")
        self.assertAlmostEqual(tags["KeyK"], 20, delta=3)  # 12000 / 600 ms
        self.assertEqual(heat["mixups"][0], ["n", "m", 5], f"mix-ups: {heat['mixups']}")
        self.assertEqual(heat["slowPairs"][0][0], "nk", f"slow pairs: {heat['slowPairs']}")

        self.click("btn-pair-practice")
        run = self.app.wait_state(lambda s: s["screen"] == "home" and s["run"]["mode"] == "pairs",
                                  "a pairs run")["run"]
        self.assertEqual(run["lang"], "en")
        self.assertIn("nk", run["text"])


if __name__ == "__main__":
    unittest.main()
