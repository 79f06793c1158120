#include <gtest/gtest.h>

#include "i18n/numbers.h"

namespace zv {
namespace {

TEST(Numbers, PercentSignWhereEachLanguageWritesIt) {
    EXPECT_EQ(percentText(Lang::tr, "95"), "%95");
    EXPECT_EQ(percentText(Lang::ug, "95"), "95\u066A");
    EXPECT_EQ(percentText(Lang::ar, "95"), "95\u066A");
    EXPECT_EQ(percentText(Lang::en, "95"), "95%");
}

TEST(Numbers, ArabicUnitsTakeTheGrammaticalNumberOfTheCount) {
    struct Case {
        double n;
        std::string_view minutes, hours;
    };
    const Case cases[] = {
        {1, "دقيقة", "ساعة"},     {2, "دقيقتان", "ساعتان"}, {3, "دقائق", "ساعات"},
        {10, "دقائق", "ساعات"},   {11, "دقيقة", "ساعة"},    {60, "دقيقة", "ساعة"},
        {100, "دقيقة", "ساعة"},   {103, "دقائق", "ساعات"},  {0, "دقيقة", "ساعة"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(unitAfter(Lang::ar, "settings.goalUnit", c.n), c.minutes) << c.n;
        EXPECT_EQ(unitAfter(Lang::ar, "time.min", c.n), c.minutes) << c.n;
        EXPECT_EQ(unitAfter(Lang::ar, "time.hours", c.n), c.hours) << c.n;
    }
}

TEST(Numbers, OtherLanguagesKeepTheTablesUnit) {
    EXPECT_EQ(unitAfter(Lang::en, "settings.goalUnit", 10), "minutes");
    EXPECT_EQ(unitAfter(Lang::tr, "time.min", 2), "dk");
    EXPECT_EQ(unitAfter(Lang::ug, "settings.goalUnit", 10), "مىنۇت");
    EXPECT_EQ(unitAfter(Lang::ar, "app.title", 3), "Zentavo") << "only units change";
}

}  // namespace
}  // namespace zv
