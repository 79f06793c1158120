#pragma once
// One run's keystrokes folded into what the document keeps of them: the time of each correctly
// typed character, of each two-letter pair inside a word, and the characters a wrong key gave
// instead of the expected one. The engine feeds a real run's keystrokes here and the diagnostic
// hook feeds scripted ones, so both go by the same rules:
//  - a correct keystroke is timed by the time since the previous accepted (correct) keystroke;
//    the first keystroke of a run has no such time, and a gap over MAX_GAP_MS is a pause, not
//    typing, so neither is timed;
//  - a correct keystroke right after a wrong one is not timed either: its time holds the slip
//    and its correction, not how fast the character comes;
//  - a timed keystroke whose previous keystroke typed a letter correctly also times that pair
//    (a space, a digit or a mark between them ends the word, so it is never a pair);
//  - a wrong keystroke counts (expected, typed) when its key gives something.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zv {

struct KeyStroke {
    char32_t expected = 0;
    // What the key gives in the practice layout (one character, or the two of a lam-alef key);
    // empty when it gives nothing.
    std::u32string typed;
    bool correct = false;
    std::optional<double> ms;  // since the previous accepted keystroke; none for the first
};

struct TimeSum {
    std::int64_t n = 0;
    double totalMs = 0;
    double meanMs() const { return n > 0 ? totalMs / static_cast<double>(n) : 0; }
};

struct Mixup {
    char32_t expected = 0;
    std::u32string typed;
    std::int64_t count = 0;
};

class RunKeyTimes {
public:
    static constexpr double MAX_GAP_MS = 2000;

    void add(const KeyStroke& stroke);

    // In the order first met.
    const std::vector<std::pair<char32_t, TimeSum>>& keys() const { return keys_; }
    const std::vector<std::pair<std::u32string, TimeSum>>& pairs() const { return pairs_; }
    const std::vector<Mixup>& mixups() const { return mixups_; }
    bool empty() const { return keys_.empty() && pairs_.empty() && mixups_.empty(); }

private:
    std::vector<std::pair<char32_t, TimeSum>> keys_;
    std::vector<std::pair<std::u32string, TimeSum>> pairs_;
    std::vector<Mixup> mixups_;
    bool previousCorrect_ = false;
    char32_t previous_ = 0;  // the character the previous keystroke was expected to type
};

}  // namespace zv
