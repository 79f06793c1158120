#!/usr/bin/python3
"""Checks the faces the build derives (scripts/derive_fonts.py): each has a family of its own,
keeps its licence, covers only the characters it is meant for, and the figure face has digits of
one width in every weight."""

import os
import sys
import unittest

from fontTools.ttLib import TTFont

FOLDER = sys.argv.pop(1) if len(sys.argv) > 1 else "build/src/host/fonts"


def face(name):
    return TTFont(os.path.join(FOLDER, name))


class DerivedFaces(unittest.TestCase):
    def test_families_and_licence(self):
        cases = [
            ("ZentavoFigures-Regular.ttf", "Zentavo Figures", 400),
            ("ZentavoFigures-Medium.ttf", "Zentavo Figures", 500),
            ("ZentavoFigures-Bold.ttf", "Zentavo Figures", 700),
            ("ZentavoNaskh-Regular.ttf", "Zentavo Naskh", 400),
            ("ZentavoNaskh-Bold.ttf", "Zentavo Naskh", 700),
            ("ZentavoEkran-Regular.ttf", "Zentavo Ekran", 400),
        ]
        for file, family, weight in cases:
            with self.subTest(file=file):
                font = face(file)
                self.assertEqual(font["name"].getDebugName(1), family)
                self.assertEqual(font["OS/2"].usWeightClass, weight)
                self.assertTrue(font["name"].getDebugName(0), "copyright kept")
                self.assertTrue(font["name"].getDebugName(13), "licence kept")

    def test_figures_have_one_width(self):
        for style in ("Regular", "Medium", "Bold"):
            with self.subTest(style=style):
                font = face("ZentavoFigures-%s.ttf" % style)
                cmap, hmtx = font.getBestCmap(), font["hmtx"]
                widths = {hmtx[cmap[ord(d)]][0] for d in "0123456789"}
                self.assertEqual(len(widths), 1, widths)
                self.assertIn(ord("A"), cmap, "the letters stay")

    def test_arabic_faces_leave_latin_to_the_latin_face(self):
        for file in ("ZentavoNaskh-Regular.ttf", "ZentavoNaskh-Bold.ttf", "ZentavoEkran-Regular.ttf"):
            with self.subTest(file=file):
                cmap = face(file).getBestCmap()
                self.assertFalse([c for c in cmap if c <= 0xFF], "no Latin letters, digits or space")
                # Direction marks in a face of the stack make Qt 6.4 draw a stray letter.
                self.assertFalse([c for c in cmap if 0x200C <= c <= 0x200F], "no zero-width marks")
                for ch in "ئانۇۆۈېىۋ،":
                    self.assertIn(ord(ch), cmap)
                font = face(file)
                self.assertIn("GSUB", font, "joining forms kept")


if __name__ == "__main__":
    unittest.main()
