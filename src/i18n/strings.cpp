/*
 * Holds the interface's texts in four constant tables, one per language, and looks them up by key
 * at run time. Compile-time checks keep the keys of the four tables equal, in the same order and
 * without repeats. StringCatalog sorts the positions of each table's keys once, then finds a key
 * by binary search; a key missing from the asked language is tried in English and at last stands
 * for itself. The free t functions go through one shared catalogue, built at its first use. They
 * return an owned string in which each {name} that has a value is replaced.
 */
#include "i18n/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace zv {
namespace {

// Keys follow the area order: app, nav, stats, home, modes, test, result, lessons, progress,
// heatmap, awards, ach, settings, theme, lang, toast, time, brand. Uyghur and Arabic write numbers
// with the digits 0-9 and put the Arabic percent sign after them; Turkish puts "%" before.

// Uyghur: vowel-initial syllables carry the hamza ئ; the lesson number comes first ("3-دەرس").
constexpr StringTable UG{{
    {"app.title", "Zentavo"},
    {"app.alreadyOpen", "Zentavo ئوچۇق تۇرۇپتۇ."},
    {"nav.progress", "ئىلگىرىلەش"},
    {"nav.lessons", "دەرسلەر"},
    {"nav.settings", "تەڭشەك"},
    {"nav.back", "قايتىش"},
    {"stats.wpm", "سۈرئەت"},
    {"stats.acc", "توغرىلىق"},
    {"stats.time", "ۋاقىت"},
    {"stats.errors", "خاتالىق"},
    {"home.newText", "يېڭى تېكىست"},
    {"home.restart", "قايتا باشلاش"},
    {"home.test", "سىناق"},
    {"modes.free", "ئەركىن مەشىق"},
    {"modes.lesson", "دەرس"},
    {"modes.test", "سىناق"},
    {"modes.weak", "ئاجىز ھەرپلەر"},
    {"modes.custom", "ئۆز تېكىستىم"},
    {"test.m1", "1 مىنۇت"},
    {"test.m3", "3 مىنۇت"},
    {"test.m5", "5 مىنۇت"},
    {"result.done", "مەشىق تاماملاندى!"},
    {"result.lessonDone", "دەرس تاماملاندى!"},
    {"result.testDone", "سىناق تاماملاندى!"},
    {"result.record", "يېڭى رېكورت!"},
    {"result.again", "يەنە بىر قېتىم"},
    {"result.next", "كېيىنكى"},
    {"result.newText", "يېڭى تېكىست"},
    {"lessons.title", "دەرسلەر"},
    {"lessons.stage1", "ئاساسىي قۇر"},
    {"lessons.stage2", "ئۈستۈنكى قۇر"},
    {"lessons.stage3", "ئاستىنقى قۇر"},
    {"lessons.stage4", "ھەمزە ۋە قوشۇمچە ھەرپلەر"},
    {"lessons.stage5", "سۆزلەر"},
    {"lessons.stage6", "جۈملىلەر"},
    {"lessons.lesson", "{n}-دەرس"},
    {"lessons.target", "نىشان: {wpm} WPM · {acc}٪"},
    {"lessons.locked", "قۇلۇپلانغان"},
    {"progress.title", "ئىلگىرىلەش"},
    {"progress.tab.chart", "دىئاگرامما"},
    {"progress.tab.heatmap", "خاتالىق خەرىتىسى"},
    {"progress.tab.history", "تارىخ"},
    {"progress.tab.awards", "مۇكاپاتلار"},
    {"progress.best", "ئەڭ يۇقىرى سۈرئەت"},
    {"progress.totalTime", "ئومۇمىي ۋاقىت"},
    {"progress.totalChars", "ئومۇمىي ھەرپ سانى"},
    {"progress.sessions", "مەشىقلەر"},
    {"progress.filter.all", "ھەممىسى"},
    {"progress.empty", "تېخى مەشىق يوق — تۇنجى مەشىقىڭىزنى باشلاڭ!"},
    {"progress.minutes", "مىنۇت"},
    {"heatmap.weakBtn", "ئاجىز ھەرپلەرنى مەشىق قىلىش"},
    {"heatmap.empty", "سانلىق مەلۇمات تېخى يېتەرلىك ئەمەس — ئاۋۋال ئازراق مەشىق قىلىڭ"},
    {"heatmap.missRate", "خاتالىق نىسبىتى"},
    {"heatmap.low", "تۆۋەن"},
    {"heatmap.high", "يۇقىرى"},
    {"awards.goalTitle", "كۈندىلىك نىشان"},
    {"awards.goalOf", "{done} / {goal} {unit}"},
    {"awards.goalDone", "بۈگۈنكى نىشانغا يەتتىڭىز!"},
    {"awards.streak", "ئوت زەنجىرى"},
    {"awards.streakBest", "ئەڭ ئۇزۇن زەنجىر"},
    {"awards.locked", "تېخى ئېچىلمىدى"},
    {"ach.unlocked", "يېڭى مۇۋەپپەقىيەت!"},
    {"ach.first_step.name", "تۇنجى قەدەم"},
    {"ach.first_step.desc", "تۇنجى مەشىقىڭىزنى تاماملاڭ"},
    {"ach.lightning.name", "چاقماق"},
    {"ach.lightning.desc", "40 WPM سۈرئەتتىن ئېشىڭ"},
    {"ach.sniper.name", "مەرگەن"},
    {"ach.sniper.desc", "بىر مەشىقنى 100٪ توغرىلىق بىلەن تاماملاڭ"},
    {"ach.week_fire.name", "ئوتلۇق ھەپتە"},
    {"ach.week_fire.desc", "ئۇدا 7 كۈن مەشىق قىلىڭ"},
    {"ach.linguist.name", "تىلشۇناس"},
    {"ach.linguist.desc", "تۆت تىلنىڭ ھەممىسىدە مەشىق قىلىڭ"},
    {"ach.graduate.name", "پۈتتۈرگۈچى"},
    {"ach.graduate.desc", "بىر تىلنىڭ ھەر بىر دەرسىدە ئۈچ يۇلتۇز ئېلىڭ"},
    {"ach.hardworker.name", "تىرىشچان"},
    {"ach.hardworker.desc", "جەمئىي 10000 ھەرپ كىرگۈزۈڭ"},
    {"ach.wind60.name", "شامالدەك"},
    {"ach.wind60.desc", "60 WPM سۈرئەتتىن ئېشىڭ"},
    {"settings.title", "تەڭشەك"},
    {"settings.close", "تاقاش"},
    {"settings.lang", "تىل"},
    {"settings.theme", "رەڭ ئۇسلۇبى"},
    {"settings.mode", "كۆرسىتىش ھالىتى"},
    {"settings.dark", "كېچە"},
    {"settings.light", "كۈندۈز"},
    {"settings.system", "سىستېما"},
    {"settings.sound", "ئاۋاز"},
    {"settings.soundOn", "ئاۋاز ئوچۇق"},
    {"settings.mech", "مېخانىك"},
    {"settings.soft", "يۇمشاق"},
    {"settings.typewriter", "خەت ماشىنىسى"},
    {"settings.thock", "قويۇق"},
    {"settings.click", "چېكىش"},
    {"settings.volume", "ئاۋاز مىقدارى"},
    {"settings.fontSize", "خەت چوڭلۇقى"},
    {"settings.small", "كىچىك"},
    {"settings.normal", "نورمال"},
    {"settings.large", "چوڭ"},
    {"settings.keyboard", "كۇنۇپكا تاختىسى"},
    {"settings.showKb", "كۆرسىتىش"},
    {"settings.showLatin", "لاتىنچە ئەسكەرتىش"},
    {"settings.showFingers", "بارماق يېتەكچىسى"},
    {"settings.goal", "كۈندىلىك نىشان"},
    {"settings.goalUnit", "مىنۇت"},
    {"settings.custom", "ئۆز تېكىستىم"},
    {"settings.customName", "تېكىست نامى"},
    {"settings.customPh", "تېكىستىڭىزنى بۇ يەرگە چاپلاڭ…"},
    {"settings.customSave", "ساقلاش"},
    {"settings.customEmpty", "تېكىست بەك قىسقا — كەم دېگەندە 40 ھەرپ كىرگۈزۈڭ"},
    {"settings.customFull", "ئەڭ كۆپ بولغاندا 10 تېكىست ساقلىيالايسىز"},
    {"settings.practice", "مەشىق قىلىش"},
    {"settings.delete", "ئۆچۈرۈش"},
    {"settings.customNoKey", "كۇنۇپكىسىز: {n}"},
    {"settings.customNoKeyTip",
     "بۇ كۇنۇپكا تاختىسىدا كۇنۇپكىسى يوق ھەرپلەر: {n}. مەشىقتە ئۇلار ئاتلاپ ئۆتۈلىدۇ."},
    {"settings.cut", "كېسىش"},
    {"settings.copy", "كۆچۈرۈش"},
    {"settings.paste", "چاپلاش"},
    {"settings.selectAll", "ھەممىنى تاللاش"},
    {"settings.reset", "بارلىق سانلىق مەلۇماتنى ئۆچۈرۈش"},
    {"settings.resetConfirm", "راستلا ھەممىنى ئۆچۈرەمسىز؟ بۇنى قايتۇرغىلى بولمايدۇ."},
    {"settings.goalUnit.one", "مىنۇت"},
    {"settings.goalUnit.two", "مىنۇت"},
    {"settings.goalUnit.few", "مىنۇت"},
    {"settings.data", "سانلىق مەلۇماتىڭىز"},
    {"settings.exportHistory", "تارىخنى چىقىرىش"},
    {"settings.exportHistoryTip", "ھەممە مەشىقلەر جەدۋەل پروگراممىلىرى ئۈچۈن CSV ھۆججىتىدە"},
    {"settings.backup", "زاپاسلاش"},
    {"settings.backupTip",
     "بارلىق سانلىق مەلۇماتىڭىز بىر ھۆججەتتە: ساقلاپ قويۇش ياكى باشقا كومپيۇتېرغا يۆتكەش ئۈچۈن"},
    {"settings.restore", "ئەسلىگە كەلتۈرۈش"},
    {"settings.restoreTip",
     "سانلىق مەلۇماتىڭىزنى زاپاس ھۆججەتتىكى سانلىق مەلۇمات بىلەن ئالماشتۇرۇش"},
    {"settings.restoreQuestion",
     "سانلىق مەلۇماتىڭىزنى بۇ زاپاس بىلەن ئالماشتۇرامسىز؟ ھازىرقى سانلىق مەلۇماتىڭىز ئالدى بىلەن "
     "سانلىق مەلۇمات ھۆججىتىنىڭ يېنىدا ساقلىنىدۇ."},
    {"settings.restoreSummary",
     "مەشىقلەر: {runs} · كۈنلەر: {days} · ئۆز تېكىستلىرىڭىز: {texts} · مۇۋەپپەقىيەتلەر: "
     "{achievements} · ئەڭ يېڭى كۈن: {day}"},
    {"settings.cancel", "بىكار قىلىش"},
    {"settings.csvFiles", "CSV ھۆججەتلىرى"},
    {"settings.backupFiles", "زاپاس ھۆججەتلەر"},
    {"theme.atlas", "ئەتلەس"},
    {"theme.tengritagh", "تەڭرىتاغ"},
    {"theme.teklimakan", "تەكلىماكان"},
    {"theme.anar", "ئانار"},
    {"theme.wadi", "يېشىل ۋادى"},
    {"lang.ug", "ئۇيغۇرچە"},
    {"lang.ar", "العربية"},
    {"lang.tr", "Türkçe"},
    {"lang.en", "English"},
    {"toast.record", "يېڭى رېكورت!"},
    {"toast.goalDone", "كۈندىلىك نىشانغا يەتتىڭىز!"},
    {"toast.saved", "ساقلاندى"},
    {"toast.saveFailed", "ساقلاش مەغلۇپ بولدى. كېيىنكى قېتىم قايتا سىنىلىدۇ."},
    {"toast.unreadable",
     "ساقلانغان سانلىق مەلۇماتنى ئوقۇغىلى بولمىدى، شۇڭا يېڭىدىن باشلاندى. ھۆججەت ئەسلى پېتى "
     "قالدى:"},
    {"toast.keptAside", "ئوقۇغىلى بولمىغان سانلىق مەلۇمات بۇ يەردە ساقلاندى:"},
    {"toast.eraseFailed",
     "سانلىق مەلۇماتنى ئۆچۈرگىلى بولمىدى: ئۇ تۇرغان قىسقۇچنى ئۆزگەرتكىلى بولمايدۇ."},
    {"toast.erasedKeptAside",
     "بارلىق سانلىق مەلۇمات ئۆچۈرۈلدى. ئوقۇغىلى بولمىغان سانلىق مەلۇماتنىڭ نۇسخىلىرى بۇ يەردە "
     "ساقلانماقتا:"},
    {"toast.historyExported", "تارىخ بۇ ھۆججەتكە چىقىرىلدى:"},
    {"toast.exportFailed", "تارىخنى چىقارغىلى بولمىدى. بۇ ھۆججەتكە يازغىلى بولمىدى:"},
    {"toast.backedUp", "زاپاس بۇ يەرگە ساقلاندى:"},
    {"toast.backupFailed", "زاپاسنى ساقلىغىلى بولمىدى. بۇ ھۆججەتكە يازغىلى بولمىدى:"},
    {"toast.restored",
     "زاپاس ئەسلىگە كەلتۈرۈلدى. ئىلگىرىكى سانلىق مەلۇماتىڭىز بۇ يەردە ساقلانماقتا:"},
    {"toast.restoreUnreadable", "ھېچنېمە ئەسلىگە كەلتۈرۈلمىدى: بۇ ھۆججەتنى ئوقۇغىلى بولمىدى:"},
    {"toast.restoreTooLarge",
     "ھېچنېمە ئەسلىگە كەلتۈرۈلمىدى: بۇ ھۆججەت 32 مېگابايتتىن چوڭ، زاپاس ئۈچۈن بەك چوڭ:"},
    {"toast.restoreNotJson", "ھېچنېمە ئەسلىگە كەلتۈرۈلمىدى: بۇ زاپاس ھۆججەت ئەمەس (JSON ئەمەس):"},
    {"toast.restoreNotObject",
     "ھېچنېمە ئەسلىگە كەلتۈرۈلمىدى: بۇ زاپاس ھۆججەت ئەمەس (ئۇنىڭدا سانلىق مەلۇمات خاتىرىسى يوق):"},
    {"toast.restoreOtherShape",
     "ھېچنېمە ئەسلىگە كەلتۈرۈلمىدى: بۇ Zentavo زاپىسى ئەمەس (سانلىق مەلۇماتىنىڭ شەكلى باشقىچە):"},
    {"toast.restoreKeepFailed",
     "ھېچنېمە ئەسلىگە كەلتۈرۈلمىدى: ھازىرقى سانلىق مەلۇماتىڭىزنىڭ نۇسخىسىنى ئالدى بىلەن ئۇنىڭ "
     "يېنىغا يازغىلى بولمىدى:"},
    {"toast.restoreSaveFailed",
     "ھېچنېمە ئەسلىگە كەلتۈرۈلمىدى: ئەسلىگە كەلتۈرۈلگەن سانلىق مەلۇماتنى بۇ يەرگە ساقلىغىلى "
     "بولمىدى:"},
    {"time.min", "مىنۇت"},
    {"time.sec", "سېكۇنت"},
    {"time.hours", "سائەت"},
    {"time.min.one", "مىنۇت"},
    {"time.min.two", "مىنۇت"},
    {"time.min.few", "مىنۇت"},
    {"time.hours.one", "سائەت"},
    {"time.hours.two", "سائەت"},
    {"time.hours.few", "سائەت"},
    {"time.hoursMinutes", "{h} {m}"},
    {"brand.name", "Orvanta"},
    {"brand.nameLocal", "ئورۋانتا"},
    {"brand.tagline",
     "«ئورۋانتا» كومپيۇتېر ۋە تور ئۈچۈن چۈشىنىشلىك، ئىشەنچلىك ئەپلەرنى ياسايدىغان يۇمشاق دېتال "
     "ستۇدىيىسى."},
    {"brand.about",
     "«ئورۋانتا» كومپيۇتېر ۋە تور ئۈچۈن چۈشىنىشلىك، ئىشەنچلىك ئەپلەرنى ياسايدىغان يۇمشاق دېتال "
     "ستۇدىيىسى. بىز خېرىدارلىرىمىز ئۈچۈن ئۆگىنىش قوراللىرىدىن تارتىپ تىجارەت سىستېمىلىرىغىچە خاس "
     "يۇمشاق دېتاللارنى لايىھىلەيمىز ۋە ئىشلەپ چىقىمىز."},
    {"brand.urlLabel", "تور بېكەت:"},
    {"brand.url", "orvanta.example"},
}};

// Arabic without vowel marks, except where the marks belong to the given wording; the speed
// achievements spell the unit out, the lesson target keeps "WPM".
constexpr StringTable AR{{
    {"app.title", "Zentavo"},
    {"app.alreadyOpen", "Zentavo مفتوح بالفعل."},
    {"nav.progress", "التقدم"},
    {"nav.lessons", "الدروس"},
    {"nav.settings", "الإعدادات"},
    {"nav.back", "رجوع"},
    {"stats.wpm", "السرعة"},
    {"stats.acc", "الدقة"},
    {"stats.time", "الوقت"},
    {"stats.errors", "الأخطاء"},
    {"home.newText", "نص جديد"},
    {"home.restart", "إعادة البدء"},
    {"home.test", "اختبار"},
    {"modes.free", "تدريب حر"},
    {"modes.lesson", "درس"},
    {"modes.test", "اختبار"},
    {"modes.weak", "الحروف الضعيفة"},
    {"modes.custom", "نصي الخاص"},
    {"test.m1", "دقيقة واحدة"},
    {"test.m3", "3 دقائق"},
    {"test.m5", "5 دقائق"},
    {"result.done", "اكتمل التدريب!"},
    {"result.lessonDone", "اكتمل الدرس!"},
    {"result.testDone", "انتهى الوقت!"},
    {"result.record", "رقم قياسي جديد!"},
    {"result.again", "مرة أخرى"},
    {"result.next", "التالي"},
    {"result.newText", "نص جديد"},
    {"lessons.title", "الدروس"},
    {"lessons.stage1", "الصف الأساسي"},
    {"lessons.stage2", "الصف العلوي"},
    {"lessons.stage3", "الصف السفلي"},
    {"lessons.stage4", "الهمزة والحروف الإضافية"},
    {"lessons.stage5", "الكلمات"},
    {"lessons.stage6", "الجمل"},
    {"lessons.lesson", "الدرس {n}"},
    {"lessons.target", "الهدف: {wpm} WPM · {acc}٪"},
    {"lessons.locked", "مقفل"},
    {"progress.title", "التقدم"},
    {"progress.tab.chart", "الرسم البياني"},
    {"progress.tab.heatmap", "خريطة الأخطاء"},
    {"progress.tab.history", "السجل"},
    {"progress.tab.awards", "الجوائز"},
    {"progress.best", "أفضل سرعة"},
    {"progress.totalTime", "الوقت الإجمالي"},
    {"progress.totalChars", "إجمالي الأحرف"},
    {"progress.sessions", "الجلسات"},
    {"progress.filter.all", "الكل"},
    {"progress.empty", "لا توجد جلسات بعد — ابدأ تدريبك الأول!"},
    {"progress.minutes", "دقيقة"},
    {"heatmap.weakBtn", "تدرب على الحروف الضعيفة"},
    {"heatmap.empty", "لا توجد بيانات كافية بعد — تدرب قليلا أولا"},
    {"heatmap.missRate", "نسبة الخطأ"},
    {"heatmap.low", "منخفض"},
    {"heatmap.high", "مرتفع"},
    {"awards.goalTitle", "الهدف اليومي"},
    {"awards.goalOf", "{done} / {goal} {unit}"},
    {"awards.goalDone", "تحقق هدف اليوم!"},
    {"awards.streak", "سلسلة الأيام"},
    {"awards.streakBest", "أطول سلسلة"},
    {"awards.locked", "لم يفتح بعد"},
    {"ach.unlocked", "إنجاز جديد!"},
    {"ach.first_step.name", "الخطوة الأولى"},
    {"ach.first_step.desc", "أكمل تدريبك الأول"},
    {"ach.lightning.name", "البرق"},
    {"ach.lightning.desc", "تجاوز 40 كلمة في الدقيقة"},
    {"ach.sniper.name", "القناص"},
    {"ach.sniper.desc", "أكمل تدريبا بدقة 100٪"},
    {"ach.week_fire.name", "أسبوع النار"},
    {"ach.week_fire.desc", "تدرب 7 أيام متتالية"},
    {"ach.linguist.name", "اللغوي"},
    {"ach.linguist.desc", "تدرب باللغات الأربع كلها"},
    {"ach.graduate.name", "الخريج"},
    {"ach.graduate.desc", "احصل على ثلاث نجوم في كل درس من دروس لغة واحدة"},
    {"ach.hardworker.name", "المجتهد"},
    {"ach.hardworker.desc", "اكتب ما مجموعه 10000 حرف"},
    {"ach.wind60.name", "كالريح"},
    {"ach.wind60.desc", "تجاوز 60 كلمة في الدقيقة"},
    {"settings.title", "الإعدادات"},
    {"settings.close", "إغلاق"},
    {"settings.lang", "اللغة"},
    {"settings.theme", "سمة الألوان"},
    {"settings.mode", "وضع العرض"},
    {"settings.dark", "ليلي"},
    {"settings.light", "نهاري"},
    {"settings.system", "حسب النظام"},
    {"settings.sound", "الصوت"},
    {"settings.soundOn", "تشغيل الصوت"},
    {"settings.mech", "ميكانيكي"},
    {"settings.soft", "ناعم"},
    {"settings.typewriter", "آلة كاتبة"},
    {"settings.thock", "عميق"},
    {"settings.click", "نقر"},
    {"settings.volume", "مستوى الصوت"},
    {"settings.fontSize", "حجم الخط"},
    {"settings.small", "صغير"},
    {"settings.normal", "عادي"},
    {"settings.large", "كبير"},
    {"settings.keyboard", "لوحة المفاتيح"},
    {"settings.showKb", "إظهار"},
    {"settings.showLatin", "تلميحات لاتينية"},
    {"settings.showFingers", "دليل الأصابع"},
    {"settings.goal", "الهدف اليومي"},
    {"settings.goalUnit", "دقيقة"},
    {"settings.custom", "نصي الخاص"},
    {"settings.customName", "اسم النص"},
    {"settings.customPh", "الصق نصك هنا…"},
    {"settings.customSave", "حفظ"},
    {"settings.customEmpty", "النص قصير جدًا — 40 حرفًا على الأقل"},
    {"settings.customFull", "يمكنك حفظ 10 نصوص كحد أقصى"},
    {"settings.practice", "تدرب"},
    {"settings.delete", "حذف"},
    {"settings.customNoKey", "بلا مفتاح: {n}"},
    {"settings.customNoKeyTip", "أحرف ليس لها مفتاح في لوحة المفاتيح هذه: {n}. يتخطاها التدريب."},
    {"settings.cut", "قص"},
    {"settings.copy", "نسخ"},
    {"settings.paste", "لصق"},
    {"settings.selectAll", "تحديد الكل"},
    {"settings.reset", "مسح كل البيانات"},
    {"settings.resetConfirm", "هل تريد حقًا مسح كل شيء؟ لا يمكن التراجع عن هذا."},
    {"settings.goalUnit.one", "دقيقة"},
    {"settings.goalUnit.two", "دقيقتان"},
    {"settings.goalUnit.few", "دقائق"},
    {"settings.data", "بياناتك"},
    {"settings.exportHistory", "تصدير السجل"},
    {"settings.exportHistoryTip", "كل الجلسات في ملف CSV لبرامج الجداول"},
    {"settings.backup", "نسخ احتياطي"},
    {"settings.backupTip", "كل بياناتك في ملف واحد، لتحفظها أو تنقلها إلى حاسوب آخر"},
    {"settings.restore", "استعادة"},
    {"settings.restoreTip", "استبدال بياناتك ببيانات ملف نسخة احتياطية"},
    {"settings.restoreQuestion",
     "هل تريد استبدال بياناتك بهذه النسخة الاحتياطية؟ ستحفظ بياناتك الحالية قبل ذلك بجانب ملف "
     "البيانات."},
    {"settings.restoreSummary",
     "الجلسات: {runs} · الأيام: {days} · نصوصك: {texts} · الإنجازات: {achievements} · أحدث يوم: "
     "{day}"},
    {"settings.cancel", "إلغاء"},
    {"settings.csvFiles", "ملفات CSV"},
    {"settings.backupFiles", "ملفات النسخ الاحتياطية"},
    {"theme.atlas", "الأطلس"},
    {"theme.tengritagh", "تنغري تاغ"},
    {"theme.teklimakan", "تكلاماكان"},
    {"theme.anar", "الرمان"},
    {"theme.wadi", "الوادي الأخضر"},
    {"lang.ug", "ئۇيغۇرچە"},
    {"lang.ar", "العربية"},
    {"lang.tr", "Türkçe"},
    {"lang.en", "English"},
    {"toast.record", "رقم قياسي جديد!"},
    {"toast.goalDone", "تحقق الهدف اليومي!"},
    {"toast.saved", "تم الحفظ"},
    {"toast.saveFailed", "تعذر الحفظ. ستعاد المحاولة عند الحفظ التالي."},
    {"toast.unreadable", "تعذرت قراءة البيانات المحفوظة، فبدأنا من جديد. بقي الملف كما هو:"},
    {"toast.keptAside", "البيانات التي تعذرت قراءتها محفوظة هنا:"},
    {"toast.eraseFailed", "تعذر مسح البيانات: لا يمكن تعديل المجلد الذي يحويها."},
    {"toast.erasedKeptAside", "مسحت كل البيانات. نسخ البيانات التي تعذرت قراءتها محفوظة هنا:"},
    {"toast.historyExported", "تم تصدير السجل إلى:"},
    {"toast.exportFailed", "تعذر تصدير السجل. تعذرت الكتابة في هذا الملف:"},
    {"toast.backedUp", "تم حفظ النسخة الاحتياطية في:"},
    {"toast.backupFailed", "تعذر حفظ النسخة الاحتياطية. تعذرت الكتابة في هذا الملف:"},
    {"toast.restored", "تمت استعادة النسخة الاحتياطية. بياناتك السابقة محفوظة هنا:"},
    {"toast.restoreUnreadable", "لم تتم الاستعادة: تعذرت قراءة هذا الملف:"},
    {"toast.restoreTooLarge",
     "لم تتم الاستعادة: هذا الملف أكبر من 32 ميغابايت، وهو كبير جدا على نسخة احتياطية:"},
    {"toast.restoreNotJson", "لم تتم الاستعادة: هذا ليس ملف نسخة احتياطية (ليس JSON):"},
    {"toast.restoreNotObject", "لم تتم الاستعادة: هذا ليس ملف نسخة احتياطية (لا يحوي سجل بيانات):"},
    {"toast.restoreOtherShape",
     "لم تتم الاستعادة: هذه ليست نسخة احتياطية من Zentavo (بياناتها بشكل آخر):"},
    {"toast.restoreKeepFailed",
     "لم تتم الاستعادة: تعذرت كتابة نسخة من بياناتك الحالية بجانبها قبل ذلك:"},
    {"toast.restoreSaveFailed", "لم تتم الاستعادة: تعذر حفظ البيانات المستعادة هنا:"},
    {"time.min", "دقيقة"},
    {"time.sec", "ثانية"},
    {"time.hours", "ساعة"},
    {"time.min.one", "دقيقة"},
    {"time.min.two", "دقيقتان"},
    {"time.min.few", "دقائق"},
    {"time.hours.one", "ساعة"},
    {"time.hours.two", "ساعتان"},
    {"time.hours.few", "ساعات"},
    {"time.hoursMinutes", "{h} و{m}"},
    {"brand.name", "Orvanta"},
    {"brand.nameLocal", "Orvanta"},
    {"brand.tagline",
     "«Orvanta» استوديو لتطوير البرمجيات يصنع تطبيقات واضحة وموثوقة لسطح المكتب والويب."},
    {"brand.about",
     "«Orvanta» استوديو لتطوير البرمجيات يصنع تطبيقات واضحة وموثوقة لسطح المكتب والويب. نصمم ونطور "
     "لعملائنا برمجيات مخصصة، من أدوات التعلم إلى أنظمة الأعمال."},
    {"brand.urlLabel", "الموقع الإلكتروني:"},
    {"brand.url", "orvanta.example"},
}};

// Turkish: "%" before the number; short unit abbreviations ("dk", "sa", "sn").
constexpr StringTable TR{{
    {"app.title", "Zentavo"},
    {"app.alreadyOpen", "Zentavo zaten açık."},
    {"nav.progress", "İlerleme"},
    {"nav.lessons", "Dersler"},
    {"nav.settings", "Ayarlar"},
    {"nav.back", "Geri"},
    {"stats.wpm", "Hız"},
    {"stats.acc", "Doğruluk"},
    {"stats.time", "Süre"},
    {"stats.errors", "Hata"},
    {"home.newText", "Yeni Metin"},
    {"home.restart", "Yeniden Başlat"},
    {"home.test", "Test"},
    {"modes.free", "Serbest Çalışma"},
    {"modes.lesson", "Ders"},
    {"modes.test", "Test"},
    {"modes.weak", "Zayıf Harfler"},
    {"modes.custom", "Kendi Metnim"},
    {"test.m1", "1 dakika"},
    {"test.m3", "3 dakika"},
    {"test.m5", "5 dakika"},
    {"result.done", "Çalışma tamamlandı!"},
    {"result.lessonDone", "Ders tamamlandı!"},
    {"result.testDone", "Süre doldu!"},
    {"result.record", "Yeni rekor!"},
    {"result.again", "Tekrar"},
    {"result.next", "Sonraki"},
    {"result.newText", "Yeni Metin"},
    {"lessons.title", "Dersler"},
    {"lessons.stage1", "Temel Sıra"},
    {"lessons.stage2", "Üst Sıra"},
    {"lessons.stage3", "Alt Sıra"},
    {"lessons.stage4", "Ek Harfler ve Büyük Harfler"},
    {"lessons.stage5", "Kelimeler"},
    {"lessons.stage6", "Cümleler"},
    {"lessons.lesson", "Ders {n}"},
    {"lessons.target", "Hedef: {wpm} WPM · %{acc}"},
    {"lessons.locked", "Kilitli"},
    {"progress.title", "İlerleme"},
    {"progress.tab.chart", "Grafik"},
    {"progress.tab.heatmap", "Hata Haritası"},
    {"progress.tab.history", "Geçmiş"},
    {"progress.tab.awards", "Ödüller"},
    {"progress.best", "En İyi Hız"},
    {"progress.totalTime", "Toplam Süre"},
    {"progress.totalChars", "Toplam Karakter"},
    {"progress.sessions", "Oturumlar"},
    {"progress.filter.all", "Tümü"},
    {"progress.empty", "Henüz oturum yok — ilk çalışmanıza başlayın!"},
    {"progress.minutes", "dk"},
    {"heatmap.weakBtn", "Zayıf Harfleri Çalış"},
    {"heatmap.empty", "Henüz yeterli veri yok — önce biraz çalışın"},
    {"heatmap.missRate", "Hata oranı"},
    {"heatmap.low", "Düşük"},
    {"heatmap.high", "Yüksek"},
    {"awards.goalTitle", "Günlük Hedef"},
    {"awards.goalOf", "{done} / {goal} {unit}"},
    {"awards.goalDone", "Bugünkü hedefe ulaşıldı!"},
    {"awards.streak", "Gün zinciri"},
    {"awards.streakBest", "En uzun zincir"},
    {"awards.locked", "Henüz açılmadı"},
    {"ach.unlocked", "Yeni başarım!"},
    {"ach.first_step.name", "İlk Adım"},
    {"ach.first_step.desc", "İlk çalışmanızı tamamlayın"},
    {"ach.lightning.name", "Şimşek"},
    {"ach.lightning.desc", "40 WPM hızını aşın"},
    {"ach.sniper.name", "Keskin Nişancı"},
    {"ach.sniper.desc", "Bir çalışmayı %100 doğrulukla tamamlayın"},
    {"ach.week_fire.name", "Ateşli Hafta"},
    {"ach.week_fire.desc", "7 gün üst üste çalışın"},
    {"ach.linguist.name", "Dilbilimci"},
    {"ach.linguist.desc", "Dört dilin hepsinde çalışın"},
    {"ach.graduate.name", "Mezun"},
    {"ach.graduate.desc", "Bir dilin her dersinde üç yıldız kazanın"},
    {"ach.hardworker.name", "Çalışkan"},
    {"ach.hardworker.desc", "Toplam 10.000 karakter yazın"},
    {"ach.wind60.name", "Rüzgâr Gibi"},
    {"ach.wind60.desc", "60 WPM hızını aşın"},
    {"settings.title", "Ayarlar"},
    {"settings.close", "Kapat"},
    {"settings.lang", "Dil"},
    {"settings.theme", "Renk Teması"},
    {"settings.mode", "Görünüm Modu"},
    {"settings.dark", "Gece"},
    {"settings.light", "Gündüz"},
    {"settings.system", "Sistem"},
    {"settings.sound", "Ses"},
    {"settings.soundOn", "Ses açık"},
    {"settings.mech", "Mekanik"},
    {"settings.soft", "Yumuşak"},
    {"settings.typewriter", "Daktilo"},
    {"settings.thock", "Tok"},
    {"settings.click", "Tık"},
    {"settings.volume", "Ses Düzeyi"},
    {"settings.fontSize", "Yazı Boyutu"},
    {"settings.small", "Küçük"},
    {"settings.normal", "Normal"},
    {"settings.large", "Büyük"},
    {"settings.keyboard", "Klavye"},
    {"settings.showKb", "Göster"},
    {"settings.showLatin", "Latin ipuçları"},
    {"settings.showFingers", "Parmak rehberi"},
    {"settings.goal", "Günlük Hedef"},
    {"settings.goalUnit", "dakika"},
    {"settings.custom", "Kendi Metnim"},
    {"settings.customName", "Metin adı"},
    {"settings.customPh", "Metninizi buraya yapıştırın…"},
    {"settings.customSave", "Kaydet"},
    {"settings.customEmpty", "Metin çok kısa — en az 40 karakter gerekli"},
    {"settings.customFull", "En fazla 10 metin kaydedebilirsiniz"},
    {"settings.practice", "Çalış"},
    {"settings.delete", "Sil"},
    {"settings.customNoKey", "Tuşsuz: {n}"},
    {"settings.customNoKeyTip", "Bu klavyede tuşu olmayan karakterler: {n}. Çalışmada atlanırlar."},
    {"settings.cut", "Kes"},
    {"settings.copy", "Kopyala"},
    {"settings.paste", "Yapıştır"},
    {"settings.selectAll", "Tümünü seç"},
    {"settings.reset", "Tüm verileri sil"},
    {"settings.resetConfirm", "Her şey silinsin mi? Bu işlem geri alınamaz."},
    {"settings.goalUnit.one", "dakika"},
    {"settings.goalUnit.two", "dakika"},
    {"settings.goalUnit.few", "dakika"},
    {"settings.data", "Verileriniz"},
    {"settings.exportHistory", "Geçmişi dışa aktar"},
    {"settings.exportHistoryTip", "Tüm oturumlar, tablo programları için bir CSV dosyasında"},
    {"settings.backup", "Yedekle"},
    {"settings.backupTip",
     "Tüm verileriniz tek bir dosyada: saklamak ya da başka bir bilgisayara taşımak için"},
    {"settings.restore", "Geri yükle"},
    {"settings.restoreTip", "Verilerinizi bir yedek dosyasındakilerle değiştirir"},
    {"settings.restoreQuestion",
     "Verileriniz bu yedekle değiştirilsin mi? Mevcut verileriniz önce veri dosyasının yanında "
     "saklanır."},
    {"settings.restoreSummary",
     "Oturumlar: {runs} · Günler: {days} · Kendi metinleriniz: {texts} · Başarımlar: "
     "{achievements} · En yeni gün: {day}"},
    {"settings.cancel", "Vazgeç"},
    {"settings.csvFiles", "CSV dosyaları"},
    {"settings.backupFiles", "Yedek dosyaları"},
    {"theme.atlas", "Atlas"},
    {"theme.tengritagh", "Tanrı Dağları"},
    {"theme.teklimakan", "Taklamakan"},
    {"theme.anar", "Nar"},
    {"theme.wadi", "Yeşil Vadi"},
    {"lang.ug", "ئۇيغۇرچە"},
    {"lang.ar", "العربية"},
    {"lang.tr", "Türkçe"},
    {"lang.en", "English"},
    {"toast.record", "Yeni rekor!"},
    {"toast.goalDone", "Günlük hedefe ulaşıldı!"},
    {"toast.saved", "Kaydedildi"},
    {"toast.saveFailed", "Kaydedilemedi. Bir sonraki kayıtta yeniden denenecek."},
    {"toast.unreadable",
     "Kayıtlı veriler okunamadı, bu yüzden baştan başlandı. Dosyaya dokunulmadı:"},
    {"toast.keptAside", "Okunamayan veriler burada saklanıyor:"},
    {"toast.eraseFailed", "Veriler silinemedi: bulundukları klasör değiştirilemiyor."},
    {"toast.erasedKeptAside",
     "Tüm veriler silindi. Okunamayan verilerin kopyaları burada saklanıyor:"},
    {"toast.historyExported", "Geçmiş dışa aktarıldı:"},
    {"toast.exportFailed", "Geçmiş dışa aktarılamadı. Bu dosyaya yazılamadı:"},
    {"toast.backedUp", "Yedek kaydedildi:"},
    {"toast.backupFailed", "Yedek kaydedilemedi. Bu dosyaya yazılamadı:"},
    {"toast.restored", "Yedek geri yüklendi. Önceki verileriniz burada saklanıyor:"},
    {"toast.restoreUnreadable", "Hiçbir şey geri yüklenmedi: bu dosya okunamadı:"},
    {"toast.restoreTooLarge",
     "Hiçbir şey geri yüklenmedi: bu dosya 32 MiB'tan büyük, bir yedek için fazla büyük:"},
    {"toast.restoreNotJson",
     "Hiçbir şey geri yüklenmedi: bu bir yedek dosyası değil (JSON değil):"},
    {"toast.restoreNotObject",
     "Hiçbir şey geri yüklenmedi: bu bir yedek dosyası değil (veri kaydı içermiyor):"},
    {"toast.restoreOtherShape",
     "Hiçbir şey geri yüklenmedi: bu bir Zentavo yedeği değil (verilerinin biçimi farklı):"},
    {"toast.restoreKeepFailed",
     "Hiçbir şey geri yüklenmedi: mevcut verilerinizin bir kopyası önce yanına yazılamadı:"},
    {"toast.restoreSaveFailed",
     "Hiçbir şey geri yüklenmedi: geri yüklenen veriler buraya kaydedilemedi:"},
    {"time.min", "dk"},
    {"time.sec", "sn"},
    {"time.hours", "sa"},
    {"time.min.one", "dk"},
    {"time.min.two", "dk"},
    {"time.min.few", "dk"},
    {"time.hours.one", "sa"},
    {"time.hours.two", "sa"},
    {"time.hours.few", "sa"},
    {"time.hoursMinutes", "{h} {m}"},
    {"brand.name", "Orvanta"},
    {"brand.nameLocal", "Orvanta"},
    {"brand.tagline",
     "“Orvanta”, masaüstü ve web için anlaşılır, güvenilir uygulamalar geliştiren bir yazılım "
     "stüdyosudur."},
    {"brand.about",
     "“Orvanta”, masaüstü ve web için anlaşılır, güvenilir uygulamalar geliştiren bir yazılım "
     "stüdyosudur. Müşterilerimiz için öğrenme araçlarından iş sistemlerine kadar özel yazılımlar "
     "tasarlıyor ve geliştiriyoruz."},
    {"brand.urlLabel", "Web sitesi:"},
    {"brand.url", "orvanta.example"},
}};

// English: the wording the other three follow.
constexpr StringTable EN{{
    {"app.title", "Zentavo"},
    {"app.alreadyOpen", "Zentavo is already open."},
    {"nav.progress", "Progress"},
    {"nav.lessons", "Lessons"},
    {"nav.settings", "Settings"},
    {"nav.back", "Back"},
    {"stats.wpm", "Speed"},
    {"stats.acc", "Accuracy"},
    {"stats.time", "Time"},
    {"stats.errors", "Errors"},
    {"home.newText", "New Text"},
    {"home.restart", "Restart"},
    {"home.test", "Test"},
    {"modes.free", "Free Practice"},
    {"modes.lesson", "Lesson"},
    {"modes.test", "Test"},
    {"modes.weak", "Weak Letters"},
    {"modes.custom", "My Text"},
    {"test.m1", "1 minute"},
    {"test.m3", "3 minutes"},
    {"test.m5", "5 minutes"},
    {"result.done", "Practice complete!"},
    {"result.lessonDone", "Lesson complete!"},
    {"result.testDone", "Time's up!"},
    {"result.record", "New record!"},
    {"result.again", "Again"},
    {"result.next", "Next"},
    {"result.newText", "New Text"},
    {"lessons.title", "Lessons"},
    {"lessons.stage1", "Home Row"},
    {"lessons.stage2", "Top Row"},
    {"lessons.stage3", "Bottom Row"},
    {"lessons.stage4", "Extra Letters & Capitals"},
    {"lessons.stage5", "Words"},
    {"lessons.stage6", "Sentences"},
    {"lessons.lesson", "Lesson {n}"},
    {"lessons.target", "Target: {wpm} WPM · {acc}%"},
    {"lessons.locked", "Locked"},
    {"progress.title", "Progress"},
    {"progress.tab.chart", "Chart"},
    {"progress.tab.heatmap", "Error Map"},
    {"progress.tab.history", "History"},
    {"progress.tab.awards", "Awards"},
    {"progress.best", "Best Speed"},
    {"progress.totalTime", "Total Time"},
    {"progress.totalChars", "Total Characters"},
    {"progress.sessions", "Sessions"},
    {"progress.filter.all", "All"},
    {"progress.empty", "No sessions yet — start your first practice!"},
    {"progress.minutes", "min"},
    {"heatmap.weakBtn", "Practice Weak Letters"},
    {"heatmap.empty", "Not enough data yet — practice a little first"},
    {"heatmap.missRate", "Miss rate"},
    {"heatmap.low", "Low"},
    {"heatmap.high", "High"},
    {"awards.goalTitle", "Daily Goal"},
    {"awards.goalOf", "{done} / {goal} {unit}"},
    {"awards.goalDone", "Today's goal reached!"},
    {"awards.streak", "Day streak"},
    {"awards.streakBest", "Best streak"},
    {"awards.locked", "Not unlocked yet"},
    {"ach.unlocked", "New achievement!"},
    {"ach.first_step.name", "First Step"},
    {"ach.first_step.desc", "Finish your first practice"},
    {"ach.lightning.name", "Lightning"},
    {"ach.lightning.desc", "Pass 40 WPM"},
    {"ach.sniper.name", "Sharpshooter"},
    {"ach.sniper.desc", "Finish a practice at 100% accuracy"},
    {"ach.week_fire.name", "Week of Fire"},
    {"ach.week_fire.desc", "Practice 7 days in a row"},
    {"ach.linguist.name", "Linguist"},
    {"ach.linguist.desc", "Practice in all four languages"},
    {"ach.graduate.name", "Graduate"},
    {"ach.graduate.desc", "Earn three stars on every lesson of one language"},
    {"ach.hardworker.name", "Hard Worker"},
    {"ach.hardworker.desc", "Type 10,000 characters in total"},
    {"ach.wind60.name", "Like the Wind"},
    {"ach.wind60.desc", "Pass 60 WPM"},
    {"settings.title", "Settings"},
    {"settings.close", "Close"},
    {"settings.lang", "Language"},
    {"settings.theme", "Color Theme"},
    {"settings.mode", "Display Mode"},
    {"settings.dark", "Dark"},
    {"settings.light", "Light"},
    {"settings.system", "System"},
    {"settings.sound", "Sound"},
    {"settings.soundOn", "Sound on"},
    {"settings.mech", "Mechanical"},
    {"settings.soft", "Soft"},
    {"settings.typewriter", "Typewriter"},
    {"settings.thock", "Thock"},
    {"settings.click", "Click"},
    {"settings.volume", "Volume"},
    {"settings.fontSize", "Font Size"},
    {"settings.small", "Small"},
    {"settings.normal", "Normal"},
    {"settings.large", "Large"},
    {"settings.keyboard", "Keyboard"},
    {"settings.showKb", "Show"},
    {"settings.showLatin", "Latin hints"},
    {"settings.showFingers", "Finger guide"},
    {"settings.goal", "Daily Goal"},
    {"settings.goalUnit", "minutes"},
    {"settings.custom", "My Text"},
    {"settings.customName", "Text name"},
    {"settings.customPh", "Paste your text here…"},
    {"settings.customSave", "Save"},
    {"settings.customEmpty", "Text too short — at least 40 characters"},
    {"settings.customFull", "You can save up to 10 texts"},
    {"settings.practice", "Practice"},
    {"settings.delete", "Delete"},
    {"settings.customNoKey", "no key: {n}"},
    {"settings.customNoKeyTip",
     "Characters with no key on this keyboard: {n}. The run passes over them."},
    {"settings.cut", "Cut"},
    {"settings.copy", "Copy"},
    {"settings.paste", "Paste"},
    {"settings.selectAll", "Select all"},
    {"settings.reset", "Erase all data"},
    {"settings.resetConfirm", "Really erase everything? This cannot be undone."},
    {"settings.goalUnit.one", "minute"},
    {"settings.goalUnit.two", "minutes"},
    {"settings.goalUnit.few", "minutes"},
    {"settings.data", "Your data"},
    {"settings.exportHistory", "Export history"},
    {"settings.exportHistoryTip", "Every session, in a CSV file for spreadsheet programs"},
    {"settings.backup", "Back up"},
    {"settings.backupTip", "All your data in one file, to keep or to take to another computer"},
    {"settings.restore", "Restore"},
    {"settings.restoreTip", "Replace your data by the data of a backup file"},
    {"settings.restoreQuestion",
     "Replace your data by this backup? Your current data is kept beside the data file first."},
    {"settings.restoreSummary",
     "Sessions: {runs} · Days: {days} · Own texts: {texts} · Achievements: {achievements} · Newest "
     "day: {day}"},
    {"settings.cancel", "Cancel"},
    {"settings.csvFiles", "CSV files"},
    {"settings.backupFiles", "Backup files"},
    {"theme.atlas", "Atlas"},
    {"theme.tengritagh", "Tengri Tagh"},
    {"theme.teklimakan", "Taklamakan"},
    {"theme.anar", "Pomegranate"},
    {"theme.wadi", "Green Valley"},
    {"lang.ug", "ئۇيغۇرچە"},
    {"lang.ar", "العربية"},
    {"lang.tr", "Türkçe"},
    {"lang.en", "English"},
    {"toast.record", "New record!"},
    {"toast.goalDone", "Daily goal reached!"},
    {"toast.saved", "Saved"},
    {"toast.saveFailed", "Could not save. Trying again at the next save."},
    {"toast.unreadable",
     "The saved data could not be read, so this is a fresh start. The file is left as it was:"},
    {"toast.keptAside", "The data that could not be read is kept here:"},
    {"toast.eraseFailed", "Could not erase the data: its folder cannot be changed."},
    {"toast.erasedKeptAside",
     "All data erased. Copies of data that could not be read are kept here:"},
    {"toast.historyExported", "History exported to:"},
    {"toast.exportFailed", "Could not export the history. This file could not be written:"},
    {"toast.backedUp", "Backup saved to:"},
    {"toast.backupFailed", "Could not save the backup. This file could not be written:"},
    {"toast.restored", "Backup restored. Your earlier data is kept here:"},
    {"toast.restoreUnreadable", "Nothing was restored: this file could not be read:"},
    {"toast.restoreTooLarge",
     "Nothing was restored: this file is larger than 32 MiB, too large for a backup:"},
    {"toast.restoreNotJson", "Nothing was restored: this is not a backup file (it is not JSON):"},
    {"toast.restoreNotObject",
     "Nothing was restored: this is not a backup file (it holds no data record):"},
    {"toast.restoreOtherShape",
     "Nothing was restored: this is not a Zentavo backup (its data has another shape):"},
    {"toast.restoreKeepFailed",
     "Nothing was restored: a copy of your current data could not be written beside it first:"},
    {"toast.restoreSaveFailed", "Nothing was restored: the restored data could not be saved here:"},
    {"time.min", "min"},
    {"time.sec", "sec"},
    {"time.hours", "hr"},
    {"time.min.one", "min"},
    {"time.min.two", "min"},
    {"time.min.few", "min"},
    {"time.hours.one", "hr"},
    {"time.hours.two", "hr"},
    {"time.hours.few", "hr"},
    {"time.hoursMinutes", "{h} {m}"},
    {"brand.name", "Orvanta"},
    {"brand.nameLocal", "Orvanta"},
    {"brand.tagline",
     "“Orvanta” is a software studio that builds clear, reliable applications for the desktop and "
     "the web."},
    {"brand.about",
     "“Orvanta” is a software studio that builds clear, reliable applications for the desktop and "
     "the web. We design and develop custom software for our clients, from learning tools to "
     "business systems."},
    {"brand.urlLabel", "Website:"},
    {"brand.url", "orvanta.example"},
}};

// Compares the keys position by position, not as sets, so the same keys in another order count as
// different. With "time.min" and "time.sec" exchanged in one table, the comparison ends at the
// first of the two positions. The texts take no part in it.
constexpr bool sameKeys(const StringTable& a, const StringTable& b) {
    for (std::size_t i = 0; i < STRING_COUNT; ++i) {
        if (a[i].key != b[i].key) return false;
    }
    return true;
}

// Tells whether no key stands twice, by comparing each pair of entries, so the table need not be
// sorted. The work grows with the square of the table: 200 entries take 200 × 199 / 2 = 19,900
// comparisons. In the static_assert below the compiler does them, within its limit on constant
// evaluation.
constexpr bool uniqueKeys(const StringTable& table) {
    for (std::size_t i = 0; i < STRING_COUNT; ++i) {
        // Starting at i + 1 keeps an entry from meeting itself, which would match at once, and
        // takes each pair once: four entries give 0-1, 0-2, 0-3, 1-2, 1-3 and 2-3.
        for (std::size_t j = i + 1; j < STRING_COUNT; ++j) {
            // A repeated key would not make a lookup fail: find returns the entry that stands
            // first, and the later one's text could never be shown.
            if (table[i].key == table[j].key) return false;
        }
    }
    return true;
}

// A key added to one table only, or out of step, fails the build rather than a lookup.
static_assert(sameKeys(UG, EN) && sameKeys(AR, EN) && sameKeys(TR, EN));
// One table is enough here: the check above has shown that UG, AR and TR carry the keys of EN
// position by position, so a repeat in one of them would be a repeat in EN too.
static_assert(uniqueKeys(EN));

// Writes x into [first, last) and returns the number of characters, for float and double alike. No
// terminating zero is written, so the count alone tells where the text ends. The digits are the
// fewest that read back as the same value, with no rounding to a number of decimals: 12.5 gives
// "12.5", 3.0 gives "3" and 0.1 + 0.2 gives "0.30000000000000004". The range must hold at least
// one character, as zero is written without a length check.
template <typename Real>
std::uint8_t formatReal(Real x, char* first, char* last) {
    // std::to_chars keeps the sign of a negative zero and would write "-0". Both zeros compare
    // equal to 0, so both end here as a plain "0".
    if (x == 0) {  // -0 too
        *first = '0';
        return 1;
    }
    // Plain decimals in the range people read; outside it the shortest form, which may use an
    // exponent, keeps every value within the inline buffer.
    const Real magnitude = std::fabs(x);
    // 0.00025 lies in the range and is written "0.00025"; 1e-7 lies below it and becomes "1e-07";
    // 1e21 is just outside and becomes "1e+21". A fixed double takes at most 25 characters: a
    // minus sign, "0.", five zeros and 17 digits, for a magnitude just over 1e-6. Infinity and NaN
    // fail the range test too, and the second call writes them as words such as "inf" and "nan".
    const std::to_chars_result r = magnitude >= Real(1e-6) && magnitude < Real(1e21)
                                       ? std::to_chars(first, last, x, std::chars_format::fixed)
                                       : std::to_chars(first, last, x);
    // When the text does not fit, to_chars returns last as ptr and leaves unspecified characters
    // in the range, which r.ptr - first would count as text. A failure therefore gives length 0.
    // The cast keeps the count whole for buffers of up to 255 characters.
    return r.ec == std::errc{} ? static_cast<std::uint8_t>(r.ptr - first) : 0;
}

// Puts value in place of each "{name}" in text: it looks for a first match, and only if there is
// one rebuilds the text in scratch and swaps the two. The caller keeps scratch between calls to
// reuse its memory; its contents before and after a call mean nothing. value must not point into
// scratch, which is cleared before value is read. Matching is exact, so for the name "n" both
// "{N}" and "{ n }" are left alone.
void replaceAll(std::string& text, std::string& scratch, std::string_view name,
                std::string_view value) {
    // Find "{name}" by its brace and then the name, so no pattern string is built.
    const std::size_t width = name.size() + 2;
    // A text without a brace gives npos, which skips the search loop and returns at the check
    // after it: one scan, no copy.
    std::size_t at = text.find('{');
    // Tells whether the brace at pos opens exactly this placeholder. pos must come from a
    // successful find, so it lies below text.size() and the subtraction cannot wrap round. text is
    // read by reference and stays unchanged until the final swap, after the last use.
    auto matches = [&](std::size_t pos) {
        // The length test comes first, as it makes the index of the closing brace valid. That
        // brace is tested so that a name cannot match the start of a longer one: "h" against
        // "{hours}" agrees on the h, then meets an "o". In "{h} {m}" with the name "m", width is
        // 3: the brace at 0 fails on the letter, the one at 4 has 7 - 4 = 3 characters left and
        // matches.
        return text.size() - pos >= width && text.compare(pos + 1, name.size(), name) == 0 &&
               text[pos + 1 + name.size()] == '}';
    };
    while (at != std::string::npos && !matches(at)) at = text.find('{', at + 1);
    // A value whose name the text does not use is ignored here without an error, and text stays as
    // it is.
    if (at == std::string::npos) return;

    // Copy into a second buffer so an inserted value is never scanned again by this entry.
    scratch.clear();
    // Start of the part of text not yet copied; what lies before it is already in scratch, with
    // its matches replaced.
    std::size_t from = 0;
    // Each round copies the stretch before the match, then the value, and moves on. For "Lesson
    // {n}" with "3" the match is at 7: "Lesson " and "3" go to scratch, from becomes 7 + 3 = 10,
    // no further brace is found and the loop ends.
    while (at != std::string::npos) {
        // at was searched for from position from onwards, so the length cannot be negative; it is
        // 0 when the text opens with the placeholder or two of them touch.
        scratch.append(text, from, at - from);
        scratch.append(value);
        // width counts both braces, so from lands just after the closing one, or on text.size()
        // when the placeholder ends the text.
        from = at + width;
        // A brace of another placeholder, such as {m} while {h} is being filled, is passed over by
        // the loop below. It stays in the stretch copied next and reaches scratch unchanged, ready
        // for its own entry.
        at = text.find('{', from);
        while (at != std::string::npos && !matches(at)) at = text.find('{', at + 1);
    }
    // Without the rest, "{acc}%" would lose its percent sign. from may equal text.size(), which
    // append accepts as an empty rest.
    scratch.append(text, from, std::string::npos);
    // The swap hands the result to text without another copy, and the old buffer becomes working
    // space for the next entry.
    text.swap(scratch);
}

}  // namespace

