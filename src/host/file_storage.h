#pragma once
// The core's storage on the real file system: one file per key in the per-user data folder
// ("zv-data" lives in zv-data.json).

#include <QDateTime>
#include <QDir>
#include <QString>

#include "core/platform.h"

namespace zv::host {

// A write goes to a new temporary file beside the document (zv-data.json.XXXXXX), which is
// written in full, flushed to the disk and only then renamed over the old document. If any write,
// flush or sync fails (a full disk, a read-only folder, a file size limit) the temporary file is
// removed and the old document stays exactly as it was.
class FileStorage final : public Storage {
public:
    explicit FileStorage(QString folder);
    StoredText read(std::string_view key) override;
    bool write(std::string_view key, std::string_view text) override;
    void remove(std::string_view key) override;
    bool preserve(std::string_view key) override;

    QString pathFor(std::string_view key) const;

    // Removes temporary files of ours that a process killed between writing and renaming left
    // behind: only names of the form <key>.json.XXXXXX (six letters or digits) last changed
    // before `startedAt`. Returns how many were removed.
    int removeStaleTemporaries(const QDateTime& startedAt);

private:
    QDir folder_;
};

// Writes `bytes` to `path` through a temporary file in the same folder, as described above.
bool replaceFileAtomically(const QString& path, std::string_view bytes);

}  // namespace zv::host
