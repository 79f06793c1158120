#pragma once
// Opening a shared library at run time and taking its functions, for the libraries the program
// only uses when they are there (sdl_library, espeak_library).

#include <dlfcn.h>

#include <cstddef>

namespace zv::host {

// The first of `names` that opens, or nullptr; it stays open for the life of the process.
template <std::size_t N>
void* openFirstLibrary(const char* const (&names)[N]) {
    for (const char* name : names) {
        if (void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL)) return handle;
    }
    return nullptr;
}

// Sets `fn` to the library's function `name`; false when the library has none by that name.
template <typename Fn>
bool takeFunction(void* handle, const char* name, Fn& fn) {
    fn = reinterpret_cast<Fn>(dlsym(handle, name));
    return fn != nullptr;
}

}  // namespace zv::host