// The order must be the one langIndex gives, because find picks the table and its sorted index by
// that number. Two tables exchanged here would show one language's texts under another, and the
// checks above would not notice, as the keys are the same in all four.
constexpr std::array<StringTable, 4> STRINGS{UG, AR, TR, EN};

// Writes n in decimal into the object's own buffer and records the length. to_chars knows no
// locale and sets no group marks, so 12345 is "12345" in every language; a language's own marks
// come from numberText. digits_ must have room for the longest value, the 20 characters of
// "-9223372036854775808", as the error code is not read.
void PlaceholderValue::formatSigned(long long n) {
    size_ = static_cast<std::uint8_t>(std::to_chars(digits_, digits_ + sizeof digits_, n).ptr -
                                      digits_);
}

// Separate from the signed form because the upper half of the unsigned range does not fit a long
// long: 18446744073709551615 would turn into -1. That largest value takes 20 characters, as many
// as the longest signed one.
void PlaceholderValue::formatUnsigned(unsigned long long n) {
    size_ = static_cast<std::uint8_t>(std::to_chars(digits_, digits_ + sizeof digits_, n).ptr -
                                      digits_);
}

// Stores as many decimals as the value needs, so a caller that wants "95.5" for 95.48387 has to
// round first. The decimal mark is a point whatever the language. A text that did not fit digits_
// would leave size_ at 0.
void PlaceholderValue::formatDouble(double x) {
    size_ = formatReal(x, digits_, digits_ + sizeof digits_);
}

