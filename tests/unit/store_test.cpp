/*
 * Runs the store's load, save and reset against an in-memory storage and log. Raw text is put
 * under the store's key, load merges it over DEFAULTS() into the public data member, and the
 * checks then compare that member, the stored bytes and the events raised. Fault switches on the
 * storage decide which operation fails, so each has to be set before the call it should affect and
 * cleared before the next one. What load found out about a document, readable or not, governs what
 * the later save or reset may do with it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/manual_scheduler.h"
#include "core/store.h"

namespace zv {
namespace {

// Every member the defaults know has the default's JSON type, at every level.
void expectDefaultTypes(const Json& data, const Json& defaults, const std::string& path = "") {
    // A fatal assertion in a helper leaves this call only, so the caller's loop goes on with its
    // next member. It also stops the walk before a non-object would be searched for names.
    ASSERT_EQ(data.type() == Json::value_t::object, defaults.is_object()) << path;
    for (auto it = defaults.begin(); it != defaults.end(); ++it) {
        const std::string at = path + "/" + it.key();
        // Has to be fatal: indexing a const Json with a name it lacks is undefined, so the lookup
        // below may run only once the member is known to exist.
        ASSERT_TRUE(data.contains(it.key())) << at;
        const Json& value = data[it.key()];
        // Numbers compare loosely because the parser picks integer, unsigned or floating type from
        // the spelling. A dailyGoalMin of 1e300 loads as a float where the default 10 is an
        // integer, and both count as numbers.
        if (it->is_number()) {
            EXPECT_TRUE(value.is_number()) << at;
        } else {
            EXPECT_EQ(value.type(), it->type()) << at;
        }
        // Only names found in the defaults are visited. A default that is an empty object, such as
        // "totals", therefore checks the member's own type and nothing about the entries inside
        // it.
        if (it->is_object()) expectDefaultTypes(value, *it, at);
    }
}

// One fresh store per test or case. The store works on the rig's own storage and log, so a test
// can flip a switch on them after construction; both are declared first because members are built
// in that order and destroyed in reverse.
struct StoreRig {
    MemoryStorage storage;
    MemoryLog log;
    Store store{storage, log};

    // Gives a reference to the live store.data, not a copy. A second load on the same rig changes
    // what an earlier result shows, so finish the checks on one document before loading the next.
    const Json& loadText(std::string text) {
        // Goes straight into the map instead of through the storage's write call, so
        // storage.writes stays at 0 and later counts what the store itself wrote.
        storage.values[std::string(Store::KEY)] = std::move(text);
        store.load();
        return store.data;
    }
};

TEST(Store, FirstStartGivesTheDefaultsAndWritesNothing) {
    StoreRig rig;
    rig.store.load();
    EXPECT_EQ(rig.store.data, DEFAULTS());
    EXPECT_EQ(rig.storage.writes, 0);
    std::vector<std::string> members;
    // Works only because DEFAULTS() hands out the same object on each call; iterators of two
    // different objects may not be compared. The expected names are not alphabetical, so Json has
    // to keep members in insertion order.
    for (auto it = DEFAULTS().begin(); it != DEFAULTS().end(); ++it) members.push_back(it.key());
    EXPECT_EQ(members, (std::vector<std::string>{"settings", "progress", "history", "errorMap",
                                                 "dailyMinutes", "streak", "achievements",
                                                 "customTexts", "goalToastDay", "totals",
                                                 "keyTimes", "pairTimes", "mixups", "adaptive"}));
}

TEST(Store, FreshDocumentIsSavedInDefaultMemberOrder) {
    StoreRig rig;
    rig.store.load();
    rig.store.save();
    // Compares the exact bytes, so a new default member, a changed default value or a different
    // order has to be carried into this text as well as into the name list of the test above.
    EXPECT_EQ(
        rig.storage.values["zv-data"],
        R"({"settings":{"lang":"ug","theme":"atlas","mode":"dark","sound":{"on":true,)"
        R"("type":"mech","volume":70},"fontSize":"normal","interfaceScale":100,"showKeyboard":true,)"
        R"("showLatinHints":true,"showFingers":true,"dailyGoalMin":10,"targetWpm":35,)"
        R"("voice":false,"voiceRate":160,"voiceWords":false},)"
        R"("progress":{"ug":{"lessons":{},"bestWpm":0},"ar":{"lessons":{},"bestWpm":0},)"
        R"("tr":{"lessons":{},"bestWpm":0},"en":{"lessons":{},"bestWpm":0}},)"
        R"("history":[],"errorMap":{"ug":{},"ar":{},"tr":{},"en":{}},"dailyMinutes":{},)"
        R"("streak":{"current":0,"best":0,"lastDay":""},"achievements":[],)"
        R"("customTexts":[],"goalToastDay":"","totals":{},"keyTimes":{},"pairTimes":{},)"
        R"("mixups":{},"adaptive":{}})");
}

// The deep merge of a saved document over the defaults.
TEST(Store, DeepMerge) {
    // Each case looks at one place of the merged document, named by a JSON pointer:
    // "/history/2/mode" is the mode of the third history entry.
    struct Case {
        const char* name;
        const char* stored;
        const char* pointer;
        Json expected;
    };
    // Objects merge member by member at each level, while a stored list replaces the default list
    // whole. A stored sound of {"volume":30} comes out as on true, type "mech", volume 30: only
    // the volume is the learner's, the other two come from the defaults. Members and languages the
    // defaults don't know stay as they were stored.
    const Case cases[] = {
        {"missing members gain defaults", R"({"history":[]})", "/goalToastDay", ""},
        {"missing list gains default", R"({"goalToastDay":"2026-01-01"})", "/customTexts",
         Json::array()},
        {"stored member kept", R"({"goalToastDay":"2026-01-01"})", "/goalToastDay", "2026-01-01"},
        {"partial settings keep the saved one", R"({"settings":{"lang":"tr"}})", "/settings/lang",
         "tr"},
        {"partial settings default the rest", R"({"settings":{"lang":"tr"}})", "/settings/theme",
         "atlas"},
        {"partial sound", R"({"settings":{"sound":{"volume":30}}})", "/settings/sound",
         Json{{"on", true}, {"type", "mech"}, {"volume", 30}}},
        {"history replaced whole",
         R"({"history":[{"date":"2026-01-01","lang":"en","mode":"free","wpm":20.5,"acc":90,)"
         R"("errors":1,"chars":40,"seconds":12.5},{"date":"2026-01-02","lang":"en","mode":"free",)"
         R"("wpm":21,"acc":91,"errors":1,"chars":40,"seconds":12},{"date":"2026-01-03","lang":"en",)"
         R"("mode":"test","wpm":22,"acc":92,"errors":0,"chars":41,"seconds":60}]})",
         "/history/2/mode", "test"},
        {"progress of one language kept", R"({"progress":{"tr":{"lessons":{"1-1":3}}}})",
         "/progress/tr", Json{{"lessons", {{"1-1", 3}}}, {"bestWpm", 0}}},
        {"other languages take their defaults", R"({"progress":{"tr":{"lessons":{"1-1":3}}}})",
         "/progress/ug", Json{{"lessons", Json::object()}, {"bestWpm", 0}}},
        {"unknown member kept", R"({"futureThing":{"a":[1,2,{"b":null}]}})", "/futureThing",
         Json{{"a", {1, 2, {{"b", nullptr}}}}}},
        {"extra language kept", R"({"progress":{"fr":{"bestWpm":12.5}}})", "/progress/fr/bestWpm",
         12.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreRig rig;
        const Json& data = rig.loadText(c.stored);
        // at() throws when the pointer leads nowhere. The exception ends the whole test, so the
        // cases after the failing one don't run.
        EXPECT_EQ(data.at(Json::json_pointer(c.pointer)), c.expected);
        expectDefaultTypes(data, DEFAULTS());
        EXPECT_EQ(rig.storage.writes, 0) << "nothing is written during load";
    }
}

TEST(Store, HistoryOfThreeEntriesLoadsAsExactlyThose) {
    StoreRig rig;
    const Json history = Json::parse(
        R"([{"date":"2026-01-01","lang":"en","mode":"free","wpm":20.5,"acc":90,"errors":1,)"
        R"("chars":40,"seconds":12.5},{"date":"2026-01-02","lang":"ug","mode":"lesson","wpm":21,)"
        R"("acc":91,"errors":1,"chars":40,"seconds":12},{"date":"2026-01-03","lang":"tr",)"
        R"("mode":"test","wpm":22,"acc":92,"errors":0,"chars":41,"seconds":60.1}])");
    // The braces build an object with the single member "history", since a pair that starts with a
    // string is read as name and value. The fractions 12.5, 20.5 and 60.1 must come through dump
    // and parse unchanged for the lists to be equal.
    const Json& data = rig.loadText(Json{{"history", history}}.dump());
    EXPECT_EQ(data["history"], history);
}

TEST(Store, UnknownMemberSurvivesLoadAndSave) {
    StoreRig rig;
    // "zz" stands before "settings" in the stored text, so finding "settings" first after the save
    // shows that the merge starts from the defaults' order and appends the rest. "later" covers an
    // unknown member inside a known record.
    rig.loadText(R"({"zz":{"keep":[1,"two"]},"settings":{"lang":"ar","later":true}})");
    rig.store.save();
    const Json saved = Json::parse(rig.storage.values["zv-data"]);
    EXPECT_EQ(saved["zz"], (Json{{"keep", {1, "two"}}}));
    EXPECT_EQ(saved["settings"]["later"], true);
    // Unknown members come after the known ones, in their saved order.
    EXPECT_EQ(saved.begin().key(), "settings");
}

// Documents that cannot be read at all give the defaults, and stay stored until the first save.
TEST(Store, UnreadableDocumentsGiveTheDefaults) {
    using namespace std::string_literals;
    // Some entries are valid JSON but no object, such as 42 or [1,2]. 1e400 is beyond the range of
    // a double, and the byte escapes are not valid UTF-8: ff and fe never occur in it, and ed a0
    // 80 would encode a surrogate. The s suffix keeps the length of texts with a NUL inside; a
    // plain literal would be cut at that byte when turned into a string.
    const std::string texts[] = {
        "", "not json", "42", "0", "null", "false", "\"\"", "[]", "[1,2]",
        "{\"settings\":", "{\"x\":1e400}", "{\"x\":\"\xff\xfe\"}", "{\"x\":\"\xed\xa0\x80\"}",
        // the reader would stop at a NUL as if the text ended there
        "{\"goalToastDay\":\"2026-01-01\"}\0junk the learner had"s, "{}\0"s, "{\"x\":\"a\0b\"}"s,
        // anything but white space after the value
        "{} {}", "{\"goalToastDay\":\"2026-01-01\"} x", "{}]"};
    for (const std::string& text : texts) {
        // PrintToString escapes control and non-ASCII bytes, which keeps the trace legible for
        // these texts.
        SCOPED_TRACE(testing::PrintToString(text));
        StoreRig rig;
        EXPECT_EQ(rig.loadText(text), DEFAULTS());
        EXPECT_EQ(rig.storage.values["zv-data"], text) << "untouched until the first save";
        rig.store.save();
        EXPECT_EQ(Json::parse(rig.storage.values["zv-data"]), DEFAULTS());
        EXPECT_EQ(rig.storage.values["zv-data.unreadable"], text) << "kept aside, not destroyed";
        // By now the main key holds a good document. Setting that aside again would replace the
        // learner's original bytes with the defaults, so the second save must leave the aside copy
        // alone.
        rig.store.save();
        EXPECT_EQ(rig.storage.values["zv-data.unreadable"], text) << "set aside once";
    }
}

// Documents written by something else: members of the wrong type never reach store.data.
TEST(Store, HostileDocumentsKeepEveryKnownMemberInItsType) {
    // Unlike the merge cases above, the stored text is a std::string here, because two of the
    // documents are put together at run time.
    struct Case {
        const char* name;
        std::string stored;
        const char* pointer;
        Json expected;
    };
    // 100000 lists inside each other, far more than code that recurses once per level can count on
    // having stack for. The cases using it expect the deep value to go while the members beside it
    // still load.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // A wrong type gives way to the default; a bad item in a list or keyed record is dropped.
    // Counts must be whole: 2.5 becomes 0, but 3.0 becomes 3. 2^53 is lowered to 9007199254740991,
    // up to which doubles hold each integer exactly, while 2^64-1 falls back to 0. Settings
    // numbers are not counts, so 1e300 stays. A record with some bad fields survives: {"hit":"1"}
    // turns into hit 0, miss 0, whereas the slot "b":3 disappears.
    const Case cases[] = {
        {"null settings", R"({"settings":null})", "/settings", DEFAULTS()["settings"]},
        {"text history", R"({"history":"x"})", "/history", Json::array()},
        {"number for a language", R"({"progress":{"tr":7}})", "/progress/tr",
         DEFAULTS()["progress"]["tr"]},
        {"list error map", R"({"errorMap":[1]})", "/errorMap", DEFAULTS()["errorMap"]},
        {"text streak count", R"({"streak":{"current":"9","best":4}})", "/streak",
         Json{{"current", 0}, {"best", 4}, {"lastDay", ""}}},
        {"list settings", R"({"settings":["ug"]})", "/settings/lang", "ug"},
        {"record where text belongs", R"({"settings":{"lang":{"x":1}}})", "/settings/lang", "ug"},
        {"text where boolean belongs", R"({"settings":{"showKeyboard":"no"}})",
         "/settings/showKeyboard", true},
        {"null where number belongs", R"({"settings":{"sound":{"volume":null}}})",
         "/settings/sound/volume", 70},
        {"fraction count", R"({"streak":{"current":2.5}})", "/streak/current", 0},
        {"whole float count", R"({"streak":{"current":3.0}})", "/streak/current", 3},
        {"huge count", R"({"streak":{"best":123456789012345678901234567890}})", "/streak/best", 0},
        {"huge unsigned count", R"({"streak":{"best":18446744073709551615}})", "/streak/best", 0},
        {"count of 2^53 held one below", R"({"streak":{"best":9007199254740992}})", "/streak/best",
         9007199254740991},
        {"whole float count of 2^53 held one below", R"({"streak":{"best":9007199254740992.0}})",
         "/streak/best", 9007199254740991},
        {"huge number kept as number", R"({"settings":{"dailyGoalMin":1e300}})",
         "/settings/dailyGoalMin", 1e300},
        {"bad history items dropped, bad fields defaulted",
         R"({"history":[1,"x",null,{"wpm":"fast","chars":12,"mode":"test"}]})", "/history",
         Json::array({{{"date", ""},
                       {"lang", ""},
                       {"mode", "test"},
                       {"wpm", 0},
                       {"acc", 0},
                       {"errors", 0},
                       {"chars", 12},
                       {"seconds", 0}}})},
        {"bad stars dropped", R"({"progress":{"en":{"lessons":{"1-1":2,"1-2":"x","1-3":2.5}}}})",
         "/progress/en/lessons", Json{{"1-1", 2}}},
        {"bad error slots dropped", R"({"errorMap":{"ug":{"a":{"hit":"1"},"b":3,"c":{"miss":2}}}})",
         "/errorMap/ug", Json{{"a", {{"hit", 0}, {"miss", 0}}}, {"c", {{"hit", 0}, {"miss", 2}}}}},
        {"bad error language dropped", R"({"errorMap":{"xx":5}})", "/errorMap",
         DEFAULTS()["errorMap"]},
        {"bad minutes dropped", R"({"dailyMinutes":{"2026-01-01":3.5,"2026-01-02":"x"}})",
         "/dailyMinutes", Json{{"2026-01-01", 3.5}}},
        {"bad achievements dropped", R"({"achievements":["first_step",3,null]})", "/achievements",
         Json::array({"first_step"})},
        {"bad custom texts dropped", R"({"customTexts":[[],{"name":"n","text":5}]})",
         "/customTexts", Json::array({{{"name", "n"}, {"lang", ""}, {"text", ""}}})},
        {"deep nesting dropped", R"({"zz":)" + deep + R"(,"goalToastDay":"2026-01-01"})",
         "/goalToastDay", "2026-01-01"},
        {"deep nesting in a known member", R"({"settings":{"lang":"en","x":)" + deep + "}}",
         "/settings/lang", "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreRig rig;
        const Json& data = rig.loadText(c.stored);
        EXPECT_EQ(data.at(Json::json_pointer(c.pointer)), c.expected);
        expectDefaultTypes(data, DEFAULTS());
        rig.store.save();  // and what loaded can be saved and loaded again unchanged
        // Has to be a copy, as the load below overwrites store.data. Equality afterwards means the
        // repair is stable: a value already corrected, such as the lowered 2^53, isn't changed a
        // second time.
        const Json saved = rig.store.data;
        rig.store.load();
        EXPECT_EQ(rig.store.data, saved);
    }
}

TEST(Store, WhiteSpaceAroundTheDocumentIsReadable) {
    StoreRig rig;
    // Space, tab, line feed and carriage return are the four characters JSON allows around a
    // value, so these trailing bytes pass where "{} x" is refused.
    EXPECT_EQ(rig.loadText(" \n\t{\"goalToastDay\":\"2026-01-01\"}\r\n ")["goalToastDay"],
              "2026-01-01");
}

// A name given twice keeps its first place and its last value, whatever the record's size.
TEST(Store, RepeatedNamesKeepTheirFirstPlaceAndLastValue) {
    // With 0 the record has just the two dates, with 40 it has 42 members, so a lookup that works
    // differently for small and large records is checked on both sides.
    for (int before : {0, 40}) {
        SCOPED_TRACE(before);
        std::string days;
        // Names run from 1990-01-100 to 1990-01-139, all distinct. Each ends with its own comma,
        // so the text joins the dates that follow and stays valid when nothing is added.
        for (int d = 0; d < before; ++d) days += "\"1990-01-" + std::to_string(100 + d) + "\":1,";
        StoreRig rig;
        const Json& data = rig.loadText(R"({"goalToastDay":"a","zz":1,"dailyMinutes":{)" + days +
                                        R"("2026-01-01":1,"2026-01-02":2,"2026-01-01":3}, "zz":2,)"
                                        R"("goalToastDay":"b"})");
        EXPECT_EQ(data["goalToastDay"], "b");
        EXPECT_EQ(data["zz"], 2);
        const Json& minutes = data["dailyMinutes"];
        // Three entries follow the filler but one name repeats, hence before + 2. Fatal, since the
        // steps back from the end below need two members to exist.
        ASSERT_EQ(minutes.size(), static_cast<std::size_t>(before + 2));
        auto last = minutes.end();
        // Walking backwards, 01-02 comes last and 01-01 before it. The repeat thus changed the
        // value from 1 to 3 without moving the member to the end, and after the second step the
        // iterator stands on that value.
        EXPECT_EQ((--last).key(), "2026-01-02");
        EXPECT_EQ((--last).key(), "2026-01-01");
        EXPECT_EQ(*last, 3);
    }
}

// A large record keeps its members in their stored order through load and save.
TEST(Store, LargeRecordsKeepTheirOrder) {
    std::string stored = R"({"zz":{)";
    std::vector<std::string> names;
    for (int k = 0; k < 5000; ++k) {
        // 7919 shares no factor with 5000, so the 5000 names are all different: m0, m2919, m838,
        // m3757 and so on. A repeat would merge two members and break the comparison with names.
        names.push_back("m" + std::to_string((k * 7919) % 5000));  // not in sorted order
        stored += (k ? "," : "") + ("\"" + names.back() + "\":" + std::to_string(k));
    }
    stored += R"(},"dailyMinutes":{"2026-03-02":1,"2026-01-05":2,"2026-02-01":3}})";
    StoreRig rig;
    rig.loadText(stored);
    rig.store.save();
    const Json saved = Json::parse(rig.storage.values["zv-data"]);
    std::vector<std::string> order;
    for (auto it = saved["zz"].begin(); it != saved["zz"].end(); ++it) order.push_back(it.key());
    EXPECT_EQ(order, names);
    EXPECT_EQ(saved["dailyMinutes"].dump(), R"({"2026-03-02":1,"2026-01-05":2,"2026-02-01":3})");
}

// A document that exists but cannot be read (no permission, locked by another program) is not a
// missing one: it is kept aside before the first save, or not overwritten at all.
TEST(Store, DocumentThatCannotBeReadIsNeverOverwritten) {
    const std::string stored = R"({"goalToastDay":"2026-01-01","history":[]})";
    {
        StoreRig rig;
        rig.storage.failReads = true;
        // The stored text is good JSON; only the read fails. The defaults in memory therefore say
        // nothing about the document, which may still hold all of the learner's work.
        EXPECT_EQ(rig.loadText(stored), DEFAULTS());
        // Reading works again before the save, yet the document is still set aside: what happened
        // at load decides, not whether the storage has recovered since.
        rig.storage.failReads = false;
        EXPECT_TRUE(rig.store.save());
        EXPECT_EQ(rig.storage.values["zv-data.unreadable"], stored);
        EXPECT_EQ(Json::parse(rig.storage.values["zv-data"]), DEFAULTS());
    }
    {
        StoreRig rig;
        rig.storage.failReads = true;
        rig.storage.failPreserve = true;  // it cannot even be moved aside
        int failures = 0;
        rig.store.saveFailed.add([&] { ++failures; });
        rig.loadText(stored);
        // While the old document can't be moved away, each save gives up before writing and raises
        // saveFailed again, which makes two failures and no writes for two calls.
        EXPECT_FALSE(rig.store.save());
        EXPECT_FALSE(rig.store.save());
        EXPECT_EQ(rig.storage.values["zv-data"], stored);
        EXPECT_EQ(rig.storage.writes, 0);
        EXPECT_EQ(failures, 2);
    }
}

TEST(Store, ReadableDocumentsAreNotSetAside) {
    StoreRig rig;
    // A member of the wrong type is repaired in memory, but the document as a whole was readable,
    // so the save may replace it without keeping a copy.
    rig.loadText(R"({"settings":null})");
    rig.store.save();
    // Asks with contains() because indexing the map would create the very key that must be absent.
    EXPECT_FALSE(rig.storage.values.contains("zv-data.unreadable"));
    rig.storage.values.erase("zv-data");
    rig.store.load();  // nothing stored at all
    rig.store.save();
    EXPECT_FALSE(rig.storage.values.contains("zv-data.unreadable"));
}

TEST(Store, FailedSaveIsLoggedAndTheDocumentStays) {
    StoreRig rig;
    rig.store.load();
    rig.store.data["goalToastDay"] = "2026-03-07";
    int failures = 0;
    rig.store.saveFailed.add([&] { ++failures; });
    rig.storage.failWrites = true;
    // The edit above went straight into data and doesn't count as dirty. The flag turns true when
    // a save fails and false again when one succeeds.
    EXPECT_FALSE(rig.store.dirty());
    EXPECT_FALSE(rig.store.save());
    EXPECT_TRUE(rig.store.dirty()) << "memory holds what the disk lacks";
    EXPECT_EQ(rig.store.data["goalToastDay"], "2026-03-07");
    ASSERT_EQ(rig.log.lines.size(), 1u);
    EXPECT_EQ(failures, 1);
    rig.storage.failWrites = false;
    EXPECT_TRUE(rig.store.save());
    EXPECT_FALSE(rig.store.dirty());
    // Still 1: the successful retry raises no further failure.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Json::parse(rig.storage.values["zv-data"])["goalToastDay"], "2026-03-07");
}

TEST(Store, ResetRemovesTheDocumentAndAsksForAFreshBoot) {
    StoreRig rig;
    rig.loadText(R"({"goalToastDay":"2026-01-01"})");
    int reboots = 0;
    // The handler only counts here. The test plays the restart itself with the load further down,
    // which finds nothing stored and ends at the defaults.
    rig.store.onReset = [&] { ++reboots; };
    EXPECT_TRUE(rig.store.reset());
    EXPECT_EQ(reboots, 1);
    EXPECT_FALSE(rig.storage.read("zv-data").text.has_value());
    EXPECT_TRUE(rig.store.keptAside().empty());
    rig.store.load();
    EXPECT_EQ(rig.store.data, DEFAULTS());
}

// The learner hears where an unreadable document lies at load, and where the first save put it.
TEST(Store, AnUnreadableDocumentIsReportedWithWhereItIs) {
    StoreRig rig;
    std::vector<std::string> found, moved;
    // Both handlers have to be in place before the text is loaded, because unreadableFound is
    // raised during load itself. The in-memory storage reports its keys as the paths.
    rig.store.unreadableFound.add([&](const std::string& path) { found.push_back(path); });
    rig.store.movedAside.add([&](const std::string& path) { moved.push_back(path); });
    rig.loadText("{\"history\":[1,");
    EXPECT_EQ(found, (std::vector<std::string>{"zv-data"}));
    EXPECT_TRUE(moved.empty()) << "nothing is moved before the first save";
    EXPECT_TRUE(rig.store.save());
    EXPECT_TRUE(rig.store.save());
    EXPECT_EQ(moved, (std::vector<std::string>{"zv-data.unreadable"})) << "moved once";
    EXPECT_EQ(rig.store.keptAside(), moved);

    rig.loadText(R"({"history":[]})");
    EXPECT_EQ(found.size(), 1u) << "a readable document is not reported";
}

// An erase never deletes a document the program could not read, and never reboots over a
// document that is still there.
TEST(Store, ResetKeepsUnreadableDocumentsAndFailsWhereNothingCanBeRemoved) {
    // erased is the expected result of reset() and also settles the events: true means one onReset
    // and no eraseFailed, false the reverse.
    struct Case {
        const char* name;
        std::string stored;
        bool failReads, failPreserve, failRemoves;
        bool erased;
        std::vector<std::string> left;  // keys stored afterwards
    };
    const std::string good = R"({"goalToastDay":"2026-01-01"})";
    // An unreadable document counts as erased once it has been moved aside, so the reset succeeds
    // with "zv-data.unreadable" left over. If the move or the removal fails, the document stays
    // under its own key and the reset reports failure.
    const std::vector<Case> cases = {
        {"not JSON", "{\"a\":", false, false, false, true, {"zv-data.unreadable"}},
        {"cannot be opened", good, true, false, false, true, {"zv-data.unreadable"}},
        {"cannot be moved aside", "{\"a\":", false, true, false, false, {"zv-data"}},
        {"a readable one in a read-only folder", good, false, false, true, false, {"zv-data"}},
        {"a readable one", good, false, false, false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreRig rig;
        // Reads fail during the load only. The other two switches are set after it, so they act on
        // the reset alone.
        rig.storage.failReads = c.failReads;
        rig.loadText(c.stored);
        rig.storage.failReads = false;
        rig.storage.failPreserve = c.failPreserve;
        rig.storage.failRemoves = c.failRemoves;
        int reboots = 0, failures = 0;
        rig.store.onReset = [&] { ++reboots; };
        rig.store.eraseFailed.add([&] { ++failures; });
        EXPECT_EQ(rig.store.reset(), c.erased);
        EXPECT_EQ(reboots, c.erased ? 1 : 0);
        EXPECT_EQ(failures, c.erased ? 0 : 1);
        std::vector<std::string> left;
        for (const auto& [key, text] : rig.storage.values) left.push_back(key);
        EXPECT_EQ(left, c.left);
        // Whichever key remains, it must hold the original bytes. With nothing left there is no
        // front() to look at.
        if (!c.left.empty()) EXPECT_EQ(rig.storage.values.at(c.left.front()), c.stored);
    }
}

// The running totals per language: kept whole when they fit, their odd fields and entries
// dropped like any keyed record's, and an older document without them loads unchanged.
TEST(StoreTotals, RunningTotalsConformLikeAnyKeyedRecord) {
    StoreRig rig;
    const Json& data =
        rig.loadText(R"({"totals":{"en":{"runs":600,"chars":60000,"seconds":36000.5},)"
                     R"("tr":{"runs":"9","chars":1.5,"seconds":"x"},"ug":7,"xx":{"runs":2}}})");
    // Seconds may be fractional, while runs and chars are counts, which is why the 1.5 chars of
    // "tr" below become 0.
    EXPECT_EQ(data["totals"]["en"], (Json{{"runs", 600}, {"chars", 60000}, {"seconds", 36000.5}}));
    EXPECT_EQ(data["totals"]["tr"], (Json{{"runs", 0}, {"chars", 0}, {"seconds", 0}}));
    // The default for totals is an empty object, so a bad language entry has nothing to fall back
    // on and is dropped; the same 7 under progress would give that language's default record.
    EXPECT_FALSE(data["totals"].contains("ug"));
    EXPECT_EQ(data["totals"]["xx"]["runs"], 2) << "a later language's entry is kept";

    // Refers to the same store.data as the earlier reference, so from here on both show the second
    // document. The checks on the first have to stay above this load.
    const Json& older =
        rig.loadText(R"({"history":[{"date":"2026-03-01","lang":"en","chars":40}]})");
    EXPECT_EQ(older["totals"], Json::object());
    EXPECT_EQ(older["history"].size(), 1u);
}

}  // namespace
}  // namespace zv
