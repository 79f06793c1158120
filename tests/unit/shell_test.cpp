/*
 * These tests drive the shell through a rig of fakes and check what a caller can observe: the
 * current screen, the lock that open layers put on typing, the toasts, the derived appearance, day
 * keys and outside addresses. Each test builds its own rig, so no layer, timer or setting carries
 * over. Time moves only when a test advances the fake scheduler or sets the fake clock, which
 * makes exact millisecond and calendar limits testable. Settings are written straight into the
 * store, and the shell takes them up when applyAppearance runs.
 */
#include <gtest/gtest.h>

#include "fakes.h"

namespace zv {
namespace {

// Loads the store first, then records the id of every screenChanged signal in order. Tests can
// therefore tell a repeated signal from none at all, which the current screen alone would not
// show.
struct ShellRig : testing::ShellParts {
    std::vector<std::string> screens;

    ShellRig() {
        store.load();
        bus.screenChanged.on([this](const std::string& id) { screens.push_back(id); });
    }
};

// A repeated id still signals, so "home" appears twice. "settings" is no screen id here: it adds
// no entry and leaves the screen at lessons.
TEST(Shell, ShowScreenEmitsOnEveryCallAndIgnoresUnknownIds) {
    ShellRig rig;
    rig.shell.showScreen("home");
    rig.shell.showScreen("home");
    rig.shell.showScreen("lessons");
    rig.shell.showScreen("settings");
    EXPECT_EQ(rig.screens, (std::vector<std::string>{"home", "home", "lessons"}));
    EXPECT_EQ(rig.shell.screen(), Screen::lessons);
}

TEST(Shell, OverlayLockFollowsTheDialogAndThePanel) {
    ShellRig rig;
    EXPECT_FALSE(rig.shell.uiLocked());
    rig.shell.openModal();
    EXPECT_TRUE(rig.shell.uiLocked());
    // The panel opens before the dialog closes, so the two overlap. A lock kept as a single flag
    // and cleared by closeModal would fail the next check.
    rig.shell.setPanelOpen(true);
    rig.shell.closeModal();
    EXPECT_TRUE(rig.shell.uiLocked()) << "the panel still holds the lock";
    rig.shell.setPanelOpen(false);
    EXPECT_FALSE(rig.shell.uiLocked());
    rig.shell.setTestMenuShown(true);
    EXPECT_FALSE(rig.shell.uiLocked()) << "the test menu does not lock";
    rig.shell.setShortcutsShown(true);
    EXPECT_TRUE(rig.shell.uiLocked()) << "no key types behind the list of shortcuts";
    rig.shell.setShortcutsShown(false);
    rig.shell.setTestMenuShown(false);

    // A press on the overlay closes the panel and then the dialog.
    rig.shell.openModal();
    rig.shell.setPanelOpen(true);
    rig.shell.pressOverlay();
    EXPECT_FALSE(rig.shell.panelOpen());
    EXPECT_FALSE(rig.shell.resultOpen());
    EXPECT_FALSE(rig.shell.uiLocked());
}

// Each Escape takes exactly one step of the chain.
TEST(Shell, EscapeChain) {
    // Every layer is open at once, on a screen other than home, so the order in which Escape
    // removes them shows the priority: shortcuts, dialog, panel, test menu, then the return home.
    ShellRig rig;
    rig.shell.showScreen("progress");
    rig.shell.setTestMenuShown(true);
    rig.shell.setPanelOpen(true);
    rig.shell.openModal();
    rig.shell.setShortcutsShown(true);
    // Drops the "progress" entry made during setup, so the later comparisons see only signals
    // caused by Escape.
    rig.screens.clear();

    EXPECT_TRUE(rig.shell.escape());
    EXPECT_FALSE(rig.shell.shortcutsShown()) << "the list of shortcuts lies above the dialog";
    EXPECT_TRUE(rig.shell.resultOpen());
    rig.shell.escape();
    EXPECT_FALSE(rig.shell.resultOpen());
    EXPECT_TRUE(rig.shell.panelOpen());
    rig.shell.escape();
    EXPECT_FALSE(rig.shell.panelOpen());
    EXPECT_TRUE(rig.shell.testMenuShown());
    rig.shell.escape();
    EXPECT_FALSE(rig.shell.testMenuShown());
    EXPECT_EQ(rig.shell.screen(), Screen::progress);
    rig.shell.escape();
    EXPECT_EQ(rig.shell.screen(), Screen::home);
    EXPECT_EQ(rig.screens, std::vector<std::string>{"home"});
    // The false result tells the caller that the key was not used. No second "home" signal may
    // follow either.
    EXPECT_FALSE(rig.shell.escape()) << "home with nothing open: the key goes on to the view";
    EXPECT_EQ(rig.screens, std::vector<std::string>{"home"});
}

// A toast is marked out 3200 ms after it appears and removed 450 ms later, at 3650 ms. The second
// starts at 1000 ms, so its own limits fall at 4200 and 4650 ms.
TEST(Shell, ToastsStackAndLeaveOnTheirOwnTimers) {
    ShellRig rig;
    rig.shell.toast("<b>saved</b>", "\U0001F4E5");
    rig.scheduler.advance(1000);
    rig.shell.toast("second");
    // An assertion that stops the test, because the lines below index both entries.
    ASSERT_EQ(rig.shell.toasts().size(), 2u);
    EXPECT_EQ(rig.shell.toasts()[0].msg, "<b>saved</b>") << "kept as plain text";
    EXPECT_EQ(rig.shell.toasts()[1].icon, "\u2726") << "default icon, newest last";

    rig.scheduler.advance(2199);  // 3199 ms after the first
    EXPECT_FALSE(rig.shell.toasts()[0].out);
    rig.scheduler.advance(1);
    EXPECT_TRUE(rig.shell.toasts()[0].out);
    EXPECT_FALSE(rig.shell.toasts()[1].out);
    // Reaches 3649 ms, one short of removal: the first toast is already out but still in the list.
    rig.scheduler.advance(449);
    EXPECT_EQ(rig.shell.toasts().size(), 2u);
    rig.scheduler.advance(1);  // 3650 ms after the first
    ASSERT_EQ(rig.shell.toasts().size(), 1u);
    EXPECT_EQ(rig.shell.toasts()[0].msg, "second");
    // Reaches 4650 ms, exactly the second toast's removal. The timer count then shows that nothing
    // stays scheduled once the list is empty.
    rig.scheduler.advance(1000);
    EXPECT_TRUE(rig.shell.toasts().empty());
    EXPECT_EQ(rig.scheduler.pendingTimers(), 0u);
}

TEST(Shell, AppearanceFollowsTheSettings) {
    // Each row gives only the settings that differ from the loaded defaults, plus the full result
    // expected. A default Appearance stands for the dark, right-to-left "ug" look.
    struct Case {
        const char* name;
        Json settings;
        bool systemDark;
        Appearance expected;
    };
    const Case cases[] = {
        {"defaults", Json::object(), true, Appearance{}},
        {"arabic is right to left",
         {{"lang", "ar"}},
         true,
         Appearance{"atlas", "dark", "normal", true, true, true, "ar", true}},
        {"turkish is left to right",
         {{"lang", "tr"}},
         true,
         Appearance{"atlas", "dark", "normal", true, true, true, "tr", false}},
        {"aids off",
         {{"showKeyboard", false}, {"showLatinHints", false}, {"showFingers", false}},
         true,
         Appearance{"atlas", "dark", "normal", false, false, false, "ug", true}},
        {"light",
         {{"mode", "light"}, {"theme", "anar"}, {"fontSize", "large"}},
         true,
         Appearance{"anar", "light", "large", true, true, true, "ug", true}},
        {"system dark", {{"mode", "system"}}, true, Appearance{}},
        {"system light",
         {{"mode", "system"}, {"lang", "en"}},
         false,
         Appearance{"atlas", "light", "normal", true, true, true, "en", false}},
        {"unknown language reads as ug", {{"lang", "fr"}}, true, Appearance{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShellRig rig;
        // Merges the row's keys over the defaults, so settings the row does not name keep their
        // loaded values.
        rig.store.data["settings"].update(c.settings);
        rig.shell.setSystemPrefersDark(c.systemDark);
        rig.shell.applyAppearance();
        const Appearance& a = rig.shell.appearance();
        // Fields are compared one by one, so a failure names the field as well as the traced row.
        EXPECT_EQ(a.theme, c.expected.theme);
        EXPECT_EQ(a.mode, c.expected.mode);
        EXPECT_EQ(a.fontsize, c.expected.fontsize);
        EXPECT_EQ(a.latin, c.expected.latin);
        EXPECT_EQ(a.kb, c.expected.kb);
        EXPECT_EQ(a.fingers, c.expected.fingers);
        EXPECT_EQ(a.lang, c.expected.lang);
        EXPECT_EQ(a.rtl, c.expected.rtl);
    }
}

TEST(Shell, SystemModeFollowsTheOperatingSystemLive) {
    ShellRig rig;
    rig.store.data["settings"]["mode"] = "system";
    rig.shell.applyAppearance();
    EXPECT_EQ(rig.shell.appearance().mode, "dark");
    // No applyAppearance follows: in system mode the change of preference alone must update the
    // mode.
    rig.shell.setSystemPrefersDark(false);
    EXPECT_EQ(rig.shell.appearance().mode, "light");

    rig.store.data["settings"]["mode"] = "dark";
    rig.shell.applyAppearance();
    // Ends on false, the value that would give "light" if the explicit "dark" were not respected.
    rig.shell.setSystemPrefersDark(true);
    rig.shell.setSystemPrefersDark(false);
    EXPECT_EQ(rig.shell.appearance().mode, "dark") << "an explicit mode ignores the system";
}

// Offsets count calendar days across month and year ends: the day before 1 March is the 28th in
// 2026 but the 29th in the leap year 2024. Years are padded to four digits, so 987 gives "0987"
// and the keys keep one width.
TEST(Shell, DayKeys) {
    struct Case {
        CivilDate today;
        int offset;
        const char* key;
    };
    for (const Case& c :
         {Case{{2026, 3, 7}, 0, "2026-03-07"}, Case{{2026, 3, 7}, -1, "2026-03-06"},
          Case{{2026, 3, 1}, -1, "2026-02-28"}, Case{{2024, 3, 1}, -1, "2024-02-29"},
          Case{{2027, 1, 1}, -1, "2026-12-31"}, Case{{2026, 12, 31}, 1, "2027-01-01"},
          Case{{987, 6, 5}, 0, "0987-06-05"}}) {
        ShellRig rig;
        rig.clock.setToday(c.today);
        EXPECT_EQ(rig.shell.todayStr(c.offset), c.key);
    }
}

TEST(Shell, OnlyWebMailAndTelephoneAddressesAreOpened) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://orvanta.example/", true},
        {"http://orvanta.example", true},
        {"HTTPS://orvanta.example/a?b=c#d", true},
        {"mailto:hello@orvanta.example", true},
        {"tel:+15550100", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://orvanta.example", false},
        {"/usr/bin/xterm", false},
        {"orvanta.example", false},
        {"https:", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"mailto:", false},
        {"https://orvanta.example/ --new-window", false},
        {"https://orvanta.example/\n", false},
        {"", false},
        {"data:text/html,hi", false},
    };
    for (const Case& c : cases) {
        // A fresh rig for each row starts the opener's list empty, so its size speaks for this
        // address alone.
        ShellRig rig;
        EXPECT_EQ(rig.shell.openExternal(c.url), c.allowed) << c.url;
        // The return value and the effect must agree: a refused address never reaches the opener.
        EXPECT_EQ(rig.opener.opened.size(), c.allowed ? 1u : 0u) << c.url;
    }
}

}  // namespace
}  // namespace zv
