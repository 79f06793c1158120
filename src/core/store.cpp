#include "core/store.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/figures.h"

namespace zv {
namespace {

// What a member of the document must hold. A record has fixed members (with their defaults, in
// saved order) and, for keyed records, a shape every other member must have; a list has the shape
// of its items.
struct Shape {
    enum class Kind { record, list, text, number, count, boolean } kind;
    Json def;
    std::vector<std::pair<std::string, std::shared_ptr<const Shape>>> members;
    std::shared_ptr<const Shape> each;
};
using ShapePtr = std::shared_ptr<const Shape>;
using Members = std::vector<std::pair<std::string, ShapePtr>>;

ShapePtr text(std::string def) {
    return std::make_shared<Shape>(Shape{Shape::Kind::text, Json(std::move(def)), {}, {}});
}
ShapePtr number(double def) {
    // Whole defaults are written as integers, as a fresh document shows them (70, not 70.0).
    Json value = def == std::floor(def) ? Json(static_cast<std::int64_t>(def)) : Json(def);
    return std::make_shared<Shape>(Shape{Shape::Kind::number, value, {}, {}});
}
ShapePtr count(std::int64_t def) {
    return std::make_shared<Shape>(Shape{Shape::Kind::count, Json(def), {}, {}});
}
ShapePtr boolean(bool def) {
    return std::make_shared<Shape>(Shape{Shape::Kind::boolean, Json(def), {}, {}});
}
ShapePtr record(Members members, ShapePtr each = nullptr) {
    Json def = Json::object();
    for (const auto& [name, shape] : members) def[name] = shape->def;
    return std::make_shared<Shape>(
        Shape{Shape::Kind::record, std::move(def), std::move(members), std::move(each)});
}
ShapePtr keyed(ShapePtr each) {
    return record({}, std::move(each));
}
ShapePtr list(ShapePtr each) {
    return std::make_shared<Shape>(Shape{Shape::Kind::list, Json::array(), {}, std::move(each)});
}
Members perLanguage(const ShapePtr& each) {
    return {{"ug", each}, {"ar", each}, {"tr", each}, {"en", each}};
}

ShapePtr documentShape() {
    const ShapePtr progressEntry = record({{"lessons", keyed(count(0))}, {"bestWpm", number(0)}});
    const ShapePtr errorSlots = keyed(record({{"hit", count(0)}, {"miss", count(0)}}));
    const ShapePtr historyEntry = record({{"date", text("")},
                                          {"lang", text("")},
                                          {"mode", text("free")},
                                          {"wpm", number(0)},
                                          {"acc", number(0)},
                                          {"errors", count(0)},
                                          {"chars", count(0)},
                                          {"seconds", number(0)}});
    const ShapePtr customText =
        record({{"name", text("")}, {"lang", text("")}, {"text", text("")}});
    // Every run ever recorded per language, beyond the history's newest 500.
    const ShapePtr runTotals =
        record({{"runs", count(0)}, {"chars", count(0)}, {"seconds", number(0)}});
    // Per language, per character or two-letter pair: timed presses, smoothed and best ms.
    const ShapePtr keyTime = record({{"n", count(0)}, {"ms", number(0)}, {"best", number(0)}});
    // Per language, per expected character: how often each other character came instead.
    const ShapePtr mixupCounts = keyed(keyed(count(0)));
    // Per language: how many letters of the order are included, the pinned letter ("" for
    // none) and whether runs use real words.
    const ShapePtr adaptiveState =
        record({{"included", count(6)}, {"pinned", text("")}, {"realWords", boolean(false)}});
    return record({
        {"settings",
         record({{"lang", text("ug")},
                 {"theme", text("atlas")},
                 {"mode", text("dark")},
                 {"sound",
                  record({{"on", boolean(true)}, {"type", text("mech")}, {"volume", number(70)}})},
                 {"fontSize", text("normal")},
                 {"interfaceScale", number(100)},
                 {"showKeyboard", boolean(true)},
                 {"showLatinHints", boolean(true)},
                 {"showFingers", boolean(true)},
                 {"dailyGoalMin", number(10)},
                 {"targetWpm", number(35)},
                 {"voice", boolean(false)},
                 {"voiceRate", number(160)},
                 {"voiceWords", boolean(false)}})},
        {"progress", record(perLanguage(progressEntry), progressEntry)},
        {"history", list(historyEntry)},
        {"errorMap", record(perLanguage(errorSlots), errorSlots)},
        {"dailyMinutes", keyed(number(0))},
        {"streak", record({{"current", count(0)}, {"best", count(0)}, {"lastDay", text("")}})},
        {"achievements", list(text(""))},
        {"customTexts", list(customText)},
        {"goalToastDay", text("")},
        {"totals", keyed(runTotals)},
        {"keyTimes", keyed(keyed(keyTime))},
        {"pairTimes", keyed(keyed(keyTime))},
        {"mixups", keyed(mixupCounts)},
        {"adaptive", keyed(adaptiveState)},
    });
}

const Shape& rootShape() {
    static const ShapePtr shape = documentShape();
    return *shape;
}

// Counts are whole numbers a double can hold exactly; anything else is not a count. A count of
// exactly 2^53 is held at 2^53 − 1, the largest that every later sum and write keeps exact.
constexpr double MAX_EXACT = 9007199254740992.0;  // 2^53

Json heldCount(std::int64_t v) {
    return Json(std::clamp(v, -MAX_COUNT, MAX_COUNT));
}

std::optional<Json> asCount(const Json& saved) {
    if (saved.is_number_integer()) {
        if (saved.is_number_unsigned() &&
            saved.get<std::uint64_t>() > static_cast<std::uint64_t>(MAX_EXACT))
            return std::nullopt;
        const auto v = saved.get<std::int64_t>();
        if (v > static_cast<std::int64_t>(MAX_EXACT) || v < -static_cast<std::int64_t>(MAX_EXACT))
            return std::nullopt;
        if (v == MAX_COUNT + 1 || v == -MAX_COUNT - 1) return heldCount(v);
        return saved;
    }
    if (saved.is_number_float()) {
        const double v = saved.get<double>();
        if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) <= MAX_EXACT)
            return heldCount(static_cast<std::int64_t>(v));
    }
    return std::nullopt;
}

