/*
 * Counts hits and misses per character, turns a finished run into JSON, and formats a duration as
 * minutes and seconds.
 */
#include "core/session.h"

#include "text/utf.h"

namespace zv {

ErrorSlot& RunErrorMap::operator[](char32_t c) {
    // A run meets a few dozen distinct characters; a linear scan beats hashing here.
    for (auto& [ch, slot] : entries_) {
        if (ch == c) return slot;
    }
    // The returned reference holds until the next new character, whose insertion may reallocate
    // the vector.
    return entries_.emplace_back(c, ErrorSlot{}).second;
}

Json SessionResult::toJson() const {
    Json out = Json::object();
    out["lang"] = lang;
    out["mode"] = mode;
    out["wpm"] = wpm;
    out["acc"] = acc;
    out["errors"] = errors;
    out["chars"] = chars;
    out["seconds"] = seconds;
    Json map = Json::object();
    for (const auto& [ch, slot] : errorMap.entries()) {
        map[text::toUtf8(ch)] = Json{{"hit", slot.hit}, {"miss", slot.miss}};
    }
    out["errorMap"] = std::move(map);
    out["lessonId"] = lessonId ? Json(*lessonId) : Json(nullptr);
    // Left out of the object until the run is recorded, unlike lessonId, which is written as null.
    if (date) out["date"] = *date;
    if (isRecord) out["isRecord"] = *isRecord;
    return out;
}

std::string fmtTime(double seconds) {
    double whole = roundHalfUp(seconds);
    if (!(whole > 0)) whole = 0;  // negatives and NaN show as 0:00
    // For example, 125.4 is rounded to 125, which gives 2 minutes and 05 seconds: "2:05".
    const auto total = static_cast<std::int64_t>(whole);
    const std::int64_t sec = total % 60;
    std::string out = std::to_string(total / 60);
    out += ':';
    out += static_cast<char>('0' + sec / 10);
    out += static_cast<char>('0' + sec % 10);
    return out;
}

}  // namespace zv
