/*
 * Checks the keyboard heat map and the lists beside it by writing JSON straight into a store,
 * drawing, and reading back what the heat map offers for display. HeatRig joins a real engine, the
 * statistics and the heat map on one store, shell and bus; ListsRig adds mix-ups and pair times in
 * two languages. Data has to be in the store before the draw that should show it, whether that
 * draw comes from render(), setView(), a filter, a bus event or opening the progress screen. The
 * practice tests go on to the run that the engine starts and the screen that the shell then shows.
 */
#include <gtest/gtest.h>

#include "fakes.h"
#include "keyboard/layouts.h"
#include "progress/heatmap.h"
#include "text/utf.h"

namespace zv {
namespace {

// Members are built in the order declared, so stats has to stay above heatmap, which takes it in
// its constructor.
struct HeatRig : testing::EngineRig {
    Stats stats{store, shell, bus};
    Heatmap heatmap{store, shell, bus, engine, stats};
    int redraws = 0;

    // The language and its error map are stored before init(), and the redraw counter is attached
    // after it, so redraws counts just what a test itself sets off.
    explicit HeatRig(const std::string& lang, const Json& errors = Json::object()) {
        store.data["settings"]["lang"] = lang;
        store.data["errorMap"][lang] = errors;
        heatmap.init();
        heatmap.changed.add([this] { ++redraws; });
    }

    const KeyView& key(std::string_view code) const {
        for (const KeyView& k : heatmap.board()) {
            if (k.code == code) return k;
        }
        // An empty board also ends here, so a test that forgot to draw fails with the name of the
        // key it wanted.
        throw std::runtime_error("no key " + std::string(code));
    }

