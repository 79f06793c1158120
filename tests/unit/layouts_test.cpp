/*
 * Checks the keyboard tables of four languages in both directions: from a key code and Shift to
 * the text it types, and from a text back to its key, shift level and finger. The forward checks
 * walk LAYOUTS() against a board of key codes spelled out by hand, and the reverse checks feed the
 * same texts to keyFor. The overloads of keyFor must all end in one shared record, so pointers are
 * compared and not only fields. Fingers, Latin labels and language detection have their own case
 * lists.
 */
#include "keyboard/layouts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "alloc_counter.h"
#include "text/utf.h"

namespace zv {
namespace {

// Builds the label for failure messages: the text in quotes, then each code point in hex. The hex
// matters because many of the tested texts are joined, mirrored or invisible when printed.
std::string show(std::u32string_view s) {
    std::string out = "\"" + text::toUtf8(s) + "\" [";
    for (char32_t c : s) {
        char buf[16];
        std::snprintf(buf, sizeof buf, " U+%04X", static_cast<unsigned>(c));
        out += buf;
    }
    return out + " ]";
}

// Expected key order, written out apart from the layouts so that a slip there can't hide. The rows
// hold 13, 13, 11 and 10 codes, 47 in all; Space is not among them, which is why the size checks
// below add one.
const std::array<std::vector<std::string_view>, 4> BOARD_ROWS{{
    {"Backquote", "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8",
     "Digit9", "Digit0", "Minus", "Equal"},
    {"KeyQ", "KeyW", "KeyE", "KeyR", "KeyT", "KeyY", "KeyU", "KeyI", "KeyO", "KeyP", "BracketLeft",
     "BracketRight", "Backslash"},
    {"KeyA", "KeyS", "KeyD", "KeyF", "KeyG", "KeyH", "KeyJ", "KeyK", "KeyL", "Semicolon", "Quote"},
    {"KeyZ", "KeyX", "KeyC", "KeyV", "KeyB", "KeyN", "KeyM", "Comma", "Period", "Slash"},
}};

// The on-screen keyboard draws `rows` as they are, so the order and the fingers must hold in
// every layout, the right-to-left ones included.
TEST(LayoutsTest, RowsFollowTheBoardWithFingersAndDirection) {
    for (Lang lang : ALL_LANGS) {
        SCOPED_TRACE(langCode(lang));
        const Layout& layout = LAYOUTS()[lang];
        EXPECT_EQ(layout.dir, isRtl(lang) ? Dir::rtl : Dir::ltr);
        for (std::size_t row = 0; row < 4; ++row) {
            // A fatal check, because the loop below reads both rows at the same index and would
            // run past the end of a shorter layout row.
            ASSERT_EQ(layout.rows[row].size(), BOARD_ROWS[row].size()) << "row " << row;
            for (std::size_t i = 0; i < BOARD_ROWS[row].size(); ++i) {
                const KeyRecord& key = layout.rows[row][i];
                EXPECT_EQ(key.code, BOARD_ROWS[row][i]);
                EXPECT_FALSE(key.base.empty()) << key.code;
                // Sizes count code points, and two are allowed because a single press can type the
                // lam-alef pair. The shifted text may be empty, but the base text may not.
                EXPECT_LE(key.base.size(), 2u) << key.code;
                EXPECT_LE(key.shift.size(), 2u) << key.code;
                EXPECT_EQ(key.finger, fingerOf(key.code));
            }
        }
    }
    EXPECT_EQ(dirName(LAYOUTS()[Lang::ug].dir), "rtl");
    EXPECT_EQ(dirName(LAYOUTS()[Lang::en].dir), "ltr");
}

TEST(LayoutsTest, MapsHoldEveryFilledLevelAndTheSpace) {
    for (Lang lang : ALL_LANGS) {
        SCOPED_TRACE(langCode(lang));
        const Layout& layout = LAYOUTS()[lang];
        // Counts the keys with a shifted text, so the expected size of shiftMap follows from the
        // rows and the check also fits layouts that leave some keys bare.
        std::size_t shifted = 0;
        for (const auto& row : layout.rows) {
            for (const KeyRecord& key : row) {
                EXPECT_EQ(layout.typed(key.code, false), key.base) << key.code;
                EXPECT_EQ(layout.typed(key.code, true), key.shift) << key.code;
                // typed gives an empty text for a missing entry as well as for one stored empty,
                // so the count is checked too: a key without a shifted text must have no entry.
                EXPECT_EQ(layout.shiftMap.count(key.code), key.shift.empty() ? 0u : 1u) << key.code;
                if (!key.shift.empty()) ++shifted;
            }
        }
        EXPECT_EQ(layout.map.size(), 48u);
        EXPECT_EQ(layout.shiftMap.size(), shifted + 1);
        EXPECT_EQ(layout.typed("Space", false), U" ");
        EXPECT_EQ(layout.typed("Space", true), U" ");
        // A code outside the layout gives an empty text rather than an error, whether it is a
        // modifier or the extra key of ISO boards.
        EXPECT_TRUE(layout.typed("ShiftLeft", false).empty());
        EXPECT_TRUE(layout.typed("IntlBackslash", true).empty());
    }
}

// With Shift held these keys stand for nothing; the engine must not invent a character.
TEST(LayoutsTest, NineteenUyghurLetterKeysHaveNoShiftedCharacter) {
    const std::set<std::string_view> bare{"KeyQ", "KeyW", "KeyE", "KeyR", "KeyT", "KeyY", "KeyU",
                                          "KeyI", "KeyO", "KeyP", "KeyA", "KeyS", "KeyZ", "KeyX",
                                          "KeyC", "KeyV", "KeyB", "KeyN", "KeyM"};
    ASSERT_EQ(bare.size(), 19u);
    const Layout& ug = LAYOUTS()[Lang::ug];
    // Walks all 47 keys and not just the 19, so it also demands a shifted text on the rest, for
    // example on KeyD and KeyF.
    for (const auto& row : ug.rows) {
        for (const KeyRecord& key : row) {
            const bool isBare = bare.contains(key.code);
            EXPECT_EQ(key.shift.empty(), isBare) << key.code;
            EXPECT_EQ(ug.shiftMap.contains(key.code), !isBare) << key.code;
        }
    }
    EXPECT_EQ(ug.shiftMap.size(), 47u - 19u + 1u);
    // The other three layouts shift every key.
    for (Lang lang : {Lang::ar, Lang::tr, Lang::en}) {
        EXPECT_EQ(LAYOUTS()[lang].shiftMap.size(), 48u) << langCode(lang);
    }
}

TEST(LayoutsTest, LookupIndexSizes) {
    // One entry for each base text, each shifted text and the space: 47 + 28 + 1 = 76 for Uyghur,
    // and 47 + 47 + 1 = 95 where every key is shifted.
    EXPECT_EQ(lookupIndexSize(Lang::ug), 76u);
    EXPECT_EQ(lookupIndexSize(Lang::ar), 95u);
    EXPECT_EQ(lookupIndexSize(Lang::tr), 95u);
    EXPECT_EQ(lookupIndexSize(Lang::en), 95u);
}

// Every character a layout types must lead back to its own key and level; a character on two
// keys would send one of them to the wrong key.
TEST(LayoutsTest, EveryCharacterRoundTripsThroughKeyFor) {
    for (Lang lang : ALL_LANGS) {
        SCOPED_TRACE(langCode(lang));
        std::set<std::u32string> seen;
        for (const auto& row : LAYOUTS()[lang].rows) {
            for (const KeyRecord& key : row) {
                for (bool shifted : {false, true}) {
                    const std::u32string& text = shifted ? key.shift : key.base;
                    // Bare keys have nothing to look up; an empty text finds no key and would fail
                    // the test.
                    if (text.empty()) continue;
                    EXPECT_TRUE(seen.insert(text).second) << "typed twice: " << show(text);
                    const KeyLookup* hit = keyFor(lang, text);
                    ASSERT_NE(hit, nullptr) << show(text);
                    EXPECT_EQ(hit->code, key.code) << show(text);
                    EXPECT_EQ(hit->shift, shifted) << show(text);
                    EXPECT_EQ(hit->finger, key.finger) << show(text);
                    EXPECT_EQ(keyFor(langCode(lang), text::toUtf8(text)), hit) << show(text);
                }
            }
        }
        // seen lacks only the space, which no row holds. As every text above was found and none
        // came twice, equal sizes leave no room for surplus entries in the index.
        EXPECT_EQ(seen.size() + 1, lookupIndexSize(lang));
    }
}

struct KeyCase {
    Lang lang;
    std::u32string_view text;
    std::string_view code;
    bool shift;
    std::string_view finger;
};

TEST(LayoutsTest, KeyForFindsTheKeyShiftAndFinger) {
    const KeyCase cases[] = {
        // A lam by itself is its own key; the lam-alef pair is a separate, single press.
        {Lang::ug, U"\u0644", "KeyL", false, "r4"},
        {Lang::ug, U"\u0644\u0627", "KeyL", true, "r4"},
        {Lang::ug, U"\u0627", "KeyF", false, "l2"},
        {Lang::ar, U"\u0644", "KeyG", false, "l2"},
        {Lang::ar, U"\u0627", "KeyH", false, "r2"},
        {Lang::ar, U"\u0644\u0627", "KeyB", false, "l2"},
        {Lang::ar, U"\u0644\u0622", "KeyB", true, "l2"},
        {Lang::ar, U"\u0644\u0625", "KeyT", true, "l2"},
        {Lang::ar, U"\u0644\u0623", "KeyG", true, "l2"},
        {Lang::ar, U"\u0651", "Backquote", true, "l5"},
        // Case is never folded.
        {Lang::en, U"A", "KeyA", true, "l5"},
        {Lang::en, U"a", "KeyA", false, "l5"},
        {Lang::en, U"^", "Digit6", true, "r2"},
        // Turkish keeps dotted and dotless i on different keys.
        {Lang::tr, U"I", "KeyI", true, "r3"},
        {Lang::tr, U"\u0131", "KeyI", false, "r3"},
        {Lang::tr, U"i", "Quote", false, "r5"},
        {Lang::tr, U"\u0130", "Quote", true, "r5"},
        {Lang::tr, U"&", "Digit6", true, "r2"},
        {Lang::ug, U" ", "Space", false, "thumb"},
        {Lang::ar, U" ", "Space", false, "thumb"},
        {Lang::tr, U" ", "Space", false, "thumb"},
        {Lang::en, U" ", "Space", false, "thumb"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(std::string(langCode(c.lang)) + " " + show(c.text));
        const KeyLookup* byLang = keyFor(c.lang, c.text);
        ASSERT_NE(byLang, nullptr);
        EXPECT_EQ(byLang->code, c.code);
        EXPECT_EQ(byLang->shift, c.shift);
        EXPECT_EQ(byLang->finger, c.finger);
        // All three entry points share one record.
        EXPECT_EQ(keyFor(langCode(c.lang), c.text), byLang);
        EXPECT_EQ(keyFor(langCode(c.lang), std::string_view(text::toUtf8(c.text))), byLang);
    }
}

struct MissCase {
    Lang lang;
    std::u32string_view text;
    const char* why;
};

TEST(LayoutsTest, KeyForFindsNothingForTextsNoKeyTypes) {
    // Near misses matter most here: a reversed pair, an added space or a decomposed letter must
    // not be matched loosely. The text with U+0000 has an explicit length, since a view made from
    // the literal alone would stop at the zero and become a plain a, which does have a key.
    const MissCase cases[] = {
        {Lang::ug, U"a", "Latin letter"},
        {Lang::ug, U"\u064E", "fatha, an ar-only mark"},
        {Lang::ug, U"?", "ASCII question mark"},
        {Lang::ar, U"\u067E", "Arabic-block letter not on ar"},
        {Lang::ar, U"\u0660", "Arabic-Indic digit"},
        {Lang::en, U"\u00E9", "accented letter"},
        {Lang::tr, U"<", "no ISO key in the board"},
        {Lang::ug, U"\n", "line break"},
        {Lang::ar, U"\n", "line break"},
        {Lang::tr, U"\n", "line break"},
        {Lang::en, U"\n", "line break"},
        {Lang::en, U"\t", "tab"},
        {Lang::en, U"", "empty"},
        {Lang::en, U"abc", "three characters"},
        {Lang::en, U"ab", "two characters that are no key"},
        {Lang::en, U"a ", "no trimming"},
        {Lang::ug, U"\u0644\u0644", "two lams"},
        {Lang::ug, U"\u0627\u0644", "alef-lam, the reversed pair"},
        {Lang::ug, U"\u0644\u0622", "lam-alef-madda is only on ar"},
        {Lang::ar, U"\u0627\u0654", "alef + hamza above, no normalisation to U+0623"},
        {Lang::en, std::u32string_view(U"a\0", 2), "a then U+0000, not a alone"},
        {Lang::en, U"\U0010FFFF", "last code point"},
    };
    for (const MissCase& c : cases) {
        SCOPED_TRACE(std::string(langCode(c.lang)) + " " + show(c.text) + ": " + c.why);
        EXPECT_EQ(keyFor(c.lang, c.text), nullptr);
        EXPECT_EQ(keyFor(langCode(c.lang), c.text), nullptr);
        EXPECT_EQ(keyFor(langCode(c.lang), std::string_view(text::toUtf8(c.text))), nullptr);
    }
    // Out-of-range values in a UTF-32 text must not alias a real character when packed.
    EXPECT_EQ(keyFor(Lang::en, std::u32string_view(U"\x200061", 1)), nullptr);
    // A malformed byte decodes to U+FFFD, which no key types.
    EXPECT_EQ(keyFor("en", std::string_view("\xC3")), nullptr);
    // The good byte before the bad one must not rescue the text: dropping 0xFF would leave a,
    // which KeyA types.
    EXPECT_EQ(keyFor("en", std::string_view("a\xFF")), nullptr);
}

TEST(LayoutsTest, KeyForKnowsOnlyTheFourLanguageCodes) {
    // Codes match exactly. The list covers an empty code, an unknown one, wrong case, a trailing
    // space, and codes one letter too long or too short.
    for (std::string_view lang : {"", "fr", "UG", "En", "en ", "eng", "u"}) {
        for (std::u32string_view text : {U"a", U" ", U"\u0644", U"\u0644\u0627"}) {
            EXPECT_EQ(keyFor(lang, text), nullptr) << '"' << lang << "\" " << show(text);
            EXPECT_EQ(keyFor(lang, std::string_view(text::toUtf8(text))), nullptr)
                << '"' << lang << "\" " << show(text);
        }
    }
}

// The keystroke path: after the tables exist, no overload may touch the heap.
TEST(LayoutsTest, KeyForAllocatesNothing) {
    (void)LAYOUTS();  // the first call builds the tables, which may allocate
    // Given as a UTF-8 literal so that no conversion builds a string between the two counts.
    const std::string_view lamAlef = "\xD9\x84\xD8\xA7";
    const std::size_t before = testing::allocationCount();
    // Outcomes are added up and checked only after the second count, because a gtest assertion may
    // allocate. Four calls must hit and two must miss, so a sum of 6 shows that both paths were
    // taken.
    int found = 0;
    found += keyFor(Lang::ug, U"\u0644\u0627") != nullptr;
    found += keyFor("ar", U"\u0644\u0622") != nullptr;
    found += keyFor("ug", lamAlef) != nullptr;
    found += keyFor("en", std::string_view("A")) != nullptr;
    found += keyFor("tr", std::string_view("abc")) == nullptr;
    found += keyFor("xx", std::string_view("a")) == nullptr;
    const std::size_t after = testing::allocationCount();
    EXPECT_EQ(found, 6);
    EXPECT_EQ(after, before);
}

struct MirrorCase {
    Lang lang;
    std::string_view code;
    bool shifted;
    std::u32string_view text;
};

// Uyghur and Arabic put the opening sign where US boards put the closing one.
TEST(LayoutsTest, MirroredPairs) {
    // Each text is the character that ends up in the string, not the shape seen on screen:
    // right-to-left text is drawn with its brackets mirrored, so comparing by eye misleads.
    const MirrorCase cases[] = {
        {Lang::ug, "Digit9", true, U")"},        {Lang::ug, "Digit0", true, U"("},
        {Lang::ar, "Digit9", true, U")"},        {Lang::ar, "Digit0", true, U"("},
        {Lang::en, "Digit9", true, U"("},        {Lang::en, "Digit0", true, U")"},
        {Lang::ug, "BracketLeft", false, U"]"},  {Lang::ug, "BracketLeft", true, U"\u00BB"},
        {Lang::ug, "BracketRight", false, U"["}, {Lang::ug, "BracketRight", true, U"\u00AB"},
        {Lang::ug, "Comma", true, U">"},         {Lang::ug, "Period", true, U"<"},
        {Lang::en, "BracketLeft", false, U"["},  {Lang::en, "BracketRight", false, U"]"},
        {Lang::en, "Comma", true, U"<"},         {Lang::en, "Period", true, U">"},
    };
    for (const MirrorCase& c : cases) {
        EXPECT_EQ(LAYOUTS()[c.lang].typed(c.code, c.shifted), c.text)
            << langCode(c.lang) << " " << c.code << (c.shifted ? " shifted" : "");
    }
}

TEST(LayoutsTest, FingerOfKeyCodes) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Digit6", "r2"},  // the right index finger, not the left
        {"Digit5", "l2"},    {"KeyY", "r2"},    {"KeyB", "l2"},        {"KeyL", "r4"},
        {"Backquote", "l5"}, {"Quote", "r5"},   {"Backslash", "r5"},   {"Space", "thumb"},
        {"Escape", ""},      {"ShiftLeft", ""}, {"IntlBackslash", ""}, {"", ""},
        {"keyq", ""},
    };
    for (const auto& [code, finger] : cases) EXPECT_EQ(fingerOf(code), finger) << code;

