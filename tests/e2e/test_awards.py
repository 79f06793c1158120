"""The awards: a first run typed through the window greeted with its achievements' toasts in
order, the record badge's trophy in colour; the awards tab opened by pointer from the progress
screen with the unlocked cards in the diagnostic state and on screen (colour icons unlocked,
greyscale ones locked), the goal ring's arc starting at twelve o'clock and turning clockwise in
English and in the mirrored Uyghur interface, and the ring redrawn at once when the daily-goal
slider of the settings panel moves in front of it. Pictures: awards-*.png in the screenshots
folder."""

import datetime
import math
import time
import unittest

import harness as h
from test_progress import ProgressPointer, near
from test_settings import PanelTest


# accent and border of the default theme.
ACCENT = {"dark": (232, 180, 76), "light": (148, 103, 15)}
BORDER = {"dark": (34, 45, 75), "light": (229, 220, 196)}

# Sixty-nine characters at full accuracy, typed far faster than 60 WPM: every run condition holds.
TEXT = "the quick brown fox jumps over the lazy dog while the cat naps in sun"
FIRST_RUN = [("first_step", "First Step", "\U0001F423"), ("lightning", "Lightning", "\u26A1"),
             ("sniper", "Sharpshooter", "\U0001F3AF"), ("wind60", "Like the Wind", "\U0001F680")]


def day(ago):
    return (datetime.date.today() - datetime.timedelta(days=ago)).isoformat()


def vivid(r, g, b):
    """A saturated colour, as no greyscale picture has."""
    return max(r, g, b) - min(r, g, b) > 90 and max(r, g, b) > 150


def bright_gold(r, g, b):
    """The trophy emoji's gold, brighter than the light theme's accent text and its edges."""
    return r > 220 and g > 160 and b < 110


class AwardsPointer(ProgressPointer):
    def open_awards(self):
        self.click("btn-progress")
        self.app.wait_state(lambda s: s["screen"] == "progress", "the progress screen")
        self.click("tab-btn-awards")
        state = self.app.wait_state(lambda s: s["progress"]["tab"] == "awards", "the awards tab")
        # The tab fades in: wait until the ring stands still.
        last, deadline = None, time.monotonic() + 3
        while time.monotonic() < deadline:
            ring = self.app.rect("goal-ring")
            if ring is not None and ring == last:
                break
            last = ring
            time.sleep(0.08)
        return state

    def ring_ink(self, image, degrees):
        """The pixel on the ring's centre line at a clock angle (0 at twelve, clockwise)."""
        r = self.app.rect("goal-ring")
        unit = r["w"] / 120
        a = math.radians(degrees - 90)
        return image.pixel(int(r["x"] + unit * (60 + 52 * math.cos(a))),
                           int(r["y"] + unit * (60 + 52 * math.sin(a))))

    def vivid_pixels(self, image, name):
        r = self.app.rect(name)
        self.assertIsNotNone(r, name)
        return h.count(image, vivid, (int(r["x"]), int(r["y"]), int(r["w"]), int(r["h"])))


class FirstRunInEnglish(AwardsPointer, h.SharedApp):
    APP_NAME = "awards-en"
    SEED = {"settings": {"lang": "en", "mode": "light", "dailyGoalMin": 10},
            "dailyMinutes": {day(0): 5.0},
            "streak": {"current": 3, "best": 5, "lastDay": day(1)}}

    def test_1_a_first_run_is_greeted_in_order(self):
        self.app.start_practice(TEXT, "en")
        self.app.focus()
        # Spread over two seconds: a run under one second counts no speed.
        state = self.app.type_text("en", TEXT, gap_ms=30)
        self.assertEqual(state["run"]["misses"], 0)
        state = self.app.wait_state(lambda s: s["dialogOpen"], "the result dialog")
        # After the pipeline's own toasts, one per fresh achievement in list order.
        toasts = [(t["msg"], t["icon"]) for t in state["toasts"]]
        self.assertEqual(toasts[-4:], [(name, icon) for _, name, icon in FIRST_RUN],
                         self.app.store()["history"])
        self.assertEqual(self.app.store()["achievements"], [i for i, _, _ in FIRST_RUN])

        # The record badge's trophy is drawn in colour: bright gold that the light theme's dark
        # accent text never has, not even where its edges blend into the badge.
        badge = h.wait_until(lambda: self.app.rect("result-record"), 3, "the record badge")
        time.sleep(0.3)  # the dialog has faded in fully
        _, image = self.app.shot("awards-record-badge-en")
        region = (int(badge["x"]), int(badge["y"]), int(badge["w"]), int(badge["h"]))
        self.assertGreater(h.count(image, bright_gold, region), 20, "a monochrome trophy")
        h.press([("Escape", False)])
        self.app.wait_state(lambda s: not s["dialogOpen"], "the dialog to close")

    def test_2_the_awards_tab_shows_the_cards_and_the_ring(self):
        if not self.app.store().get("achievements"):
            self.test_1_a_first_run_is_greeted_in_order()
        state = self.open_awards()
        awards = state["awards"]
        self.assertEqual(awards["unlocked"], [i for i, _, _ in FIRST_RUN])
        # The run added a second or two to the seeded five minutes; the streak went on today.
        self.assertEqual((awards["goal"]["minutes"], awards["goal"]["goal"], awards["goal"]["done"]),
                         ("5", 10, False))
        self.assertEqual(awards["streak"], {"shown": 4, "best": 5})
        for name in ("goal-ring", "goal-box", "awards-grid"):
            self.assertIsNotNone(self.app.rect(name), name)

        _, image = self.app.shot("awards-en")
        # Half the goal: lit from twelve through three to nearly six, track from seven to eleven.
        for degrees in (3, 90, 170):
            self.assertTrue(near(ACCENT["light"])(*self.ring_ink(image, degrees)), f"{degrees}° lit")
        for degrees in (220, 270, 330):
            self.assertTrue(near(BORDER["light"])(*self.ring_ink(image, degrees)), f"{degrees}° track")
        # Unlocked icons in colour, locked ones in grey.
        for award_id in ("first_step", "lightning", "sniper", "wind60"):
            self.assertGreater(self.vivid_pixels(image, f"award-{award_id}-icon"), 20, award_id)
        for award_id in ("week_fire", "linguist", "graduate", "hardworker"):
            self.assertIsNotNone(self.app.rect(f"award-{award_id}"), award_id)
            self.assertEqual(self.vivid_pixels(image, f"award-{award_id}-icon"), 0, award_id)


