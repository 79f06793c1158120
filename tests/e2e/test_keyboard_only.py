"""A learner with a keyboard and no pointer: every screen, dialog and control is reached with Tab
and used with the arrow keys, Enter, Space and Escape; the shortcuts leave a run without typing
into it; the focus is followed through the diagnostic state's `focus` (the object name of the
focused view or its nearest named ancestor). The controls' roles and states as a screen reader
reads them are checked over the accessibility bus."""

import time
import unittest

import accessibility as a11y
import harness as h

CARDS_OF_STAGE_ONE = ["lesson-card-1-1", "lesson-card-1-2", "lesson-card-1-3"]


class Keys(h.SharedApp):
    APP_NAME = "keys"

    def focused(self):
        return self.app.state()["focus"]

    def wait_focus(self, name, what=None):
        return h.wait_until(lambda: self.focused() == name, 3, what or f"the focus on {name}")

    def home_with_nothing_open(self):
        """Back to the home screen with nothing open, the focus in the practice text."""
        for _ in range(6):
            s = self.app.state()
            if not (s["dialogOpen"] or s["panelOpen"] or s["testMenu"] or s["shortcuts"]
                    or s["screen"] != "home"):
                break
            h.keys("Escape")
            time.sleep(0.15)
        h.keys("Escape")  # with nothing to close: the focus back in the text
        self.wait_focus("text-display")

    # Text inputs show the focus in their own frame's line, not with the ring.
    FRAMED_INPUTS = ("custom-name", "custom-text")

    def ring_around(self, name):
        """Whether the keyboard-focus ring is shown around the view with this object name."""
        ring, view = self.app.rect("focus-ring"), self.app.rect(name)
        return bool(ring and view and ring["x"] <= view["x"] and ring["y"] <= view["y"]
                    and ring["x"] + ring["w"] >= view["x"] + view["w"]
                    and ring["y"] + ring["h"] >= view["y"] + view["h"])

    def tab_round(self, limit=80, key="Tab", rings=False):
        """The views the focus visits, Tab after Tab, until it comes back to the first one;
        with `rings`, each one checked to wear the focus ring."""
        seen = []
        for _ in range(limit):
            h.keys(key, gap_ms=25)
            time.sleep(0.03)
            name = self.focused()
            if seen and name == seen[0]:
                return seen, True
            seen.append(name)
            if rings and name not in self.FRAMED_INPUTS:
                h.wait_until(lambda: self.ring_around(name), 2, f"the focus ring around {name}")
        return seen, False

    def typed(self):
        run = self.app.run_state()
        return run["i"] + run["misses"]


