/*
 * Sends requests to the diagnostic hook as lines of JSON and checks its answers against the app's
 * screens and stored document. DiagRig boots an App over in-memory fakes, and its ask() makes one
 * request and parses the answer. Some tests walk one rig through a series of commands, where each
 * step builds on the last; those for refused input boot a new rig for each case and compare the
 * document before and after. The last test types a run through the window's key handler instead,
 * then reads the result back through the hook.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/app.h"
#include "app/diagnostics.h"
#include "fakes.h"

namespace zv {
namespace {

// The fakes come before app because its initialiser uses them, and members are built in the order
// they are declared. The constructor boots the App, so a test can send requests at once.
struct DiagRig {
    ManualScheduler scheduler;
    ManualClock clock;
    MemoryStorage storage;
    MemoryLog log;
    testing::NoOpener opener;
    App app{Platform{scheduler, clock, storage, log, opener}};
    DiagRig() { app.boot(); }
    // Json::parse throws on text that is not JSON, so each call also checks that the hook answered
    // in valid form, even to a broken request.
    Json ask(std::string_view line) { return Json::parse(handleDiagRequest(app, line)); }
};

// One rig goes through all the steps, so their order counts: the text started here is the run that
// later answers describe, and the reset comes last because it removes the stored document.
TEST(Diagnostics, StateAndCommands) {
    DiagRig rig;
    Json state = rig.ask(R"({"cmd":"state"})");
    EXPECT_EQ(state["ok"], true);
    EXPECT_EQ(state["screen"], "home");
    EXPECT_EQ(state["dialogOpen"], false);
    EXPECT_EQ(state["run"]["mode"], "free");
    EXPECT_EQ(state["run"]["lang"], "ug");
    EXPECT_EQ(state["interfaceScale"], 100);
    // One step up from 100 gives 110; asking again shows that the state is read afresh for each
    // request.
    rig.app.settings.stepInterfaceScale(1);
    EXPECT_EQ(rig.ask(R"({"cmd":"state"})")["interfaceScale"], 110);

    EXPECT_EQ(
        rig.ask(
            R"({"cmd":"startPractice","opts":{"text":"ab","lang":"en","mode":"custom"}})")["ok"],
        true);
    state = rig.ask(R"({"cmd":"state"})");
    EXPECT_EQ(state["run"]["text"], "ab");
    EXPECT_EQ(state["run"]["len"], 2);
    EXPECT_EQ(state["run"]["mode"], "custom");

    EXPECT_EQ(rig.ask(R"({"cmd":"showScreen","id":"progress"})")["ok"], true);
    EXPECT_EQ(rig.ask(R"({"cmd":"state"})")["screen"], "progress");
    EXPECT_EQ(rig.ask(R"({"cmd":"stopPractice"})")["ok"], true);
    EXPECT_EQ(rig.ask(R"({"cmd":"state"})")["run"]["running"], false);
    EXPECT_EQ(rig.ask(R"({"cmd":"store"})")["store"]["settings"]["lang"], "ug");

    // The Uyghur layout has this letter on the Slash key. A Latin q has no key there, and the
    // answer then carries null in place of a key.
    const Json key = rig.ask(R"({"cmd":"keyFor","lang":"ug","text":"ئ"})");
    EXPECT_EQ(key["key"]["code"], "Slash");
    EXPECT_TRUE(rig.ask(R"({"cmd":"keyFor","lang":"ug","text":"q"})")["key"].is_null());

    const Json recorded =
        rig.ask(R"({"cmd":"recordSession","result":{"lang":"en","mode":"free","wpm":30.5,"acc":97,)"
                R"("errors":1,"chars":40,"seconds":20,"errorMap":{"a":{"hit":3,"miss":1}}}})");
    EXPECT_EQ(recorded["ok"], true);
    EXPECT_EQ(recorded["result"]["wpm"], 30.5);
    EXPECT_EQ(rig.ask(R"({"cmd":"store"})")["store"]["history"].size(), 1u);

    bool reboot = false;
    // Puts a flag in place of the handler that would act on the reset, so the same App stays up
    // for the checks that follow.
    rig.app.store.onReset = [&] { reboot = true; };
    EXPECT_EQ(rig.ask(R"({"cmd":"reset"})")["ok"], true);
    EXPECT_TRUE(reboot);
    // The stored entry must be gone, not overwritten with defaults.
    EXPECT_FALSE(rig.storage.values.contains("zv-data"));
}

TEST(Diagnostics, HeatBoardAndAwardsFollowTheDocument) {
    DiagRig rig;
    Json state = rig.ask(R"({"cmd":"state"})");
    EXPECT_EQ(state["heatmap"]["empty"], true);
    EXPECT_EQ(state["awards"]["unlocked"], Json::array());
    EXPECT_EQ(state["awards"]["goal"]["minutes"], "0");

    // An English interface, a run in English with one letter missed often enough to rate.
    rig.app.store.data["settings"]["lang"] = "en";
    // 90 seconds make the 1.5 minutes expected of the goal below. For the board, q has 4 misses in
    // 5 tries, which is 80%, while w has only 2 tries, too few for a rate, and is dimmed.
    rig.ask(
        R"({"cmd":"recordSession","result":{"lang":"en","mode":"free","wpm":45,"acc":97,)"
        R"("errors":3,"chars":40,"seconds":90,"errorMap":{"q":{"hit":1,"miss":4},"w":{"hit":2}}}})");
    // The screen is opened after the run is recorded, so the board is drawn from a document that
    // already holds it.
    rig.ask(R"({"cmd":"showScreen","id":"progress"})");
    state = rig.ask(R"({"cmd":"state"})");
    EXPECT_EQ(state["heatmap"]["empty"], false);
    EXPECT_EQ(state["heatmap"]["weak"], Json::array({"q"}));
    EXPECT_EQ(state["heatmap"]["tags"]["KeyQ"], "80%");
    EXPECT_EQ(state["heatmap"]["buttonEnabled"], true);
    // Only membership is checked, so the test does not depend on which other keys are dimmed.
    EXPECT_NE(
        std::find(state["heatmap"]["dimmed"].begin(), state["heatmap"]["dimmed"].end(), "KeyW"),
        state["heatmap"]["dimmed"].end());
    EXPECT_EQ(state["awards"]["unlocked"], Json::array({"first_step", "lightning"}));
    EXPECT_EQ(state["awards"]["goal"]["minutes"], "1.5");
    EXPECT_EQ(state["awards"]["streak"]["shown"], 1);

    // The tab button redraws the board: a new miss shows without leaving the screen.
    rig.app.store.data["errorMap"]["en"]["w"] = {{"hit", 0}, {"miss", 5}};
    rig.app.stats.setTab(ProgressTab::heatmap);
    EXPECT_EQ(rig.ask(R"({"cmd":"state"})")["heatmap"]["tags"]["KeyW"], "100%");
}

TEST(Diagnostics, HeatBoardSpeedViewAndLists) {
    DiagRig rig;
    rig.app.store.data["settings"]["lang"] = "en";
    // Written directly so the averages are known. 600 ms a key is 100 keys a minute, or 20 words
    // of five characters, the figure expected for KeyS.
    rig.app.store.data["keyTimes"] = {{"en", {{"s", {{"n", 9}, {"ms", 600}, {"best", 600}}}}}};
    rig.app.store.data["pairTimes"] = {{"en", {{"st", {{"n", 9}, {"ms", 640.4}, {"best", 600}}}}}};
    // Mix-ups from two languages are listed together with the higher count first, so the Arabic
    // pair with 12 comes before the English one with 7, even in an English interface.
    rig.app.store.data["mixups"] = {{"en", {{"e", {{"r", 7}}}}}, {"ar", {{"ى", {{"ي", 12}}}}}};
    rig.ask(R"({"cmd":"showScreen","id":"progress"})");
    Json heat = rig.ask(R"({"cmd":"state"})")["heatmap"];
    // The board starts in the error view, yet the speed figures are already in the answer; only
    // "tags" follows the view, as the check after setView shows.
    EXPECT_EQ(heat["view"], "errors");
    EXPECT_EQ(heat["speedTags"], Json({{"KeyS", 20}}));
    EXPECT_EQ(heat["mixups"], Json::parse(R"([["ى","ي",12],["e","r",7]])"));
    // The stored average of 640.4 ms is reported as a whole 640.
    EXPECT_EQ(heat["slowPairs"], Json::parse(R"([["st",640]])"));
    EXPECT_EQ(heat["pairsEnabled"], true);

    rig.app.heatmap.setView(HeatView::speed);
    heat = rig.ask(R"({"cmd":"state"})")["heatmap"];
    EXPECT_EQ(heat["view"], "speed");
    EXPECT_EQ(heat["tags"]["KeyS"], "20");
}

// The own texts in stored order, with what a row shows: the UTF-16 length and how many
// characters the stored language's layout cannot type.
TEST(Diagnostics, OwnTextsInStoredOrder) {
    DiagRig rig;
    EXPECT_EQ(rig.ask(R"({"cmd":"state"})")["custom"], Json::array());
    // save() is given a name and a text but no language, so the "en" and "tr" expected below must
    // have been worked out from the text.
    rig.app.customTexts.save("first", "The quick brown fox jumps over the lazy dog today.");
    rig.app.customTexts.save("", "Bugün çalışmanın [ilk] adımı @ev ile güzel geçti, ne mutlu.");
    const Json custom = rig.ask(R"({"cmd":"state"})")["custom"];
    ASSERT_EQ(custom.size(), 2u);
    // The whole object is compared, so a member added to these rows, such as the text itself,
    // would fail here.
    EXPECT_EQ(custom[0],
              Json({{"name", "first"}, {"lang", "en"}, {"length", 50}, {"untypable", 0}}));
    EXPECT_EQ(custom[1]["lang"], "tr");
    EXPECT_EQ(custom[1]["length"], 59);
    EXPECT_EQ(custom[1]["untypable"], 3) << "[ ] and @ have no Turkish key";
}

// A malformed request gets an error answer and changes nothing.
TEST(Diagnostics, MalformedRequestsChangeNothing) {
    // The rows go from text that is no JSON, through a missing or unknown command, to requests
    // wrong in a single argument, such as a speed given as a word or an error map entry for two
    // letters.
    const char* requests[] = {
        "not json",
        "[1,2]",
        R"({"nocmd":1})",
        R"({"cmd":42})",
        R"({"cmd":"launchRockets"})",
        R"({"cmd":"showScreen"})",
        R"({"cmd":"showScreen","id":"settings"})",
        R"({"cmd":"startPractice"})",
        R"({"cmd":"startPractice","opts":{"mode":"free"}})",
        R"({"cmd":"startPractice","opts":{"text":5}})",
        R"({"cmd":"startPractice","opts":{"text":"ab","durationSec":-3}})",
        R"({"cmd":"startPractice","opts":{"text":"ab","durationSec":"60"}})",
        R"({"cmd":"recordSession","result":{"lang":"en"}})",
        R"({"cmd":"recordSession","result":{"lang":"en","mode":"free","wpm":"fast","acc":1,"errors":0,"chars":1,"seconds":1}})",
        R"({"cmd":"recordSession","result":{"lang":"en","mode":"free","wpm":1,"acc":1,"errors":0,"chars":1,"seconds":1,"errorMap":{"ab":{}}}})",
        R"({"cmd":"keyFor","lang":"ug"})",
    };
    for (const char* request : requests) {
        SCOPED_TRACE(request);
        // A new App for each request, so a change made by one cannot be hidden by, or blamed on,
        // another.
        DiagRig rig;
        // Read directly and not through a request, so taking the snapshot does not depend on the
        // handler being tested.
        const Json before = diagState(rig.app);
        const Json storeBefore = rig.app.store.data;
        const Json answer = rig.ask(request);
        EXPECT_EQ(answer["ok"], false);
        EXPECT_TRUE(answer["error"].is_string());
        EXPECT_EQ(diagState(rig.app), before);
        EXPECT_EQ(rig.app.store.data, storeBefore);
    }
}

// A result the document would keep for ever must be one a run could produce: figures finite,
// from zero to 2^53 − 1, accuracy at most 100, counts whole, a known language.
TEST(Diagnostics, ImpossibleResultsAreRefused) {
    // The valid result that the rows start from; each of them replaces one field, so a refusal can
    // be traced to that field.
    const Json good = Json::parse(
        R"({"lang":"en","mode":"free","wpm":30,"acc":97,"errors":1,"chars":40,"seconds":20,)"
        R"("errorMap":{"a":{"hit":3,"miss":1}}})");
    struct Case {
        const char* name;
        const char* pointer;
        Json value;
    };
    // The rows sit just outside the limits where they can: 100.5 for accuracy, and 2^53 for
    // counts, one more than the highest allowed.
    const Case cases[] = {
        {"negative speed", "/wpm", -1},
        {"negative accuracy", "/acc", -0.5},
        {"accuracy above 100", "/acc", 100.5},
        {"negative seconds", "/seconds", -20},
        {"negative errors", "/errors", -1},
        {"negative characters", "/chars", -40},
        {"unsigned beyond a count", "/chars", std::numeric_limits<std::uint64_t>::max()},
        {"infinite speed", "/wpm", std::numeric_limits<double>::infinity()},
        {"not a number", "/seconds", std::numeric_limits<double>::quiet_NaN()},
        {"unknown language", "/lang", "xx"},
        {"negative misses", "/errorMap/a/miss", -2},
        // Beyond what a double counts exactly: the document could not give it back.
        {"speed of 1e300", "/wpm", 1e300},
        {"seconds of 1e300", "/seconds", 1e300},
        {"characters of 2^53", "/chars", std::int64_t{1} << 53},
        {"errors of 2^53", "/errors", std::int64_t{1} << 53},
        {"hits of 2^53", "/errorMap/a/hit", std::int64_t{1} << 53},
    };
    {
        DiagRig rig;
        const Json answer = rig.ask(Json{{"cmd", "recordSession"}, {"result", good}}.dump());
        ASSERT_EQ(answer["ok"], true) << answer;  // the rows below change one field of this
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DiagRig rig;
        Json result = good;
        // The pointer reaches nested fields too: "/errorMap/a/miss" changes the misses of one
        // letter and leaves its hits alone.
        result[Json::json_pointer(c.pointer)] = c.value;
        // Non-finite figures cannot be written as JSON; a program talking to the socket could
        // still send 1e999, which reads as infinity.
        std::string line = Json{{"cmd", "recordSession"}, {"result", result}}.dump();
        // Only the infinite speed takes this branch. 1e300 is finite, and the row with NaN seconds
        // keeps its speed of 30, so it is sent as dumped, with null for the seconds.
        if (!std::isfinite(result.value("wpm", 0.0)))
            line = std::string(R"({"cmd":"recordSession","result":{"lang":"en","mode":"free",)") +
                   R"("wpm":1e999,"acc":97,"errors":1,"chars":40,"seconds":20}})";
        const Json storeBefore = rig.app.store.data;
        const Json answer = rig.ask(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_EQ(rig.app.store.data, storeBefore);
    }
}

// Scripted keystrokes go by the rules of a real run's: the first is not timed, nor a gap over
// 2 s, pairs stay inside a word, and a key that gives nothing is no mix-up.
TEST(Diagnostics, RecordSessionTakesTheRunsKeystrokes) {
    DiagRig rig;
    const Json answer =
        rig.ask(R"({"cmd":"recordSession","result":{"lang":"ar","mode":"free","wpm":30,"acc":90,)"
                R"("errors":2,"chars":40,"seconds":20,"keys":[)"
                R"({"expected":"ف","typed":"ف","ms":null},{"expected":"ي","typed":"ي","ms":600},)"
                R"({"expected":" ","typed":" ","ms":120},{"expected":"ى","typed":"ي","ms":90},)"
                R"({"expected":"ى","typed":"","ms":80},{"expected":"ى","typed":"ى","ms":70},)"
                R"({"expected":"ف","typed":"ف","ms":2500},{"expected":"ي","typed":"ي"}]}})");
    ASSERT_EQ(answer["ok"], true) << answer;
    // Of eight keystrokes only two are timed: the second, 600 ms, and the space, 120 ms. The right
    // ى after 70 ms follows two failed tries at the same letter and leaves no time, the next gap
    // of 2500 ms is too long, and the last keystroke has no time at all.
    const Json store = rig.ask(R"({"cmd":"store"})")["store"];
    EXPECT_EQ(store["keyTimes"], (Json{{"ar",
                                        {{"ي", {{"n", 1}, {"ms", 600}, {"best", 600}}},
                                         {" ", {{"n", 1}, {"ms", 120}, {"best", 120}}}}}}));
    // Only the first two letters make a pair. The space is timed as a key but forms no pair with
    // the letter before it.
    EXPECT_EQ(store["pairTimes"], (Json{{"ar", {{"في", {{"n", 1}, {"ms", 600}, {"best", 600}}}}}}));
    // ى was missed twice, but the try that typed nothing does not count, which leaves one mix-up
    // with ي.
    EXPECT_EQ(store["mixups"], (Json{{"ar", {{"ى", {{"ي", 1}}}}}}));
}

TEST(Diagnostics, ImpossibleKeystrokesAreRefused) {
    struct Case {
        const char* name;
        Json keys;
    };
    // Each row breaks one rule. The typed text may be empty, as in the test above, but it may not
    // be absent, and the expected text must be a single character.
    const Case cases[] = {
        {"not a list", Json::object()},
        {"an entry that is no record", Json::array({"a"})},
        {"no expected character", Json::parse(R"([{"typed":"a","ms":1}])")},
        {"two expected characters", Json::parse(R"([{"expected":"ab","typed":"ab","ms":1}])")},
        {"more than a key gives", Json::parse(R"([{"expected":"a","typed":"abc","ms":1}])")},
        {"no typed text", Json::parse(R"([{"expected":"a","ms":1}])")},
        {"a negative time", Json::parse(R"([{"expected":"a","typed":"a","ms":-1}])")},
        {"a time as text", Json::parse(R"([{"expected":"a","typed":"a","ms":"1"}])")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DiagRig rig;
        Json result = Json::parse(R"({"lang":"en","mode":"free","wpm":30,"acc":97,"errors":1,)"
                                  R"("chars":40,"seconds":20})");
        // The result without "keys" is complete, so the list added here is the only thing that can
        // get it refused.
        result["keys"] = c.keys;
        const Json storeBefore = rig.app.store.data;
        const Json answer = rig.ask(Json{{"cmd", "recordSession"}, {"result", result}}.dump());
        EXPECT_EQ(answer["ok"], false);
        EXPECT_EQ(rig.app.store.data, storeBefore);
    }
}

// A real run typed through the window's key handler is recorded with its key times; an erase
// leaves none of them for the next start.
TEST(Diagnostics, ARunsKeyTimesAreStoredUntilAnErase) {
    DiagRig rig;
    rig.ask(R"({"cmd":"startPractice","opts":{"text":"hello world","lang":"en"}})");
    for (const char c : std::string("hello world")) {
        const std::string produced(1, c);
        // Builds the code of the physical key from the letter: 'h' gives "KeyH", and the blank
        // between the words gives "Space".
        const std::string code = c == ' ' ? "Space" : "Key" + std::string(1, c - 'a' + 'A');
        rig.app.handleKeyPress(KeyPress{code, produced, false, false, false, false});
        // The wait comes after the press, so it counts towards the next key: the 400 ms after an
        // "l" are charged to whatever follows it.
        rig.scheduler.advance(c == 'l' ? 400 : 100);
    }
    Json store = rig.ask(R"({"cmd":"store"})")["store"];
    // Nothing stops the run by hand: typing the last character ends it and records it. This must
    // hold before the key times mean anything.
    ASSERT_EQ(store["history"].size(), 1u);
    // Each key 100 ms after the one before, but 400 ms after an "l": "l" came after 100 ms
    // ("el", "rl") and after 400 ms ("ll").
    EXPECT_EQ(store["keyTimes"]["en"]["l"], (Json{{"n", 3}, {"ms", 200}, {"best", 200}}));
    EXPECT_EQ(store["pairTimes"]["en"]["ll"], (Json{{"n", 1}, {"ms", 400}, {"best", 400}}));

    rig.app.store.reset();
    MemoryStorage& storage = rig.storage;
    EXPECT_FALSE(storage.values.contains("zv-data"));
    // A second Store on the same storage stands for the next start. Reading the App's own document
    // would show only what is in memory, not what the erase left to be loaded.
    Store fresh{storage, rig.log};
    fresh.load();
    // The members must exist and be empty objects, so code that reads them after a fresh start
    // finds the usual shape.
    for (const char* member : {"keyTimes", "pairTimes", "mixups"}) {
        EXPECT_EQ(fresh.data[member], Json::object()) << member;
    }
}

}  // namespace
}  // namespace zv
