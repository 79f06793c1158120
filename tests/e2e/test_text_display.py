"""The practice text on screen: Arabic-script letters stay joined while one of them is marked,
and a short text is shown whole.

The joining proof compares the ink (the light text pixels, leaving out the tinted cell
backgrounds and the coloured underlines) of one Uyghur word in three renders: unmarked (a fresh
run), marked (its middle letter `current` and `err`), and, as a control that shows what a break
looks like, the same letters separated by zero-width non-joiners. Joined and marked must match
the unmarked render column for column; the control must not.
"""

import time
import unittest

import harness as h

WORD = "بىلىملىك"  # eight letters, every one of them joins on both sides it can
MIDDLE = 4  # the letters before it are typed, then a wrong key: م is `current` and `err`
BROKEN = "\u200c".join(WORD)


def inner(box, margin=3):
    x, y, w, hh = box
    return x + margin, y + margin, w - 2 * margin, hh - 2 * margin


def ink_columns(image, region):
    x0, y0, w, hh = region
    d, iw = image.data, image.width
    cols = set()
    for x in range(x0, x0 + w):
        for y in range(y0, y0 + hh):
            i = (y * iw + x) * 3
            if h.is_ink(d[i], d[i + 1], d[i + 2]):
                cols.add(x)
                break
    return cols


def gaps(cols):
    """Runs of inkless columns between the first and the last inked one."""
    if not cols:
        return 0
    ordered = sorted(cols)
    return sum(1 for a, b in zip(ordered, ordered[1:]) if b - a > 1)


class Render:
    def __init__(self, name, image):
        self.name, self.image = name, image
        self.box = h.find_text_display(image)
        self.region = inner(self.box)
        self.ink = h.bounding_box(image, h.is_ink, self.region)
        if self.ink is None:
            raise h.AppError(f"{name}: no text in the text display")
        self.cols = ink_columns(image, self.region)
        self.count = h.count(image, h.is_ink, self.region)

    def describe(self):
        x, _, w, _ = self.ink
        return f"{self.name}: columns {x}..{x + w - 1}, {self.count} ink pixels, {gaps(self.cols)} gaps"


class TextDisplay(h.SharedApp):
    APP_NAME = "display"

    @classmethod
    def prepare(cls):
        cls.renders = cls.render_all()

    @classmethod
    def render_all(cls):
        app = cls.app
        out = {}
        app.start_practice(WORD, "ug")
        out["unmarked"] = Render("unmarked", app.shot("joined-word-unmarked-window")[1])
        typed = app.plan("ug", WORD)[:MIDDLE]
        h.press([(c, s) for c, s, _ in typed])
        app.wait_state(lambda s: s["run"]["i"] == MIDDLE, "the letters before the middle one")
        h.press([("KeyQ", False)])  # چ, in no way the middle letter م
        run = app.wait_state(lambda s: s["run"]["misses"] == 1, "the miss")["run"]
        assert run["i"] == MIDDLE, run
        out["marked"] = Render("marked", app.shot("joined-word-marked-window",
                                                  watch=out["unmarked"].box)[1])
        app.start_practice(BROKEN, "ug")
        out["broken"] = Render("broken", app.shot("joined-word-broken-window")[1])
        cls.keep_crops(out)
        return out

    @classmethod
    def keep_crops(cls, renders):
        """The word with some room around it, the same region for every render."""
        left = min(r.ink[0] for r in renders.values()) - 24
        box = renders["unmarked"].box
        region = (max(left, box[0]), box[1], box[0] + box[2] - max(left, box[0]), box[3])
        for r in renders.values():
            r.image.crop(region).save(h.SHOTS / f"joined-word-{r.name}.png")

    def test_marked_middle_letter_keeps_the_word_joined(self):
        plain, marked = self.renders["unmarked"], self.renders["marked"]
        self.assertEqual(marked.box, plain.box)
        why = f"\n{plain.describe()}\n{marked.describe()}"
        # Same outline: the same extent, the same inked columns, the same breaks (none).
        self.assertLessEqual(abs(marked.ink[0] - plain.ink[0]), 2, why)
        self.assertLessEqual(abs(marked.ink[2] - plain.ink[2]), 3, why)
        differ = len(marked.cols ^ plain.cols) / len(marked.cols | plain.cols)
        self.assertLess(differ, 0.05, f"{differ:.0%} of the inked columns differ{why}")
        self.assertEqual(gaps(marked.cols), gaps(plain.cols), why)
        # Marked text is brighter (typed) but no glyph may change its shape much.
        self.assertLess(abs(marked.count - plain.count) / plain.count, 0.25, why)

    def test_the_mark_is_on_the_middle_letter(self):
        marked = self.renders["marked"]
        red = h.bounding_box(marked.image, h.is_error_red, marked.region)
        self.assertIsNotNone(red, "no error mark on screen")
        x, _, w, _ = marked.ink
        centre = red[0] + red[2] / 2
        self.assertTrue(x + 0.15 * w < centre < x + 0.85 * w,
                        f"the mark ({red}) is not inside the word ({marked.ink})")
        self.assertIsNone(h.bounding_box(self.renders["unmarked"].image, h.is_error_red,
                                         self.renders["unmarked"].region))

    def test_the_comparison_sees_a_broken_word(self):
        # The control: if marking broke the joining, the measures above would show it.
        plain, broken = self.renders["unmarked"], self.renders["broken"]
        why = f"\n{plain.describe()}\n{broken.describe()}"
        self.assertGreater(gaps(broken.cols), gaps(plain.cols) + 2, why)
        self.assertGreater(broken.ink[2], plain.ink[2] + 10, why)

    def test_a_one_line_text_is_shown_whole(self):
        # The text is drawn inside the box's vertical padding; a glyph that reaches the
        # padding's edge has been cut off by it.
        plain = self.renders["unmarked"]
        _, top, _, height = plain.box
        window_height = plain.image.height
        pad = min(22, max(12, window_height * 0.024))
        ink_top, ink_bottom = plain.ink[1], plain.ink[1] + plain.ink[3] - 1
        self.assertGreater(ink_top, top + pad + 1,
                           f"the word is cut off at the top: ink from y={ink_top}, the box "
                           f"{plain.box} draws text from y={top + pad:.0f}")
        self.assertLess(ink_bottom, top + height - pad - 1, "the word is cut off at the bottom")


