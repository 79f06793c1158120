#pragma once
// A letter model of a language, learnt from its words: how often each letter follows the two
// before it inside a word (with the start of the word as a context of its own), backing off to
// the one before, and how often a word ends after two letters. It
// draws pseudo-words that read like the language's words: Arabic-script words end only where
// real words end, so a letter that never joins to the left closes a word only as it does in
// the language.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/lang.h"
#include "core/random.h"

namespace zv {

class LetterModel {
public:
    // `words` as letters.h folds them.
    LetterModel(Lang lang, const std::vector<std::u32string>& words);

    Lang lang() const { return lang_; }

    // One pseudo-word of letters in `allowed` (any order). Its length is drawn from the
    // corpus's word lengths; it ends only after two letters (or a word's first letter) that end
    // a corpus word. `boosted`, when given, is drawn eight times as often until the word holds
    // it. Nothing when this draw found no way to end.
    std::optional<std::u32string> word(std::u32string_view allowed, char32_t boosted,
                                       Rng& rng) const;

    // The corpus's distinct words, first occurrence first.
    const std::vector<std::u32string>& distinctWords() const { return distinct_; }

private:
    using Followers = std::vector<std::pair<char32_t, std::size_t>>;  // in code point order
    const Followers* followersOf(const std::u32string& context) const;

    Lang lang_;
    std::map<std::u32string, Followers> next_;  // contexts of two letters and of one
    std::vector<std::size_t> lengths_;          // lengths_[n]: words of n letters
    std::size_t wordCount_ = 0;
    std::vector<std::u32string> distinct_;
};

// The model of the built-in corpus of `lang`, learnt the first time an adaptive run asks for it.
const LetterModel& LETTER_MODEL(Lang lang);

}  // namespace zv
