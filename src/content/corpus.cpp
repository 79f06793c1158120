/*
 * Holds the built-in practice texts for Uyghur, Arabic, Turkish and English as compile-time
 * constants and hands them out as views that own nothing. Each language has three arrays, of
 * words, sentences and paragraphs, and one row of the table at the end ties the three together. A
 * lookup goes from a language to its row, and then from the name of a kind to one list in that
 * row. The arrays are constants with static storage, so nothing has to be loaded or set up first,
 * and a view handed out here stays valid for the whole run. There is no shared mutable state, so
 * calls may come in any order and from several threads at once.
 */
#include "content/corpus.h"

#include <array>

namespace zv {
namespace {

// Entries are in their stored order: the lesson drills take the word pool in this order before
// shuffling it, so reordering a list changes the lessons.
//
// Sentences stand one to a line. A paragraph is written as adjacent literals, one sentence to a
// line, each but the last ending in the single space that joins it to the next; the compiler
// joins them into one entry. The formatter is kept off these lists so that it does not break a
// sentence in the middle. Every character must be one that a key of the language's layout types
// (tests/unit/corpus_test.cpp checks this): the Arabic comma U+060C in `ug` and `ar`, never the
// ASCII one, and no question marks, exclamation marks or apostrophes anywhere.

// Uyghur

constexpr std::string_view UG_WORDS[] = {
    "ئانا",      "ئاتا",     "ئاكا",     "ئۇكا",    "سىڭىل",    "ئىنى",     "ئائىلە", "ئۆي",
    "ئىشىك",     "دەرىزە",   "باغ",      "گۈل",     "دەرەخ",    "يوپۇرماق", "ئالما",  "ئۈزۈم",
    "ئانار",     "ئۆرۈك",    "شاپتۇل",   "قوغۇن",   "تاغ",      "دەريا",    "كۆل",    "بۇلاق",
    "ئېرىق",     "چۆل",      "قۇم",      "ئورمان",  "يايلاق",   "ۋادى",     "يول",    "كوچا",
    "بازار",     "دۇكان",    "شەھەر",    "يېزا",    "مەھەللە",  "قورو",     "ھويلا",  "سۇپا",
    "نان",       "چاي",      "سۈت",      "قايماق",  "ھوسۇل",    "بۇغداي",   "قوناق",  "پولۇ",
    "لەڭمەن",    "ماي",      "ئات",      "كالا",    "قوي",      "ئۆچكە",    "تۆگە",   "ئىت",
    "مۈشۈك",     "قۇش",      "بۈلبۈل",   "كەپتەر",  "بالا",     "قىز",      "ئوغۇل",  "دوست",
    "خوشنا",     "مۇئەللىم", "ئوقۇغۇچى", "مەكتەپ",  "كىتاب",    "قەلەم",    "قەغەز",  "خەت",
    "تىل",       "سۆز",      "جۈملە",    "بىلىم",   "ھۈنەر",    "ئىش",      "ئەمگەك", "ۋاقىت",
    "كۈن",       "ئاي",      "يىل",      "ئەتىگەن", "چۈش",      "كەچ",      "تۈن",    "باھار",
    "ياز",       "كۈز",      "قىش",      "يامغۇر",  "قار",      "شامال",    "بۇلۇت",  "قۇياش",
    "يۇلتۇز",    "ئاسمان",   "يەر",      "سۇ",      "قول",      "پۇت",      "باش",    "كۆز",
    "قۇلاق",     "ئېغىز",    "تىش",      "چاچ",     "يۈرەك",    "كۆڭۈل",    "خۇش",    "شاد",
    "گۈزەل",     "ياخشى",    "يېڭى",     "كونا",    "چوڭ",      "كىچىك",    "ئۇزۇن",  "قىسقا",
    "ئېگىز",     "پاكار",    "ئىسسىق",   "سوغۇق",   "تاتلىق",   "ئاچچىق",   "يۇمشاق", "قاتتىق",
    "تېز",       "ئاستا",    "ئاق",      "قارا",    "قىزىل",    "كۆك",      "يېشىل",  "سېرىق",
    "ئالتۇن",    "كۈمۈش",    "ئەتلەس",   "يىپەك",   "كىگىز",    "گىلەم",    "ساندۇق", "چىراغ",
    "ئوچاق",     "قازان",    "چىنە",     "پىچاق",   "تاغار",    "بوغچا",    "تارىخ",  "ئىلىم",
    "مەدەنىيەت", "ئەدەپ",    "ھۆرمەت",   "دوستلۇق", "قېرىنداش", "سەۋر",     "ژۇرنال", "گېزىت",
};

// clang-format off
constexpr std::string_view UG_SENTENCES[] = {
    "ئانام ئەتىگەندە ئىسسىق نان ياقىدۇ، پۇرىقى ھويلىغا تارايدۇ.",
    "كىچىك ئېرىقلار قوشۇلۇپ چوڭ دەريا بولىدۇ.",
    "بىلەكلىك بىرنى يېڭەر، بىلىملىك مىڭنى يېڭەر.",
    "بىر گۈل بىلەن باھار بولماس، بىر دەرەخ بىلەن ئورمان بولماس.",
    "يىراقتىكى تۇغقاندىن يېقىندىكى خوشنا ياخشى.",
    "ئاتا قەدرىنى ئاتا بولغاندا، ئانا قەدرىنى ئانا بولغاندا بىلىسەن.",
    "ياخشى سۆز يىلاننى ئۇۋىسىدىن چىقىرىدۇ، يامان سۆز دوستنى دۈشمەن قىلىدۇ.",
    "ئەمگەك قىلغان كىشىنىڭ نېنى تاتلىق، ئۇيقۇسى تىنچ بولىدۇ.",
    "بوۋام كەچقۇرۇن ئۆرۈك دەرىخىنىڭ تۈۋىدە ئولتۇرۇپ چاي ئىچىدۇ.",
    "مومام ھويلىدىكى گۈللەرگە ھەر كۈنى ئەتىگەندە سۇ قۇيىدۇ.",
    "باھاردا يېزىمىزدىكى ئۆرۈك دەرەخلىرى ئاق ۋە ھالرەڭ چېچەكلەرگە پۈركىنىدۇ.",
    "يامغۇردىن كېيىن ئاسماندا يەتتە رەڭلىك ھەسەن-ھۈسەن پەيدا بولدى.",
    "ئوقۇغۇچىلار مۇئەللىمنىڭ سۆزىنى دىققەت بىلەن ئاڭلاۋاتىدۇ.",
    "قىش كېچىلىرى بىز ئوچاق بېشىدا ئولتۇرۇپ مومامنىڭ چۆچەكلىرىنى ئاڭلايمىز.",
    "ئۇيغۇر خانلىقى 744-يىلى ئورخۇن دەرياسىنىڭ بويىدا قۇرۇلغان.",
    "بوۋىمىز ھەر ھەپتە شەھەردە ئوقۇۋاتقان نەۋرىلىرىگە تېلېفون قىلىپ، ئۇلارنىڭ ئەھۋالىنى سوراپ تۇرىدۇ.",
    "مەھمۇد كاشغەرى «تۈركىي تىللار دىۋانى» ناملىق ئەسىرىنى 1072-يىلدىن 1074-يىلغىچە يازغان.",
    "ئەلىشىر نەۋائى 1441-يىلى ھىرات شەھىرىدە تۇغۇلغان ئۇلۇغ شائىردۇر.",
    "يەكەن خانلىقى 1514-يىلى قۇرۇلۇپ، ئۇنىڭ پايتەختى يەكەن شەھىرى بولغان.",
    "ئاماننىساخان ئون ئىككى مۇقامنى رەتلەش ئىشىغا زور تۆھپە قوشقان.",
    "مەھمۇد كاشغەرىنىڭ مازىرى قەشقەرگە يېقىن ئوپال يېزىسىدا.",
    "ئۇيغۇرلارنىڭ بىر قىسمى 840-يىلدىن كېيىن تۇرپان ۋە بەشبالىق تەرەپلەرگە كۆچكەن.",
    "ئەلىشىر نەۋائىنىڭ «خەمسە» ناملىق ئەسىرى بەش داستاندىن تۈزۈلگەن.",
    "بوۋام دائىم مۇنداق دەيتتى: «ئىلىم تەلەپ قىلىش ھەر بىر مۇسۇلمانغا پەرز.»",
    "ئاتا-بوۋىلىرىمىز مۇنداق دېگەن: «ئەقىل ياشتا ئەمەس، باشتا.»",
    "قىيىن كۈنلەردە مومام بىزگە شۇنى ئېيتاتتى: «ئاللاھ سەۋر قىلغۇچىلار بىلەن بىرگە.»",
    "ئۆگىنىشنىڭ يېشى يوق، ئادەم ئۆمۈر بويى ئۆگىنىدۇ.",
    "ئالدىرىغان ئادەم يولدا قالىدۇ، سەۋرچان ئادەم مەنزىلگە يېتىدۇ.",
    "ئۇكام مەكتەپتىن قايتىپ، ئەڭ ئاۋۋال تاپشۇرۇقلىرىنى ئىشلەيدۇ.",
    "يازدا ھويلىمىزدىكى ئۈزۈم بارىڭىنىڭ سايىسىدە چاي ئىچىمىز.",
    "ياز بېشىدا دېھقانلار پىشقان بۇغداينى خۇشاللىق بىلەن ئورىدۇ.",
    "بازارغا بارغاندا ئاپام مېۋە-چېۋە ۋە كۆكتاتلارنى ئۆزى تاللايدۇ.",
    "تاغ ئېتىكىدىكى يايلاقتا قويلار ئوتلاپ، بالىلار ئويناپ يۈرىدۇ.",
    "دوستلۇق ئەينەككە ئوخشايدۇ، سۇنسا ئۇلاش تەس.",
    "مېھمان كەلسە، داستىخان سېلىپ، ئالدىغا چاي ۋە ئىسسىق نان قويىمىز.",
    "ھەر كۈنى ئون مىنۇت مەشىق قىلساڭ، قولۇڭ كۇنۇپكىلارنى ئۆزى تاپىدۇ.",
    "ئېرىق بويىدىكى تېرەكلەر شامالدا شىلدىرلاپ، سالقىن سايە تاشلايدۇ.",
    "بىلىم بىر خەزىنە، ئۇنى ھېچكىم سەندىن تارتىۋالالمايدۇ.",
    "خوتەننىڭ گىلىمى ۋە ئەتلىسى قەدىمدىن تارتىپ داڭلىق.",
    "ياخشىلىق قىل، سۇغا تاشلا، بېلىق بىلمىسە، خالىق بىلەر.",
};

// The comma after the last sentence is what ends a paragraph. Leave it out and the compiler joins
// two paragraphs into one without an error; put one after an inner sentence and that paragraph
// splits in two. The array takes its length from the initialiser, so neither slip is caught here.
// The list has twelve entries: ten on the themes that the other languages also use, in the same
// order, then two on scholars and history that only Uyghur has. Those two come last so that
// positions 0 to 9 keep the same theme in each language. Speech and titles stand in « », and years
// are written in the digits 0 to 9.
constexpr std::string_view UG_PARAGRAPHS[] = {
    // village in spring
    "باھار كېلىشى بىلەن يېزىمىز جانلىنىپ كېتىدۇ. "
    "ئېرىقلاردا سۈزۈك سۇ ئاقىدۇ، ئۆرۈك ۋە شاپتۇل دەرەخلىرى چېچەك ئاچىدۇ. "
    "دېھقانلار ئەتىگەندىن باشلاپ ئېتىزلارغا چىقىپ، يەر ئاغدۇرۇپ ئۇرۇق چاچىدۇ. "
    "بالىلار بولسا ئېرىق بويىدا لەگلەك ئۇچۇرۇپ ئوينايدۇ.",
    // grandparent in the garden
    "بوۋام ھەر كۈنى ئەتىگەندە باغقا چىقىپ، دەرەخلەرنى بىر-بىرلەپ كۆزدىن كەچۈرىدۇ. "
    "ئۇ ئۈزۈم تاللىرىنى رەتلەپ، گۈللەرگە سۇ قۇيىدۇ. "
    "مەن ئۇنىڭغا ياردەملىشىپ، قۇرۇق يوپۇرماقلارنى يىغىمەن. "
    "بوۋام: «باغنى سۆيگەن ئادەمنىڭ كۆڭلى يېشىل بولىدۇ» دەيدۇ.",
    // the market
    "ھەر يەكشەنبە كۈنى يېزىمىزدا بازار بولىدۇ. "
    "بازاردا ئالما، ئانار ۋە ئۈزۈم دۆۋە-دۆۋە تىزىلغان. "
    "ساتقۇچىلار خېرىدارلارنى چاقىرىدۇ. "
    "ئاتام ماڭا قەلەم ۋە دەپتەر سېتىۋالىدۇ.",
    // the library or reading
    "مەكتىپىمىزنىڭ كۇتۇپخانىسى كەڭ ۋە يورۇق. "
    "ئۇ يەردە تارىخ، تەبىئەت ۋە ئەدەبىياتقا ئائىت مىڭلىغان كىتاب بار. "
    "مەن ھەر ھەپتە بىر كىتاب ئارىيەت ئېلىپ، ئۇنى ئۆيدە ئەستايىدىل ئوقۇيمەن. "
    "بوۋام دائىم: «بۆشۈكتىن گۆرگىچە ئىلىم ئىزدە» دەيدۇ.",
    // a winter evening
    "قىش كەچلىرى سىرتتا قار لەپىلدەپ يېغىپ، سوغۇق شامال چىقىدۇ. "
    "ئۆيدە بولسا ئوچاقتا ئوت يېنىپ، قازاندا ئىسسىق شورپا قاينايدۇ. "
    "پۈتۈن ئائىلە داستىخان ئەتراپىدا ئولتۇرۇپ، كۈندىكى ئىشلار ھەققىدە پاراڭلىشىدۇ. "
    "ئاندىن مومام بىزگە قىزىقارلىق چۆچەك ئېيتىپ بېرىدۇ.",
    // a trip to the mountains
    "ياز تەتىلىدە بىز پۈتۈن ئائىلە بولۇپ تاغقا ساياھەتكە باردۇق. "
    "يول بويى ئېگىز قارىغايلار ۋە سۈزۈك بۇلاقلارنى كۆردۇق. "
    "تاغ باغرىدىكى يايلاقتا چېدىر تىكىپ، كېچىدە يۇلتۇزلارنى تاماشا قىلدۇق. "
    "ئۇ يەرنىڭ ساپ ھاۋاسى ۋە جىمجىتلىقى ھېلىھەم ئېسىمدە.",
    // advice from a teacher
    "مۇئەللىمىمىز بىزگە كۇنۇپكىلارنى ئالدىرىماي، ئاستا ۋە توغرا بېسىشنى ئۆگەتتى. "
    "ئۇ: «ئاۋۋال توغرا بېسىشنى ئۆگىنىڭلار، سۈرئەت ئۆزلۈكىدىن كېلىدۇ» دېدى. "
    "خاتالىق كۆپ بولسا، تېز يازغاننىڭ پايدىسى يوق. "
    "شۇڭا مەن ھەر كۈنى ئاستا، ئەمما خاتاسىز مەشىق قىلىمەن.",
    // family life
    "بىزنىڭ ئائىلىمىز چوڭ ۋە ئىناق. "
    "ئاتام دۇكاندا ئىشلەيدۇ، ئانام ئۆي ئىشلىرىنى قىلىدۇ، ئاكام بىلەن ئاچام ئالىي مەكتەپتە ئوقۇيدۇ. "
    "كەچتە ھەممىمىز بىر داستىخاندا «بىسمىللاھ» دەپ تاماق يەيمىز. "
    "چوڭلارنى ھۆرمەتلەش، كىچىكلەرنى ئاسراش ئائىلىمىزنىڭ قائىدىسى.",
    // small daily habits
    "مەن ھەر كۈنى ئەتىگەندە بالدۇر ئورنۇمدىن تۇرۇپ، يۈز-قولۇمنى يۇيىمەن. "
    "ناشتىدىن كېيىن كىتابلىرىمنى سومكامغا سېلىپ، مەكتەپكە ماڭىمەن. "
    "كەچتە تاپشۇرۇقلىرىمنى ئىشلەپ، ئون مىنۇت خەت بېسىش مەشىقى قىلىمەن. "
    "ئاندىن ئەتىكى ئىشلىرىمنى ئويلاپ، ۋاقتىدا ئۇخلايمەن.",
    // the harvest
    "كۈز كەلگەندە ئېتىزلار ئالتۇندەك سارغىيىپ، ھوسۇل ۋاقتى يېتىپ كېلىدۇ. "
    "دېھقانلار قوناق ۋە پاختىنى يىغىدۇ. "
    "باغلاردا ئالما، ئانار ۋە ئۈزۈم پىشىپ، ھەممە ياق خۇش پۇراققا تولىدۇ. "
    "ئەمگەكنىڭ مېۋىسىنى كۆرگەن كىشىلەرنىڭ يۈزىدە خۇشاللىق نۇرى چاقنايدۇ.",
    // scholars of the region
    "مەھمۇد كاشغەرى ۋە يۈسۈپ خاس ھاجىپ قاراخانىيلار دەۋرىدە ياشىغان ئۇلۇغ ئالىملاردۇر. "
    "يۈسۈپ خاس ھاجىپ «قۇتادغۇ بىلىك» داستانىنى 1069-يىلى تاماملىغان. "
    "مەھمۇد كاشغەرى «تۈركىي تىللار دىۋانى» ناملىق قامۇسىنى يېزىپ، تىلىمىزنىڭ بايلىقىنى دۇنياغا تونۇشتۇرغان.",
    // history of the region
    "ئۇيغۇر خانلىقى 744-يىلى قۇرۇلۇپ، 840-يىلغىچە داۋاملاشقان. "
    "كېيىن ئۇيغۇرلار تۇرپان ۋە بەشبالىق ئەتراپىدا قوچو خانلىقىنى قۇرغان. "
    "يىپەك يولى بويىدىكى بۇ شەھەرلەردە سودا، ھۈنەر ۋە ئىلىم-پەن گۈللەنگەن. "
    "قەدىمكى يادىكارلىقلار بۇ مەدەنىيەتنىڭ بايلىقىنى كۆرسىتىدۇ.",
};
// clang-format on

// Arabic

constexpr std::string_view AR_WORDS[] = {
    "بيت",   "باب",   "نافذة", "جدار", "سقف",  "حديقة", "شجرة", "زهرة", "ورقة",  "ثمرة", "تفاح",
    "عنب",   "رمان",  "تمر",   "تين",  "خبز",  "حليب",  "شاي",  "قهوة", "عسل",   "ملح",  "سكر",
    "ماء",   "زيت",   "أرز",   "شمس",  "قمر",  "نجم",   "سماء", "أرض",  "بحر",   "نهر",  "جبل",
    "صحراء", "واد",   "غيم",   "مطر",  "ثلج",  "ريح",   "هواء", "أم",   "أب",    "أخ",   "أخت",
    "جد",    "جدة",   "عائلة", "صديق", "جار",  "ضيف",   "معلم", "طالب", "مدرسة", "كتاب", "قلم",
    "ورق",   "رسالة", "كلمة",  "جملة", "علم",  "عمل",   "وقت",  "يوم",  "شهر",   "سنة",  "صباح",
    "ظهر",   "مساء",  "ليل",   "فجر",  "ربيع", "صيف",   "خريف", "شتاء", "طريق",  "سوق",  "مدينة",
    "قرية",  "مسجد",  "مكتبة", "حصان", "جمل",  "خروف",  "بقرة", "قطة",  "كلب",   "طائر", "حمامة",
    "سمكة",  "نحلة",  "يد",    "قدم",  "رأس",  "عين",   "أذن",  "فم",   "قلب",   "عقل",  "صوت",
    "لون",   "أبيض",  "أسود",  "أحمر", "أزرق", "أخضر",  "أصفر", "جميل", "كبير",  "صغير", "طويل",
    "قصير",  "جديد",  "قديم",  "سريع", "بطيء", "حار",   "بارد", "حلو",  "سهل",   "صعب",  "قريب",
    "بعيد",  "سعيد",  "هادئ",  "نظيف", "واسع", "ضيق",   "غني",  "كريم", "صبور",
};

// clang-format off
constexpr std::string_view AR_SENTENCES[] = {
    "في الصباح تشرق الشمس فوق الجبال الشرقية.",
    "زرع الفلاح القمح في الحقل الواسع.",
    "اختر الجار قبل الدار.",
    "العلم نور والجهل ظلام.",
    "من جد وجد، ومن زرع حصد.",
    "يقولون إن الصبر مفتاح الفرج.",
    "تجلس جدتي في الحديقة وتسقي الورود.",
    "يذهب الأطفال إلى المدرسة في الصباح الباكر.",
    "اشترى أبي الخبز والحليب من السوق.",
    "خير جليس في الزمان كتاب.",
    "يهطل المطر في الشتاء فتخضر الأرض.",
    "تطير الحمامة البيضاء فوق سطح البيت.",
    "يقرأ أخي قصة جميلة قبل النوم.",
    "في الربيع تتفتح الأزهار في كل مكان.",
    "يجمع النحل الرحيق من الأزهار ليصنع منه العسل.",
    "جلست العائلة حول المائدة لتناول العشاء.",
    "يشرح المعلم الدرس بصبر ووضوح.",
    "على قدر أهل العزم تأتي العزائم.",
    "يجري النهر بين الحقول الخضراء نحو البحر.",
    "في المساء تعود الأغنام إلى الحظيرة.",
    "تتلألأ النجوم في سماء الصحراء الصافية.",
    "رب أخ لك لم تلده أمك.",
    "قطفنا العنب والتين من بستان جدي.",
    "اكتب ببطء حتى تتعلم الكتابة الصحيحة.",
    "الوقت كالسيف، إن لم تقطعه قطعك.",
    "تشرب الأسرة الشاي معا بعد الظهر.",
    "يغطي الثلج قمم الجبال في فصل الشتاء.",
    "زارنا ضيف كريم فاستقبلناه بالترحاب.",
    "لا تخجل من السؤال، فالسؤال مفتاح العلم.",
    "يلعب الأطفال في ساحة القرية حتى الغروب.",
    "تعلمت أختي الخياطة من أمي الصبور.",
    "الطريق إلى المدينة طويل، لكنه جميل.",
    "في الخريف تتساقط أوراق الأشجار الصفراء.",
    "يستيقظ الفلاح قبل الفجر ليسقي أرضه.",
    "العقل السليم في الجسم السليم.",
    "الكلمة الطيبة تفتح القلوب المغلقة.",
};

// Ten entries of three sentences each, on the same themes and in the same order as the first ten
// Uyghur ones, so entry 2 is the market in both. The text is stored in reading order, first letter
// first, although an editor may show it from right to left. The joining space is therefore the
// last character before the closing quote in the file, wherever it appears on screen. Without it
// the full stop would run straight into the next sentence. The words carry no vowel marks, so a
// mark pasted in with new text would be one more character to type.
constexpr std::string_view AR_PARAGRAPHS[] = {
    // village in spring
    "في الربيع تستيقظ القرية من نومها الطويل. "
    "تخضر الحقول وتتفتح الأزهار على ضفاف النهر. "
    "يخرج الفلاحون إلى أرضهم مع شروق الشمس، ويلعب الأطفال بين أشجار اللوز والتفاح.",
    // grandparent in the garden
    "يقضي جدي ساعات الصباح في حديقته الصغيرة. "
    "يسقي الورود ويقلم أغصان العنب بعناية. "
    "أجلس بجانبه وأتعلم منه أسماء النباتات، فيقول لي إن الشجرة تحتاج إلى الصبر مثل الإنسان.",
    // the market
    "في يوم الجمعة يمتلئ سوق المدينة بالناس. "
    "يعرض الباعة الخضار والفواكه والتوابل بألوانها الزاهية. "
    "اشترت أمي التمر والعسل، واشترى لي أبي كتابا من بائع الكتب المستعملة.",
    // the library or reading
    "مكتبة المدرسة مكان هادئ وجميل. "
    "فيها رفوف طويلة مليئة بكتب التاريخ والعلوم والقصص. "
    "أزورها كل أسبوع وأستعير كتابا، ثم أقرأه في البيت قبل النوم، فأتعلم كلمات جديدة كل يوم.",
    // a winter evening
    "في مساء الشتاء يشتد البرد ويهطل المطر على النوافذ. "
    "تجتمع العائلة حول المدفأة، وتعد أمي الشاي الساخن بالنعناع. "
    "ثم تحكي جدتي قصة قديمة، فنستمع إليها حتى يغلبنا النوم.",
    // a trip to the mountains
    "في الصيف سافرنا إلى الجبال لنقضي بضعة أيام. "
    "كان الهواء باردا ونقيا، وكانت الينابيع صافية. "
    "صعدنا إلى قمة عالية ورأينا القرى الصغيرة في الوادي، وفي الليل عددنا النجوم المتلألئة.",
    // advice from a teacher
    "قال لنا المعلم إن الكتابة الصحيحة أهم من السرعة. "
    "ونصحنا أن نكتب ببطء، وأن ننظر إلى كل حرف قبل أن نضغط عليه. "
    "فإذا تعلمت أصابعنا الطريق الصحيح، جاءت السرعة وحدها مع الأيام.",
    // family life, with a traditional religious saying
    "تعيش عائلتنا في بيت صغير قرب المسجد. "
    "يعمل أبي في الصباح، وتعتني أمي بالمنزل. "
    "نأكل العشاء معا ونتحدث عن يومنا، وكان جدي يقول إن الكلمة الطيبة صدقة.",
    // small daily habits
    "أستيقظ كل يوم في وقت مبكر، وأغسل وجهي ويدي. "
    "أرتب سريري ثم أتناول الفطور مع أسرتي. "
    "بعد المدرسة أنجز واجباتي، وأتدرب على الكتابة عشر دقائق، ثم أنام في وقت مناسب.",
    // the harvest
    "في أول الصيف يحين موسم الحصاد في قريتنا. "
    "يجمع الفلاحون القمح الذهبي، ويقطفون المشمش والتوت. "
    "يساعد الأطفال آباءهم في العمل، وفي المساء يحتفل الجميع بخير الأرض وبركتها.",
};
// clang-format on

// Turkish

constexpr std::string_view TR_WORDS[] = {
    "ev",       "kapı",    "pencere",  "bahçe",   "ağaç",  "çiçek",  "yaprak",   "meyve",
    "elma",     "üzüm",    "nar",      "kayısı",  "kiraz", "ekmek",  "çay",      "süt",
    "bal",      "tuz",     "şeker",    "su",      "pilav", "çorba",  "güneş",    "ay",
    "yıldız",   "gökyüzü", "yer",      "deniz",   "nehir", "göl",    "dağ",      "ova",
    "orman",    "çöl",     "bulut",    "yağmur",  "kar",   "rüzgar", "hava",     "toprak",
    "anne",     "baba",    "kardeş",   "abla",    "dede",  "nine",   "aile",     "arkadaş",
    "komşu",    "misafir", "öğretmen", "öğrenci", "okul",  "kitap",  "kalem",    "kağıt",
    "mektup",   "kelime",  "cümle",    "bilgi",   "emek",  "zaman",  "gün",      "hafta",
    "yıl",      "sabah",   "öğle",     "akşam",   "gece",  "şafak",  "ilkbahar", "yaz",
    "sonbahar", "kış",     "yol",      "sokak",   "pazar", "şehir",  "köy",      "çarşı",
    "at",       "koyun",   "keçi",     "inek",    "kedi",  "köpek",  "kuş",      "güvercin",
    "balık",    "arı",     "el",       "ayak",    "baş",   "göz",    "kulak",    "ağız",
    "kalp",     "akıl",    "ses",      "renk",    "beyaz", "siyah",  "kırmızı",  "mavi",
    "yeşil",    "sarı",    "güzel",    "büyük",   "küçük", "uzun",   "kısa",     "yeni",
    "eski",     "hızlı",   "yavaş",    "sıcak",   "soğuk", "tatlı",  "kolay",    "zor",
    "yakın",    "uzak",    "mutlu",    "sessiz",  "temiz", "geniş",  "derin",    "zengin",
    "cömert",   "sabırlı",
};

// clang-format off
constexpr std::string_view TR_SENTENCES[] = {
    "Bahçedeki kiraz ağacı bu yıl bol meyve verdi.",
    "Güneş dağların ardından yavaşça yükseliyor.",
    "Atalarımız, damlaya damlaya göl olur, der.",
    "Ağaç yaşken eğilir, bu yüzden erken öğrenmek önemlidir.",
    "Bilgi, insanın en değerli hazinesidir.",
    "Annem sabahları sıcak ekmek ve çay hazırlar.",
    "Dedem bahçede domatesleri ve biberleri suluyor.",
    "Köyümüzün ortasından berrak bir dere akar.",
    "Kışın dağların tepeleri bembeyaz karla örtülür.",
    "Komşumuz bize taze elma ve armut getirdi.",
    "Öğretmen derse başlamadan önce bizi selamladı.",
    "Kitap okumak insanın dünyasını genişletir.",
    "Sonbaharda yapraklar sararır ve rüzgarla uçuşur.",
    "Akşam yemeğinde bütün aile aynı sofrada toplanır.",
    "Tatlı dil yılanı deliğinden çıkarır.",
    "İşleyen demir ışıldar, çalışan insan başarır.",
    "Küçük kardeşim resim yapmayı ve şarkı söylemeyi çok sever.",
    "Pazarda renkli sebzeler ve taze meyveler satılıyor.",
    "Kırlangıçlar ilkbaharda sıcak ülkelerden geri döner.",
    "Yavaş ama doğru yazmak hızlı ve hatalı yazmaktan daha iyidir.",
    "Bir elin nesi var, iki elin sesi var.",
    "Sakla samanı gelir zamanı, derdi rahmetli dedem.",
    "Çocuklar okul bahçesinde neşeyle top oynuyor.",
    "Nehrin kıyısında yaşlı bir çınar ağacı var.",
    "Ninem kış için reçel ve turşu hazırlamayı çok sever.",
    "Arılar çiçekten çiçeğe konarak bal yapar.",
    "Kütüphanede sessizce oturup kitap okuduk.",
    "Yağmurdan sonra gökyüzünde renkli bir gökkuşağı belirdi.",
    "Gerçek dost, kara günde yanında olan kişidir.",
    "Köylüler tarlada buğday hasadına erkenden başladı.",
    "Babam bize her akşam eski bir masal anlatır.",
    "Deniz kenarında martılar uçuşuyor, dalgalar kumsala çarpıyor.",
    "Ormanın içinde küçük bir kulübe ve eski bir kuyu var.",
    "Her gün biraz çalışan, sonunda büyük işler başarır.",
    "Misafirlerimize çay ve ev yapımı kurabiye ikram ettik.",
    "Kedi güneşli pencerenin önünde huzurla uyuyor.",
};

constexpr std::string_view TR_PARAGRAPHS[] = {
    // village in spring
    "İlkbahar gelince köyümüz canlanır. "
    "Dereler coşkuyla akar, erik ve kiraz ağaçları çiçeklerle süslenir. "
    "Çiftçiler erkenden tarlaya çıkar, çocuklar ise çayırda uçurtma uçurur.",
    // grandparent in the garden
    "Dedem her sabah bahçeye çıkar ve ağaçlarını tek tek dolaşır. "
    "Gülleri sular, kuru dalları dikkatle budar. "
    "Ben de ona yardım eder, düşen yaprakları toplarım. "
    "Dedem, toprağı seven insanın kalbi de yeşil olur, der.",
    // the market
    "Cumartesi günleri kasabada büyük bir pazar kurulur. "
    "Tezgahlarda kırmızı domatesler, sarı limonlar ve taze otlar dizilir. "
    "Satıcılar yüksek sesle müşterilerini çağırır. "
    "Annem en güzel meyveleri dikkatle seçer.",
    // the library or reading
    "Okulumuzun kütüphanesi geniş ve aydınlık bir salondur. "
    "Raflarda tarih, bilim ve masal kitapları sıralanır. "
    "Her hafta oradan bir kitap ödünç alırım. "
    "Okudukça yeni kelimeler öğrenir, dünyayı daha iyi anlarım.",
    // a winter evening
    "Kış akşamlarında dışarıda kar yağar ve soğuk bir rüzgar eser. "
    "İçeride soba odayı ısıtır, çaydanlık usulca kaynar. "
    "Bütün aile sobanın başında toplanır. "
    "Ninem bize eski zamanlardan kalma masallar anlatır.",
    // a trip to the mountains
    "Yaz tatilinde ailece dağlara bir gezi yaptık. "
    "Yol boyunca yüksek çam ağaçları ve buz gibi pınarlar gördük. "
    "Gece yaylada çadır kurup yıldızları seyrettik. "
    "O temiz havayı ve derin sessizliği hiç unutmadım.",
    // advice from a teacher
    "Öğretmenimiz bize yavaş ama doğru yazmayı öğütledi. "
    "Önce her tuşa doğru parmakla basmayı öğrenin, hız zamanla kendiliğinden gelir, dedi. "
    "Hatalı ve hızlı yazmak yerine, sabırla ve dikkatle çalışmak gerekir.",
    // family life
    "Ailemiz kalabalık ve neşelidir. "
    "Babam bir fırında çalışır, annem evi çekip çevirir, ablamla ben de okula gideriz. "
    "Akşamları hep beraber sofraya oturur, günümüzü anlatırız. "
    "Büyüklere saygı bizim için çok önemlidir.",
    // small daily habits
    "Her sabah erkenden kalkar, yüzümü yıkar ve yatağımı toplarım. "
    "Kahvaltıdan sonra çantamı alıp okula giderim. "
    "Akşam ödevlerimi bitirir, on dakika klavye çalışması yaparım. "
    "Sonra kitap okur ve vaktinde uyurum.",
    // the harvest
    "Yaz başında tarlalar altın sarısına bürünür ve hasat zamanı gelir. "
    "Köylüler buğdayı biçer, bahçelerde kirazlar toplanır. "
    "Herkes birbirine yardım eder. "
    "Akşam olunca emeğin meyvesini gören yüzler mutlulukla parlar.",
};
// clang-format on

// English

constexpr std::string_view EN_WORDS[] = {
    "home",     "door",      "window",  "garden",   "tree",      "flower", "leaf",     "fruit",
    "apple",    "grape",     "bread",   "tea",      "milk",      "honey",  "salt",     "sugar",
    "water",    "rice",      "soup",    "sun",      "moon",      "star",   "sky",      "earth",
    "sea",      "river",     "lake",    "mountain", "valley",    "forest", "desert",   "cloud",
    "rain",     "snow",      "wind",    "air",      "soil",      "road",   "street",   "market",
    "mother",   "father",    "brother", "sister",   "family",    "friend", "neighbor", "guest",
    "teacher",  "student",   "school",  "book",     "pen",       "paper",  "letter",   "word",
    "sentence", "knowledge", "work",    "time",     "day",       "week",   "year",     "morning",
    "noon",     "evening",   "night",   "dawn",     "spring",    "summer", "autumn",   "winter",
    "city",     "village",   "horse",   "sheep",    "goat",      "cat",    "dog",      "bird",
    "dove",     "fish",      "bee",     "hand",     "foot",      "head",   "eye",      "ear",
    "mouth",    "heart",     "mind",    "voice",    "color",     "white",  "black",    "red",
    "blue",     "green",     "yellow",  "golden",   "beautiful", "big",    "small",    "long",
    "short",    "new",       "old",     "fast",     "slow",      "warm",   "cold",     "sweet",
    "easy",     "hard",      "near",    "far",      "happy",     "quiet",  "clean",    "wide",
    "deep",     "rich",      "kind",    "patient",  "bright",    "gentle", "simple",   "strong",
    "calm",     "wise",
};

// clang-format off
constexpr std::string_view EN_SENTENCES[] = {
    "My mother bakes fresh bread every morning.",
    "Birds sing in the branches at dawn.",
    "Many hands make light work.",
    "Slow and steady wins the race.",
    "Grandfather waters the roses before breakfast.",
    "The river runs quietly past our small village.",
    "Honey from the hills tastes sweet and golden.",
    "A good book is a friend that never leaves you.",
    "The children walk to school along the old road.",
    "Snow covers the fields and the roofs in winter.",
    "Our neighbor brought us a basket of ripe apples.",
    "Practice a little every day and you will improve.",
    "The market is full of color and noise on Fridays.",
    "In autumn the leaves turn yellow, red and brown.",
    "A friend in need is a friend indeed.",
    "The teacher reads a story to the class after lunch.",
    "Every cloud has a silver lining.",
    "Sheep graze on the green slopes of the valley.",
    "We drink warm tea together after a long day of work.",
    "Where there is a will, there is a way.",
    "The stars shine brightly over the quiet desert.",
    "My sister plants tulips along the garden wall.",
    "Knowledge grows when it is shared with others.",
    "In early summer, the farmers gather in the golden wheat.",
    "Type slowly at first, and speed will come with time.",
    "An apple a day keeps the doctor away.",
    "The old stone bridge crosses the river near the mill.",
    "Grandmother tells us stories by the warm stove.",
    "Bees fly from flower to flower in the sunny meadow.",
    "The whole family gathers for dinner every evening.",
    "Small steps taken every day lead to great journeys.",
    "Fresh snow fell on the mountains during the night.",
    "The library is a quiet place to read and think.",
    "A kind word can warm a cold winter day.",
    "The boy feeds the chickens before he goes to school.",
    "Look before you leap, and think before you speak.",
};

// Ten entries in the shared order of themes. The village and winter evening entries have three
// sentences, the others four. The wording does without contractions and possessives, since an
// apostrophe is not allowed in any list, and a new entry has to be phrased the same way: "do not"
// rather than the short form. Commas are the ASCII ones, as in the Turkish list, unlike the Uyghur
// and Arabic texts. The entries are pure ASCII, so here the byte count and the character count
// agree. That makes English a poor choice for trying out code that has to handle the other three
// languages.
constexpr std::string_view EN_PARAGRAPHS[] = {
    // village in spring
    "In spring our village wakes up after the long winter. "
    "The streams run full and clear, and the apricot trees are covered with white blossoms. "
    "Farmers go out to their fields at sunrise, and children fly kites by the river.",
    // grandparent in the garden
    "Every morning my grandmother walks slowly through her garden. "
    "She waters the roses, pulls the weeds and talks softly to her plants. "
    "I help her carry the basket. "
    "She says that a garden teaches patience better than any book.",
    // the market
    "On Saturday the town square fills with the sounds of the market. "
    "Farmers sell fresh eggs, cheese and baskets of ripe fruit. "
    "The baker shouts that his bread is still warm. "
    "My father buys honey, and I choose a bright red apple.",
    // the library or reading
    "The library at our school is a bright and quiet room. "
    "Its tall shelves hold books about history, science and faraway lands. "
    "Every week I borrow one book and read it at home. "
    "Each story teaches me new words and new ideas.",
    // a winter evening
    "On winter evenings the wind blows hard and snow piles up against the door. "
    "Inside, the stove keeps the kitchen warm and the kettle sings. "
    "The whole family sits together at the table, and grandfather tells an old story.",
    // a trip to the mountains
    "Last summer we took a trip to the mountains. "
    "We walked along narrow paths under tall pine trees and drank cold water from a spring. "
    "At night we slept in a tent and counted the stars. "
    "I still remember the clean mountain air.",
    // advice from a teacher
    "Our teacher told us to type slowly but correctly. "
    "Look at the screen, not at your hands, and press every key with the right finger. "
    "Speed comes later, with practice. "
    "Mistakes slow you down.",
    // family life
    "Our family is large and cheerful. "
    "My father works in a bakery, and my mother keeps the house in order. "
    "My brother and I help with the dishes after dinner. "
    "On Sundays we visit our grandparents and share a long meal together.",
    // small daily habits
    "I wake up early every morning and make my bed. "
    "After breakfast I pack my bag and walk to school with my little brother. "
    "In the evening I finish my homework and practice typing for fifteen minutes. "
    "Then I read a few pages and go to bed on time.",
    // the harvest
    "In early summer the fields turn golden and the harvest begins. "
    "Farmers cut the wheat and bind the sheaves, while children pick cherries in the orchard. "
    "Everyone helps a neighbor. "
    "In the evening the whole village shares bread and fruit.",
};
// clang-format on

// Indexed by langIndex, so in the order of Lang.
constexpr std::array<LangTexts, 4> TABLE{{
    {UG_WORDS, UG_SENTENCES, UG_PARAGRAPHS},
    {AR_WORDS, AR_SENTENCES, AR_PARAGRAPHS},
    {TR_WORDS, TR_SENTENCES, TR_PARAGRAPHS},
    {EN_WORDS, EN_SENTENCES, EN_PARAGRAPHS},
}};

}  // namespace

// Returns a reference into the constant table, so a call copies no text and the caller has nothing
// to free. The reference stays good until the program ends. One LangTexts type can describe all
// four languages although their lists differ in length, twelve paragraphs for Uyghur against ten
// for the others, because a row refers to the arrays and does not contain them. All the arrays
// have the same element type, so a row with two lists swapped, or with a list of another language,
// would still compile and would show up only as the wrong text here.
const LangTexts& TEXTS(Lang lang) {
    // The index is not range-checked, so langIndex must give 0 to 3 for whatever is passed in;
    // anything larger would read past the table. Index 0 is the Uyghur row, 1 Arabic, 2 Turkish
    // and 3 English. A new language needs its row at the position langIndex gives it and the array
    // size raised with it. A fifth row under the size 4 does not compile, but a size of 5 with
    // only four rows does, and leaves the last row without texts.
    return TABLE[langIndex(lang)];
}

// Picks one list by language and by the name of its kind, going through TEXTS for the row. For
// example, Uyghur with "paragraphs" gives a span of 12 entries, and English with the same kind
// gives 10. The span is only a pointer and a length over a static array, so it is cheap to pass by
// value, can be kept as long as wanted and cannot be used to change the texts. The entries come in
// stored order; a caller that wants them shuffled has to shuffle a copy or a list of indices.
std::span<const std::string_view> corpusList(Lang lang, std::string_view kind) {
    // The row is fetched before the kind is looked at, so the language has to be valid even when
    // the kind turns out to be unknown. Binding by reference is fine because the row lives in the
    // static table, not in this call.
    const LangTexts& texts = TEXTS(lang);
    // The comparison is by content, length and bytes, not by address, so the name may come from a
    // literal or from part of a longer string. It must match exactly: "Words", "word" or "words "
    // with a trailing space matches none of the three tests and ends in the empty result. The view
    // is only read during the call and is not kept, so the caller's string may go away afterwards.
    if (kind == "words") return texts.words;
    // The three names are distinct, so at most one test can succeed and their order does not
    // affect the result. A new kind needs a field in LangTexts, a list in each of the four rows
    // and a test of its own here; without the test its name would be treated as unknown.
    if (kind == "sentences") return texts.sentences;
    // An element here is a whole paragraph, however many literals it was written with. The first
    // English entry spans three source lines but counts as one element, with its sentences
    // separated by single spaces. A caller that wants single sentences should ask for "sentences",
    // which is a separate list and not the paragraphs cut up.
    if (kind == "paragraphs") return texts.paragraphs;
    // An unknown kind is answered with a span of size 0 and a null data pointer, not with an
    // exception. A range-for over it simply does nothing, but a caller that picks an entry must
    // test empty() first: taking element 0 is undefined, a remainder by size() divides by zero,
    // and size() - 1 wraps round to the largest unsigned value. Since none of the twelve lists in
    // the table is empty, an empty result for a valid language means that the name of the kind was
    // not recognised.
    return {};
}

}  // namespace zv
