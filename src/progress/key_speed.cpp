/*
 * Reads the stored key times, pair times and mix-ups out of the document and ranks them, changing
 * nothing in it. languagePart finds one language's object inside a member, and slotOf checks a
 * single time entry; timings pass through both, mix-ups only through the first. The two list
 * functions collect the entries that qualify from each requested language, sort the whole
 * collection and only then cut it to the wanted length.
 */
#include "progress/key_speed.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include <unicode/uchar.h>

#include "core/figures.h"
#include "text/utf.h"

namespace zv {
namespace {

// The pointer aims into `data` itself, so it is good only while the document stays unchanged. Null
// stands both for a missing member and for one that is no object.
const Json* languagePart(const Json& data, std::string_view member, Lang lang) {
    const auto all = data.find(std::string(member));
    if (all == data.end() || !all->is_object()) return nullptr;
    const auto part = all->find(std::string(langCode(lang)));
    if (part == all->end() || !part->is_object()) return nullptr;
    return &*part;
}

std::optional<TimedSlot> slotOf(const Json& slot) {
    if (!slot.is_object()) return std::nullopt;
    const auto n = slot.find("n");
    const auto ms = slot.find("ms");
    if (n == slot.end() || ms == slot.end() || !ms->is_number()) return std::nullopt;
    const double time = ms->get<double>();
    // A NaN would break the strict ordering that std::sort needs in slowestPairs, and a zero would
    // have wpmOf divide by zero.
    if (!std::isfinite(time) || time <= 0) return std::nullopt;
    return TimedSlot{storedCount(*n), time};
}

// One letter among the characters is enough; an empty text has none.
bool isLetterText(std::u32string_view text) {
    return std::any_of(text.begin(), text.end(), [](char32_t c) {
        return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_L_MASK) != 0;
    });
}

std::vector<Lang> langsOf(std::optional<Lang> lang) {
    if (lang) return {*lang};
    return {ALL_LANGS.begin(), ALL_LANGS.end()};
}

}  // namespace

std::optional<TimedSlot> timedSlot(const Json& data, std::string_view member, Lang lang,
                                   std::string_view text) {
    const Json* part = languagePart(data, member, lang);
    if (!part) return std::nullopt;
    const auto it = part->find(std::string(text));
    if (it == part->end()) return std::nullopt;
    return slotOf(*it);
}

std::optional<double> keyMsFor(const Json& data, Lang lang, std::u32string_view ch) {
    if (ch.size() != 1) return std::nullopt;
    const auto slot = timedSlot(data, "keyTimes", lang, text::toUtf8(ch));
    if (!slot || slot->n < MIN_TIMED) return std::nullopt;
    return slot->ms;
}

bool hasSpeedData(const Json& data, Lang lang) {
    const Json* part = languagePart(data, "keyTimes", lang);
    if (!part) return false;
    for (auto it = part->begin(); it != part->end(); ++it) {
        const auto slot = slotOf(it.value());
        if (slot && slot->n >= MIN_TIMED && isLetterText(text::toU32(it.key()))) return true;
    }
    return false;
}

// 412 ms gives 12000 / 412 ≈ 29.1, shown as 29. `ms` must be above 0, which slotOf ensures for
// stored times.
int wpmOf(double ms) {
    return static_cast<int>(wholeFigure(MS_PER_WPM / ms));
}

// With a target of 300 ms, 450 ms gives 0.5, 600 ms gives 1, and 240 ms, which is −0.2 before the
// clamp, gives 0.
double slowShare(double ms, double targetMs) {
    return std::clamp(ms / targetMs - 1, 0.0, 1.0);
}

std::vector<StoredMixup> topMixups(const Json& data, std::optional<Lang> lang, std::size_t count) {
    std::vector<StoredMixup> found;
    for (Lang each : langsOf(lang)) {
        const Json* part = languagePart(data, "mixups", each);
        if (!part) continue;
        for (auto expected = part->begin(); expected != part->end(); ++expected) {
            if (!expected.value().is_object() || text::toU32(expected.key()).size() != 1) continue;
            for (auto typed = expected.value().begin(); typed != expected.value().end(); ++typed) {
                const std::int64_t times = storedCount(typed.value());
                // An entry whose typed text equals the expected one is no mix-up, so it must not
                // take a place in the list.
                if (times <= 0 || typed.key().empty() || typed.key() == expected.key()) continue;
                found.push_back({each, expected.key(), typed.key(), times});
            }
        }
    }
    // The comparison ends on the language and the keys, so equal counts come out in the same order
    // each time although std::sort is not stable.
    std::sort(found.begin(), found.end(), [](const StoredMixup& a, const StoredMixup& b) {
        if (a.count != b.count) return a.count > b.count;
        return std::tie(a.lang, a.expected, a.typed) < std::tie(b.lang, b.expected, b.typed);
    });
    if (found.size() > count) found.resize(count);
    return found;
}

std::vector<SlowPair> slowestPairs(const Json& data, std::optional<Lang> lang, std::size_t count) {
    std::vector<SlowPair> found;
    for (Lang each : langsOf(lang)) {
        const Json* part = languagePart(data, "pairTimes", each);
        if (!part) continue;
        for (auto it = part->begin(); it != part->end(); ++it) {
            // The length is taken in code points, not bytes: two Arabic letters are four bytes in
            // UTF-8.
            if (text::toU32(it.key()).size() != 2) continue;
            const auto slot = slotOf(it.value());
            if (slot && slot->n >= MIN_TIMED) found.push_back({each, it.key(), slot->ms, slot->n});
        }
    }
    // Times are compared exactly, as a tolerance would not be transitive. A pair at 412 ms over 9
    // presses goes before one at 412 ms over 6.
    std::sort(found.begin(), found.end(), [](const SlowPair& a, const SlowPair& b) {
        if (a.ms != b.ms) return a.ms > b.ms;
        if (a.n != b.n) return a.n > b.n;
        return std::tie(a.lang, a.pair) < std::tie(b.lang, b.pair);
    });
    if (found.size() > count) found.resize(count);
    return found;
}

}  // namespace zv
