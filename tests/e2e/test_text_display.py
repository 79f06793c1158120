"""The practice text on screen: Arabic-script letters stay joined while one of them is marked,
and a short text is shown whole.

The joining proof compares the ink (the light text pixels, leaving out the tinted cell
backgrounds and the coloured underlines) of one Uyghur word in three renders: unmarked (a fresh
run), marked (its middle letter `current` and `err`), and, as a control that shows what a break
looks like, the same letters separated by zero-width non-joiners. Joined and marked must match
the unmarked render column for column; the control must not.
"""

import shutil
import unittest

import harness as h

WORD = "بىلىملىك"  # eight letters, every one of them joins on both sides it can
MIDDLE = 4  # the letters before it are typed, then a wrong key: م is `current` and `err`
BROKEN = "\u200c".join(WORD)
DOCS = h.ROOT / "docs" / "screenshots"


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
        out["unmarked"] = Render("unmarked", app.shot("joined-word-unmarked")[1])
        typed = app.plan("ug", WORD)[:MIDDLE]
        h.press([(c, s) for c, s, _ in typed])
        app.wait_state(lambda s: s["run"]["i"] == MIDDLE, "the letters before the middle one")
        h.press([("KeyQ", False)])  # چ, in no way the middle letter م
        run = app.wait_state(lambda s: s["run"]["misses"] == 1, "the miss")["run"]
        assert run["i"] == MIDDLE, run
        out["marked"] = Render("marked", app.shot("joined-word-marked",
                                                  watch=out["unmarked"].box)[1])
        app.start_practice(BROKEN, "ug")
        out["broken"] = Render("broken", app.shot("joined-word-broken-control")[1])
        cls.keep_crops(out)
        return out

    @classmethod
    def keep_crops(cls, renders):
        """The word with some room around it, the same region for every render."""
        left = min(r.ink[0] for r in renders.values()) - 24
        box = renders["unmarked"].box
        region = (max(left, box[0]), box[1], box[0] + box[2] - max(left, box[0]), box[3])
        for r in renders.values():
            path = r.image.crop(region).save(h.SHOTS / f"joined-word-{r.name}-crop.png")
            if r.name in ("unmarked", "marked"):
                DOCS.mkdir(parents=True, exist_ok=True)
                shutil.copyfile(path, DOCS / f"joined-word-{r.name}.png")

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


if __name__ == "__main__":
    unittest.main()
