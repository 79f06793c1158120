/*
 * Two FolderLock objects on one path act as two running copies of the program, within one process
 * and across a fork, and the tests read what tryLock answers: taken, heldElsewhere or unavailable.
 * Destroying or killing the first holder must be enough for the second to take the lock. The last
 * two tests put something unusable at the lock's path, first without a fallback path and then with
 * one.
 */
#include "host/folder_lock.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include <sys/stat.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

namespace zv::host {
namespace {

using Result = FolderLock::Result;

TEST(FolderLock, OneHolderAtATimeAndFreeOnceTheHolderIsGone) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("app.lock"));
    // Held by pointer so that reset() can destroy the holder in mid-test while second lives on.
    auto first = std::make_unique<FolderLock>(path);
    ASSERT_EQ(first->tryLock(), Result::taken);
    EXPECT_EQ(first->tryLock(), Result::taken) << "asking again keeps the lock";

    // Both locks live in one process, so a lock the system grants per process, as fcntl record
    // locks are, would not refuse the second one.
    FolderLock second(path);
    EXPECT_EQ(second.tryLock(), Result::heldElsewhere);
    first.reset();
    EXPECT_TRUE(QFile::exists(path)) << "the file stays; only its lock goes";
    EXPECT_EQ(second.tryLock(), Result::taken);
}

// A holder that is killed leaves its file behind, written and unlocked: the next one takes it.
TEST(FolderLock, AKilledHolderLeavesNoLock) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("app.lock"));
    // The child reports through this pipe once it has tried the lock; without the wait the parent
    // could ask first and take it itself.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FolderLock lock(path);
        const char taken = lock.tryLock() == Result::taken ? 'y' : 'n';
        [[maybe_unused]] const auto sent = write(ready[1], &taken, 1);
        pause();
        // Should pause() ever return, the child must not run on into the parent's assertions.
        _exit(0);
    }
    char taken = 0;
    ASSERT_EQ(read(ready[0], &taken, 1), 1);
    ASSERT_EQ(taken, 'y');
    FolderLock next(path);
    EXPECT_EQ(next.tryLock(), Result::heldElsewhere) << "held while the child lives";
    kill(child, SIGKILL);
    // Waits until the child has really ended and its descriptors are closed; asking straight after
    // kill() could still find the lock held.
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readLine().trimmed().toLongLong(), child) << "the file names its holder";
    EXPECT_EQ(next.tryLock(), Result::taken);
}

TEST(FolderLock, PlacesThatCannotHoldALockAreReportedAsSuch) {
    QTemporaryDir dir;
    // A folder that does not exist, and a link where the file should be (never followed: the
    // lock would land wherever it points).
    const QString missing = dir.filePath(QStringLiteral("gone/app.lock"));
    const QString link = dir.filePath(QStringLiteral("app.lock"));
    // The target does not exist, so a lock that followed the link would create it, which the last
    // check would notice.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("elsewhere")), link));
    for (const QString& path : {missing, link}) {
        FolderLock lock(path);
        EXPECT_EQ(lock.tryLock(), Result::unavailable) << path.toStdString();
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("elsewhere"))));
}

// Something other than a plain file by the lock's name (left by a tool, or by mistake) must not
// let two copies run: every copy goes to the same fallback, where one holds the lock.
TEST(FolderLock, AnUnusableLockNameFallsBackToALockThatHolds) {
    // make puts the obstacle at path and says whether it managed to; dir is where a link's target
    // goes.
    struct Case {
        const char* name;
        std::function<bool(const QString& dir, const QString& path)> make;
    };
    const Case cases[] = {
        {"a folder", [](const QString&, const QString& path) { return QDir().mkdir(path); }},
        {"a link to a file",
         [](const QString& dir, const QString& path) {
             QFile target(dir + QStringLiteral("/elsewhere"));
             return target.open(QIODevice::WriteOnly) && QFile::link(target.fileName(), path);
         }},
        {"a link to nowhere",
         [](const QString& dir, const QString& path) {
             return QFile::link(dir + QStringLiteral("/gone"), path);
         }},
        {"a pipe",
         [](const QString&, const QString& path) {
             return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("app.lock"));
        const QString fallback = dir.filePath(QStringLiteral("app.fallback.lock"));
        ASSERT_TRUE(c.make(dir.path(), path));
        auto first = std::make_unique<FolderLock>(path, fallback);
        ASSERT_EQ(first->tryLock(), Result::taken);
        EXPECT_TRUE(QFileInfo(fallback).isFile());
        // Both copies get the same two paths, so the refusal here can only come from the fallback
        // file.
        FolderLock second(path, fallback);
        EXPECT_EQ(second.tryLock(), Result::heldElsewhere);
        first.reset();
        EXPECT_EQ(second.tryLock(), Result::taken);
        // Only the link to nowhere points at this name; opening through it would have created the
        // file.
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("gone"))))
            << "a link is never followed";
    }
}

}  // namespace
}  // namespace zv::host
