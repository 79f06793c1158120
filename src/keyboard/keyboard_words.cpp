/*
 * Puts the board's state into translated phrases. nextKeyWords combines the character due with the
 * names of its key and finger, and heatBoardWords lists the tagged keys. Nothing is stored between
 * calls.
 */
#include "keyboard/keyboard_words.h"

#include "i18n/strings.h"
#include "keyboard/layouts.h"
#include "text/utf.h"
#include "text/words.h"

namespace zv {

std::string keyPlaceName(Lang ui, std::string_view code) {
    if (code == "Space") return t(ui, "a11y.spaceBar");
    // What a US board prints on the key: its letter, digit or mark.
    const std::string_view label = latinLabel(code);
    // A code without a legend is named by the code itself.
    return std::string(label.empty() ? code : label);
}

std::string fingerName(Lang ui, std::string_view finger) {
    for (std::string_view id : FINGER_IDS) {
        // Only a listed id becomes part of a string key, so an unknown one yields no name.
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
        // Testing out rather than the position keeps skipped keys from leaving a stray separator.
        if (!out.empty()) out += separator;
        out += key.mainLabel;
        out += ' ';
        out += key.heatTag;
    }
    return out;
}

}  // namespace zv
