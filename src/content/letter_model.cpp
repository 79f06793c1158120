#include "content/letter_model.h"

#include <algorithm>
#include <array>
#include <set>

#include "content/letters.h"
#include "core/per_lang.h"

namespace zv {
namespace {

constexpr char32_t BEGIN = U'\u0002';  // before a word's first letter, in contexts only
constexpr char32_t END = 0;            // after its last letter, as a follower
constexpr std::size_t BOOST = 8;
constexpr std::size_t EXTRA_LETTERS = 4;  // past the drawn length, while no ending fits

bool allows(std::u32string_view allowed, char32_t c) {
    return allowed.find(c) != std::u32string_view::npos;
}

}  // namespace

LetterModel::LetterModel(Lang lang, const std::vector<std::u32string>& words) : lang_(lang) {
    std::map<std::u32string, std::map<char32_t, std::size_t>> counts;
    std::set<std::u32string> seen;
    for (const std::u32string& word : words) {
        if (word.empty()) continue;
        if (seen.insert(word).second) distinct_.push_back(word);
        if (lengths_.size() <= word.size()) lengths_.resize(word.size() + 1);
        ++lengths_[word.size()];
        ++wordCount_;
        std::u32string padded = std::u32string(2, BEGIN) + word;
        padded += END;
        for (std::size_t k = 2; k < padded.size(); ++k) {
            const char32_t c = padded[k];
            ++counts[padded.substr(k - 2, 2)][c];
            if (c == END) continue;  // a word ends only after two letters of context
            ++counts[padded.substr(k - 1, 1)][c];
        }
    }
    for (auto& [context, followers] : counts) {
        next_.emplace(context, Followers(followers.begin(), followers.end()));
    }
}

const LetterModel::Followers* LetterModel::followersOf(const std::u32string& context) const {
    const auto it = next_.find(context);
    return it == next_.end() ? nullptr : &it->second;
}

std::optional<std::u32string> LetterModel::word(std::u32string_view allowed, char32_t boosted,
                                                Rng& rng) const {
    if (wordCount_ == 0) return std::nullopt;
    std::size_t target = 0;
    for (std::size_t pick = rng.below(wordCount_); target < lengths_.size(); ++target) {
        if (pick < lengths_[target]) break;
        pick -= lengths_[target];
    }
    std::u32string history(2, BEGIN);
    std::u32string word;
    while (word.size() < target + EXTRA_LETTERS) {
        const bool mayEnd = word.size() >= target;
        const bool boost = boosted != 0 && word.find(boosted) == std::u32string::npos;
        // The longer context when it has a letter we may draw, else the shorter. Never a letter
        // alone: every pair of letters drawn is one the corpus has, so a letter that stands only
        // at the end of words (ة, ى) never comes in the middle of one.
        std::vector<std::pair<char32_t, std::size_t>> choices;
        std::size_t total = 0;
        for (std::size_t len = 3; choices.empty() && len-- > 1;) {
            const Followers* followers = followersOf(history.substr(2 - len));
            if (!followers) continue;
            for (const auto& [c, n] : *followers) {
                if (c == END) {
                    if (mayEnd) return word;  // ending here is what the corpus does
                    continue;
                }
                if (!allows(allowed, c) && !isCarrier(lang_, c)) continue;
                const std::size_t weight = boost && c == boosted ? n * BOOST : n;
                choices.emplace_back(c, weight);
                total += weight;
            }
        }
        if (choices.empty()) return std::nullopt;
        std::size_t pick = rng.below(total);
        char32_t chosen = choices.back().first;
        for (const auto& [c, weight] : choices) {
            if (pick < weight) {
                chosen = c;
                break;
            }
            pick -= weight;
        }
        word += chosen;
        history = history.substr(1) + chosen;
    }
    return std::nullopt;
}

const LetterModel& LETTER_MODEL(Lang lang) {
    return perLang(lang, [](Lang l) { return LetterModel(l, corpusWords(l)); });
}

}  // namespace zv
