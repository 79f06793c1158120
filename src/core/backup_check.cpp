/*
 * Decides whether a text can be taken as a backup and sums up what it holds. backupProblem reads
 * the text as a stream of parser events, keeping only the type families of the root and its
 * members, and compares them with DEFAULTS. Only a text that passes is loaded into a document by
 * checkBackup and handed to summarise.
 */
#include "core/backup_check.h"

#include <algorithm>
#include <chrono>
#include <set>
#include <unordered_map>

#include "core/day_key.h"
#include "core/figures.h"

namespace zv {
namespace {

// The JSON type families the top level is compared by: a whole and a fractional number are
// both numbers.
enum class Family { record, list, text, number, boolean, null };

Family familyOf(const Json& value) {
    if (value.is_object()) return Family::record;
    if (value.is_array()) return Family::list;
    if (value.is_string()) return Family::text;
    if (value.is_number()) return Family::number;
    if (value.is_boolean()) return Family::boolean;
    return Family::null;
}

// Reads the parser's events without building anything: the root's family and the family of
// each top-level member (a repeated name counts by its last value, as the loader keeps it).
class TopLevel {
public:
    std::optional<Family> root;
    std::unordered_map<std::string, Family> members;

    bool null() { return value(Family::null); }
    bool boolean(bool) { return value(Family::boolean); }
    bool number_integer(Json::number_integer_t) { return value(Family::number); }
    bool number_unsigned(Json::number_unsigned_t) { return value(Family::number); }
    bool number_float(Json::number_float_t, const Json::string_t&) { return value(Family::number); }
    bool string(Json::string_t&) { return value(Family::text); }
    bool binary(Json::binary_t&) { return false; }
    bool key(Json::string_t& name) {
        // Names at deeper levels are ignored, as value uses key_ only for members of the root.
        if (depth_ == 1) key_ = std::move(name);
        return true;
    }
    bool start_object(std::size_t) {
        // Recorded before the depth rises, so a container counts at its parent's level. In
        // {"a":{"b":1}} the root is a record, a is a record, and the 1 at depth 2 is passed over.
        value(Family::record);
        ++depth_;
        return true;
    }
    bool start_array(std::size_t) {
        value(Family::list);
        ++depth_;
        return true;
    }
    bool end_object() {
        --depth_;
        return true;
    }
    bool end_array() {
        --depth_;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        return false;
    }

private:
    bool value(Family family) {
        if (depth_ == 0) {
            root = family;
        } else if (depth_ == 1 && root == Family::record) {
            // The elements of a root list are at depth 1 too but have no name, hence the test of
            // the root.
            members[key_] = family;
        }
        return true;
    }

    std::size_t depth_ = 0;
    std::string key_;
};

}  // namespace

std::optional<BackupProblem> backupProblem(std::string_view text) {
    // The reader stops at a NUL as if the text ended there; JSON text never holds one.
    if (text.find('\0') != std::string_view::npos) return BackupProblem::notJson;
    TopLevel top;
    try {
        // The last argument makes the parser refuse anything but white space after the JSON value.
        if (!Json::sax_parse(text, &top, Json::input_format_t::json, true))
            return BackupProblem::notJson;
    } catch (const Json::exception&) {
        return BackupProblem::notJson;
    }
    if (top.root != Family::record) return BackupProblem::notObject;
    bool known = false;
    for (const auto& [name, value] : DEFAULTS().items()) {
        // Members unknown to DEFAULTS are ignored and missing ones are allowed, but a known name
        // with another family rejects the text. At least one known name must be present, so {}
        // gives otherShape.
        const auto found = top.members.find(name);
        if (found == top.members.end()) continue;
        if (found->second != familyOf(value)) return BackupProblem::otherShape;
        known = true;
    }
    if (!known) return BackupProblem::otherShape;
    return std::nullopt;
}

BackupCheck checkBackup(const std::string& text) {
    // Loading waits for this check, so a refused text never becomes a document.
    if (const auto problem = backupProblem(text)) return {std::nullopt, *problem};
    Json document = loadDocument(text);
    BackupSummary summary = summarise(document);
    return {CheckedBackup{std::move(document), std::move(summary)}, {}};
}

// Each section is tested for its type before it is read; one that is missing or of another type
// adds nothing.
BackupSummary summarise(const Json& document) {
    BackupSummary out;
    const auto newest = [&](std::string_view day) {
        // Days are compared as strings, and anything that is not a day key is left out first.
        if (isDayKey(day) && day > out.newestDay) out.newestDay = std::string(day);
    };
    if (const auto it = document.find("history"); it != document.end() && it->is_array()) {
        // Counts every entry, even one that is not an object; such entries are skipped only in the
        // search for dates.
        out.runs = it->size();
        for (const Json& entry : *it) {
            if (!entry.is_object()) continue;
            if (const auto date = entry.find("date"); date != entry.end() && date->is_string())
                newest(date->get_ref<const std::string&>());
        }
    }
    if (const auto it = document.find("dailyMinutes"); it != document.end() && it->is_object()) {
        for (auto day = it->begin(); day != it->end(); ++day) {
            // Written as a negated "greater than" so that a NaN is skipped along with zero and
            // negative figures. A skipped day does not move newestDay either.
            if (!isDayKey(day.key()) || !(storedFigure(day.value()) > 0)) continue;
            ++out.days;
            newest(day.key());
        }
    }
    if (const auto it = document.find("customTexts"); it != document.end() && it->is_array())
        out.texts = it->size();
    if (const auto it = document.find("achievements"); it != document.end() && it->is_array()) {
        // The set counts a repeated id once: ["a","a",3] gives 1, as the number is not an id.
        std::set<std::string> ids;
        for (const Json& id : *it) {
            if (id.is_string()) ids.insert(id.get<std::string>());
        }
        out.achievements = ids.size();
    }
    return out;
}

}  // namespace zv
