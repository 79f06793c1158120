#include "app/save_notice.h"

#include <gtest/gtest.h>

#include "fakes.h"
#include "i18n/strings.h"

namespace zv {
namespace {

struct NoticeRig : testing::ShellParts {
    SaveFailureNotice notice{store, shell, scheduler};
    NoticeRig() { store.load(); }
    std::size_t saveFailedToasts() const {
        std::size_t n = 0;
        for (const Toast& toast : shell.toasts()) n += toast.icon == SaveFailureNotice::ICON;
        return n;
    }
};

// While saves keep failing the learner is told once a minute, not at every keystroke's save;
// saving is retried each time all the same.
TEST(SaveFailureNotice, ToastAtMostOncePerMinuteWhileSavesFail) {
    NoticeRig rig;
    rig.store.data["settings"]["lang"] = "en";
    rig.storage.failWrites = true;
    rig.store.save();
    ASSERT_EQ(rig.saveFailedToasts(), 1u);
    EXPECT_EQ(rig.shell.toasts().back().msg, t(Lang::en, "toast.saveFailed"));

    rig.scheduler.advance(20'000);
    rig.store.save();
    rig.store.save();
    EXPECT_EQ(rig.saveFailedToasts(), 0u) << "the first toast has gone; no second one within a minute";

    rig.scheduler.advance(40'000);
    rig.store.save();
    EXPECT_EQ(rig.saveFailedToasts(), 1u);

    rig.storage.failWrites = false;
    rig.scheduler.advance(60'000);
    rig.store.save();
    EXPECT_EQ(rig.saveFailedToasts(), 0u) << "a save that works says nothing";
    EXPECT_EQ(rig.storage.writes, 1);
}

TEST(SaveFailureNotice, SavingThatWorksShowsNothing) {
    NoticeRig rig;
    rig.store.save();
    EXPECT_TRUE(rig.shell.toasts().empty());
}

}  // namespace
}  // namespace zv