class TabOrder(Keys):
    def setUp(self):
        self.home_with_nothing_open()

    # Each screen or layer, opened by its shortcut, and views that Tab must reach on the way
    # round; every visited view is a named one, and the round comes back to where it started.
    ROUNDS = [
        ("home", None, ["text-display", "btn-new-text", "btn-restart", "btn-test",
                        "footer-link", "btn-progress", "btn-lessons", "btn-settings"]),
        ("lessons", "ctrl+KeyL", ["btn-back", *CARDS_OF_STAGE_ONE, "btn-progress",
                                  "btn-settings"]),
        ("progress", "ctrl+KeyP", ["btn-back", "flang-all", "tab-btn-chart", "btn-lessons"]),
        ("settings panel", "ctrl+Comma", ["btn-close-settings", "set-lang-ug", "set-theme-atlas",
                                          "set-mode-dark", "set-sound-on", "set-sound-vol",
                                          "set-daily-goal", "btn-reset-data", "about-link"]),
        ("list of shortcuts", "F1", ["btn-close-shortcuts"]),
        ("test menu", "ctrl+KeyT", ["test-m1", "test-m3", "test-m5"]),
    ]

    def test_tab_reaches_every_control_and_comes_back(self):
        for name, opener, expected in self.ROUNDS:
            with self.subTest(name):
                self.home_with_nothing_open()
                if opener:
                    h.keys(opener)
                    time.sleep(0.5)
                seen, closed = self.tab_round(rings=True)
                self.assertTrue(closed, f"Tab never came back: {seen}")
                for view in expected:
                    self.assertIn(view, seen)
                self.assertNotIn("", seen, "the focus was on no view")
                # Shift+Tab goes round the other way.
                back, closed = self.tab_round(key="shift+Tab")
                self.assertTrue(closed)
                self.assertEqual(sorted(back), sorted(seen))

    def test_a_group_is_one_tab_stop_and_the_arrows_choose_in_it(self):
        h.keys("ctrl+KeyP")
        self.wait_focus("btn-back")
        h.keys("Tab")
        self.wait_focus("flang-all")
        h.keys("ArrowDown")
        self.app.wait_state(lambda s: s["progress"]["filter"] == "ug", "the next chip chosen")
        self.wait_focus("flang-ug")
        h.keys("Tab")
        self.wait_focus("tab-btn-chart", "one Tab past the whole filter")
        # The interface is Uyghur (right to left) at the first start: the next tab lies left.
        h.keys("ArrowLeft")
        self.app.wait_state(lambda s: s["progress"]["tab"] == "heatmap", "the next tab shown")
        self.wait_focus("tab-btn-heatmap")
        h.keys("ArrowRight")
        self.app.wait_state(lambda s: s["progress"]["tab"] == "chart", "back to the first tab")
        # Put back for the other tests of the class.
        h.keys("Tab", "shift+Tab", "shift+Tab")
        self.wait_focus("flang-ug")
        h.keys("ArrowUp")
        self.app.wait_state(lambda s: s["progress"]["filter"] == "all", "the filter back on all")


class Shortcuts(Keys):
    def setUp(self):
        self.home_with_nothing_open()
        self.app.start_practice("aaaa bbbb cccc", "en")
        h.press([("KeyA", False), ("KeyA", False)])
        self.app.wait_state(lambda s: s["run"]["i"] == 2, "two letters typed")

    CASES = [
        ("Ctrl+,", "ctrl+Comma", lambda s: s["panelOpen"]),
        ("Ctrl+L", "ctrl+KeyL", lambda s: s["screen"] == "lessons"),
        ("Ctrl+P", "ctrl+KeyP", lambda s: s["screen"] == "progress"),
        ("Ctrl+T", "ctrl+KeyT", lambda s: s["testMenu"]),
        ("F1", "F1", lambda s: s["shortcuts"]),
    ]

    def test_each_shortcut_leaves_the_run_without_typing(self):
        for name, chord, check in self.CASES:
            with self.subTest(name):
                self.home_with_nothing_open()
                before = self.typed()
                h.keys(chord)
                self.app.wait_state(check, f"{name} to act")
                self.assertEqual(self.typed(), before, "nothing typed into the run")

    def test_new_text_and_restart_start_afresh(self):
        text = self.app.run_state()["text"]
        h.keys("ctrl+KeyR")
        self.app.wait_state(lambda s: s["run"]["i"] == 0 and s["run"]["text"] == text,
                            "the same text from its start")
        h.keys("ctrl+KeyN")
        self.app.wait_state(lambda s: s["run"]["mode"] == "free" and s["run"]["text"] != text,
                            "a new free text")

    def test_typing_or_a_new_run_brings_the_focus_back_to_the_text(self):
        h.keys("shift+Tab")
        self.wait_focus("btn-settings")
        before = self.typed()
        h.press([("KeyA", False)])
        self.wait_focus("text-display", "a letter typed: the focus back in the text")
        h.keys("Space")
        self.app.wait_state(lambda s: s["run"]["i"] + s["run"]["misses"] == before + 2,
                            "the next Space typed too")
        self.assertFalse(self.app.state()["panelOpen"])
        # Leaving home from a button and coming back with a new text: the text has the focus.
        h.keys("shift+Tab", "shift+Tab")
        self.wait_focus("btn-lessons")
        h.keys("Enter")
        self.wait_focus("btn-back")
        h.keys("ctrl+KeyN")
        self.app.wait_state(lambda s: s["screen"] == "home", "home with a new text")
        time.sleep(0.2)
        self.wait_focus("text-display")

    def test_space_and_enter_press_a_focused_button_and_type_otherwise(self):
        h.keys("shift+Tab")  # from the text back to the settings button of the top bar
        self.wait_focus("btn-settings")
        before = self.typed()
        h.keys("Space")
        self.app.wait_state(lambda s: s["panelOpen"], "Space to open the panel")
        h.keys("Escape")
        self.app.wait_state(lambda s: not s["panelOpen"], "the panel closed")
        self.wait_focus("btn-settings", "the focus back on the opener")
        h.keys("Enter")
        self.app.wait_state(lambda s: s["panelOpen"], "Enter to open the panel")
        h.keys("Escape")
        self.wait_focus("btn-settings")
        self.assertEqual(self.typed(), before)
        h.keys("Escape")
        self.wait_focus("text-display", "Escape at home brings the focus back to the text")
        h.keys("Space")
        self.app.wait_state(lambda s: s["run"]["i"] + s["run"]["misses"] == before + 1,
                            "Space typed into the run")


