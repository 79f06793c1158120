#pragma once
// The diagnostic handle: one JSON request in, one JSON answer out. The host serves it on a
// socket only when started with ZENTAVO_DIAG_SOCKET; unit tests call it directly. A malformed
// request gets {"ok":false,"error":…} and changes nothing.

#include <string>
#include <string_view>

#include "core/store.h"

namespace zv {

class App;

// Handles one request line and returns the answer as one line of JSON.
std::string handleDiagRequest(App& app, std::string_view line);

// The parts of the answer to {"cmd":"state"}.
Json diagState(const App& app);

}  // namespace zv
