/*
 * Turns stored error counts and key times into the coloured keyboard, the weak letters and the
 * lists of mix-ups and slow pairs, and starts drills from them. Bus and filter events lead to
 * render while the progress screen is concerned; it rebuilds all the view data and then notifies
 * once. The board and weak letters follow the interface language, whereas the lists follow the
 * progress filter. The drills compute their letters afresh from the store instead of using what
 * was last rendered.
 */
#include "progress/heatmap.h"

#include <algorithm>
#include <memory>

#include <unicode/uchar.h>
#include <unicode/ucol.h>

#include "content/generators.h"
#include "core/figures.h"
#include "i18n/numbers.h"
#include "i18n/strings.h"
#include "keyboard/layouts.h"
#include "text/utf.h"

namespace zv {
namespace {

// The result points into `data`, so it must not be kept across a change of the document. A missing
// or wrongly typed level gives null.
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

// No value means too few presses to judge, which differs from a rate of 0 for a key never missed.
// Given enough presses, 17 hits and 3 misses make 3 / 20 = 0.15.
std::optional<double> rateOfSlot(const Json& slot) {
    if (!slot.is_object()) return std::nullopt;
    const std::int64_t hit = countOf(slot, "hit"), miss = countOf(slot, "miss");
    const std::int64_t total = hit + miss;
    if (total < MIN_PRESSES) return std::nullopt;
    return static_cast<double>(miss) / static_cast<double>(total);
}

// One code point from any Unicode letter category is enough. Digits, punctuation and combining
// marks on their own do not qualify.
bool isLetterKey(std::u32string_view text) {
    return std::any_of(text.begin(), text.end(), [](char32_t c) {
        return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_L_MASK) != 0;
    });
}

// Lets a unique_ptr release the ICU collator through its C function on every way out.
struct CollatorClose {
    void operator()(UCollator* c) const { ucol_close(c); }
};

// UTF-16 of one code point, for the collator.
std::u16string utf16(char32_t c) {
    std::u16string out;
    if (c >= 0x10000) {
        // Code points above the basic plane need a surrogate pair. U+1F600 leaves 0xF600 here; its
        // upper bits 0x3D give 0xD83D and its lower ten bits 0x200 give 0xDE00.
        c -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(c));
    }
    return out;
}

// The progress filter's language; none for "all".
std::optional<Lang> filterLang(std::string_view filter) {
    return parseLang(filter);
}

// What the pair drill drills in `lang`: the slowest pairs and the letters most often mixed up,
// each typable in the language's layout.
struct DrillUnits {
    std::vector<std::u32string> pairs;
    std::vector<char32_t> letters;
    bool empty() const { return pairs.empty() && letters.empty(); }
};

bool typableText(Lang lang, std::u32string_view text) {
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (!keyFor(lang, text.substr(k, 1))) return false;
    }
    // Empty text is refused, so callers may read the first character once this returns true.
    return !text.empty();
}

DrillUnits drillUnits(const Json& data, Lang lang) {
    DrillUnits units;
    for (const SlowPair& pair : slowestPairs(data, lang)) {
        std::u32string chars = text::toU32(pair.pair);
        // The pair is moved only after the check has read it. Pairs with a character the layout
        // has no key for are dropped, since a drill containing them could not be finished.
        if (typableText(lang, chars)) units.pairs.push_back(std::move(chars));
    }
    for (const StoredMixup& mixup : topMixups(data, lang)) {
        const std::u32string expected = text::toU32(mixup.expected);
        if (!isLetterKey(expected) || !typableText(lang, expected)) continue;
        // Several mix-ups can share the expected letter, such as a typed as s and a typed as d. It
        // is drilled once, at the place of its first mention.
        if (std::find(units.letters.begin(), units.letters.end(), expected[0]) ==
            units.letters.end())
            units.letters.push_back(expected[0]);
    }
    return units;
}

