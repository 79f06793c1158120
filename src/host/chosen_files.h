#pragma once
// Files the learner chooses, on the real file system: the history export, backups and the file
// to restore. Paths come from the file dialogs (or the diagnostic hook) as UTF-8.

#include "core/platform.h"

namespace zv::host {

// A read opens only a regular file (or a link to one), and never reads more than the limit: a
// pipe, a device or a folder by that name is unreadable, never a hang. A write goes through a
// temporary file beside the target, renamed over it once complete (replaceFileAtomically), so a
// full disk leaves an earlier file of that name as it was.
class QtChosenFiles final : public ChosenFiles {
public:
    ChosenRead read(const std::string& path, std::size_t limit) override;
    bool write(const std::string& path, std::string_view bytes) override;
};

}  // namespace zv::host
