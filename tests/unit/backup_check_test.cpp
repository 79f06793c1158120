/*
 * Checks the gate that decides whether a text may be restored as a backup, and the summary made of
 * an accepted one. A text is refused as not JSON, as JSON that is no object, or as an object of
 * another shape; damage below the top level is repaired by the loader's rules instead. Refusals
 * are checked through both backupProblem and checkBackup, which must agree on the reason. The
 * summary is taken from a document that has already been through loadDocument.
 */
#include "core/backup_check.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(BackupCheck, RefusesWhatIsNotABackupOfTheDocument) {
    struct Case {
        const char* name;
        // A std::string and not a C string, because one case carries a NUL byte in its middle and
        // must reach the check at full length.
        std::string text;
        BackupProblem problem;
    };
    const std::vector<Case> cases{
        {"empty", "", BackupProblem::notJson},
        {"prose", "my notes about typing", BackupProblem::notJson},
        {"cut off", R"({"history":[{"date":"2026-03-)", BackupProblem::notJson},
        {"a second value after it", R"({"history":[]} {})", BackupProblem::notJson},
        {"a NUL and junk after it", std::string(R"({"history":[]})") + '\0' + "junk",
         BackupProblem::notJson},
        {"invalid UTF-8", "{\"goalToastDay\":\"\xff\"}", BackupProblem::notJson},
        {"a number beyond a double", R"({"settings":{"volume":1e400}})", BackupProblem::notJson},
        {"a list", R"([{"history":[]}])", BackupProblem::notObject},
        {"a text", R"("{\"history\":[]}")", BackupProblem::notObject},
        {"a number", "42", BackupProblem::notObject},
        {"null", "null", BackupProblem::notObject},
        {"an empty record", "{}", BackupProblem::otherShape},
        {"another program's record", R"({"name":"x","items":[1,2],"version":3})",
         BackupProblem::otherShape},
        {"a known member nested only", R"({"data":{"history":[]}})", BackupProblem::otherShape},
        {"history as a record", R"({"history":{}})", BackupProblem::otherShape},
        {"settings as null", R"({"settings":null,"history":[]})", BackupProblem::otherShape},
        {"a day as a number", R"({"history":[],"goalToastDay":20260307})",
         BackupProblem::otherShape},
        {"the last of a repeated member decides", R"({"history":[],"history":"gone"})",
         BackupProblem::otherShape},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(backupProblem(c.text), c.problem);
        const BackupCheck checked = checkBackup(c.text);
        EXPECT_FALSE(checked.backup.has_value());
        EXPECT_EQ(checked.problem, c.problem);
    }
}

TEST(BackupCheck, AcceptsTheDocumentAndConformsWhatIsBrokenBelowTheTop) {
    // Accepted here are the full defaults, a lone known member, a byte order mark with white space
    // around the record, and an unknown member beside a known one. One known member of the right
    // type is enough; history itself may be absent.
    for (const std::string& text :
         {DEFAULTS().dump(), std::string(R"({"history":[]})"),
          std::string("\xEF\xBB\xBF  {\"streak\":{\"current\":2}}\n"),
          std::string(R"({"history":[{"wpm":"fast"}],"laterVersion":{"x":1}})")}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(backupProblem(text), std::nullopt);
        const BackupCheck checked = checkBackup(text);
        ASSERT_TRUE(checked.backup.has_value());
        EXPECT_EQ(checked.backup->document, loadDocument(text)) << "as the loader reads it";
    }
    // The loader's rules below the top: a run of the wrong type dropped, a wrong field defaulted,
    // a member of a later version kept.
    const Json doc =
        checkBackup(R"({"history":[3,{"wpm":"fast","chars":90}],"laterVersion":{"x":1}})")
            .backup->document;
    // The bare 3 is dropped, so the record that stood second is now at index 0.
    ASSERT_EQ(doc["history"].size(), 1u);
    EXPECT_EQ(doc["history"][0]["wpm"], 0);
    EXPECT_EQ(doc["history"][0]["chars"], 90);
    EXPECT_EQ(doc["laterVersion"], (Json{{"x", 1}}));
    // The text had no settings, so the loader filled them in from the defaults.
    EXPECT_EQ(doc["settings"], DEFAULTS()["settings"]);
}

TEST(BackupCheck, SummaryCountsRunsPracticeDaysTextsAndAchievements) {
    const Json doc = loadDocument(R"({
        "history":[{"date":"2026-03-01"},{"date":"2026-03-09"},{"date":"later"},{"date":"2026-02-30"}],
        "dailyMinutes":{"2026-03-01":12.5,"2026-03-02":0,"2026-03-08":3,"notes":50,"2026-13-01":9},
        "customTexts":[{"name":"a","lang":"en","text":"x"},{"name":"b","lang":"ug","text":"y"}],
        "achievements":["first_step","sniper","first_step","from_a_later_version"]
    })");
    const BackupSummary summary = summarise(doc);
    // Runs are counted whatever their date says, so "later" and 30 February still count.
    EXPECT_EQ(summary.runs, 4u);
    // 1 March and 8 March count. 2 March has 0 minutes, "notes" is no date and 2026-13-01 has no
    // such month.
    EXPECT_EQ(summary.days, 2u) << "days with minutes that name a calendar day";
    EXPECT_EQ(summary.texts, 2u);
    // Four ids with first_step twice make 3; an id from a later version counts too.
    EXPECT_EQ(summary.achievements, 3u) << "distinct ids";
    // Dates that name no calendar day must be passed over: compared as plain text, "later" would
    // sort after every date here.
    EXPECT_EQ(summary.newestDay, "2026-03-09");

    EXPECT_EQ(summarise(DEFAULTS()), BackupSummary{});
}

}  // namespace
}  // namespace zv
