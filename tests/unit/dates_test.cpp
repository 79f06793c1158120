// A day key written out in each interface language.
#include <gtest/gtest.h>

#include "i18n/dates.h"

namespace zv {
namespace {

TEST(Dates, ADayInWordsInEachLanguage) {
    EXPECT_EQ(dayInWords(Lang::en, "2026-03-07"), "March 7, 2026");
    EXPECT_EQ(dayInWords(Lang::tr, "2026-03-07"), "7 Mart 2026");
    // Western digits in Arabic and Uyghur too, as the whole interface writes them.
    for (Lang lang : {Lang::ar, Lang::ug}) {
        const std::string day = dayInWords(lang, "2026-12-31");
        EXPECT_NE(day.find("2026"), std::string::npos) << day;
        EXPECT_NE(day.find("31"), std::string::npos) << day;
        EXPECT_NE(day.find("\xD9"), std::string::npos) << "the month in Arabic script: " << day;
    }
    EXPECT_EQ(dayInWords(Lang::en, "2024-02-29"), "February 29, 2024") << "a leap day";
}

TEST(Dates, AKeyOfAnotherShapeComesBackAsItIs) {
    for (const char* odd : {"", "2026-3-7", "2026-13-01", "20260307", "2026-03-07x", "abcd-ef-gh"})
        EXPECT_EQ(dayInWords(Lang::en, odd), odd);
}

}  // namespace
}  // namespace zv
