/*
 * Checks the functions that read key times, mix-ups and pair times out of the stored document and
 * turn them into speeds, tints and ranked lists. The documents are written out by hand, with wrong
 * types and too small counts among the good entries, since the readers have to pass over these
 * without failing. Passing one language limits a ranking to it; passing std::nullopt merges the
 * languages, and the two results are compared for the same data.
 */
#include "progress/key_speed.h"

#include <gtest/gtest.h>

#include <tuple>

namespace zv {
namespace {

// Takes Json rather than numbers so that a case can store text where a count or a time belongs.
Json timed(Json n, Json ms) {
    return {{"n", std::move(n)}, {"ms", std::move(ms)}, {"best", 100}};
}

TEST(KeySpeed, AKeysTimeCountsFromFivePressesAndBadEntriesAreAbsent) {
    struct Case {
        const char* name;
        Json slot;
        std::optional<double> ms;
    };
    const std::vector<Case> cases = {
        {"five presses", timed(5, 300), 300},
        {"four presses", timed(4, 300), std::nullopt},
        {"a whole float count", timed(9.0, 250.5), 250.5},
        {"a count as text", timed("9", 300), std::nullopt},
        {"no count", {{"ms", 300}}, std::nullopt},
        {"a time as text", timed(9, "fast"), std::nullopt},
        {"no time", {{"n", 9}}, std::nullopt},
        {"zero time", timed(9, 0), std::nullopt},
        {"negative time", timed(9, -40), std::nullopt},
        {"not a record", 12, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json data = {{"keyTimes", {{"en", {{"a", c.slot}}}}}};
        EXPECT_EQ(keyMsFor(data, Lang::en, U"a"), c.ms);
        // The one letter is all the data there is, so the language has speed data exactly when
        // that letter's time counts.
        EXPECT_EQ(hasSpeedData(data, Lang::en), c.ms.has_value());
        EXPECT_EQ(keyMsFor(data, Lang::tr, U"a"), std::nullopt) << "another language's times";
    }
    // A two-letter key has no time of its own; a language part of the wrong type is absent.
    EXPECT_EQ(keyMsFor({{"keyTimes", {{"ar", {{"لا", timed(9, 300)}}}}}}, Lang::ar, U"لا"),
              std::nullopt);
    // An array where the record of letters should be reads as no data and must not throw.
    EXPECT_FALSE(hasSpeedData({{"keyTimes", {{"en", Json::array()}}}}, Lang::en));
    EXPECT_FALSE(hasSpeedData({{"keyTimes", "none"}}, Lang::en));
    // Digits and spaces are timed too, but only letters make a board worth showing.
    EXPECT_FALSE(hasSpeedData({{"keyTimes", {{"en", {{"1", timed(9, 300)}, {" ", timed(9, 90)}}}}}},
                              Lang::en));
}

TEST(KeySpeed, SpeedAndShareAgainstTheTarget) {
    struct Case {
        double ms;
        int wpm;
        double share;
    };
    // Speed is 12000 / ms, rounded: 2000 ms gives 6. The share is ms / TARGET_MS − 1 held between
    // 0 and 1, so 150 ms, faster than the target, gives 0; 600 ms gives about 0.75; and 2000 ms,
    // almost six times the target, stops at 1.
    for (const Case& c : std::vector<Case>{{TARGET_MS, 35, 0},
                                           {2 * TARGET_MS, 18, 1},  // 17.5 rounds up
                                           {150, 80, 0},
                                           {600, 20, 600 / TARGET_MS - 1},
                                           {2000, 6, 1}}) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(wpmOf(c.ms), c.wpm);
        EXPECT_NEAR(slowShare(c.ms), c.share, 1e-9);
    }
}

// Turns the rows into tuples, which compare and print as a whole, so one check covers content and
// order.
std::vector<std::tuple<Lang, std::string, std::string, std::int64_t>> listed(
    const std::vector<StoredMixup>& rows) {
    std::vector<std::tuple<Lang, std::string, std::string, std::int64_t>> out;
    for (const StoredMixup& m : rows) out.emplace_back(m.lang, m.expected, m.typed, m.count);
    return out;
}

TEST(KeySpeed, MixupsMostFrequentFirstForOneLanguageOrAll) {
    // The bad entries carry high counts on purpose: x for "ab" with 50 would lead the merged list
    // if it were let in. Three rows tie at 4 and show the language order, and w for e with 2 is
    // the sixth row, which the limit of five cuts off.
    const Json data = {
        {"mixups",
         {{"en", {{"e", {{"r", 7}, {"w", 2}, {"e", 9}, {"", 9}}}, {"a", {{"s", 4}, {"q", 0}}}}},
          {"ar", {{"ى", {{"ي", 12}}}, {"ب", {{"ت", 4}, {"ن", "many"}}}, {"ي", 3}}},
          {"tr", {{"ı", {{"i", 4}}}, {"ab", {{"x", 50}}}}},
          {"ug", Json::array()}}}};
    using Row = std::tuple<Lang, std::string, std::string, std::int64_t>;
    // A typed character equal to the expected one, an empty one, counts that are no counts and
    // expected texts that are not one character are no mix-ups.
    EXPECT_EQ(listed(topMixups(data, Lang::en)),
              (std::vector<Row>{
                  {Lang::en, "e", "r", 7}, {Lang::en, "a", "s", 4}, {Lang::en, "e", "w", 2}}));
    // All languages merged, ties in language order (ug, ar, tr, en); five at most.
    EXPECT_EQ(listed(topMixups(data, std::nullopt)), (std::vector<Row>{{Lang::ar, "ى", "ي", 12},
                                                                       {Lang::en, "e", "r", 7},
                                                                       {Lang::ar, "ب", "ت", 4},
                                                                       {Lang::tr, "ı", "i", 4},
                                                                       {Lang::en, "a", "s", 4}}));
    EXPECT_TRUE(topMixups(data, Lang::ug).empty());
    EXPECT_TRUE(topMixups(Json::object(), std::nullopt).empty());
}

TEST(KeySpeed, SlowestPairsFromFivePressesForOneLanguageOrAll) {
    // The entries that must be left out have the longest times, 990 and 999 ms, so a missing check
    // would put them at the top. The pairs "ou" and "as" tie at 520 ms, and 30 presses go before
    // 7.
    const Json data = {{"pairTimes",
                        {{"en",
                          {{"st", timed(9, 640)},
                           {"as", timed(7, 520)},
                           {"th", timed(12, 300)},
                           {"er", timed(4, 990)},  // four presses: not yet
                           {"ou", timed(30, 520)},
                           {"a", timed(9, 999)},    // not a pair
                           {"abc", timed(9, 999)},  // nor this
                           {"ng", "slow"}}},
                         {"ar", {{"لا", timed(8, 700)}, {"من", timed(5, 100)}}}}}};
    const auto pairs = [](const std::vector<SlowPair>& rows) {
        std::vector<std::pair<Lang, std::string>> out;
        for (const SlowPair& p : rows) out.emplace_back(p.lang, p.pair);
        return out;
    };
    using Row = std::pair<Lang, std::string>;
    // Equal times: more presses first.
    EXPECT_EQ(
        pairs(slowestPairs(data, Lang::en)),
        (std::vector<Row>{{Lang::en, "st"}, {Lang::en, "ou"}, {Lang::en, "as"}, {Lang::en, "th"}}));
    // Six pairs qualify across the two languages; the fastest, the Arabic one at 100 ms, is
    // dropped to keep five.
    EXPECT_EQ(pairs(slowestPairs(data, std::nullopt)), (std::vector<Row>{{Lang::ar, "لا"},
                                                                         {Lang::en, "st"},
                                                                         {Lang::en, "ou"},
                                                                         {Lang::en, "as"},
                                                                         {Lang::en, "th"}}));
    EXPECT_EQ(slowestPairs(data, Lang::ar).front().ms, 700);
    EXPECT_TRUE(slowestPairs(data, Lang::tr).empty());
}

}  // namespace
}  // namespace zv
