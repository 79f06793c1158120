/*
 * Unlocks achievements when a run is recorded and works out the daily-goal figures, both from the
 * stored document. A recorded run reaches evaluate through the bus; it tests each locked id with
 * holds, appends the fresh ids to the document, saves once and then shows the toasts. Unlocked ids
 * and goal figures are read from the document again on each call, so there is no cached copy to
 * keep in step. The bus handlers fire `changed` after that work, and views then ask for the new
 * figures.
 */
#include "progress/achievements.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "content/lessons.h"
#include "core/figures.h"
#include "i18n/numbers.h"
#include "i18n/strings.h"
#include "progress/totals.h"

namespace zv {
namespace {

constexpr double LIGHTNING_WPM = 40;
constexpr double WIND_WPM = 60;
constexpr std::int64_t SNIPER_CHARS = 60;
constexpr std::int64_t WEEK_DAYS = 7;
constexpr std::int64_t HARDWORKER_CHARS = 10000;
constexpr int GRADUATE_STARS = 3;

// A missing field or a parent that is no object gives a reference to one shared null value, so
// lookups can be chained without adding keys to the document. The value is static because the
// returned reference must outlive the call.
const Json& member(const Json& record, const char* name) {
    static const Json none;
    if (!record.is_object()) return none;
    const auto it = record.find(name);
    return it == record.end() ? none : *it;
}

std::int64_t countOf(const Json& value) {
    return storedCount(value);
}

double numberOf(const Json& value, double fallback) {
    return storedFigure(value, fallback);
}

// Conditions that read `run` fail when it is null, so they can be met only by the run being
// evaluated. The others look at the document alone and can also be met without a run. An id with
// no condition here is never unlocked.
bool holds(std::string_view id, const Json& data, const SessionResult* run) {
    const Json& history = member(data, "history");
    if (id == "first_step") return history.is_array() && !history.empty();
    if (id == "lightning") return run && run->wpm >= LIGHTNING_WPM;
    // Full accuracy counts only on a long enough run: 59 characters without a mistake fail, 60
    // pass.
    if (id == "sniper") return run && run->acc >= 100 && run->chars >= SNIPER_CHARS;
    if (id == "week_fire") return countOf(member(member(data, "streak"), "current")) >= WEEK_DAYS;
    if (id == "wind60") return run && run->wpm >= WIND_WPM;
    if (id == "linguist") {
        std::set<std::string> langs;
        if (history.is_array()) {
            for (const Json& entry : history) {
                const Json& lang = member(entry, "lang");
                if (lang.is_string()) langs.insert(lang.get<std::string>());
            }
        }
        return std::all_of(ALL_LANGS.begin(), ALL_LANGS.end(),
                           [&](Lang l) { return langs.count(std::string(langCode(l))) > 0; });
    }
    if (id == "graduate") {
        return std::any_of(ALL_LANGS.begin(), ALL_LANGS.end(), [&](Lang lang) {
            const auto& lessons = LESSONS(lang);
            // all_of is true for an empty range, so without this check a language with no lessons
            // would count as completed. One fully starred language is enough.
            return !lessons.empty() &&
                   std::all_of(lessons.begin(), lessons.end(), [&](const Lesson& lesson) {
                       return storedStars(data, lang, lesson.id) >= GRADUATE_STARS;
                   });
        });
    }
    // Every run ever recorded counts, not only the history's newest.
    if (id == "hardworker") return totalsForFilter(data, "all").chars >= HARDWORKER_CHARS;
    return false;
}

}  // namespace

std::string minutesFigure(double minutes, Lang ui) {
    minutes = clampFigure(minutes);
    if (minutes >= 10) return numberText(ui, static_cast<double>(wholeFigure(minutes)));
    const auto tenths = wholeFigure(minutes * 10);
    // Just under ten, the tenths can round up to 100: 9.96 minutes gives 99.6, then 100, and is
    // shown as a whole 10 like the values above it.
    if (tenths >= 100) return numberText(ui, 10);
    return numberText(ui, static_cast<double>(tenths) / 10, 1);
}

GoalBox goalBox(const Json& data, const std::string& today, const std::string& yesterday, Lang ui) {
    GoalBox box;
    // The floor of 1 also protects the division for the ratio below: a stored goal of 0 or -5
    // becomes 1.
    box.goal = std::max(1.0, numberOf(member(member(data, "settings"), "dailyGoalMin"), 10));
    const Json& days = member(data, "dailyMinutes");
    if (days.is_object()) {
        // find, not operator[]: reading must not add a day.
        if (const auto it = days.find(today); it != days.end()) box.minutes = numberOf(*it, 0);
    }
    box.minutes = std::max(0.0, box.minutes);
    // The bar stops at full while the minutes keep counting: 12 minutes against a goal of 10 give
    // a ratio of 1 and a figure of 12.
    box.ratio = std::min(1.0, box.minutes / box.goal);
    box.done = box.minutes >= box.goal;
    box.figure = minutesFigure(box.minutes, ui);
    box.goalText = numberText(ui, box.goal, 2);
    box.countLine = t(ui, "awards.goalOf",
                      {{"done", box.figure},
                       {"goal", box.goalText},
                       {"unit", unitAfter(ui, "settings.goalUnit", box.goal)}});
    const Json& streak = member(data, "streak");
    const Json& lastDay = member(streak, "lastDay");
    // A streak last extended yesterday is still alive, since today's practice can continue it.
    // With an older last day the current streak is shown as 0, but the stored number is left alone
    // and the best streak is still reported.
    const bool alive =
        lastDay.is_string() && !lastDay.get<std::string>().empty() &&
        (lastDay.get<std::string>() == today || lastDay.get<std::string>() == yesterday);
    box.streakShown = alive ? countOf(member(streak, "current")) : 0;
    box.streakBest = countOf(member(streak, "best"));
    return box;
}

void Achievements::init() {
    bus_.sessionRecorded.on([this](const SessionResult& run) {
        // Evaluation comes before the notification so that the redrawn tab already has the fresh
        // achievements.
        evaluate(&run);
        if (progressShown()) changed.notify();
    });
    bus_.screenChanged.on([this](const std::string& id) {
        // The id carried by the event is tested, not the shell's current screen, so the redraw
        // does not depend on which of the two is updated first.
        if (id == "progress") changed.notify();
    });
    bus_.langChanged.on([this](const std::string&) {
        if (progressShown()) changed.notify();
    });
    bus_.settingsChanged.on([this](const std::string& key) {
        if (key == "dailyGoalMin" && progressShown()) changed.notify();
    });
}

bool Achievements::isUnlocked(std::string_view id) const {
    const Json& list = member(store_.data, "achievements");
    if (!list.is_array()) return false;
    return std::any_of(list.begin(), list.end(),
                       [&](const Json& v) { return v.is_string() && v.get<std::string>() == id; });
}

std::vector<std::string> Achievements::unlockedIds() const {
    std::vector<std::string> ids;
    const Json& list = member(store_.data, "achievements");
    if (!list.is_array()) return ids;
    for (const Json& v : list) {
        if (!v.is_string()) continue;
        const std::string id = v.get<std::string>();
        const bool known =
            std::any_of(ACH.begin(), ACH.end(), [&](const Achievement& a) { return a.id == id; });
        // A repeated id keeps its first position, which preserves the order of unlocking.
        if (known && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    return ids;
}

std::vector<std::string_view> Achievements::evaluate(const SessionResult* run) {
    std::vector<std::string_view> fresh;
    for (const Achievement& a : ACH) {
        // The stored list is consulted first, so an achievement stays unlocked even when its
        // condition no longer holds, such as after a broken streak.
        if (isUnlocked(a.id) || !holds(a.id, store_.data, run)) continue;
        Json& list = store_.data["achievements"];
        // A missing or wrongly typed list is replaced by an empty array, because push_back needs
        // an array or null.
        if (!list.is_array()) list = Json::array();
        list.push_back(std::string(a.id));
        fresh.push_back(a.id);
    }
    if (fresh.empty()) return fresh;
    // One save covers all the fresh ids, and it happens before the toasts and the sound. A run
    // that unlocks nothing returns above without writing.
    store_.save();
    const Lang ui = shell_.uiLang();
    for (const std::string_view id : fresh) {
        // The search cannot fail, because each id in `fresh` was copied from ACH in the loop
        // above.
        const auto& a =
            *std::find_if(ACH.begin(), ACH.end(), [&](const Achievement& x) { return x.id == id; });
        const std::string nameKey = "ach." + std::string(id) + ".name";
        shell_.toast(t(ui, nameKey), std::string(a.icon));
    }
    sounds_.finish(true);
    return fresh;
}

GoalBox Achievements::goal() const {
    return goalBox(store_.data, shell_.todayStr(), shell_.todayStr(-1), shell_.uiLang());
}

}  // namespace zv
