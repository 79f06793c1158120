#include "host/file_storage.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

namespace zv::host {
namespace {

std::string bytesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The folder's entries by name in one string, so that a failure shows them readably.
std::string namesIn(const QString& folder) {
    return QDir(folder)
        .entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)
        .join(QLatin1Char(' '))
        .toStdString();
}
std::string namesIn(const QTemporaryDir& dir) {
    return namesIn(dir.path());
}

// Files this process writes may grow to `bytes` only, as on a disk with that much room left.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

private:
    rlimit saved_{};
};

TEST(FileStorage, WritesReadsAndLeavesOnlyTheDocument) {
    QTemporaryDir dir;
    FileStorage storage(dir.filePath(QStringLiteral("data")));  // made on the first write
    EXPECT_FALSE(storage.read("zv-data").text);
    EXPECT_FALSE(storage.read("zv-data").failed) << "no document is not a failed read";
    ASSERT_TRUE(storage.write("zv-data", R"({"a":1})"));
    ASSERT_TRUE(storage.write("zv-data", R"({"a":2})"));
    EXPECT_EQ(storage.read("zv-data").text, R"({"a":2})");
    EXPECT_EQ(namesIn(dir.filePath(QStringLiteral("data"))), "zv-data.json");
}

// A full disk: the temporary file cannot take the whole document. The save fails, nothing is
// renamed over the old document, and no temporary file is left behind.
TEST(FileStorage, AWriteThatDoesNotFitLeavesTheOldDocumentUntouched) {
    QTemporaryDir dir;
    FileStorage storage(dir.path());
    const std::string old = R"({"history":[1,2,3]})";
    ASSERT_TRUE(storage.write("zv-data", old));
    for (rlim_t room : {rlim_t{0}, rlim_t{1}, rlim_t{4096}, rlim_t{9000}}) {
        SCOPED_TRACE(room);
        bool written = true;
        {
            FileSizeLimit limit(room);
            written = storage.write("zv-data", std::string(10000, ' ') + "{}");
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(bytesOf(storage.pathFor("zv-data")), old);
        EXPECT_EQ(namesIn(dir), "zv-data.json");
    }
    EXPECT_TRUE(storage.write("zv-data", R"({"later":true})")) << "the next save, with room, works";
    EXPECT_EQ(bytesOf(storage.pathFor("zv-data")), R"({"later":true})");
}

TEST(FileStorage, TheDocumentKeepsItsPermissions) {
    QTemporaryDir dir;
    FileStorage storage(dir.path());
    ASSERT_TRUE(storage.write("zv-data", "{}"));
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(storage.pathFor("zv-data")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "a new document is its owner's only";
    chmod(QFile::encodeName(storage.pathFor("zv-data")).constData(), 0640);
    ASSERT_TRUE(storage.write("zv-data", "{}"));
    ASSERT_EQ(stat(QFile::encodeName(storage.pathFor("zv-data")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// Something is stored under the name but it cannot be read (here: a folder by that name). That
// is a failed read, not a missing document, and it can be moved aside before a save.
TEST(FileStorage, ADocumentThatCannotBeReadIsNotMissing) {
    QTemporaryDir dir;
    FileStorage storage(dir.path());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("zv-data.json")));
    const StoredText stored = storage.read("zv-data");
    EXPECT_FALSE(stored.text);
    EXPECT_TRUE(stored.failed);
    const std::optional<std::string> kept = storage.preserve("zv-data");
    ASSERT_TRUE(kept);
    ASSERT_TRUE(storage.write("zv-data", "{}"));
    const std::string names = namesIn(dir);
    EXPECT_TRUE(names.starts_with("zv-data.json zv-data.unreadable-")) << names;
    EXPECT_EQ(std::count(names.begin(), names.end(), ' '), 1) << names;
    EXPECT_EQ(*kept, dir.filePath(QString::fromStdString(names.substr(13))).toStdString());
    EXPECT_EQ(storage.keptAside("zv-data"), std::vector<std::string>{*kept});
    EXPECT_EQ(storage.locationOf("zv-data"), storage.pathFor("zv-data").toStdString());
    EXPECT_EQ(storage.preserve("nothing-here"), std::string()) << "nothing to move is no failure";
}

// Shapes of the data folder that must never be opened for reading, or never read in full: the
// read reports a failure at once (no hang on a pipe or a device) and the document's name is left
// for the store to move aside.
TEST(FileStorage, OnlyAPlainFileOfASaneSizeIsRead) {
    const auto fifo = [](const QString& path) {
        return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    };
    const auto link = [](const QString& target) {
        return [target](const QString& path) { return QFile::link(target, path); };
    };
    const auto sized = [](qint64 bytes) {
        return [bytes](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.resize(bytes);  // sparse, no real bytes
        };
    };
    QTemporaryDir dir;
    const QString aFifo = dir.filePath(QStringLiteral("a-fifo"));
    ASSERT_TRUE(fifo(aFifo));
    struct Case {
        const char* name;
        std::function<bool(const QString&)> make;
    };
    const Case cases[] = {
        {"a pipe", fifo},
        {"a link to a pipe", link(aFifo)},
        {"a link to a character device", link(QStringLiteral("/dev/zero"))},
        {"a link to nowhere", link(dir.filePath(QStringLiteral("gone")))},
        {"a link to a folder", link(dir.path())},
        {"a file over 64 MiB", sized(FileStorage::MAX_DOCUMENT_BYTES + 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir data;
        FileStorage storage(data.path());
        ASSERT_TRUE(c.make(storage.pathFor("zv-data")));
        const StoredText stored = storage.read("zv-data");
        EXPECT_FALSE(stored.text);
        EXPECT_TRUE(stored.failed);
        EXPECT_TRUE(storage.preserve("zv-data"));
        EXPECT_TRUE(storage.write("zv-data", "{}"));
        EXPECT_EQ(storage.read("zv-data").text, "{}");
    }
    {
        SCOPED_TRACE("a link to a plain file, and a file of exactly 64 MiB");
        QTemporaryDir data;
        FileStorage storage(data.path());
        const QString real = data.filePath(QStringLiteral("real.json"));
        ASSERT_TRUE(sized(FileStorage::MAX_DOCUMENT_BYTES)(real));
        ASSERT_TRUE(QFile::link(real, storage.pathFor("zv-data")));
        const StoredText stored = storage.read("zv-data");
        EXPECT_FALSE(stored.failed);
        EXPECT_EQ(stored.text->size(), std::size_t(FileStorage::MAX_DOCUMENT_BYTES));
    }
}

TEST(FileStorage, RemoveSaysWhetherTheDocumentIsGone) {
    QTemporaryDir dir;
    FileStorage storage(dir.path());
    EXPECT_TRUE(storage.remove("zv-data")) << "nothing there is gone already";
    ASSERT_TRUE(storage.write("zv-data", "{}"));
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0500), 0);  // read-only folder
    const bool removed = storage.remove("zv-data");
    chmod(QFile::encodeName(dir.path()).constData(), 0700);
    if (geteuid() != 0) {  // the superuser may write anyway
        EXPECT_FALSE(removed);
        EXPECT_EQ(storage.read("zv-data").text, "{}");
    }
    EXPECT_TRUE(storage.remove("zv-data"));
    EXPECT_FALSE(storage.read("zv-data").text);
}

// Only leftovers of our own temporary files, older than the start, are removed; a learner's file
// is never taken for one, whatever its name.
TEST(FileStorage, StaleTemporaryFilesOfOursAreRemovedAtStart) {
    QTemporaryDir dir;
    FileStorage storage(dir.path());
    const QDateTime start = QDateTime::currentDateTime();
    const auto make = [&](const QString& name, qint64 secondsFromStart) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{");
        file.flush();  // a write at close would set the time anew
        ASSERT_TRUE(
            file.setFileTime(start.addSecs(secondsFromStart), QFileDevice::FileModificationTime));
    };
    const std::vector<std::pair<const char*, qint64>> files = {
        {"zv-data.json", -3600},
        {".zv-data.json.zvtmp-Ab12xY", -3600},   // ours, left by a kill: removed
        {".zv-data.json.zvtmp-q9Z0aa", -5},      // ours: removed
        {".zv-data.json.zvtmp-Zz9900", 5},       // written after the start: kept
        {".zv-data.json.zvtmp-Ab12xYz", -3600},  // seven characters: kept
        {"zv-data.json.zvtmp-Ab12xY", -3600},    // not hidden: kept
        {".json.zvtmp-Ab12xY", -3600},           // no key: kept
        {".zv data.json.zvtmp-Ab12xY", -3600},   // not a key of ours: kept
        {".zv-data.json.zvtmp-Ab12x!", -3600},   // not six letters or digits: kept
        {".zv-data.txt.zvtmp-Ab12xY", -3600},    // not a document: kept
        {"zv-data.json.Ab12xY", -3600},          // an older program's name: kept
        {"zv-data.json.backup", -3600},          // the learner's own files: kept
        {"zv-data.json.abcdef", -3600},
        {"notes.json.202612", -3600},
        {"zv-data.unreadable-20260101-101010.json", -3600},
    };
    for (const auto& [name, age] : files) make(QString::fromLatin1(name), age);
    // A link by our name (to a learner's file) and a folder by our name are not ours either.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("notes.json.202612")),
                            dir.filePath(QStringLiteral(".zv-data.json.zvtmp-L1nk00"))));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral(".zv-data.json.zvtmp-D1r000")));
    EXPECT_EQ(storage.removeStaleTemporaries(start), 2);
    EXPECT_EQ(
        namesIn(dir),
        ".json.zvtmp-Ab12xY .zv data.json.zvtmp-Ab12xY .zv-data.json.zvtmp-Ab12x! "
        ".zv-data.json.zvtmp-Ab12xYz .zv-data.json.zvtmp-D1r000 .zv-data.json.zvtmp-L1nk00 "
        ".zv-data.json.zvtmp-Zz9900 .zv-data.txt.zvtmp-Ab12xY notes.json.202612 zv-data.json "
        "zv-data.json.Ab12xY zv-data.json.abcdef zv-data.json.backup zv-data.json.zvtmp-Ab12xY "
        "zv-data.unreadable-20260101-101010.json");
}

// A copy killed in the middle of a save leaves its temporary file; the next start's clean-up
// recognises it as ours and removes it, and nothing else.
TEST(FileStorage, ATemporaryFileLeftByAKilledSaveIsRemovedAtTheNextStart) {
    QTemporaryDir dir;
    FileStorage storage(dir.path());
    ASSERT_TRUE(storage.write("zv-data", "{}"));  // also sets the size signal aside, once
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Killed by the file size signal while writing the temporary file.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{1, 1};
        setrlimit(RLIMIT_FSIZE, &limit);
        storage.write("zv-data", std::string(100, ' '));
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the save was not cut short";
    ASSERT_NE(namesIn(dir), "zv-data.json") << "no temporary file was left";
    EXPECT_EQ(storage.removeStaleTemporaries(QDateTime::currentDateTime().addSecs(1)), 1);
    EXPECT_EQ(namesIn(dir), "zv-data.json");
    EXPECT_EQ(storage.read("zv-data").text, "{}");
}

}  // namespace
}  // namespace zv::host