// Formatted as a float, so 0.1f reads "0.1" and not the digits of its widened double.
void PlaceholderValue::formatFloat(float x) {
    // Real is deduced as float, so the range test and to_chars work on the float itself; widened
    // first, 0.1f would read "0.10000000149011612".
    size_ = formatReal(x, digits_, digits_ + sizeof digits_);
}

// Fills a copy of text, one entry of values after the other. With "{h} {m}", h = "2 hr" and m = "5
// min", the copy becomes "2 hr {m}" and then "2 hr 5 min". A placeholder without an entry keeps
// its braces. The order counts when a value itself holds a placeholder: a later entry replaces it,
// an earlier one does not. If two entries share a name, the first fills the placeholders of the
// wording.
std::string fillPlaceholders(std::string_view text, std::span<const Placeholder> values) {
    std::string out(text);
    std::string scratch;
    for (const Placeholder& p : values) replaceAll(out, scratch, p.name, p.value.text());
    return out;
}

// Prepares one sorted index per language. The tables are neither copied nor reordered: tables_
// keeps spans, so the entries passed in must outlive the catalogue and may stay in the order that
// suits their readers. An index lists positions in its table, ordered by the key found there: the
// keys "c", "a", "b" give 1, 2, 0. find relies on this order, so the keys must not change
// afterwards. An empty table gives an empty index, and lookups in it miss.
StringCatalog::StringCatalog(std::array<std::span<const StringEntry>, 4> tables) : tables_(tables) {
    // tables_ and byKey_ run in step: one number means the same language in both. The tables may
    // differ in length, since each index takes its size from its own table.
    for (std::size_t lang = 0; lang < tables_.size(); ++lang) {
        const std::span<const StringEntry> table = tables_[lang];
        std::vector<std::uint16_t>& index = byKey_[lang];
        index.resize(table.size());
        // Starts from the positions 0, 1, 2 and so on, which the sort then rearranges. A position
        // is stored in 16 bits, so a table can have at most 65,536 entries; position 65,536 would
        // wrap round to 0.
        for (std::size_t i = 0; i < table.size(); ++i) index[i] = static_cast<std::uint16_t>(i);
        // Ties by position, so a key listed twice resolves to its first entry. (Not stable_sort:
        // its nothrow scratch buffer trips the test binary's counting operator new under ASan.)
        std::sort(index.begin(), index.end(), [&](std::uint16_t a, std::uint16_t b) {
            // Two different positions never compare as equal, so the resulting order does not
            // depend on the sort algorithm. The keys are ordered by the same < that find uses; a
            // change to one comparison, for example to ignore case, needs the same change in the
            // other.
            return table[a].key != table[b].key ? table[a].key < table[b].key : a < b;
        });
    }
}

