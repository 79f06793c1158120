#include "host/file_storage.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>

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
    ASSERT_TRUE(storage.preserve("zv-data"));
    ASSERT_TRUE(storage.write("zv-data", "{}"));
    const std::string names = namesIn(dir);
    EXPECT_TRUE(names.starts_with("zv-data.json zv-data.unreadable-")) << names;
    EXPECT_EQ(std::count(names.begin(), names.end(), ' '), 1) << names;
}

// Only leftovers of our own temporary files, older than the start, are removed.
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
    make(QStringLiteral("zv-data.json"), -3600);
    make(QStringLiteral("zv-data.json.Ab12xY"), -3600);   // ours, left by a kill: removed
    make(QStringLiteral("zv-data.json.q9Z0aa"), -5);      // ours: removed
    make(QStringLiteral("zv-data.json.Zz9900"), 5);       // written after the start: kept
    make(QStringLiteral("zv-data.json.bak"), -3600);      // not our pattern: kept
    make(QStringLiteral("zv-data.json.Ab12xYz"), -3600);  // seven characters: kept
    make(QStringLiteral("notes.txt.Ab12xY"), -3600);      // not a document: kept
    make(QStringLiteral("zv-data.unreadable-20260101-101010.json"), -3600);
    EXPECT_EQ(storage.removeStaleTemporaries(start), 2);
    EXPECT_EQ(namesIn(dir),
              "notes.txt.Ab12xY zv-data.json zv-data.json.Ab12xYz zv-data.json.Zz9900 "
              "zv-data.json.bak zv-data.unreadable-20260101-101010.json");
}

}  // namespace
}  // namespace zv::host
