#pragma once
// Running totals per language (runs, characters, seconds) kept beside the history, which holds
// only its newest 500 runs: the progress screen's totals stay true for every run ever recorded.
// A document written before the totals existed has none; a language without an entry is counted
// from the history, which then still holds every run of it that was recorded.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/store.h"

namespace zv {

struct RunTotals {
    std::int64_t runs = 0;
    std::int64_t chars = 0;
    double seconds = 0;
};

// The totals of one language: its stored entry, or the history's runs of it when it has none.
// Every figure is clamped, and none is below what the history alone shows (a program that did not
// keep totals may have recorded runs since).
RunTotals totalsFor(const Json& data, std::string_view lang);

// The totals of the filter: one language, or "all" for every language found in the totals or the
// history.
RunTotals totalsForFilter(const Json& data, std::string_view filter);

// Adds a recorded run to its language's entry, writing the entry from the history first when it
// has none. Called before the run joins the history, so it is counted once.
void addRunToTotals(Json& data, const std::string& lang, std::int64_t chars, double seconds);

}  // namespace zv