// Looks in this one language without any fallback, so a caller can tell that a key is missing.
// unitAfter uses that: for 11 minutes in Arabic it asks for "time.min.many", which the table
// lacks, gets nullopt and turns to "time.min". The returned view points to the table's text and
// must not outlive it. The search halves the index at each step, so 200 entries take about eight
// comparisons.
std::optional<std::string_view> StringCatalog::find(Lang lang, std::string_view key) const {
    const std::span<const StringEntry> table = tables_[langIndex(lang)];
    // The index holds positions of this very table, so both must be picked by the same language;
    // another language's positions need not fit its keys.
    const std::vector<std::uint16_t>& index = byKey_[langIndex(lang)];
    // Finds the first position whose key is not less than the one asked for. The elements are
    // positions while the sought value is a string, hence a comparison with two parameter types
    // that reads the key through the table.
    const auto it = std::lower_bound(
        index.begin(), index.end(), key,
        [&](std::uint16_t entry, std::string_view k) { return table[entry].key < k; });
    // lower_bound gives a place even for an unknown key: "nav.home" lands on "nav.lessons", the
    // next key in order, and is refused by the comparison. A key beyond the last one gives end(),
    // which must be tested first because it cannot be dereferenced.
    if (it == index.end() || table[*it].key != key) return std::nullopt;
    return table[*it].text;
}

