// The window's shortcuts: each leaves a run without typing into it, in every practice layout,
// and the result dialog keeps the learner until it closes.
#include <gtest/gtest.h>

#include "app/diagnostics.h"
#include "app/shortcuts.h"
#include "app_rig.h"

namespace zv {
namespace {

struct ShortcutRig : testing::AppRigBase {
    explicit ShortcutRig(std::string lang = "en") {
        boot(R"({"settings":{"lang":")" + lang + R"("}})");
    }
    bool press(std::string_view code, std::string_view text, bool ctrl = true) {
        return app->handleKeyPress(KeyPress{code, text, false, ctrl, false, false});
    }
    std::size_t typed() const { return app->engine.run()->i + app->engine.run()->misses; }
    // Types the run's next character by its own text, as a layout that has it would.
    void typeOne() {
        const std::string ch(1, static_cast<char>(app->engine.run()->chars[app->engine.run()->i]));
        app->handleKeyPress(KeyPress{"KeyA", ch});
    }
};

// What each key does from a run with two characters typed; the text Ctrl gives with a letter is
// its control character, as the system hands it over.
TEST(Shortcuts, EachLeavesTheRunWithoutTypingIntoIt) {
    struct Case {
        const char* name;
        std::string_view code, text;
        bool ctrl;
        std::function<void(const App&)> check;
    };
    const std::vector<Case> cases{
        {"settings", "Comma", ",", true, [](const App& a) { EXPECT_TRUE(a.shell.panelOpen()); }},
        {"lessons", "KeyL", "\x0c", true,
         [](const App& a) { EXPECT_EQ(a.shell.screen(), Screen::lessons); }},
        {"progress", "KeyP", "\x10", true,
         [](const App& a) { EXPECT_EQ(a.shell.screen(), Screen::progress); }},
        {"test menu", "KeyT", "\x14", true,
         [](const App& a) { EXPECT_TRUE(a.shell.testMenuShown()); }},
        {"help", "F1", "", false, [](const App& a) { EXPECT_TRUE(a.shell.shortcutsShown()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShortcutRig rig;
        rig.typeOne();
        rig.typeOne();
        ASSERT_EQ(rig.typed(), 2u);
        EXPECT_TRUE(rig.press(c.code, c.text, c.ctrl)) << "the key is taken";
        c.check(*rig.app);
        EXPECT_EQ(rig.typed(), 2u) << "nothing typed";
    }
}

TEST(Shortcuts, NewTextAndRestartStartAFreshRunAtHome) {
    ShortcutRig rig;
    rig.typeOne();
    const std::string before =
        Json::parse(handleDiagRequest(*rig.app, R"({"cmd":"state"})"))["run"]["text"];
    rig.press("KeyR", "\x12");
    EXPECT_EQ(rig.app->engine.run()->i, 0u);
    EXPECT_EQ(Json::parse(handleDiagRequest(*rig.app, R"({"cmd":"state"})"))["run"]["text"], before)
        << "restart keeps the text";

    rig.app->settings.openPanel();
    rig.app->shell.showScreen(Screen::progress);
    rig.typeOne();
    rig.press("KeyN", "\x0e");
    EXPECT_FALSE(rig.app->shell.panelOpen());
    EXPECT_EQ(rig.app->shell.screen(), Screen::home);
    EXPECT_EQ(rig.app->engine.run()->i, 0u);
    EXPECT_EQ(rig.app->engine.run()->mode, "free");
}

// Under the Arabic-script layouts Ctrl+L is the key where L is on a US board, and Ctrl+, also
// the key that types a comma where the layout puts it elsewhere (Turkish Q).
TEST(Shortcuts, GoByTheKeysPlaceOrTheCommaItTypes) {
    EXPECT_EQ(shortcutOf(KeyPress{"KeyL", "\x0c", false, true}), Shortcut::lessons);
    EXPECT_EQ(shortcutOf(KeyPress{"Backslash", ",", false, true}), Shortcut::settings);
    EXPECT_EQ(shortcutOf(KeyPress{"Comma", "\xc3\xb6", false, true}), Shortcut::settings);
    EXPECT_EQ(shortcutOf(KeyPress{"KeyL", "l"}), std::nullopt) << "no Ctrl: a letter to type";
    EXPECT_EQ(shortcutOf(KeyPress{"KeyL", "L", true, true}), std::nullopt) << "Ctrl+Shift";
    EXPECT_EQ(shortcutOf(KeyPress{"KeyL", "", false, true, true}), std::nullopt) << "Ctrl+Alt";
    EXPECT_EQ(shortcutOf(KeyPress{"F1", "", false, true}), std::nullopt) << "Ctrl+F1";
}

TEST(Shortcuts, TogglesCloseWhatTheyOpened) {
    ShortcutRig rig;
    rig.press("Comma", ",");
    rig.press("Comma", ",");
    EXPECT_FALSE(rig.app->shell.panelOpen());
    rig.press("KeyT", "\x14");
    rig.press("KeyT", "\x14");
    EXPECT_FALSE(rig.app->shell.testMenuShown());
    rig.press("F1", "", false);
    rig.press("F1", "", false);
    EXPECT_FALSE(rig.app->shell.shortcutsShown());
    // Opening the panel takes down the floating layers under it.
    rig.press("KeyT", "\x14");
    rig.press("Comma", ",");
    EXPECT_FALSE(rig.app->shell.testMenuShown());
    EXPECT_TRUE(rig.app->shell.panelOpen());
}

TEST(Shortcuts, TheResultDialogKeepsTheLearnerButTheListOpens) {
    ShortcutRig rig;
    rig.app->shell.openModal();
    for (auto [code, text] : {std::pair{"Comma", ","}, {"KeyL", "\x0c"}, {"KeyN", "\x0e"}}) {
        EXPECT_TRUE(rig.press(code, text));
    }
    EXPECT_FALSE(rig.app->shell.panelOpen());
    EXPECT_EQ(rig.app->shell.screen(), Screen::home);
    rig.press("F1", "", false);
    EXPECT_TRUE(rig.app->shell.shortcutsShown());
    rig.app->handleKeyPress(KeyPress{"Escape", "\x1b"});
    EXPECT_FALSE(rig.app->shell.shortcutsShown());
    EXPECT_TRUE(rig.app->shell.resultOpen()) << "Escape closed the list alone";
}

TEST(Shortcuts, EscapeWithNothingOpenAtHomeIsLeftToTheView) {
    ShortcutRig rig;
    EXPECT_FALSE(rig.app->handleKeyPress(KeyPress{"Escape", "\x1b"}));
    rig.app->shell.showScreen(Screen::lessons);
    EXPECT_TRUE(rig.app->handleKeyPress(KeyPress{"Escape", "\x1b"}));
}

TEST(Shortcuts, TheStateTellsTheListAndTheFocusedView) {
    ShortcutRig rig;
    rig.press("F1", "", false);
    const Json state =
        Json::parse(handleDiagRequest(*rig.app, R"({"cmd":"state"})", DiagViews{"btn-restart"}));
    EXPECT_EQ(state["shortcuts"], true);
    EXPECT_EQ(state["focus"], "btn-restart");
    EXPECT_EQ(Json::parse(handleDiagRequest(*rig.app, R"({"cmd":"state"})"))["focus"], "");
}

}  // namespace
}  // namespace zv
