/*
 * Checks how the app exports its history, backs up its document and restores it, with storage,
 * files and clock held in memory. DataRig stores a document, boots an App on it and catches the
 * reboot that a restore asks for; finishReboot then builds a new App and hands it to the caught
 * continuation, so a finished restore can be checked only after that call. The tests for refusals
 * take a snapshot first and compare afterwards, since a refused file must leave document, storage
 * and interface alone. A fixed document and clock let names, toasts and saved text be compared
 * exactly.
 */
#include "app/data_files.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/app.h"
#include "app/diagnostics.h"
#include "fakes.h"
#include "i18n/strings.h"
#include "progress/history_csv.h"

namespace zv {
namespace {

// The store's storage in memory, where writes under one key alone can be made to fail: a disk
// that takes the copy before a restore and then refuses the document itself.
class Disk final : public Storage {
public:
    StoredText read(std::string_view key) override { return memory.read(key); }
    bool write(std::string_view key, std::string_view text) override {
        // The key must match in full, so with failKey at "zv-data" a copy under
        // "zv-data.before-restore-20260307-120000" still goes through to memory.
        if (key == failKey) return false;
        return memory.write(key, text);
    }
    bool remove(std::string_view key) override { return memory.remove(key); }
    std::optional<std::string> preserve(std::string_view key) override {
        return memory.preserve(key);
    }
    std::string locationOf(std::string_view key) const override {
        // The location follows from the key alone, so a test can predict the path in a toast:
        // "zv-data" gives "/data/zv-data.json".
        return "/data/" + std::string(key) + ".json";
    }
    std::vector<std::string> keptAside(std::string_view key) const override {
        return memory.keptAside(key);
    }

    // Open to the tests, which seed and read it directly; a direct change to its values passes by
    // failKey.
    MemoryStorage memory;
    std::string failKey;
};

// A document with something in every member a backup must bring back, and a member of a later
// version.
const Json LEARNER = loadDocument(R"({
    "settings":{"lang":"en","theme":"anar","mode":"light","sound":{"on":false,"type":"soft","volume":35}},
    "progress":{"ug":{"lessons":{"ug-1":3},"bestWpm":41.5}},
    "history":[{"date":"2026-03-01","lang":"ug","mode":"lesson","wpm":38.2,"acc":97.1,"errors":4,"chars":210,"seconds":66.1},
               {"date":"2026-03-06","lang":"ar","mode":"free","wpm":44,"acc":99,"errors":1,"chars":250,"seconds":68}],
    "errorMap":{"ug":{"ئ":{"hit":30,"miss":2}}},
    "dailyMinutes":{"2026-03-01":1.1,"2026-03-06":1.13},
    "streak":{"current":1,"best":4,"lastDay":"2026-03-06"},
    "achievements":["first_step","linguist"],
    "customTexts":[{"name":"Poem, \"first\"","lang":"ug","text":"ئۆز تېكىستىم"}],
    "goalToastDay":"2026-03-06",
    "totals":{"ug":{"runs":12,"chars":2400,"seconds":700.5}},
    "fromALaterVersion":{"kept":[1,2]}
})");

// An App over memory, booted again in place when it asks to be, as the host does.
struct DataRig {
    // The fakes are declared before app because members are destroyed in reverse order: the App
    // goes first, while what it was built over still stands. They also outlive a reboot, so the
    // new App finds the storage and files the last one left.
    ManualScheduler scheduler;
    ManualClock clock;  // 7 March 2026, noon
    Disk disk;
    MemoryLog log;
    testing::NoOpener opener;
    MemoryFiles files;
    std::unique_ptr<App> app;
    // Holds the continuation between the request for a reboot and finishReboot; a value here is
    // how the tests see that a reboot was asked for.
    std::optional<std::function<void(App&)>> pendingReboot;
    int reboots = 0;

