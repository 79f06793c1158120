#pragma once
// The event bus. Each of the six events keeps its handlers in registration order (which boot
// makes the order of module initialisation) and calls them synchronously. A handler that fails
// is logged as "bus:<event>" and the others still run; the emitter never sees the failure.

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform.h"
#include "core/session.h"

namespace zv {

template <typename Payload>
class Event {
public:
    using Handler = std::function<void(const Payload&)>;

    Event(std::string_view name, DiagLog& log) : label_("bus:" + std::string(name)), log_(log) {}

    void on(Handler handler) { handlers_.push_back(std::move(handler)); }

    void emit(const Payload& payload) const {
        // By index: a handler may register another handler while this one runs.
        for (std::size_t k = 0; k < handlers_.size(); ++k) {
            try {
                handlers_[k](payload);
            } catch (const std::exception& failure) {
                log_.write(label_, failure.what());
            } catch (...) {
                log_.write(label_, "unknown failure");
            }
        }
    }

    std::string_view name() const { return std::string_view(label_).substr(4); }

private:
    std::string label_;
    DiagLog& log_;
    std::vector<Handler> handlers_;
};

// A pointer press on an on-screen key that types something.
struct VirtualKey {
    std::u32string ch;
    std::string code;
};

class Bus {
public:
    explicit Bus(DiagLog& log)
        : screenChanged("screen-changed", log),
          practiceStarted("practice-started", log),
          virtualKey("virtual-key", log),
          sessionRecorded("session-recorded", log),
          langChanged("lang-changed", log),
          settingsChanged("settings-changed", log) {}

    Event<std::string> screenChanged;        // home, lessons or progress
    Event<PracticeOptions> practiceStarted;  // the options given to startPractice
    Event<VirtualKey> virtualKey;
    Event<SessionResult> sessionRecorded;  // with date and isRecord
    Event<std::string> langChanged;        // the new language code
    Event<std::string> settingsChanged;    // the name of the changed setting
};

}  // namespace zv