    // The load per finger across the 47 typing keys; no key goes to l1 or r1.
    std::map<std::string_view, int> load;
    for (const auto& row : BOARD_ROWS) {
        // A board key without a finger would be counted under the empty name and make the
        // comparison below fail.
        for (std::string_view code : row) ++load[fingerOf(code)];
    }
    // 5 + 4 + 4 + 8 + 8 + 4 + 4 + 10 = 47, so every board key is accounted for; the right little
    // finger carries the most with 10.
    const std::map<std::string_view, int> expected{{"l5", 5}, {"l4", 4}, {"l3", 4}, {"l2", 8},
                                                   {"r2", 8}, {"r3", 4}, {"r4", 4}, {"r5", 10}};
    EXPECT_EQ(load, expected);
}

TEST(LayoutsTest, LatinLabel) {
    // The bare prefixes Key and Digit are included because nothing is left once the prefix is
    // gone; the answer must then be empty, not a read past the end.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"KeyA", "A"},         {"KeyQ", "Q"},  {"KeyZ", "Z"},      {"Digit0", "0"},
        {"Digit7", "7"},       {"Quote", "'"}, {"Backquote", "`"}, {"Backslash", "\\"},
        {"BracketLeft", "["},  {"Slash", "/"}, {"Space", ""},      {"Escape", ""},
        {"ShiftLeft", ""},     {"", ""},       {"Key", ""},        {"Digit", ""},
        {"IntlBackslash", ""}, {"Enter", ""},
    };
    for (const auto& [code, label] : cases) EXPECT_EQ(latinLabel(code), label) << code;

