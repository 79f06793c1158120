#!/usr/bin/env bash
# Builds the Debian package: only the application, optimised and hardened with Debian's build
# flags, in its own folder (build-package/), packed by CPack. Prints the .deb's path last.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/setup.sh >&2
out="build-package" # the package preset's folder
# Debian's flags, all hardening on: fortified calls, stack protector, PIE, read-only
# relocations bound at start.
export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
cmake --preset package -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >&2
cmake --build "$out" -j "$(nproc)" >&2
rm -f "$out"/zentavo_*.deb
(cd "$out" && cpack -G DEB >&2)
deb="$(ls "$out"/zentavo_*.deb)"
echo "$root/$deb"
