#pragma once
// The history as a CSV file for spreadsheet programs (RFC 4180): a header of English field
// names, then one row per run in the order the runs were recorded, oldest first.
//
// The text starts with a UTF-8 byte-order mark, without which spreadsheet programs read it in
// the system's legacy code page and Arabic-script rows come out garbled. Lines end in CRLF.
// Numbers are written with a full stop and without grouping marks, whatever the interface
// language, so that every spreadsheet reads the same figures; they pass through the one clamp
// of stored numbers (core/figures.h).

#include <string>
#include <string_view>

#include "core/store.h"

namespace zv {

inline constexpr std::string_view CSV_BYTE_ORDER_MARK = "\xEF\xBB\xBF";
inline constexpr std::string_view HISTORY_CSV_HEADER =
    "date,language,mode,wpm,accuracy,errors,characters,seconds";

// The document's history as CSV text. Entries that are no record are left out; a member that is
// missing or of another type is written as an empty text or 0.
std::string historyCsv(const Json& document);

// One field as RFC 4180 writes it: quoted, with its quotes doubled, when it holds a comma, a
// quote, a CR or an LF; as it is otherwise.
std::string csvField(std::string_view text);

// A stored figure in its shortest decimal form that reads back as the same double, always in
// plain digits with a full stop (0.1, 42, 9007199254740991), never with an exponent.
std::string csvNumber(double value);

}  // namespace zv
