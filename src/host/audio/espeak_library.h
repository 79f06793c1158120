#pragma once
// The few espeak-ng functions the voice uses, taken from the shared library at run time, so that
// a machine without it still starts and is only silent. Only espeak-ng's header is used at build
// time, for the types.

#include <espeak-ng/speak_lib.h>

namespace zv::espeak {

struct Library {
    decltype(&espeak_Initialize) initialize = nullptr;
    decltype(&espeak_SetSynthCallback) setSynthCallback = nullptr;
    decltype(&espeak_SetVoiceByName) setVoiceByName = nullptr;
    decltype(&espeak_SetParameter) setParameter = nullptr;
    decltype(&espeak_Synth) synth = nullptr;
    decltype(&espeak_Terminate) terminate = nullptr;
};

// Loads espeak-ng once (thread-safe) and returns its functions, or null when the library or one
// of the functions is missing. The library stays loaded.
const Library* library();

}  // namespace zv::espeak