class TypedRightToLeft(h.SharedApp):
    """Uyghur practice under an English (left-to-right) interface, after hits and misses, one
    frame each: the letters' colours once went wrong in right-to-left text."""

    APP_NAME = "typed-rtl"
    SEED = {"settings": {"lang": "en"}}
    TEXT = "ئەدەبىيات تىل ئۆگىنىش"

    @classmethod
    def prepare(cls):
        app = cls.app
        app.start_practice(cls.TEXT, "ug")
        keys = ["KeyJ", "KeyD", "KeyF", "KeyG", "KeyH"]  # two hits, then misses
        h.press([(k, False) for k in keys], gap_ms=150)
        app.wait_state(lambda s: s["run"]["i"] == 2 and s["run"]["misses"] > 0, "hits and misses")
        time.sleep(0.3)  # the last key's frame
        cls.box = h.find_text_display(app.shot("typed-rtl")[1])
        cls.watch = inner(cls.box)
        cls.typed = app.shot("typed-rtl", watch=cls.watch)[1]

    def test_the_current_letter_is_drawn_in_the_text_colour(self):
        # The current cell wears the error underline; its letter is bright, not the faint
        # colour of the letters still to come.
        image = self.typed
        x0, top, width, height = self.watch
        # The underline: the lowest row with a red stretch (a red letter is thinner).
        underline = None
        for y in range(top + height - 1, top, -1):
            red = [x for x in range(x0, x0 + width) if h.is_error_red(*image.pixel(x, y))]
            if len(red) >= 8:
                underline = (min(red), y, max(red) - min(red) + 1)
                break
        self.assertIsNotNone(underline, "no error underline on screen")
        x, y, w = underline
        cell = (x, top, w, y - top - 3)  # the cell above its underline
        bright = h.count(image, lambda r, g, b: 0.299 * r + 0.587 * g + 0.114 * b > 170, cell)
        self.assertGreater(bright, 10, f"the current letter in {cell} is not drawn bright")

    def test_a_keystroke_paints_what_a_full_repaint_shows(self):
        # A keystroke repaints only a stretch of its line; a resize (out and back) draws the
        # whole box again and must show the same pixels.
        app = self.app
        stretch = self.typed.crop(self.watch)
        wid = str(app.wid)
        _, _, w, hh = h.window_geometry(app.wid)
        h.run("xdotool", "windowsize", wid, str(w + 40), str(hh))
        h.wait_until(lambda: h.window_geometry(app.wid)[2] == w + 40, what="the wider window")
        h.run("xdotool", "windowsize", wid, str(w), str(hh))
        h.wait_until(lambda: h.window_geometry(app.wid)[2] == w, what="the window back")
        whole = app.shot("typed-rtl-repainted", watch=self.watch)[1].crop(self.watch)
        differ = sum(1 for k in range(0, len(whole.data), 3)
                     if whole.data[k:k + 3] != stretch.data[k:k + 3])
        self.assertEqual(differ, 0, f"{differ} pixels of the text display change when it is "
                                    "drawn whole")


if __name__ == "__main__":
    unittest.main()
