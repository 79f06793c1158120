// The keyboards in words: the next key and finger the keyboard element names, and the heat
// board's tags.
#include <gtest/gtest.h>

#include <string>

#include "core/bus.h"
#include "core/manual_scheduler.h"
#include "keyboard/keyboard.h"
#include "keyboard/keyboard_words.h"
#include "keyboard/layouts.h"

namespace zv {
namespace {

// The name is the Latin character at the key's place, whatever the practice layout types there:
// Semicolon is ";" and Digit7 stays "7" in Uyghur. The interface language changes only names that
// are words, such as the space bar's.
TEST(KeyboardWords, AKeyIsNamedByItsPlace) {
    struct Case {
        std::string_view code;
        Lang ui;
        std::string name;
    };
    for (const Case& c : std::vector<Case>{{"KeyJ", Lang::en, "J"},
                                           {"Digit7", Lang::ug, "7"},
                                           {"Semicolon", Lang::en, ";"},
                                           {"Backquote", Lang::tr, "`"},
                                           {"Space", Lang::en, "space bar"},
                                           {"Space", Lang::tr, "boşluk"}}) {
        EXPECT_EQ(keyPlaceName(c.ui, c.code), c.name) << c.code;
    }
    EXPECT_EQ(fingerName(Lang::en, "r2"), "right index finger");
    EXPECT_EQ(fingerName(Lang::en, "x9"), "") << "an unknown finger has no name";
}

// Two languages take part: the practice language finds the key through keyFor, and the interface
// language supplies the sentence. The last case mixes them, with a Turkish letter told in Arabic.
TEST(KeyboardWords, TheNextCharacterItsKeyAndFinger) {
    struct Case {
        const char* name;
        Lang ui, practice;
        std::u32string next;
        std::string words;
    };
    for (const Case& c : std::vector<Case>{
             {"a letter", Lang::en, Lang::en, U"j", "Next: j, key J, right index finger"},
             {"a shifted letter", Lang::en, Lang::en, U"Q",
              "Next: Q, Shift and key Q, left little finger"},
             {"the space", Lang::en, Lang::en, U" ", "Next: space, key space bar, thumb"},
             // Uyghur's ى sits on the H key of the board.
             {"an Uyghur letter in Uyghur", Lang::ug, Lang::ug, U"\u0649",
              "كېيىنكى: ى، H كۇنۇپكىسى، ئوڭ كۆرسەتكۈچ بارماق"},
             {"a Turkish letter in Arabic", Lang::ar, Lang::tr, U"\u0131",
              "التالي: ı، المفتاح I، وسطى اليد اليمنى"},
         }) {
        SCOPED_TRACE(c.name);
        const KeyLookup* key = keyFor(c.practice, c.next);
        // From here a null key would give the "no key types it" words, so a failed lookup stops
        // the test first.
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(nextKeyWords(c.ui, c.next, key), c.words);
    }
    // The lookup is null in both of these calls, so the character decides: é is due but on no key,
    // while an empty one means nothing is due.
    EXPECT_EQ(nextKeyWords(Lang::en, U"\u00E9", nullptr), "Next: é, no key types it");
    EXPECT_EQ(nextKeyWords(Lang::en, U"", nullptr), "On-screen keyboard") << "nothing is due";
}

TEST(KeyboardWords, TheKeyboardTellsOnlyAChangeOfTheNextKey) {
    ManualScheduler scheduler;
    MemoryLog log;
    Bus bus{log};
    Keyboard keyboard{scheduler, bus};
    keyboard.init();
    keyboard.renderKeyboard(Lang::en);
    int told = 0;
    keyboard.nextChanged.add([&] { ++told; });
    // The listener was added after the render, so told counts only what these calls cause: one for
    // a, none for the repeat.
    keyboard.setNextKey(U"a");
    keyboard.setNextKey(U"a");
    EXPECT_EQ(told, 1) << "the same key again is no change";
    EXPECT_EQ(keyboard.nextChar(), U"a");
    ASSERT_NE(keyboard.nextKey(), nullptr);
    EXPECT_EQ(keyboard.nextKey()->code, "KeyA");
    // An empty character clears the mark, and that counts as a change too.
    keyboard.setNextKey({});
    EXPECT_EQ(told, 2);
    EXPECT_EQ(keyboard.nextKey(), nullptr);
}

TEST(KeyboardWords, TheHeatBoardsTagsInBoardOrder) {
    std::vector<KeyView> keys = renderBoard(Lang::en);
    EXPECT_EQ(heatBoardWords(Lang::en, keys), "") << "no tags, no words";
    // The tags are set by hand, S before Q in the code. The words still give q first, because they
    // follow the order of the vector, where Q's row comes before S's.
    for (KeyView& key : keys) {
        if (key.code == "KeyS") key.heatTag = "12%";
        if (key.code == "KeyQ") key.heatTag = "30%";
    }
    EXPECT_EQ(heatBoardWords(Lang::en, keys), "q 30%, s 12%");
    // Only the separator follows the interface language; the tag is repeated as it stands, with
    // its own percent sign.
    EXPECT_EQ(heatBoardWords(Lang::ar, keys), "q 30%، s 12%") << "the Arabic comma";
}

}  // namespace
}  // namespace zv
