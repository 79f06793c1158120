#!/usr/bin/env bash
# Runs the end-to-end tests against a built program on a private Xvfb display:
#   bash tests/e2e/run.sh build/src/host/zentavo [name patterns…]
# Screenshots go to $ZV_E2E_SHOTS, else to e2e-shots/ in the program's build folder
# (build/e2e-shots/ for build/src/host/zentavo); nothing is written into the source tree.
# The display and everything started on it end with the script.
set -euo pipefail
app="${1:?usage: run.sh path/to/zentavo [test name patterns]}"
shift
app="$(realpath "$app")"
[ -x "$app" ] || { echo "e2e: $app is not an executable" >&2; exit 2; }
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
for tool in Xvfb openbox xdotool setxkbmap xprop xwininfo import convert python3; do
  command -v "$tool" >/dev/null || { echo "e2e: $tool is missing (scripts/setup.sh installs it)" >&2; exit 2; }
done

work="$(mktemp -d)"
xvfb=""
cleanup() {
  if [ -n "$xvfb" ]; then
    kill -TERM -- "-$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# -displayfd: the server picks a free display and writes its number once it accepts clients.
# -noreset: without it the server resets when its last client leaves, which throws away the
# keymap that setxkbmap just set.
setsid Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset \
  3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "e2e: Xvfb did not start" >&2
  cat "$work/xvfb.log" >&2
  exit 2
fi
export DISPLAY=":$(head -n1 "$work/display")"
echo "e2e: display $DISPLAY, program $app"
mkdir "$work/homes"
ZV_APP="$app" ZV_E2E_TMP="$work/homes" python3 -B "$here/main.py" "$@"
