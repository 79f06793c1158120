#include "i18n/numbers.h"

#include <unicode/locid.h>
#include <unicode/plurrule.h>

#include <memory>

#include "i18n/strings.h"

namespace zv {
namespace {

// The Arabic units of the string tables (their singular) with their dual and plural.
struct ArabicUnit {
    std::string_view singular, dual, plural;
};
constexpr ArabicUnit ARABIC_UNITS[] = {
    {"دقيقة", "دقيقتان", "دقائق"},
    {"ساعة", "ساعتان", "ساعات"},
    {"ثانية", "ثانيتان", "ثوان"},
};

// "two", "few" or another CLDR plural category of `n` in Arabic.
std::string arabicCategory(double n) {
    static const std::unique_ptr<icu::PluralRules> rules = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::PluralRules> r(icu::PluralRules::forLocale(icu::Locale("ar"), status));
        return U_SUCCESS(status) ? std::move(r) : nullptr;
    }();
    if (!rules) return "other";
    std::string out;
    rules->select(n).toUTF8String(out);
    return out;
}

}  // namespace

std::string percentText(Lang ui, std::string_view number) {
    switch (ui) {
        case Lang::tr:
            return "%" + std::string(number);
        case Lang::ug:
        case Lang::ar:
            return std::string(number) + "\u066A";
        case Lang::en:
            break;
    }
    return std::string(number) + "%";
}

std::string unitAfter(Lang ui, std::string_view key, double n) {
    std::string text = t(ui, key);
    if (ui != Lang::ar) return text;
    for (const ArabicUnit& unit : ARABIC_UNITS) {
        if (text != unit.singular) continue;
        const std::string category = arabicCategory(n);
        if (category == "two") return std::string(unit.dual);
        if (category == "few") return std::string(unit.plural);
        return text;
    }
    return text;
}

}  // namespace zv
