/*
 * Maps physical keys to the text they type and text back to keys, for four layouts. The constant
 * tables are checked at compile time; the first lookup turns them into one Layout per language
 * (code to text) and one hash index per language (packed text to key), which stay unchanged for
 * the rest of the run. The keyFor overloads narrow their arguments down to one lookup in that
 * index, so a returned pointer stays valid. Language detection, Latin labels and finger lookup
 * need none of the built tables and work from constants alone.
 */
#include "keyboard/layouts.h"

#include <cstddef>
#include <utility>

#include "text/utf.h"

namespace zv {
namespace {

// Space is not one of the 47 table keys, so fingerLookup, buildLayout and buildIndex each add it
// by hand.
constexpr std::string_view SPACE_CODE = "Space";
constexpr std::string_view THUMB = "thumb";
constexpr std::u32string_view SPACE_TEXT = U" ";

// The 47 typing keys in board order, the same for every layout (the RTL ones included).
constexpr std::array<std::size_t, 4> ROW_SIZES{13, 13, 11, 10};
// Sizes every key table. A surplus entry does not compile; a missing one leaves an empty entry at
// the end, which the static_asserts below reject.
constexpr std::size_t KEY_COUNT = 47;

// clang-format off
constexpr std::array<std::string_view, KEY_COUNT> KEY_CODES{
    "Backquote", "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8",
        "Digit9", "Digit0", "Minus", "Equal",
    "KeyQ", "KeyW", "KeyE", "KeyR", "KeyT", "KeyY", "KeyU", "KeyI", "KeyO", "KeyP",
        "BracketLeft", "BracketRight", "Backslash",
    "KeyA", "KeyS", "KeyD", "KeyF", "KeyG", "KeyH", "KeyJ", "KeyK", "KeyL", "Semicolon", "Quote",
    "KeyZ", "KeyX", "KeyC", "KeyV", "KeyB", "KeyN", "KeyM", "Comma", "Period", "Slash",
};
// clang-format on

struct FingerOfKey {
    std::string_view code;
    std::string_view finger;
};

// Grouped by finger so it reads against the finger chart. Digit6 is the right index finger's.
constexpr std::array<FingerOfKey, KEY_COUNT> FINGERS{{
    {"Backquote", "l5"}, {"Digit1", "l5"},      {"KeyQ", "l5"},         {"KeyA", "l5"},
    {"KeyZ", "l5"},      {"Digit2", "l4"},      {"KeyW", "l4"},         {"KeyS", "l4"},
    {"KeyX", "l4"},      {"Digit3", "l3"},      {"KeyE", "l3"},         {"KeyD", "l3"},
    {"KeyC", "l3"},      {"Digit4", "l2"},      {"Digit5", "l2"},       {"KeyR", "l2"},
    {"KeyT", "l2"},      {"KeyF", "l2"},        {"KeyG", "l2"},         {"KeyV", "l2"},
    {"KeyB", "l2"},      {"Digit6", "r2"},      {"Digit7", "r2"},       {"KeyY", "r2"},
    {"KeyU", "r2"},      {"KeyH", "r2"},        {"KeyJ", "r2"},         {"KeyN", "r2"},
    {"KeyM", "r2"},      {"Digit8", "r3"},      {"KeyI", "r3"},         {"KeyK", "r3"},
    {"Comma", "r3"},     {"Digit9", "r4"},      {"KeyO", "r4"},         {"KeyL", "r4"},
    {"Period", "r4"},    {"Digit0", "r5"},      {"Minus", "r5"},        {"Equal", "r5"},
    {"KeyP", "r5"},      {"BracketLeft", "r5"}, {"BracketRight", "r5"}, {"Backslash", "r5"},
    {"Semicolon", "r5"}, {"Quote", "r5"},       {"Slash", "r5"},
}};

// A plain scan, constexpr so that everyKeyHasFinger can run it at compile time. The result views a
// literal, not `code`; a code outside the table, such as "ShiftLeft", gives an empty view.
constexpr std::string_view fingerLookup(std::string_view code) {
    if (code == SPACE_CODE) return THUMB;
    for (const auto& f : FINGERS) {
        if (f.code == code) return f.finger;
    }
    return {};
}

// One key of a layout table. The code is repeated on every line so the compiler can check the
// tables against KEY_CODES instead of trusting the order by eye.
struct KeyChars {
    std::string_view code;
    std::u32string_view base;
    // Empty when the key types nothing with Shift held; base may not be empty.
    std::u32string_view shift;
};
using LayoutChars = std::array<KeyChars, KEY_COUNT>;

// Uyghur, after KBDUGHR1 (KLID 00010480). The nineteen letter keys with `{}` type nothing with
// Shift held.
constexpr LayoutChars UG_KEYS{{
    {"Backquote", U"`", U"~"},
    {"Digit1", U"1", U"!"},
    {"Digit2", U"2", U"@"},
    {"Digit3", U"3", U"#"},
    {"Digit4", U"4", U"$"},
    {"Digit5", U"5", U"%"},
    {"Digit6", U"6", U"^"},
    {"Digit7", U"7", U"&"},
    {"Digit8", U"8", U"*"},
    {"Digit9", U"9", U")"},  // parentheses mirrored against en
    {"Digit0", U"0", U"("},
    {"Minus", U"-", U"_"},
    {"Equal", U"=", U"+"},
    {"KeyQ", U"\u0686", {}},
    {"KeyW", U"\u06CB", {}},
    {"KeyE", U"\u06D0", {}},
    {"KeyR", U"\u0631", {}},
    {"KeyT", U"\u062A", {}},
    {"KeyY", U"\u064A", {}},
    {"KeyU", U"\u06C7", {}},
    {"KeyI", U"\u06AD", {}},
    {"KeyO", U"\u0648", {}},
    {"KeyP", U"\u067E", {}},
    {"BracketLeft", U"]", U"\u00BB"},  // brackets and guillemets mirrored
    {"BracketRight", U"[", U"\u00AB"},
    {"Backslash", U"\\", U"|"},
    {"KeyA", U"\u06BE", {}},
    {"KeyS", U"\u0633", {}},
    {"KeyD", U"\u062F", U"\u0698"},
    {"KeyF", U"\u0627", U"\u0641"},
    {"KeyG", U"\u06D5", U"\u06AF"},
    {"KeyH", U"\u0649", U"\u062E"},
    {"KeyJ", U"\u0642", U"\u062C"},
    {"KeyK", U"\u0643", U"\u06C6"},
    {"KeyL", U"\u0644", U"\u0644\u0627"},  // lam-alef: two characters, one press
    {"Semicolon", U"\u061B", U":"},
    {"Quote", U"'", U"\""},
    {"KeyZ", U"\u0632", {}},
    {"KeyX", U"\u0634", {}},
    {"KeyC", U"\u063A", {}},
    {"KeyV", U"\u06C8", {}},
    {"KeyB", U"\u0628", {}},
    {"KeyN", U"\u0646", {}},
    {"KeyM", U"\u0645", {}},
    {"Comma", U"\u060C", U">"},  // < and > mirrored
    {"Period", U".", U"<"},
    {"Slash", U"\u0626", U"\u061F"},
}};

// Arabic, after KBDA1 (KLID 00000401).
constexpr LayoutChars AR_KEYS{{
    {"Backquote", U"\u0630", U"\u0651"},
    {"Digit1", U"1", U"!"},
    {"Digit2", U"2", U"@"},
    {"Digit3", U"3", U"#"},
    {"Digit4", U"4", U"$"},
    {"Digit5", U"5", U"%"},
    {"Digit6", U"6", U"^"},
    {"Digit7", U"7", U"&"},
    {"Digit8", U"8", U"*"},
    {"Digit9", U"9", U")"},  // parentheses mirrored against en
    {"Digit0", U"0", U"("},
    {"Minus", U"-", U"_"},
    {"Equal", U"=", U"+"},
    {"KeyQ", U"\u0636", U"\u064E"},
    {"KeyW", U"\u0635", U"\u064B"},
    {"KeyE", U"\u062B", U"\u064F"},
    {"KeyR", U"\u0642", U"\u064C"},
    {"KeyT", U"\u0641", U"\u0644\u0625"},
    {"KeyY", U"\u063A", U"\u0625"},
    {"KeyU", U"\u0639", U"\u2018"},
    {"KeyI", U"\u0647", U"\u00F7"},
    {"KeyO", U"\u062E", U"\u00D7"},
    {"KeyP", U"\u062D", U"\u061B"},
    {"BracketLeft", U"\u062C", U"<"},
    {"BracketRight", U"\u062F", U">"},
    {"Backslash", U"\\", U"|"},
    {"KeyA", U"\u0634", U"\u0650"},
    {"KeyS", U"\u0633", U"\u064D"},
    {"KeyD", U"\u064A", U"]"},
    {"KeyF", U"\u0628", U"["},
    {"KeyG", U"\u0644", U"\u0644\u0623"},
    {"KeyH", U"\u0627", U"\u0623"},
    {"KeyJ", U"\u062A", U"\u0640"},
    {"KeyK", U"\u0646", U"\u060C"},
    {"KeyL", U"\u0645", U"/"},
    {"Semicolon", U"\u0643", U":"},
    {"Quote", U"\u0637", U"\""},
    {"KeyZ", U"\u0626", U"~"},
    {"KeyX", U"\u0621", U"\u0652"},
    {"KeyC", U"\u0624", U"}"},
    {"KeyV", U"\u0631", U"{"},
    {"KeyB", U"\u0644\u0627", U"\u0644\u0622"},  // lam-alef on both levels
    {"KeyN", U"\u0649", U"\u0622"},
    {"KeyM", U"\u0629", U"\u2019"},
    {"Comma", U"\u0648", U","},
    {"Period", U"\u0632", U"."},
    {"Slash", U"\u0638", U"\u061F"},
}};

// Turkish Q, after KBDTUQ (KLID 0000041F). Dotless ı sits on KeyI, dotted i on Quote.
constexpr LayoutChars TR_KEYS{{
    {"Backquote", U"\"", U"\u00E9"},
    {"Digit1", U"1", U"!"},
    {"Digit2", U"2", U"'"},
    {"Digit3", U"3", U"^"},
    {"Digit4", U"4", U"+"},
    {"Digit5", U"5", U"%"},
    {"Digit6", U"6", U"&"},
    {"Digit7", U"7", U"/"},
    {"Digit8", U"8", U"("},
    {"Digit9", U"9", U")"},
    {"Digit0", U"0", U"="},
    {"Minus", U"*", U"?"},
    {"Equal", U"-", U"_"},
    {"KeyQ", U"q", U"Q"},
    {"KeyW", U"w", U"W"},
    {"KeyE", U"e", U"E"},
    {"KeyR", U"r", U"R"},
    {"KeyT", U"t", U"T"},
    {"KeyY", U"y", U"Y"},
    {"KeyU", U"u", U"U"},
    {"KeyI", U"\u0131", U"I"},
    {"KeyO", U"o", U"O"},
    {"KeyP", U"p", U"P"},
    {"BracketLeft", U"\u011F", U"\u011E"},
    {"BracketRight", U"\u00FC", U"\u00DC"},
    {"Backslash", U",", U";"},
    {"KeyA", U"a", U"A"},
    {"KeyS", U"s", U"S"},
    {"KeyD", U"d", U"D"},
    {"KeyF", U"f", U"F"},
    {"KeyG", U"g", U"G"},
    {"KeyH", U"h", U"H"},
    {"KeyJ", U"j", U"J"},
    {"KeyK", U"k", U"K"},
    {"KeyL", U"l", U"L"},
    {"Semicolon", U"\u015F", U"\u015E"},
    {"Quote", U"i", U"\u0130"},
    {"KeyZ", U"z", U"Z"},
    {"KeyX", U"x", U"X"},
    {"KeyC", U"c", U"C"},
    {"KeyV", U"v", U"V"},
    {"KeyB", U"b", U"B"},
    {"KeyN", U"n", U"N"},
    {"KeyM", U"m", U"M"},
    {"Comma", U"\u00F6", U"\u00D6"},
    {"Period", U"\u00E7", U"\u00C7"},
    {"Slash", U".", U":"},
}};

// English, after KBDUS.
constexpr LayoutChars EN_KEYS{{
    {"Backquote", U"`", U"~"},    {"Digit1", U"1", U"!"},     {"Digit2", U"2", U"@"},
    {"Digit3", U"3", U"#"},       {"Digit4", U"4", U"$"},     {"Digit5", U"5", U"%"},
    {"Digit6", U"6", U"^"},       {"Digit7", U"7", U"&"},     {"Digit8", U"8", U"*"},
    {"Digit9", U"9", U"("},       {"Digit0", U"0", U")"},     {"Minus", U"-", U"_"},
    {"Equal", U"=", U"+"},        {"KeyQ", U"q", U"Q"},       {"KeyW", U"w", U"W"},
    {"KeyE", U"e", U"E"},         {"KeyR", U"r", U"R"},       {"KeyT", U"t", U"T"},
    {"KeyY", U"y", U"Y"},         {"KeyU", U"u", U"U"},       {"KeyI", U"i", U"I"},
    {"KeyO", U"o", U"O"},         {"KeyP", U"p", U"P"},       {"BracketLeft", U"[", U"{"},
    {"BracketRight", U"]", U"}"}, {"Backslash", U"\\", U"|"}, {"KeyA", U"a", U"A"},
    {"KeyS", U"s", U"S"},         {"KeyD", U"d", U"D"},       {"KeyF", U"f", U"F"},
    {"KeyG", U"g", U"G"},         {"KeyH", U"h", U"H"},       {"KeyJ", U"j", U"J"},
    {"KeyK", U"k", U"K"},         {"KeyL", U"l", U"L"},       {"Semicolon", U";", U":"},
    {"Quote", U"'", U"\""},       {"KeyZ", U"z", U"Z"},       {"KeyX", U"x", U"X"},
    {"KeyC", U"c", U"C"},         {"KeyV", U"v", U"V"},       {"KeyB", U"b", U"B"},
    {"KeyN", U"n", U"N"},         {"KeyM", U"m", U"M"},       {"Comma", U",", U"<"},
    {"Period", U".", U">"},       {"Slash", U"/", U"?"},
}};

// Entry i must carry the code KEY_CODES[i], because buildLayout cuts the table into rows by
// position alone. The limit of two code points is what packText can hold: a longer text would pack
// to NO_KEY, and keyFor could never find it.
constexpr bool wellFormed(const LayoutChars& keys) {
    for (std::size_t i = 0; i < KEY_COUNT; ++i) {
        if (keys[i].code != KEY_CODES[i]) return false;
        if (keys[i].base.empty() || keys[i].base.size() > 2 || keys[i].shift.size() > 2) {
            return false;
        }
    }
    return true;
}

// KEY_CODES holds 47 different codes and FINGERS has 47 entries, so when this passes each code is
// listed exactly once: a duplicate in FINGERS would leave some other key without a finger.
constexpr bool everyKeyHasFinger() {
    for (auto code : KEY_CODES) {
        if (fingerLookup(code).empty()) return false;
    }
    return true;
}

// 13 + 13 + 11 + 10 = 47. buildLayout walks the rows with one running index, so a larger sum would
// read past the table and a smaller one would drop the last keys.
static_assert(ROW_SIZES[0] + ROW_SIZES[1] + ROW_SIZES[2] + ROW_SIZES[3] == KEY_COUNT);
static_assert(everyKeyHasFinger());
static_assert(wellFormed(UG_KEYS) && wellFormed(AR_KEYS));
static_assert(wellFormed(TR_KEYS) && wellFormed(EN_KEYS));

// Indexed by langIndex: ug, ar, tr, en.
constexpr std::array<const LayoutChars*, 4> LAYOUT_CHARS{&UG_KEYS, &AR_KEYS, &TR_KEYS, &EN_KEYS};

// Texts of one or two code points packed into one integer, so keyFor is a single hash lookup
// with no string built. The length bit keeps U+0000 + c apart from c alone.
constexpr std::uint64_t NO_KEY = ~std::uint64_t{0};

// Unicode ends at 0x10FFFF, which fits in 21 bits: the second code point takes bits 0 to 20, the
// first bits 21 to 41, and the length starts at bit 42. "a" packs to 1 << 42 | 0x61 << 21,
// lam-alef to 2 << 42 | 0x644 << 21 | 0x627. The range check keeps a larger value from spilling
// into its neighbour's bits, and no valid text reaches the all-ones NO_KEY, since the length sets
// nothing above bit 43.
constexpr std::uint64_t packText(std::u32string_view text) {
    if (text.empty() || text.size() > 2) return NO_KEY;
    for (char32_t c : text) {
        if (c > 0x10FFFF) return NO_KEY;
    }
    const std::uint64_t second = text.size() == 2 ? text[1] : 0;
    return (std::uint64_t{text.size()} << 42) | (std::uint64_t{text[0]} << 21) | second;
}

using LookupIndex = std::unordered_map<std::uint64_t, KeyLookup>;

// Both halves are indexed by langIndex, and the index in slot i is built from the layout in slot
// i.
struct Tables {
    LayoutTable layouts;
    std::array<LookupIndex, 4> indexes;
};

Layout buildLayout(Lang lang) {
    const LayoutChars& keys = *LAYOUT_CHARS[langIndex(lang)];
    Layout layout;
    layout.dir = isRtl(lang) ? Dir::rtl : Dir::ltr;
    // Runs on across the rows and is not reset: the second row starts at 13 (KeyQ), the third at
    // 26 (KeyA), the fourth at 37 (KeyZ).
    std::size_t k = 0;
    for (std::size_t row = 0; row < 4; ++row) {
        layout.rows[row].reserve(ROW_SIZES[row]);
        for (std::size_t i = 0; i < ROW_SIZES[row]; ++i, ++k) {
            const KeyChars& key = keys[k];
            layout.rows[row].push_back(KeyRecord{key.code, std::u32string(key.base),
                                                 std::u32string(key.shift),
                                                 fingerLookup(key.code)});
            if (!key.base.empty()) layout.map.emplace(key.code, key.base);
            // A key without a shifted text gets no entry at all, which is how typed comes to
            // return an empty view for it, as for KeyQ with Shift in ug.
            if (!key.shift.empty()) layout.shiftMap.emplace(key.code, key.shift);
        }
    }
    layout.map.emplace(SPACE_CODE, SPACE_TEXT);
    // Space types a space with Shift held too, so a learner who is slow to let go of Shift still
    // gets one.
    layout.shiftMap.emplace(SPACE_CODE, SPACE_TEXT);
    return layout;
}

// Base before shift, rows top to bottom, keys left to right; the first key to claim a text
// keeps it. None of the four layouts repeats a character, so the order only matters for
// layouts added later.
LookupIndex buildIndex(const Layout& layout) {
    LookupIndex index;
    // Room for a base and a shifted text per key, plus the space: 95 entries at most, so filling
    // the index causes no rehash.
    index.reserve(2 * KEY_COUNT + 1);
    for (const auto& row : layout.rows) {
        for (const KeyRecord& key : row) {
            if (!key.base.empty()) {
                // The flag is false for a base text and true for a shifted one: in en, "a" finds
                // KeyA with false and "A" finds KeyA with true.
                index.try_emplace(packText(key.base), KeyLookup{key.code, false, key.finger});
            }
            if (!key.shift.empty()) {
                index.try_emplace(packText(key.shift), KeyLookup{key.code, true, key.finger});
            }
        }
    }
    // Listed without Shift only, although shiftMap has the space as well, so looking up a space
    // does not ask for Shift.
    index.try_emplace(packText(SPACE_TEXT), KeyLookup{SPACE_CODE, false, THUMB});
    return index;
}

// Each layout is stored before its index is built from it. A language added to ALL_LANGS also
// needs its entry in LAYOUT_CHARS and a wider array here, since both hold four.
Tables buildTables() {
    Tables t;
    for (Lang lang : ALL_LANGS) {
        const std::size_t i = langIndex(lang);
        t.layouts.layouts_[i] = buildLayout(lang);
        t.indexes[i] = buildIndex(t.layouts.layouts_[i]);
    }
    return t;
}

const Tables& tables() {
    // Built on the first call, by one thread even if several arrive together, and const
    // afterwards. That makes it usable from other static initialisers and lets callers keep
    // references and pointers into it.
    static const Tables t = buildTables();
    return t;
}

// Only letters that settle the matter for detectLang belong here, not all that UG_KEYS types.
// U+0686 on KeyQ, for example, is left out, so a text with it and none of these six counts as
// Arabic script.
bool isUyghurLetter(char32_t c) {
    switch (c) {
        case U'\u06C7':
        case U'\u06C6':
        case U'\u06C8':
        case U'\u06D0':
        case U'\u06AD':
        case U'\u06D5':
            return true;
        default:
            return false;
    }
}

bool isTurkishLetter(char32_t c) {
    switch (c) {
        case U'\u0131':
        case U'\u011F':
        case U'\u015F':
        case U'\u0130':
        case U'\u011E':
        case U'\u015E':
        case U'\u00F6':
        case U'\u00E7':
        case U'\u00FC':
        case U'\u00D6':
        case U'\u00C7':
        case U'\u00DC':
            return true;
        default:
            return false;
    }
}

}  // namespace

// The view points into this layout's own map, so it must not outlive the layout. Empty means that
// the key types nothing on that level or that the code is unknown. One press can give two
// characters: KeyL with Shift in ug yields lam and alef.
std::u32string_view Layout::typed(std::string_view code, bool shifted) const {
    const auto& m = shifted ? shiftMap : map;
    const auto it = m.find(code);
    return it == m.end() ? std::u32string_view{} : std::u32string_view{it->second};
}

const LayoutTable& LAYOUTS() {
    return tables().layouts;
}

const KeyLookup* keyFor(Lang lang, std::u32string_view text) {
    const std::uint64_t key = packText(text);
    // Empty text, more than two code points or a value beyond Unicode ends here, before the index
    // is touched.
    if (key == NO_KEY) return nullptr;
    const LookupIndex& index = tables().indexes[langIndex(lang)];
    const auto it = index.find(key);
    return it == index.end() ? nullptr : &it->second;
}

const KeyLookup* keyFor(std::string_view lang, std::u32string_view text) {
    const auto parsed = parseLang(lang);
    // An unknown language name gives null, just like a text without a key; it does not fall back
    // to some default layout.
    return parsed ? keyFor(*parsed, text) : nullptr;
}

const KeyLookup* keyFor(std::string_view lang, std::string_view utf8Text) {
    const auto parsed = parseLang(lang);
    if (!parsed) return nullptr;
    char32_t buf[2];
    const std::size_t n = text::decodeShort(utf8Text, buf, 2);
    // Checked before the view is made, because buf holds only two code points and a larger n would
    // let the view run past it.
    if (n == 0 || n > 2) return nullptr;
    return keyFor(*parsed, std::u32string_view{buf, n});
}

std::size_t lookupIndexSize(Lang lang) {
    // Counts different texts, not keys, with the space included. For ug that is 47 base texts, 28
    // shifted ones (19 of the 47 keys have none) and the space: 76.
    return tables().indexes[langIndex(lang)].size();
}

std::string_view latinLabel(std::string_view code) {
    // Views into these literals rather than into `code`, so a label outlives the caller's text.
    static constexpr std::string_view LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr std::string_view DIGITS = "0123456789";
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 11> PUNCTUATION{{
        {"Backquote", "`"},
        {"Minus", "-"},
        {"Equal", "="},
        {"BracketLeft", "["},
        {"BracketRight", "]"},
        {"Backslash", "\\"},
        {"Semicolon", ";"},
        {"Quote", "'"},
        {"Comma", ","},
        {"Period", "."},
        {"Slash", "/"},
    }};

    // The exact length makes code[3] the last character and keeps longer codes out. For "KeyQ",
    // 'Q' - 'A' is 16, and one character from there in LETTERS is "Q".
    if (code.size() == 4 && code.starts_with("Key")) {
        const char c = code[3];
        if (c >= 'A' && c <= 'Z') return LETTERS.substr(static_cast<std::size_t>(c - 'A'), 1);
        return {};
    }
    // The same scheme with the digit at position 5: "Digit7" gives "7". Codes of another length,
    // such as "Numpad7", fall through to the punctuation list and end up with no label.
    if (code.size() == 6 && code.starts_with("Digit")) {
        const char c = code[5];
        if (c >= '0' && c <= '9') return DIGITS.substr(static_cast<std::size_t>(c - '0'), 1);
        return {};
    }
    for (const auto& [name, label] : PUNCTUATION) {
        if (name == code) return label;
    }
    return {};
}

// The result depends on which letters occur, not on how many: one Arabic letter in a long Latin
// text is enough for ar.
Lang detectLang(std::u32string_view text) {
    // One pass; a Uyghur-only letter settles it at once, the other two rules wait for the end
    // because an earlier rule outranks a later one wherever its character appears.
    bool arabic = false;
    bool turkish = false;
    for (char32_t c : text) {
        if (isUyghurLetter(c)) return Lang::ug;
        // The Arabic block and the Arabic Supplement.
        if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F)) {
            arabic = true;
        } else if (isTurkishLetter(c)) {
            turkish = true;
        }
    }
    // Arabic outranks Turkish, so a text with both U+00E7 and U+0628 is ar in either order. Empty
    // text, or text that sets neither flag, comes out as en.
    if (arabic) return Lang::ar;
    return turkish ? Lang::tr : Lang::en;
}

Lang detectLang(std::string_view utf8Text) {
    // Decodes the whole text first, so the rules live in one place and both overloads agree.
    return detectLang(text::toU32(utf8Text));
}

// Gives other files the same table that buildLayout uses, so the finger named here matches the one
// in a KeyRecord; "Space" gives "thumb".
std::string_view fingerOf(std::string_view code) {
    return fingerLookup(code);
}

}  // namespace zv
