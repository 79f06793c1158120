/*
 * Books a finished run into the stored document and announces it. recordSession brings the totals,
 * history, error map, timings, daily minutes, streak and best speed up to date in the shared
 * document, raises the toasts, then saves, refreshes the streak chip and emits the result on the
 * bus, so listeners find the run already booked. keepNewestDays bounds the daily minutes.
 * updateStreakChip only reads the document, so it does not depend on a run having just been
 * recorded.
 */
#include "progress/recorder.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "core/day_key.h"
#include "core/figures.h"
#include "i18n/strings.h"
#include "progress/key_times.h"
#include "progress/totals.h"
#include "text/utf.h"

namespace zv {
namespace {

// Keeps today and the newest other day keys, `cap` days in all, in their stored order. Members
// that are no day key are kept and not counted, so they never push a real day out. One pass:
// erasing a member one by one shifts the rest each time, which a document with many days (one
// written by hand) cannot afford.
void keepNewestDays(Json& days, std::size_t cap, std::string_view today) {
    auto& members = days.get_ref<Json::object_t&>();
    std::vector<std::string_view> others;
    others.reserve(members.size());
    for (const auto& member : members) {
        if (member.first != today && isDayKey(member.first)) others.push_back(member.first);
    }
    // Today takes one of the `cap` places, which leaves one fewer for the other days.
    const std::size_t keepOthers = cap > 0 ? cap - 1 : 0;
    if (others.size() <= keepOthers) return;
    // With a cap of 3 and four other days, two have to go: `cut` is at index 2, and nth_element
    // puts the two oldest days before it and the oldest survivor on it.
    const auto cut = others.begin() + static_cast<std::ptrdiff_t>(others.size() - keepOthers);
    std::nth_element(others.begin(), cut, others.end());  // day keys sort chronologically as text
    const std::string oldestKept = keepOthers > 0 ? std::string(*cut) : std::string();
    Json kept = Json::object();
    auto& out = kept.get_ref<Json::object_t&>();
    out.reserve(members.size() - (others.size() - keepOthers));
    for (auto& member : members) {
        const bool dropped = member.first != today && isDayKey(member.first) &&
                             (keepOthers == 0 || member.first < oldestKept);
        if (!dropped) out.emplace_back(member.first, std::move(member.second));
    }
    days = std::move(kept);
}

}  // namespace

SessionResult SessionRecorder::recordSession(SessionResult result) {
    // A run this short is handed back as it came: nothing is stored, no date is set and no event
    // goes out.
    if (result.chars < MIN_CHARS) return result;
    Json& data = store_.data;
    const std::string today = shell_.todayStr();
    result.date = today;

    // Before the run joins the history, which a language without totals is counted from.
    addRunToTotals(data, result.lang, result.chars, result.seconds);

    Json& history = data["history"];
    // push_back would throw on a text or a number, so a history of the wrong type is replaced by
    // an empty array.
    if (!history.is_array()) history = Json::array();
    history.push_back({{"date", today},
                       {"lang", result.lang},
                       {"mode", result.mode},
                       {"wpm", clampFigure(result.wpm)},
                       {"acc", std::min(clampFigure(result.acc), 100.0)},
                       {"errors", clampCount(result.errors)},
                       {"chars", clampCount(result.chars)},
                       {"seconds", clampFigure(result.seconds)}});
    // New runs join at the end, so the surplus at the front is the oldest. A document that arrives
    // far above the cap is cut to size in one go.
    if (history.size() > HISTORY_CAP) {
        history.erase(history.begin(),
                      history.begin() + static_cast<std::ptrdiff_t>(history.size() - HISTORY_CAP));
    }

    Json& errors = recordAt(recordAt(data, "errorMap"), result.lang);
    for (const auto& [ch, counts] : result.errorMap.entries()) {
        Json& slot = recordAt(errors, text::toUtf8(ch));
        slot["hit"] = addCounts(storedCount(slot["hit"]), counts.hit);
        slot["miss"] = addCounts(storedCount(slot["miss"]), counts.miss);
    }
    // recordKeyTimes stores the mix-ups as well as the times, so a run under the limit leaves
    // neither; its hits and misses above are kept all the same.
    if (result.seconds >= KeyTimeLimits::MIN_RUN_SECONDS) {
        recordKeyTimes(data, result.lang, result.keyTimes);
    }

    Json& minutes = recordAt(data, "dailyMinutes");
    // A run of 90 s adds 1.5 minutes. The sum is clamped again because two values within the range
    // can add up to one beyond it.
    minutes[today] = clampFigure(storedFigure(minutes[today]) + clampFigure(result.seconds) / 60);
    if (minutes.size() > DAILY_MINUTES_CAP) keepNewestDays(minutes, DAILY_MINUTES_CAP, today);

    Json& streak = recordAt(data, "streak");
    const std::string lastDay = streak.value("lastDay", std::string());
    // Another run on the same day leaves the streak alone. Otherwise a last day of yesterday
    // extends it, say from 4 to 5, and any other last day, or none, starts it at 1.
    if (lastDay != today) {
        const std::int64_t current =
            lastDay == shell_.todayStr(-1) ? addCounts(storedCount(streak["current"]), 1) : 1;
        streak["current"] = current;
        streak["lastDay"] = today;
        streak["best"] = std::max(storedCount(streak["best"]), current);
    }

    result.isRecord = false;
    Json& progress = recordAt(recordAt(data, "progress"), result.lang);
    // Equalling the best is no record. A run below either minimum does not become the stored best,
    // so a short burst cannot raise the bar for later runs.
    if (result.wpm > storedFigure(progress["bestWpm"]) && result.wpm >= RECORD_MIN_WPM &&
        result.chars >= RECORD_MIN_CHARS) {
        progress["bestWpm"] = clampFigure(result.wpm);
        result.isRecord = true;
    }

    const Lang ui = shell_.uiLang();
    const double goal = storedFigure(recordAt(data, "settings")["dailyGoalMin"], 10);
    // A lookup that inserts nothing: today may have just been pruned (a clock set back).
    const auto todayMinutes = minutes.find(today);
    const double minutesToday = todayMinutes != minutes.end() ? storedFigure(*todayMinutes) : 0;
    // The stored day keeps the toast to one a day. It is written before the save below, and
    // raising the goal later the same day does not bring the toast back.
    if (minutesToday >= goal && data.value("goalToastDay", std::string()) != today) {
        data["goalToastDay"] = today;
        shell_.toast(t(ui, "toast.goalDone"), "\U0001F3AF");  // 🎯
    }
    if (*result.isRecord) shell_.toast(t(ui, "toast.record"), "\U0001F3C6");  // 🏆

    store_.save();
    updateStreakChip();
    // Listeners get the result with its date and record flag filled in, as the caller does.
    bus_.sessionRecorded.emit(result);
    return result;
}

void SessionRecorder::updateStreakChip() {
    const Json& data = store_.data;
    std::int64_t shown = 0;
    if (auto it = data.find("streak"); it != data.end() && it->is_object()) {
        const std::string lastDay = it->value("lastDay", std::string());
        // A last day of yesterday still shows the streak, since a run today can extend it. With an
        // older one the chip shows 0, while the stored number stays until the next recorded run.
        if (!lastDay.empty() && (lastDay == shell_.todayStr() || lastDay == shell_.todayStr(-1))) {
            shown = storedCount(it->value("current", Json(0)));
        }
    }
    streakNumber_ = shown;
    // Observers are told even when the number has not changed.
    streakChanged.notify();
}

}  // namespace zv