// Gives something to show in each case: the text in the asked language, else in English, else the
// key. In the last case the view points to the caller's own characters, so it must not outlive
// them; unitAfter copies the result at once. Placeholders are left unfilled.
std::string_view StringCatalog::resolve(Lang lang, std::string_view key) const {
    if (const auto text = find(lang, key)) return *text;
    // With the built-in tables this step finds nothing new, as the four hold the same keys. It
    // counts for a catalogue made from tables that differ, where a key missing from one language
    // shows its English text.
    if (const auto text = find(Lang::en, key)) return *text;
    return key;
}

// Gives the text as an owned string with its placeholders filled: "lessons.lesson" with n = 3
// becomes "Lesson 3" in English and "Ders 3" in Turkish. It follows the same order as resolve but
// does not call it, since it must know whether a text was found: a key that stands in for a
// missing text is returned without filling.
std::string StringCatalog::t(Lang lang, std::string_view key,
                             std::span<const Placeholder> values) const {
    std::optional<std::string_view> text = find(lang, key);
    // Only a missing entry leads to English; an entry whose text is empty counts as found and
    // stays empty.
    if (!text) text = find(Lang::en, key);
    // A misspelt key shows on screen exactly as written, braces and all.
    if (!text) return std::string(key);
    // Without values the text is copied as written, so "settings.customNoKey" would read "no key:
    // {n}", and the search for braces is spared.
    return values.empty() ? std::string(*text) : fillPlaceholders(*text, values);
}