    // The label must not point into the caller's string: the key view keeps it after the
    // event that carried the code is gone.
    std::string_view label;
    {
        // Sixty-four characters force the string onto the heap, and the shorter assign normally
        // keeps that buffer. The block is freed at the closing brace, so a label that pointed into
        // it would dangle.
        std::string code(64, 'x');
        code.assign("KeyM");
        label = latinLabel(code);
    }
    EXPECT_EQ(label, "M");
}

TEST(LayoutsTest, DetectLang) {
    // A Uyghur letter comes first, then a character of the two Arabic ranges, then a Turkish
    // letter, then English. Position doesn't matter: the last case has its Uyghur letter at the
    // end, after characters that alone would give ar and tr. The ranges U+0600 to U+06FF and
    // U+0750 to U+077F are tested at their edges, and the neighbours just outside fall back to
    // English.
    const std::pair<std::u32string_view, Lang> cases[] = {
        {U"", Lang::en},
        {U"plain English, 123!", Lang::en},
        {U"caf\u00E9", Lang::en},  // é is not one of the Turkish letters
        {U"hello \u06D5 world", Lang::ug},
        {U"\u06C7", Lang::ug},
        {U"\u0628\u0627\u0644\u0627 \u06AD", Lang::ug},
        {U"one\u060C two", Lang::ar},  // a single Arabic comma decides
        {U"\u0645\u0631\u062D\u0628\u0627", Lang::ar},
        {U"\u0633\u0627\u0644\u0627\u0645", Lang::ar},  // Uyghur with none of the six letters
        {U"\u0661\u0662", Lang::ar},                    // Arabic-Indic digits are in the block
        {U"\u0600", Lang::ar},
        {U"\u06FF", Lang::ar},
        {U"\u05FF\u0700", Lang::en},  // just outside the block
        {U"\u0750\u077F", Lang::ar},  // the Arabic Supplement counts as Arabic
        {U"\u074F\u0780", Lang::en},  // its neighbours do not
        {U"G\u00F6r\u00FCr\u00FCz", Lang::tr},
        {U"Gr\u00FC\u00DFe aus M\u00FCnchen", Lang::tr},  // German with ü still counts
        {U"gar\u00E7on", Lang::tr},
        {U"\u0130stanbul", Lang::tr},
        {U"\u0131", Lang::tr},
        {U"\u00FC \u0645", Lang::ar},         // the Arabic block outranks the Turkish letters
        {U"\u0645 \u00FC \u06D0", Lang::ug},  // and a Uyghur letter outranks both
    };
    for (const auto& [textU32, lang] : cases) {
        EXPECT_EQ(detectLang(textU32), lang) << show(textU32);
        EXPECT_EQ(detectLang(std::string_view(text::toUtf8(textU32))), lang) << show(textU32);
    }
}

}  // namespace
}  // namespace zv
