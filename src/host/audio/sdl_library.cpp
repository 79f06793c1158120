/*
 * Resolves SDL2's audio functions by name at run time. The first call of library() opens the
 * shared library and fills the table; later calls return that same table or null, so a failed load
 * is not tried again.
 */
#include "host/audio/sdl_library.h"

#include <dlfcn.h>

namespace zv::sdl {
namespace {

#if defined(__APPLE__)
constexpr const char* LIBRARY_NAMES[] = {"libSDL2-2.0.0.dylib", "libSDL2.dylib"};
#else
// The versioned name goes first, since the bare one usually comes only with development packages.
constexpr const char* LIBRARY_NAMES[] = {"libSDL2-2.0.so.0", "libSDL2.so"};
#endif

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
    // All or nothing: && stops at the first missing symbol, and the partly filled table is dropped
    // for an empty one, whose null setHint makes library() return null.
    const bool complete = take(handle, "SDL_SetHint", lib.setHint) &&
                          take(handle, "SDL_InitSubSystem", lib.initSubSystem) &&
                          take(handle, "SDL_QuitSubSystem", lib.quitSubSystem) &&
                          take(handle, "SDL_OpenAudioDevice", lib.openAudioDevice) &&
                          take(handle, "SDL_CloseAudioDevice", lib.closeAudioDevice) &&
                          take(handle, "SDL_PauseAudioDevice", lib.pauseAudioDevice) &&
                          take(handle, "SDL_GetAudioDeviceStatus", lib.getAudioDeviceStatus) &&
                          take(handle, "SDL_GetCurrentAudioDriver", lib.getCurrentAudioDriver);
    return complete ? lib : Library{};
}

}  // namespace

const Library* library() {
    static const Library lib = load();
    return lib.setHint ? &lib : nullptr;
}

}  // namespace zv::sdl