    explicit DataRig(const Json& stored = LEARNER) {
        // The text goes in before boot(), so the App loads it like a document saved by an earlier
        // run.
        disk.memory.values["zv-data"] = stored.dump();
        boot();
    }

    void boot() {
        app = std::make_unique<App>(Platform{scheduler, clock, disk, log, opener, &files});
        // Set anew on every App, and before it boots. The callback only stores the continuation:
        // booting here would destroy the App while its own restore() is still running.
        app->rebootWith = [this](std::function<void(App&)> then) {
            pendingReboot = std::move(then);
        };
        app->boot();
    }

    // What the host does once the call that asked for a reboot has returned.
    void finishReboot() {
        // A fatal failure here leaves only this helper, not the test that called it; the early
        // return keeps the empty optional from being read.
        ASSERT_TRUE(pendingReboot.has_value()) << "no reboot was asked for";
        // The continuation is moved out and the optional cleared before booting. A moved-from
        // function would still count as a value, and a later reset would wipe a reboot asked for
        // by the new App.
        auto then = std::move(*pendingReboot);
        pendingReboot.reset();
        boot();
        // The continuation gets the new App, so a toast it raises lands in the shell that toasts()
        // reads from here on.
        then(*app);
        ++reboots;
    }

    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        for (const Toast& toast : app->shell.toasts()) out.push_back(toast.msg);
        return out;
    }

    // Walks a sorted map, so a name comes before the same name with a suffix. The test of two
    // restores in one second relies on that order.
    std::vector<std::string> keptBeforeRestore() const {
        std::vector<std::string> out;
        for (const auto& [key, text] : disk.memory.values) {
            if (key.starts_with("zv-data.before-restore-")) out.push_back(key);
        }
        return out;
    }

    // Request and answer both pass through text, so the hook is tried with what a caller outside
    // the program would send.
    Json ask(const Json& request) { return Json::parse(handleDiagRequest(*app, request.dump())); }
};

// Builds the expected toast: the translated sentence, a line break, and the path between
// left-to-right marks, which keep its parts in order inside a right-to-left interface such as
// Uyghur.
std::string withPath(Lang lang, std::string_view key, const std::string& path) {
    return t(lang, key) + "\n\u200E" + path + "\u200E";
}

TEST(DataFiles, DefaultNamesCarryTheCalendarsDay) {
    DataRig rig;
    EXPECT_EQ(rig.app->dataFiles.backupFileName(), "zentavo-2026-03-07.json");
    EXPECT_EQ(rig.app->dataFiles.historyFileName(), "zentavo-history-2026-03-07.csv");
    // March 7 plus 300 days is January 1 of the next year, so the second name checks the change of
    // year and the zeros that pad month and day.
    rig.clock.addDays(300);
    EXPECT_EQ(rig.app->dataFiles.backupFileName(), "zentavo-2027-01-01.json");
}

TEST(DataFiles, ExportWritesTheHistoryAndSaysWhere) {
    DataRig rig;
    const DataResult done = rig.app->dataFiles.exportHistory("/home/me/Documents/runs.csv");
    EXPECT_TRUE(done.ok);
    // The expected text comes from historyCsv on the same document, so this checks that the export
    // hands it over unchanged, not what its columns hold.
    EXPECT_EQ(rig.files.files.at("/home/me/Documents/runs.csv"), historyCsv(LEARNER));
    EXPECT_EQ(rig.toasts().back(),
              withPath(Lang::en, "toast.historyExported", "/home/me/Documents/runs.csv"));
}

