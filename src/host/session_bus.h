#pragma once

namespace zv::host {

// Keeps the process from forking a session bus of its own. With no session bus address, the
// D-Bus library of the toolkit's accessibility bridge and of the sound output starts
// `dbus-launch` from a forked child. A fork write-protects every page of this process, and the
// next keystroke then pays a fault for each page it writes. When the desktop runs a user bus
// (the socket in XDG_RUNTIME_DIR), its address is set; otherwise an address that fails at once.
// Call before any thread starts: it sets an environment variable.
void pinSessionBus();

}  // namespace zv::host
