#pragma once
// The built-in practice corpus: per language, lists of words, sentences and paragraphs.

#include <span>
#include <string_view>

#include "core/lang.h"

namespace zv {

struct LangTexts {
    std::span<const std::string_view> words;
    std::span<const std::string_view> sentences;
    std::span<const std::string_view> paragraphs;
};

// TEXTS[lang]: constant UTF-8 entries in their stored order.
const LangTexts& TEXTS(Lang lang);

// The list of `kind` ("words", "sentences", "paragraphs") for `lang`; empty for another kind.
std::span<const std::string_view> corpusList(Lang lang, std::string_view kind);

}  // namespace zv
