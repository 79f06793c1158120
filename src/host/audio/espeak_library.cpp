#include "host/audio/espeak_library.h"

#include <dlfcn.h>

namespace zv::espeak {
namespace {

constexpr const char* LIBRARY_NAMES[] = {"libespeak-ng.so.1", "libespeak-ng.so"};

template <typename Fn>
bool take(void* handle, const char* name, Fn& fn) {
    fn = reinterpret_cast<Fn>(dlsym(handle, name));
    return fn != nullptr;
}

Library load() {
    void* handle = nullptr;
    for (const char* name : LIBRARY_NAMES) {
        handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (handle) break;
    }
    if (!handle) return {};
    Library lib;
    const bool complete = take(handle, "espeak_Initialize", lib.initialize) &&
                          take(handle, "espeak_SetSynthCallback", lib.setSynthCallback) &&
                          take(handle, "espeak_SetVoiceByName", lib.setVoiceByName) &&
                          take(handle, "espeak_SetParameter", lib.setParameter) &&
                          take(handle, "espeak_Synth", lib.synth) &&
                          take(handle, "espeak_Terminate", lib.terminate);
    return complete ? lib : Library{};
}

}  // namespace

const Library* library() {
    static const Library lib = load();
    return lib.initialize ? &lib : nullptr;
}

}  // namespace zv::espeak
