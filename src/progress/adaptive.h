#pragma once
// Adaptive practice in one language: the letters in the order of their frequency in the corpus,
// the first six included from the start and one more each time every included letter has been
// typed at the target speed; the focus letter, which the next text holds most; and that text.
// The state lives in the document: `adaptive[lang]` = {included, pinned, realWords} and
// `settings.targetWpm`. Speeds come from the recorded key times (`keyTimes[lang]`).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/letter_model.h"
#include "core/lang.h"
#include "core/random.h"
#include "core/session.h"
#include "core/store.h"
#include "progress/key_speed.h"
#include "progress/key_times.h"

namespace zv {

struct LetterStanding {
    char32_t letter = 0;
    std::int64_t presses = 0;   // timed presses so far
    double confidence = 0;      // target time / smoothed time; 0 under MIN_PRESSES
    double bestConfidence = 0;  // the same at the best smoothed time
};

class AdaptivePractice {
public:
    static constexpr std::size_t START_LETTERS = 6;
    // The heat board's rule: a letter's time counts from this many timed presses.
    static constexpr std::int64_t MIN_PRESSES = MIN_TIMED;
    static constexpr std::int64_t MIN_RUN_CHARS = 10;  // shorter runs unlock nothing
    // Shorter runs leave no key times either (recorder), so they move no confidence.
    static constexpr double MIN_RUN_SECONDS = KeyTimeLimits::MIN_RUN_SECONDS;

    // The built-in corpus's order and letter model; the model is learnt only when a text is made.
    AdaptivePractice(Store& store, Lang lang);
    // Another order and model (tests use small ones); `model` must outlive this object.
    AdaptivePractice(Store& store, Lang lang, std::u32string order, const LetterModel& model);

    Lang lang() const { return lang_; }
    const std::u32string& order() const { return order_; }
    // The first includedCount() letters of the order.
    std::size_t includedCount() const;
    std::u32string included() const;
    // The letter that unlocks next; none once every letter is included.
    std::optional<char32_t> nextLetter() const;

    // The pinned letter while it is included; else, a letter unlocked after the first six while
    // it has fewer than MIN_PRESSES timed presses; else the included letter with the lowest
    // confidence now, the earlier in the order on a tie.
    char32_t focus() const;
    std::optional<char32_t> pinned() const;
    bool realWords() const;

    // The setting held to MIN_TARGET_WPM..MAX_TARGET_WPM in whole steps; the default when it is
    // not a number.
    int targetWpm() const { return storedTargetWpm(store_.data); }
    double targetMs() const { return MS_PER_WPM / targetWpm(); }

    LetterStanding standing(char32_t letter) const;
    // Every included letter in order.
    std::vector<LetterStanding> standings() const;

    // The next run's text, about ADAPTIVE_CHARS characters.
    std::string nextText(Rng& rng = defaultRng()) const;

    // Makes an included letter the focus of every next run; false (nothing changes) for
    // another character.
    bool pin(char32_t letter);
    // Back to the slowest letter as the focus.
    void autoFocus();
    void setRealWords(bool on);
    void setTargetWpm(int wpm);

    // After the recorder recorded `result` (it carries its date then): when the run is in this
    // language, at least MIN_RUN_CHARS and MIN_RUN_SECONDS long, and every included letter has
    // reached confidence 1 at its best, the next letter is included and returned.
    std::optional<char32_t> afterRun(const SessionResult& result);

private:
    Json& state();
    const Json* storedState() const;

    Store& store_;
    Lang lang_;
    std::u32string order_;
    const LetterModel* model_;  // null: the built-in model of lang_
};

}  // namespace zv
