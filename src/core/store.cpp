#include "core/store.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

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
ShapePtr keyed(ShapePtr each) { return record({}, std::move(each)); }
ShapePtr list(ShapePtr each) {
    return std::make_shared<Shape>(Shape{Shape::Kind::list, Json::array(), {}, std::move(each)});
}
Members perLanguage(const ShapePtr& each) {
    return {{"ug", each}, {"ar", each}, {"tr", each}, {"en", each}};
}

ShapePtr documentShape() {
    const ShapePtr progressEntry =
        record({{"lessons", keyed(count(0))}, {"bestWpm", number(0)}});
    const ShapePtr errorSlots = keyed(record({{"hit", count(0)}, {"miss", count(0)}}));
    const ShapePtr historyEntry = record({{"date", text("")},
                                          {"lang", text("")},
                                          {"mode", text("free")},
                                          {"wpm", number(0)},
                                          {"acc", number(0)},
                                          {"errors", count(0)},
                                          {"chars", count(0)},
                                          {"seconds", number(0)}});
    const ShapePtr customText = record({{"name", text("")}, {"lang", text("")}, {"text", text("")}});
    return record({
        {"settings", record({{"lang", text("ug")},
                             {"theme", text("atlas")},
                             {"mode", text("dark")},
                             {"sound", record({{"on", boolean(true)},
                                               {"type", text("mech")},
                                               {"volume", number(70)}})},
                             {"fontSize", text("normal")},
                             {"showKeyboard", boolean(true)},
                             {"showLatinHints", boolean(true)},
                             {"showFingers", boolean(true)},
                             {"dailyGoalMin", number(10)}})},
        {"progress", record(perLanguage(progressEntry), progressEntry)},
        {"history", list(historyEntry)},
        {"errorMap", record(perLanguage(errorSlots), errorSlots)},
        {"dailyMinutes", keyed(number(0))},
        {"streak", record({{"current", count(0)}, {"best", count(0)}, {"lastDay", text("")}})},
        {"achievements", list(text(""))},
        {"customTexts", list(customText)},
        {"goalToastDay", text("")},
    });
}

const Shape& rootShape() {
    static const ShapePtr shape = documentShape();
    return *shape;
}

// Counts are whole numbers a double can hold exactly; anything else is not a count.
constexpr double MAX_EXACT = 9007199254740992.0;  // 2^53

std::optional<Json> asCount(const Json& saved) {
    if (saved.is_number_integer()) {
        if (saved.is_number_unsigned() &&
            saved.get<std::uint64_t>() > static_cast<std::uint64_t>(MAX_EXACT))
            return std::nullopt;
        const auto v = saved.get<std::int64_t>();
        if (v > static_cast<std::int64_t>(MAX_EXACT) || v < -static_cast<std::int64_t>(MAX_EXACT))
            return std::nullopt;
        return saved;
    }
    if (saved.is_number_float()) {
        const double v = saved.get<double>();
        if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) <= MAX_EXACT)
            return Json(static_cast<std::int64_t>(v));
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
            Json out = shape.def;
            for (auto it = saved.begin(); it != saved.end(); ++it) {
                const std::string& name = it.key();
                const Shape* member = nullptr;
                for (const auto& [fixedName, fixedShape] : shape.members) {
                    if (fixedName == name) member = fixedShape.get();
                }
                if (member) {
                    auto merged = conform(it.value(), *member);
                    out[name] = merged ? std::move(*merged) : member->def;
                } else if (shape.each) {
                    if (auto merged = conform(it.value(), *shape.each)) out[name] = std::move(*merged);
                } else {
                    out[name] = it.value();  // written by a later version: keep it
                }
            }
            return out;
        }
    }
    return std::nullopt;
}

bool isEmptyDocument(const Json& value) {
    return value.is_null() || (value.is_boolean() && !value.get<bool>()) ||
           (value.is_number() && value.get<double>() == 0) ||
           (value.is_string() && value.get<std::string>().empty());
}

}  // namespace

const Json& DEFAULTS() { return rootShape().def; }

Json loadDocument(const std::optional<std::string>& text, bool* unreadable) {
    if (unreadable) *unreadable = false;
    if (!text) return DEFAULTS();
    if (unreadable) *unreadable = true;
    Json parsed;
    try {
        // Too-deep values are dropped while parsing, so nothing later recurses without bound.
        parsed = Json::parse(
            *text,
            [](int depth, Json::parse_event_t event, Json&) {
                return !((event == Json::parse_event_t::object_start ||
                          event == Json::parse_event_t::array_start) &&
                         depth > MAX_DEPTH);
            },
            true);
    } catch (const Json::exception&) {
        return DEFAULTS();
    }
    if (isEmptyDocument(parsed) || !parsed.is_object()) return DEFAULTS();
    if (unreadable) *unreadable = false;
    return conform(parsed, rootShape()).value_or(DEFAULTS());
}

void Store::load() { data = loadDocument(storage_.read(KEY), &keepAsideBeforeSave_); }

void Store::save() {
    // Replacement characters instead of an exception: a save must never fail on content.
    const std::string text = data.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (keepAsideBeforeSave_) {
        if (!storage_.preserve(KEY)) {
            log_.write("store:", "could not keep the unreadable document aside; not saving");
            return;
        }
        keepAsideBeforeSave_ = false;
    }
    if (!storage_.write(KEY, text)) log_.write("store:", "save failed; the document stays in memory");
}

void Store::reset() {
    storage_.remove(KEY);
    if (onReset) onReset();
}

}  // namespace zv
