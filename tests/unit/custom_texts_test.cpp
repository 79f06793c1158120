#include <gtest/gtest.h>

#include "content/custom_texts.h"
#include "fakes.h"
#include "i18n/strings.h"
#include "keyboard/equivalents.h"
#include "keyboard/layouts.h"
#include "text/utf.h"

namespace zv {
namespace {

struct CustomRig : testing::EngineRig {
    CustomTexts texts{store, shell, bus, engine};
    int redraws = 0;

    CustomRig() {
        store.data["settings"]["lang"] = "en";
        texts.init();
        texts.changed.add([this] { ++redraws; });
    }

    std::string lastToast() const {
        return shell.toasts().empty() ? "" : shell.toasts().back().msg;
    }
    std::size_t storedCount() const {
        return Json::parse(storage.values.at("zv-data"))["customTexts"].size();
    }
};

// `n` letters with white space of every kind mixed in, which the clean-up takes out.
std::string paddedText(std::size_t letters) {
    std::string raw = " \t\n";
    for (std::size_t k = 0; k < letters; ++k) {
        raw += static_cast<char>('a' + k % 26);
        if (k % 10 == 9 && k + 1 < letters)
            raw += "  \t\r\n\u00A0\u2003";  // one space when cleaned
    }
    return raw + "\u00A0\n ";
}

TEST(CustomTexts, LengthIsCountedAfterTheWhiteSpaceCleanUp) {
    // 37 letters and 3 gaps: 40 characters; 36 letters: 39.
    for (const auto& [letters, saved] : {std::pair{37u, true}, std::pair{36u, false}}) {
        SCOPED_TRACE(letters);
        CustomRig rig;
        const std::string raw = paddedText(letters);
        ASSERT_GT(raw.size(), 60u);
        const auto outcome = rig.texts.save("", raw);
        EXPECT_EQ(outcome == CustomTexts::Saved::ok, saved);
        if (saved) {
            const auto entries = rig.texts.entries();
            ASSERT_EQ(entries.size(), 1u);
            EXPECT_EQ(entries[0].length, 40u);
            EXPECT_EQ(entries[0].text.find_first_of("\t\n\r"), std::string::npos);
            EXPECT_EQ(entries[0].text.find("  "), std::string::npos);
            EXPECT_EQ(entries[0].text.front(), 'a');
            EXPECT_EQ(rig.lastToast(), t(Lang::en, "toast.saved"));
        } else {
            EXPECT_TRUE(rig.texts.entries().empty());
            EXPECT_EQ(rig.lastToast(), t(Lang::en, "settings.customEmpty"));
        }
    }
}

TEST(CustomTexts, TheTenTextLimitComesAfterTheLengthCheck) {
    CustomRig rig;
    const std::string valid(45, 'x');
    for (int k = 0; k < 10; ++k) ASSERT_EQ(rig.texts.save("", valid), CustomTexts::Saved::ok);
    EXPECT_EQ(rig.texts.save("eleventh", valid), CustomTexts::Saved::full);
    EXPECT_EQ(rig.lastToast(), t(Lang::en, "settings.customFull"));
    EXPECT_EQ(rig.texts.save("short", "too short"), CustomTexts::Saved::tooShort);
    EXPECT_EQ(rig.storedCount(), 10u);
}

TEST(CustomTexts, DefaultNamesFollowThePositionAtSaveTime) {
    CustomRig rig;
    const std::string valid(45, 'x');
    const std::string label = t(Lang::en, "settings.custom");
    rig.texts.save("  ", valid);
    rig.texts.save("  Mine \t", valid);
    rig.texts.save("", valid);
    rig.texts.remove(0);
    rig.texts.save("", valid);  // two stored: the third default name repeats an existing one
    std::vector<std::string> names;
    for (const auto& e : rig.texts.entries()) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Mine", label + " 3", label + " 3"}));
    EXPECT_EQ(rig.storedCount(), 3u);

    rig.texts.remove(7);  // out of range: nothing
    EXPECT_EQ(rig.texts.entries().size(), 3u);
}

TEST(CustomTexts, LanguageDetectedOnceAndFoldedForTyping) {
    struct Case {
        const char* name;
        std::string raw;
        const char* lang;
        std::string stored;
    };
    const std::string pad = " and some more words to pass the minimum length";
    const std::vector<Case> cases = {
        {"English", "plain text" + pad, "en", "plain text" + pad},
        {"Turkish", "Gör bakalım" + pad, "tr", "Gör bakalım" + pad},
        {"Uyghur", "\u0628\u0627\u0644\u0627\u06D5" + pad, "ug",
         "\u0628\u0627\u0644\u0627\u06D5" + pad},
        {"Arabic in presentation forms folds to base letters",
         "\uFEE3\uFEAE\uFEA3\uFE92\uFE8E \uFEFB" + pad, "ar",
         "\u0645\u0631\u062D\u0628\u0627 \u0644\u0627" + pad},
        {"bidi controls, zero-width characters and tatweel go",
         "\u202Bab\u200Bc\u200Dd\u200E\u0640e\u2066f\u2069\uFEFF" + pad, "en", "abcdef" + pad},
        {"a zero-width space between spaces leaves one space", "a \u200B b" + pad, "en",
         "a b" + pad},
        {"control characters other than white space go",
         std::string("a\x1B"
                     "[31mb\x07"
                     "c") +
             '\0' +
             "d\x7F"
             "\u0085e\u009B"
             "f\tg\r\nh" +
             pad,
         "en", "a[31mbcd ef g h" + pad},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CustomRig rig;
        ASSERT_EQ(rig.texts.save("n", c.raw), CustomTexts::Saved::ok);
        const auto entry = rig.texts.entries().at(0);
        EXPECT_EQ(entry.lang, c.lang);
        EXPECT_EQ(entry.text, c.stored);
    }
    // The language stays what it was at save time.
    CustomRig rig;
    rig.texts.save("n", "plain text" + pad);
    rig.store.data["settings"]["lang"] = "ar";
    rig.bus.langChanged.emit("ar");
    EXPECT_EQ(rig.texts.entries().at(0).lang, "en");
    EXPECT_EQ(rig.redraws, 2);  // the save, then the language change
}

TEST(CustomTexts, PractisingClosesThePanelShowsHomeAndRunsInTheStoredLanguage) {
    CustomRig rig;
    ASSERT_EQ(
        rig.texts.save(
            "n",
            "\u0645\u0631\u062D\u0628\u0627 \u0628\u0643\u0645 \u0641\u064A "
            "\u0627\u0644\u0628\u0631\u0646\u0627\u0645\u062C "
            "\u0644\u0644\u0643\u062A\u0627\u0628\u0629 "
            "\u0648\u0627\u0644\u062A\u062F\u0631\u064A\u0628 \u0627\u0644\u064A\u0648\u0645"),
        CustomTexts::Saved::ok);
    rig.shell.setPanelOpen(true);
    rig.shell.showScreen(Screen::progress);
    rig.texts.practise(0);
    EXPECT_FALSE(rig.shell.panelOpen());
    EXPECT_EQ(rig.shell.screen(), Screen::home);
    ASSERT_NE(rig.engine.run(), nullptr);
    EXPECT_EQ(rig.engine.run()->mode, "custom");
    EXPECT_EQ(rig.engine.run()->lang, Lang::ar);
    EXPECT_EQ(rig.engine.run()->durationSec, 0);
}

// A save that does not reach storage is not reported as done: no "saved" toast, the form is
// told to keep its text; the entry stays in memory for a later save, and saving it again stores
// that entry instead of a second copy.
TEST(CustomTexts, AFailedSaveIsNeverReportedAsSaved) {
    CustomRig rig;
    const std::string failed = t(Lang::en, "toast.saveFailed"), saved = t(Lang::en, "toast.saved");
    rig.storage.failWrites = true;
    const std::string text(45, 'x');
    EXPECT_EQ(rig.texts.save("mine", text), CustomTexts::Saved::notStored);
    EXPECT_EQ(rig.lastToast(), failed);
    EXPECT_EQ(rig.texts.entries().size(), 1u) << "kept in memory for the run and the next save";
    EXPECT_EQ(rig.texts.save("mine", text), CustomTexts::Saved::notStored);
    EXPECT_EQ(rig.shell.toasts().size(), 1u) << "the notice shown is not repeated";

    rig.storage.failWrites = false;
    EXPECT_EQ(rig.texts.save("mine, renamed", text), CustomTexts::Saved::ok);
    EXPECT_EQ(rig.lastToast(), saved);
    ASSERT_EQ(rig.storedCount(), 1u) << "no second copy";
    EXPECT_EQ(Json::parse(rig.storage.values.at("zv-data"))["customTexts"][0]["name"],
              "mine, renamed");
    std::vector<std::string> shown;
    for (const Toast& toast : rig.shell.toasts()) shown.push_back(toast.msg);
    EXPECT_EQ(shown, (std::vector<std::string>{failed, saved})) << "saved said once, at the end";

    // Once stored, the same text saved again is a new entry, as before.
    EXPECT_EQ(rig.texts.save("again", text), CustomTexts::Saved::ok);
    EXPECT_EQ(rig.storedCount(), 2u);
}

TEST(CustomTexts, RowsCountWhatNoKeyTypes) {
    CustomRig rig;
    // In Turkish: [ ] @ have no key; the curly quotes and the dash have equivalents.
    rig.texts.save(
        "n", "\u201Cquoted\u201D \u2014 text\u2026 [x] @ ve \u015Fimdi yeterince uzun bir metin");
    EXPECT_EQ(rig.texts.entries().at(0).lang, "tr");
    EXPECT_EQ(rig.texts.entries().at(0).untypable, 3u);
}

// Types the rest of the run with the practice layout's own keys: for each expected character
// the key of the character the layout types for it.
void typeToTheEnd(testing::EngineRig& rig) {
    int guard = 0;
    while (rig.engine.run()->running && guard++ < 1000) {
        const zv::Run& run = *rig.engine.run();
        const char32_t want = typedAs(run.lang, run.chars[run.i]);
        ASSERT_NE(want, 0u) << "the position rests on a character no key types";
        if (want == U' ') {
            rig.press("Space", " ");
            continue;
        }
        const char32_t text[1] = {want};
        const KeyLookup* key = keyFor(run.lang, std::u32string_view(text, 1));
        ASSERT_NE(key, nullptr);
        rig.press(key->code, text::toUtf8(want), key->shift);
    }
}

TEST(TypingAnyText, EquivalentsAcceptedUntypableCharactersPassedOver) {
    struct Case {
        const char* lang;
        std::u32string text;
        std::int64_t typed;  // hits expected: every character but the passed-over ones
    };
    const std::vector<Case> cases = {
        // tr: “ ” → ", — → -, … → ., while [ ] @ have no key at all.
        {"tr", U"\u201Cquoted\u201D \u2014 text\u2026 [x] @", 19},
        // en types every ASCII mark; the typographic ones take their plain keys.
        {"en", U"\u201Cquoted\u201D \u2014 text\u2026 [x] @", 22},
        // ar: Latin letters have no key; ? ; , take ؟ ؛ ،.
        {"ar", U"a? b; c,", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        testing::EngineRig rig;
        rig.start(text::toUtf8(c.text), c.lang, "custom");
        typeToTheEnd(rig);
        const zv::Run& run = *rig.engine.run();
        EXPECT_TRUE(run.finished);
        EXPECT_EQ(run.hits, c.typed);
        EXPECT_EQ(run.misses, 0);
        for (std::uint8_t cell : run.cells) EXPECT_TRUE(cell & CELL_DONE);
        ASSERT_EQ(rig.recorded.size(), 1u);
        EXPECT_EQ(rig.recorded[0].chars, c.typed);
        // Passed-over characters leave no trace in the error map.
        for (const auto& [ch, slot] : rig.recorded[0].errorMap.entries()) {
            EXPECT_NE(typedAs(*parseLang(c.lang), ch), 0u) << text::toUtf8(ch);
        }
    }
}

TEST(TypingAnyText, TheKeyOfTheEquivalentIsLitAndAWrongKeyStillMisses) {
    testing::EngineRig rig;
    rig.start("a\u061Fb", "en", "custom");  // ؟ in an English run stands for ?
    rig.press("KeyA", "a");
    const KeyLookup* question = keyFor(Lang::en, U"?");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(rig.keyboard.next, "?");
    rig.press("KeyQ", "q");
    EXPECT_EQ(rig.engine.run()->misses, 1);
    rig.press(question->code, "?", true);
    EXPECT_EQ(rig.engine.run()->i, 2u);
}

TEST(TypingAnyText, ATextWithNothingToTypeEndsAtOnce) {
    testing::EngineRig rig;
    rig.start("[@]", "tr", "custom");
    EXPECT_TRUE(rig.engine.run()->finished);
    EXPECT_EQ(rig.engine.run()->hits, 0);
}

TEST(TypingAnyText, BuiltInRunsWaitForWhatTheSystemLayoutProduces) {
    // Outside a learner's own text nothing is passed over: a Turkish system layout's AltGr+Q
    // produces the @ that the built-in Turkish layout lacks.
    testing::EngineRig rig;
    rig.start("@ test", "tr", "free");
    EXPECT_EQ(rig.engine.run()->i, 0u);
    rig.press("KeyQ", "@");
    EXPECT_EQ(rig.engine.run()->i, 1u);
    EXPECT_EQ(rig.engine.run()->misses, 0);
}

}  // namespace
}  // namespace zv