// The saved value conformed to `shape`, or nothing when its type does not fit.
std::optional<Json> conform(const Json& saved, const Shape& shape) {
    switch (shape.kind) {
        case Shape::Kind::text:
            if (saved.is_string()) return saved;
            return std::nullopt;
        case Shape::Kind::number:
            if (saved.is_number() && std::isfinite(saved.get<double>())) return saved;
            return std::nullopt;
        case Shape::Kind::count:
            return asCount(saved);
        case Shape::Kind::boolean:
            if (saved.is_boolean()) return saved;
            return std::nullopt;
        case Shape::Kind::list: {
            if (!saved.is_array()) return std::nullopt;
            Json out = Json::array();
            for (const Json& item : saved) {
                if (auto kept = conform(item, *shape.each)) out.push_back(std::move(*kept));
            }
            return out;
        }
        case Shape::Kind::record: {
            if (!saved.is_object()) return std::nullopt;
            // The fixed members come first, in the default's order, at known places; every
            // other member is appended. The parser gives each name once, so nothing is searched
            // in the growing record and a record of any size conforms in linear time.
            Json out = shape.def;
            auto& members = out.get_ref<Json::object_t&>();
            for (auto it = saved.begin(); it != saved.end(); ++it) {
                const std::string& name = it.key();
                std::ptrdiff_t fixed = -1;
                for (std::size_t k = 0; k < shape.members.size(); ++k) {
                    if (shape.members[k].first == name) fixed = static_cast<std::ptrdiff_t>(k);
                }
                if (fixed >= 0) {
                    const Shape& member = *shape.members[static_cast<std::size_t>(fixed)].second;
                    auto merged = conform(it.value(), member);
                    (members.begin() + fixed)->second = merged ? std::move(*merged) : member.def;
                } else if (shape.each) {
                    if (auto merged = conform(it.value(), *shape.each)) {
                        members.emplace_back(name, std::move(*merged));
                    }
                } else {
                    members.emplace_back(name, it.value());  // written by a later version: keep it
                }
            }
            return out;
        }
    }
    return std::nullopt;
}

// Builds the document from the parser's events in one pass. nlohmann's own builder finds each
// member's name in the record so far, which costs the square of a record's size; here a record
// appends, and looks names up in a hash index only once it is large. A name met twice keeps its
// first place and its last value, as the library's builder does. Values nested deeper than
// MAX_DEPTH are dropped together with everything inside them.
class DocumentBuilder {
public:
    std::optional<Json> result() {
        if (failed_ || !done_) return std::nullopt;
        return std::move(root_);
    }

