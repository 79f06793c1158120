/*
 * Turns a key press into a shortcut and carries it out on the shell, the settings panel, the test
 * mode or the engine. runShortcut takes the match from shortcutOf, and its true means the press is
 * used up, even when nothing visible follows. Screens and runs start only after the layers
 * floating over them are closed, which goHome does together with the panel.
 */
#include "app/shortcuts.h"

#include "app/app.h"

namespace zv {

std::optional<Shortcut> shortcutOf(const KeyPress& key) {
    if (key.shift || key.alt || key.meta) return std::nullopt;
    for (const ShortcutKey& entry : SHORTCUT_KEYS) {
        // Ctrl must agree both ways: Ctrl+F1 is no shortcut, and neither is L alone.
        if (entry.ctrl != key.ctrl) continue;
        // Without the check for an empty text, a Ctrl press that carries no text would match the
        // first entry that has none.
        if (key.code == entry.code || (!entry.text.empty() && key.text == entry.text))
            return entry.what;
    }
    return std::nullopt;
}

namespace {

// Whatever floats over the screens (the panel, the test menu, the list) closes before the
// shortcut goes somewhere else.
void closeLayers(Shell& shell) {
    if (shell.shortcutsShown()) shell.setShortcutsShown(false);
    if (shell.testMenuShown()) shell.setTestMenuShown(false);
}

void goHome(App& app) {
    closeLayers(app.shell);
    if (app.shell.panelOpen()) app.settings.closePanel();
    if (app.shell.screen() != Screen::home) app.shell.showScreen(Screen::home);
}

}  // namespace

bool runShortcut(App& app, const KeyPress& key) {
    const auto what = shortcutOf(key);
    if (!what) return false;
    Shell& shell = app.shell;
    if (*what == Shortcut::help) {
        shell.setShortcutsShown(!shell.shortcutsShown());
        return true;
    }
    if (shell.resultOpen()) return true;
    switch (*what) {
        case Shortcut::settings:
            if (shell.panelOpen()) {
                app.settings.closePanel();
            } else {
                closeLayers(shell);
                app.settings.openPanel();
            }
            break;
        case Shortcut::lessons:
        case Shortcut::progress:
            closeLayers(shell);
            if (shell.panelOpen()) app.settings.closePanel();
            shell.showScreen(*what == Shortcut::lessons ? Screen::lessons : Screen::progress);
            break;
        case Shortcut::testMenu: {
            // Read before goHome, which hides the menu: read afterwards it would be false, and the
            // press meant to close the menu would open it again.
            const bool shown = shell.testMenuShown();
            goHome(app);
            if (!shown) app.testMode.toggleMenu();
            break;
        }
        case Shortcut::newText:
            goHome(app);
            app.startFreePractice();
            break;
        case Shortcut::restart:
            goHome(app);
            app.engine.restart();
            break;
        case Shortcut::help:
            break;
    }
    return true;
}

}  // namespace zv
