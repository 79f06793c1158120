/*
 * Keeps the interface's transient state (current screen, open overlays, toasts, resolved look) and
 * tells observers through `changed` after altering it. Overlay setters store their own flag and
 * notify, and those that count towards the lock then let refreshUiLock derive it from the flags
 * together. The look is computed from the stored settings by applyAppearance, so a settings change
 * shows only once that is called. Toasts live on scheduler timers that call back into this object,
 * which is why the destructor cancels them.
 */
#include "core/shell.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/interface_scale.h"

namespace zv {
namespace {

// A missing member and one of the wrong type both give the fallback, so callers need no check of
// their own.
std::string settingText(const Json& settings, const char* name, const char* fallback) {
    auto it = settings.find(name);
    return it != settings.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Anything but a stored `false` counts as true, a missing or non-boolean member included.
bool settingFlag(const Json& settings, const char* name) {
    auto it = settings.find(name);
    return it == settings.end() || !it->is_boolean() || it->get<bool>();
}

// The settings record, or an empty one before the document is loaded.
const Json& settingsOf(const Json& data) {
    // Static because a reference to it is returned and must outlive the call.
    static const Json empty = Json::object();
    if (!data.is_object()) return empty;
    auto it = data.find("settings");
    return it != data.end() && it->is_object() ? *it : empty;
}

// Setting bit 0x20 folds ASCII letters only loosely ('@' would also equal '`'), so one side must
// be plain letters, as the scheme names below are.
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x | 0x20) == (y | 0x20);
           });
}

}  // namespace

std::string_view screenId(Screen screen) {
    constexpr std::array<std::string_view, 3> ids{"home", "lessons", "progress"};
    // The value is the index: the ids must stay in the order of the Screen enumerators.
    return ids[static_cast<std::size_t>(screen)];
}

std::optional<Screen> parseScreen(std::string_view id) {
    for (Screen s : {Screen::home, Screen::lessons, Screen::progress}) {
        if (screenId(s) == id) return s;
    }
    return std::nullopt;
}

Shell::Shell(Store& store, Bus& bus, Scheduler& scheduler, CalendarClock& clock, UrlOpener& opener)
    : store_(store), bus_(bus), scheduler_(scheduler), clock_(clock), opener_(opener) {}

Shell::~Shell() {
    for (auto id : toastTimers_) scheduler_.cancel(id);
}

