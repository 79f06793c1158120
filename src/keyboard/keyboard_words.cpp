#include "keyboard/keyboard_words.h"

#include <array>
#include <utility>

#include "i18n/strings.h"
#include "text/utf.h"
#include "text/words.h"

namespace zv {
namespace {

// The keys whose place is not a letter or a digit: what a US board prints on them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> MARKS{{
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

}  // namespace

std::string keyPlaceName(Lang ui, std::string_view code) {
    if (code == "Space") return t(ui, "a11y.spaceBar");
    if (code.starts_with("Key") && code.size() == 4) return std::string(code.substr(3));
    if (code.starts_with("Digit") && code.size() == 6) return std::string(code.substr(5));
    for (const auto& [name, mark] : MARKS) {
        if (name == code) return std::string(mark);
    }
    return std::string(code);
}

std::string fingerName(Lang ui, std::string_view finger) {
    for (std::string_view id : FINGER_IDS) {
        if (id == finger) return t(ui, "a11y.finger." + std::string(id));
    }
    return {};
}

std::string nextKeyWords(Lang ui, std::u32string_view next, const KeyLookup* key) {
    if (next.empty()) return t(ui, "a11y.keyboard");
    const std::string shown =
        next.size() == 1 && text::isSpace(next[0]) ? t(ui, "a11y.space") : text::toUtf8(next);
    if (!key) return t(ui, "a11y.nextNoKey", {{"char", shown}});
    const std::string place = keyPlaceName(ui, key->code);
    const std::string finger = fingerName(ui, key->finger);
    return t(ui, key->shift ? "a11y.nextShift" : "a11y.next",
             {{"char", shown}, {"key", place}, {"finger", finger}});
}

std::string heatBoardWords(Lang ui, const std::vector<KeyView>& keys) {
    const std::string_view separator = ui == Lang::ug || ui == Lang::ar ? "، " : ", ";
    std::string out;
    for (const KeyView& key : keys) {
        if (key.heatTag.empty() || key.mainLabel.empty()) continue;
        if (!out.empty()) out += separator;
        out += key.mainLabel;
        out += ' ';
        out += key.heatTag;
    }
    return out;
}

}  // namespace zv
