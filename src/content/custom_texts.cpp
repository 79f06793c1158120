#include "content/custom_texts.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "i18n/strings.h"
#include "keyboard/equivalents.h"
#include "keyboard/layouts.h"
#include "text/utf.h"

namespace zv {
namespace {

constexpr std::string_view WARNING_ICON = "\u26A0";    // ⚠
constexpr std::string_view SAVED_ICON = "\U0001F4E5";  // 📥

bool isPresentationForm(char32_t c) {
    return (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

// Bidi controls, zero-width characters and the tatweel: nothing on a key types them.
bool isInvisibleFormat(char32_t c) {
    if (c == 0x0640) return true;  // tatweel
    if (c == 0xFEFF) return true;  // zero-width no-break space
    return u_charType(static_cast<UChar32>(c)) == U_FORMAT_CHAR;
}

// A control character that is no white space (escape, bell, NUL ...): pasted by accident, typed
// by no key and drawn by no face. Line breaks and tabs are white space and stay for the clean-up.
bool isStrayControl(char32_t c) {
    const auto code = static_cast<UChar32>(c);
    return u_charType(code) == U_CONTROL_CHAR && !u_isUWhiteSpace(code);
}

// White space off both ends; inside, the name stays as typed.
std::string trimmed(std::string_view text) {
    const std::u32string chars = text::toU32(text);
    std::size_t from = 0, to = chars.size();
    while (from < to && u_isUWhiteSpace(static_cast<UChar32>(chars[from]))) ++from;
    while (to > from && u_isUWhiteSpace(static_cast<UChar32>(chars[to - 1]))) --to;
    return text::toUtf8(std::u32string_view(chars).substr(from, to - from));
}

}  // namespace

std::string collapseWhiteSpace(std::string_view text) {
    std::string out;
    bool pendingSpace = false;
    for (char32_t c : text::toU32(text)) {
        if (u_isUWhiteSpace(static_cast<UChar32>(c))) {
            pendingSpace = !out.empty();
            continue;
        }
        if (pendingSpace) out += ' ';
        pendingSpace = false;
        text::appendUtf8(out, c);
    }
    return out;
}

std::string foldForTyping(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
    std::string out;
    for (char32_t c : text::toU32(text)) {
        if (isPresentationForm(c) && nfkc && U_SUCCESS(status)) {
            // NFKC maps a contextual form (ﻻ, ﺏ) to its base letters; a presentation-range
            // character NFKC leaves alone stays.
            icu::UnicodeString folded =
                nfkc->normalize(icu::UnicodeString(static_cast<UChar32>(c)), status);
            if (U_FAILURE(status)) {
                status = U_ZERO_ERROR;
                text::appendUtf8(out, c);
                continue;
            }
            std::string utf8;
            folded.toUTF8String(utf8);
            for (char32_t f : text::toU32(utf8)) {
                if (!isInvisibleFormat(f)) text::appendUtf8(out, f);
            }
            continue;
        }
        if (!isInvisibleFormat(c)) text::appendUtf8(out, c);
    }
    return out;
}

std::string withoutControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text::toU32(text)) {
        if (!isStrayControl(c)) text::appendUtf8(out, c);
    }
    return out;
}

std::size_t utf16Length(std::string_view text) {
    std::size_t n = 0;
    for (char32_t c : text::toU32(text)) n += c >= 0x10000 ? 2 : 1;
    return n;
}

void CustomTexts::init() {
    bus_.langChanged.on([this](const std::string&) { changed.notify(); });
    bus_.settingsChanged.on([this](const std::string& key) {
        if (key == "lang") changed.notify();
    });
}

Json& CustomTexts::list() {
    Json& texts = store_.data["customTexts"];
    if (!texts.is_array()) texts = Json::array();
    return texts;
}

Json* CustomTexts::unsavedEntry(Json& texts, std::string_view text) {
    if (!unsaved_ || unsaved_->value("text", std::string()) != text) return nullptr;
    // The newest copy: the learner may have deleted it, or saved the same text twice before.
    for (auto it = texts.rbegin(); it != texts.rend(); ++it) {
        if (*it == *unsaved_) return &*it;
    }
    return nullptr;
}

CustomTexts::Saved CustomTexts::save(std::string_view name, std::string_view raw) {
    const Lang ui = shell_.uiLang();
    const std::string text = collapseWhiteSpace(foldForTyping(withoutControls(raw)));
    if (utf16Length(text) < MIN_CHARS) {
        shell_.toast(t(ui, "settings.customEmpty"), std::string(WARNING_ICON));
        return Saved::tooShort;
    }
    Json& texts = list();
    const std::string typedName = trimmed(withoutControls(name));
    // A press again after a failed save stores the entry the first press left in memory, not a
    // second copy of it.
    Json* entry = unsavedEntry(texts, text);
    if (entry) {
        if (!typedName.empty()) (*entry)["name"] = typedName;
    } else {
        if (texts.size() >= MAX_TEXTS) {
            shell_.toast(t(ui, "settings.customFull"), std::string(WARNING_ICON));
            return Saved::full;
        }
        const std::string shownName =
            typedName.empty() ? t(ui, "settings.custom") + " " + std::to_string(texts.size() + 1)
                              : typedName;
        texts.push_back({{"name", shownName},
                         {"lang", std::string(langCode(detectLang(text)))},
                         {"text", text}});
        entry = &texts.back();
    }
    const Json kept = *entry;
    const bool stored = store_.save();
    changed.notify();
    if (!stored) {
        // The entry stays in memory, so a later save carries it; the learner hears only that
        // saving failed (once, if the notice is already up), and the form keeps the text.
        unsaved_ = kept;
        const std::string failed = t(ui, "toast.saveFailed");
        const auto& toasts = shell_.toasts();
        if (toasts.empty() || toasts.back().msg != failed) {
            shell_.toast(failed, std::string(WARNING_ICON));
        }
        return Saved::notStored;
    }
    unsaved_.reset();
    shell_.toast(t(ui, "toast.saved"), std::string(SAVED_ICON));
    return Saved::ok;
}

void CustomTexts::remove(std::size_t index) {
    Json& texts = list();
    if (index >= texts.size()) return;
    texts.erase(texts.begin() + static_cast<std::ptrdiff_t>(index));
    store_.save();
    changed.notify();
}

void CustomTexts::practise(std::size_t index) {
    const std::vector<Entry> all = entries();
    if (index >= all.size()) return;
    const Entry& entry = all[index];
    shell_.setPanelOpen(false);
    shell_.showScreen(Screen::home);
    engine_.startPractice(PracticeOptions{entry.text, "custom", entry.lang, {}, 0, {}});
}

std::vector<CustomTexts::Entry> CustomTexts::entries() const {
    std::vector<Entry> out;
    const auto it = store_.data.find("customTexts");
    if (it == store_.data.end() || !it->is_array()) return out;
    for (const Json& item : *it) {
        if (!item.is_object()) continue;
        Entry e;
        e.name = item.value("name", std::string());
        e.lang = item.value("lang", std::string());
        e.text = item.value("text", std::string());
        const Lang lang = parseLang(e.lang).value_or(detectLang(e.text));
        e.length = utf16Length(e.text);
        e.untypable = untypableCount(lang, text::toU32(e.text));
        out.push_back(std::move(e));
    }
    return out;
}

}  // namespace zv
