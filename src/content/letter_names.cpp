/*
 * Finds the name of a character in one of four constant tables, one per language, and builds the
 * phrase spoken for it. letterName reduces the character in two steps, typographic variant to
 * plain form and then capital to small letter, before it searches the table that tableOf picks.
 * spokenName builds on letterName: it adds the word for a capital, or falls back to the character
 * itself when there is no name. The tables are fixed and their order is checked at compile time,
 * so there is no state to set up and no order of calls to keep.
 */
#include "content/letter_names.h"

#include <algorithm>
#include <array>
#include <span>

#include "content/letters.h"
#include "text/utf.h"

namespace zv {
namespace {

// One row of a table. Rows hold characters in the form letterName searches for, so a row for a
// capital in TR or EN, or for a curly quote in any table, would never be found.
struct Name {
    char32_t c;
    // Points at a string literal, so the views letterName returns stay valid for the whole run of
    // the program.
    std::string_view name;
};

// Each table in code point order, so a lookup is a binary search.
constexpr Name UG[] = {
    {U' ', "بوشلۇق"},
    {U'!', "ئۈندەش بەلگىسى"},
    {U'"', "قوش تىرناق"},
    {U'\'', "ئاپوستروف"},
    {U'(', "يۇمىلاق تىرناق"},
    {U')', "يۇمىلاق تىرناق"},
    {U',', "پەش"},
    {U'-', "سىزىقچە"},
    {U'.', "چېكىت"},
    {U'0', "نۆل"},
    {U'1', "بىر"},
    {U'2', "ئىككى"},
    {U'3', "ئۈچ"},
    {U'4', "تۆت"},
    {U'5', "بەش"},
    {U'6', "ئالتە"},
    {U'7', "يەتتە"},
    {U'8', "سەككىز"},
    {U'9', "توققۇز"},
    {U':', "قوش چېكىت"},
    {U';', "چېكىتلىك پەش"},
    {U'?', "سوئال بەلگىسى"},
    {U'«', "قوش تىرناق"},
    {U'»', "قوش تىرناق"},
    {U'\u060C', "پەش"},
    {U'\u061B', "چېكىتلىك پەش"},
    {U'\u061F', "سوئال بەلگىسى"},
    {U'\u0626', "ھەمزە"},
    {U'\u0627', "ئا"},
    {U'\u0628', "بې"},
    {U'\u062A', "تې"},
    {U'\u062C', "جې"},
    {U'\u062E', "خې"},
    {U'\u062F', "دې"},
    {U'\u0631', "رې"},
    {U'\u0632', "زې"},
    {U'\u0633', "سې"},
    {U'\u0634', "شې"},
    {U'\u063A', "غې"},
    {U'\u0641', "فې"},
    {U'\u0642', "قې"},
    {U'\u0643', "كې"},
    {U'\u0644', "لې"},
    {U'\u0645', "مې"},
    {U'\u0646', "نې"},
    {U'\u0648', "ئو"},
    {U'\u0649', "ئى"},
    {U'\u064A', "يې"},
    {U'\u067E', "پې"},
    {U'\u0686', "چې"},
    {U'\u0698', "ژې"},
    {U'\u06AD', "ئىڭ"},
    {U'\u06AF', "گې"},
    {U'\u06BE', "ھې"},
    {U'\u06C6', "ئۆ"},
    {U'\u06C7', "ئۇ"},
    {U'\u06C8', "ئۈ"},
    {U'\u06CB', "ۋې"},
    {U'\u06D0', "ئې"},
    {U'\u06D5', "ئە"},
};

// foldedLetter leaves Arabic unchanged, so each hamza form of alef, waw and ya needs a row of its
// own. Vowel signs have no rows: letterName returns empty for them and spokenName gives back the
// sign itself.
constexpr Name AR[] = {
    {U' ', "مسافة"},
    {U'!', "علامة تعجب"},
    {U'"', "علامة تنصيص"},
    {U'\'', "فاصلة علوية"},
    {U'(', "قوس"},
    {U')', "قوس"},
    {U',', "فاصلة"},
    {U'-', "شرطة"},
    {U'.', "نقطة"},
    {U'0', "صفر"},
    {U'1', "واحد"},
    {U'2', "اثنان"},
    {U'3', "ثلاثة"},
    {U'4', "أربعة"},
    {U'5', "خمسة"},
    {U'6', "ستة"},
    {U'7', "سبعة"},
    {U'8', "ثمانية"},
    {U'9', "تسعة"},
    {U':', "نقطتان"},
    {U';', "فاصلة منقوطة"},
    {U'?', "علامة استفهام"},
    {U'«', "علامة تنصيص"},
    {U'»', "علامة تنصيص"},
    {U'\u060C', "فاصلة"},
    {U'\u061B', "فاصلة منقوطة"},
    {U'\u061F', "علامة استفهام"},
    {U'\u0621', "همزة"},
    {U'\u0622', "ألف مدة"},
    {U'\u0623', "ألف فوقها همزة"},
    {U'\u0624', "واو عليها همزة"},
    {U'\u0625', "ألف تحتها همزة"},
    {U'\u0626', "ياء عليها همزة"},
    {U'\u0627', "ألف"},
    {U'\u0628', "باء"},
    {U'\u0629', "تاء مربوطة"},
    {U'\u062A', "تاء"},
    {U'\u062B', "ثاء"},
    {U'\u062C', "جيم"},
    {U'\u062D', "حاء"},
    {U'\u062E', "خاء"},
    {U'\u062F', "دال"},
    {U'\u0630', "ذال"},
    {U'\u0631', "راء"},
    {U'\u0632', "زاي"},
    {U'\u0633', "سين"},
    {U'\u0634', "شين"},
    {U'\u0635', "صاد"},
    {U'\u0636', "ضاد"},
    {U'\u0637', "طاء"},
    {U'\u0638', "ظاء"},
    {U'\u0639', "عين"},
    {U'\u063A', "غين"},
    {U'\u0641', "فاء"},
    {U'\u0642', "قاف"},
    {U'\u0643', "كاف"},
    {U'\u0644', "لام"},
    {U'\u0645', "ميم"},
    {U'\u0646', "نون"},
    {U'\u0647', "هاء"},
    {U'\u0648', "واو"},
    {U'\u0649', "ألف مقصورة"},
    {U'\u064A', "ياء"},
};

constexpr Name TR[] = {
    {U' ', "boşluk"},
    {U'!', "ünlem"},
    {U'"', "tırnak"},
    {U'\'', "kesme işareti"},
    {U'(', "parantez aç"},
    {U')', "parantez kapat"},
    {U',', "virgül"},
    {U'-', "tire"},
    {U'.', "nokta"},
    {U'0', "sıfır"},
    {U'1', "bir"},
    {U'2', "iki"},
    {U'3', "üç"},
    {U'4', "dört"},
    {U'5', "beş"},
    {U'6', "altı"},
    {U'7', "yedi"},
    {U'8', "sekiz"},
    {U'9', "dokuz"},
    {U':', "iki nokta"},
    {U';', "noktalı virgül"},
    {U'?', "soru işareti"},
    {U'a', "a"},
    {U'b', "be"},
    {U'c', "ce"},
    {U'd', "de"},
    {U'e', "e"},
    {U'f', "fe"},
    {U'g', "ge"},
    {U'h', "he"},
    {U'i', "i"},
    {U'j', "je"},
    {U'k', "ke"},
    {U'l', "le"},
    {U'm', "me"},
    {U'n', "ne"},
    {U'o', "o"},
    {U'p', "pe"},
    {U'q', "ku"},
    {U'r', "re"},
    {U's', "se"},
    {U't', "te"},
    {U'u', "u"},
    {U'v', "ve"},
    {U'w', "çift ve"},
    {U'x', "iks"},
    {U'y', "ye"},
    {U'z', "ze"},
    {U'«', "tırnak"},
    {U'»', "tırnak"},
    {U'ç', "çe"},
    {U'ö', "ö"},
    {U'ü', "ü"},
    {U'ğ', "yumuşak ge"},
    {U'ı', "ı"},
    {U'ş', "şe"},
};

// Two rows of the table share a line here, and the order runs left to right, then down. « and »
// have no row, so in English they have no name.
constexpr Name EN[] = {
    {U' ', "space"},        {U'!', "exclamation mark"},
    {U'"', "quote"},        {U'\'', "apostrophe"},
    {U'(', "open bracket"}, {U')', "close bracket"},
    {U',', "comma"},        {U'-', "dash"},
    {U'.', "period"},       {U'0', "zero"},
    {U'1', "one"},          {U'2', "two"},
    {U'3', "three"},        {U'4', "four"},
    {U'5', "five"},         {U'6', "six"},
    {U'7', "seven"},        {U'8', "eight"},
    {U'9', "nine"},         {U':', "colon"},
    {U';', "semicolon"},    {U'?', "question mark"},
    {U'a', "ay"},           {U'b', "bee"},
    {U'c', "see"},          {U'd', "dee"},
    {U'e', "ee"},           {U'f', "ef"},
    {U'g', "jee"},          {U'h', "aitch"},
    {U'i', "eye"},          {U'j', "jay"},
    {U'k', "kay"},          {U'l', "el"},
    {U'm', "em"},           {U'n', "en"},
    {U'o', "oh"},           {U'p', "pee"},
    {U'q', "cue"},          {U'r', "ar"},
    {U's', "ess"},          {U't', "tee"},
    {U'u', "you"},          {U'v', "vee"},
    {U'w', "double you"},   {U'x', "ex"},
    {U'y', "why"},          {U'z', "zee"},
};

// An empty table or one with a single row counts as ordered, since the loop starts at the second
// row.
constexpr bool ordered(std::span<const Name> table) {
    for (std::size_t k = 1; k < table.size(); ++k) {
        // The comparison is strict, so a repeated character fails as well; the search would stop
        // at its first row and never reach the second.
        if (!(table[k - 1].c < table[k].c)) return false;
    }
    return true;
}
// A row added out of place stops the build here. Without this check the binary search would
// silently miss names at run time.
static_assert(ordered(UG) && ordered(AR) && ordered(TR) && ordered(EN));

// Returns a view of a static table, so nothing is copied on a lookup.
std::span<const Name> tableOf(Lang lang) {
    switch (lang) {
        case Lang::ug:
            return UG;
        case Lang::ar:
            return AR;
        case Lang::tr:
            return TR;
        case Lang::en:
            return EN;
    }
    // Reached only by a value that no case lists; without this return such a value would run off
    // the end of the function.
    return EN;
}

// The word a speaker puts before a capital letter; Arabic script has none.
std::string_view capitalWord(Lang lang) {
    // An empty result tells spokenName to put nothing before the name.
    switch (lang) {
        case Lang::tr:
            return "büyük";
        case Lang::en:
            return "capital";
        default:
            return {};
    }
}

// Characters that read as another in every table: the dashes and curly quotes of typed texts,
// the line break of a paragraph's end (typed with Enter, named like a space).
char32_t plainForm(char32_t c) {
    // Mapping these here keeps them out of all four tables: an em dash becomes '-' and is found as
    // "dash" in English. Any other character passes through unchanged.
    switch (c) {
        case U'\u2013':
        case U'\u2014':
            return U'-';
        case U'\u2018':
        case U'\u2019':
            return U'\'';
        case U'\u201C':
        case U'\u201D':
            return U'"';
        case U'\n':
        case U'\u00A0':
            return U' ';
        default:
            return c;
    }
}

}  // namespace

std::string_view letterName(Lang lang, char32_t c) {
    c = foldedLetter(lang, plainForm(c));
    const auto table = tableOf(lang);
    // Gives the first row not below c, which may be another character's row or the end of the
    // table. In English '#' lands on the apostrophe's row, so the match is tested before the name
    // is used.
    const auto it = std::lower_bound(table.begin(), table.end(), c,
                                     [](const Name& n, char32_t x) { return n.c < x; });
    return it != table.end() && it->c == c ? it->name : std::string_view();
}

// In English 'B' gives "capital bee" and 'b' gives "bee"; in Turkish 'İ' gives "büyük i".
std::string spokenName(Lang lang, char32_t c) {
    const std::string_view name = letterName(lang, c);
    // This comes before the capital test, so a capital without a name is returned bare, with no
    // word before it.
    if (name.empty()) return text::toUtf8(c);
    const std::string_view capital = capitalWord(lang);
    // A character that folding changes is a capital. Digits, marks and spaces fold to themselves
    // and so never get the prefix.
    if (!capital.empty() && foldedLetter(lang, c) != c) {
        return std::string(capital) + " " + std::string(name);
    }
    return std::string(name);
}

}  // namespace zv
