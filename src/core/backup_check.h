#pragma once
// Whether a text is a backup of the stored document, and what it holds. A backup is the document
// as the program saves it; restoring one replaces everything the learner has, so a file that is
// plainly something else is refused before anything changes.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/store.h"

namespace zv {

enum class BackupProblem { notJson, notObject, otherShape };

// What a backup holds, for the question before it replaces the document.
struct BackupSummary {
    std::size_t runs = 0;          // rows of the history
    std::size_t days = 0;          // calendar days with practice minutes
    std::size_t texts = 0;         // the learner's own texts
    std::size_t achievements = 0;  // distinct achievement ids
    std::string newestDay;         // YYYY-MM-DD of the latest run or practice day; empty if none

    bool operator==(const BackupSummary&) const = default;
};

// A text that passed the check: the document conformed by the loader's rules, and its summary.
struct CheckedBackup {
    Json document;
    BackupSummary summary;
};

// The check of a backup's text. Refused, in this order:
//  - notJson: not one JSON value from its first to its last byte (white space aside), as the
//    loader reads the stored document (a NUL byte, invalid UTF-8, anything after the value);
//  - notObject: a value other than a record (a list, a text, a number …);
//  - otherShape: a record that holds none of the document's top-level members (`settings`,
//    `history` …), or holds one of them with another JSON type than the program writes (a
//    list where a record belongs, `"settings":null`). Such a file was written by something
//    else: restoring it would silently replace that member by its default. Below the top level
//    the loader's own rules apply, as for the stored document: a wrong entry is dropped or takes
//    its default, so a hand-edited backup still restores what is sound in it.
// Reading takes time in proportion to the text's length.
std::optional<BackupProblem> backupProblem(std::string_view text);

// The checked backup, or its problem.
struct BackupCheck {
    std::optional<CheckedBackup> backup;
    BackupProblem problem = BackupProblem::notJson;
};
BackupCheck checkBackup(const std::string& text);

// What a (conformed) document holds.
BackupSummary summarise(const Json& document);

}  // namespace zv
