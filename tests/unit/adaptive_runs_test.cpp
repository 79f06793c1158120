#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/diagnostics.h"
#include "app_rig.h"
#include "content/letters.h"
#include "progress/heatmap.h"
#include "text/utf.h"

namespace zv {
namespace {

// The whole App over fakes, with key presses spaced on the manual clock, so that a run has a
// length in seconds and its keys have times.
struct AdaptiveAppRig : testing::AppRigBase {
    explicit AdaptiveAppRig(const Json& stored) { boot(stored.dump()); }

    std::u32string runText() const { return run().chars; }
    // Types the run to its end, `gapMs` between keys.
    void typeAll(double gapMs) {
        while (app->engine.getState()->running) {
            scheduler.advance(gapMs);
            typeNext();
        }
    }
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        for (const Toast& t : app->shell.toasts()) out.push_back(t.msg);
        return out;
    }
};

const std::u32string& EN_ORDER() {
    return LETTER_ORDER(Lang::en);
}

// The English interface with the first six letters timed at `ms`, six presses each.
Json englishTimedAt(double ms) {
    Json times = Json::object();
    for (char32_t c : EN_ORDER().substr(0, 6))
        times[text::toUtf8(c)] = {{"n", 6}, {"ms", ms}, {"best", ms}};
    return {{"settings", {{"lang", "en"}}}, {"keyTimes", {{"en", times}}}};
}

// The share of the words of `text` that hold `letter`.
double shareWith(const std::u32string& text, char32_t letter) {
    int words = 0, with = 0;
    bool in = false, has = false;
    for (char32_t c : text + U' ') {
        if (c == U' ') {
            if (in) {
                ++words;
                with += has;
            }
            in = has = false;
        } else {
            in = true;
            has = has || c == letter;
        }
    }
    return words ? static_cast<double>(with) / words : 0;
}

bool onlyOf(const std::u32string& text, const std::u32string& letters) {
    return std::all_of(text.begin(), text.end(), [&](char32_t c) {
        return c == U' ' || letters.find(c) != std::u32string::npos;
    });
}

TEST(AdaptiveRuns, StartShowsHomeWithARunOfTheIncludedLetters) {
    for (const char* lang : {"en", "ug", "tr", "ar"}) {
        SCOPED_TRACE(lang);
        AdaptiveAppRig rig(Json{{"settings", {{"lang", lang}}}});
        rig.app->shell.showScreen("lessons");
        rig.app->adaptive.start();
        EXPECT_EQ(rig.app->shell.screen(), Screen::home);
        EXPECT_EQ(rig.run().mode, "adaptive");
        EXPECT_EQ(langCode(rig.run().lang), lang);
        const std::u32string included = rig.app->adaptive.practice().included();
        EXPECT_EQ(included.size(), AdaptivePractice::START_LETTERS);
        // Uyghur words carry the hamza before a vowel that opens a syllable.
        EXPECT_TRUE(onlyOf(rig.runText(), included + HAMZA_CARRIER)) << text::toUtf8(rig.runText());
        EXPECT_GT(rig.runText().size(), 100u);
    }
}

// Only an adaptive run opens a letter, and then only once every included letter has reached the
// target at its best; the result dialog's next button starts an adaptive run that holds it most.
TEST(AdaptiveRuns, AFastAdaptiveRunOpensTheNextLetterWithItsToast) {
    const char32_t seventh = EN_ORDER()[6];
    const std::string toast = "New letter: " + text::toUtf8(seventh) + " — key " +
                              text::toUtf8(static_cast<char32_t>(std::toupper(int(seventh))));
    struct Case {
        const char* mode;
        double gapMs;
        bool opens;
    };
    for (const Case& c :
         {Case{"adaptive", 60, true}, Case{"free", 60, false}, Case{"adaptive", 700, false}}) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.gapMs));
        AdaptiveAppRig rig(englishTimedAt(350));
        if (std::string(c.mode) == "adaptive") {
            rig.app->adaptive.start();
        } else {
            rig.app->engine.startPractice({rig.app->adaptive.nextText("en"), c.mode, "en"});
        }
        rig.typeAll(c.gapMs);
        ASSERT_TRUE(rig.app->shell.resultOpen());
        const std::vector<std::string> toasts = rig.toasts();
        EXPECT_EQ(std::count(toasts.begin(), toasts.end(), toast), c.opens ? 1 : 0);
        const AdaptivePractice practice = rig.app->adaptive.practice();
        EXPECT_EQ(practice.includedCount(), c.opens ? 7u : 6u);
        if (!c.opens) continue;
        EXPECT_EQ(practice.focus(), seventh) << "a new letter leads until it is timed";
        EXPECT_EQ(rig.app->adaptive.strip().chips.size(), 7u);
        EXPECT_EQ(rig.app->adaptive.strip().next, text::toUtf8(EN_ORDER()[7]));

        ASSERT_TRUE(rig.app->resultDialog.nextShown());
        EXPECT_EQ(rig.app->resultDialog.nextKey(), "result.newText");
        rig.app->engine.resultNext();
        EXPECT_EQ(rig.run().mode, "adaptive");
        EXPECT_EQ(rig.run().i, 0u);
        EXPECT_GE(shareWith(rig.runText(), seventh), 1.0 / 3) << text::toUtf8(rig.runText());

        // The history names the mode in the learner's language.
        rig.app->shell.showScreen("progress");
        ASSERT_FALSE(rig.app->stats.view().history.empty());
        EXPECT_EQ(rig.app->stats.view().history.front().modeText, "Adaptive Practice");
    }
}