std::string Shell::todayStr(int offsetDays) const {
    // The product needs 64 bits: 25 days are already 2,160,000,000 ms, more than a 32-bit int
    // holds.
    const CivilDate d = clock_.localDate(clock_.epochMs() + std::int64_t{offsetDays} * 86'400'000);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

Lang Shell::uiLang() const {
    return parseLang(settingText(settingsOf(store_.data), "lang", "ug")).value_or(Lang::ug);
}

void Shell::showScreen(std::string_view id) {
    if (auto screen = parseScreen(id)) showScreen(*screen);
}

void Shell::showScreen(Screen screen) {
    screen_ = screen;
    changed.notify(Change::screen);
    // Emitted on every call, also when the screen was already shown.
    bus_.screenChanged.emit(std::string(screenId(screen)));
}

void Shell::refreshUiLock() {
    // The test menu is left out on purpose of the rule: it can be open while the interface stays
    // unlocked.
    const bool locked = panelOpen_ || resultOpen_ || shortcutsShown_;
    if (locked == locked_) return;
    locked_ = locked;
    changed.notify(Change::lock);
}

void Shell::openModal() {
    resultOpen_ = true;
    // Sent even when the lock itself does not move: with the panel already open, refreshUiLock
    // returns early and this is the only notice that the dialog appeared.
    changed.notify(Change::lock);
    refreshUiLock();
}

void Shell::closeModal() {
    resultOpen_ = false;
    changed.notify(Change::lock);
    refreshUiLock();
}

void Shell::setPanelOpen(bool open) {
    panelOpen_ = open;
    changed.notify(Change::lock);
    refreshUiLock();
}

void Shell::setTestMenuShown(bool shown) {
    testMenuShown_ = shown;
    changed.notify(Change::lock);
}

void Shell::setShortcutsShown(bool shown) {
    shortcutsShown_ = shown;
    changed.notify(Change::lock);
    refreshUiLock();
}

void Shell::pressOverlay() {
    if (panelOpen_) setPanelOpen(false);
    // Not an `else`: one press closes both when both are open, whereas escape closes one thing a
    // call.
    if (resultOpen_) closeModal();
}

bool Shell::escape() {
    if (shortcutsShown_) {
        setShortcutsShown(false);
    } else if (resultOpen_) {
        closeModal();
    } else if (panelOpen_) {
        setPanelOpen(false);
    } else if (testMenuShown_) {
        setTestMenuShown(false);
    } else if (screen_ != Screen::home) {
        showScreen(Screen::home);
    } else {
        return false;
    }
    return true;
}

void Shell::toast(std::string msg, std::string icon, double holdMs) {
    const std::uint64_t id = nextToastId_++;
    toasts_.push_back(Toast{id, std::move(icon), std::move(msg), false});
    // Captures the id, not a reference, because toasts with other hold times may be erased from
    // the deque before this fires. By default a toast starts to leave at 3200 ms and is removed at
    // 3650; held for 8000, it is removed at 8450.
    toastTimers_.push_back(scheduler_.setTimeout(holdMs, [this, id] {
        for (Toast& t : toasts_) {
            if (t.id == id) t.out = true;
        }
        changed.notify(Change::toasts);
    }));
    toastTimers_.push_back(scheduler_.setTimeout(holdMs + (TOAST_GONE_MS - TOAST_OUT_MS),
                                                 [this, id] { removeToast(id); }));
    changed.notify(Change::toasts);
}

void Shell::removeToast(std::uint64_t id) {
    std::erase_if(toasts_, [id](const Toast& t) { return t.id == id; });
    // Every toast's last timer has fired once its toast is gone; keep the list from growing.
    if (toasts_.empty()) toastTimers_.clear();
    changed.notify(Change::toasts);
}

void Shell::applyAppearance() {
    const Json& s = settingsOf(store_.data);
    // Built aside and moved in whole, so observers get one notice and never see a half-updated
    // look.
    Appearance a;
    a.theme = settingText(s, "theme", "atlas");
    const std::string mode = settingText(s, "mode", "dark");
    a.mode = mode == "system" ? (systemDark_ ? "dark" : "light") : mode;
    a.fontsize = settingText(s, "fontSize", "normal");
    const auto scale = s.find("interfaceScale");
    a.interfaceScale = scale != s.end() ? interfaceScalePercent(*scale) : INTERFACE_SCALE_DEFAULT;
    a.latin = settingFlag(s, "showLatinHints");
    a.kb = settingFlag(s, "showKeyboard");
    a.fingers = settingFlag(s, "showFingers");
    a.lang = std::string(langCode(uiLang()));
    a.rtl = isRtl(uiLang());
    appearance_ = std::move(a);
    changed.notify(Change::appearance);
}

void Shell::setSystemPrefersDark(bool dark) {
    if (dark == systemDark_) return;
    // Kept in every mode, so a later switch to "system" resolves correctly at the next
    // applyAppearance.
    systemDark_ = dark;
    if (settingText(settingsOf(store_.data), "mode", "dark") == "system") applyAppearance();
}

bool Shell::isAllowedExternalUrl(std::string_view url) {
    // Spaces and control characters have no place in an address we hand to the system.
    if (url.empty() || std::any_of(url.begin(), url.end(), [](char c) {
            // Without the cast, bytes of UTF-8 letters would be negative where char is signed and
            // be refused as control characters.
            return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F;
        }))
        return false;
    const auto colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string_view scheme = url.substr(0, colon);
    const std::string_view rest = url.substr(colon + 1);
    if (equalsIgnoreCase(scheme, "http") || equalsIgnoreCase(scheme, "https")) {
        // A host is required: "https:" or "https:///x" name nothing to open.
        return rest.size() > 2 && rest.substr(0, 2) == "//" && rest[2] != '/';
    }
    if (equalsIgnoreCase(scheme, "mailto") || equalsIgnoreCase(scheme, "tel")) return !rest.empty();
    return false;
}

// True means the address was handed to the opener, not that anything opened.
bool Shell::openExternal(const std::string& url) {
    if (!isAllowedExternalUrl(url)) return false;
    opener_.open(url);
    return true;
}

}  // namespace zv
