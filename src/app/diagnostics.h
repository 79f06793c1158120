#pragma once
// The diagnostic handle: one JSON request in, one JSON answer out. The host serves it on a
// socket only when started with ZENTAVO_DIAG_SOCKET; unit tests call it directly. A malformed
// request gets {"ok":false,"error":…} and changes nothing.

#include <string>
#include <string_view>

#include "core/store.h"

namespace zv {

class App;

// What only the window knows, handed in by the host with each request.
struct DiagViews {
    // The object name of the view with the keyboard focus (or of its nearest named ancestor),
    // empty when none has it.
    std::string focus;
};

// Handles one request line and returns the answer as one line of JSON.
std::string handleDiagRequest(App& app, std::string_view line, const DiagViews& views = {});

// The parts of the answer to {"cmd":"state"}.
Json diagState(const App& app, const DiagViews& views = {});

}  // namespace zv
