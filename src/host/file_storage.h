#pragma once
// The core's storage on the real file system: one file per key in the per-user data folder
// ("zv-data" lives in zv-data.json).

#include <QDateTime>
#include <QDir>
#include <QString>

#include "core/platform.h"

namespace zv::host {

// A write goes to a new temporary file beside the document (.zv-data.json.zvtmp-XXXXXX), which
// is written in full, flushed to the disk and only then renamed over the old document. If any
// write, flush or sync fails (a full disk, a read-only folder, a file size limit) the temporary
// file is removed and the old document stays exactly as it was.
//
// A read opens only a regular file (or a link to one) of at most MAX_DOCUMENT_BYTES: a pipe, a
// device or a folder by the document's name, or a larger file, is a failed read, never a hang.
class FileStorage final : public Storage {
public:
    static constexpr qint64 MAX_DOCUMENT_BYTES = qint64{64} << 20;

    explicit FileStorage(QString folder);
    StoredText read(std::string_view key) override;
    bool write(std::string_view key, std::string_view text) override;
    bool remove(std::string_view key) override;
    std::optional<std::string> preserve(std::string_view key) override;
    std::string locationOf(std::string_view key) const override;
    std::vector<std::string> keptAside(std::string_view key) const override;

    QString pathFor(std::string_view key) const;

    // Removes temporary files of ours that a process killed between writing and renaming left
    // behind: only plain files named exactly as this program names them
    // (.<key>.json.zvtmp-XXXXXX) and last changed before `startedAt`. Any other file, whatever
    // its name, is the learner's. Returns how many were removed.
    int removeStaleTemporaries(const QDateTime& startedAt);

private:
    QDir folder_;
};

// Writes `bytes` to `path` through a temporary file in the same folder, as described above.
bool replaceFileAtomically(const QString& path, std::string_view bytes);

}  // namespace zv::host
