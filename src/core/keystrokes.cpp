#include "core/keystrokes.h"

#include <unicode/uchar.h>

namespace zv {
namespace {

// A run meets a few dozen characters and a few hundred pairs; a linear scan keeps the order
// they were met in, which makes what is stored the same from one run of a test to the next.
template <typename Key>
TimeSum& slot(std::vector<std::pair<Key, TimeSum>>& sums, const Key& key) {
    for (auto& [k, sum] : sums) {
        if (k == key) return sum;
    }
    return sums.emplace_back(key, TimeSum{}).second;
}

void addTime(TimeSum& sum, double ms) {
    ++sum.n;
    sum.totalMs += ms;
}

// The halves of a pair are letters of one word; anything else between letters ends the word.
bool isWordLetter(char32_t c) {
    return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_L_MASK) != 0;
}

}  // namespace

void RunKeyTimes::add(const KeyStroke& stroke) {
    if (!stroke.correct) {
        if (!stroke.typed.empty()) {
            auto it = mixups_.begin();
            while (it != mixups_.end() &&
                   !(it->expected == stroke.expected && it->typed == stroke.typed))
                ++it;
            if (it == mixups_.end()) {
                mixups_.push_back(Mixup{stroke.expected, stroke.typed, 1});
            } else {
                ++it->count;
            }
        }
        previousCorrect_ = false;
        previous_ = stroke.expected;
        return;
    }
    const bool timed = previousCorrect_ && stroke.ms && *stroke.ms >= 0 && *stroke.ms <= MAX_GAP_MS;
    if (timed) {
        addTime(slot(keys_, stroke.expected), *stroke.ms);
        if (isWordLetter(previous_) && isWordLetter(stroke.expected)) {
            addTime(slot(pairs_, std::u32string{previous_, stroke.expected}), *stroke.ms);
        }
    }
    previousCorrect_ = true;
    previous_ = stroke.expected;
}

}  // namespace zv
