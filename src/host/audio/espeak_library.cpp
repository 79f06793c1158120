/*
 * Resolves six espeak-ng functions by name from whichever library name opens first and keeps the
 * table in a function-local static, so a failed load is remembered too and not tried again.
 */
#include "host/audio/espeak_library.h"

#include "host/audio/run_time_library.h"

namespace zv::espeak {
namespace {

constexpr const char* LIBRARY_NAMES[] = {"libespeak-ng.so.1", "libespeak-ng.so"};

Library load() {
    void* handle = host::openFirstLibrary(LIBRARY_NAMES);
    if (!handle) return {};
    Library lib;
    const bool complete =
        host::takeFunction(handle, "espeak_Initialize", lib.initialize) &&
        host::takeFunction(handle, "espeak_SetSynthCallback", lib.setSynthCallback) &&
        host::takeFunction(handle, "espeak_SetVoiceByName", lib.setVoiceByName) &&
        host::takeFunction(handle, "espeak_SetParameter", lib.setParameter) &&
        host::takeFunction(handle, "espeak_Synth", lib.synth) &&
        host::takeFunction(handle, "espeak_Terminate", lib.terminate);
    // A partly filled table is thrown away, so a non-null `initialize` stands for all six
    // pointers.
    return complete ? lib : Library{};
}

}  // namespace

const Library* library() {
    static const Library lib = load();
    return lib.initialize ? &lib : nullptr;
}

}  // namespace zv::espeak
