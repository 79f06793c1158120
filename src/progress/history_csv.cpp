/*
 * Turns the document's stored runs into CSV text. historyCsv walks the history array once and
 * appends one row per object to a single string; values are first read leniently by textOf,
 * figureOf or countOf, then written by csvField, csvNumber or std::to_string. The order of the
 * appends has to match HISTORY_CSV_HEADER column for column, since nothing else ties a value to
 * its name.
 */
#include "progress/history_csv.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "core/figures.h"

namespace zv {
namespace {

std::string textOf(const Json& entry, const char* name) {
    const auto it = entry.find(name);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

double figureOf(const Json& entry, const char* name) {
    const auto it = entry.find(name);
    return it != entry.end() ? storedFigure(*it) : 0.0;
}

std::int64_t countOf(const Json& entry, const char* name) {
    const auto it = entry.find(name);
    return it != entry.end() ? storedCount(*it) : 0;
}

}  // namespace

// The text say "hi" comes out as "say ""hi""". An empty text passes through unquoted, so a missing
// date leaves nothing before the first comma.
std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string csvNumber(double value) {
    // The clamp keeps the value within [0, 2^53 − 1], so the plain form has at most 16 digits
    // before the point; the smallest positive double needs some 340 after it.
    char digits[800];
    const auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, clampFigure(value), std::chars_format::fixed);
    // The fallback is still a number, so the row keeps its eight columns.
    if (error != std::errc()) return "0";
    return std::string(digits, end);
}

std::string historyCsv(const Json& document) {
    std::string out(CSV_BYTE_ORDER_MARK);
    out += HISTORY_CSV_HEADER;
    out += "\r\n";
    const auto history = document.find("history");
    // Without a history array the result is still a valid file: the mark and the header, no rows.
    if (history == document.end() || !history->is_array()) return out;
    for (const Json& entry : *history) {
        if (!entry.is_object()) continue;
        out += csvField(textOf(entry, "date"));
        out += ',';
        out += csvField(textOf(entry, "lang"));
        out += ',';
        out += csvField(textOf(entry, "mode"));
        out += ',';
        out += csvNumber(figureOf(entry, "wpm"));
        out += ',';
        // As the progress screen shows it: an accuracy never reads above 100.
        out += csvNumber(std::min(figureOf(entry, "acc"), 100.0));
        out += ',';
        out += std::to_string(countOf(entry, "errors"));
        out += ',';
        out += std::to_string(countOf(entry, "chars"));
        out += ',';
        out += csvNumber(figureOf(entry, "seconds"));
        out += "\r\n";
    }
    return out;
}

}  // namespace zv