// A burst under a second, or under ten characters, moves no confidence and opens nothing.
TEST(AdaptiveRuns, RunsTooShortChangeNoConfidence) {
    const std::u32string six = EN_ORDER().substr(0, 6);
    struct Case {
        const char* name;
        std::u32string text;
        double gapMs;
    };
    const Case cases[] = {
        {"twelve characters in 0.2 s", six + U" " + six.substr(0, 5), 15},
        {"nine characters in 9 s", six.substr(0, 4) + U" " + six.substr(1, 4), 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdaptiveAppRig rig(englishTimedAt(350));
        const Json before = rig.app->store.data["keyTimes"];
        rig.app->engine.startPractice({text::toUtf8(c.text), "adaptive", "en"});
        rig.typeAll(c.gapMs);
        EXPECT_EQ(rig.app->store.data["keyTimes"], before);
        EXPECT_EQ(rig.app->adaptive.practice().includedCount(), 6u);
        for (const std::string& toast : rig.toasts())
            EXPECT_EQ(toast.find("New letter"), std::string::npos) << toast;
    }
}

TEST(AdaptiveRuns, APinnedLetterLeadsTheNextTextsUntilAuto) {
    AdaptiveAppRig rig(englishTimedAt(350));
    rig.app->adaptive.start();
    const char32_t third = EN_ORDER()[2];
    ASSERT_TRUE(rig.app->adaptive.pin(2));
    EXPECT_EQ(rig.app->adaptive.practice().pinned(), third);
    EXPECT_TRUE(rig.app->adaptive.strip().pinned);
    EXPECT_TRUE(rig.app->adaptive.strip().chips[2].focus);
    // The run had not begun: its text follows the pin at once.
    EXPECT_GE(shareWith(rig.runText(), third), 1.0 / 3) << text::toUtf8(rig.runText());
    EXPECT_EQ(rig.run().mode, "adaptive");

    // A begun run keeps its text; the pin counts from the next.
    rig.typeNext();
    const std::u32string begun = rig.runText();
    ASSERT_TRUE(rig.app->adaptive.pin(4));
    EXPECT_EQ(rig.runText(), begun);
    EXPECT_EQ(rig.run().i, 1u);
    EXPECT_FALSE(rig.app->adaptive.pin(6)) << "the next letter is not open yet";
    EXPECT_EQ(rig.app->adaptive.practice().pinned(), EN_ORDER()[4]);

    rig.app->adaptive.autoFocus();
    EXPECT_FALSE(rig.app->adaptive.strip().pinned);
    EXPECT_EQ(rig.app->adaptive.practice().pinned(), std::nullopt);
    // Saved: a restart keeps what was chosen.
    rig.app->adaptive.setRealWords(true);
    rig.reboot();
    EXPECT_TRUE(rig.app->adaptive.strip().realWords);
    EXPECT_FALSE(rig.app->adaptive.strip().pinned);
}

// The chips' colour shares, speeds, names and the focus; the next letter locked. The target
// speed moves every share, and the heat board's Speed view measures against it too.
TEST(AdaptiveRuns, TheStripFollowsConfidenceAndTheTargetSpeed) {
    Json doc = englishTimedAt(350);
    const std::string e = text::toUtf8(EN_ORDER()[0]), t = text::toUtf8(EN_ORDER()[1]),
                      a = text::toUtf8(EN_ORDER()[2]);
    doc["keyTimes"]["en"][e] = {{"n", 9}, {"ms", 200}, {"best", 190}};    // 60 WPM
    doc["keyTimes"]["en"][t] = {{"n", 9}, {"ms", 685.7}, {"best", 600}};  // 17.5 WPM
    doc["keyTimes"]["en"][a] = {{"n", 4}, {"ms", 100}, {"best", 100}};    // not timed yet
    AdaptiveAppRig rig(doc);
    const LetterStrip& strip = rig.app->adaptive.strip();
    ASSERT_EQ(strip.chips.size(), 6u);
    EXPECT_EQ(strip.chips[0].letter, e);
    EXPECT_DOUBLE_EQ(strip.chips[0].fraction, 1) << "held at 1 beyond the target";
    EXPECT_NEAR(strip.chips[1].fraction, 0.5, 1e-3);
    EXPECT_EQ(strip.chips[2].fraction, 0);
    EXPECT_EQ(strip.chips[0].name, e + ", 60 WPM");
    EXPECT_EQ(strip.chips[1].speedText, "18 WPM");
    EXPECT_EQ(strip.chips[2].name, a + ", not timed yet, focus letter");
    EXPECT_FALSE(strip.chips[2].timed);
    EXPECT_EQ(std::count_if(strip.chips.begin(), strip.chips.end(),
                            [](const LetterChip& c) { return c.focus; }),
              1);
    EXPECT_EQ(strip.next, text::toUtf8(EN_ORDER()[6]));
    EXPECT_EQ(strip.nextName, strip.next + ", locked, opens next");

    rig.app->shell.showScreen("progress");
    rig.app->heatmap.setView(HeatView::speed);
    const auto shareOf = [&](const std::string& letter) -> std::optional<int> {
        for (const KeyView& key : rig.app->heatmap.board())
            if (key.base == text::toU32(letter)) return key.heatShare;
        return std::nullopt;
    };
    EXPECT_EQ(shareOf(e), 0) << "faster than 35 WPM";

    rig.app->settings.setTargetWpm(118);  // held at 120: 100 ms
    EXPECT_EQ(rig.app->store.data["settings"]["targetWpm"], 120);
    EXPECT_EQ(rig.app->settings.targetWpm(), 120);
    EXPECT_NEAR(rig.app->adaptive.strip().chips[0].fraction, 0.5, 1e-9);
    EXPECT_EQ(rig.app->adaptive.strip().chips[0].name, e + ", 60 WPM") << "the speed stays";
    EXPECT_GT(shareOf(e).value_or(0), 50) << "twice the target's time: the slow end";
    rig.app->settings.setTargetWpm(7);
    EXPECT_EQ(rig.app->settings.targetWpm(), 10);
}

TEST(AdaptiveRuns, EraseClearsTheAdaptiveState) {
    Json doc = englishTimedAt(350);
    doc["adaptive"] = {{"en", {{"included", 9}, {"pinned", "t"}, {"realWords", true}}}};
    doc["settings"]["targetWpm"] = 60;
    AdaptiveAppRig rig(doc);
    ASSERT_EQ(rig.app->adaptive.practice().includedCount(), 9u);
    rig.app->store.reset();
    rig.app.reset();
    rig.reboot();
    EXPECT_FALSE(rig.app->store.data["adaptive"].contains("en"));
    const AdaptivePractice practice = rig.app->adaptive.practice();
    EXPECT_EQ(practice.includedCount(), 6u);
    EXPECT_EQ(practice.pinned(), std::nullopt);
    EXPECT_FALSE(practice.realWords());
    EXPECT_EQ(practice.targetWpm(), 35);
}

TEST(AdaptiveRuns, TheDiagnosticStateShowsTheLetters) {
    Json doc = englishTimedAt(350);
    doc["adaptive"] = {{"en", {{"pinned", text::toUtf8(EN_ORDER()[1])}}}};
    doc["settings"]["targetWpm"] = 40;  // 300 ms
    AdaptiveAppRig rig(doc);
    const Json state = Json::parse(handleDiagRequest(*rig.app, R"({"cmd":"state"})"))["adaptive"];
    EXPECT_EQ(state["lang"], "en");
    EXPECT_EQ(state["order"].size(), EN_ORDER().size());
    ASSERT_EQ(state["included"].size(), 6u);
    EXPECT_EQ(state["included"][0], text::toUtf8(EN_ORDER()[0]));
    EXPECT_EQ(state["focus"], text::toUtf8(EN_ORDER()[1]));
    EXPECT_EQ(state["pinned"], text::toUtf8(EN_ORDER()[1]));
    EXPECT_EQ(state["confidence"][text::toUtf8(EN_ORDER()[0])], 0.857);  // 300 / 350
    EXPECT_EQ(state["targetWpm"], 40);
    EXPECT_EQ(state["realWords"], false);
}

// The key a toast names: the cap's capital in a Latin layout, the US legend of the position in
// an Arabic-script one, Shift where the letter needs it.
TEST(AdaptiveRuns, LetterKeyNames) {
    struct Case {
        Lang lang;
        char32_t letter;
        std::string name;
    };
    const Case cases[] = {
        {Lang::en, U'e', "E"},
        {Lang::tr, U'ı', "I"},
        {Lang::tr, U'i', "İ"},
        {Lang::tr, U'ş', "Ş"},
        {Lang::ug, U'\u06D0', "E"},        // ې
        {Lang::ar, U'\u0628', "F"},        // ب
        {Lang::ug, U'\u0698', "Shift+D"},  // ژ
        {Lang::en, U'\u0628', ""},         // no key types it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(letterKeyName(c.lang, c.letter), c.name)
            << langCode(c.lang) << " U+" << std::hex << +c.letter;
    }
}

}  // namespace
}  // namespace zv
