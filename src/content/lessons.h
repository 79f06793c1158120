#pragma once
// The course: 27 lessons per language in six stages, the per-language plans behind them, and the
// rules that open a lesson and rate a finished one. Constant tables, built once on first use.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/lang.h"
#include "core/session.h"
#include "core/store.h"

namespace zv {

inline constexpr std::array<int, 6> STAGE_SIZES{5, 5, 4, 3, 5, 5};

struct StageTarget {
    int baseWpm;
    int acc;
};
inline constexpr std::array<StageTarget, 6> TARGETS{
    {{12, 90}, {15, 90}, {18, 92}, {19, 92}, {22, 94}, {26, 95}}};

struct Lesson {
    std::string id;  // "<stage>-<position>", 1-1 … 6-5
    int stage = 1;
    int num = 1;  // 1-based position within the stage
    // The text each new key types: one character, or the lam-alef pair. Empty in stages 5 and 6.
    std::vector<std::u32string> newKeys;
    int targetWpm = 0;
    int targetAcc = 0;
};

struct Plan {
    std::u32string vowels;  // only Uyghur has any
    // newKeys per lesson of stages 1 to 4, in lesson order.
    std::array<std::vector<std::vector<std::u32string>>, 4> stages;
    std::vector<std::string> caps;  // ids of the capitals lessons
    // Hand-picked words of the stage-4 lessons, in the order the drill follows; index = num - 1.
    std::array<std::vector<std::string_view>, 3> w4;

    bool isCaps(std::string_view id) const;
    // The curated list of a lesson id; empty outside stage 4.
    const std::vector<std::string_view>& curated(std::string_view id) const;
};

const Plan& PLANS(Lang lang);
// The 27 lessons of a language in curriculum order.
const std::vector<Lesson>& LESSONS(Lang lang);

const Lesson* getLesson(Lang lang, std::string_view id);
// 0-based position in LESSONS(lang), or none.
std::optional<std::size_t> lessonIndex(Lang lang, std::string_view id);
// The id that follows in curriculum order, across stages; none after 6-5 or for an unknown id.
std::optional<std::string> nextLessonId(Lang lang, std::string_view id);

// The practice label of a lesson run in the interface language `ui`: its number within the
// stage and its targets ("Lesson 2 · Target: 19 WPM · 92%"); empty for an unknown id.
std::string lessonLabel(Lang ui, Lang lang, std::string_view id);

// The stored best rating of a lesson (progress → lang → lessons → id); 0 when absent.
int storedStars(const Json& data, Lang lang, std::string_view id);
// 1-1 always; any other lesson once the lesson just before it holds at least one star.
bool isUnlocked(const Json& data, Lang lang, std::string_view id);

// 0 below 80 % accuracy; 3 with the accuracy target and the speed target met; 2 with the
// accuracy target and 70 % of the speed target; otherwise 1. Every bound is included.
int starsFor(const Lesson& lesson, double acc, double wpm);
inline int starsFor(const Lesson& lesson, const SessionResult& result) {
    return starsFor(lesson, result.acc, result.wpm);
}

}  // namespace zv
