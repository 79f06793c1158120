/*
 * Checks the on-screen keyboard from three sides: the live Keyboard, the passive heat board that
 * renderBoard returns as a plain vector, and a whole App that drives its own board. Most live
 * tests build a BoardRig, call the keyboard, then read key states back or look at what the
 * listeners recorded. Time moves only when a test advances the ManualScheduler, so timer edges can
 * be tested to the millisecond. Board tables run one fresh rig per case, so no mark or timer leaks
 * from one case to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "app/app.h"
#include "app/diagnostics.h"
#include "fakes.h"
#include "keyboard/keyboard.h"
#include "text/utf.h"

namespace zv {
namespace {

using Codes = std::set<std::string>;

// A rendered board with its collaborators and two recorders: characters sent on the bus, and
// indexes of keys reported as changed. Members are constructed in declaration order, so log must
// stay before bus, and scheduler and bus before keyboard. The listeners capture this, so a rig has
// to stay where it was built.
struct BoardRig {
    ManualScheduler scheduler;
    MemoryLog log;
    Bus bus{log};
    Keyboard keyboard{scheduler, bus};
    std::vector<VirtualKey> typed;
    std::vector<std::size_t> changed;

    explicit BoardRig(Lang lang = Lang::en) {
        // Needed for releases: ReleasesBeforeInitAreIgnored shows that keyReleased leaves the dip
        // in place without it.
        keyboard.init();
        keyboard.renderKeyboard(lang);
        // Both listeners are added after the render, so the recorders start empty and hold only
        // what the test itself causes.
        bus.virtualKey.on([this](const VirtualKey& k) { typed.push_back(k); });
        keyboard.keyChanged.add([this](std::size_t k) { changed.push_back(k); });
    }

    // Returns the codes as a set, so a test compares which keys carry the state and not their
    // board order.
    Codes with(KeyState s) const {
        Codes out;
        for (const KeyView& key : keyboard.keys()) {
            if (key.has(s)) out.emplace(key.code);
        }
        return out;
    }
    const KeyView& key(std::string_view code) const {
        const int k = keyboard.find(code);
        // A function that returns a reference cannot use ASSERT, so an unknown code is only
        // recorded here. The at() below then throws, because a negative k converts to a huge
        // index.
        EXPECT_GE(k, 0) << code;
        return keyboard.keys().at(static_cast<std::size_t>(k));
    }
    // The code has to be on the board, as there is no check here: a negative result of find would
    // turn into a huge index. Returns what pointerPress returns, which is whether something was
    // typed.
    bool press(std::string_view code) {
        return keyboard.pointerPress(static_cast<std::size_t>(keyboard.find(code)));
    }
};

// The pointer leads into the caller's vector, so it is good only while that vector lives and does
// not reallocate. Null means no such code.
const KeyView* findKey(const std::vector<KeyView>& keys, std::string_view code) {
    auto it =
        std::find_if(keys.begin(), keys.end(), [&](const KeyView& k) { return k.code == code; });
    return it == keys.end() ? nullptr : &*it;
}

// Keys are grouped by row in the order the keyboard lists them, so front() and back() are the left
// and right ends of a row. The loop proves that the geometry is the same for each language.
TEST(Keyboard, MainBoardRowsEdgesAndBottomRow) {
    for (Lang lang : ALL_LANGS) {
        BoardRig rig(lang);
        std::map<int, std::vector<std::string>> rows;
        std::map<int, double> weights;
        for (const KeyView& key : rig.keyboard.keys()) {
            rows[key.row].emplace_back(key.code);
            weights[key.row] += key.weight;
        }
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_EQ(rows[0].size(), 15u);
        EXPECT_EQ(rows[1].size(), 14u);
        EXPECT_EQ(rows[2].size(), 13u);
        EXPECT_EQ(rows[3].size(), 12u);
        // Left to right as on the physical board, right-to-left layouts included.
        EXPECT_EQ(rows[0].front(), "Escape");
        EXPECT_EQ(rows[0][1], "Backquote");
        EXPECT_EQ(rows[0].back(), "Backspace");
        EXPECT_EQ(rows[1].front(), "Tab");
        EXPECT_EQ(rows[1][1], "KeyQ");
        EXPECT_EQ(rows[1].back(), "Backslash");
        EXPECT_EQ(rows[2].front(), "CapsLock");
        EXPECT_EQ(rows[2].back(), "Enter");
        EXPECT_EQ(rows[3].front(), "ShiftLeft");
        EXPECT_EQ(rows[3].back(), "ShiftRight");
        EXPECT_EQ(rows[MODS_ROW], (std::vector<std::string>{"ControlLeft", "AltLeft", "Space",
                                                            "AltRight", "ControlRight"}));
        // Only the sums are compared: 15 keys give 13 + 1.1 + 2 = 16.1, while rows 3 and MODS_ROW
        // both come to 15. The weights were added one at a time, hence the comparison that
        // tolerates rounding.
        EXPECT_DOUBLE_EQ(weights[0], 13 + 1.1 + 2);
        EXPECT_DOUBLE_EQ(weights[3], 10 + 2.3 + 2.7);
        EXPECT_DOUBLE_EQ(weights[MODS_ROW], 9 + 4 * 1.5);

        const KeyView& space = rig.key("Space");
        EXPECT_EQ(space.kind, KeyKind::space);
        EXPECT_EQ(space.base, U" ");
        EXPECT_TRUE(space.mainLabel.empty());
        // The view has no finger for the space bar, yet the lookup that setNextKey returns for a
        // space says "thumb".
        EXPECT_TRUE(space.finger.empty());
        EXPECT_EQ(rig.key("ShiftLeft").caption, "\u21E7 Shift");
        EXPECT_EQ(rig.key("Backspace").caption, "\u232B");
        Codes bumps;
        for (const KeyView& key : rig.keyboard.keys()) {
            if (key.bump) bumps.emplace(key.code);
        }
        EXPECT_EQ(bumps, (Codes{"KeyF", "KeyJ"}));
    }
}

// A shifted character gets its own label unless it is just the default upper case of the base, as
// with a / A. Digits, marks and two-character shifts are therefore labelled, and so is the Turkish
// i, whose shift is İ.
TEST(Keyboard, ShiftLabelsFollowThePlainLetterPairRule) {
    struct Case {
        Lang lang;
        std::string_view code;
        std::string shiftLabel;  // empty: none shown
    } cases[] = {
        {Lang::tr, "Quote", "\u0130"},  // i / İ: İ is not the default upper case of i
        {Lang::tr, "KeyI", ""},         // ı / I: a plain pair
        {Lang::tr, "BracketLeft", ""},  // ğ / Ğ
        {Lang::tr, "Semicolon", ""},    // ş / Ş
        {Lang::tr, "Backquote", "\u00E9"},
        {Lang::en, "KeyA", ""},
        {Lang::en, "KeyZ", ""},
        {Lang::en, "Digit1", "!"},
        {Lang::en, "Digit9", "("},
        {Lang::en, "Quote", "\""},
        {Lang::ug, "KeyQ", ""},  // no shifted character at all
        {Lang::ug, "KeyD", "\u0698"},
        {Lang::ug, "KeyL", "\u0644\u0627"},
        {Lang::ar, "KeyQ", "\u064E"},  // a mark
        {Lang::ar, "KeyB", "\u0644\u0622"},
    };
    for (const Case& c : cases) {
        BoardRig rig(c.lang);
        EXPECT_EQ(rig.key(c.code).shiftLabel, c.shiftLabel) << langCode(c.lang) << " " << c.code;
    }
    // Every en and tr letter key but the tr dotted i is a plain pair.
    for (Lang lang : {Lang::en, Lang::tr}) {
        BoardRig rig(lang);
        int letterLabels = 0;
        for (const KeyView& key : rig.keyboard.keys()) {
            // The size test keeps [0] off an empty label, and the cast keeps isalpha defined for
            // UTF-8 bytes above 127. In the default C locale only ASCII first letters count, so ğ,
            // ş and ı are left to the table above.
            if (key.kind == KeyKind::typing && !key.shiftLabel.empty() &&
                key.mainLabel.size() >= 1 &&
                std::isalpha(static_cast<unsigned char>(key.mainLabel[0])))
                ++letterLabels;
        }
        EXPECT_EQ(letterLabels, lang == Lang::tr ? 1 : 0) << langCode(lang);
    }
}

TEST(Keyboard, PlainLetterPairUsesDefaultCaseMappings) {
    EXPECT_TRUE(isPlainLetterPair(U"a", U"A"));
    EXPECT_TRUE(isPlainLetterPair(U"\u0131", U"I"));   // dotless ı upper-cases to I
    EXPECT_FALSE(isPlainLetterPair(U"i", U"\u0130"));  // only a Turkish locale gives İ
    EXPECT_FALSE(isPlainLetterPair(U"A", U"A"));       // not lower case
    EXPECT_FALSE(isPlainLetterPair(U"1", U"!"));       // not a letter
    // Arabic-script letters have no case, so two of them never form a pair and the shifted one
    // needs a label.
    EXPECT_FALSE(isPlainLetterPair(U"\u062F", U"\u0698"));
    // With no shifted character there is no pair either. The empty label of ug KeyQ comes from
    // having nothing to show, not from this rule.
    EXPECT_FALSE(isPlainLetterPair(U"a", U""));
}

// The character the layout puts on a key decides, not the Latin one: on ug, Slash has a hint
// although / is punctuation, while Comma has none. The totals catch a hint that appears on or
// vanishes from a key not named below.
TEST(Keyboard, LatinHintsOnlyOnArabicScriptLetterKeys) {
    struct Case {
        Lang lang;
        int count;
    } cases[] = {{Lang::ug, 27}, {Lang::ar, 34}, {Lang::tr, 0}, {Lang::en, 0}};
    for (const Case& c : cases) {
        BoardRig rig(c.lang);
        int count = 0;
        for (const KeyView& key : rig.keyboard.keys()) count += key.latinLabel.empty() ? 0 : 1;
        EXPECT_EQ(count, c.count) << langCode(c.lang);
    }
    BoardRig ug(Lang::ug);
    EXPECT_EQ(ug.key("KeyQ").latinLabel, "Q");
    EXPECT_EQ(ug.key("Slash").latinLabel, "/");
    EXPECT_EQ(ug.key("Semicolon").latinLabel, "");
    EXPECT_EQ(ug.key("Comma").latinLabel, "");
    EXPECT_EQ(ug.key("Digit1").latinLabel, "");
    BoardRig ar(Lang::ar);
    EXPECT_EQ(ar.key("Backquote").latinLabel, "`");
    EXPECT_EQ(ar.key("Minus").latinLabel, "");
    EXPECT_EQ(ar.key("Backslash").latinLabel, "");
}

// The Shift to hold belongs to the hand that does not type the letter: A is typed by l5 and marks
// ShiftRight, P by r5 and marks ShiftLeft. KEY_NEXT goes on both keys, KEY_NEXT_SHIFT only on the
// letter key.
TEST(Keyboard, SetNextKeyMarksTheKeyAndTheOtherHandsShift) {
    struct Case {
        Lang lang;
        std::u32string ch;
        Codes next;
        Codes nextShift;
        std::string finger;  // of the returned lookup; empty for none
    } cases[] = {
        {Lang::en, U"A", {"KeyA", "ShiftRight"}, {"KeyA"}, "l5"},
        {Lang::en, U"P", {"KeyP", "ShiftLeft"}, {"KeyP"}, "r5"},
        {Lang::en, U"\"", {"Quote", "ShiftLeft"}, {"Quote"}, "r5"},
        {Lang::ug, U"\u0698", {"KeyD", "ShiftRight"}, {"KeyD"}, "l3"},
        {Lang::ug, U"\u0644\u0627", {"KeyL", "ShiftLeft"}, {"KeyL"}, "r4"},
        {Lang::en, U"a", {"KeyA"}, {}, "l5"},
        {Lang::en, U" ", {"Space"}, {}, "thumb"},
        {Lang::en, U"", {}, {}, ""},
        {Lang::ug, U"a", {}, {}, ""},  // a Latin letter is on no ug key
        {Lang::en, U"\n", {}, {}, ""},
    };
    for (const Case& c : cases) {
        BoardRig rig(c.lang);
        // Start from another shifted mark: the call must clear it.
        rig.keyboard.setNextKey(c.lang == Lang::ug ? U"\u06AF" : U"Z");
        const KeyLookup* key = rig.keyboard.setNextKey(c.ch);
        const std::string what = std::string(langCode(c.lang)) + " " + text::toUtf8(c.ch);
        EXPECT_EQ(rig.with(KEY_NEXT), c.next) << what;
        EXPECT_EQ(rig.with(KEY_NEXT_SHIFT), c.nextShift) << what;
        // A null lookup means that no key types the character. It is compared as an empty finger,
        // so those cases fit the same table.
        EXPECT_EQ(key ? std::string(key->finger) : std::string(), c.finger) << what;
    }
}

TEST(Keyboard, SetNextKeyNotifiesOnlyTheKeysThatChanged) {
    BoardRig rig(Lang::en);
    rig.keyboard.setNextKey(U"A");
    rig.changed.clear();
    rig.keyboard.setNextKey(U"B");  // KeyA and ShiftRight off; KeyB and ShiftRight on
    Codes touched;
    for (std::size_t k : rig.changed) touched.emplace(rig.keyboard.keys()[k].code);
    // A and B are both typed by the left hand, so ShiftRight is marked before and after and must
    // not be reported. Notifications follow the net change, not each clear and set on the way.
    EXPECT_EQ(touched, (Codes{"KeyA", "KeyB"}));
    rig.changed.clear();
    rig.keyboard.setNextKey(U"B");
    EXPECT_TRUE(rig.changed.empty());
}

// The dip has two ends, whichever comes first: 130 ms after the press, or the release of that same
// key.
TEST(Keyboard, PressDipEndsAfter130MsOrAtTheRelease) {
    BoardRig rig;
    // Held: the dip ends after 130 ms while the key is still down.
    rig.keyboard.pressVisual("KeyJ");
    EXPECT_TRUE(rig.key("KeyJ").has(KEY_PRESSED));
    // 129 ms and then 1 ms pin the end to exactly 130 ms.
    rig.scheduler.advance(129);
    EXPECT_TRUE(rig.key("KeyJ").has(KEY_PRESSED));
    rig.scheduler.advance(1);
    EXPECT_FALSE(rig.key("KeyJ").has(KEY_PRESSED));
    // Now 1000 ms after the press with no release: a key that is held does not dip again.
    rig.scheduler.advance(870);
    EXPECT_FALSE(rig.key("KeyJ").has(KEY_PRESSED));

    // Released after 50 ms: the dip ends at the release; the timer runs out harmlessly.
    rig.keyboard.pressVisual("KeyF");
    rig.scheduler.advance(50);
    rig.keyboard.keyReleased("KeyK");
    EXPECT_TRUE(rig.key("KeyF").has(KEY_PRESSED)) << "another key's release";
    rig.keyboard.keyReleased("KeyF");
    EXPECT_FALSE(rig.key("KeyF").has(KEY_PRESSED));
    rig.changed.clear();
    // 50 + 100 = 150 ms takes the clock past the 130 ms mark of this press. By then the dip is
    // over, so no key may be reported as changed.
    rig.scheduler.advance(100);
    EXPECT_TRUE(rig.changed.empty());

    // A second press restarts that key's dip timer only.
    rig.keyboard.pressVisual("KeyD");
    rig.scheduler.advance(100);
    rig.keyboard.pressVisual("KeyD");
    // 200 ms after the first press but only 100 ms after the second, so the dip still shows. The
    // next 30 ms complete 130 ms from the second press.
    rig.scheduler.advance(100);
    EXPECT_TRUE(rig.key("KeyD").has(KEY_PRESSED));
    rig.scheduler.advance(30);
    EXPECT_FALSE(rig.key("KeyD").has(KEY_PRESSED));
}

TEST(Keyboard, WrongPressFlashRestartsPerKey) {
    BoardRig rig;
    rig.keyboard.flashWrong("KeyQ");
    rig.scheduler.advance(200);
    rig.keyboard.flashWrong("KeyQ");
    rig.keyboard.pressVisual("KeyQ");
    // The first flash would have ended at 260 ms, but the second press at 200 ms moves the end to
    // 460 ms. This step reaches 459 ms. The dip begun at 200 ms ended at 330 ms, which shows that
    // the two timers are separate.
    rig.scheduler.advance(259);
    EXPECT_TRUE(rig.key("KeyQ").has(KEY_FLASH_ERR)) << "ends 260 ms after the second press";
    EXPECT_FALSE(rig.key("KeyQ").has(KEY_PRESSED)) << "the dip has its own timer";
    rig.scheduler.advance(1);
    EXPECT_FALSE(rig.key("KeyQ").has(KEY_FLASH_ERR));
    // The restart must also have dropped the first flash's timer, or it could still be waiting
    // here.
    EXPECT_EQ(rig.scheduler.pendingTimers(), 0u);
}

// Physical keys that the board does not draw, such as F5, are accepted and do nothing: no timer
// starts and no listener is told.
TEST(Keyboard, KeysOffTheBoardAndRebuildsLeaveNoState) {
    BoardRig rig;
    rig.keyboard.pressVisual("F5");
    rig.keyboard.flashWrong("Numpad1");
    EXPECT_EQ(rig.scheduler.pendingTimers(), 0u);
    EXPECT_TRUE(rig.changed.empty());

    rig.keyboard.setNextKey(U"A");
    rig.keyboard.pressVisual("KeyA");
    rig.keyboard.flashWrong("KeyS");
    // A rebuild also drops the next-key mark, so a caller has to call setNextKey again after it.
    rig.keyboard.renderKeyboard(Lang::tr);
    EXPECT_EQ(rig.scheduler.pendingTimers(), 0u) << "the old board's timers go with it";
    for (const KeyView& key : rig.keyboard.keys()) EXPECT_EQ(key.state, 0) << key.code;
    EXPECT_EQ(rig.keyboard.currentLang(), Lang::tr);
}

// Builds the keyboard by hand because BoardRig calls init. Before a first render there is no
// language and no key to look up. Rendering and pressing work without init; only the release has
// no effect.
TEST(Keyboard, ReleasesBeforeInitAreIgnored) {
    ManualScheduler scheduler;
    MemoryLog log;
    Bus bus{log};
    Keyboard keyboard{scheduler, bus};
    EXPECT_EQ(keyboard.currentLang(), std::nullopt);
    EXPECT_EQ(keyboard.setNextKey(U"a"), nullptr);
    keyboard.renderKeyboard(Lang::en);
    keyboard.pressVisual("KeyA");
    keyboard.keyReleased("KeyA");
    // No time has passed on the scheduler, so the dip could have ended only through the release.
    EXPECT_TRUE(keyboard.keys()[static_cast<std::size_t>(keyboard.find("KeyA"))].has(KEY_PRESSED));
}

// A press types the key's base character, or its shifted one when the key is marked for Shift.
// Modifier and control keys type nothing, even a ShiftRight that is itself marked as next.
TEST(Keyboard, PointerPresses) {
    struct Case {
        Lang lang;
        std::u32string marked;  // the next character before the press, empty for none
        std::string_view code;
        std::u32string typed;  // empty: nothing typed, no dip
    } cases[] = {
        {Lang::en, U"A", "KeyA", U"A"},
        {Lang::en, U"", "KeyA", U"a"},
        {Lang::en, U"a", "KeyA", U"a"},
        {Lang::en, U"A", "KeyS", U"s"},  // only the marked key types its shifted character
        {Lang::ug, U"\u0698", "KeyD", U"\u0698"},
        {Lang::en, U"", "Space", U" "},
        {Lang::ar, U"", "KeyB", U"\u0644\u0627"},
        {Lang::en, U"A", "ShiftRight", U""},
        {Lang::en, U"", "ShiftLeft", U""},
        {Lang::en, U"", "Escape", U""},
        {Lang::en, U"", "Tab", U""},
        {Lang::en, U"", "CapsLock", U""},
        {Lang::en, U"", "Enter", U""},
        {Lang::en, U"", "Backspace", U""},
        {Lang::en, U"", "ControlLeft", U""},
        {Lang::en, U"", "AltRight", U""},
    };
    for (const Case& c : cases) {
        BoardRig rig(c.lang);
        rig.keyboard.setNextKey(c.marked);
        const bool typed = rig.press(c.code);
        const std::string what = std::string(langCode(c.lang)) + " " + std::string(c.code);
        // The return value, the dip and the bus event go together: a press that types gives all
        // three, any other press none.
        EXPECT_EQ(typed, !c.typed.empty()) << what;
        EXPECT_EQ(rig.key(c.code).has(KEY_PRESSED), !c.typed.empty()) << what;
        if (c.typed.empty()) {
            EXPECT_TRUE(rig.typed.empty()) << what;
        } else {
            // Stops the test before typed[0] is read from an empty vector.
            ASSERT_EQ(rig.typed.size(), 1u) << what;
            EXPECT_EQ(rig.typed[0].ch, c.typed) << what;
            EXPECT_EQ(rig.typed[0].code, c.code) << what;
        }
    }
}

TEST(PassiveBoard, HeatFillTagAndDimming) {
    // 0.5 and 0.125 are exact in binary, so 42.5 and 12.5 are true halves and really test rounding
    // up. The entry for 1 would give that key a heat if the board asked for it, which it must not
    // do.
    const std::map<std::u32string, double> heat{
        {U"a", 0}, {U"s", 1}, {U"d", 0.5}, {U"f", 0.125}, {U"1", 0.9}};
    std::vector<std::u32string> asked;
    // Returning nullopt means that the letter has no figure, which dims its key, as with g. A
    // figure of 0 is different: the key shows "0%" and stays undimmed.
    const auto keys = renderBoard(Lang::en, [&](std::u32string_view base) -> std::optional<double> {
        asked.emplace_back(base);
        auto it = heat.find(std::u32string(base));
        return it == heat.end() ? std::nullopt : std::optional<double>(it->second);
    });
    // The passive board holds only typing keys, so it is shorter than the live board; the loop at
    // the end checks their kind.
    ASSERT_EQ(keys.size(), 47u);
    struct Case {
        std::string_view code;
        std::optional<int> share;
        std::string tag;
        bool na;
    } cases[] = {
        {"KeyA", 0, "0%", false},
        {"KeyS", 85, "100%", false},
        {"KeyD", 43, "50%", false},  // 42.5 rounds up
        {"KeyF", 11, "13%", false},  // 10.625 and 12.5
        {"KeyG", std::nullopt, "", true},
        {"Digit1", std::nullopt, "", false},  // no letter: never asked, never dimmed
        {"Comma", std::nullopt, "", false},
    };
    for (const Case& c : cases) {
        const KeyView* key = findKey(keys, c.code);
        ASSERT_NE(key, nullptr) << c.code;
        EXPECT_EQ(key->heatShare, c.share) << c.code;
        EXPECT_EQ(key->heatTag, c.tag) << c.code;
        EXPECT_EQ(key->has(KEY_HEAT_NA), c.na) << c.code;
    }
    EXPECT_EQ(std::count(asked.begin(), asked.end(), U"1"), 0);
    for (const KeyView& key : keys) {
        EXPECT_TRUE(key.latinLabel.empty());
        EXPECT_EQ(key.kind, KeyKind::typing);
    }
}

TEST(PassiveBoard, TwoCharacterKeyIsDimmedAndNoHeatMeansPlain) {
    // The heat of a letter is kept per character; lam-alef has none.
    const auto ar = renderBoard(Lang::ar, [](std::u32string_view base) -> std::optional<double> {
        // The function gets the key's whole base. On ar KeyB that is two characters, so it returns
        // nullopt and the key is dimmed.
        if (base.size() != 1) return std::nullopt;
        return 0.2;
    });
    EXPECT_TRUE(findKey(ar, "KeyB")->has(KEY_HEAT_NA));
    EXPECT_EQ(findKey(ar, "KeyH")->heatTag, "20\u066A")
        << "the Arabic percent sign after the figure";
    const auto tr =
        renderBoard(Lang::tr, [](std::u32string_view) { return std::optional<double>(0.2); });
    EXPECT_EQ(findKey(tr, "KeyA")->heatTag, "%20") << "Turkish puts the sign first";
    EXPECT_EQ(findKey(ar, "KeyB")->shiftLabel, "\u0644\u0622");

    // Without a heat function nothing is dimmed, unlike a function that returns nullopt. Uyghur
    // makes the Latin check count, as its live board does show hints.
    const auto plain = renderBoard(Lang::ug);
    for (const KeyView& key : plain) {
        EXPECT_FALSE(key.heatShare.has_value());
        EXPECT_EQ(key.state, 0);
        EXPECT_TRUE(key.latinLabel.empty());
    }
}

TEST(Keyboard, FingerZoneBands) {
    EXPECT_DOUBLE_EQ(keyZoneMix("l5").accentShare, 1.0);
    EXPECT_DOUBLE_EQ(keyZoneMix("r5").opacity, 0.52);
    EXPECT_DOUBLE_EQ(keyZoneMix("l4").accentShare, 0.62);
    EXPECT_DOUBLE_EQ(keyZoneMix("r3").accentShare, 0.28);
    EXPECT_DOUBLE_EQ(keyZoneMix("r3").opacity, 0.42);
    EXPECT_DOUBLE_EQ(keyZoneMix("l2").accentShare, 0.0);
    EXPECT_DOUBLE_EQ(keyZoneMix("l2").opacity, 0.48);
    // Opacity 0 leaves no band to see, both for the thumb and for an empty finger such as the
    // Space view has.
    EXPECT_DOUBLE_EQ(keyZoneMix("thumb").opacity, 0.0);
    EXPECT_DOUBLE_EQ(keyZoneMix("").opacity, 0.0);
}

// The App drives its own keyboard and finger guide; the diagnostic state shows their marks.
TEST(Keyboard, AppRunMarksKeysAndDiagnosticsReportThem) {
    ManualScheduler scheduler;
    ManualClock clock;
    MemoryStorage storage;
    MemoryLog log;
    testing::NoOpener opener;
    // Declared after the fakes it is given, so it is destroyed before them.
    App app(Platform{scheduler, clock, storage, log, opener});
    app.boot();
    EXPECT_EQ(app.keyboard.currentLang(), Lang::ug);
    int rebuilds = 0;
    // Added after boot, so the first render is not counted. The run in "en" then gives the single
    // rebuild from ug.
    app.keyboard.rebuilt.add([&] { ++rebuilds; });

    app.engine.startPractice(PracticeOptions{"Ab", "custom", "en", {}, 0, {}});
    EXPECT_EQ(rebuilds, 1);
    // diagState is read again after each step, as kb is a copy and does not follow the app.
    Json kb = diagState(app)["keyboard"];
    EXPECT_EQ(kb["lang"], "en");
    EXPECT_EQ(kb["next"], Json::array({"KeyA", "ShiftRight"}));
    EXPECT_EQ(kb["nextShift"], Json::array({"KeyA"}));
    EXPECT_EQ(kb["finger"], "l5");

    app.handleKeyPress(KeyPress{"KeyA", "A", true});
    kb = diagState(app)["keyboard"];
    // The typed A moves the run on to b, which needs no Shift. KeyA loses its next mark but still
    // dips until its release.
    EXPECT_EQ(kb["next"], Json::array({"KeyB"}));
    EXPECT_EQ(kb["nextShift"], Json::array());
    EXPECT_EQ(kb["pressed"], Json::array({"KeyA"}));
    EXPECT_EQ(kb["finger"], "l2");
    app.handleKeyRelease("KeyA");
    EXPECT_EQ(diagState(app)["keyboard"]["pressed"], Json::array());

    // A pointer press on the marked key types it like a physical key.
    app.keyboard.pointerPress(static_cast<std::size_t>(app.keyboard.find("KeyB")));
    // The text has two characters, so B's press ends the run. Nothing is next after that, and the
    // finger becomes null.
    EXPECT_TRUE(app.engine.run()->finished);
    kb = diagState(app)["keyboard"];
    EXPECT_EQ(kb["next"], Json::array());
    EXPECT_EQ(kb["finger"], nullptr);

    app.engine.startPractice(PracticeOptions{"ab", "custom", "en", {}, 0, {}});
    EXPECT_EQ(rebuilds, 1) << "the same language never rebuilds the board";
}

}  // namespace
}  // namespace zv