class StoredAwardsInUyghur(AwardsPointer, h.SharedApp):
    APP_NAME = "awards-ug"
    SEED = {"settings": {"lang": "ug", "mode": "dark", "dailyGoalMin": 10},
            "dailyMinutes": {day(0): 5.0, day(1): 30.0},
            "achievements": ["sniper", "no_such_award", "first_step"],
            "streak": {"current": 6, "best": 8, "lastDay": day(2)}}

    # The panel's scrolling and its origin, as the settings tests use them.
    origin = PanelTest.origin
    settled_rect = PanelTest.settled_rect
    reveal = PanelTest.reveal

    def test_1_the_ring_turns_clockwise_in_the_mirrored_window(self):
        state = self.open_awards()
        awards = state["awards"]
        self.assertEqual(awards["unlocked"], ["sniper", "first_step"])
        # The streak's last day is two days back: none shown now, the best kept.
        self.assertEqual(awards["streak"], {"shown": 0, "best": 8})
        box, ring = self.app.rect("goal-box"), self.app.rect("goal-ring")
        self.assertGreater(ring["x"], box["x"] + box["w"] / 2, "the ring at the inline start, the right")

        _, image = self.app.shot("awards-ug")
        for degrees in (3, 90, 170):
            self.assertTrue(near(ACCENT["dark"])(*self.ring_ink(image, degrees)), f"{degrees}° lit")
        for degrees in (220, 270, 330):
            self.assertTrue(near(BORDER["dark"])(*self.ring_ink(image, degrees)), f"{degrees}° track")
        self.assertGreater(self.vivid_pixels(image, "award-sniper-icon"), 20)
        self.assertEqual(self.vivid_pixels(image, "award-wind60-icon"), 0)

    def test_2_the_goal_slider_redraws_the_ring_behind_the_panel(self):
        if self.app.state()["progress"]["tab"] != "awards":
            self.open_awards()
        self.click("btn-settings")
        self.app.wait_state(lambda s: s["settingsPanel"]["open"], "the panel to open")
        self.settled_rect("settings-panel")
        slider = self.reveal("set-daily-goal")
        # The slider runs from the inline start: its far end (the left here) is 60, the right 5.
        gx, gy = self.origin()
        h.run("xdotool", "mousemove", str(gx + int(slider["x"] + slider["w"] - 2)),
              str(gy + int(slider["y"] + slider["h"] / 2)), "click", "1")
        state = self.app.wait_state(lambda s: s["awards"]["goal"]["goal"] == 5, "a goal of 5 minutes")
        self.assertEqual(state["screen"], "progress")
        self.assertTrue(state["awards"]["goal"]["done"])
        self.assertEqual(state["awards"]["goal"]["ratio"], 1)
        # Under the panel's dimming the whole ring now carries the accent's warm hue.
        _, image = self.app.shot("awards-ug-goal-5")
        for degrees in (90, 270):
            r, g, b = self.ring_ink(image, degrees)
            self.assertGreater(r, b + 40, f"{degrees}° in the accent behind the panel: {(r, g, b)}")
        h.press([("Escape", False)])
        self.app.wait_state(lambda s: not s["settingsPanel"]["open"], "the panel to close")


if __name__ == "__main__":
    unittest.main()
