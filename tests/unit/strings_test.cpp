/*
 * Checks the translated texts and the lookup that serves them. The table tests walk stringTable
 * for each language, and several compare an entry with the English one at the same index, so they
 * rely on the tables sharing one key order. The helpers reduce a text to what has to agree, a set
 * of placeholders or a sorted list of numbers, which leaves each language its own word order. The
 * TELLING rows serve twice: as expected wording, and through isTelling as the keys allowed to
 * carry Arabic vowel marks. The later tests drive find, resolve, t and fillPlaceholders, with a
 * small hand-made catalog to show the fallback order.
 */
#include "i18n/strings.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "text/utf.h"

namespace zv {
namespace {

// Rows given word for word in all four languages: ug, ar, tr, en.
struct Telling {
    // Key and texts are views of string literals, which live as long as the program, so rows can
    // be copied freely.
    std::string_view key;
    // Indexed by langIndex(lang), so the column order must match it. For "stats.wpm" the English
    // column holds "Speed".
    std::array<std::string_view, 4> texts;
};
// TellingRowsAreVerbatim asserts the number of rows, so a row added or dropped here means changing
// that count too. A text with an Arabic vowel mark, such as the one for "settings.resetConfirm",
// also needs its row here to pass the Arabic letter test.
const std::vector<Telling> TELLING{
    {"stats.wpm", {"سۈرئەت", "السرعة", "Hız", "Speed"}},
    {"stats.acc", {"توغرىلىق", "الدقة", "Doğruluk", "Accuracy"}},
    {"stats.time", {"ۋاقىت", "الوقت", "Süre", "Time"}},
    {"stats.errors", {"خاتالىق", "الأخطاء", "Hata", "Errors"}},
    {"modes.free", {"ئەركىن مەشىق", "تدريب حر", "Serbest Çalışma", "Free Practice"}},
    {"modes.lesson", {"دەرس", "درس", "Ders", "Lesson"}},
    {"modes.test", {"سىناق", "اختبار", "Test", "Test"}},
    {"modes.weak", {"ئاجىز ھەرپلەر", "الحروف الضعيفة", "Zayıf Harfler", "Weak Letters"}},
    {"modes.custom", {"ئۆز تېكىستىم", "نصي الخاص", "Kendi Metnim", "My Text"}},
    {"test.m1", {"1 مىنۇت", "دقيقة واحدة", "1 dakika", "1 minute"}},
    {"result.done",
     {"مەشىق تاماملاندى!", "اكتمل التدريب!", "Çalışma tamamlandı!", "Practice complete!"}},
    {"result.testDone", {"سىناق تاماملاندى!", "انتهى الوقت!", "Süre doldu!", "Time's up!"}},
    {"result.record", {"يېڭى رېكورت!", "رقم قياسي جديد!", "Yeni rekor!", "New record!"}},
    {"lessons.stage4",
     {"ھەمزە ۋە قوشۇمچە ھەرپلەر", "الهمزة والحروف الإضافية", "Ek Harfler ve Büyük Harfler",
      "Extra Letters & Capitals"}},
    {"lessons.lesson", {"{n}-دەرس", "الدرس {n}", "Ders {n}", "Lesson {n}"}},
    {"lessons.target",
     {"نىشان: {wpm} WPM · {acc}٪", "الهدف: {wpm} WPM · {acc}٪", "Hedef: {wpm} WPM · %{acc}",
      "Target: {wpm} WPM · {acc}%"}},
    {"awards.streak", {"ئوت زەنجىرى", "سلسلة الأيام", "Gün zinciri", "Day streak"}},
    {"ach.first_step.name", {"تۇنجى قەدەم", "الخطوة الأولى", "İlk Adım", "First Step"}},
    {"settings.dark", {"كېچە", "ليلي", "Gece", "Dark"}},
    {"settings.light", {"كۈندۈز", "نهاري", "Gündüz", "Light"}},
    {"settings.mech", {"مېخانىك", "ميكانيكي", "Mekanik", "Mechanical"}},
    {"settings.thock", {"قويۇق", "عميق", "Tok", "Thock"}},
    {"settings.goalUnit", {"مىنۇت", "دقيقة", "dakika", "minutes"}},
    {"settings.customEmpty",
     {"تېكىست بەك قىسقا — كەم دېگەندە 40 ھەرپ كىرگۈزۈڭ", "النص قصير جدًا — 40 حرفًا على الأقل",
      "Metin çok kısa — en az 40 karakter gerekli", "Text too short — at least 40 characters"}},
    {"settings.resetConfirm",
     {"راستلا ھەممىنى ئۆچۈرەمسىز؟ بۇنى قايتۇرغىلى بولمايدۇ.",
      "هل تريد حقًا مسح كل شيء؟ لا يمكن التراجع عن هذا.",
      "Her şey silinsin mi? Bu işlem geri alınamaz.",
      "Really erase everything? This cannot be undone."}},
    {"theme.atlas", {"ئەتلەس", "الأطلس", "Atlas", "Atlas"}},
    {"theme.tengritagh", {"تەڭرىتاغ", "تنغري تاغ", "Tanrı Dağları", "Tengri Tagh"}},
    {"theme.teklimakan", {"تەكلىماكان", "تكلاماكان", "Taklamakan", "Taklamakan"}},
    {"theme.anar", {"ئانار", "الرمان", "Nar", "Pomegranate"}},
    {"theme.wadi", {"يېشىل ۋادى", "الوادي الأخضر", "Yeşil Vadi", "Green Valley"}},
    {"lang.ug", {"ئۇيغۇرچە", "ئۇيغۇرچە", "ئۇيغۇرچە", "ئۇيغۇرچە"}},
    {"lang.ar", {"العربية", "العربية", "العربية", "العربية"}},
    {"lang.tr", {"Türkçe", "Türkçe", "Türkçe", "Türkçe"}},
    {"lang.en", {"English", "English", "English", "English"}},
    {"time.min", {"مىنۇت", "دقيقة", "dk", "min"}},
    {"time.hours", {"سائەت", "ساعة", "sa", "hr"}},
};

// A plain scan for an exact key. With a few dozen rows and test use only, no index is needed.
bool isTelling(std::string_view key) {
    return std::any_of(TELLING.begin(), TELLING.end(),
                       [&](const Telling& row) { return row.key == key; });
}

// Gives the part before the first dot: "lang.ug" gives "lang". A key without a dot comes back
// whole, because find returns npos and substr cuts that to the length. The result is a view into
// key and lives no longer than it.
std::string_view areaOf(std::string_view key) {
    return key.substr(0, key.find('.'));
}

// The names keep their braces, and the set drops order and repeats: "{wpm} WPM · {acc}%" gives
// "{acc}" and "{wpm}", the same as the Turkish text with its sign in front.
std::set<std::string> placeholdersOf(std::string_view text) {
    std::set<std::string> names;
    // The search goes on one character after the opening brace, not after the closing one, so
    // nested braces are seen as well: "{{n}}" gives both "{{n}" and "{n}".
    for (std::size_t open = text.find('{'); open != std::string_view::npos;
         open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        // With no closing brace after this point, no later opening brace can have one either, so
        // the scan can stop.
        if (close == std::string_view::npos) break;
        names.emplace(text.substr(open, close - open + 1));
    }
    return names;
}

// Numbers as a reader sees them: "10,000" and "10.000" are both 10000.
std::vector<std::string> numbersOf(std::u32string_view text) {
    // One entry for each number in the text, repeats included, so a translation that drops one of
    // two equal numbers still differs.
    std::vector<std::string> numbers;
    // Holds the digits of the number being read, without separators. Empty means the scan is
    // between numbers.
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c >= U'0' && c <= U'9') {
            // The range check leaves ASCII digits alone, so the narrowing to char loses nothing.
            current += static_cast<char>(c);
        } else if (!current.empty() && (c == U',' || c == U'.') && i + 1 < text.size() &&
                   text[i + 1] >= U'0' && text[i + 1] <= U'9') {
            // A comma or dot between digits is skipped without ending the number. Decimals are
            // joined the same way, "2.5" and "2,5" both giving "25", so the two spellings still
            // agree. A dot before a space or at the end of the text falls to the next branch and
            // closes the number.
            continue;
        } else if (!current.empty()) {
            numbers.push_back(std::move(current));
            // A moved-from string holds an unspecified value, so it has to be emptied before the
            // next digits are added.
            current.clear();
        }
    }
    // A number that runs to the end of the text has no following character to close it in the
    // loop.
    if (!current.empty()) numbers.push_back(current);
    // Languages may put the same numbers in another order. The sort is textual, "10" before "9",
    // which does no harm because both sides are sorted alike.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// --- The tables -----------------------------------------------------------------------------
// That the four tables hold the same keys, each with a text, and that the sources use exactly
// those keys, is checked in string_keys_used_test.cpp.

TEST(StringsTest, TellingRowsAreVerbatim) {
    // The loop below can't notice a missing row, it would just check less. The fixed count does.
    ASSERT_EQ(TELLING.size(), 36u);
    for (const Telling& row : TELLING) {
        for (Lang lang : ALL_LANGS) {
            EXPECT_EQ(strings().find(lang, row.key), row.texts[langIndex(lang)])
                << langCode(lang) << " " << row.key;
        }
    }
}

// Runs on code points rather than bytes, after two gates: the text must be non-empty and valid
// UTF-8. Both are ASSERTs, so the first text that fails one ends the whole test and later entries
// go unchecked.
TEST(StringsTest, TextsAreCleanUtf8Phrases) {
    for (Lang lang : ALL_LANGS) {
        for (const StringEntry& e : stringTable(lang)) {
            SCOPED_TRACE(std::string(langCode(lang)) + " " + std::string(e.key));
            // front() and back() below are undefined on an empty string, so this must stop the
            // test instead of just reporting.
            ASSERT_FALSE(e.text.empty());
            ASSERT_TRUE(text::isValidUtf8(e.text));
            const std::u32string s = text::toU32(e.text);
            // Tested on decoded characters, so a no-break space, two bytes in UTF-8, is caught at
            // either end as well.
            EXPECT_FALSE(u_isUWhiteSpace(s.front()) || u_isUWhiteSpace(s.back()));
            EXPECT_EQ(e.text.find("  "), std::string_view::npos);
            for (char32_t c : s) {
                // The plain space is the one whitespace character allowed, so tabs, line breaks
                // and no-break spaces fail. The unary plus turns c into an integer, which the
                // stream can print in hex; a char32_t can't be streamed as a character.
                EXPECT_TRUE(c == U' ' || !u_isUWhiteSpace(c)) << "U+" << std::hex << +c;
                EXPECT_FALSE(u_iscntrl(c)) << "U+" << std::hex << +c;
            }
        }
    }
}

// --- Translations against the English --------------------------------------------------------

TEST(StringsTest, TranslationsKeepTheEnglishPlaceholdersAndNumbers) {
    // English is the reference, and table[i] is compared with en[i] without looking at the keys.
    // If one table had another order, unrelated texts would be compared.
    const auto en = stringTable(Lang::en);
    for (Lang lang : {Lang::ug, Lang::ar, Lang::tr}) {
        const auto table = stringTable(lang);
        for (std::size_t i = 0; i < STRING_COUNT; ++i) {
            SCOPED_TRACE(std::string(langCode(lang)) + " " + std::string(table[i].key));
            // Sets are compared, so a translation may repeat a placeholder that English uses once,
            // but may not lose or add a name.
            EXPECT_EQ(placeholdersOf(table[i].text), placeholdersOf(en[i].text));
            // The Arabic one-minute label says "one minute" in words, as given.
            if (lang == Lang::ar && table[i].key == "test.m1") continue;
            // For "settings.customEmpty" both sides give {"40"}, wherever the number stands in the
            // sentence.
            EXPECT_EQ(numbersOf(text::toU32(table[i].text)), numbersOf(text::toU32(en[i].text)));
        }
    }
}

// Also backs numbersOf, which sees ASCII digits alone: a number in Arabic-Indic digits would be
// missed there as if it were absent.
TEST(StringsTest, NumbersUseOnlyTheDigitsZeroToNine) {
    for (Lang lang : ALL_LANGS) {
        for (const StringEntry& e : stringTable(lang)) {
            for (char32_t c : text::toU32(e.text)) {
                // u_isdigit is true for decimal digits of any script, such as U+0663, so they
                // enter the check and then fail the range test.
                if (u_isdigit(c)) {
                    EXPECT_TRUE(c >= U'0' && c <= U'9')
                        << langCode(lang) << " " << e.key << " U+" << std::hex << +c;
                }
            }
        }
    }
}

// Turkish writes "%95", Uyghur and Arabic "95٪" with the Arabic percent sign, English "95%".
TEST(StringsTest, PercentSignsSitWhereEachLanguageWantsThem) {
    const auto en = stringTable(Lang::en);
    // A brace counts as a digit because the value is filled in later: the brace closing "{acc}"
    // stands where the last digit of 95 will be.
    auto isNumberEnd = [](char32_t c) { return (c >= U'0' && c <= U'9') || c == U'}'; };
    auto isNumberStart = [](char32_t c) { return (c >= U'0' && c <= U'9') || c == U'{'; };
    for (Lang lang : ALL_LANGS) {
        const char32_t sign = isRtl(lang) ? U'\u066A' : U'%';
        // The other script's sign may not occur at all, so a text that mixes the two fails even
        // when its count of the right sign is correct.
        const char32_t wrong = isRtl(lang) ? U'%' : U'\u066A';
        const auto table = stringTable(lang);
        for (std::size_t i = 0; i < STRING_COUNT; ++i) {
            SCOPED_TRACE(std::string(langCode(lang)) + " " + std::string(table[i].key));
            const std::u32string s = text::toU32(table[i].text);
            EXPECT_EQ(s.find(wrong), std::u32string::npos);
            // The English side is counted in bytes and the translation in code points. That is
            // sound because an ASCII byte such as '%' never occurs inside a multi-byte UTF-8
            // character.
            EXPECT_EQ(std::count(s.begin(), s.end(), sign),
                      std::count(en[i].text.begin(), en[i].text.end(), '%'));
            for (std::size_t at = s.find(sign); at != std::u32string::npos;
                 at = s.find(sign, at + 1)) {
                if (lang == Lang::tr) {
                    EXPECT_TRUE(at + 1 < s.size() && isNumberStart(s[at + 1]));
                    // In Turkish a number right before the sign means the English order was kept,
                    // as in "95%". Testing at > 0 first keeps s[at - 1] in range when the sign
                    // opens the text.
                    EXPECT_FALSE(at > 0 && isNumberEnd(s[at - 1]));
                } else {
                    EXPECT_TRUE(at > 0 && isNumberEnd(s[at - 1]));
                }
            }
        }
    }
}

TEST(StringsTest, PhrasesCloseLikeTheEnglish) {
    // The Arabic question mark closes Uyghur and Arabic questions.
    auto closing = [](std::string_view text) -> char32_t {
        // back() needs a non-empty text, which TextsAreCleanUtf8Phrases checks for each table.
        // Decoding first makes "…" one character instead of three bytes.
        const char32_t last = text::toU32(text).back();
        if (last == U'\u061F') return U'?';
        // Zero stands for "no closing mark", so two texts ending in different letters agree.
        // "Time's up!" and "Süre doldu!" both give '!', while "Speed" gives 0.
        return std::u32string_view(U"!.?:…").find(last) == std::u32string_view::npos ? 0 : last;
    };
    const auto en = stringTable(Lang::en);
    for (Lang lang : {Lang::ug, Lang::ar, Lang::tr}) {
        const auto table = stringTable(lang);
        for (std::size_t i = 0; i < STRING_COUNT; ++i) {
            EXPECT_EQ(closing(table[i].text), closing(en[i].text))
                << langCode(lang) << " " << table[i].key;
        }
    }
}

// The lesson target writes "WPM" in every language; the Arabic speed awards spell it out.
TEST(StringsTest, SpeedUnits) {
    struct Case {
        Lang lang;
        std::string_view key;
        std::string_view unit;
        // True when the unit is "WPM" itself. False adds a second check, that "WPM" doesn't also
        // appear beside the spelled-out words.
        bool latin;
    };
    const std::string_view perMinute = "كلمة في الدقيقة";
    // Twelve cases: the lesson target in four languages, then two awards in four languages each,
    // with Arabic taking the spelled-out unit.
    std::vector<Case> cases;
    for (Lang lang : ALL_LANGS) cases.push_back({lang, "lessons.target", "WPM", true});
    for (std::string_view key : {"ach.lightning.desc", "ach.wind60.desc"}) {
        for (Lang lang : {Lang::ug, Lang::tr, Lang::en}) cases.push_back({lang, key, "WPM", true});
        cases.push_back({Lang::ar, key, perMinute, false});
    }
    for (const Case& c : cases) {
        // resolve gives back the key when no text exists. Neither unit occurs in these keys, so a
        // missing text fails the search instead of passing unseen.
        const std::string_view text = strings().resolve(c.lang, c.key);
        EXPECT_NE(text.find(c.unit), std::string_view::npos) << langCode(c.lang) << " " << c.key;
        if (!c.latin) {
            EXPECT_EQ(text.find("WPM"), std::string_view::npos) << c.key;
        }
    }
}

// --- Script hygiene: letters that look alike but belong to another language ------------------

bool isArabicBlock(char32_t c) {
    // Latin letters, spaces, braces and ASCII digits lie outside this range. The Uyghur test takes
    // them as word breaks, the Arabic test skips them, and the Latin test forbids everything
    // inside it.
    return c >= 0x0600 && c <= 0x06FF;
}

// The Uyghur alphabet in Arabic script, and the punctuation it shares with Arabic.
const std::u32string_view UYGHUR_LETTERS =
    U"\u0627\u06D5\u0628\u067E\u062A\u062C\u0686\u062E\u062F\u0631\u0632\u0698\u0633\u0634"
    U"\u063A\u0641\u0642\u0643\u06AF\u06AD\u0644\u0645\u0646\u06BE\u0648\u06C7\u06C6\u06C8"
    U"\u06CB\u06D0\u0649\u064A\u0626";
// Each of these is in UYGHUR_LETTERS too. The carrier ئ (U+0626) is left out on purpose: it counts
// as a consonant, which is what lets a vowel follow it at the start of a word.
const std::u32string_view UYGHUR_VOWELS = U"\u0627\u06D5\u0648\u06C7\u06C6\u06C8\u06D0\u0649";
// Comma, semicolon, question mark and percent sign. They lie inside the Arabic block, so without
// this list the letter checks would reject them.
const std::u32string_view ARABIC_PUNCTUATION = U"\u060C\u061B\u061F\u066A";
// Just the letters beyond ASCII, circumflex vowels included; plain a to z are passed before this
// list is consulted.
const std::u32string_view TURKISH_LETTERS = U"çğıöşüÇĞİÖŞÜâîûÂÎÛ";

// Each language's own name appears in every table, in its own script.
bool isOwnName(std::string_view key) {
    // These entries would break the alphabet checks: the Arabic table holds "ئۇيغۇرچە", with
    // letters Arabic lacks, and the English table holds "Türkçe".
    return areaOf(key) == "lang";
}

TEST(StringsTest, UyghurUsesItsOwnAlphabetAndTheHamzaCarrier) {
    for (const StringEntry& e : stringTable(Lang::ug)) {
        if (isOwnName(e.key)) continue;
        SCOPED_TRACE(e.key);
        const std::u32string s = text::toU32(e.text);
        // inWord and afterVowel describe the character before c. In "ئەتلەس" the carrier sets
        // inWord, so the vowel ە passes; without the carrier that vowel would open the word and
        // fail.
        bool inWord = false;
        bool afterVowel = false;
        for (char32_t c : s) {
            if (!isArabicBlock(c) || ARABIC_PUNCTUATION.find(c) != std::u32string_view::npos) {
                // Whatever is no letter ends the word, so a vowel right after a space, a hyphen or
                // a closing brace needs its carrier again.
                inWord = afterVowel = false;
                continue;
            }
            ASSERT_NE(UYGHUR_LETTERS.find(c), std::u32string_view::npos)
                << "not a Uyghur letter: U+" << std::hex << +c;
            const bool vowel = UYGHUR_VOWELS.find(c) != std::u32string_view::npos;
            // A vowel that starts a word or follows another vowel opens a syllable: it needs ئ.
            EXPECT_FALSE(vowel && (!inWord || afterVowel)) << text::toUtf8(s);
            // Updated after the checks, which must see the state the previous letter left.
            inWord = true;
            afterVowel = vowel;
        }
    }
}

TEST(StringsTest, ArabicUsesArabicLettersWithoutVowelMarks) {
    for (const StringEntry& e : stringTable(Lang::ar)) {
        if (isOwnName(e.key)) continue;
        for (char32_t c : text::toU32(e.text)) {
            if (!isArabicBlock(c)) continue;
            // The two ranges leave out U+0640, the stretching stroke between them, and the letters
            // Uyghur adds, such as U+067E and U+06D5, so a Uyghur letter in an Arabic text is
            // caught.
            const bool letter = (c >= 0x0621 && c <= 0x063A) || (c >= 0x0641 && c <= 0x064A);
            // Fathatan to sukun. "جدًا" carries U+064B and passes because its key,
            // "settings.customEmpty", is a TELLING row; the same mark under another key fails.
            const bool mark = c >= 0x064B && c <= 0x0652;
            // Marks only where the given wording has them ("جدًا", "حقًا").
            EXPECT_TRUE(letter || ARABIC_PUNCTUATION.find(c) != std::u32string_view::npos ||
                        (mark && isTelling(e.key)))
                << e.key << " U+" << std::hex << +c;
        }
    }
}

TEST(StringsTest, LatinTablesUseTheirOwnLetters) {
    for (Lang lang : {Lang::tr, Lang::en}) {
        for (const StringEntry& e : stringTable(lang)) {
            if (isOwnName(e.key)) continue;
            for (char32_t c : text::toU32(e.text)) {
                // ASCII passes at once, and signs such as "·" or "—" are no letters, so what is
                // left is accented or foreign letters.
                if (c < 0x80 || !u_isalpha(c)) continue;
                // "ş" with a cedilla, not the comma below; a dotted capital "İ", no combining dot.
                const bool ok =
                    lang == Lang::tr && TURKISH_LETTERS.find(c) != std::u32string_view::npos;
                // For English ok is false whatever the letter, so one accented character is enough
                // to fail.
                EXPECT_TRUE(ok) << langCode(lang) << " " << e.key << " U+" << std::hex << +c;
            }
            // A second pass, because a combining dot U+0307 is a mark and no letter: the loop
            // above lets it through, and its non-zero combining class gives it away here.
            for (char32_t c : text::toU32(e.text)) {
                EXPECT_FALSE(isArabicBlock(c) || u_getCombiningClass(c) != 0)
                    << langCode(lang) << " " << e.key << " U+" << std::hex << +c;
            }
        }
    }
}

TEST(StringsTest, MakersTexts) {
    const std::string_view url = strings().resolve(Lang::en, "brand.url");
    // The address is shown as a bare host name, without scheme, path or spaces. The loop below
    // then requires the same text in each language.
    EXPECT_EQ(url.find("://"), std::string_view::npos);
    EXPECT_EQ(url.find_first_of(" /"), std::string_view::npos);
    EXPECT_TRUE(url.ends_with(".example"));

    // Opening and closing mark for each accepted style. The straight mark is its own partner.
    const std::vector<std::pair<std::u32string_view, std::u32string_view>> quotes{
        {U"«", U"»"}, {U"“", U"”"}, {U"\"", U"\""}};
    for (Lang lang : ALL_LANGS) {
        SCOPED_TRACE(langCode(lang));
        auto text = [&](std::string_view key) { return strings().resolve(lang, key); };
        EXPECT_EQ(text("app.title"), "Zentavo");
        EXPECT_EQ(text("brand.name"), "Orvanta");
        EXPECT_EQ(text("brand.url"), url);
        EXPECT_TRUE(text("brand.urlLabel").ends_with(":"));

        // The Uyghur table writes the name in Uyghur letters and the other three, Arabic included,
        // in plain ASCII letters. A space or digit fails in both cases.
        const std::u32string local = text::toU32(text("brand.nameLocal"));
        EXPECT_TRUE(std::all_of(local.begin(), local.end(), [&](char32_t c) {
            return lang == Lang::ug ? UYGHUR_LETTERS.find(c) != std::u32string_view::npos
                                    : c < 0x80 && u_isalpha(c);
        }));

        // One sentence naming the maker in quotation marks; the about text adds a second.
        const std::string_view tagline = text("brand.tagline");
        const std::u32string tag = text::toU32(tagline);
        // The name must stand directly between a matching pair, so a mark of one style closed by
        // another doesn't count.
        EXPECT_TRUE(std::any_of(quotes.begin(), quotes.end(), [&](const auto& q) {
            return tag.find(std::u32string(q.first) + local + std::u32string(q.second)) !=
                   std::u32string::npos;
        })) << tagline;
        EXPECT_TRUE(tagline.ends_with("."));
        // A full stop followed by a space would start a second sentence. Together with the closing
        // full stop above, this leaves exactly one.
        EXPECT_EQ(tagline.find(". "), std::string_view::npos);
        const std::string_view about = text("brand.about");
        // Must stop the test on failure: the substr below takes the length of the tagline for
        // granted and would throw on a shorter text.
        ASSERT_TRUE(about.starts_with(std::string(tagline) + " ")) << about;
        const std::string_view second = about.substr(tagline.size() + 1);
        EXPECT_TRUE(second.ends_with("."));
        EXPECT_EQ(second.find(". "), std::string_view::npos);
    }
}

// --- t --------------------------------------------------------------------------------------

TEST(StringsTest, TFillsPlaceholdersWhereEachLanguagePutsThem) {
    struct Case {
        Lang lang;
        std::string_view key;
        std::vector<Placeholder> values;
        std::string_view expected;
    };
    // The same two values go into each language's own wording: the Turkish "%{acc}" becomes "%95"
    // and the English "{acc}%" becomes "95%". In the "awards.goalOf" case 10.0 is written "10",
    // while 2.5 keeps its fraction.
    const std::vector<Case> cases{
        {Lang::tr, "lessons.target", {{"wpm", 25}, {"acc", 95}}, "Hedef: 25 WPM · %95"},
        {Lang::en, "lessons.target", {{"wpm", 25}, {"acc", 95}}, "Target: 25 WPM · 95%"},
        {Lang::ug, "lessons.target", {{"wpm", 25}, {"acc", 95}}, "نىشان: 25 WPM · 95٪"},
        {Lang::ar, "lessons.target", {{"wpm", 25}, {"acc", 95}}, "الهدف: 25 WPM · 95٪"},
        {Lang::ug, "lessons.lesson", {{"n", 3}}, "3-دەرس"},
        {Lang::en, "lessons.lesson", {{"n", 3}}, "Lesson 3"},
        {Lang::en,
         "awards.goalOf",
         {{"done", 2.5}, {"goal", 10.0}, {"unit", "minutes"}},
         "2.5 / 10 minutes"},
        // Missing values leave their placeholders; stray values change nothing.
        {Lang::en, "lessons.target", {{"wpm", 25}}, "Target: 25 WPM · {acc}%"},
        {Lang::tr, "nav.back", {{"n", 3}, {"wpm", 1}}, "Geri"},
        {Lang::en, "lessons.lesson", {}, "Lesson {n}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(strings().t(c.lang, c.key, c.values), c.expected);
    }
    // The call site the views use.
    EXPECT_EQ(t(Lang::en, "lessons.target", {{"wpm", 19}, {"acc", 92}}), "Target: 19 WPM · 92%");
    EXPECT_EQ(t(Lang::tr, "stats.acc"), "Doğruluk");
}

TEST(StringsTest, NumbersAreWrittenInTheirShortestForm) {
    struct Case {
        PlaceholderValue value;
        std::string_view expected;
    };
    // Integers must not pass through double, which would round 18446744073709551615 up. 0.1f must
    // be shortened as a float, since widened to double it reads 0.10000000149011612. Negative zero
    // loses its sign, and whole doubles are written out in full at 1e20 but with an exponent at
    // 1e21.
    const std::vector<Case> cases{
        {19, "19"},
        {19.0, "19"},
        {2.5, "2.5"},
        {-3, "-3"},
        {-0.0, "0"},
        {0.1, "0.1"},
        {0.1f, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {92.25, "92.25"},
        {std::size_t{7}, "7"},
        {std::numeric_limits<unsigned long long>::max(), "18446744073709551615"},
        {std::numeric_limits<long long>::min(), "-9223372036854775808"},
        {1e20, "100000000000000000000"},
        {1e21, "1e+21"},
        {-1.5e-7, "-1.5e-07"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.text(), c.expected);
}

TEST(StringsTest, SubstitutionIsLiteral) {
    struct Case {
        std::string_view text;
        std::vector<Placeholder> values;
        std::string_view expected;
    };
    // A value held by a std::string instead of a literal. It is declared before cases, so it is
    // still alive when the texts are filled.
    const std::string owned = "IV";
    // In "{{n}}" just the inner "{n}" matches, leaving "{1}"; spaces inside the braces or a
    // missing brace match nothing. The last two cases differ in entry order: with wpm first, the
    // text becomes "{acc} · {acc}" and then "95 · 95"; with acc first, the inserted "{acc}"
    // arrives too late to be filled.
    const std::vector<Case> cases{
        // An inserted value is text, never another placeholder for the same entry.
        {"Lesson {n}", {{"n", "{n}"}}, "Lesson {n}"},
        {"Lesson {n}", {{"n", "{n}{n}"}}, "Lesson {n}{n}"},
        {"{n} of {n}", {{"n", 4}}, "4 of 4"},
        {"Lesson {n}", {{"n", owned}}, "Lesson IV"},
        {"{n}", {{"n", "$1 \\0 $&"}}, "$1 \\0 $&"},
        {"{{n}}", {{"n", 1}}, "{1}"},
        {"{ n} {n }", {{"n", 1}}, "{ n} {n }"},
        {"{n", {{"n", 1}}, "{n"},
        {"{n}", {{"n", ""}}, ""},
        // Entries apply in order, each to the result of the one before.
        {"{wpm} · {acc}", {{"wpm", "{acc}"}, {"acc", 95}}, "95 · 95"},
        {"{wpm} · {acc}", {{"acc", 95}, {"wpm", "{acc}"}}, "{acc} · 95"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fillPlaceholders(c.text, c.values), c.expected) << c.text;
    }
}

TEST(StringsTest, LookupFallsBackToEnglishThenToTheKey) {
    const StringEntry ug[]{{"both", "ug both"}, {"ug.only", "U"}, {"blank", ""}};
    const StringEntry en[]{{"both", "en both"}, {"en.only", "E {n}"}, {"blank", "en blank"}};
    // The spans come in the order ug, ar, tr, en, with Arabic and Turkish left empty so that their
    // lookups must go on to English. Spans own nothing, which is why the two arrays are declared
    // first and outlive the catalog.
    const StringCatalog catalog({std::span<const StringEntry>(ug), {}, {}, en});
    struct Case {
        Lang lang;
        std::string_view key;
        std::vector<Placeholder> values;
        std::string_view expected;
    };
    const std::vector<Case> cases{
        {Lang::ug, "both", {}, "ug both"},
        {Lang::tr, "both", {}, "en both"},
        {Lang::ar, "en.only", {{"n", 5}}, "E 5"},
        {Lang::ug, "en.only", {}, "E {n}"},
        // Only English stands behind a table: a Uyghur-only key is missing in Turkish.
        {Lang::tr, "ug.only", {}, "ug.only"},
        // An empty text is found; only absence falls back.
        {Lang::ug, "blank", {}, ""},
        {Lang::ar, "no.such.key", {}, "no.such.key"},
        // The key itself comes back as written, placeholders untouched.
        {Lang::ug, "missing {n}", {{"n", 5}}, "missing {n}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(langCode(c.lang)) + " " + std::string(c.key));
        EXPECT_EQ(catalog.t(c.lang, c.key, c.values), c.expected);
        // resolve takes no values, so it can be held to the same expectation just where nothing is
        // filled in.
        if (c.values.empty()) {
            EXPECT_EQ(catalog.resolve(c.lang, c.key), c.expected);
        }
    }
}

TEST(StringsTest, TheWindowsLanguageCodeFallsBackToUyghur) {
    // Codes match exactly: "EN" isn't lowered to "en" and "ug-CN" isn't cut to "ug"; like the
    // empty code, they end at the Uyghur default.
    for (std::string_view code : {"", "xx", "EN", "ug-CN"}) {
        EXPECT_EQ(stringLang(code), Lang::ug) << code;
        EXPECT_EQ(t(code, "stats.wpm"), "سۈرئەت") << code;
    }
    EXPECT_EQ(t("tr", "lessons.lesson", {{"n", 3}}), "Ders 3");
    for (Lang lang : ALL_LANGS) {
        // No table has this key, so it comes back unchanged and the value for n has nowhere to go.
        EXPECT_EQ(t(lang, "home.newTxt", {{"n", 1}}), "home.newTxt");
        EXPECT_EQ(t(langCode(lang), "stats.time"), t(lang, "stats.time"));
    }
}

TEST(StringsTest, ResolvingAllocatesNothing) {
    (void)strings();  // the first call builds the index
    // Adding up the lengths puts each result to use, and the check at the end shows that the loop
    // found texts.
    std::size_t chars = 0;
    const std::size_t before = testing::allocationCount();
    for (Lang lang : ALL_LANGS) {
        for (const StringEntry& e : stringTable(Lang::en))
            chars += strings().resolve(lang, e.key).size();
        // The path for a missing key is measured as well; it must hand back the key without
        // building a string.
        chars += strings().resolve(lang, "no.such.key").size();
    }
    // Read before the EXPECT lines, whose own work could allocate and spoil the comparison.
    const std::size_t after = testing::allocationCount();
    EXPECT_EQ(after, before);
    EXPECT_GT(chars, 0u);
}

}  // namespace
}  // namespace zv
