#include "progress/heatmap.h"

#include <algorithm>
#include <memory>

#include <unicode/uchar.h>
#include <unicode/ucol.h>

#include "content/generators.h"
#include "core/figures.h"
#include "keyboard/layouts.h"
#include "text/utf.h"

namespace zv {
namespace {

const Json* errorsOf(const Json& data, Lang lang) {
    const auto map = data.find("errorMap");
    if (map == data.end() || !map->is_object()) return nullptr;
    const auto entry = map->find(std::string(langCode(lang)));
    if (entry == map->end() || !entry->is_object()) return nullptr;
    return &*entry;
}

std::int64_t countOf(const Json& slot, const char* name) {
    const auto it = slot.find(name);
    return it != slot.end() ? storedCount(*it) : 0;
}

std::optional<double> rateOfSlot(const Json& slot) {
    if (!slot.is_object()) return std::nullopt;
    const std::int64_t hit = countOf(slot, "hit"), miss = countOf(slot, "miss");
    const std::int64_t total = hit + miss;
    if (total < MIN_PRESSES) return std::nullopt;
    return static_cast<double>(miss) / static_cast<double>(total);
}

bool isLetterKey(std::u32string_view text) {
    return std::any_of(text.begin(), text.end(), [](char32_t c) {
        return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_L_MASK) != 0;
    });
}

struct CollatorClose {
    void operator()(UCollator* c) const { ucol_close(c); }
};

// UTF-16 of one code point, for the collator.
std::u16string utf16(char32_t c) {
    std::u16string out;
    if (c >= 0x10000) {
        c -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(c));
    }
    return out;
}

}  // namespace

std::optional<double> rateFor(const Json& data, Lang lang, std::u32string_view ch) {
    // Counts belong to single expected characters; a two-letter key (lam-alef) has none.
    if (ch.size() != 1) return std::nullopt;
    const Json* errors = errorsOf(data, lang);
    if (!errors) return std::nullopt;
    const auto it = errors->find(text::toUtf8(ch));
    if (it == errors->end()) return std::nullopt;
    return rateOfSlot(*it);
}

bool hasData(const Json& data, Lang lang) {
    const Json* errors = errorsOf(data, lang);
    if (!errors) return false;
    for (auto it = errors->begin(); it != errors->end(); ++it) {
        if (isLetterKey(text::toU32(it.key())) && rateOfSlot(it.value())) return true;
    }
    return false;
}

std::vector<char32_t> weakChars(const Json& data, Lang lang, Lang collation) {
    std::vector<std::pair<char32_t, double>> rated;
    if (const Json* errors = errorsOf(data, lang)) {
        for (auto it = errors->begin(); it != errors->end(); ++it) {
            const std::u32string key = text::toU32(it.key());
            // Keys are single characters; anything else is no letter of a key. A letter met in
            // an own text that the layout has no key for cannot be drilled.
            if (key.size() != 1 || !isLetterKey(key) || !keyFor(lang, key)) continue;
            const std::optional<double> rate = rateOfSlot(it.value());
            if (rate && *rate > 0) rated.emplace_back(key[0], *rate);
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UCollator, CollatorClose> collator(
        ucol_open(std::string(langCode(collation)).c_str(), &status));
    auto laterInCollation = [&](char32_t a, char32_t b) {
        if (!collator || U_FAILURE(status)) return a > b;
        const std::u16string ua = utf16(a), ub = utf16(b);
        const UCollationResult r =
            ucol_strcoll(collator.get(), reinterpret_cast<const UChar*>(ua.data()),
                         static_cast<int32_t>(ua.size()), reinterpret_cast<const UChar*>(ub.data()),
                         static_cast<int32_t>(ub.size()));
        return r == UCOL_EQUAL ? a > b : r == UCOL_GREATER;
    };
    std::sort(rated.begin(), rated.end(), [&](const auto& x, const auto& y) {
        if (x.second != y.second) return x.second > y.second;
        return laterInCollation(x.first, y.first);
    });
    std::vector<char32_t> out;
    for (std::size_t k = 0; k < rated.size() && k < WEAK_COUNT; ++k) out.push_back(rated[k].first);
    return out;
}

void Heatmap::init() {
    bus_.screenChanged.on([this](const std::string& id) {
        if (id == "progress") render();
    });
    bus_.sessionRecorded.on([this](const SessionResult&) {
        if (shell_.screen() == Screen::progress) render();
    });
    bus_.langChanged.on([this](const std::string&) {
        if (shell_.screen() == Screen::progress) render();
    });
}

void Heatmap::render() {
    const Lang lang = shell_.uiLang();
    const Json& data = store_.data;
    empty_ = !hasData(data, lang);
    board_.clear();
    if (!empty_) {
        board_ =
            renderBoard(lang, [&](std::u32string_view base) { return rateFor(data, lang, base); });
    }
    weak_ = weakChars(data, lang, lang);
    changed.notify();
}

void Heatmap::practiseWeak() {
    const Lang lang = shell_.uiLang();
    const std::vector<char32_t> letters = weakChars(store_.data, lang, lang);
    if (letters.empty()) return;
    const std::string code(langCode(lang));
    engine_.startPractice(PracticeOptions{weakText(code, letters), "weak", code, {}, 0, {}});
    shell_.showScreen(Screen::home);
}

}  // namespace zv
