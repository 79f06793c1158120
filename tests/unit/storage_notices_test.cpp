#include "app/storage_notices.h"

#include <gtest/gtest.h>

#include "core/save_retry.h"
#include "fakes.h"
#include "i18n/strings.h"

namespace zv {
namespace {

struct NoticeRig : testing::ShellParts {
    StorageNotices notices{store, shell, scheduler};
    std::size_t warnings() const {
        std::size_t n = 0;
        for (const Toast& toast : shell.toasts()) n += toast.icon == StorageNotices::ICON;
        return n;
    }
    std::string lastMessage() const {
        return shell.toasts().empty() ? std::string() : shell.toasts().back().msg;
    }
};

// While saves keep failing the learner is told once a minute, not at every keystroke's save;
// saving is tried each time all the same.
TEST(StorageNotices, SaveFailureToastAtMostOncePerMinute) {
    NoticeRig rig;
    rig.store.load();
    rig.store.data["settings"]["lang"] = "en";
    rig.storage.failWrites = true;
    rig.store.save();
    ASSERT_EQ(rig.warnings(), 1u);
    EXPECT_EQ(rig.lastMessage(), t(Lang::en, "toast.saveFailed"));

    rig.scheduler.advance(20'000);
    rig.store.save();
    rig.store.save();
    EXPECT_EQ(rig.warnings(), 0u) << "the first toast has gone; no second one within a minute";

    rig.scheduler.advance(40'000);
    rig.store.save();
    EXPECT_EQ(rig.warnings(), 1u);

    rig.storage.failWrites = false;
    rig.scheduler.advance(60'000);
    rig.store.save();
    EXPECT_EQ(rig.warnings(), 0u) << "a save that works says nothing";
    EXPECT_EQ(rig.storage.writes, 1);
}

TEST(StorageNotices, SavingThatWorksShowsNothing) {
    NoticeRig rig;
    rig.store.load();
    rig.store.save();
    EXPECT_TRUE(rig.shell.toasts().empty());
}

// An unreadable document is named at load and again once the first save has moved it; both
// notices stay long enough to read a path, then go.
TEST(StorageNotices, AnUnreadableDocumentIsNamedWhereItLies) {
    NoticeRig rig;
    rig.storage.values["zv-data"] = "{\"settings\":";
    rig.store.load();
    // The path on a line of its own, held left to right inside the right-to-left notice.
    EXPECT_EQ(rig.lastMessage(), t(Lang::ug, "toast.unreadable") + "\n\u200Ezv-data\u200E");
    rig.scheduler.advance(Shell::TOAST_GONE_MS);
    EXPECT_EQ(rig.warnings(), 1u) << "still there after an ordinary toast's time";
    rig.scheduler.advance(StorageNotices::PATH_HOLD_MS);
    EXPECT_EQ(rig.warnings(), 0u);

    rig.store.save();
    EXPECT_EQ(rig.lastMessage(),
              t(Lang::ug, "toast.keptAside") + "\n\u200Ezv-data.unreadable\u200E");
}

TEST(StorageNotices, AnEraseNamesTheKeptCopiesOrSaysItFailed) {
    NoticeRig rig;
    rig.store.load();
    rig.notices.erased();
    EXPECT_TRUE(rig.shell.toasts().empty()) << "nothing kept, nothing to say";

    for (const char* name : {"zv-data.unreadable", "zv-data.unreadable-2", "zv-data.unreadable-3",
                             "zv-data.unreadable-4"}) {
        rig.storage.values[name] = "{";
    }
    rig.notices.erased();
    // The three newest by name, one per line, after an ellipsis for the rest.
    EXPECT_EQ(rig.lastMessage(), t(Lang::ug, "toast.erasedKeptAside") +
                                     "\n\u2026\n\u200Ezv-data.unreadable-2\u200E"
                                     "\n\u200Ezv-data.unreadable-3\u200E"
                                     "\n\u200Ezv-data.unreadable-4\u200E");

    rig.storage.values["zv-data"] = "{}";
    rig.storage.failRemoves = true;
    EXPECT_FALSE(rig.store.reset());
    EXPECT_EQ(rig.lastMessage(), t(Lang::ug, "toast.eraseFailed"));
}

// A failed save is tried again every 30 s until one reaches storage, then the retries stop.
TEST(SaveRetry, RetriesWhileDirtyAndStopsOnceSaved) {
    NoticeRig rig;
    SaveRetry retry{rig.store, rig.scheduler};
    rig.store.load();
    rig.store.data["goalToastDay"] = "2026-03-07";
    rig.storage.failWrites = true;
    EXPECT_FALSE(rig.store.save());
    const std::size_t timers = rig.scheduler.pendingTimers();
    EXPECT_FALSE(rig.store.save()) << "a second failure starts no second retry";
    EXPECT_EQ(rig.scheduler.pendingTimers(), timers);

    rig.scheduler.advance(SaveRetry::RETRY_MS * 3);
    EXPECT_TRUE(rig.store.dirty());
    EXPECT_FALSE(rig.storage.values.contains("zv-data"));

    rig.storage.failWrites = false;  // room again
    rig.scheduler.advance(SaveRetry::RETRY_MS - 1);
    EXPECT_FALSE(rig.storage.values.contains("zv-data")) << "not before the next retry";
    rig.scheduler.advance(1);
    ASSERT_TRUE(rig.storage.values.contains("zv-data"));
    EXPECT_EQ(Json::parse(rig.storage.values["zv-data"])["goalToastDay"], "2026-03-07");
    EXPECT_FALSE(rig.store.dirty());

    const int writes = rig.storage.writes;
    rig.scheduler.advance(SaveRetry::RETRY_MS * 4);
    EXPECT_EQ(rig.storage.writes, writes) << "a clean document is not written again";
}

TEST(SaveRetry, AnotherSaveThatWorksEndsTheRetriesAndFlushSavesOnlyADirtyDocument) {
    NoticeRig rig;
    SaveRetry retry{rig.store, rig.scheduler};
    rig.store.load();
    EXPECT_TRUE(retry.flush());
    EXPECT_EQ(rig.storage.writes, 0) << "nothing unsaved, nothing written at quit";

    rig.storage.failWrites = true;
    rig.store.save();
    EXPECT_FALSE(retry.flush()) << "still no room";
    rig.storage.failWrites = false;
    rig.store.save();  // the learner's next run
    rig.scheduler.advance(SaveRetry::RETRY_MS);
    EXPECT_EQ(rig.storage.writes, 1);

    rig.storage.failWrites = true;
    rig.store.save();
    rig.storage.failWrites = false;
    EXPECT_TRUE(retry.flush()) << "the quit saves what the failed save left";
    EXPECT_EQ(rig.storage.writes, 2);
}

// An unreadable document that could not be moved aside is never written over, not by a retry
// and not at quit: each of them only tries again to move it aside.
TEST(SaveRetry, NeverWritesOverADocumentThatCouldNotBeMovedAside) {
    NoticeRig rig;
    SaveRetry retry{rig.store, rig.scheduler};
    rig.storage.values["zv-data"] = "{\"history\":";
    rig.storage.failPreserve = true;
    rig.store.load();
    EXPECT_FALSE(rig.store.save());
    rig.scheduler.advance(SaveRetry::RETRY_MS * 2);
    retry.flush();
    EXPECT_EQ(rig.storage.values["zv-data"], "{\"history\":");
    EXPECT_EQ(rig.storage.writes, 0);
}

TEST(SaveRetry, DroppingItCancelsItsTimer) {
    NoticeRig rig;
    rig.store.load();
    {
        SaveRetry retry{rig.store, rig.scheduler};
        rig.storage.failWrites = true;
        rig.store.save();
    }
    rig.scheduler.advance(Shell::TOAST_GONE_MS);  // the notice's own timers
    EXPECT_EQ(rig.scheduler.pendingTimers(), 0u);
}

}  // namespace
}  // namespace zv
