#include "progress/key_times.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/figures.h"
#include "core/session.h"
#include "text/utf.h"

namespace zv {
namespace {

void addTime(Json& entry, const TimeSum& sum) {
    if (sum.n <= 0) return;
    const std::int64_t before = storedCount(entry.value("n", Json(0)));
    const double ms = round1(
        clampFigure(smoothedMs(before, storedFigure(entry.value("ms", Json(0))), sum.meanMs())));
    const double best = storedFigure(entry.value("best", Json(0)));
    entry["n"] = addCounts(before, sum.n);
    entry["ms"] = ms;
    // A best of 0 was never reached by typing: a document written by hand.
    entry["best"] = before > 0 && best > 0 ? std::min(best, ms) : ms;
}

// Keeps the `cap` members with the most uses; among equal uses the earlier stored go first, so a
// newcomer is not pushed out by an old entry used as seldom.
template <typename Uses>
void keepMostUsed(Json& record, std::size_t cap, Uses uses) {
    auto& members = record.get_ref<Json::object_t&>();
    if (members.size() <= cap) return;
    std::vector<std::pair<std::int64_t, std::size_t>> order;
    order.reserve(members.size());
    for (std::size_t k = 0; k < members.size(); ++k) {
        order.emplace_back(uses((members.begin() + static_cast<std::ptrdiff_t>(k))->second), k);
    }
    const std::size_t drop = members.size() - cap;
    std::nth_element(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(drop - 1),
                     order.end());
    std::vector<bool> dropped(members.size(), false);
    for (std::size_t k = 0; k < drop; ++k) dropped[order[k].second] = true;
    Json kept = Json::object();
    auto& out = kept.get_ref<Json::object_t&>();
    out.reserve(cap);
    for (std::size_t k = 0; k < members.size(); ++k) {
        auto& member = *(members.begin() + static_cast<std::ptrdiff_t>(k));
        if (!dropped[k]) out.emplace_back(member.first, std::move(member.second));
    }
    record = std::move(kept);
}

}  // namespace

double smoothedMs(std::int64_t storedCount, double storedMs, double runMeanMs) {
    if (storedCount <= 0) return runMeanMs;
    return storedMs + KeyTimeLimits::SMOOTHING * (runMeanMs - storedMs);
}

void recordKeyTimes(Json& data, const std::string& lang, const RunKeyTimes& run) {
    // A language gains a record in a member only once there is something to keep in it.
    if (!run.keys().empty()) {
        Json& keys = recordAt(recordAt(data, "keyTimes"), lang);
        for (const auto& [ch, sum] : run.keys()) addTime(recordAt(keys, text::toUtf8(ch)), sum);
    }
    if (!run.pairs().empty()) {
        Json& pairs = recordAt(recordAt(data, "pairTimes"), lang);
        for (const auto& [pair, sum] : run.pairs()) {
            addTime(recordAt(pairs, text::toUtf8(pair)), sum);
        }
        keepMostUsed(pairs, KeyTimeLimits::PAIRS,
                     [](const Json& entry) { return storedCount(entry.value("n", Json(0))); });
    }
    if (run.mixups().empty()) return;
    Json& mixups = recordAt(recordAt(data, "mixups"), lang);
    for (const Mixup& m : run.mixups()) {
        Json& count = recordAt(mixups, text::toUtf8(m.expected))[text::toUtf8(m.typed)];
        count = addCounts(storedCount(count), m.count);
    }
    for (const Mixup& m : run.mixups()) {
        keepMostUsed(mixups[text::toUtf8(m.expected)], KeyTimeLimits::TYPED_PER_EXPECTED,
                     [](const Json& count) { return storedCount(count); });
    }
}

}  // namespace zv
