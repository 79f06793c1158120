#pragma once
// The shell's state and operations: the screen router, the overlay lock, toasts, the appearance
// attributes of the root view, day keys, the Escape chain and the check of outward links.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "core/bus.h"
#include "core/lang.h"
#include "core/observers.h"
#include "core/platform.h"
#include "core/store.h"

namespace zv {

enum class Screen : std::uint8_t { home, lessons, progress };

std::string_view screenId(Screen screen);
std::optional<Screen> parseScreen(std::string_view id);

struct Toast {
    std::uint64_t id = 0;
    std::string icon;
    std::string msg;   // plain text, never markup
    bool out = false;  // leaving: fades and slides up
};

// The attributes every view's look reads.
struct Appearance {
    std::string theme = "atlas";
    std::string mode = "dark";  // resolved: dark or light
    std::string fontsize = "normal";
    bool latin = true;
    bool kb = true;
    bool fingers = true;
    std::string lang = "ug";
    bool rtl = true;
    int interfaceScale = 100;  // per cent, see core/interface_scale.h
};

class Shell {
public:
    static constexpr double TOAST_OUT_MS = 3200;
    static constexpr double TOAST_GONE_MS = 3650;
    static constexpr std::string_view DEFAULT_TOAST_ICON = "\u2726";  // ✦

    Shell(Store& store, Bus& bus, Scheduler& scheduler, CalendarClock& clock, UrlOpener& opener);
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    // Day key of the local date offsetDays × 24 h from now: 2026-03-07.
    std::string todayStr(int offsetDays = 0) const;

    // The interface language; a stored code that names none of the four reads as "ug".
    Lang uiLang() const;

    // Screens. An unknown id changes nothing.
    void showScreen(std::string_view id);
    void showScreen(Screen screen);
    Screen screen() const { return screen_; }

    // The overlay lock: locked while the result dialog or the settings panel is open.
    void openModal();
    void closeModal();
    void refreshUiLock();
    bool uiLocked() const { return locked_; }
    bool resultOpen() const { return resultOpen_; }
    bool panelOpen() const { return panelOpen_; }
    void setPanelOpen(bool open);
    bool testMenuShown() const { return testMenuShown_; }
    void setTestMenuShown(bool shown);
    // The list of keyboard shortcuts (F1): drawn above everything but the toasts, and locks the
    // interface like the dialogs, so no key types into the run behind it.
    bool shortcutsShown() const { return shortcutsShown_; }
    void setShortcutsShown(bool shown);
    // A press on the dimmed overlay: closes the settings panel, then the result dialog.
    void pressOverlay();

    // Escape closes the innermost thing open: the shortcut list, else the dialog, else the panel,
    // else the test menu, else returns home. False when there was nothing to close (home with
    // nothing open), so the key goes on to the focused view.
    bool escape();

    // A notice for TOAST_OUT_MS, or for `holdMs` when the learner needs longer to read it (a
    // file's path); it is gone TOAST_GONE_MS - TOAST_OUT_MS after it starts to leave.
    void toast(std::string msg, std::string icon = std::string(DEFAULT_TOAST_ICON),
               double holdMs = TOAST_OUT_MS);
    const std::deque<Toast>& toasts() const { return toasts_; }

    void applyAppearance();
    // The operating system's dark preference; with mode "system" the look follows it live.
    void setSystemPrefersDark(bool dark);
    const Appearance& appearance() const { return appearance_; }

    // Only web (http, https), e-mail (mailto) and telephone (tel) addresses are handed on.
    static bool isAllowedExternalUrl(std::string_view url);
    bool openExternal(const std::string& url);

    // What changed, for the bridge.
    enum class Change { screen, lock, toasts, appearance };
    Observers<Change> changed;

private:
    void removeToast(std::uint64_t id);

    Store& store_;
    Bus& bus_;
    Scheduler& scheduler_;
    CalendarClock& clock_;
    UrlOpener& opener_;

    Screen screen_ = Screen::home;
    bool resultOpen_ = false;
    bool panelOpen_ = false;
    bool testMenuShown_ = false;
    bool shortcutsShown_ = false;
    bool locked_ = false;
    bool systemDark_ = true;
    Appearance appearance_;
    std::deque<Toast> toasts_;
    std::vector<Scheduler::TimerId> toastTimers_;
    std::uint64_t nextToastId_ = 1;
};

}  // namespace zv