// `lang` selects which mix-ups are listed, while `ui` decides the wording and number format, so a
// row can describe another language than the one it is written in.
std::vector<MixupRow> mixupRows(const Json& data, std::optional<Lang> lang, Lang ui) {
    std::vector<MixupRow> rows;
    for (StoredMixup& mixup : topMixups(data, lang)) {
        MixupRow row;
        row.langText = strings().t(ui, "lang." + std::string(langCode(mixup.lang)));
        row.countText = numberText(ui, static_cast<double>(mixup.count)) + "\u00D7";
        row.tip = t(ui, "heatmap.mixupTip",
                    {{"expected", mixup.expected},
                     {"typed", mixup.typed},
                     {"count", countText(ui, "heatmap.times", static_cast<double>(mixup.count))}});
        // Moved last, because the tip and the count above still read its fields.
        row.mixup = std::move(mixup);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<PairRow> pairRows(const Json& data, std::optional<Lang> lang, Lang ui) {
    std::vector<PairRow> rows;
    for (SlowPair& pair : slowestPairs(data, lang)) {
        PairRow row;
        // The rounded time is what the row shows, but the speed in the tip is computed from the
        // unrounded one.
        row.ms = static_cast<int>(wholeFigure(pair.ms));
        row.langText = strings().t(ui, "lang." + std::string(langCode(pair.lang)));
        row.timeText = countText(ui, "time.ms", row.ms);
        row.tip = t(ui, "heatmap.pairTip",
                    {{"count", countText(ui, "heatmap.times", static_cast<double>(pair.n))},
                     {"wpm", numberText(ui, wpmOf(pair.ms))}});
        row.pair = std::move(pair);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

std::string_view heatViewId(HeatView view) {
    return view == HeatView::speed ? "speed" : "errors";
}

std::optional<HeatView> parseHeatView(std::string_view id) {
    if (id == "errors") return HeatView::errors;
    if (id == "speed") return HeatView::speed;
    return std::nullopt;
}

// Colours keys by how slow they are against the target. A key without a usable time gives no share
// and so stays untinted.
std::vector<KeyView> speedBoard(const Json& data, Lang lang) {
    const double targetMs = targetMsOf(data);
    std::vector<KeyView> board = renderBoard(lang, [&](std::u32string_view base) {
        const std::optional<double> ms = keyMsFor(data, lang, base);
        return ms ? std::optional<double>(slowShare(*ms, targetMs)) : std::nullopt;
    });
    // The board tags a tinted key with a percentage; here the tag is the key's speed.
    for (KeyView& key : board) {
        if (!key.heatShare) continue;
        // Dereferencing relies on the same lookup having given this key its share above, so both
        // must keep using the same data and base text.
        key.heatTag = numberText(lang, wpmOf(*keyMsFor(data, lang, key.base)));
    }
    return board;
}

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
        // Tests whether a rate exists, not its size, so a letter typed without a single miss still
        // counts as data. Counts for digits or punctuation alone do not.
        if (isLetterKey(text::toU32(it.key())) && rateOfSlot(it.value())) return true;
    }
    return false;
}

// Orders letters by error rate, highest first, and keeps at most WEAK_COUNT of them. Letters
// without enough presses or without a miss are left out. On equal rates the letter later in the
// collation comes first: with a and b at 0.2 and c at 0.3, the result is c, b, a.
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
        // If ICU cannot supply a collator, code point order decides, so the list is still
        // produced.
        if (!collator || U_FAILURE(status)) return a > b;
        const std::u16string ua = utf16(a), ub = utf16(b);
        const UCollationResult r =
            ucol_strcoll(collator.get(), reinterpret_cast<const UChar*>(ua.data()),
                         static_cast<int32_t>(ua.size()), reinterpret_cast<const UChar*>(ub.data()),
                         static_cast<int32_t>(ub.size()));
        // Letters the collator treats as equal are separated by code point. Without this their
        // order would be left to std::sort, which does not keep equal elements in place.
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
        // Relies on the id in the event, so the view is built on entering the screen whether or
        // not the shell already reports it as current.
        if (id == "progress") render();
    });
    bus_.sessionRecorded.on([this](const SessionResult&) {
        if (shell_.screen() == Screen::progress) render();
    });
    bus_.langChanged.on([this](const std::string&) {
        if (shell_.screen() == Screen::progress) render();
    });
    // The Speed view measures against the target speed, which the panel changes over the screen.
    bus_.settingsChanged.on([this](const std::string& name) {
        if (name == "targetWpm" && shell_.screen() == Screen::progress) render();
    });
    stats_.filterChanged.add([this] {
        if (shell_.screen() == Screen::progress) render();
    });
}

void Heatmap::setView(HeatView view) {
    view_ = view;
    render();
}

void Heatmap::render() {
    const Lang lang = shell_.uiLang();
    const Json& data = store_.data;
    // The speed figures are gathered in both views, because speedTags_ is filled even when the
    // error board is shown.
    const bool speedData = hasSpeedData(data, lang);
    std::vector<KeyView> speed = speedData ? speedBoard(data, lang) : std::vector<KeyView>{};
    speedTags_.clear();
    for (const KeyView& key : speed) {
        // Must run before the move below, which empties `speed` when the Speed view is active.
        if (key.heatShare)
            speedTags_.emplace_back(key.code, wpmOf(*keyMsFor(data, lang, key.base)));
    }
    board_.clear();
    if (view_ == HeatView::speed) {
        empty_ = !speedData;
        board_ = std::move(speed);
    } else {
        empty_ = !hasData(data, lang);
        if (!empty_) {
            board_ = renderBoard(
                lang, [&](std::u32string_view base) { return rateFor(data, lang, base); });
        }
    }
    weak_ = weakChars(data, lang, lang);

    const std::optional<Lang> listed = filterLang(stats_.filter());
    listsCoverAll_ = !listed;
    mixups_ = mixupRows(data, listed, lang);
    pairs_ = pairRows(data, listed, lang);
    // Uses the same units and the same fallback language as practisePairs, so the control is
    // enabled exactly when the drill would find something in this data.
    pairsEnabled_ = !drillUnits(data, listed.value_or(lang)).empty();
    changed.notify();
}

void Heatmap::practiseWeak() {
    const Lang lang = shell_.uiLang();
    // Computed again here because the rendered list may be older than the document. With no weak
    // letters nothing starts and the screen stays.
    const std::vector<char32_t> letters = weakChars(store_.data, lang, lang);
    if (letters.empty()) return;
    const std::string code(langCode(lang));
    engine_.startPractice(PracticeOptions{weakText(code, letters), "weak", code, {}, 0, {}});
    shell_.showScreen(Screen::home);
}

void Heatmap::practisePairs() {
    // A run has one language, so a filter that covers all of them falls back to the interface
    // language, even though the lists then mix languages.
    const Lang lang = filterLang(stats_.filter()).value_or(shell_.uiLang());
    const DrillUnits units = drillUnits(store_.data, lang);
    if (units.empty()) return;
    const std::string code(langCode(lang));
    engine_.startPractice(
        PracticeOptions{pairText(code, units.pairs, units.letters), "pairs", code, {}, 0, {}});
    shell_.showScreen(Screen::home);
}

}  // namespace zv