// The CSV is for spreadsheets, not for the eye: its numbers are the same in every interface.
TEST(DataFiles, TheExportIsTheSameInEveryInterfaceLanguage) {
    std::optional<std::string> first;
    for (Lang lang : ALL_LANGS) {
        SCOPED_TRACE(langCode(lang));
        Json doc = LEARNER;
        doc["settings"]["lang"] = langCode(lang);
        // Both figures are large enough to be grouped, and the speed has a fraction: Turkish
        // notation would be 1.234,5, whose comma would split the field.
        doc["history"][0]["wpm"] = 1234.5;
        doc["history"][0]["chars"] = 12345;
        DataRig rig(doc);
        ASSERT_TRUE(rig.app->dataFiles.exportHistory("/out.csv").ok);
        const std::string csv = rig.files.files.at("/out.csv");
        // The commas on both sides pin the whole field, so a grouped 1,234.5 would not match.
        EXPECT_NE(csv.find(",1234.5,"), std::string::npos) << csv;
        EXPECT_NE(csv.find(",12345,"), std::string::npos) << csv;
        // The first language sets the text that the following ones must equal byte for byte.
        if (!first) first = csv;
        EXPECT_EQ(csv, *first);
    }
}

TEST(DataFiles, AWriteThatFailsIsToldAndReportsIt) {
    DataRig rig;
    rig.files.failWrites = true;
    struct Case {
        const char* name;
        std::function<DataResult(DataFiles&)> act;
        std::string_view toast;
    };
    // Both actions share the error code, and only the toast tells which one failed, so each row
    // carries its own toast key.
    for (const Case& c : {Case{"export", [](DataFiles& d) { return d.exportHistory("/ro/h.csv"); },
                               "toast.exportFailed"},
                          Case{"backup", [](DataFiles& d) { return d.backup("/ro/h.csv"); },
                               "toast.backupFailed"}}) {
        SCOPED_TRACE(c.name);
        const DataResult done = c.act(rig.app->dataFiles);
        EXPECT_FALSE(done.ok);
        EXPECT_EQ(done.error, "writeFailed");
        EXPECT_EQ(rig.toasts().back(), withPath(Lang::en, c.toast, "/ro/h.csv"));
        EXPECT_EQ(rig.app->shell.toasts().back().icon, DataFiles::ICON_FAILED);
    }
}

TEST(DataFiles, ABackupRestoredGivesBackTheSameDocumentMemberForMember) {
    DataRig rig;
    ASSERT_TRUE(rig.app->dataFiles.backup("/usb/zentavo-2026-03-07.json").ok);
    const std::string backup = rig.files.files.at("/usb/zentavo-2026-03-07.json");
    EXPECT_EQ(backup, LEARNER.dump()) << "the document as the store saves it";
    EXPECT_EQ(rig.toasts().back(),
              withPath(Lang::en, "toast.backedUp", "/usb/zentavo-2026-03-07.json"));

    // Later the learner records a run and changes the language.
    SessionResult run;
    run.lang = "tr";
    run.mode = "free";
    run.wpm = 80;
    run.acc = 90;
    run.chars = 300;
    run.seconds = 60;
    // The run and the language change set the current document apart from the backup; saving puts
    // that state on disk, where the restore must find it and keep it.
    rig.app->recordSession(run);
    rig.app->store.data["settings"]["lang"] = "tr";
    ASSERT_TRUE(rig.app->store.save());
    const std::string beforeRestore = rig.disk.memory.values.at("zv-data");

    const DataResult done = rig.app->dataFiles.restore("/usb/zentavo-2026-03-07.json");
    ASSERT_TRUE(done.ok) << done.error;
    rig.finishReboot();

    const Json& restored = rig.app->store.data;
    // Sizes are compared first because the loop walks only LEARNER's members and would miss an
    // extra one in the restored document.
    ASSERT_EQ(restored.size(), LEARNER.size());
    for (auto it = LEARNER.begin(); it != LEARNER.end(); ++it) {
        EXPECT_EQ(restored.at(it.key()), it.value()) << it.key();
    }
    EXPECT_EQ(restored.dump(), LEARNER.dump()) << "members in the same order";
    EXPECT_EQ(rig.disk.memory.values.at("zv-data"), LEARNER.dump()) << "saved";
    EXPECT_FALSE(rig.app->store.dirty());

    // The document it replaced is kept beside the data file, and the new interface says where,
    // in the restored document's language.
    const std::string key = "zv-data.before-restore-20260307-120000";
    // The time in the key is the rig's clock, noon on 7 March 2026, and the list must hold exactly
    // this one copy.
    EXPECT_EQ(rig.keptBeforeRestore(), std::vector<std::string>{key});
    EXPECT_EQ(rig.disk.memory.values.at(key), beforeRestore);
    EXPECT_EQ(rig.toasts().back(), withPath(Lang::en, "toast.restored", "/data/" + key + ".json"));
    // The language was Turkish just before the restore, so English shows that the new App took its
    // language from the restored document.
    EXPECT_EQ(rig.app->shell.uiLang(), Lang::en);
}

