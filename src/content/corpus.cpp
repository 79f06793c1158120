#include "content/corpus.h"

#include <array>

namespace zv {
namespace {

// Entries are listed one to a line in their stored order; the lesson drills take the word pool
// in this order before shuffling it, so reordering a list changes the lessons. A kind with no
// entries yet is an empty span; once it gets entries it becomes an array like the others and
// the table below stays as it is.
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

constexpr std::string_view UG_SENTENCES[] = {
    "ئانام ئەتىگەندە ئىسسىق نان ياقىدۇ، پۇرىقى ھويلىغا تارايدۇ.",
    "كىچىك ئېرىقلار قوشۇلۇپ چوڭ دەريا بولىدۇ.",
};

constexpr std::span<const std::string_view> UG_PARAGRAPHS{};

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

constexpr std::string_view AR_SENTENCES[] = {
    "في الصباح تشرق الشمس فوق الجبال الشرقية.",
    "زرع الفلاح القمح في الحقل الواسع.",
};

constexpr std::span<const std::string_view> AR_PARAGRAPHS{};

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

constexpr std::string_view TR_SENTENCES[] = {
    "Bahçedeki kiraz ağacı bu yıl bol meyve verdi.",
    "Güneş dağların ardından yavaşça yükseliyor.",
};

constexpr std::span<const std::string_view> TR_PARAGRAPHS{};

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

constexpr std::string_view EN_SENTENCES[] = {
    "My mother bakes fresh bread every morning.",
    "Birds sing in the branches at dawn.",
};

constexpr std::span<const std::string_view> EN_PARAGRAPHS{};

// Indexed by langIndex, so in the order of Lang.
constexpr std::array<LangTexts, 4> TABLE{{
    {UG_WORDS, UG_SENTENCES, UG_PARAGRAPHS},
    {AR_WORDS, AR_SENTENCES, AR_PARAGRAPHS},
    {TR_WORDS, TR_SENTENCES, TR_PARAGRAPHS},
    {EN_WORDS, EN_SENTENCES, EN_PARAGRAPHS},
}};

}  // namespace

const LangTexts& TEXTS(Lang lang) {
    return TABLE[langIndex(lang)];
}

std::span<const std::string_view> corpusList(Lang lang, std::string_view kind) {
    const LangTexts& texts = TEXTS(lang);
    if (kind == "words") return texts.words;
    if (kind == "sentences") return texts.sentences;
    if (kind == "paragraphs") return texts.paragraphs;
    return {};
}

}  // namespace zv