class Escape(Keys):
    def setUp(self):
        self.home_with_nothing_open()

    def test_escape_closes_only_the_innermost(self):
        h.keys("ctrl+KeyL")
        self.app.wait_state(lambda s: s["screen"] == "lessons", "the lessons")
        h.keys("ctrl+Comma")
        self.app.wait_state(lambda s: s["panelOpen"], "the panel over them")
        h.keys("F1")
        self.app.wait_state(lambda s: s["shortcuts"], "the list over the panel")
        steps = [
            lambda s: not s["shortcuts"] and s["panelOpen"],
            lambda s: not s["panelOpen"] and s["screen"] == "lessons",
            lambda s: s["screen"] == "home",
        ]
        for n, check in enumerate(steps):
            h.keys("Escape")
            self.app.wait_state(check, f"Escape {n + 1} to close one thing")
        self.wait_focus("text-display")

    def test_a_screen_takes_the_focus_and_going_home_gives_it_back_to_the_opener(self):
        h.keys("shift+Tab", "shift+Tab")
        self.wait_focus("btn-lessons")
        h.keys("Enter")
        self.app.wait_state(lambda s: s["screen"] == "lessons", "the lessons")
        self.wait_focus("btn-back", "the screen took the focus at its start")
        h.keys("Space")
        self.app.wait_state(lambda s: s["screen"] == "home", "the back button pressed")
        self.wait_focus("btn-lessons", "the focus back on the opener")

    def test_the_test_menu_takes_the_focus_and_escape_gives_it_back(self):
        h.keys("Tab", "Tab", "Tab")
        self.wait_focus("btn-test")
        h.keys("Enter")
        self.app.wait_state(lambda s: s["testMenu"], "the menu shown")
        self.wait_focus("test-m1")
        h.keys("ArrowDown")
        self.wait_focus("test-m3")
        h.keys("Escape")
        self.app.wait_state(lambda s: not s["testMenu"], "the menu hidden")
        self.wait_focus("btn-test")

    def test_escape_in_an_edit_menu_closes_the_menu_alone(self):
        h.keys("ctrl+Comma")
        self.app.wait_state(lambda s: s["panelOpen"], "the panel")
        for _ in range(60):
            h.keys("Tab", gap_ms=20)
            if self.focused() in ("custom-name", "custom-text"):
                break
        else:
            self.skipTest("no text input in the panel")
        field = self.focused()
        h.run("xdotool", "key", "shift+F10")
        h.wait_until(lambda: self.focused() != field, 3, "the edit menu to take the focus")
        h.keys("Escape")
        self.wait_focus(field, "the menu closed and the focus back in the input")
        self.assertTrue(self.app.state()["panelOpen"], "the panel stayed open")
        h.keys("Escape")
        self.app.wait_state(lambda s: not s["panelOpen"], "the next Escape closes the panel")


