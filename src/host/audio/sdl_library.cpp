/*
 * Fills a table of SDL2 function pointers on the first call to `library` and hands out that same
 * table, or null, from then on; simultaneous first callers wait for the one load, as C++
 * guarantees for local statics.
 */
#include "host/audio/sdl_library.h"

#include "host/audio/run_time_library.h"

namespace zv::sdl {
namespace {

#if defined(__APPLE__)
constexpr const char* LIBRARY_NAMES[] = {"libSDL2-2.0.0.dylib", "libSDL2.dylib"};
#else
constexpr const char* LIBRARY_NAMES[] = {"libSDL2-2.0.so.0", "libSDL2.so"};
#endif

Library load() {
    void* handle = host::openFirstLibrary(LIBRARY_NAMES);
    if (!handle) return {};
    Library lib;
    const bool complete =
        host::takeFunction(handle, "SDL_SetHint", lib.setHint) &&
        host::takeFunction(handle, "SDL_InitSubSystem", lib.initSubSystem) &&
        host::takeFunction(handle, "SDL_QuitSubSystem", lib.quitSubSystem) &&
        host::takeFunction(handle, "SDL_OpenAudioDevice", lib.openAudioDevice) &&
        host::takeFunction(handle, "SDL_CloseAudioDevice", lib.closeAudioDevice) &&
        host::takeFunction(handle, "SDL_PauseAudioDevice", lib.pauseAudioDevice) &&
        host::takeFunction(handle, "SDL_GetAudioDeviceStatus", lib.getAudioDeviceStatus) &&
        host::takeFunction(handle, "SDL_GetCurrentAudioDriver", lib.getCurrentAudioDriver);
    // All or nothing: one missing function empties the whole table, which is why `library` needs
    // to test only one pointer.
    return complete ? lib : Library{};
}

}  // namespace

const Library* library() {
    static const Library lib = load();
    return lib.setHint ? &lib : nullptr;
}

}  // namespace zv::sdl
