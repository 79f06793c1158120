// One keystroke through the typing engine, core only: candidates, matching, cell states,
// counts, live statistics and the next-key hint. Budget: 2 µs median.
#include <benchmark/benchmark.h>

#include <string>

#include "app/app.h"
#include "content/generators.h"
#include "core/manual_scheduler.h"
#include "keyboard/layouts.h"
#include "text/utf.h"

namespace zv {
namespace {

class SilentOpener final : public UrlOpener {
public:
    void open(const std::string&) override {}
};

void keystroke(benchmark::State& state, Lang lang) {
    ManualScheduler scheduler;
    ManualClock clock;
    MemoryStorage storage;
    MemoryLog log;
    SilentOpener opener;
    App app(Platform{scheduler, clock, storage, log, opener});
    app.boot();
    const std::string code(langCode(lang));
    Rng rng(7);

    // Keys for a long text are worked out beforehand, so only the engine is measured.
    struct Press {
        std::string code, text;
        bool shift;
    };
    auto prepare = [&](std::vector<Press>& presses) {
        const std::string text = wordStream(code, 400, rng);
        app.engine.startPractice(PracticeOptions{text, "free", code, {}, 0, {}});
        presses.clear();
        for (char32_t c : text::toU32(text)) {
            const KeyLookup* key = keyFor(lang, std::u32string(1, c));
            presses.push_back({std::string(key->code), text::toUtf8(c), key->shift});
        }
        presses.pop_back();  // the run never finishes inside the timed loop
    };
    std::vector<Press> presses;
    prepare(presses);
    std::size_t next = 0;
    for (auto _ : state) {
        if (next == presses.size()) {
            state.PauseTiming();
            prepare(presses);
            next = 0;
            state.ResumeTiming();
        }
        const Press& p = presses[next++];
        benchmark::DoNotOptimize(app.handleKeyPress(KeyPress{p.code, p.text, p.shift}));
    }
}

BENCHMARK_CAPTURE(keystroke, ug, Lang::ug);
BENCHMARK_CAPTURE(keystroke, en, Lang::en);

void keyForLookup(benchmark::State& state) {
    const std::u32string_view chars = U"\u0626\u0627\u06D5\u0644\u0627";
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(keyFor(Lang::ug, chars.substr(k++ % 4, 1)));
    }
}
BENCHMARK(keyForLookup);

}  // namespace
}  // namespace zv
