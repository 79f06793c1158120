#pragma once
// The composition root of the core: owns the modules, boots them in their fixed order (which is
// also the order of bus handlers and window key handlers), and routes window key presses.

#include <functional>
#include <vector>

#include "app/data_files.h"
#include "app/storage_notices.h"
#include "content/custom_texts.h"
#include "content/lesson_runs.h"
#include "content/run_voice.h"
#include "content/test_mode.h"
#include "core/bus.h"
#include "core/platform.h"
#include "core/save_retry.h"
#include "core/shell.h"
#include "core/store.h"
#include "engine/engine.h"
#include "engine/ports.h"
#include "engine/result_dialog_state.h"
#include "keyboard/finger_guide.h"
#include "keyboard/keyboard.h"
#include "progress/achievements.h"
#include "progress/adaptive_runs.h"
#include "progress/heatmap.h"
#include "progress/recorder.h"
#include "progress/stats.h"
#include "settings/settings.h"

namespace zv {

struct Platform {
    Scheduler& scheduler;
    CalendarClock& clock;
    Storage& storage;
    DiagLog& log;
    UrlOpener& opener;
    // Files the learner chooses (exports, backups); without them nothing is read or written.
    ChosenFiles* files = nullptr;
};

// Views the host may attach; whatever is left null is served by a stand-in that draws nothing.
struct ViewPorts {
    KeyboardMarks* keyboard = nullptr;
    FingerMarks* fingers = nullptr;
    KeySounds* sounds = nullptr;
    PracticeDisplay* display = nullptr;
    SpeechOutput* speech = nullptr;  // the voice's speech engine
};

class App {
public:
    explicit App(Platform platform, ViewPorts views = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Runs once: load, appearance, modules in order, keyboard, Escape chain, home, a free run.
    void boot();

    // Window key presses, through the installed handlers in order. True when the key was taken,
    // so the host suppresses its default effect.
    bool handleKeyPress(const KeyPress& key);
    // A physical key went up anywhere in the window.
    void handleKeyRelease(std::string_view code);

    void startFreePractice();

    // The recording pipeline the engine hands finished runs to.
    SessionResult recordSession(SessionResult result);

    Platform platform;

private:
    NullSounds nullSounds_;
    NullDisplay nullDisplay_;
    NoChosenFiles noFiles_;
    NullSpeech nullSpeech_;

public:
    Store store;
    Bus bus;
    Keyboard keyboard;    // the on-screen keyboard, unless the views bring their own
    FingerGuide fingers;  // the finger guide, likewise
    Shell shell;
    SessionRecorder recorder;
    ResultDialogState resultDialog;
    Engine engine;
    Settings settings;  // the settings panel, over the engine's keyboard and sound ports
    RunVoice voice;     // follows the engine's runs, off unless the settings turn it on
    LessonRuns lessons;
    Stats stats;
    TestMode testMode;
    Heatmap heatmap;
    AdaptiveRuns adaptive;  // after the recorder's toasts, before the achievements'
    Achievements achievements;
    CustomTexts customTexts;
    StorageNotices storageNotices;
    SaveRetry saveRetry;  // after the notices, so a failed save is told before it is retried
    DataFiles dataFiles;  // history export, backup and restore

    // Set by the host: drops this App once the current call has returned, boots a new one in the
    // same window and hands it to `then`. A restore asks for it, as an erase asks through the
    // store's onReset.
    std::function<void(std::function<void(App&)> then)> rebootWith;

private:
    std::vector<std::function<bool(const KeyPress&)>> keyHandlers_;
    bool booted_ = false;
};

}  // namespace zv
