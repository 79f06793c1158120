// Any byte sequence as the stored document: loading never crashes, and what loads is a document
// the program can save and load again unchanged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const zv::Json document = zv::loadDocument(text);
    if (!document.is_object()) __builtin_trap();

    const std::string saved = document.dump(-1, ' ', false, zv::Json::error_handler_t::replace);
    bool unreadable = true;
    const zv::Json again = zv::loadDocument(saved, &unreadable);
    if (unreadable || again != document) __builtin_trap();
    return 0;
}
