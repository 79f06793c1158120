/*
 * Checks how the bus delivers events: emit calls the handlers at once, in the order they were
 * registered, and returns when all have run. A handler that throws stops neither the others nor
 * the sender, and its failure goes to the log.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/bus.h"
#include "core/manual_scheduler.h"

namespace zv {
namespace {

TEST(Bus, HandlersRunInRegistrationOrderAndAFailureIsIsolated) {
    MemoryLog log;
    Bus bus(log);
    std::vector<std::string> calls;
    bus.sessionRecorded.on([&](const SessionResult& r) { calls.push_back("stars " + r.mode); });
    bus.sessionRecorded.on([&](const SessionResult&) {
        calls.push_back("failing");
        throw std::runtime_error("no progress screen");
    });
    // An int has no what(), so the log gets "unknown failure" in place of a message.
    bus.sessionRecorded.on([&](const SessionResult&) { throw 7; });
    bus.sessionRecorded.on([&](const SessionResult&) { calls.push_back("achievements"); });

    SessionResult result;
    result.mode = "lesson";
    EXPECT_NO_THROW(bus.sessionRecorded.emit(result));
    EXPECT_EQ(calls, (std::vector<std::string>{"stars lesson", "failing", "achievements"}));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"bus:session-recorded no progress screen",
                                                   "bus:session-recorded unknown failure"}));
}

TEST(Bus, EventsWithoutHandlersDoNothingAndHandlersMayEmitFurther) {
    MemoryLog log;
    Bus bus(log);
    // Events are not kept: the settings handler registered below never sees "theme".
    bus.settingsChanged.emit("theme");  // nobody listens
    std::vector<std::string> order;
    bus.langChanged.on([&](const std::string& lang) {
        // The nested emit finishes before the second language handler gets its turn, hence
        // "settings lang" in the middle.
        order.push_back("lang " + lang);
        bus.settingsChanged.emit("lang");  // runs to completion first
    });
    bus.langChanged.on([&](const std::string&) { order.push_back("second lang handler"); });
    bus.settingsChanged.on([&](const std::string& name) { order.push_back("settings " + name); });
    bus.langChanged.emit("tr");
    EXPECT_EQ(order, (std::vector<std::string>{"lang tr", "settings lang", "second lang handler"}));
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
}  // namespace zv