class ResultAndLessons(Keys):
    def setUp(self):
        self.home_with_nothing_open()

    def test_the_result_dialog_takes_and_keeps_the_focus(self):
        self.app.start_practice("ab", "en")
        h.press([("KeyA", False), ("KeyB", False)])
        self.app.wait_state(lambda s: s["dialogOpen"], "the result dialog")
        h.wait_until(lambda: self.focused().startswith("btn-result-"), 3, "the dialog's button")
        for _ in range(5):
            h.keys("Tab", gap_ms=30)
            self.assertTrue(self.focused().startswith("btn-result-"), self.focused())
        h.keys("shift+Tab")
        self.assertTrue(self.focused().startswith("btn-result-"))
        self.assertFalse(self.app.state()["panelOpen"])
        h.keys("Space")
        self.app.wait_state(lambda s: not s["dialogOpen"], "Space pressed the button")
        self.wait_focus("text-display", "the focus back in the text")

    # Where the focus goes round a scrolling view, the view that scrolls, and how to get there;
    # the top bar and the panel's head do not scroll.
    OUTSIDE = {"btn-progress", "btn-lessons", "btn-settings", "btn-close-settings"}
    SCROLLERS = [
        ("lessons", ["ctrl+KeyL"], "screen-lessons", 27),
        # The heat map's tab (the next one, to the left right to left) has controls far down.
        ("progress", ["ctrl+KeyP", "Tab", "Tab", "ArrowLeft"], "screen-progress", 4),
        ("settings panel", ["ctrl+Comma"], "panel-body", 15),
    ]

    def test_a_focused_view_is_scrolled_into_sight(self):
        for name, opener, pane_name, at_least in self.SCROLLERS:
            with self.subTest(name):
                self.home_with_nothing_open()
                h.keys(*opener, gap_ms=150)
                time.sleep(0.4)
                pane = self.app.rect(pane_name)
                checked, seen = 0, set()
                for _ in range(60):
                    h.keys("Tab", gap_ms=30)
                    focused = self.focused()
                    if focused in seen:
                        break
                    seen.add(focused)
                    if focused in self.OUTSIDE:
                        continue
                    time.sleep(0.05)
                    view = self.app.rect(focused)
                    self.assertGreaterEqual(view["y"], pane["y"] - 1, focused)
                    self.assertLessEqual(view["y"] + view["h"], pane["y"] + pane["h"] + 1, focused)
                    checked += 1
                self.assertGreaterEqual(checked, at_least, sorted(seen))

    def test_page_down_and_up_scroll_the_screen(self):
        h.keys("ctrl+KeyL")
        self.wait_focus("btn-back")
        top = self.app.rect("lesson-card-1-1")["y"]
        h.keys("PageDown")
        h.wait_until(lambda: (self.app.rect("lesson-card-1-1") or {"y": -1e9})["y"] < top - 100,
                     3, "the page to scroll down")
        h.keys("PageUp")
        h.wait_until(lambda: (self.app.rect("lesson-card-1-1") or {"y": -1e9})["y"] >= top, 3,
                     "the page back up")
        self.assertEqual(self.focused(), "btn-back", "the focus stays where it was")

    def test_a_learner_without_a_pointer_chooses_a_language_and_finishes_a_lesson(self):
        h.keys("ctrl+Comma")
        self.app.wait_state(lambda s: s["panelOpen"], "the panel")
        h.keys("Tab", "Tab")
        self.wait_focus("set-lang-ug")
        h.keys("ArrowDown", "ArrowDown", "ArrowDown", gap_ms=150)
        h.wait_until(lambda: self.app.store()["settings"]["lang"] == "en", 5, "English chosen")
        self.wait_focus("set-lang-en")
        h.keys("Escape")
        self.app.wait_state(lambda s: not s["panelOpen"], "the panel closed")
        h.keys("ctrl+KeyL")
        self.wait_focus("btn-back")
        h.keys("Tab")
        self.wait_focus("lessons-adaptive")  # the adaptive card stands above the stages
        h.keys("Tab")
        self.wait_focus("lesson-card-1-1")
        h.keys("Enter")
        run = self.app.wait_state(lambda s: s["screen"] == "home" and s["run"]["mode"] == "lesson",
                                  "the lesson started")["run"]
        self.assertEqual(run["lang"], "en")
        self.wait_focus("text-display")
        self.app.type_text("en", run["text"], gap_ms=4, timeout=60)
        self.app.wait_state(lambda s: s["dialogOpen"], "the lesson finished", timeout=10)
        h.wait_until(lambda: self.focused().startswith("btn-result-"), 3, "the dialog's button")
        h.keys("Escape")
        self.app.wait_state(lambda s: not s["dialogOpen"], "Escape closed the dialog")


