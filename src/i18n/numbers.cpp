#include "i18n/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "i18n/strings.h"

// Written by hand rather than through ICU's number formatting and plural rules: for four fixed
// languages these are a few lines, and ICU's formatters read 2.5 MiB of its data and code into
// memory at the first number the home screen shows. numbers_test checks every rule against ICU.

namespace zv {
namespace {

bool groups(Lang ui) {
    return ui == Lang::tr || ui == Lang::en;
}

struct Marks {
    std::string_view decimal, group, minus;
};

// CLDR's symbols of each language with the Latin digits; Arabic's minus carries a left-to-right
// mark, so that the sign stays in front of the digits inside right-to-left text.
Marks marksOf(Lang ui) {
    switch (ui) {
        case Lang::tr:
            return {",", ".", "-"};
        case Lang::ar:
            return {".", ",", "\u200E-"};
        case Lang::ug:
        case Lang::en:
            break;
    }
    return {".", ",", "-"};
}

// Adds one to the last digit of a string of decimal digits, carrying to the left.
void incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

std::string numberText(Lang ui, double x, int maxFraction) {
    const Marks marks = marksOf(ui);
    const std::string sign = std::signbit(x) ? std::string(marks.minus) : std::string();
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return sign + "\u221E";
    // The shortest decimal that reads back as `x`, rounded half up in decimal, so that 2.675 is
    // 2.68 as written and not 2.67 as stored.
    char buffer[400];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x), std::chars_format::fixed);
    const std::string_view shortest(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t point = std::min(shortest.find('.'), shortest.size());
    std::string whole(shortest.substr(0, point));
    std::string fraction(shortest.substr(std::min(point + 1, shortest.size())));
    const std::size_t kept = static_cast<std::size_t>(std::max(0, maxFraction));
    if (fraction.size() > kept) {
        const bool up = fraction[kept] >= '5';
        fraction.resize(kept);
        if (up) {
            std::string digits = whole + fraction;
            incrementDigits(digits);
            whole = digits.substr(0, digits.size() - kept);
            fraction = digits.substr(digits.size() - kept);
        }
    }
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();

    std::string out = sign;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (groups(ui) && i > 0 && (whole.size() - i) % 3 == 0) out += marks.group;
        out += whole[i];
    }
    if (!fraction.empty()) out += std::string(marks.decimal) + fraction;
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
    // CLDR's rules: Uyghur, Turkish and English tell one from other; Arabic also zero, two, few
    // (3 to 10 after the hundreds) and many (11 to 99 after the hundreds), for whole counts.
    const double a = std::fabs(n);
    if (ui != Lang::ar) return a == 1 ? "one" : "other";
    if (a == 0) return "zero";
    if (a == 1) return "one";
    if (a == 2) return "two";
    if (a != std::floor(a)) return "other";
    const double hundreds = std::fmod(a, 100);
    if (hundreds >= 3 && hundreds <= 10) return "few";
    if (hundreds >= 11 && hundreds <= 99) return "many";
    return "other";
}

std::string unitAfter(Lang ui, std::string_view unitKey, double n) {
    const std::string formKey = std::string(unitKey) + "." + pluralCategory(ui, n);
    // Uses find, not resolve: a form missing in this language must fall to its own plain unit, not
    // to the English form. Arabic 3 finds "time.min.few"; 11 is "many", which has no row, so
    // "time.min" is used.
    if (const auto form = strings().find(ui, formKey)) return std::string(*form);
    return std::string(strings().resolve(ui, unitKey));
}

std::string countText(Lang ui, std::string_view unitKey, double n, int maxFraction) {
    // The grammar follows the count as shown: 1.96 shown as "2" takes the dual.
    const double scale = std::pow(10.0, std::max(0, maxFraction));
    // With maxFraction 1, 1.96 becomes floor(19.6 + 0.5) / 10 = 2.
    const double shown = std::floor(n * scale + 0.5) / scale;
    const std::string unit = unitAfter(ui, unitKey, shown);
    if (ui == Lang::ar && pluralCategory(ui, shown) == "two") return unit;
    return numberText(ui, shown, maxFraction) + " " + unit;
}

}  // namespace zv
