/*
 * Holds the lesson plans of the four languages and derives from them the ordered lesson lists, the
 * unlock rule and the star rating. Each plan is expanded once, on first use, into a static list
 * running by stage and then by number; that order decides which lesson follows which. Progress is
 * read from the JSON document passed in and never written here. Locks are not stored: a lesson is
 * open when the one before it has a star.
 */
#include "content/lessons.h"

#include <algorithm>

#include "i18n/strings.h"
#include "text/utf.h"

namespace zv {
namespace {

using Keys = std::vector<std::u32string>;

// newKeys of stages 1 to 4, by code point; the glyph stands in the comment.
Plan ugPlan() {
    // Each stages[s] needs at least as many key sets as STAGE_SIZES[s], because the list builder
    // reads them by index. The four plans all have 5, 5, 4 and 3 sets, so a lesson added to one
    // stage has to be added in every language.
    Plan p;
    p.vowels = U"\u0627\u06D5\u06D0\u0649\u0648\u06C7\u06C6\u06C8";  // ا ە ې ى و ۇ ۆ ۈ
    p.stages[0] = {Keys{U"\u0627", U"\u0642"},                       // ا ق
                   Keys{U"\u062F", U"\u0643"},                       // د ك
                   Keys{U"\u0633", U"\u0644"},                       // س ل
                   Keys{U"\u06D5", U"\u0649"},                       // ە ى
                   Keys{U"\u06BE"}};                                 // ھ
    p.stages[1] = {Keys{U"\u0631", U"\u06C7"},                       // ر ۇ
                   Keys{U"\u062A", U"\u064A"},                       // ت ي
                   Keys{U"\u06D0", U"\u06AD"},                       // ې ڭ
                   Keys{U"\u06CB", U"\u0648"},                       // ۋ و
                   Keys{U"\u0686", U"\u067E"}};                      // چ پ
    p.stages[2] = {Keys{U"\u06C8", U"\u0628"},                       // ۈ ب
                   Keys{U"\u0646", U"\u0645"},                       // ن م
                   Keys{U"\u063A", U"\u0634"},                       // غ ش
                   Keys{U"\u0632"}};                                 // ز
    p.stages[3] = {Keys{U"\u0626"},                                  // ئ
                   Keys{U"\u0641", U"\u06AF", U"\u062E"},            // ف گ خ
                   Keys{U"\u0698", U"\u062C", U"\u06C6"}};           // ژ ج ۆ
    // Three word lists, one for each stage 4 lesson in order. Each word holds a new letter of its
    // own lesson and none that a later lesson introduces; keep to that when adding words.
    p.w4 = {{{"ئانا", "ئاتا", "ئاكا", "ئۇكا", "ئاش", "ئوت", "ئاي", "ئىش", "ئىز", "ئەل", "ئېرىق",
              "ئالما", "ئۈزۈم", "ئورمان", "ئاسمان", "ئوغۇل", "ئېتىز", "ئانار"},
             {"گۈل", "گەپ", "گىلەم", "خەت", "خەۋەر", "خالتا", "خوراز", "فىل", "گۈزەل", "خېلى",
              "ئاخشام", "فاكتور"},
             {"جاي", "جان", "جەڭ", "جۈملە", "ئۆي", "كۆل", "چۆل", "كۆز", "ئۆرۈك", "ژۇرنال",
              "ئاژدىھا", "ھۆل"}}};
    return p;
}

Plan arPlan() {
    Plan p;
    p.stages[0] = {Keys{U"\u0628", U"\u062A"},                         // ب ت
                   Keys{U"\u0644", U"\u0627"},                         // ل ا
                   Keys{U"\u064A", U"\u0646"},                         // ي ن
                   Keys{U"\u0633", U"\u0645"},                         // س م
                   Keys{U"\u0634", U"\u0643", U"\u0637"}};             // ش ك ط
    p.stages[1] = {Keys{U"\u0642", U"\u0639"},                         // ق ع
                   Keys{U"\u0641", U"\u063A"},                         // ف غ
                   Keys{U"\u062B", U"\u0647"},                         // ث ه
                   Keys{U"\u0635", U"\u062E"},                         // ص خ
                   Keys{U"\u0636", U"\u062D", U"\u062C", U"\u062F"}};  // ض ح ج د
    // This key types two code points, which is why a new key is a string and not a single
    // character.
    p.stages[2] = {Keys{U"\u0631", U"\u0644\u0627"},                   // ر لا (the lam-alef key)
                   Keys{U"\u0649", U"\u0629"},                         // ى ة
                   Keys{U"\u0648", U"\u0632"},                         // و ز
                   Keys{U"\u0626", U"\u0621", U"\u0624", U"\u0638"}};  // ئ ء ؤ ظ
    p.stages[3] = {Keys{U"\u0630"},                                    // ذ
                   Keys{U"\u0623", U"\u0625"},                         // أ إ
                   Keys{U"\u0622"}};                                   // آ
    p.w4 = {{{"ذهب", "ذكر", "ذيل", "ذرة", "منذ", "لذيذ", "هذا", "ذاكرة"},
             {"أب", "أم", "أخ", "أرض", "أكل", "أمل", "إلى", "إبرة", "أخذ", "أنف", "أسد", "إناء"},
             {"آمال", "آية", "آلة", "مرآة", "آبار", "آثار", "آفاق", "مآذن"}}};
    return p;
}

Plan trPlan() {
    Plan p;
    p.stages[0] = {Keys{U"f", U"j"}, Keys{U"d", U"k"}, Keys{U"s", U"l"}, Keys{U"g", U"h"},
                   Keys{U"a", U"\u015F", U"i"}};                               // a ş i (dotted)
    p.stages[1] = {Keys{U"r", U"u"}, Keys{U"t", U"y"}, Keys{U"e", U"\u0131"},  // e ı (dotless)
                   Keys{U"w", U"o"}, Keys{U"q", U"p", U"\u011F", U"\u00FC"}};  // q p ğ ü
    p.stages[2] = {Keys{U"v", U"b"}, Keys{U"n", U"m"}, Keys{U"c", U"\u00F6"},  // c ö
                   Keys{U"z", U"x", U"\u00E7"}};                               // z x ç
    // Both capitals are taught as separate keys because Turkish treats them as different letters,
    // each with its own lower form.
    p.stages[3] = {Keys{U"A", U"S", U"D"}, Keys{U"\u0130", U"I"},              // İ I
                   Keys{U",", U"."}};
    // These ids mark the lessons from which capitals count as known, and not just the capitals
    // listed as new keys. That is why "Baba" and "Okul" can stand in the first list below.
    p.caps = {"4-1", "4-2"};
    p.w4 = {{{"Anne", "Baba", "Su", "Okul", "Kitap", "Deniz", "Bahar", "Sabah", "Dost", "Kalem"},
             {"İyi", "İlk", "İnsan", "Işık", "Irmak", "İz", "Isı", "İp", "İl", "Ilık"},
             {}}};
    return p;
}

Plan enPlan() {
    Plan p;
    p.stages[0] = {Keys{U"f", U"j"}, Keys{U"d", U"k"}, Keys{U"s", U"l"}, Keys{U"g", U"h"},
                   Keys{U"a"}};
    p.stages[1] = {Keys{U"r", U"u"}, Keys{U"t", U"y"}, Keys{U"e", U"i"}, Keys{U"w", U"o"},
                   Keys{U"q", U"p"}};
    p.stages[2] = {Keys{U"b", U"n"}, Keys{U"v", U"m"}, Keys{U"c", U"x"}, Keys{U"z"}};
    p.stages[3] = {Keys{U"A", U"S", U"D"}, Keys{U"T", U"W", U"H"}, Keys{U",", U"."}};
    // "Home" and "Hand" already appear in 4-1 although H is a new key only in 4-2: the capitals
    // lesson opens the capital of each letter learned so far. The third list is empty because 4-3
    // teaches only the comma and the full stop.
    p.caps = {"4-1", "4-2"};
    p.w4 = {{{"Sun", "Day", "Home", "Red", "Fast", "Salt", "Hand", "Dog"},
             {"Time", "Work", "Wind", "Tree", "Home", "Water", "Heart", "Town"},
             {}}};
    return p;
}

// Ids are the stage and the number counted from 1, as in "2-3". They are also the keys under which
// ratings are stored, so moving a lesson within a plan gives its old rating to whichever lesson
// takes its place.
std::vector<Lesson> buildLessonList(const Plan& plan) {
    std::vector<Lesson> list;
    for (int s = 1; s <= 6; ++s) {
        for (int i = 0; i < STAGE_SIZES[s - 1]; ++i) {
            Lesson l;
            l.id = std::to_string(s) + "-" + std::to_string(i + 1);
            l.stage = s;
            l.num = i + 1;
            // The plans hold keys for stages 1 to 4 only; lessons of stages 5 and 6 keep an empty
            // newKeys.
            if (s <= 4) l.newKeys = plan.stages[s - 1][i];
            // The speed target rises by one word per minute with each lesson of a stage, so the
            // third asks for the base plus 2. The accuracy target is the same throughout the
            // stage.
            l.targetWpm = TARGETS[s - 1].baseWpm + i;
            l.targetAcc = TARGETS[s - 1].acc;
            list.push_back(std::move(l));
        }
    }
    return list;
}

// Walks progress, language code, lessons, and gives null as soon as a step is missing or is not an
// object, so a new or damaged document reads as no progress. The pointer leads into `data` and
// must not be kept across a change to it.
const Json* lessonsRecord(const Json& data, Lang lang) {
    if (!data.is_object()) return nullptr;
    const auto progress = data.find("progress");
    if (progress == data.end() || !progress->is_object()) return nullptr;
    const auto entry = progress->find(std::string(langCode(lang)));
    if (entry == progress->end() || !entry->is_object()) return nullptr;
    const auto lessons = entry->find("lessons");
    if (lessons == entry->end() || !lessons->is_object()) return nullptr;
    return &*lessons;
}

}  // namespace

bool Plan::isCaps(std::string_view id) const {
    return std::find(caps.begin(), caps.end(), id) != caps.end();
}

const std::vector<std::string_view>& Plan::curated(std::string_view id) const {
    static const std::vector<std::string_view> none;
    // Accepts exactly "4-1", "4-2" and "4-3", so the digit minus '1' is an index from 0 to 2.
    // Other ids share one static empty list, which keeps the returned reference valid.
    if (id.size() == 3 && id[0] == '4' && id[1] == '-' && id[2] >= '1' && id[2] <= '3') {
        return w4[static_cast<std::size_t>(id[2] - '1')];
    }
    return none;
}

const Plan& PLANS(Lang lang) {
    // The order must match langIndex: ug, ar, tr, en. The same holds for the lists in LESSONS.
    static const std::array<Plan, 4> plans{ugPlan(), arPlan(), trPlan(), enPlan()};
    return plans[langIndex(lang)];
}

const std::vector<Lesson>& LESSONS(Lang lang) {
    // Built on the first call and constant afterwards, which is what lets getLesson hand out
    // pointers that callers may keep.
    static const std::array<std::vector<Lesson>, 4> lists{
        buildLessonList(PLANS(Lang::ug)), buildLessonList(PLANS(Lang::ar)),
        buildLessonList(PLANS(Lang::tr)), buildLessonList(PLANS(Lang::en))};
    return lists[langIndex(lang)];
}

std::optional<std::size_t> lessonIndex(Lang lang, std::string_view id) {
    const auto& list = LESSONS(lang);
    for (std::size_t k = 0; k < list.size(); ++k) {
        if (list[k].id == id) return k;
    }
    return std::nullopt;
}

const Lesson* getLesson(Lang lang, std::string_view id) {
    const auto k = lessonIndex(lang, id);
    return k ? &LESSONS(lang)[*k] : nullptr;
}

std::optional<std::string> nextLessonId(Lang lang, std::string_view id) {
    const auto k = lessonIndex(lang, id);
    const auto& list = LESSONS(lang);
    // The step crosses stages, so the last lesson of stage 1 leads to "2-1". An unknown id and the
    // very last lesson both give nothing.
    if (!k || *k + 1 >= list.size()) return std::nullopt;
    return list[*k + 1].id;
}

int storedStars(const Json& data, Lang lang, std::string_view id) {
    const Json* lessons = lessonsRecord(data, lang);
    if (!lessons) return 0;
    const auto it = lessons->find(std::string(id));
    // A missing rating and one that is not an integer, such as text or 2.5, both count as 0 stars.
    if (it == lessons->end() || !it->is_number_integer()) return 0;
    // Clamped while still 64 bits wide, so a huge number becomes 3 instead of wrapping when
    // narrowed to int. A negative one becomes 0.
    return static_cast<int>(std::clamp<std::int64_t>(it->get<std::int64_t>(), 0, 3));
}

bool isUnlocked(const Json& data, Lang lang, std::string_view id) {
    const auto k = lessonIndex(lang, id);
    // An unknown id is locked, and the first lesson is open without any progress. The order of the
    // two checks matters, since the line below reads the entry at *k - 1.
    if (!k) return false;
    if (*k == 0) return true;
    // Only the lesson directly before counts. Stars on a later lesson do not open the ones in
    // between.
    return storedStars(data, lang, LESSONS(lang)[*k - 1].id) >= 1;
}

// With targets of 95 % and 20 wpm, accuracy 79.9 gives 0 stars and 90 gives 1 at whatever speed.
// At 95 or more, 20 wpm gives 3 stars, 14 gives 2 and 13.9 gives 1. Since one star opens the next
// lesson, 80 % accuracy is the real pass mark.
int starsFor(const Lesson& lesson, double acc, double wpm) {
    if (acc < 80) return 0;
    if (acc >= lesson.targetAcc) {
        if (wpm >= lesson.targetWpm) return 3;
        // 7T/10 is the double nearest the one-decimal two-star speed, the same double a
        // result's wpm rounded to tenths holds, so a speed equal to that value reaches it.
        if (wpm >= (7.0 * lesson.targetWpm) / 10.0) return 2;
    }
    return 1;
}

// `ui` chooses the language of the words and `lang` the list the lesson is looked up in; the two
// may differ. An unknown lesson gives an empty label. The number passed on is the one within the
// stage, so "1-2" and "2-2" both hand over 2.
std::string lessonLabel(Lang ui, Lang lang, std::string_view id) {
    const Lesson* lesson = getLesson(lang, id);
    if (!lesson) return {};
    const std::string n = std::to_string(lesson->num);
    const std::string wpm = std::to_string(lesson->targetWpm);
    const std::string acc = std::to_string(lesson->targetAcc);
    return t(ui, "lessons.lesson", {{"n", n}}) + " \u00B7 " +
           t(ui, "lessons.target", {{"wpm", wpm}, {"acc", acc}});
}

}  // namespace zv
