#pragma once
// The interface's string tables in four languages, and `t`, which resolves a key to the text of
// a language and fills in its placeholders.
//
// Keys are dotted names (`home.newText`, `ach.first_step.name`). Every table holds the same keys
// in the same order, so the bridge can walk one table and find the others' texts by index.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/lang.h"

namespace zv {

struct StringEntry {
    std::string_view key;
    std::string_view text;
};

inline constexpr std::size_t STRING_COUNT = 254;
using StringTable = std::array<StringEntry, STRING_COUNT>;

// The four tables, indexed by langIndex(). Texts are UTF-8.
extern const std::array<StringTable, 4> STRINGS;

// Numbers, but not bool or the character types: a char passed as a value is a mistake, not 97.
template <typename T>
concept PlaceholderNumber =
    std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
    !std::is_same_v<T, wchar_t> && !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> &&
    !std::is_same_v<T, char32_t>;

// A placeholder's value: a text, inserted as given, or a number, written in its shortest decimal
// form (19 → "19", 2.5 → "2.5"). A text value is only viewed, not copied, so build the value in
// the call to `t`, as a braced argument, and don't keep it.
class PlaceholderValue {
public:
    PlaceholderValue(std::string_view text) : text_(text) {}
    PlaceholderValue(const char* text) : text_(text) {}
    PlaceholderValue(const std::string& text) : text_(text) {}

    template <PlaceholderNumber T>
    PlaceholderValue(T number) : isNumber_(true) {
        if constexpr (std::is_same_v<T, float>) {
            formatFloat(number);
        } else if constexpr (std::is_floating_point_v<T>) {
            formatDouble(static_cast<double>(number));
        } else if constexpr (std::is_signed_v<T>) {
            formatSigned(number);
        } else {
            formatUnsigned(number);
        }
    }

    std::string_view text() const { return isNumber_ ? std::string_view(digits_, size_) : text_; }

private:
    // Numbers are formatted on construction into the value itself, so `text()` never allocates
    // and a copied value stays valid.
    void formatSigned(long long n);
    void formatUnsigned(unsigned long long n);
    void formatDouble(double x);
    void formatFloat(float x);

    std::string_view text_;
    bool isNumber_ = false;
    std::uint8_t size_ = 0;
    char digits_[32] = {};
};

struct Placeholder {
    std::string_view name;  // without braces: "n" stands for "{n}"
    PlaceholderValue value;
};

// Replaces "{name}" by the value's text, entry by entry in the given order, each entry working on
// the result of the one before. Replacement is literal; a placeholder without a value stays as
// written, and a value without a placeholder is ignored.
std::string fillPlaceholders(std::string_view text, std::span<const Placeholder> values);

// Four tables with a sorted index each. The app's catalog is `strings()`; tests build their own
// to reach the fallbacks, which the real tables, all holding every key, never take.
class StringCatalog {
public:
    // The tables are indexed by langIndex() and must outlive the catalog.
    explicit StringCatalog(std::array<std::span<const StringEntry>, 4> tables);

    std::span<const StringEntry> table(Lang lang) const { return tables_[langIndex(lang)]; }

    // The text of `key` in this one table, with no fallback. An empty text is found.
    std::optional<std::string_view> find(Lang lang, std::string_view key) const;

    // The language's text, else the English text, else the key itself. Allocates nothing.
    std::string_view resolve(Lang lang, std::string_view key) const;

    // `resolve`, then the placeholders; a key that no table holds comes back unsubstituted.
    std::string t(Lang lang, std::string_view key, std::span<const Placeholder> values = {}) const;

private:
    std::array<std::span<const StringEntry>, 4> tables_;
    std::array<std::vector<std::uint16_t>, 4> byKey_;  // entry positions sorted by key
};

// The catalog over STRINGS, built on first use.
const StringCatalog& strings();

inline std::span<const StringEntry> stringTable(Lang lang) {
    return STRINGS[langIndex(lang)];
}

// The window's language is a code; one that names no table, or none at all, reads as Uyghur.
constexpr Lang stringLang(std::string_view code) {
    return parseLang(code).value_or(Lang::ug);
}

// t(Lang::en, "lessons.target", {{"wpm", 19}, {"acc", 92}}) == "Target: 19 WPM · 92%"
std::string t(Lang lang, std::string_view key, std::initializer_list<Placeholder> values = {});
std::string t(Lang lang, std::string_view key, std::span<const Placeholder> values);
std::string t(std::string_view langCode, std::string_view key,
              std::initializer_list<Placeholder> values = {});

}  // namespace zv