TEST(DataFiles, TheKeptCopyRestoresWhatTheRestoreReplaced) {
    DataRig rig;
    ASSERT_TRUE(rig.app->dataFiles.backup("/b.json").ok);
    // A best streak of 99 instead of 4 sets the current document apart from the backup, so the
    // last comparison can tell which of the two came back.
    rig.app->store.data["streak"]["best"] = 99;
    ASSERT_TRUE(rig.app->store.save());
    const Json replaced = rig.app->store.data;

    ASSERT_TRUE(rig.app->dataFiles.restore("/b.json").ok);
    rig.finishReboot();
    // The clock moves only by hand and stands still here, so both copies would get the same timed
    // name.
    ASSERT_TRUE(rig.app->dataFiles.restore("/b.json").ok) << "a second restore in the same second";
    rig.finishReboot();
    const std::vector<std::string> kept = rig.keptBeforeRestore();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1], kept[0] + "-2") << "never over the first copy";

    // kept[0] comes from the first restore and holds the streak of 99, while kept[1] holds the
    // document already restored. Offered as a file, the first copy must work like any backup.
    rig.files.files["/undo.json"] = rig.disk.memory.values.at(kept[0]);
    ASSERT_TRUE(rig.app->dataFiles.restore("/undo.json").ok);
    rig.finishReboot();
    EXPECT_EQ(rig.app->store.data, replaced);
}

// What a refusal must leave alone: the document in memory and on disk, every stored value, and
// the interface (no reboot).
struct Untouched {
    Json document;
    std::map<std::string, std::string, std::less<>> stored;
    // Counting writes catches one that puts back the same text, which comparing the stored values
    // would miss.
    int writes;
};

// Copies everything by value, so later changes do not reach it. It belongs after the test's own
// preparations, or those would be reported as changes.
Untouched snapshot(const DataRig& rig) {
    return {rig.app->store.data, rig.disk.memory.values, rig.disk.memory.writes};
}

// Also demands that no copy from a restore exists, so it suits only a rig that has not restored
// anything yet.
void expectUntouched(const DataRig& rig, const Untouched& before) {
    EXPECT_EQ(rig.app->store.data, before.document);
    EXPECT_EQ(rig.disk.memory.values, before.stored);
    EXPECT_EQ(rig.disk.memory.writes, before.writes);
    EXPECT_FALSE(rig.pendingReboot.has_value());
    EXPECT_TRUE(rig.keptBeforeRestore().empty());
}

