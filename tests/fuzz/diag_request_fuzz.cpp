// Any byte sequence as a line to the diagnostic hook: the program answers with one JSON record
// saying whether it was done, and never crashes. One program serves every input, as the socket's
// program serves every client.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/app.h"
#include "app/diagnostics.h"
#include "core/manual_scheduler.h"

namespace {

class NoOpener final : public zv::UrlOpener {
public:
    void open(const std::string&) override {}
};

struct Program {
    zv::ManualScheduler scheduler;
    zv::ManualClock clock;
    zv::MemoryStorage storage;
    zv::MemoryLog log;
    NoOpener opener;
    zv::App app{zv::Platform{scheduler, clock, storage, log, opener}};
    Program() { app.boot(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Program* program = new Program();  // lives as long as the fuzzing process
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const std::string answer = zv::handleDiagRequest(program->app, line);
    const zv::Json parsed = zv::Json::parse(answer, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("ok") || !parsed["ok"].is_boolean())
        __builtin_trap();
    // Timers a request started run as they would in the program, a little at a time.
    program->scheduler.advance(300);
    program->log.lines.clear();
    return 0;
}
