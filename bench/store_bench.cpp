// Loading and saving a large stored document: 200,000 days of minutes (about 5 MB), as a
// document written by hand or by another program may hold; and the first recorded run on it,
// which prunes the days to the newest 400. Each must take time in proportion to the document's
// size (the ordered record's own insertion is linear per member, which made these quadratic).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "app/app.h"
#include "core/manual_scheduler.h"
#include "core/store.h"

namespace zv {
namespace {

class SilentOpener final : public UrlOpener {
public:
    void open(const std::string&) override {}
};

// A document with `days` members under dailyMinutes, in no particular order, and as many unknown
// top-level members as `unknown`.
std::string largeDocument(int days, int unknown = 0) {
    std::string text = R"({"settings":{"lang":"en"},"dailyMinutes":{)";
    char day[32];
    for (int k = 0; k < days; ++k) {
        const int n = (k * 7919) % days;  // a spread of years, not sorted
        std::snprintf(day, sizeof day, "%s\"%04d-%02d-%02d\":%d.25", k ? "," : "", 1000 + n / 372,
                      1 + n / 31 % 12, 1 + n % 31, k % 90);
        text += day;
    }
    text += "}";
    for (int k = 0; k < unknown; ++k)
        text += ",\"later" + std::to_string(k) + "\":" + std::to_string(k);
    text += "}";
    return text;
}

void BM_LoadLargeDocument(benchmark::State& state) {
    const std::string text = largeDocument(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Json data = loadDocument(text);
        benchmark::DoNotOptimize(data);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LoadLargeDocument)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

void BM_LoadManyUnknownMembers(benchmark::State& state) {
    const std::string text = largeDocument(0, static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(loadDocument(text));
}
BENCHMARK(BM_LoadManyUnknownMembers)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_SaveLargeDocument(benchmark::State& state) {
    const Json data = loadDocument(largeDocument(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        std::string text = data.dump(-1, ' ', false, Json::error_handler_t::replace);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_SaveLargeDocument)->Arg(200'000)->Unit(benchmark::kMillisecond);

// Boot on the large document and record one run: load, prune to 400 days, save.
void BM_FirstRunOnLargeDocument(benchmark::State& state) {
    const std::string text = largeDocument(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ManualScheduler scheduler;
        ManualClock clock;
        MemoryStorage storage;
        MemoryLog log;
        SilentOpener opener;
        storage.values["zv-data"] = text;
        App app(Platform{scheduler, clock, storage, log, opener});
        app.boot();
        SessionResult run;
        run.lang = "en";
        run.mode = "free";
        run.wpm = 30;
        run.acc = 98;
        run.chars = 120;
        run.seconds = 48;
        app.recordSession(run);
        if (app.store.data["dailyMinutes"].size() != 400) state.SkipWithError("not pruned");
    }
}
BENCHMARK(BM_FirstRunOnLargeDocument)->Arg(200'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv
