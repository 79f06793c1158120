/*
 * Works out runs, characters and seconds per language from two sources in the document: the stored
 * entries under totals and the runs still in the history. Reading compares both and keeps the
 * larger figures; adding a run starts from that same reading, so an entry that is absent or lags
 * behind catches up with the history on the next write. A history or an entry of the wrong type
 * reads as absent. Only addRunToTotals changes the document, and it leaves saving to its caller.
 */
#include "progress/totals.h"

#include <algorithm>
#include <set>

#include "core/figures.h"

namespace zv {
namespace {

// Anything but an object has no members here, so lookups need no type check first. The pointer
// leads into the record and lasts only until that is changed.
const Json* find(const Json& record, std::string_view name) {
    if (!record.is_object()) return nullptr;
    const auto it = record.find(name);
    return it == record.end() ? nullptr : &*it;
}

RunTotals fromHistory(const Json& data, std::string_view lang) {
    RunTotals out;
    const Json* history = find(data, "history");
    if (!history || !history->is_array()) return out;
    for (const Json& entry : *history) {
        const Json* entryLang = find(entry, "lang");
        if (!entryLang || !entryLang->is_string() ||
            entryLang->get_ref<const std::string&>() != lang)
            continue;
        // The run counts even when its chars or seconds are absent.
        out.runs = addCounts(out.runs, 1);
        if (const Json* chars = find(entry, "chars"))
            out.chars = addCounts(out.chars, storedCount(*chars));
        if (const Json* seconds = find(entry, "seconds"))
            out.seconds = clampFigure(out.seconds + storedFigure(*seconds));
    }
    return out;
}

const Json* storedEntry(const Json& data, std::string_view lang) {
    const Json* totals = find(data, "totals");
    const Json* entry = totals ? find(*totals, lang) : nullptr;
    return entry && entry->is_object() ? entry : nullptr;
}

RunTotals fromEntry(const Json& entry) {
    RunTotals out;
    if (const Json* runs = find(entry, "runs")) out.runs = storedCount(*runs);
    if (const Json* chars = find(entry, "chars")) out.chars = storedCount(*chars);
    if (const Json* seconds = find(entry, "seconds")) out.seconds = storedFigure(*seconds);
    return out;
}

Json toJson(const RunTotals& totals) {
    return {{"runs", totals.runs}, {"chars", totals.chars}, {"seconds", totals.seconds}};
}

}  // namespace

RunTotals totalsFor(const Json& data, std::string_view lang) {
    const RunTotals seen = fromHistory(data, lang);
    const Json* entry = storedEntry(data, lang);
    if (!entry) return seen;
    const RunTotals kept = fromEntry(*entry);
    // The larger value is taken figure by figure: 620 stored runs stand against 500 in the
    // history, while an entry of 3 beside 5 in the history gives 5.
    return {std::max(kept.runs, seen.runs), std::max(kept.chars, seen.chars),
            std::max(kept.seconds, seen.seconds)};
}

RunTotals totalsForFilter(const Json& data, std::string_view filter) {
    if (filter != "all") return totalsFor(data, filter);
    // A set, so a language found in both the totals and the history is summed once.
    std::set<std::string, std::less<>> langs;
    if (const Json* totals = find(data, "totals"); totals && totals->is_object()) {
        for (auto it = totals->begin(); it != totals->end(); ++it) langs.insert(it.key());
    }
    if (const Json* history = find(data, "history"); history && history->is_array()) {
        for (const Json& entry : *history) {
            const Json* lang = find(entry, "lang");
            if (lang && lang->is_string()) langs.insert(lang->get<std::string>());
        }
    }
    RunTotals sum;
    for (const std::string& lang : langs) {
        const RunTotals one = totalsFor(data, lang);
        sum.runs = addCounts(sum.runs, one.runs);
        sum.chars = addCounts(sum.chars, one.chars);
        sum.seconds = clampFigure(sum.seconds + one.seconds);
    }
    return sum;
}

void addRunToTotals(Json& data, const std::string& lang, std::int64_t chars, double seconds) {
    // With no entry and four runs in the history this reads 4 and 5 is stored. Were the new run
    // already in the history, it would read 5 and store 6.
    RunTotals totals = totalsFor(data, lang);
    totals.runs = addCounts(totals.runs, 1);
    totals.chars = addCounts(totals.chars, chars);
    totals.seconds = clampFigure(totals.seconds + clampFigure(seconds));
    Json& record = data["totals"];
    if (!record.is_object()) record = Json::object();
    record[lang] = toJson(totals);
}

}  // namespace zv
