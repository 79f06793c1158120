/*
 * Starts timed runs over generated words and hides the duration menu when a run begins, which
 * relies on init having subscribed to the bus.
 */
#include "content/test_mode.h"

#include "content/generators.h"

namespace zv {

void TestMode::init() {
    bus_.practiceStarted.on([this](const PracticeOptions&) {
        if (shell_.testMenuShown()) shell_.setTestMenuShown(false);
    });
}

void TestMode::choose(int minutes) {
    // Hidden here too, because startTest may return without starting a run, and then no event
    // would hide the menu.
    shell_.setTestMenuShown(false);
    startTest(minutes);
}

void TestMode::startTest(int minutes) {
    // Without a time limit the stream would never let the run end.
    if (minutes <= 0) return;
    const std::string lang(langCode(shell_.uiLang()));
    // The callback copies this pointer and lang, since it is called after this function returns;
    // the generator must outlive the run.
    Rng* rng = &rng_;
    engine_.startPractice(PracticeOptions{wordStream(lang, FIRST_WORDS, *rng),
                                          "test",
                                          lang,
                                          {},
                                          minutes * 60,
                                          [lang, rng](int count) {
                                              return wordStream(
                                                  lang, static_cast<std::size_t>(count), *rng);
                                          }});
}

}  // namespace zv
