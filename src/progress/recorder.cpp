#include "progress/recorder.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "text/utf.h"
#include "i18n/strings.h"

namespace zv {
namespace {

// A member that must be a record; made one if it is missing.
Json& recordAt(Json& parent, const std::string& name) {
    Json& member = parent[name];
    if (!member.is_object()) member = Json::object();
    return member;
}

double numberOr(const Json& value, double fallback) {
    return value.is_number() ? value.get<double>() : fallback;
}

std::int64_t countOr(const Json& value) {
    return value.is_number_integer() ? value.get<std::int64_t>() : 0;
}

// Keeps the `cap` latest day keys in their stored order. One pass: erasing a member one by one
// shifts the rest each time, which a document with many days (one written by hand) cannot afford.
void keepNewestDays(Json& days, std::size_t cap) {
    auto& members = days.get_ref<Json::object_t&>();
    std::vector<std::string_view> keys;
    keys.reserve(members.size());
    for (const auto& member : members) keys.push_back(member.first);
    const auto cut = keys.begin() + static_cast<std::ptrdiff_t>(keys.size() - cap);
    std::nth_element(keys.begin(), cut, keys.end());  // day keys sort chronologically as text
    const std::string oldestKept(*cut);
    Json kept = Json::object();
    auto& out = kept.get_ref<Json::object_t&>();
    out.reserve(cap);
    for (auto& member : members) {
        if (member.first >= oldestKept) out.emplace_back(member.first, std::move(member.second));
    }
    days = std::move(kept);
}

}  // namespace

SessionResult SessionRecorder::recordSession(SessionResult result) {
    if (result.chars < MIN_CHARS) return result;
    Json& data = store_.data;
    const std::string today = shell_.todayStr();
    result.date = today;

    Json& history = data["history"];
    if (!history.is_array()) history = Json::array();
    history.push_back({{"date", today},
                       {"lang", result.lang},
                       {"mode", result.mode},
                       {"wpm", result.wpm},
                       {"acc", result.acc},
                       {"errors", result.errors},
                       {"chars", result.chars},
                       {"seconds", result.seconds}});
    if (history.size() > HISTORY_CAP) {
        history.erase(history.begin(),
                      history.begin() + static_cast<std::ptrdiff_t>(history.size() - HISTORY_CAP));
    }

    Json& errors = recordAt(recordAt(data, "errorMap"), result.lang);
    for (const auto& [ch, counts] : result.errorMap.entries()) {
        Json& slot = recordAt(errors, text::toUtf8(ch));
        slot["hit"] = countOr(slot["hit"]) + counts.hit;
        slot["miss"] = countOr(slot["miss"]) + counts.miss;
    }

    Json& minutes = recordAt(data, "dailyMinutes");
    minutes[today] = numberOr(minutes[today], 0) + result.seconds / 60;
    if (minutes.size() > DAILY_MINUTES_CAP) keepNewestDays(minutes, DAILY_MINUTES_CAP);

    Json& streak = recordAt(data, "streak");
    const std::string lastDay = streak.value("lastDay", std::string());
    if (lastDay != today) {
        const std::int64_t current =
            lastDay == shell_.todayStr(-1) ? countOr(streak["current"]) + 1 : 1;
        streak["current"] = current;
        streak["lastDay"] = today;
        streak["best"] = std::max(countOr(streak["best"]), current);
    }

    result.isRecord = false;
    Json& progress = recordAt(recordAt(data, "progress"), result.lang);
    if (result.wpm > numberOr(progress["bestWpm"], 0) && result.wpm >= RECORD_MIN_WPM &&
        result.chars >= RECORD_MIN_CHARS) {
        progress["bestWpm"] = result.wpm;
        result.isRecord = true;
    }

    const Lang ui = shell_.uiLang();
    const double goal = numberOr(recordAt(data, "settings")["dailyGoalMin"], 10);
    // A lookup that inserts nothing: today may have just been pruned (a clock set back).
    const auto todayMinutes = minutes.find(today);
    const double minutesToday = todayMinutes != minutes.end() ? numberOr(*todayMinutes, 0) : 0;
    if (minutesToday >= goal && data.value("goalToastDay", std::string()) != today) {
        data["goalToastDay"] = today;
        shell_.toast(t(ui, "toast.goalDone"), "\U0001F3AF");  // 🎯
    }
    if (*result.isRecord) shell_.toast(t(ui, "toast.record"), "\U0001F3C6");  // 🏆

    store_.save();
    updateStreakChip();
    bus_.sessionRecorded.emit(result);
    return result;
}

void SessionRecorder::updateStreakChip() {
    const Json& data = store_.data;
    std::int64_t shown = 0;
    if (auto it = data.find("streak"); it != data.end() && it->is_object()) {
        const std::string lastDay = it->value("lastDay", std::string());
        if (!lastDay.empty() && (lastDay == shell_.todayStr() || lastDay == shell_.todayStr(-1))) {
            shown = countOr(it->value("current", Json(0)));
        }
    }
    streakNumber_ = shown;
    streakChanged.notify();
}

}  // namespace zv
