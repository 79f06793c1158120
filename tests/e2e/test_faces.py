"""Latin letters are drawn in the Latin face whatever the interface language: the product name in
the top bar looks the same, stroke for stroke, in the English, Uyghur and Arabic interfaces (the
Uyghur face has Latin letters of its own, which must not be used). Pictures: faces-*.png in the
screenshots folder."""

import unittest

import harness as h


def title_ink(lang, home):
    """The ink of the product name as a set of (x, y) within its own bounding box."""
    app = h.App(home, f"faces-{lang}")
    app.seed({"settings": {"lang": lang}})
    with app:
        app.start()
        _, image = app.shot(f"faces-{lang}")
        r = app.rect("app-title")
    region = (int(r["x"]) - 2, int(r["y"]) - 2, int(r["w"]) + 4, int(r["h"]) + 4)
    box = h.bounding_box(image, h.is_ink, region)
    assert box, f"no ink in the title ({lang})"
    x0, y0, w, hh = box
    d, iw = image.data, image.width
    ink = set()
    for y in range(y0, y0 + hh):
        for x in range(x0, x0 + w):
            i = (y * iw + x) * 3
            if h.is_ink(d[i], d[i + 1], d[i + 2]):
                ink.add((x - x0, y - y0))
    return (w, hh), ink


class LatinFaceInEveryInterface(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.inks = {}
        for lang in ("en", "ug", "ar"):
            home = h.temp_home()
            try:
                cls.inks[lang] = title_ink(lang, home)
            finally:
                h.remove_home(home)

    def test_product_name_is_drawn_in_the_latin_face(self):
        size, ink = self.inks["en"]
        # Bold Latin in the Uyghur interface is Space Grotesk Regular made bold by Qt (the
        # Uyghur face has no bold for Qt to match the Latin face's weight to), so its strokes
        # agree less; the Uyghur face's own Latin letters agree far less still.
        for lang, least in (("ug", 0.5), ("ar", 0.75)):
            with self.subTest(lang=lang):
                other_size, other = self.inks[lang]
                self.assertLessEqual(abs(other_size[0] - size[0]), 2, f"width {other_size} vs {size}")
                self.assertLessEqual(abs(other_size[1] - size[1]), 1, f"height {other_size} vs {size}")
                shared = len(ink & other) / max(1, len(ink | other))
                self.assertGreater(shared, least, f"only {shared:.0%} of the strokes agree")


if __name__ == "__main__":
    unittest.main()