    // Joins the weak letters in their given order, so one string comparison checks both the choice
    // and the ranking.
    std::string weak() const {
        return text::toUtf8(std::u32string(heatmap.weak().begin(), heatmap.weak().end()));
    }
};

// The number of presses is hit + miss, and the miss rate is miss / (hit + miss): slot(9, 1) is 10
// presses at 10%.
Json slot(std::int64_t hit, std::int64_t miss) {
    return {{"hit", hit}, {"miss", miss}};
}

TEST(Heatmap, WhenTheBoardHasSomethingToShow) {
    struct Case {
        const char* name;
        Json errors;
        bool empty;
        const char* weak;
    };
    // A letter needs five presses to count: slot(0, 4) leaves the board empty, while slot(3, 2) is
    // enough. In the last case A misses 2 of 5 (40%) and a misses 1 of 10 (10%), hence "Aa" with
    // the worse one first.
    const std::vector<Case> cases = {
        {"no entries", Json::object(), true, ""},
        {"one letter pressed four times, missed each time", {{"a", slot(0, 4)}}, true, ""},
        {"digits and punctuation only",
         {{"1", slot(0, 9)}, {".", slot(1, 9)}, {" ", slot(5, 5)}},
         true,
         ""},
        {"every letter pressed enough, never missed",
         {{"a", slot(5, 0)}, {"s", slot(12, 0)}},
         false,
         ""},
        {"a missing count counts 0", {{"a", {{"miss", 5}}}, {"s", {{"hit", 7}}}}, false, "a"},
        {"capital A can be weak; it is its own key",
         {{"A", slot(3, 2)}, {"a", slot(9, 1)}},
         false,
         "Aa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeatRig rig("en", c.errors);
        rig.heatmap.render();
        EXPECT_EQ(rig.heatmap.empty(), c.empty);
        EXPECT_EQ(rig.heatmap.board().empty(), c.empty);
        EXPECT_EQ(rig.weak(), c.weak);
        // The button follows the weak letters and not the board: letters that were never missed
        // fill the board but leave nothing to practise.
        EXPECT_EQ(rig.heatmap.buttonEnabled(), !std::string(c.weak).empty());
    }
}

TEST(Heatmap, BoardTagsTintsAndDims) {
    HeatRig rig("en", {{"a", slot(9, 1)}, {"A", slot(0, 5)}, {"s", slot(5, 0)}, {"d", slot(1, 3)}});
    rig.heatmap.render();
    EXPECT_EQ(rig.key("KeyA").heatTag, "10%");  // the small a's rate, not the capital's
    EXPECT_EQ(rig.key("KeyA").heatShare, 9);    // 0.1 × 85, half up
    EXPECT_EQ(rig.key("KeyS").heatTag, "0%");
    EXPECT_TRUE(rig.key("KeyD").has(KEY_HEAT_NA));  // four presses: no rate yet
    EXPECT_TRUE(rig.key("KeyQ").has(KEY_HEAT_NA));
    EXPECT_FALSE(rig.key("Digit1").has(KEY_HEAT_NA));  // not a letter: plain

    // The Arabic lam-alef key holds two characters; no error-map key does.
    HeatRig ar("ar", {{"ل", slot(5, 5)}, {"ا", slot(5, 5)}, {"لا", slot(0, 9)}});
    ar.heatmap.render();
    // The nine misses stored under the two-character text give KeyB no rate.
    EXPECT_TRUE(ar.key("KeyB").has(KEY_HEAT_NA));
    // 5 misses in 10 presses make 50, written in Western digits with the Arabic percent sign
    // U+066A.
    EXPECT_EQ(ar.key("KeyG").heatTag, "50\u066A");  // ل
}

TEST(Heatmap, WeakestFiveWithTiesByTheInterfaceLanguagesCollation) {
    // ç and d tie; Turkish collation puts d after ç, so d goes first (code points would not).
    HeatRig rig("tr", {{"a", slot(5, 5)},
                       {"ç", slot(6, 4)},
                       {"d", slot(6, 4)},
                       {"e", slot(7, 3)},
                       {"f", slot(8, 2)},
                       {"g", slot(9, 1)},
                       {"h", slot(19, 1)}});
    // The rates are 50, 40, 40, 30, 20, 10 and 5 percent, so the cut at five drops g and h.
    rig.heatmap.render();
    EXPECT_EQ(rig.weak(), "adçef");
}

// A run of an own text counts letters its layout has no key for (é in English, ş typed from a
// Turkish text in an English run); the drill cannot ask for them.
TEST(Heatmap, TheDrillTakesOnlyLettersTheLayoutTypes) {
    HeatRig rig("en", {{"é", slot(0, 9)},
                       {"ş", slot(1, 9)},
                       {"\u0628", slot(0, 5)},
                       {"q", slot(1, 4)},
                       {"z", slot(2, 3)}});
    rig.heatmap.render();
    // The three letters without an English key have the worst rates (100, 90 and 100 percent), so
    // they have to be dropped before the ranking is cut. What remains is q at 80% and z at 60%.
    EXPECT_EQ(rig.weak(), "qz");
    rig.heatmap.practiseWeak();
    ASSERT_NE(rig.engine.run(), nullptr);
    // Spaces are let through because they separate the words of the drill and are not letters
    // under practice.
    for (char32_t c : rig.engine.run()->chars) {
        EXPECT_TRUE(c == U' ' || keyFor(Lang::en, std::u32string(1, c)))
            << static_cast<std::uint32_t>(c);
    }
}

TEST(Heatmap, WeakPractiseStartsTheDrillAndShowsHome) {
    HeatRig rig("en", {{"q", slot(1, 4)}, {"z", slot(2, 3)}});
    // Opening the progress screen draws the heat map, so the weak letters are known without a call
    // to render().
    rig.shell.showScreen(Screen::progress);
    rig.heatmap.practiseWeak();
    ASSERT_NE(rig.engine.run(), nullptr);
    EXPECT_EQ(rig.engine.run()->mode, "weak");
    EXPECT_EQ(langCode(rig.engine.run()->lang), "en");
    EXPECT_NE(text::toUtf8(rig.engine.run()->chars).find('q'), std::string::npos);
    EXPECT_EQ(rig.shell.screen(), Screen::home);

    // With no weak letter the call does nothing at all: no run starts and the learner stays on the
    // progress screen.
    HeatRig none("en");
    none.shell.showScreen(Screen::progress);
    none.heatmap.practiseWeak();
    EXPECT_EQ(none.engine.run(), nullptr);
    EXPECT_EQ(none.shell.screen(), Screen::progress);
}

TEST(Heatmap, RedrawsOnOpeningAndOnlyWhileShown) {
    HeatRig rig("en", {{"a", slot(1, 4)}});
    SessionResult run;
    run.lang = "en";
    // Both events arrive while the progress screen is hidden and must cost no redraw. The stored
    // language is still "en", so opening the screen afterwards shows the English letters.
    rig.bus.sessionRecorded.emit(run);
    rig.bus.langChanged.emit("tr");
    EXPECT_EQ(rig.redraws, 0);

    rig.shell.showScreen(Screen::progress);
    EXPECT_EQ(rig.redraws, 1);
    EXPECT_EQ(rig.weak(), "a");

    // A language change redraws in the new language's layout and error map.
    rig.store.data["settings"]["lang"] = "tr";
    // Setting and error map are changed before the event, because the redraw it causes reads them
    // from the store.
    rig.store.data["errorMap"]["tr"] = {{"ı", slot(0, 5)}};
    rig.bus.langChanged.emit("tr");
    EXPECT_EQ(rig.redraws, 2);
    EXPECT_EQ(rig.weak(), "ı");
    rig.bus.sessionRecorded.emit(run);
    rig.heatmap.tabPressed();
    // One redraw for the recorded session and one for the pressed tab, on top of the earlier two.
    EXPECT_EQ(rig.redraws, 4);
}

// Here n is the number of timed presses and ms their smoothed mean; the best time plays no part in
// these tests.
Json timed(std::int64_t n, double ms) {
    return {{"n", n}, {"ms", ms}, {"best", ms}};
}

// The tag is words per minute, 12000 / ms: 150 ms gives 80 and 600 ms gives 20. The tint grows
// with the time beyond TARGET_MS, and a key at or below the target gets none.
TEST(HeatmapSpeed, TheSpeedViewTintsTagsAndDims) {
    HeatRig rig("en", {{"a", slot(5, 5)}});
    rig.store.data["keyTimes"]["en"] = {{"a", timed(20, 150)},       {"s", timed(20, 600)},
                                        {"f", timed(12, TARGET_MS)}, {"d", timed(4, 900)},
                                        {"G", timed(30, 900)},       {"1", timed(30, 800)}};
    rig.heatmap.setView(HeatView::speed);
    EXPECT_FALSE(rig.heatmap.empty());
    EXPECT_EQ(rig.key("KeyA").heatTag, "80");
    EXPECT_EQ(rig.key("KeyA").heatShare, 0);  // faster than the target: untinted
    EXPECT_EQ(rig.key("KeyF").heatTag, "35");
    EXPECT_EQ(rig.key("KeyF").heatShare, 0);
    EXPECT_EQ(rig.key("KeyS").heatTag, "20");
    EXPECT_EQ(rig.key("KeyS").heatShare, 64);          // (600 / 342.9 − 1) × 85, half up
    EXPECT_TRUE(rig.key("KeyD").has(KEY_HEAT_NA));     // four timed presses
    EXPECT_TRUE(rig.key("KeyG").has(KEY_HEAT_NA));     // the capital's time is not the key's
    EXPECT_FALSE(rig.key("Digit1").has(KEY_HEAT_NA));  // not a letter: plain
    EXPECT_TRUE(rig.key("Digit1").heatTag.empty());
    // KeyD, with too few presses, and the digit key are missing here, since they have no speed to
    // show.
    const std::vector<std::pair<std::string_view, int>> tags{
        {"KeyA", 80}, {"KeyS", 20}, {"KeyF", 35}};
    EXPECT_EQ(rig.heatmap.speedTags(), tags);

    // Back on Errors the board shows miss rates; the speed tags stay known.
    rig.heatmap.setView(HeatView::errors);
    EXPECT_EQ(rig.key("KeyA").heatTag, "50%");
    EXPECT_EQ(rig.heatmap.speedTags(), tags);

    // Arabic: the lam-alef key has no time of its own.
    HeatRig ar("ar");
    ar.store.data["keyTimes"]["ar"] = {{"ل", timed(9, 686)}, {"لا", timed(9, 300)}};
    ar.heatmap.setView(HeatView::speed);
    // 12000 / 686 is 17.49, which rounds down to 17. The time is just over twice the target, so
    // the tint is held at its full 85.
    EXPECT_EQ(ar.key("KeyG").heatTag, "17");
    EXPECT_EQ(ar.key("KeyG").heatShare, 85);
    EXPECT_TRUE(ar.key("KeyB").has(KEY_HEAT_NA));
}

TEST(HeatmapSpeed, EachViewIsEmptyWithoutItsOwnData) {
    HeatRig errorsOnly("en", {{"a", slot(5, 5)}});
    errorsOnly.heatmap.setView(HeatView::speed);
    EXPECT_TRUE(errorsOnly.heatmap.empty());
    EXPECT_TRUE(errorsOnly.heatmap.board().empty());
    // The weak letters come from the error map whichever view is chosen, so an empty speed board
    // does not disable their practice.
    EXPECT_TRUE(errorsOnly.heatmap.buttonEnabled()) << "the weak letters stay";

    HeatRig speedOnly("en");
    speedOnly.store.data["keyTimes"]["en"] = {{"a", timed(5, 200)}};
    speedOnly.heatmap.render();
    EXPECT_TRUE(speedOnly.heatmap.empty());
    speedOnly.heatmap.setView(HeatView::speed);
    EXPECT_FALSE(speedOnly.heatmap.empty());
    // render() and setView() redraw once each although the progress screen was never opened; being
    // hidden holds back the bus events, not direct calls.
    EXPECT_EQ(speedOnly.redraws, 2);
}

// A document with mix-ups and pair times in English and Arabic.
struct ListsRig : HeatRig {
    explicit ListsRig(const std::string& ui) : HeatRig(ui) {
        store.data["mixups"] = {{"en", {{"e", {{"r", 7}, {"w", 1}}}, {"a", {{"s", 2}}}}},
                                {"ar", {{"ى", {{"ي", 12}, {"ئ", 2}}}, {"ب", {{"ت", 3}}}}}};
        store.data["pairTimes"] = {
            {"en", {{"st", timed(9, 640)}, {"th", timed(12, 300)}, {"qu", timed(4, 999)}}},
            {"ar", {{"لا", timed(8, 412)}, {"من", timed(5, 405)}}}};
        // Opening the screen draws the lists, so it has to come after the data is stored.
        shell.showScreen(Screen::progress);
    }
    std::string mixups() const {
        std::string out;
        for (const MixupRow& row : heatmap.mixups())
            out += row.mixup.expected + row.mixup.typed + row.countText + " ";
        return out;
    }
    std::string pairs() const {
        std::string out;
        for (const PairRow& row : heatmap.pairs()) out += row.pair.pair + " " + row.timeText + ", ";
        return out;
    }
};

TEST(HeatmapLists, FollowTheFilterAndMergeUnderAll) {
    ListsRig rig("en");
    EXPECT_TRUE(rig.heatmap.listsCoverAll());
    // The list holds five rows, so the sixth mix-up, w for e with a count of 1, falls out. The two
    // rows with a count of 2 stand in language order, Arabic before English.
    EXPECT_EQ(rig.mixups(), "ىي12× er7× بت3× ىئ2× as2× ");
    EXPECT_EQ(rig.pairs(), "st 640 ms, لا 412 ms, من 405 ms, th 300 ms, ");
    EXPECT_EQ(rig.heatmap.mixups()[0].langText, "العربية");
    EXPECT_EQ(rig.heatmap.mixups()[1].langText, "English");

    // The rig has already drawn once on opening the screen, so the filter's redraw is measured
    // against the count so far.
    const int before = rig.redraws;
    rig.stats.setFilter("en");
    EXPECT_EQ(rig.redraws, before + 1) << "a filter chip redraws the lists";
    EXPECT_FALSE(rig.heatmap.listsCoverAll());
    // With the Arabic rows filtered out there is room for w typed for e, which the merged list had
    // cut off.
    EXPECT_EQ(rig.mixups(), "er7× as2× ew1× ");
    EXPECT_EQ(rig.pairs(), "st 640 ms, th 300 ms, ");  // qu: four presses

    rig.stats.setFilter("tr");
    EXPECT_TRUE(rig.heatmap.mixups().empty());
    EXPECT_TRUE(rig.heatmap.pairs().empty());
    EXPECT_FALSE(rig.heatmap.pairsEnabled());
}

// The counts in words take the interface language's plural forms: the Arabic dual stands alone.
TEST(HeatmapLists, CountsInWordsTakeThePluralForms) {
    struct Case {
        const char* ui;
        std::int64_t count;
        const char* tip;
    };
    const std::vector<Case> cases = {
        {"en", 1, "“r” typed for “e”: 1 time"},
        {"en", 12, "“r” typed for “e”: 12 times"},
        {"tr", 3, "«e» yerine «r» yazıldı: 3 kez"},
        {"ar", 1, "كتبت «r» بدل «e»: 1 مرة"},
        {"ar", 2, "كتبت «r» بدل «e»: مرتين"},
        {"ar", 3, "كتبت «r» بدل «e»: 3 مرات"},
        {"ar", 11, "كتبت «r» بدل «e»: 11 مرة"},
        {"ug", 2, "«e» نىڭ ئورنىغا «r» بېسىلدى: 2 قېتىم"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.ui << " " << c.count);
        // The mix-up is an English one throughout; just the interface language changes, which
        // shows that the wording follows the interface and not the language practised.
        HeatRig rig(c.ui);
        rig.store.data["mixups"] = {{"en", {{"e", {{"r", c.count}}}}}};
        rig.heatmap.render();
        ASSERT_EQ(rig.heatmap.mixups().size(), 1u);
        EXPECT_EQ(rig.heatmap.mixups()[0].tip, c.tip);
    }
    ListsRig ar("ar");
    ar.heatmap.render();
    // Arabic plural forms go by the last two digits: 405 ends in 05 and takes the form for 3 to
    // 10, while 640, 412 and 300 take the other one.
    EXPECT_EQ(ar.pairs(),
              "st 640 ملي ثانية, لا 412 ملي ثانية, من 405 ملي ثوان, th 300 ملي ثانية, ");
}

TEST(HeatmapPairs, PractiseDrillsTheFilteredLanguageOrTheInterfaces) {
    ListsRig rig("ar");
    // The filter wins over the Arabic interface, so the drill below has to be in English.
    rig.stats.setFilter("en");
    ASSERT_TRUE(rig.heatmap.pairsEnabled());
    rig.heatmap.practisePairs();
    ASSERT_NE(rig.engine.run(), nullptr);
    EXPECT_EQ(rig.engine.run()->mode, "pairs");
    EXPECT_EQ(langCode(rig.engine.run()->lang), "en");
    const std::string text = text::toUtf8(rig.engine.run()->chars);
    // The text up to the first space is the first word of the drill, and it has to contain the
    // slowest pair.
    EXPECT_EQ(text.substr(0, text.find(' ')).find("st") != std::string::npos, true)
        << "opens with the slowest pair: " << text;
    EXPECT_EQ(rig.shell.screen(), Screen::home);

    // Under "all", the interface language's pairs.
    rig.shell.showScreen(Screen::progress);
    rig.stats.setFilter("all");
    rig.heatmap.practisePairs();
    EXPECT_EQ(langCode(rig.engine.run()->lang), "ar");
    EXPECT_NE(text::toUtf8(rig.engine.run()->chars).find("لا"), std::string::npos);

    // Nothing to drill in Turkish: no run, the screen stays.
    HeatRig none("tr");
    none.shell.showScreen(Screen::progress);
    // A mix-up of a character the layout has no key for gives nothing to drill.
    none.store.data["mixups"] = {{"tr", {{"ب", {{"e", 9}}}}}};
    none.heatmap.render();
    EXPECT_FALSE(none.heatmap.pairsEnabled());
    none.heatmap.practisePairs();
    EXPECT_EQ(none.engine.run(), nullptr);
    EXPECT_EQ(none.shell.screen(), Screen::progress);

    // Mixed-up letters alone are enough.
    none.store.data["mixups"] = {{"tr", {{"ı", {{"i", 9}}}}}};
    // Changing the store sends no event, so the lists and the button stay as they were until
    // render() reads the data again.
    none.heatmap.render();
    EXPECT_TRUE(none.heatmap.pairsEnabled());
}

}  // namespace
}  // namespace zv
