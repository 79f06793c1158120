#include "i18n/numbers.h"

#include <unicode/numberformatter.h>
#include <unicode/plurrule.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "i18n/icu_locale.h"
#include "i18n/strings.h"

namespace zv {
namespace {

bool groups(Lang ui) {
    return ui == Lang::tr || ui == Lang::en;
}

// One rule set per language, made on first use and only read afterwards.
const icu::PluralRules* pluralRules(Lang ui) {
    static const std::array<std::unique_ptr<icu::PluralRules>, 4> rules = [] {
        std::array<std::unique_ptr<icu::PluralRules>, 4> out;
        for (Lang lang : ALL_LANGS) {
            UErrorCode status = U_ZERO_ERROR;
            std::unique_ptr<icu::PluralRules> r(
                icu::PluralRules::forLocale(icu::Locale(langCode(lang).data()), status));
            if (U_SUCCESS(status)) out[langIndex(lang)] = std::move(r);
        }
        return out;
    }();
    return rules[langIndex(ui)].get();
}

}  // namespace

std::string numberText(Lang ui, double x, int maxFraction) {
    using namespace icu::number;
    UErrorCode status = U_ZERO_ERROR;
    const LocalizedNumberFormatter formatter =
        NumberFormatter::withLocale(latinDigitsLocale(ui))
            .precision(Precision::maxFraction(maxFraction < 0 ? 0 : maxFraction))
            .roundingMode(UNUM_ROUND_HALFUP)
            .grouping(groups(ui) ? UNUM_GROUPING_AUTO : UNUM_GROUPING_OFF);
    std::string out;
    formatter.formatDouble(x, status).toString(status).toUTF8String(out);
    if (U_FAILURE(status)) return std::to_string(static_cast<long long>(x));
    return out;
}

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

std::string pluralCategory(Lang ui, double n) {
    const icu::PluralRules* rules = pluralRules(ui);
    if (!rules) return "other";
    std::string out;
    rules->select(n).toUTF8String(out);
    return out;
}

std::string unitAfter(Lang ui, std::string_view unitKey, double n) {
    const std::string formKey = std::string(unitKey) + "." + pluralCategory(ui, n);
    if (const auto form = strings().find(ui, formKey)) return std::string(*form);
    return std::string(strings().resolve(ui, unitKey));
}

std::string countText(Lang ui, std::string_view unitKey, double n, int maxFraction) {
    // The grammar follows the count as shown: 1.96 shown as "2" takes the dual.
    const double scale = std::pow(10.0, std::max(0, maxFraction));
    const double shown = std::floor(n * scale + 0.5) / scale;
    const std::string unit = unitAfter(ui, unitKey, shown);
    if (ui == Lang::ar && pluralCategory(ui, shown) == "two") return unit;
    return numberText(ui, shown, maxFraction) + " " + unit;
}

}  // namespace zv