    bool null() { return put(Json(nullptr)); }
    bool boolean(bool value) { return put(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return put(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return put(Json(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t&) {
        return put(Json(value));
    }
    bool string(Json::string_t& value) { return put(Json(std::move(value))); }
    bool binary(Json::binary_t&) { return fail(); }
    bool key(Json::string_t& name) {
        if (skipping_ == 0) key_ = std::move(name);
        return true;
    }
    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        return fail();
    }

private:
    static constexpr std::size_t INDEX_FROM = 16;  // below this a scan is cheaper than a hash

    struct Frame {
        Json* value;
        std::unordered_map<std::string, std::size_t> index;  // filled from INDEX_FROM members
    };

    bool fail() {
        failed_ = true;
        return false;
    }

    bool open(Json container) {
        if (skipping_ > 0 || stack_.size() > static_cast<std::size_t>(MAX_DEPTH)) {
            ++skipping_;
            return true;
        }
        Json* placed = place(std::move(container));
        stack_.push_back(Frame{placed, {}});
        return true;
    }

    bool close() {
        if (skipping_ > 0) {
            --skipping_;
            return true;
        }
        stack_.pop_back();
        if (stack_.empty()) done_ = true;
        return true;
    }

    bool put(Json value) {
        if (skipping_ > 0) return true;
        place(std::move(value));
        if (stack_.empty()) done_ = true;
        return true;
    }

    // Puts a value where the parser is: the root, the end of a list, or under the last name.
    Json* place(Json value) {
        if (stack_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Frame& frame = stack_.back();
        if (frame.value->is_array()) {
            auto& items = frame.value->get_ref<Json::array_t&>();
            items.push_back(std::move(value));
            return &items.back();
        }
        auto& members = frame.value->get_ref<Json::object_t&>();
        if (const auto at = find(frame, members, key_)) {
            Json& slot = (members.begin() + static_cast<std::ptrdiff_t>(*at))->second;
            slot = std::move(value);
            return &slot;
        }
        if (!frame.index.empty()) frame.index.emplace(key_, members.size());
        members.emplace_back(std::move(key_), std::move(value));
        if (members.size() == INDEX_FROM) {
            for (std::size_t k = 0; k < members.size(); ++k) {
                frame.index.emplace((members.begin() + static_cast<std::ptrdiff_t>(k))->first, k);
            }
        }
        return &members.back().second;
    }

    static std::optional<std::size_t> find(const Frame& frame, const Json::object_t& members,
                                           const std::string& name) {
        if (!frame.index.empty()) {
            const auto it = frame.index.find(name);
            if (it == frame.index.end()) return std::nullopt;
            return it->second;
        }
        for (std::size_t k = 0; k < members.size(); ++k) {
            if ((members.begin() + static_cast<std::ptrdiff_t>(k))->first == name) return k;
        }
        return std::nullopt;
    }

    Json root_;
    std::vector<Frame> stack_;
    std::string key_;
    std::size_t skipping_ = 0;  // nesting inside a dropped value
    bool failed_ = false;
    bool done_ = false;
};

// The JSON value that is the whole text, or nothing. The library's reader stops at a NUL byte as
// if the text ended there; a NUL is never valid in JSON text, so a text holding one is refused
// before it is read.
std::optional<Json> parseDocument(const std::string& text) {
    if (text.find('\0') != std::string::npos) return std::nullopt;
    DocumentBuilder builder;
    try {
        if (!Json::sax_parse(text, &builder, Json::input_format_t::json, true)) return std::nullopt;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
    return builder.result();
}

bool isEmptyDocument(const Json& value) {
    return value.is_null() || (value.is_boolean() && !value.get<bool>()) ||
           (value.is_number() && value.get<double>() == 0) ||
           (value.is_string() && value.get<std::string>().empty());
}

}  // namespace

const Json& DEFAULTS() {
    return rootShape().def;
}

Json loadDocument(const std::optional<std::string>& text, bool* unreadable) {
    if (unreadable) *unreadable = false;
    if (!text) return DEFAULTS();
    if (unreadable) *unreadable = true;
    std::optional<Json> parsed = parseDocument(*text);
    if (!parsed || isEmptyDocument(*parsed) || !parsed->is_object()) return DEFAULTS();
    if (unreadable) *unreadable = false;
    return conform(*parsed, rootShape()).value_or(DEFAULTS());
}

void Store::load() {
    const StoredText stored = storage_.read(KEY);
    data = loadDocument(stored.text, &keepAsideBeforeSave_);
    dirty_ = false;
    if (stored.failed) {
        // There is a document, but it could not be read: it is kept aside like an unreadable one.
        log_.write("store:", "the stored document exists but could not be read; starting afresh");
        keepAsideBeforeSave_ = true;
    }
    if (keepAsideBeforeSave_) unreadableFound.notify(storage_.locationOf(KEY));
}

bool Store::save() {
    // Replacement characters instead of an exception: a save must never fail on content.
    const std::string text = data.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (keepAsideBeforeSave_) {
        const std::optional<std::string> kept = storage_.preserve(KEY);
        if (!kept) {
            log_.write("store:", "could not keep the unreadable document aside; not saving");
            dirty_ = true;
            saveFailed.notify();
            return false;
        }
        keepAsideBeforeSave_ = false;
        if (!kept->empty()) movedAside.notify(*kept);
    }
    if (!storage_.write(KEY, text)) {
        log_.write("store:", "save failed; the document stays in memory");
        dirty_ = true;
        saveFailed.notify();
        return false;
    }
    dirty_ = false;
    return true;
}

bool Store::reset() {
    if (keepAsideBeforeSave_) {
        // Never read, so never the program's to delete: it goes aside like at a first save.
        if (!storage_.preserve(KEY)) {
            log_.write("store:", "could not keep the unreadable document aside; not erasing");
            eraseFailed.notify();
            return false;
        }
        keepAsideBeforeSave_ = false;
    }
    if (!storage_.remove(KEY)) {
        log_.write("store:", "could not remove the stored document; nothing erased");
        eraseFailed.notify();
        return false;
    }
    dirty_ = false;
    if (onReset) onReset();
    return true;
}

}  // namespace zv
