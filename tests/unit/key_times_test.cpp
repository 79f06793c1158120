#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes.h"
#include "progress/key_times.h"
#include "progress/recorder.h"

namespace zv {
namespace {

using testing::EngineRig;

// One key press of a scripted run: after `waitMs`, the key at `code` producing `produced`.
struct Press {
    double waitMs;
    std::string_view code, produced;
    bool shift = false;
};

// A run's times and mix-ups as text, so a case reads as one line: "b 100" is one timed press
// of 100 ms, "ab 100" a pair, "b>x 1" a mix-up.
std::vector<std::string> described(const RunKeyTimes& t) {
    std::vector<std::string> out;
    auto add = [&](const std::string& name, const TimeSum& sum) {
        out.push_back(name + " " + std::to_string(static_cast<int>(sum.meanMs())) + "x" +
                      std::to_string(sum.n));
    };
    for (const auto& [c, sum] : t.keys()) add(text::toUtf8(c), sum);
    for (const auto& [pair, sum] : t.pairs()) add(text::toUtf8(pair), sum);
    for (const Mixup& m : t.mixups()) {
        out.push_back(text::toUtf8(m.expected) + ">" + text::toUtf8(m.typed) + " " +
                      std::to_string(m.count));
    }
    return out;
}

// The real engine on the manual clock: what each keystroke of a run leaves behind.
TEST(KeyTimes, WhatARunsKeystrokesLeave) {
    struct Case {
        const char* name;
        std::string lang, text;
        std::vector<Press> presses;
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {"the first keystroke and a 3 s pause are not timed",
         "en",
         "abcd",
         {{500, "KeyA", "a"}, {100, "KeyB", "b"}, {3000, "KeyC", "c"}, {200, "KeyD", "d"}},
         {"b 100x1", "d 200x1", "ab 100x1", "cd 200x1"}},
        {"a gap of exactly 2 s is still typing",
         "en",
         "ab",
         {{0, "KeyA", "a"}, {2000, "KeyB", "b"}},
         {"b 2000x1", "ab 2000x1"}},
        // The correct key after a miss is timed from the last correct one, which holds the slip:
        // it is left out, and so is its pair; the keystroke after it is timed again.
        {"a correct key right after a miss is not timed",
         "en",
         "abc",
         {{0, "KeyA", "a"}, {100, "KeyX", "x"}, {100, "KeyB", "b"}, {150, "KeyC", "c"}},
         {"c 150x1", "bc 150x1", "b>x 1"}},
        {"pairs across a space are not pairs",
         "en",
         "ab ab",
         {{0, "KeyA", "a"},
          {100, "KeyB", "b"},
          {120, "Space", " "},
          {140, "KeyA", "a"},
          {160, "KeyB", "b"}},
         {"b 130x2", "  120x1", "a 140x1", "ab 130x2"}},
        {"a digit between letters ends the pair",
         "en",
         "a1b",
         {{0, "KeyA", "a"}, {100, "Digit1", "1"}, {100, "KeyB", "b"}},
         {"1 100x1", "b 100x1"}},
        // On a US system Shift+J produces "J"; in the Uyghur layout the key gives jeem.
        {"a mix-up through Shift counts the shifted character of the practice layout",
         "ug",
         "\u0642\u0642",
         {{0, "KeyJ", "J", true}, {100, "KeyJ", "j"}},
         {"\u0642>\u062C 1"}},
        {"a key that gives nothing with Shift is no mix-up",
         "ug",
         "\u0642\u0642",
         {{0, "KeyQ", "Q", true}, {100, "KeyJ", "j"}},
         {}},
        {"the space bar in a word is a mix-up with the space",
         "en",
         "ab",
         {{0, "KeyA", "a"}, {100, "Space", " "}, {100, "Space", " "}},
         {"b>  2"}},  // typed: the space
        // The learner types the vowel and the hamza carrier comes with it: the vowel's key was due.
        {"the hamza carrier counts for its vowel",
         "ug",
         "\u0626\u06C7\u0642",
         {{0, "KeyJ", "j"}, {100, "KeyU", "u"}, {90, "KeyJ", "j"}},
         {"\u0642 90x1", "\u06C7\u0642 90x1", "\u06C7>\u0642 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineRig rig;
        rig.start(c.text + " z", c.lang);  // never finished here
        for (const Press& p : c.presses) {
            rig.scheduler.advance(p.waitMs);
            rig.press(p.code, p.produced, p.shift);
        }
        EXPECT_EQ(described(rig.engine.run()->keyTimes), c.left);
    }
}

TEST(KeyTimes, TheFinishedRunCarriesItsTimesToTheRecorder) {
    EngineRig rig;
    rig.start("abc", "en");
    for (const Press& p :
         {Press{0, "KeyA", "a"}, Press{150, "KeyB", "b"}, Press{150, "KeyC", "c"}}) {
        rig.scheduler.advance(p.waitMs);
        rig.press(p.code, p.produced);
    }
    ASSERT_EQ(rig.recorded.size(), 1u);
    EXPECT_EQ(described(rig.recorded[0].keyTimes),
              (std::vector<std::string>{"b 150x1", "c 150x1", "ab 150x1", "bc 150x1"}));
}

// Scripted keystrokes: {expected, typed, ms}; typed "" is a key that gives nothing.
struct Stroke {
    std::u32string expected, typed;
    std::optional<double> ms;
};

RunKeyTimes runOf(const std::vector<Stroke>& strokes) {
    RunKeyTimes run;
    for (const Stroke& s : strokes) {
        run.add(KeyStroke{s.expected[0], s.typed, s.typed == s.expected, s.ms});
    }
    return run;
}

struct StoreRig : testing::ShellParts {
    SessionRecorder recorder{store, shell, bus};
    explicit StoreRig(std::string stored = "") {
        if (!stored.empty()) storage.values["zv-data"] = std::move(stored);
        store.load();
    }
    void record(const std::vector<Stroke>& strokes, std::string lang = "en", double seconds = 5) {
        SessionResult r;
        r.lang = std::move(lang);
        r.mode = "free";
        r.chars = SessionRecorder::MIN_CHARS;
        r.seconds = seconds;
        r.keyTimes = runOf(strokes);
        recorder.recordSession(r);
    }
    // As saved: what the next start reads.
    Json saved(const char* member) const {
        return Json::parse(storage.values.at("zv-data"))[member];
    }
};

// A burst of keys in under a second is recorded in the history but moves no letter's time, so
// adaptive practice's confidence stays where it was.
TEST(KeyTimes, ARunUnderASecondLeavesNoTimes) {
    StoreRig rig;
    const std::vector<Stroke> run{{U"a", U"a", {}}, {U"b", U"b", 40}, {U"a", U"a", 40}};
    rig.record(run, "en", 0.9);
    EXPECT_EQ(rig.saved("history").size(), 1u);
    EXPECT_FALSE(rig.saved("keyTimes").contains("en"));
    EXPECT_FALSE(rig.saved("pairTimes").contains("en"));
    rig.record(run, "en", KeyTimeLimits::MIN_RUN_SECONDS);
    EXPECT_EQ(rig.saved("keyTimes")["en"]["b"]["n"], 1);
}

TEST(KeyTimes, SmoothedOverRunsWithTheBestKept) {
    StoreRig rig;
    struct Step {
        std::vector<Stroke> run;
        Json key, pair;  // the entries of "b" and "ab" after the run
    };
    const Step steps[] = {
        // The first run's mean: (250 + 350) / 2.
        {{{U"a", U"a", {}}, {U"b", U"b", 250}, {U"a", U"a", 100}, {U"b", U"b", 350}},
         {{"n", 2}, {"ms", 300}, {"best", 300}},
         {{"n", 2}, {"ms", 300}, {"best", 300}}},
        // Then a tenth of the way to each later run's mean: 300 + 0.1 × (100 − 300).
        {{{U"a", U"a", {}}, {U"b", U"b", 100}},
         {{"n", 3}, {"ms", 280}, {"best", 280}},
         {{"n", 3}, {"ms", 280}, {"best", 280}}},
        // A slower run raises the time; the best stays where it was.
        {{{U"a", U"a", {}}, {U"b", U"b", 980}},
         {{"n", 4}, {"ms", 350}, {"best", 280}},
         {{"n", 4}, {"ms", 350}, {"best", 280}}},
        // A run that never times the letter leaves its entry alone.
        {{{U"b", U"b", {}}, {U"a", U"a", 90}},
         {{"n", 4}, {"ms", 350}, {"best", 280}},
         {{"n", 4}, {"ms", 350}, {"best", 280}}},
    };
    for (const Step& step : steps) {
        rig.record(step.run);
        EXPECT_EQ(rig.saved("keyTimes")["en"]["b"], step.key);
        EXPECT_EQ(rig.saved("pairTimes")["en"]["ab"], step.pair);
    }
    // The pair "ba" was timed in the first run (100 ms) and the last (90 ms).
    EXPECT_EQ(rig.saved("pairTimes")["en"]["ba"], (Json{{"n", 2}, {"ms", 99}, {"best", 99}}));
}

TEST(KeyTimes, MixupsAddUpPerLanguage) {
    StoreRig rig;
    rig.record({{U"\u0649", U"\u064A", {}}, {U"\u0649", U"\u064A", {}}}, "ar");
    rig.record({{U"\u0649", U"\u064A", {}}, {U"\u0649", U"\u0627", {}}, {U"\u0649", U"", {}}},
               "ar");
    rig.record({{U"e", U"r", {}}}, "en");
    EXPECT_EQ(rig.saved("mixups"), (Json{{"ar", {{"\u0649", {{"\u064A", 3}, {"\u0627", 1}}}}},
                                         {"en", {{"e", {{"r", 1}}}}}}));
}

// Two-letter names "aa" … for filling a full table.
std::string pairName(int k) {
    return {static_cast<char>('a' + k / 26), static_cast<char>('a' + k % 26)};
}

TEST(KeyTimes, BoundsDropTheLeastUsed) {
    struct Case {
        const char* name;
        std::int64_t oldUses;  // of the stored pair "zz" and the stored mix-up "a" → "z"
        bool newcomerKept;
    };
    for (const Case& c : {Case{"an entry used more often stays", 2, false},
                          Case{"among equally used the one stored earliest goes", 1, true}}) {
        SCOPED_TRACE(c.name);
        Json doc = Json::object();
        Json& pairs = doc["pairTimes"]["en"];
        pairs["zz"] = {{"n", c.oldUses}, {"ms", 200}, {"best", 200}};
        for (int k = 1; k < static_cast<int>(KeyTimeLimits::PAIRS); ++k) {
            pairs[pairName(k)] = {{"n", 9}, {"ms", 200}, {"best", 200}};
        }
        Json& typed = doc["mixups"]["en"]["a"];
        typed["z"] = c.oldUses;
        for (int k = 1; k < static_cast<int>(KeyTimeLimits::TYPED_PER_EXPECTED); ++k) {
            typed[std::string(1, static_cast<char>('a' + k))] = 9;
        }
        StoreRig rig(doc.dump());
        // One new pair ("qy", timed once), one new mix-up ("a" → "y", once).
        rig.record({{U"q", U"q", {}}, {U"y", U"y", 100}, {U"a", U"\u00E9", {}}});

        const Json kept = rig.saved("pairTimes")["en"];
        EXPECT_EQ(kept.size(), KeyTimeLimits::PAIRS);
        EXPECT_EQ(kept.contains("qy"), c.newcomerKept);
        EXPECT_EQ(kept.contains("zz"), !c.newcomerKept);
        EXPECT_EQ(kept.begin().key(), c.newcomerKept ? pairName(1) : "zz") << "order kept";
        const Json mixups = rig.saved("mixups")["en"]["a"];
        EXPECT_EQ(mixups.size(), KeyTimeLimits::TYPED_PER_EXPECTED);
        EXPECT_EQ(mixups.contains("\u00E9"), c.newcomerKept);
        EXPECT_EQ(mixups.contains("z"), !c.newcomerKept);
    }
}

TEST(KeyTimes, ADocumentWithoutThemLoadsAndRecordsAsBefore) {
    StoreRig rig(R"({"settings":{"lang":"en"},"errorMap":{"en":{"a":{"hit":4,"miss":1}}},)"
                 R"("history":[{"date":"2026-03-01","lang":"en","chars":40}]})");
    for (const char* member : {"keyTimes", "pairTimes", "mixups"}) {
        EXPECT_EQ(rig.store.data[member], Json::object()) << member;
    }
    EXPECT_EQ(rig.store.data["errorMap"]["en"]["a"]["hit"], 4);
    EXPECT_EQ(rig.store.data["history"].size(), 1u);
    rig.record({{U"a", U"a", {}}, {U"b", U"b", 120}});
    EXPECT_EQ(rig.saved("keyTimes"),
              (Json{{"en", {{"b", {{"n", 1}, {"ms", 120}, {"best", 120}}}}}}));
}

// Entries of the wrong type are dropped, members of a kept entry take their defaults, as in every
// keyed record of the document.
TEST(KeyTimes, EntriesOfTheWrongTypeAreDropped) {
    StoreRig rig(
        R"({"keyTimes":{"en":{"a":{"n":3,"ms":120.5,"best":110},"b":5,)"
        R"("c":{"n":"3","ms":100}},"ug":"x","ar":[1]},)"
        R"("pairTimes":{"en":{"ab":{"n":2,"ms":140,"best":130},"cd":null},"tr":7},)"
        R"("mixups":{"en":{"a":{"s":3,"d":"x","f":1.5},"b":7},"ar":{"\u0649":{"\u064A":2}}}})");
    const Json& data = rig.store.data;
    EXPECT_EQ(data["keyTimes"], (Json{{"en",
                                       {{"a", {{"n", 3}, {"ms", 120.5}, {"best", 110}}},
                                        {"c", {{"n", 0}, {"ms", 100}, {"best", 0}}}}}}));
    EXPECT_EQ(data["pairTimes"], (Json{{"en", {{"ab", {{"n", 2}, {"ms", 140}, {"best", 130}}}}}}));
    EXPECT_EQ(data["mixups"],
              (Json{{"en", {{"a", {{"s", 3}}}}}, {"ar", {{"\u0649", {{"\u064A", 2}}}}}}));

    // The entry whose count was dropped starts afresh: the next run's mean, not a smoothed one.
    rig.record({{U"x", U"x", {}}, {U"c", U"c", 300}});
    EXPECT_EQ(rig.saved("keyTimes")["en"]["c"], (Json{{"n", 1}, {"ms", 300}, {"best", 300}}));
}

}  // namespace
}  // namespace zv
