/*
 * Cuts texts into folded words and ranks letters by how often they occur. corpusWords runs wordsOf
 * over the built-in lists, letterOrder counts the letters of the result, and LETTER_ORDER holds on
 * to the ranking through perLang.
 */
#include "content/letters.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <map>
#include <utility>

#include "content/corpus.h"
#include "core/per_lang.h"
#include "text/utf.h"

namespace zv {
namespace {

bool isMark(char32_t c) {
    return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_M_MASK) != 0;
}

}  // namespace

bool isPracticeLetter(char32_t c) {
    const auto mask = U_GET_GC_MASK(static_cast<UChar32>(c));
    return (mask & U_GC_L_MASK) != 0 && (mask & U_GC_LM_MASK) == 0;
}

char32_t foldedLetter(Lang lang, char32_t c) {
    if (lang == Lang::tr) {
        if (c == U'I') return U'\u0131';
        if (c == U'\u0130') return U'i';
    }
    if (lang == Lang::tr || lang == Lang::en) {
        return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
    }
    return c;
}

bool isCarrier(Lang lang, char32_t c) {
    return lang == Lang::ug && c == HAMZA_CARRIER;
}

std::vector<std::u32string> wordsOf(Lang lang, std::span<const std::string_view> texts) {
    std::vector<std::u32string> words;
    for (std::string_view entry : texts) {
        std::u32string word;
        for (char32_t c : text::toU32(entry)) {
            // A mark inside a word is skipped without ending it, so a vowelled Arabic word stays
            // whole. Any other character, or a mark with no letter before it, takes the second
            // branch.
            if (isPracticeLetter(c)) {
                word += foldedLetter(lang, c);
            } else if (!isMark(c) || word.empty()) {
                if (!word.empty()) words.push_back(std::move(word));
                // A moved-from string has no guaranteed content, so it is cleared before the next
                // word.
                word.clear();
            }
        }
        // Closes a word that runs to the end of its text, so words never join across two entries.
        if (!word.empty()) words.push_back(std::move(word));
    }
    return words;
}

std::u32string letterOrder(Lang lang, const std::vector<std::u32string>& words) {
    std::map<char32_t, std::size_t> counts;
    for (const std::u32string& word : words) {
        for (char32_t c : word) {
            // Leaving the carrier out keeps it from ranking as a letter of its own.
            if (!isCarrier(lang, c)) ++counts[c];
        }
    }
    std::vector<std::pair<char32_t, std::size_t>> ranked(counts.begin(), counts.end());
    // The map gives code point order, which a stable sort keeps among equal counts.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::u32string order;
    for (const auto& [c, n] : ranked) order += c;
    return order;
}

std::vector<std::u32string> corpusWords(Lang lang) {
    std::vector<std::u32string> words;
    const LangTexts& texts = TEXTS(lang);
    for (auto list : {texts.words, texts.sentences, texts.paragraphs}) {
        auto more = wordsOf(lang, list);
        words.insert(words.end(), std::make_move_iterator(more.begin()),
                     std::make_move_iterator(more.end()));
    }
    return words;
}

const std::u32string& LETTER_ORDER(Lang lang) {
    return perLang(lang, [](Lang l) { return letterOrder(l, corpusWords(l)); });
}

}  // namespace zv
