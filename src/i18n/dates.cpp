/*
 * Checks a ten-character day key by shape and range, then writes that day through an ICU calendar
 * and long date format both set to UTC, so the host's time zone cannot shift it.
 */
#include "i18n/dates.h"

#include <unicode/datefmt.h>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <charconv>
#include <memory>

#include "i18n/icu_locale.h"

namespace zv {
namespace {

bool part(std::string_view text, int& out) {
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The end test refuses a partly numeric piece: "1x" parses as 1 but stops at the x.
    return fault == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string dayInWords(Lang ui, std::string_view dayKey) {
    int year = 0, month = 0, day = 0;
    if (dayKey.size() != 10 || dayKey[4] != '-' || dayKey[7] != '-' ||
        !part(dayKey.substr(0, 4), year) || !part(dayKey.substr(5, 2), month) ||
        !part(dayKey.substr(8, 2), day) || month < 1 || month > 12 || day < 1 || day > 31)
        return std::string(dayKey);
    UErrorCode status = U_ZERO_ERROR;
    // The day is a calendar day, not an instant: noon in UTC, written in UTC.
    std::unique_ptr<icu::TimeZone> utc(icu::TimeZone::createTimeZone("UTC"));
    icu::GregorianCalendar calendar(*utc, status);
    // The constructor loads the current time; this also drops its milliseconds, which set leaves
    // alone.
    calendar.clear();
    // ICU counts months from 0, so key month 03 is passed as 2.
    calendar.set(year, month - 1, day, 12, 0, 0);
    const UDate when = calendar.getTime(status);
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateInstance(icu::DateFormat::kLong, latinDigitsLocale(ui)));
    if (U_FAILURE(status) || !format) return std::string(dayKey);
    format->setTimeZone(*utc);
    icu::UnicodeString written;
    format->format(when, written);
    std::string out;
    written.toUTF8String(out);
    return out;
}

}  // namespace zv
