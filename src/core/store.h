#pragma once
// The state document: everything the program remembers between runs, as one JSON record kept
// under the storage key "zv-data". `Store` owns the live document; modules read and change
// `store.data` in place and call save() right after their own change.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/observers.h"
#include "core/platform.h"

namespace zv {

using Json = nlohmann::ordered_json;

// The default document, members in their saved order. Never changed at run time.
const Json& DEFAULTS();

// Builds the live document from a stored text. A missing, unreadable or non-record document
// gives the defaults. Otherwise the stored record is merged over the defaults member by member:
//  - members the stored record lacks take their defaults;
//  - a stored member whose type differs from its default's (null where a record belongs, a text
//    where a number belongs, a fraction or a huge number where a count belongs) takes the default;
//  - entries of keyed records (progress per language, error slots per character, minutes per
//    day, stars per lesson, key and pair times, mix-ups) and items of lists (history, custom texts,
//    achievements) that have the wrong type are dropped, and members of a kept entry are checked
//    the same way;
//  - members unknown to the defaults are kept as they are and written back on the next save;
//  - values nested deeper than MAX_DEPTH are dropped (nothing we write comes near it).
// So every member the program knows has its documented type, whatever wrote the file.
// A text that is not one JSON value from its first to its last byte (white space aside) is
// unreadable: a NUL byte, or anything else after the value, means the file is not ours as written.
// Loading takes time in proportion to the text's length, however many members a record holds.
Json loadDocument(const std::optional<std::string>& text, bool* unreadable = nullptr);

inline constexpr int MAX_DEPTH = 32;

// The member `name` of `parent` as a record for writing: made an empty one if it is missing or of
// another type.
inline Json& recordAt(Json& parent, const std::string& name) {
    Json& member = parent[name];
    if (!member.is_object()) member = Json::object();
    return member;
}

class Store {
public:
    static constexpr std::string_view KEY = "zv-data";

    Store(Storage& storage, DiagLog& log) : storage_(storage), log_(log) {}

    Json data;

    // A stored text that could not be used at all, or that exists but could not be read, is
    // moved aside before the first save replaces it, so nothing the learner had is destroyed by
    // the program. Such a document is reported to `unreadableFound` with where it lies.
    void load();
    // Writes the whole document. A failed write is logged and reported to `saveFailed`: the
    // document in memory stays authoritative, the store is dirty, and the next successful save
    // writes all of it. Returns whether the document reached storage.
    bool save();
    // The last save did not reach storage: the document holds changes the disk lacks.
    bool dirty() const { return dirty_; }
    // Erases the stored document and asks the host to boot the interface afresh. An unreadable
    // document that was never moved aside is moved aside first, never deleted. When the document
    // cannot be moved or removed (a read-only folder) nothing is booted afresh, `eraseFailed` is
    // told, and false comes back.
    bool reset();
    std::function<void()> onReset;

    // Where documents that could not be read were moved to, oldest first.
    std::vector<std::string> keptAside() const { return storage_.keptAside(KEY); }

    // Told after every save that did not reach storage.
    Observers<> saveFailed;
    // Told at load when the stored document exists but cannot be used: where it is.
    Observers<const std::string&> unreadableFound;
    // Told when a save moved the unreadable document aside: where it went.
    Observers<const std::string&> movedAside;
    // Told when an erase left the stored document in place.
    Observers<> eraseFailed;

private:
    Storage& storage_;
    DiagLog& log_;
    bool keepAsideBeforeSave_ = false;
    bool dirty_ = false;
};

}  // namespace zv