// The shared catalogue of the built-in texts, used by the t functions below and by unitAfter. It
// is built at the first call, which sorts the four indexes, and later calls return the same
// object. The language makes this construction happen once even when several threads arrive
// together; afterwards lookups only read. As a local static it can also serve other static objects
// that are still being set up.
const StringCatalog& strings() {
    // The spans point into STRINGS, which has static storage, so the tables outlive the catalogue
    // and no text is copied. A span's place in this list is the language number that find uses.
    static const StringCatalog catalog(
        {std::span<const StringEntry>(STRINGS[0]), std::span<const StringEntry>(STRINGS[1]),
         std::span<const StringEntry>(STRINGS[2]), std::span<const StringEntry>(STRINGS[3])});
    return catalog;
}

// For calls that list their values in place. The list's elements live until the call is over, and
// the returned string keeps nothing of them.
std::string t(Lang lang, std::string_view key, std::initializer_list<Placeholder> values) {
    return strings().t(lang, key, std::span<const Placeholder>(values.begin(), values.size()));
}

// For values gathered at run time, whose number is not fixed where the call is written. The span
// only refers to them, so they must stay alive until the call returns.
std::string t(Lang lang, std::string_view key, std::span<const Placeholder> values) {
    return strings().t(lang, key, values);
}

// For callers that hold the language as a code and not as a Lang; the type of the first argument
// picks the overload. stringLang alone decides which language a code stands for, and no check is
// added here.
std::string t(std::string_view langCode, std::string_view key,
              std::initializer_list<Placeholder> values) {
    // The converted Lang leads to the overload that takes a Lang and a list; passing the code on
    // unconverted would call this function again without end.
    return t(stringLang(langCode), key, values);
}

}  // namespace zv