TEST(DataFiles, FilesThatAreNoBackupAreRefusedAndChangeNothing) {
    struct Case {
        const char* name;
        std::optional<std::string> bytes;  // nothing: no file by that name
        bool unreadable;
        std::string error;
        std::string_view toast;
    };
    // Well formed and with a history list, so only its size can get it refused: the padding alone
    // fills the limit, and the text around it goes over.
    const std::string big =
        R"({"history":[],"pad":")" + std::string(DataFiles::MAX_BACKUP_BYTES, 'x') + "\"}";
    const std::vector<Case> cases{
        {"not JSON", "Date,Speed\n2026-03-01,40\n", false, "notJson", "toast.restoreNotJson"},
        {"a list", R"([{"history":[]}])", false, "notObject", "toast.restoreNotObject"},
        {"a text", R"("a backup")", false, "notObject", "toast.restoreNotObject"},
        {"a record of another shape", R"({"name":"notes","items":[]})", false, "otherShape",
         "toast.restoreOtherShape"},
        {"a known member of another type", R"({"history":"none"})", false, "otherShape",
         "toast.restoreOtherShape"},
        {"over 32 MiB", big, false, "tooLarge", "toast.restoreTooLarge"},
        {"unreadable", LEARNER.dump(), true, "unreadable", "toast.restoreUnreadable"},
        {"missing", std::nullopt, false, "unreadable", "toast.restoreUnreadable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataRig rig;
        rig.app->store.data["settings"]["lang"] = "ug";  // the toast in the learner's language
        const std::string path = "/home/me/file";
        if (c.bytes) rig.files.files[path] = *c.bytes;
        // The bytes are a valid backup, so this row fails on reading and not on content.
        if (c.unreadable) rig.files.unreadable.insert(path);
        // Taken after the language change, which exists only in memory: document and stored text
        // already differ here, and both must stay as they are.
        const Untouched before = snapshot(rig);

        // The preview and the restore must refuse the same file with the same code.
        const RestorePreview preview = rig.app->dataFiles.inspect(path);
        EXPECT_FALSE(preview.result.ok);
        EXPECT_EQ(preview.result.error, c.error);
        const DataResult done = rig.app->dataFiles.restore(path);
        EXPECT_FALSE(done.ok);
        EXPECT_EQ(done.error, c.error);

        expectUntouched(rig, before);
        EXPECT_EQ(rig.toasts().back(), withPath(Lang::ug, c.toast, path));
        EXPECT_EQ(rig.app->shell.toasts().back().icon, DataFiles::ICON_FAILED);
    }
}

TEST(DataFiles, NothingIsRestoredWhenTheCurrentDocumentCannotBeKept) {
    DataRig rig;
    // The defaults make a valid backup, so the refusal can come only from the copy that fails.
    rig.files.files["/b.json"] = DEFAULTS().dump();
    const Untouched before = snapshot(rig);
    rig.disk.memory.failWrites = true;  // a read-only data folder
    const DataResult done = rig.app->dataFiles.restore("/b.json");
    EXPECT_FALSE(done.ok);
    EXPECT_EQ(done.error, "keepFailed");
    expectUntouched(rig, before);
    // The toast names the data file and not the backup, because it is the current document that
    // could not be kept.
    EXPECT_EQ(rig.toasts().back(),
              withPath(Lang::en, "toast.restoreKeepFailed", "/data/zv-data.json"));
}

TEST(DataFiles, NothingIsRestoredWhenTheRestoredDocumentCannotBeSaved) {
    DataRig rig;
    rig.files.files["/b.json"] = DEFAULTS().dump();
    const Untouched before = snapshot(rig);
    rig.disk.failKey = "zv-data";  // the copy is written, the document is not
    const DataResult done = rig.app->dataFiles.restore("/b.json");
    EXPECT_FALSE(done.ok);
    EXPECT_EQ(done.error, "saveFailed");
    // A copy was written before it was taken away, so the number of writes is left out and the
    // rest is compared here instead of through expectUntouched.
    EXPECT_EQ(rig.app->store.data, before.document);
    EXPECT_EQ(rig.disk.memory.values, before.stored) << "the copy taken away again";
    EXPECT_FALSE(rig.pendingReboot.has_value());
    EXPECT_EQ(rig.toasts().back(),
              withPath(Lang::en, "toast.restoreSaveFailed", "/data/zv-data.json"));
}

TEST(DataFiles, InspectSumsUpTheBackupWithoutChangingAnything) {
    // The rig holds only defaults, so the figures must come from the file: two runs, two days, one
    // own text, two achievements and the last day.
    DataRig rig(DEFAULTS());
    rig.files.files["/b.json"] = LEARNER.dump();
    const Untouched before = snapshot(rig);
    const RestorePreview preview = rig.app->dataFiles.inspect("/b.json");
    ASSERT_TRUE(preview.result.ok);
    EXPECT_EQ(preview.summary, (BackupSummary{2, 2, 1, 2, "2026-03-06"}));
    expectUntouched(rig, before);
}

