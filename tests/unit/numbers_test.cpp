/*
 * Checks how numbers, percentages and counted units are written in four languages. Each test
 * passes a language and a value and compares the exact string that comes back. Tables cover the
 * number marks and the Arabic word forms, single checks the rest. The tests share no state.
 */
#include <gtest/gtest.h>

#include "i18n/numbers.h"

namespace zv {
namespace {

// The number comes in as finished text, so what varies is the sign and its side: before the digits
// in tr, after them in the others, with U+066A in place of % in ug and ar.
TEST(Numbers, PercentSignWhereEachLanguageWritesIt) {
    EXPECT_EQ(percentText(Lang::tr, "95"), "%95");
    EXPECT_EQ(percentText(Lang::ug, "95"), "95\u066A");
    EXPECT_EQ(percentText(Lang::ar, "95"), "95\u066A");
    EXPECT_EQ(percentText(Lang::en, "95"), "95%");
}

// Western digits everywhere; the decimal and group marks of each language.
TEST(Numbers, DecimalAndGroupMarksOfEachLanguage) {
    struct Case {
        Lang lang;
        double x;
        int maxFraction;
        std::string_view text;
    };
    // maxFraction is an upper limit: 12.0 with 2 gives "12", without padding zeros. 2.25 is exact
    // in binary, so at one digit it is a true tie, and "2,3" rules out rounding half to even.
    const Case cases[] = {
        {Lang::tr, 3.5, 1, "3,5"},      {Lang::tr, 12345, 0, "12.345"},
        {Lang::tr, 10000, 0, "10.000"}, {Lang::en, 3.5, 1, "3.5"},
        {Lang::en, 12345, 0, "12,345"}, {Lang::ug, 3.5, 1, "3.5"},
        {Lang::ug, 12345, 0, "12345"},  {Lang::ar, 3.5, 1, "3.5"},
        {Lang::ar, 12345, 0, "12345"},  {Lang::en, 12.0, 2, "12"},
        {Lang::tr, 2.25, 1, "2,3"},     {Lang::en, 0, 0, "0"},
        {Lang::en, 999, 0, "999"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numberText(c.lang, c.x, c.maxFraction), c.text) << langCode(c.lang) << " " << c.x;
    }
}

// CLDR's Arabic categories: one, two, few (3 to 10), many (11 to 99), other (100, 0).
TEST(Numbers, ArabicUnitsTakeTheGrammaticalNumberOfTheCount) {
    struct Case {
        double n;
        std::string_view minutes, hours;  // the unit after the numeral
        std::string_view minutesCount;    // the count and its unit as a phrase
    };
    // From 3 up the last two digits decide: 103 takes the same word as 3. For 2 the word itself
    // says how many, so countText drops the numeral.
    const Case cases[] = {
        {1, "دقيقة", "ساعة", "1 دقيقة"},     {2, "دقيقتان", "ساعتان", "دقيقتان"},
        {3, "دقائق", "ساعات", "3 دقائق"},    {10, "دقائق", "ساعات", "10 دقائق"},
        {11, "دقيقة", "ساعة", "11 دقيقة"},   {60, "دقيقة", "ساعة", "60 دقيقة"},
        {100, "دقيقة", "ساعة", "100 دقيقة"}, {103, "دقائق", "ساعات", "103 دقائق"},
        {0, "دقيقة", "ساعة", "0 دقيقة"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(unitAfter(Lang::ar, "settings.goalUnit", c.n), c.minutes) << c.n;
        EXPECT_EQ(unitAfter(Lang::ar, "time.min", c.n), c.minutes) << c.n;
        EXPECT_EQ(unitAfter(Lang::ar, "time.hours", c.n), c.hours) << c.n;
        EXPECT_EQ(countText(Lang::ar, "time.min", c.n), c.minutesCount) << c.n;
    }
    EXPECT_EQ(countText(Lang::ar, "time.hours", 2), "ساعتان");
    // The form is chosen from the rounded number: 1.96 at one digit shows as 2 and takes the dual.
    // 2.5 stays a fraction, so it keeps its numeral.
    EXPECT_EQ(countText(Lang::ar, "time.min", 1.96, 1), "دقيقتان") << "the count as shown";
    EXPECT_EQ(countText(Lang::ar, "time.min", 2.5, 1), "2.5 دقيقة");
}

TEST(Numbers, OtherLanguagesKeepTheSingularAfterNumbers) {
    EXPECT_EQ(unitAfter(Lang::tr, "time.min", 2), "dk");
    EXPECT_EQ(countText(Lang::tr, "settings.goalUnit", 3.5, 1), "3,5 dakika");
    EXPECT_EQ(unitAfter(Lang::ug, "settings.goalUnit", 10), "مىنۇت");
    EXPECT_EQ(countText(Lang::ug, "time.hours", 2), "2 سائەت");
    // In en this key does follow the count, with "minute" for exactly 1.
    EXPECT_EQ(unitAfter(Lang::en, "settings.goalUnit", 10), "minutes");
    EXPECT_EQ(unitAfter(Lang::en, "settings.goalUnit", 1), "minute");
    EXPECT_EQ(countText(Lang::en, "time.min", 2), "2 min");
    EXPECT_EQ(unitAfter(Lang::ar, "app.title", 3), "Zentavo")
        << "a key without forms keeps its text";
}

}  // namespace
}  // namespace zv
