/*
 * Checks the export of the practice history as CSV text, from whole documents down to single
 * figures. Expected output is built from HEAD plus literal rows, so byte order mark, line ends,
 * column order and quoting are compared byte for byte. The later tests feed in values a damaged
 * document may hold and pin down what is written for them.
 */
#include "progress/history_csv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zv {
namespace {

Json run(std::string date, std::string lang, std::string mode, double wpm, double acc,
         std::int64_t errors, std::int64_t chars, double seconds) {
    return {{"date", date}, {"lang", lang},     {"mode", mode},   {"wpm", wpm},
            {"acc", acc},   {"errors", errors}, {"chars", chars}, {"seconds", seconds}};
}

// The byte order mark is a literal of its own because a hex escape takes in as many hex digits as
// follow: joined to "date", the last escape would swallow the d and the a.
const std::string HEAD =
    "\xEF\xBB\xBF"
    "date,language,mode,wpm,accuracy,errors,characters,seconds\r\n";

TEST(HistoryCsv, ByteOrderMarkHeaderAndOneCrlfRowPerRunOldestFirst) {
    const Json doc{{"history",
                    {run("2026-03-05", "ug", "free", 31.5, 96.2, 3, 180, 61.3),
                     run("2026-03-07", "en", "test", 52, 100, 0, 260, 60)}}};
    EXPECT_EQ(historyCsv(doc), HEAD +
                                   "2026-03-05,ug,free,31.5,96.2,3,180,61.3\r\n"
                                   "2026-03-07,en,test,52,100,0,260,60\r\n");
}

TEST(HistoryCsv, AnEmptyOrMissingHistoryIsTheHeaderAlone) {
    for (const Json& doc :
         {Json::object(), Json{{"history", Json::array()}}, Json{{"history", "not a list"}}}) {
        EXPECT_EQ(historyCsv(doc), HEAD) << doc.dump();
    }
}

// A hand-edited document can put anything in a text field.
TEST(HistoryCsv, TextFieldsAreQuotedAsRfc4180Asks) {
    struct Case {
        std::string mode, field;
    };
    // A comma, a quote or a line break puts the field in quotes, and quotes inside it are doubled.
    // An empty field stays bare.
    for (const Case& c : {Case{"free", "free"}, Case{"a,b", "\"a,b\""},
                          Case{"say \"hi\"", "\"say \"\"hi\"\"\""}, Case{"\"", "\"\"\"\""},
                          Case{"line\nbreak", "\"line\nbreak\""}, Case{"cr\rhere", "\"cr\rhere\""},
                          Case{"ئەركىن, مەشىق", "\"ئەركىن, مەشىق\""}, Case{"", ""}}) {
        SCOPED_TRACE(c.mode);
        const Json doc{{"history", {run("2026-03-07", "ug", c.mode, 1, 2, 3, 4, 5)}}};
        EXPECT_EQ(historyCsv(doc), HEAD + "2026-03-07,ug," + c.field + ",1,2,3,4,5\r\n");
    }
}

TEST(HistoryCsv, FiguresInPlainDigitsWithAFullStopThroughTheClamp) {
    struct Case {
        double value;
        std::string text;
    };
    // Small values are written without an exponent, huge ones stop at 2^53 − 1, and negative or
    // NaN input becomes 0.
    for (const Case& c : {Case{0, "0"}, Case{0.1, "0.1"}, Case{42, "42"}, Case{1234.5, "1234.5"},
                          Case{2.5e-7, "0.00000025"}, Case{1e300, "9007199254740991"},
                          Case{-3, "0"}, Case{std::numeric_limits<double>::quiet_NaN(), "0"}}) {
        EXPECT_EQ(csvNumber(c.value), c.text) << c.value;
    }
}

TEST(HistoryCsv, BrokenEntriesAreLeftOutAndBrokenFieldsWrittenAsNothingOrZero) {
    // The number and the text are no records and give no row. The last entry is a record, so it
    // keeps its row however little of it is usable.
    const Json doc{{"history",
                    {7, "text", run("2026-03-07", "tr", "free", 10, 150, -4, 30, 1e300),
                     Json{{"date", 20260307}, {"wpm", "fast"}, {"errors", 2.5}, {"chars", 1e40}}}}};
    EXPECT_EQ(historyCsv(doc), HEAD +
                                   // Accuracy never above 100, counts never below 0.
                                   "2026-03-07,tr,free,10,100,0,30,9007199254740991\r\n"
                                   // A fraction is no count; a huge one is held at 2^53 − 1.
                                   ",,,0,0,0,9007199254740991,0\r\n");
}

}  // namespace
}  // namespace zv
