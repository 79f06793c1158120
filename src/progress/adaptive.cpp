/*
 * Chooses the letters to practise, the focus among them and the moment the next one opens. Reads
 * go through storedState, which leaves the document unchanged; writes go through state, which
 * creates the missing objects, and are followed by a save. Recorded key times become confidences
 * in standing, and both the choice of focus and the unlocking after a run rest on these. Since no
 * progress is kept in the object itself, several short-lived instances over the same store agree
 * with each other.
 */
#include "progress/adaptive.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/adaptive_text.h"
#include "content/letters.h"
#include "text/utf.h"

namespace zv {
namespace {

// Null is accepted and passed on, so a chain of lookups ends in null at the first missing level.
const Json* member(const Json* parent, const char* name) {
    if (!parent || !parent->is_object()) return nullptr;
    const auto it = parent->find(name);
    return it == parent->end() ? nullptr : &*it;
}

double numberOr(const Json* value, double fallback) {
    return value && value->is_number() && std::isfinite(value->get<double>()) ? value->get<double>()
                                                                              : fallback;
}

}  // namespace

// A null model stands for the built-in one, which nextText fetches when it needs it.
AdaptivePractice::AdaptivePractice(Store& store, Lang lang)
    : store_(store), lang_(lang), order_(LETTER_ORDER(lang)), model_(nullptr) {}

AdaptivePractice::AdaptivePractice(Store& store, Lang lang, std::u32string order,
                                   const LetterModel& model)
    : store_(store), lang_(lang), order_(std::move(order)), model_(&model) {}

const Json* AdaptivePractice::storedState() const {
    return member(member(&store_.data, "adaptive"), std::string(langCode(lang_)).c_str());
}

// Creates the language's object, or replaces a value of another type, so callers can assign fields
// directly. It does not save; each caller does so after its change.
Json& AdaptivePractice::state() {
    Json& all = store_.data["adaptive"];
    if (!all.is_object()) all = Json::object();
    Json& mine = all[std::string(langCode(lang_))];
    if (!mine.is_object()) mine = Json::object();
    return mine;
}

std::size_t AdaptivePractice::includedCount() const {
    const std::size_t least = std::min(START_LETTERS, order_.size());
    const double stored = numberOr(member(storedState(), "included"), 0);
    // The stored count is bounded on both sides and loses its fraction. With an order of 30
    // letters, 3 gives 6, 7.9 gives 7 and 40 gives 30. An order shorter than the starting count is
    // included whole.
    if (!(stored > static_cast<double>(least))) return least;
    return std::min(static_cast<std::size_t>(stored), order_.size());
}

std::u32string AdaptivePractice::included() const {
    return order_.substr(0, includedCount());
}

std::optional<char32_t> AdaptivePractice::nextLetter() const {
    const std::size_t n = includedCount();
    if (n >= order_.size()) return std::nullopt;
    return order_[n];
}

std::optional<char32_t> AdaptivePractice::pinned() const {
    const Json* stored = member(storedState(), "pinned");
    if (!stored || !stored->is_string()) return std::nullopt;
    const std::u32string letter = text::toU32(stored->get<std::string>());
    // A stored pin is honoured only if it decodes to a single letter that is included now;
    // otherwise the focus is chosen automatically.
    if (letter.size() != 1 || included().find(letter[0]) == std::u32string::npos) {
        return std::nullopt;
    }
    return letter[0];
}

bool AdaptivePractice::realWords() const {
    const Json* stored = member(storedState(), "realWords");
    return stored && stored->is_boolean() && stored->get<bool>();
}

LetterStanding AdaptivePractice::standing(char32_t letter) const {
    LetterStanding out;
    out.letter = letter;
    const Json* times =
        member(member(&store_.data, "keyTimes"), std::string(langCode(lang_)).c_str());
    const Json* entry = member(times, text::toUtf8(letter).c_str());
    const double presses = numberOr(member(entry, "n"), 0);
    // The cap is applied before the conversion, because casting a double beyond the integer's
    // range is undefined.
    out.presses = presses > 0 ? static_cast<std::int64_t>(std::min(presses, 1e15)) : 0;
    // Both confidences stay 0 for a letter with too few presses, which makes it count as slowest
    // in focus and holds back the next letter in afterRun.
    if (out.presses < MIN_PRESSES) return out;
    // At a target of 300 ms, a time of 400 ms gives 0.75 and one of 250 ms gives 1.2. A missing or
    // zero time gives 0 instead of a division by zero.
    const auto ratio = [this](double ms) { return ms > 0 ? targetMs() / ms : 0.0; };
    out.confidence = ratio(numberOr(member(entry, "ms"), 0));
    out.bestConfidence = ratio(numberOr(member(entry, "best"), 0));
    return out;
}

std::vector<LetterStanding> AdaptivePractice::standings() const {
    std::vector<LetterStanding> out;
    for (char32_t c : included()) out.push_back(standing(c));
    return out;
}

char32_t AdaptivePractice::focus() const {
    if (const auto chosen = pinned()) return *chosen;
    const std::vector<LetterStanding> all = standings();
    if (all.empty()) return 0;
    // Standings follow the order of unlocking, so the last one is the newest letter. The size
    // check keeps this preference from applying to the starting set.
    if (all.size() > START_LETTERS && all.back().presses < MIN_PRESSES) return all.back().letter;
    const auto slowest = std::min_element(all.begin(), all.end(), [](const auto& a, const auto& b) {
        return a.confidence < b.confidence;
    });
    return slowest->letter;
}

std::string AdaptivePractice::nextText(Rng& rng) const {
    return adaptiveText(model_ ? *model_ : LETTER_MODEL(lang_), included(), focus(), realWords(),
                        rng);
}

bool AdaptivePractice::pin(char32_t letter) {
    if (included().find(letter) == std::u32string::npos) return false;
    state()["pinned"] = text::toUtf8(letter);
    store_.save();
    return true;
}

void AdaptivePractice::autoFocus() {
    state()["pinned"] = "";
    store_.save();
}

void AdaptivePractice::setRealWords(bool on) {
    state()["realWords"] = on;
    store_.save();
}

void AdaptivePractice::setTargetWpm(int wpm) {
    Json& settings = store_.data["settings"];
    if (!settings.is_object()) settings = Json::object();
    settings["targetWpm"] = heldTargetWpm(wpm);
    store_.save();
}

std::optional<char32_t> AdaptivePractice::afterRun(const SessionResult& result) {
    if (!result.date || result.lang != langCode(lang_)) return std::nullopt;
    if (result.chars < MIN_RUN_CHARS || result.seconds < MIN_RUN_SECONDS) return std::nullopt;
    // Read before the count is raised, since afterwards nextLetter would name the letter after
    // this one.
    const auto next = nextLetter();
    if (!next) return std::nullopt;
    for (const LetterStanding& s : standings()) {
        // The best time is compared, not the current one, so a letter that once reached the target
        // does not block progress when it slows down later.
        if (s.bestConfidence < 1) return std::nullopt;
    }
    // Builds on the bounded count, not the raw stored value: with nothing stored, the starting 6
    // becomes 7.
    state()["included"] = static_cast<std::int64_t>(includedCount() + 1);
    store_.save();
    return next;
}

}  // namespace zv
