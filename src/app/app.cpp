#include "app/app.h"

#include "app/shortcuts.h"
#include "content/generators.h"

namespace zv {

App::App(Platform p, ViewPorts views)
    : platform(p),
      store(p.storage, p.log),
      bus(p.log),
      keyboard(p.scheduler, bus),
      shell(store, bus, p.scheduler, p.clock, p.opener),
      recorder(store, shell, bus),
      resultDialog(shell, {[this] { startFreePractice(); },
                           [this](PracticeOptions opts) { engine.startPractice(std::move(opts)); },
                           [](const std::string& lang) { return wordStream(lang, 90); },
                           [](const SessionResult& r) { return lessonStarsOf(r); },
                           [this](const SessionResult& r) { return openNextLesson(store.data, r); },
                           [this](const std::string& lang, const std::string& id) {
                               lessons.startLesson(lang, id);
                           },
                           [this](const std::string& lang) { return adaptive.nextText(lang); }}),
      engine(shell, bus, p.scheduler,
             EnginePorts{views.keyboard ? *views.keyboard : keyboard,
                         views.fingers ? *views.fingers : fingers,
                         views.sounds ? *views.sounds : nullSounds_,
                         views.display ? *views.display : nullDisplay_, resultDialog},
             [this](SessionResult result) { return recordSession(std::move(result)); }),
      settings(store, shell, bus, p.scheduler, engine.ports().keyboard, engine.ports().sounds,
               [this] { startFreePractice(); }),
      voice(settings, shell, bus, views.speech ? *views.speech : nullSpeech_),
      lessons(store, shell, bus, engine, defaultRng()),
      stats(store, shell, bus),
      testMode(shell, bus, engine, defaultRng()),
      heatmap(store, shell, bus, engine, stats),
      adaptive(store, shell, bus, engine, defaultRng()),
      achievements(store, shell, bus, views.sounds ? *views.sounds : nullSounds_),
      customTexts(store, shell, bus, engine),
      storageNotices(store, shell, p.scheduler),
      saveRetry(store, p.scheduler),
      dataFiles(store, shell, p.storage, p.clock, p.files ? *p.files : noFiles_) {
    // The restored document is on disk: the interface starts afresh over it, and the new one
    // says where the earlier document is kept.
    dataFiles.onRestored = [this](const std::string& keptPath) {
        if (!rebootWith) return;
        rebootWith([keptPath](App& fresh) { fresh.dataFiles.restored(keptPath); });
    };
    engine.follow(&voice);
}

App::~App() = default;

void App::boot() {
    if (booted_) return;
    booted_ = true;
    store.load();
    shell.applyAppearance();

    // Modules in their fixed order: strings, key sounds, settings panel, the voice, on-screen
    // keyboard, finger guide, typing engine, lessons, progress, test mode, heat board, adaptive
    // practice, achievements, custom texts. Each later module takes its place in this sequence.
    settings.init();
    voice.init();
    keyboard.init();
    fingers.init();
    engine.init();
    lessons.init();
    stats.init();
    testMode.init();
    heatmap.init();
    adaptive.init();
    achievements.init();
    customTexts.init();
    // A press on the heat-map or awards tab draws that tab afresh.
    stats.tabChanged.add([this](ProgressTab tab) {
        if (tab == ProgressTab::heatmap) heatmap.tabPressed();
        if (tab == ProgressTab::awards) achievements.changed.notify();
    });

    engine.ports().keyboard.renderKeyboard(shell.uiLang());
    recorder.updateStreakChip();

    // Window key handlers: the shortcuts (a shortcut never reaches the run), the typing engine,
    // then the Escape chain. Escape with nothing to close goes on to the focused view.
    keyHandlers_.push_back([this](const KeyPress& key) { return runShortcut(*this, key); });
    keyHandlers_.push_back([this](const KeyPress& key) { return engine.onKeyPress(key); });
    keyHandlers_.push_back([this](const KeyPress& key) {
        if (key.code != "Escape") return false;
        return shell.escape();
    });

    shell.showScreen(Screen::home);
    startFreePractice();
}

bool App::handleKeyPress(const KeyPress& key) {
    bool taken = false;
    // The handler call stands to the left of ||, so each handler sees the press even when an
    // earlier one took it. With the operands swapped, an Escape taken by the engine would not
    // reach shell.escape().
    for (const auto& handler : keyHandlers_) taken = handler(key) || taken;
    return taken;
}

void App::handleKeyRelease(std::string_view code) {
    if (booted_) keyboard.keyReleased(code);
}

SessionResult App::recordSession(SessionResult result) {
    return recorder.recordSession(std::move(result));
}

void App::startFreePractice() {
    const std::string lang(langCode(shell.uiLang()));
    engine.startPractice(PracticeOptions{randomText(lang), "free", lang, {}, 0, {}});
}

}  // namespace zv
