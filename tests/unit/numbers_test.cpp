/*
 * Checks how numbers, percentages and counted units are written in the four languages. The first
 * tests compare with fixed texts: where the marks and the percent sign go, and which form of a
 * unit follows a number. The last two send one shared set of sample values through the program's
 * own number writing and plural choice and through ICU, and stop at the first value on which the
 * two differ.
 */
#include "i18n/numbers.h"

#include <gtest/gtest.h>
#include <unicode/numberformatter.h>
#include <unicode/plurrule.h>

#include <memory>
#include <vector>

namespace zv {
namespace {

// The number comes in as finished text and percentText adds the sign: before it in Turkish, after
// it in the others, as U+066A in Uyghur and Arabic.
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
    // maxFraction is an upper limit, so 12.0 with 2 gives 12. Ties go up, 2.25 to 2,3, where
    // rounding to even would give 2,2.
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
    // 103 takes the form of 3, because the last two digits decide. The dual already says two, so
    // its phrase has no numeral, while 1 keeps its own.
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
    // 1.96 to one decimal is shown as 2 and takes the dual, so the form is picked after rounding.
    // 2.5 stays a fraction and falls to other.
    EXPECT_EQ(countText(Lang::ar, "time.min", 1.96, 1), "دقيقتان") << "the count as shown";
    EXPECT_EQ(countText(Lang::ar, "time.min", 2.5, 1), "2.5 دقيقة");
}

TEST(Numbers, OtherLanguagesKeepTheSingularAfterNumbers) {
    EXPECT_EQ(unitAfter(Lang::tr, "time.min", 2), "dk");
    EXPECT_EQ(countText(Lang::tr, "settings.goalUnit", 3.5, 1), "3,5 dakika");
    EXPECT_EQ(unitAfter(Lang::ug, "settings.goalUnit", 10), "مىنۇت");
    EXPECT_EQ(countText(Lang::ug, "time.hours", 2), "2 سائەت");
    EXPECT_EQ(unitAfter(Lang::en, "settings.goalUnit", 10), "minutes");
    EXPECT_EQ(unitAfter(Lang::en, "settings.goalUnit", 1), "minute");
    EXPECT_EQ(countText(Lang::en, "time.min", 2), "2 min");
    EXPECT_EQ(unitAfter(Lang::ar, "app.title", 3), "Zentavo")
        << "a key without forms keeps its text";
}

// The program writes numbers and picks plural forms without ICU's formatters (which read megabytes
// of data at the first number shown); ICU, as CLDR's reference, must agree with it everywhere.
std::vector<double> sampleNumbers() {
    // Chosen for the edges of rounding: 2.675 and 1.005 look like ties but lie slightly below them
    // in binary, and 999.95 at one decimal carries into a fourth digit and so into a new group.
    std::vector<double> xs = {2.675, 1.005,          0.125,     9.995,       99.95,
                              999.5, 999.95,         1e6 + 0.5, 1234567.891, 1e15,
                              1e21,  123456789012.5, 0.0049,    0.0051,      -0.0};
    for (int i = -20; i <= 1200; ++i) xs.push_back(i);
    for (int i = -300; i <= 300; ++i) {
        // Eighths are exact in binary, so they give true ties, such as 0.125 at two decimals; most
        // hundredths are not exact.
        xs.push_back(i / 8.0);
        xs.push_back(i / 100.0);
        xs.push_back(i * 1.7);
    }
    return xs;
}

std::string icuLocaleOf(Lang lang) {
    // Asks ICU for Western digits, which an Arabic locale need not use by default.
    return std::string(langCode(lang)) + "@numbers=latn";
}

TEST(Numbers, WritesEveryNumberAsIcuDoes) {
    using namespace icu::number;
    for (Lang lang : ALL_LANGS) {
        const bool groups = lang == Lang::tr || lang == Lang::en;
        for (int maxFraction = 0; maxFraction <= 3; ++maxFraction) {
            // Half up is set because ICU rounds ties to even unless told otherwise. Grouping is
            // off for Uyghur and Arabic, as in the fixed cases above. One formatter serves all
            // samples of a language and precision.
            const LocalizedNumberFormatter icu =
                NumberFormatter::withLocale(icu::Locale(icuLocaleOf(lang).c_str()))
                    .precision(Precision::maxFraction(maxFraction))
                    .roundingMode(UNUM_ROUND_HALFUP)
                    .grouping(groups ? UNUM_GROUPING_AUTO : UNUM_GROUPING_OFF);
            for (double x : sampleNumbers()) {
                UErrorCode status = U_ZERO_ERROR;
                std::string expected;
                icu.formatDouble(x, status).toString(status).toUTF8String(expected);
                ASSERT_TRUE(U_SUCCESS(status));
                ASSERT_EQ(numberText(lang, x, maxFraction), expected)
                    << langCode(lang) << " " << x << " to " << maxFraction << " decimals";
            }
        }
    }
}

TEST(Numbers, PicksThePluralCategoryIcuPicks) {
    for (Lang lang : ALL_LANGS) {
        UErrorCode status = U_ZERO_ERROR;
        // forLocale hands over an object that the caller must delete, hence the unique_ptr.
        const std::unique_ptr<icu::PluralRules> icu(
            icu::PluralRules::forLocale(icu::Locale(langCode(lang).data()), status));
        ASSERT_TRUE(U_SUCCESS(status));
        for (double n : sampleNumbers()) {
            std::string expected;
            icu->select(n).toUTF8String(expected);
            ASSERT_EQ(pluralCategory(lang, n), expected) << langCode(lang) << " " << n;
        }
    }
}

}  // namespace
}  // namespace zv
