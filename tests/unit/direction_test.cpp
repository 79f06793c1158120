/*
 * Checks how the direction of a text is found from its first strong character, and when a text
 * gets an invisible mark in front so that it runs in the interface language's direction. The last
 * test puts every interface string through the marking and asks ICU, not the code under test,
 * which way the result runs.
 */
#include <gtest/gtest.h>

#include <unicode/ubidi.h>
#include <unicode/unistr.h>

#include "i18n/direction.h"
#include "i18n/strings.h"

namespace zv {
namespace {

// The paragraph direction a text view gives the text: that of its first strong character, left
// to right when it has none.
bool laidOutRightToLeft(const std::string& utf8) {
    // ICU answers neutral when there is no strong character, and the comparison counts that as
    // left to right.
    const icu::UnicodeString u = icu::UnicodeString::fromUTF8(utf8);
    return ubidi_getBaseDirection(u.getBuffer(), u.length()) == UBIDI_RTL;
}

TEST(Direction, FirstStrongCharacter) {
    struct Case {
        std::string_view text;
        TextDirection first;
    };
    const Case cases[] = {
        {"«Orvanta» — يۇمشاق دېتال", TextDirection::ltr},
        {"40 WPM", TextDirection::ltr},
        {"ئانا Zentavo", TextDirection::rtl},
        {"2-دەرس", TextDirection::rtl},
        {"95٪", TextDirection::neutral},
        {"0:00", TextDirection::neutral},
        {"", TextDirection::neutral},
    };
    for (const Case& c : cases) EXPECT_EQ(firstStrongDirection(c.text), c.first) << c.text;
}

TEST(Direction, MarksOnlyTextsThatWouldRunTheOtherWay) {
    EXPECT_EQ(inDirection(Lang::ar, "«Orvanta» شركة"), "\u200F«Orvanta» شركة");
    // Digits alone fall back to left to right, so they need the mark in Uyghur but not in English.
    EXPECT_EQ(inDirection(Lang::ug, "0:00"), "\u200F0:00");
    EXPECT_EQ(inDirection(Lang::ug, "ئانا"), "ئانا");
    EXPECT_EQ(inDirection(Lang::en, "ئۇيغۇرچە"), "\u200Eئۇيغۇرچە");
    EXPECT_EQ(inDirection(Lang::en, "0:00"), "0:00");
    EXPECT_EQ(inDirection(Lang::tr, "Atlas"), "Atlas");
}

TEST(Direction, EveryInterfaceTextRunsInItsLanguagesDirection) {
    std::size_t checked = 0;
    for (Lang lang : ALL_LANGS) {
        for (const StringEntry& entry : stringTable(lang)) {
            const std::string shown = inDirection(lang, std::string(entry.text));
            EXPECT_EQ(laidOutRightToLeft(shown), isRtl(lang))
                << langCode(lang) << " " << entry.key << ": " << entry.text;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 4u * STRING_COUNT);
}

}  // namespace
}  // namespace zv
