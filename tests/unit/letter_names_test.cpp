// The names the voice calls characters by: every letter of each practice alphabet (counted from
// the corpus, not copied here) and every character of the built-in texts has one, and the names
// of a language's letters tell them apart.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/corpus.h"
#include "content/letter_names.h"
#include "content/letters.h"
#include "text/utf.h"

namespace zv {
namespace {

std::string show(char32_t c) {
    return text::toUtf8(c) + " (U+" + std::to_string(static_cast<unsigned>(c)) + ")";
}

TEST(LetterNames, EveryLetterOfEachPracticeAlphabetHasANameOfItsOwn) {
    for (const Lang lang : ALL_LANGS) {
        SCOPED_TRACE(langCode(lang));
        const std::u32string& alphabet = LETTER_ORDER(lang);
        // An empty alphabet would pass the loop below without a single check, so its size is
        // tested first.
        ASSERT_GT(alphabet.size(), 20u);
        std::map<std::string_view, char32_t> named;
        for (const char32_t c : alphabet) {
            const std::string_view name = letterName(lang, c);
            EXPECT_FALSE(name.empty()) << show(c);
            // emplace keeps the first entry for a name, so on a clash it->second is the letter
            // that already has it, and the message can show both.
            const auto [it, fresh] = named.emplace(name, c);
            EXPECT_TRUE(fresh) << show(c) << " has the name of " << show(it->second);
        }
    }
}

TEST(LetterNames, EveryCharacterOfTheBuiltInTextsIsNamed) {
    for (const Lang lang : ALL_LANGS) {
        SCOPED_TRACE(langCode(lang));
        const LangTexts& texts = TEXTS(lang);
        for (const auto list : {texts.words, texts.sentences, texts.paragraphs}) {
            for (const std::string_view entry : list) {
                // Decoded to code points first, because names belong to characters and not to the
                // bytes of their UTF-8.
                for (const char32_t c : text::toU32(entry)) {
                    EXPECT_FALSE(letterName(lang, c).empty()) << show(c) << " in " << entry;
                }
            }
        }
    }
}

TEST(LetterNames, SpaceAndDigitsAreNamedInEveryLanguage) {
    for (const Lang lang : ALL_LANGS) {
        SCOPED_TRACE(langCode(lang));
        std::map<std::string_view, char32_t> named;
        // The string_view leaves out the terminating zero; looping over the literal itself would
        // ask for a name for that too. The map is new for each language, so two languages may
        // share a name.
        for (const char32_t c : std::u32string_view(U" 0123456789")) {
            const std::string_view name = letterName(lang, c);
            EXPECT_FALSE(name.empty()) << show(c);
            EXPECT_TRUE(named.emplace(name, c).second) << show(c) << " shares a name";
        }
    }
}

TEST(LetterNames, WhatTheVoiceSaysForACharacter) {
    struct Case {
        Lang lang;
        char32_t c;
        const char* said;
    };
    const Case cases[] = {
        {Lang::en, U'a', "ay"},
        {Lang::en, U'W', "capital double you"},
        {Lang::tr, U'Ç', "büyük çe"},
        {Lang::tr, U'I', "büyük ı"},  // the dotless pair
        {Lang::tr, U'İ', "büyük i"},
        {Lang::tr, U'ğ', "yumuşak ge"},
        {Lang::ug, U'\u06AD', "ئىڭ"},
        {Lang::ug, U'\u0626', "ھەمزە"},
        {Lang::ug, U'\u061F', "سوئال بەلگىسى"},
        {Lang::ar, U'\u0627', "ألف"},
        {Lang::ar, U'\u0629', "تاء مربوطة"},
        {Lang::ar, U'\u060C', "فاصلة"},
        {Lang::en, U'\u2019', "apostrophe"},  // a typed text's curly quote
        {Lang::en, U'\n', "space"},
        {Lang::en, U'@', "@"},  // no name: the character itself
    };
    for (const Case& c : cases) {
        EXPECT_EQ(spokenName(c.lang, c.c), c.said) << langCode(c.lang) << " " << show(c.c);
    }
}

}  // namespace
}  // namespace zv
