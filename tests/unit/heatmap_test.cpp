#include <gtest/gtest.h>

#include "fakes.h"
#include "keyboard/layouts.h"
#include "progress/heatmap.h"
#include "text/utf.h"

namespace zv {
namespace {

struct HeatRig : testing::EngineRig {
    Stats stats{store, shell, bus};
    Heatmap heatmap{store, shell, bus, engine, stats};
    int redraws = 0;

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
        throw std::runtime_error("no key " + std::string(code));
    }

    std::string weak() const {
        return text::toUtf8(std::u32string(heatmap.weak().begin(), heatmap.weak().end()));
    }
};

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
    EXPECT_TRUE(ar.key("KeyB").has(KEY_HEAT_NA));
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
    EXPECT_EQ(rig.weak(), "qz");
    rig.heatmap.practiseWeak();
    ASSERT_NE(rig.engine.run(), nullptr);
    for (char32_t c : rig.engine.run()->chars) {
        EXPECT_TRUE(c == U' ' || keyFor(Lang::en, std::u32string(1, c)))
            << static_cast<std::uint32_t>(c);
    }
}

TEST(Heatmap, WeakPractiseStartsTheDrillAndShowsHome) {
    HeatRig rig("en", {{"q", slot(1, 4)}, {"z", slot(2, 3)}});
    rig.shell.showScreen(Screen::progress);
    rig.heatmap.practiseWeak();
    ASSERT_NE(rig.engine.run(), nullptr);
    EXPECT_EQ(rig.engine.run()->mode, "weak");
    EXPECT_EQ(langCode(rig.engine.run()->lang), "en");
    EXPECT_NE(text::toUtf8(rig.engine.run()->chars).find('q'), std::string::npos);
    EXPECT_EQ(rig.shell.screen(), Screen::home);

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
    rig.bus.sessionRecorded.emit(run);
    rig.bus.langChanged.emit("tr");
    EXPECT_EQ(rig.redraws, 0);

    rig.shell.showScreen(Screen::progress);
    EXPECT_EQ(rig.redraws, 1);
    EXPECT_EQ(rig.weak(), "a");

    // A language change redraws in the new language's layout and error map.
    rig.store.data["settings"]["lang"] = "tr";
    rig.store.data["errorMap"]["tr"] = {{"ı", slot(0, 5)}};
    rig.bus.langChanged.emit("tr");
    EXPECT_EQ(rig.redraws, 2);
    EXPECT_EQ(rig.weak(), "ı");
    rig.bus.sessionRecorded.emit(run);
    rig.heatmap.tabPressed();
    EXPECT_EQ(rig.redraws, 4);
}

}  // namespace
}  // namespace zv
