#pragma once
// The whole App over fakes, booted from a stored document, with the run's next character typed
// by the key that gives it in the run's layout. Tests derive their own rigs from it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/app.h"
#include "fakes.h"
#include "keyboard/layouts.h"
#include "text/utf.h"

namespace zv::testing {

struct AppRigBase {
    ManualScheduler scheduler;
    ManualClock clock;
    MemoryStorage storage;
    MemoryLog log;
    NoOpener opener;
    std::unique_ptr<App> app;

    // Stores `document` and boots an App on it.
    void boot(std::string document, ViewPorts views = {}) {
        storage.values["zv-data"] = std::move(document);
        reboot(views);
    }
    // A new App on whatever the storage holds now, as a restart.
    void reboot(ViewPorts views = {}) {
        app = std::make_unique<App>(Platform{scheduler, clock, storage, log, opener}, views);
        app->boot();
    }

    const Run& run() const { return *app->engine.run(); }

    // Types the run's next character by its key (with Shift where the layout needs it).
    void typeNext() {
        const Run& r = run();
        const std::u32string ch = r.chars.substr(r.i, 1);
        const KeyLookup* key = keyFor(r.lang, ch);
        ASSERT_NE(key, nullptr) << text::toUtf8(ch);
        app->handleKeyPress(KeyPress{key->code, text::toUtf8(ch), key->shift});
    }
};

}  // namespace zv::testing
