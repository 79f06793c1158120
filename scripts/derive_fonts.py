#!/usr/bin/python3
"""Derives the program's built-in faces from the installed fonts (run by the build).

Qt takes an ordered family list per text and draws each character in the first family that has
it. Two of the faces cover more than the ranges they are meant for (UKIJ Ekran has its own Latin
letters, Noto Naskh Arabic its own digits), so each Arabic-script face is cut down to its
Arabic-script ranges; Latin letters and digits then fall through to Space Grotesk. A third face,
"Zentavo Figures", is Space Grotesk with its tabular digits made the default ones, for numbers
that change while shown (Qt 6.4 cannot switch font features on).

Each derived face gets a family name of its own, so that it never mixes with the installed
originals. The copyright and licence records are kept; all three sources are under the SIL Open
Font License 1.1, which allows modified versions under another name.

usage: derive_fonts.py OUT_DIR SPACE_GROTESK_DIR NOTO_NASKH_DIR UKIJ_DIR
"""

import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# The Arabic-script faces' character ranges.
# The zero-width controls U+200C to U+200F are left out: when a face of a stack has the
# direction marks, Qt 6.4 draws a stray copy of the neighbouring letter for a mark that stands
# before a letter of another face (a text that opens with a Latin word in a right-to-left
# interface). Without them the marks come from the system's sans-serif face, zero wide.
NASKH_RANGES = [(0x0600, 0x06FF), (0x0750, 0x077F), (0x0870, 0x088E), (0x08A0, 0x08FF),
                (0xFB50, 0xFDFF), (0xFE70, 0xFEFF), (0x2010, 0x2011), (0x204F, 0x204F),
                (0x2E41, 0x2E41)]
EKRAN_RANGES = [(0x0600, 0x06FF), (0x0750, 0x077F), (0xFB50, 0xFDFF), (0xFE70, 0xFEFF),
                (0x2010, 0x2011), (0x204F, 0x204F), (0x2E41, 0x2E41)]

DIGITS = "0123456789"



def rename(font, family, style):
    """Gives the face a family name of its own; every other record stays."""
    postscript = (family + "-" + style).replace(" ", "")
    names = {1: family, 2: style, 3: postscript + ";zentavo", 4: family + " " + style,
             6: postscript, 16: family, 17: style}
    table = font["name"]
    for record in list(table.names):
        if record.nameID in (16, 17, 21, 22):
            table.removeNames(nameID=record.nameID)
    for name_id, text in names.items():
        table.setName(text, name_id, 3, 1, 0x409)
        if table.getName(name_id, 1, 0, 0) is not None:
            table.setName(text, name_id, 1, 0, 0)


def cut(source, target, ranges, family, style):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    options.glyph_names = True
    options.hinting = True
    options.legacy_kern = True
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    unicodes = [u for lo, hi in ranges for u in range(lo, hi + 1)]
    subsetter.populate(unicodes=unicodes)
    subsetter.subset(font)
    rename(font, family, style)
    font.save(target)


def tabular_lookup_glyphs(font):
    """The tabular digit of each default digit, from the face's own `tnum` feature."""
    cmap = font.getBestCmap()
    gsub = font["GSUB"].table
    out = {}
    for record in gsub.FeatureList.FeatureRecord:
        if record.FeatureTag != "tnum":
            continue
        for index in record.Feature.LookupListIndex:
            for sub in gsub.LookupList.Lookup[index].SubTable:
                mapping = getattr(sub, "mapping", None)
                if mapping is None and hasattr(sub, "ExtSubTable"):
                    mapping = getattr(sub.ExtSubTable, "mapping", None)
                for digit in DIGITS:
                    glyph = cmap.get(ord(digit))
                    if mapping and glyph in mapping and digit not in out:
                        out[digit] = mapping[glyph]
    return out


def tabular(source, target, style):
    font = TTFont(source)
    figures = tabular_lookup_glyphs(font)
    if sorted(figures) != list(DIGITS):
        sys.exit("derive_fonts: %s has no tabular digits for %s" % (source, DIGITS))
    for table in font["cmap"].tables:
        if not table.isUnicode():
            continue
        for digit, glyph in figures.items():
            if ord(digit) in table.cmap:
                table.cmap[ord(digit)] = glyph
    rename(font, "Zentavo Figures", style)
    font.save(target)


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    out, grotesk, naskh, ukij = sys.argv[1:]
    os.makedirs(out, exist_ok=True)
    for weight, style in (("400Regular", "Regular"), ("500Medium", "Medium"), ("700Bold", "Bold")):
        tabular(os.path.join(grotesk, "SpaceGrotesk_%s.ttf" % weight),
                os.path.join(out, "ZentavoFigures-%s.ttf" % style), style)
    for style in ("Regular", "Bold"):
        cut(os.path.join(naskh, "NotoNaskhArabic-%s.ttf" % style),
            os.path.join(out, "ZentavoNaskh-%s.ttf" % style), NASKH_RANGES, "Zentavo Naskh", style)
    cut(os.path.join(ukij, "UKIJEkran.ttf"), os.path.join(out, "ZentavoEkran-Regular.ttf"),
        EKRAN_RANGES, "Zentavo Ekran", "Regular")


if __name__ == "__main__":
    main()