class Roles(a11y.ReaderApp):
    """Option groups, tabs, switches, sliders and the test menu as a screen reader reads them."""

    APP_NAME = "roles"

    def showing(self, role):
        return [n for n in self.bus.tree(self.app)
                if n["role"] == role and "showing" in n["states"]]

    def test_settings_groups_switches_and_sliders(self):
        h.keys("ctrl+Comma")
        self.app.wait_state(lambda s: s["panelOpen"], "the panel")
        time.sleep(0.6)
        radios = self.showing("radio button")
        # Language 4, theme 5, mode 3, sound 5, text size 3: exactly one checked in each group.
        self.assertGreaterEqual(len(radios), 20, [r["name"] for r in radios])
        self.assertEqual(sum("checked" in r["states"] for r in radios), 5)
        self.assertTrue(all(r["name"] for r in radios))
        # The panel is open: its rows scrolled out of sight count too.
        nodes = self.bus.tree(self.app)
        switches = [n for n in nodes if n["role"] in ("check box", "toggle button")]
        # Sound, keyboard, Latin hints and fingers start on; the voice and its next word off.
        self.assertGreaterEqual(len(switches), 6)
        self.assertEqual(sum("checked" not in s["states"] for s in switches), 2,
                         [(s["name"], s["states"]) for s in switches])
        sliders = [n for n in nodes if n["role"] == "slider"]
        ranges = sorted((s["value"]["min"], s["value"]["max"]) for s in sliders)
        self.assertIn((0.0, 100.0), ranges)
        self.assertIn((5.0, 60.0), ranges)
        self.assertIn((10.0, 120.0), ranges)  # the target speed
        self.assertIn((80.0, 260.0), ranges)  # the voice's rate
        self.assertTrue(all(s["value"]["min"] <= s["value"]["current"] <= s["value"]["max"]
                            for s in sliders))
        h.keys("Escape")
        self.app.wait_state(lambda s: not s["panelOpen"], "the panel closed")

    def test_progress_tabs_and_filter(self):
        h.keys("ctrl+KeyP")
        self.app.wait_state(lambda s: s["screen"] == "progress", "the progress screen")
        time.sleep(0.5)
        tabs = self.showing("page tab")
        self.assertEqual(len(tabs), 4)
        self.assertEqual([("selected" in t["states"]) for t in tabs].count(True), 1)
        chips = [r for r in self.showing("radio button") if "checked" in r["states"]]
        self.assertGreaterEqual(len(chips), 1, "the filter's chip is checked")
        h.keys("Escape")
        self.app.wait_state(lambda s: s["screen"] == "home", "home")

    def test_the_test_menu_items_have_names(self):
        h.keys("ctrl+KeyT")
        self.app.wait_state(lambda s: s["testMenu"], "the menu")
        time.sleep(0.5)
        items = [n for n in self.bus.tree(self.app)
                 if n["role"] == "menu item" and "showing" in n["states"]]
        self.assertEqual(len(items), 3)
        self.assertTrue(all(i["name"] for i in items), items)
        h.keys("Escape")


if __name__ == "__main__":
    unittest.main()