TEST(DataFiles, TheSummaryIsWrittenAsTheInterfaceWritesNumbers) {
    struct Case {
        Lang lang;
        std::string runs;
    };
    // 1234 is just long enough for a thousands mark: Turkish puts a dot, English a comma, Uyghur
    // and Arabic none.
    for (const Case& c : {Case{Lang::ug, "1234"}, Case{Lang::ar, "1234"}, Case{Lang::tr, "1.234"},
                          Case{Lang::en, "1,234"}}) {
        SCOPED_TRACE(langCode(c.lang));
        Json doc = DEFAULTS();
        doc["settings"]["lang"] = langCode(c.lang);
        DataRig rig(doc);
        const std::string text = rig.app->dataFiles.summaryText({1234, 12, 3, 5, "2026-03-06"});
        EXPECT_EQ(text, t(c.lang, "settings.restoreSummary",
                          {{"runs", c.runs},
                           {"days", "12"},
                           {"texts", "3"},
                           {"achievements", "5"},
                           {"day", "\u200E2026-03-06\u200E"}}));
    }
    DataRig rig;
    EXPECT_NE(rig.app->dataFiles.summaryText({}).find("\u2014"), std::string::npos)
        << "no day stands as a dash";
}

TEST(DataFiles, TheDiagnosticHookAnswersAsTheButtonsDo) {
    DataRig rig;
    EXPECT_EQ(rig.ask({{"cmd", "exportHistory"}, {"path", "/h.csv"}}), (Json{{"ok", true}}));
    EXPECT_EQ(rig.files.files.at("/h.csv"), historyCsv(LEARNER));
    EXPECT_EQ(rig.ask({{"cmd", "backup"}, {"path", "/b.json"}}), (Json{{"ok", true}}));
    EXPECT_EQ(rig.files.files.at("/b.json"), LEARNER.dump());

    rig.files.files["/bad.json"] = "[1,2,3]";
    EXPECT_EQ(rig.ask({{"cmd", "restore"}, {"path", "/bad.json"}}),
              (Json{{"ok", false}, {"error", "notObject"}}));
    // Checked before the valid restore, so the reboot finished at the end can only be the one that
    // restore asked for.
    EXPECT_FALSE(rig.pendingReboot.has_value());
    // A missing path, a number in its place and an empty text are each refused.
    for (const Json& bad : {Json{{"cmd", "restore"}}, Json{{"cmd", "backup"}, {"path", 7}},
                            Json{{"cmd", "exportHistory"}, {"path", ""}}}) {
        EXPECT_EQ(rig.ask(bad)["ok"], false) << bad.dump();
    }

    // The hook answers while the reboot is still pending; the document is compared once the new
    // App is up.
    EXPECT_EQ(rig.ask({{"cmd", "restore"}, {"path", "/b.json"}}), (Json{{"ok", true}}));
    rig.finishReboot();
    EXPECT_EQ(rig.app->store.data, LEARNER);
}

TEST(DataFiles, WithoutChosenFilesNothingIsReadOrWritten) {
    ManualScheduler scheduler;
    ManualClock clock;
    MemoryStorage storage;
    MemoryLog log;
    testing::NoOpener opener;
    // Unlike in DataRig, Platform gets no files as its last member. The actions then answer with
    // the same codes as a failed write and an unreadable file.
    App app{Platform{scheduler, clock, storage, log, opener}};
    app.boot();
    EXPECT_EQ(app.dataFiles.backup("/b.json").error, "writeFailed");
    EXPECT_EQ(app.dataFiles.restore("/b.json").error, "unreadable");
}

}  // namespace
}  // namespace zv
