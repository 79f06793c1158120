#pragma once
// The few SDL2 audio functions the output uses, taken from the shared library at run time. The
// library and the thirty-odd libraries it pulls in (sound servers, codecs, display clients) are
// then loaded by the output's own thread when it first opens, not by the process before its
// window appears. Only SDL's headers are used at build time, for the types.

#include <SDL.h>

namespace zv::sdl {

struct Library {
    decltype(&SDL_SetHint) setHint = nullptr;
    decltype(&SDL_InitSubSystem) initSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) quitSubSystem = nullptr;
    decltype(&SDL_OpenAudioDevice) openAudioDevice = nullptr;
    decltype(&SDL_CloseAudioDevice) closeAudioDevice = nullptr;
    decltype(&SDL_PauseAudioDevice) pauseAudioDevice = nullptr;
    decltype(&SDL_GetAudioDeviceStatus) getAudioDeviceStatus = nullptr;
    decltype(&SDL_GetCurrentAudioDriver) getCurrentAudioDriver = nullptr;
};

// Loads SDL2 once (thread-safe) and returns its functions, or null when the library or one of
// the functions is missing: the machine then has no sound output. The library stays loaded.
const Library* library();

}  // namespace zv::sdl
