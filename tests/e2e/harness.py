"""Drives the real program on an X display: starts it with its own data folders and diagnostic
socket, presses physical keys with xdotool, switches the system layout, takes screenshots and
reads their pixels. Standard library only; the X tools come from Debian (see scripts/setup.sh).

The display is the one in $DISPLAY (tests/e2e/run.sh starts an Xvfb for it) and the program is
$ZV_APP. Screenshots go to $ZV_E2E_SHOTS, else to e2e-shots/ in the build folder that holds the
program, never into the source tree; scripts/publish_screenshots.sh copies the ones the docs show.
"""

import json
import os
import re
import shutil
import signal
import socket
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def _shots_folder():
    """$ZV_E2E_SHOTS; else e2e-shots/ in the CMake build folder the program was built in; else
    a folder under the system's temporary folder (an installed program has no build folder)."""
    given = os.environ.get("ZV_E2E_SHOTS")
    if given:
        return Path(given).resolve()
    app = os.environ.get("ZV_APP")
    if app:
        for folder in Path(app).resolve().parents:
            if (folder / "CMakeCache.txt").is_file():
                return folder / "e2e-shots"
    return Path(tempfile.gettempdir()) / "zv-e2e-shots"


SHOTS = _shots_folder()
TITLE = "Zentavo — Orvanta"
DATA_FILE = "zv-data.json"
APP_ID = "example.orvanta.zentavo"

# The position-based code names the program uses, against the key names of the xkb evdev
# keycodes file. The keycodes themselves are read from that file, not written down here.
_ROWS = {
    "AE": ["Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8",
           "Digit9", "Digit0", "Minus", "Equal"],
    "AD": ["KeyQ", "KeyW", "KeyE", "KeyR", "KeyT", "KeyY", "KeyU", "KeyI", "KeyO", "KeyP",
           "BracketLeft", "BracketRight"],
    "AC": ["KeyA", "KeyS", "KeyD", "KeyF", "KeyG", "KeyH", "KeyJ", "KeyK", "KeyL", "Semicolon",
           "Quote"],
    "AB": ["KeyZ", "KeyX", "KeyC", "KeyV", "KeyB", "KeyN", "KeyM", "Comma", "Period", "Slash"],
}
XKB_NAME = {code: f"{row}{n:02d}" for row, codes in _ROWS.items() for n, code in enumerate(codes, 1)}
XKB_NAME.update({"Backquote": "TLDE", "Backslash": "BKSL", "Space": "SPCE", "Escape": "ESC",
                 "ShiftLeft": "LFSH", "ControlLeft": "LCTL", "Tab": "TAB", "Enter": "RTRN",
                 "F1": "FK01", "ArrowLeft": "LEFT", "ArrowRight": "RGHT", "ArrowUp": "UP",
                 "ArrowDown": "DOWN", "PageUp": "PGUP", "PageDown": "PGDN"})


def _evdev_keycodes(path="/usr/share/X11/xkb/keycodes/evdev"):
    found = {}
    for m in re.finditer(r"^\s*<(\w+)>\s*=\s*(\d+)\s*;", Path(path).read_text(), re.M):
        found.setdefault(m.group(1), int(m.group(2)))
    return found


_EVDEV = _evdev_keycodes()
KEYCODE = {code: _EVDEV[name] for code, name in XKB_NAME.items()}


class AppError(AssertionError):
    pass


def run(*args, check=True, timeout=20, **kw):
    return subprocess.run(list(args), check=check, timeout=timeout, capture_output=True,
                          text=True, **kw)


def wait_until(probe, timeout=5.0, what="condition", interval=0.02):
    """Polls probe() until it returns something truthy; returns that, or fails naming `what`."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        last = probe()
        if last:
            return last
        if time.monotonic() >= deadline:
            raise AppError(f"timed out after {timeout}s waiting for {what}")
        time.sleep(interval)


# ---------------------------------------------------------------------------------------------
# Keyboard


def set_layout(layout, variant=None):
    """Switches the system layout of the X display (the program follows it at run time)."""
    args = ["setxkbmap", "-layout", layout] + (["-variant", variant] if variant else [])
    run(*args)
    query = run("setxkbmap", "-query").stdout
    if not re.search(rf"^layout:\s+{re.escape(layout)}$", query, re.M):
        raise AppError(f"setxkbmap {layout} did not take effect:\n{query}")


def press_args(code, shift=False):
    """xdotool arguments that press one physical key, by keycode, with Shift_L held if asked."""
    kc = str(KEYCODE[code])
    if code == "Escape":
        kc = "Escape"  # keycode 9 is a single digit, which xdotool would read as the keysym "9"
    if shift:
        return ["keydown", str(KEYCODE["ShiftLeft"]), "key", "--delay", "0", kc,
                "keyup", str(KEYCODE["ShiftLeft"])]
    return ["key", "--delay", "0", kc]


def chord_args(chord):
    """xdotool arguments for one key written as "Tab", "shift+Tab" or "ctrl+KeyL": the named
    modifiers held (by keycode) around the key."""
    *mods, code = chord.split("+") if chord != "+" else [chord]
    held = [str(KEYCODE[{"ctrl": "ControlLeft", "shift": "ShiftLeft"}[m]]) for m in mods]
    args = []
    for kc in held:
        args += ["keydown", kc]
    args += press_args(code)
    for kc in reversed(held):
        args += ["keyup", kc]
    return args


def keys(*chords, gap_ms=40):
    """Presses keys written as chord_args() reads them, one after another."""
    args = []
    for chord in chords:
        args += chord_args(chord) + ["sleep", f"{gap_ms / 1000:.3f}"]
    if args:
        run("xdotool", *args, timeout=60)


def press_ctrl(code, shift=False):
    """Presses one physical key with Control_L held (and Shift_L too if asked), by keycodes."""
    run("xdotool", *chord_args(("ctrl+shift+" if shift else "ctrl+") + code), timeout=10)


def press(presses, gap_ms=6):
    """Sends a sequence of (code, shift) key presses as real X events, in one xdotool call."""
    args = []
    for code, shift in presses:
        args += press_args(code, shift)
        args += ["sleep", f"{gap_ms / 1000:.3f}"]
    if args:
        run("xdotool", *args, timeout=60)


# ---------------------------------------------------------------------------------------------
# Screens and pixels


def screenshot(name):
    """The whole screen as <name>.png."""
    SHOTS.mkdir(parents=True, exist_ok=True)
    path = SHOTS / f"{name}.png"
    run("import", "-window", "root", str(path))
    return path


class Image:
    """RGB pixels, row by row, three bytes each."""

    def __init__(self, width, height, data):
        if len(data) != width * height * 3:
            raise AppError(f"{len(data)} bytes are not a {width}x{height} RGB image")
        self.width, self.height, self.data = width, height, data

    @classmethod
    def grab(cls, wid):
        """What a window shows, taken with import (reading only the window is twice as fast as
        reading the whole screen, and the tests take many)."""
        out = subprocess.run(["import", "-window", str(wid), "-depth", "8", "ppm:-"], check=True,
                             capture_output=True, timeout=20).stdout
        m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", out)
        if not m:
            raise AppError(f"import gave no image of window {wid}")
        return cls(int(m.group(1)), int(m.group(2)), out[m.end():])

    def save(self, path):
        Path(path).parent.mkdir(parents=True, exist_ok=True)
        # Without time stamps, so the same picture gives the same file.
        subprocess.run(["convert", "-size", f"{self.width}x{self.height}", "-depth", "8",
                        "rgb:-", "-strip", "-define", "png:exclude-chunks=date,time",
                        str(path)], input=self.data, check=True, timeout=20)
        return Path(path)

    def crop(self, region):
        x0, y0, w, h = region
        rows = [self.data[((y0 + y) * self.width + x0) * 3:((y0 + y) * self.width + x0 + w) * 3]
                for y in range(h)]
        return Image(w, h, b"".join(rows))

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return self.data[i], self.data[i + 1], self.data[i + 2]


BG = (12, 18, 34)  # the window's background in the default theme
SURFACE = (19, 27, 48)  # boxes and cards
ACCENT = (232, 180, 76)


def is_error_red(r, g, b):
    """The error colour (#F66D6C) and the glyphs and underline drawn in it."""
    return r > 150 and r - g > 70 and r - b > 70


def is_ink(r, g, b):
    """Text on the practice text's dark background: light and nearly grey. Leaves out the
    background, the tinted cell backgrounds and the coloured underlines."""
    return 0.299 * r + 0.587 * g + 0.114 * b > 85 and max(r, g, b) - min(r, g, b) < 60


def count(image, keep, region=None):
    x0, y0, w, h = region or (0, 0, image.width, image.height)
    d, iw = image.data, image.width
    n = 0
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            i = (y * iw + x) * 3
            if keep(d[i], d[i + 1], d[i + 2]):
                n += 1
    return n


def bounding_box(image, keep, region=None):
    """(x, y, w, h) of the pixels that keep() takes, within region, or None."""
    x0, y0, w, h = region or (0, 0, image.width, image.height)
    d, iw = image.data, image.width
    xs, ys = [], []
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            i = (y * iw + x) * 3
            if keep(d[i], d[i + 1], d[i + 2]):
                xs.append(x)
                ys.append(y)
    if not xs:
        return None
    return min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1


def find_text_display(image):
    """The practice text box in a screenshot of the window (not the whole screen): the first
    box below the top band whose border rows run unbroken through the middle for at least
    600 pixels. Returns (x, y, w, h), borders included."""
    d, w = image.data, image.width
    mid = w // 2

    def run_through_middle(y):
        at = lambda x: d[(y * w + x) * 3:(y * w + x) * 3 + 3]
        colour = at(mid)
        if tuple(colour) in (BG, SURFACE):
            return None
        left = mid
        while left > 0 and at(left - 1) == colour:
            left -= 1
        right = mid
        while right < w - 1 and at(right + 1) == colour:
            right += 1
        return (left, right) if right - left + 1 >= 600 else None

    rows = [(y, run_through_middle(y)) for y in range(20, image.height)]
    # A row as wide as the window is a dimmed background, not a border.
    rows = [(y, span) for y, span in rows if span and span[1] - span[0] < image.width - 40]
    edges = [(y, span) for y, span in rows if span]
    if not edges:
        raise AppError("no text display found in the screenshot")
    top, (left, right) = edges[0]
    bottom = top
    for y, span in edges[1:]:
        if y - top > 20 and abs(span[0] - left) <= 2 and abs(span[1] - right) <= 2:
            bottom = y
            break
    if bottom == top:
        raise AppError("the text display's lower border was not found")
    # The straight part of the border stops where the rounded corners begin.
    radius = 14
    return left - radius, top, right - left + 1 + 2 * radius, bottom - top + 1




# ---------------------------------------------------------------------------------------------
# Windows


def window_geometry(wid):
    """(x, y, width, height) of a window's inside, in root coordinates, from xwininfo."""
    out = run("xwininfo", "-id", str(wid)).stdout
    val = {k: int(re.search(rf"{k}:\s+(-?\d+)", out).group(1))
           for k in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
    return (val["Absolute upper-left X"], val["Absolute upper-left Y"], val["Width"],
            val["Height"])


def visible_windows(pid, name_pattern):
    """The ids of the mapped windows of process `pid` whose title matches `name_pattern`."""
    # --all: xdotool matches any one condition by default, so another process's window would do.
    out = run("xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid),
              "--name", name_pattern, check=False).stdout.split()
    return [int(w) for w in out]


def screen_size():
    out = run("xwininfo", "-root").stdout
    return (int(re.search(r"Width:\s+(\d+)", out).group(1)),
            int(re.search(r"Height:\s+(\d+)", out).group(1)))


class WindowManager:
    """openbox on the test display, for as long as the `with` block lasts."""

    proc = None

    def __enter__(self):
        run("xprop", "-root", "-remove", "_NET_SUPPORTING_WM_CHECK", check=False)
        self.proc = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL, start_new_session=True)
        # openbox announces itself on the root window once it manages the screen.
        wait_until(lambda: self.proc.poll() is None and "window id" in run(
            "xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False).stdout,
                   timeout=10, what="openbox to manage the screen")
        return self

    def __exit__(self, *exc):
        if self.proc:
            _end_group(self.proc)
        run("xprop", "-root", "-remove", "_NET_SUPPORTING_WM_CHECK", check=False)
        return False


def _end_group(proc, grace=5.0):
    """Ends a process started with start_new_session=True together with its children."""
    if proc.poll() is None:
        try:
            os.killpg(proc.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            proc.wait(grace)
        except subprocess.TimeoutExpired:
            try:
                os.killpg(proc.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            proc.wait(grace)


# ---------------------------------------------------------------------------------------------
# The program


_KEYS = {}  # keyFor answers, the same for every run of the program


class App:
    """One run of the program with its own XDG folders and diagnostic socket.

    `home` is a folder the caller owns; the data and configuration folders are made inside it
    and survive stop(), so a second App on the same home is a restart of the program (or, while
    the first runs, a second copy). `wrapper` is a command the program runs under (strace …),
    `cwd` the folder it starts in.
    """

    def __init__(self, home, name="app", wrapper=(), cwd=None):
        self.home = Path(home)
        self.name = name
        self.wrapper = list(wrapper)
        self.cwd = cwd
        self.data_dir = self.home / "data" / APP_ID
        self.data_file = self.data_dir / DATA_FILE
        self.sock_path = self.home / "diag.sock"
        self.proc = None
        self.conn = None
        self.wid = None
        self.log_path = self.home / f"{name}.log"

    # -- life cycle

    def seed(self, document):
        """Writes a stored document before start: a dict as JSON, bytes as they are."""
        self.data_dir.mkdir(parents=True, exist_ok=True)
        raw = document if isinstance(document, bytes) else json.dumps(
            document, ensure_ascii=False).encode()
        self.data_file.write_bytes(raw)

    def launch(self, diag=True):
        """Starts the program in its own process group, output to <name>.log, and returns
        without waiting for anything (a second copy that is meant to exit at once)."""
        app = os.environ.get("ZV_APP")
        if not app or not os.access(app, os.X_OK):
            raise AppError(f"ZV_APP is not an executable: {app!r}")
        env = self.environment(diag)
        self.log = open(self.log_path, "ab")
        self.proc = subprocess.Popen(self.wrapper + [app], env=env, cwd=self.cwd, stdout=self.log,
                                     stderr=subprocess.STDOUT, start_new_session=True)
        return self.proc

    def start(self, timeout=20, diag=True):
        """Starts the program and waits for its first frame; with diag=False it runs without
        the diagnostic socket (and this object can then only watch its window)."""
        self.launch(diag)
        if diag:
            self.conn = wait_until(self._connect, timeout, "the diagnostic socket")
            self.reader = self.conn.makefile("rb")
        self.wid = wait_until(self._find_window, timeout, "the window to be mapped")
        if diag:
            # The window maps with its page alone and builds the views after that first frame:
            # wait for them, so the frame looked for below is theirs.
            wait_until(lambda: self.rect("topbar") is not None, timeout, "the views to be built",
                       interval=0.05)
        wait_until(self._drawn, timeout, "the window's first frame", interval=0.1)
        return self

    def environment(self, diag=True):
        """The program's environment: its own XDG folders under `home` (made here), and the
        diagnostic socket unless diag=False."""
        for sub in ("data", "config", "cache", "runtime"):
            (self.home / sub).mkdir(parents=True, exist_ok=True)
        os.chmod(self.home / "runtime", 0o700)
        env = dict(os.environ,
                   XDG_DATA_HOME=str(self.home / "data"),
                   XDG_CONFIG_HOME=str(self.home / "config"),
                   XDG_CACHE_HOME=str(self.home / "cache"),
                   XDG_RUNTIME_DIR=str(self.home / "runtime"),
                   ZENTAVO_DIAG_SOCKET=str(self.sock_path),
                   QT_QPA_PLATFORM="xcb")
        env.pop("WAYLAND_DISPLAY", None)
        if not diag:
            env.pop("ZENTAVO_DIAG_SOCKET")
        return env

    def _drawn(self):
        # The woven band along the window's top edge is the first thing a frame has: it differs
        # from the page just below it, where an undrawn window is one flat colour.
        image = Image.grab(self.wid)
        band = image.pixel(image.width // 2, 2)
        return band != (0, 0, 0) and band != image.pixel(image.width // 2, 12)

    def shot(self, name, settle=True, watch=None):
        """The window's part of the screen, once two grabs in a row agree (so a fade or a
        scroll has ended), kept as <name>.png. Returns (path, image). `watch` limits the
        comparison to one region of the window (the running clock changes the rest)."""
        image = Image.grab(self.wid)
        deadline = time.monotonic() + 3
        while settle and time.monotonic() < deadline:
            again = Image.grab(self.wid)
            if (again.crop(watch).data == image.crop(watch).data if watch
                    else again.data == image.data):
                break
            image = again
        return image.save(SHOTS / f"{name}.png"), image

    def _connect(self):
        if self.proc.poll() is not None:
            raise AppError(f"the program exited with {self.proc.returncode}; log:\n{self.log_text()}")
        if not self.sock_path.exists():
            return None
        s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            s.connect(str(self.sock_path))
        except OSError:
            s.close()
            return None
        s.settimeout(10)
        return s

    def program_pid(self):
        """The program's own process: under a wrapper, the wrapper's first child (None until it
        has one)."""
        if not self.wrapper:
            return self.proc.pid
        try:
            children = Path(f"/proc/{self.proc.pid}/task/{self.proc.pid}/children").read_text()
        except OSError:
            return None
        return int(children.split()[0]) if children.split() else None

    def _find_window(self):
        pid = self.program_pid()
        found = visible_windows(pid, "^" + re.escape(TITLE)) if pid else []
        return found[0] if found else None

    def alive(self):
        return self.proc is not None and self.proc.poll() is None

    def stop(self):
        if self.conn:
            try:
                self.reader.close()
                self.conn.close()
            except OSError:
                pass
            self.conn = None
        if self.proc:
            _end_group(self.proc)
        if getattr(self, "log", None):
            self.log.close()
            self.log = None

    def log_text(self):
        try:
            return self.log_path.read_text(errors="replace")
        except OSError:
            return ""

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

    # -- the socket

    def request(self, obj):
        line = obj if isinstance(obj, (bytes, str)) else json.dumps(obj, ensure_ascii=False)
        if isinstance(line, str):
            line = line.encode()
        self.conn.sendall(line + b"\n")
        answer = self.reader.readline()
        if not answer:
            raise AppError(f"the socket closed; the program {'runs' if self.alive() else 'died'}"
                           f"; log:\n{self.log_text()}")
        return json.loads(answer)

    def call(self, obj):
        """A request that must succeed."""
        answer = self.request(obj)
        if answer.get("ok") is not True:
            raise AppError(f"{obj} failed: {answer}")
        return answer

    def state(self):
        return self.call({"cmd": "state"})

    def run_state(self):
        return self.state()["run"]

    def store(self):
        return self.call({"cmd": "store"})["store"]

    def rect(self, name):
        """Where the visible view with this object name sits in the window, as a dict of x, y, w
        and h in window pixels, or None."""
        return self.call({"cmd": "rect", "id": name})["rect"]

    def click_view(self, name):
        """A pointer click at the centre of the visible view with this object name; the pointer
        is parked in the corner again after it, so no view keeps a hover look."""
        r = self.rect(name)
        if r is None:
            raise AppError(f"no visible view {name}")
        wx, wy, _, _ = window_geometry(self.wid)
        x, y = int(wx + r["x"] + r["w"] / 2), int(wy + r["y"] + r["h"] / 2)
        run("xdotool", "mousemove", str(x), str(y), "sleep", "0.05", "click", "1")
        run("xdotool", "mousemove", "0", "0")

    def start_practice(self, text, lang, mode="free", **more):
        self.call({"cmd": "startPractice", "opts": dict(text=text, lang=lang, mode=mode, **more)})
        run_ = self.run_state()
        if run_["text"] != text or run_["i"] != 0 or not run_["running"]:
            raise AppError(f"startPractice did not start the run: {run_}")
        return run_

    def wait_state(self, check, what, timeout=5.0):
        return wait_until(lambda: (lambda s: s if check(s) else None)(self.state()), timeout, what)

    # -- keys

    def focus(self):
        run("xdotool", "windowfocus", "--sync", str(self.wid), check=False, timeout=5)
        wait_until(lambda: run("xdotool", "getwindowfocus", check=False).stdout.strip()
                   == str(self.wid), 5, "keyboard focus on the window")

    def key_for(self, lang, text):
        """The physical key of a character in a practice layout (None if it has none)."""
        k = (lang, text)
        if k not in _KEYS:
            _KEYS[k] = self.call({"cmd": "keyFor", "lang": lang, "text": text})["key"]
        return _KEYS[k]

    def plan(self, lang, text, combined=False):
        """The physical keys that type `text` in the practice layout `lang`.

        With combined=True a hamza carrier before a vowel is typed with the vowel's key alone
        and a lam-alef with the lam-alef key where the layout has one; otherwise one key for
        every character. Returns [(code, shift, position after the press)].
        """
        chars = list(text)
        out, i = [], 0
        while i < len(chars):
            c = chars[i]
            step, key = 1, None
            if combined and i + 1 < len(chars):
                pair = c + chars[i + 1]
                if c == "ئ" and chars[i + 1] in "اەېىوۇۆۈ":
                    key, step = self.key_for(lang, chars[i + 1]), 2
                elif pair in ("لا",):
                    key = self.key_for(lang, pair)
                    step = 2 if key else 1
            if key is None:
                key = {"code": "Space", "shift": False} if c == " " else self.key_for(lang, c)
                step = 1
            if key is None:
                raise AppError(f"no key types {c!r} (U+{ord(c):04X}) in the {lang} layout")
            i += step
            out.append((key["code"], key["shift"], i))
        return out

    def type_text(self, lang, text, combined=False, gap_ms=6, timeout=15):
        """Types the whole text with physical keys and waits until the run has taken them."""
        steps = self.plan(lang, text, combined)
        press([(c, s) for c, s, _ in steps], gap_ms)
        end = steps[-1][2] if steps else 0
        return self.wait_state(lambda s: s["run"] and (s["run"]["i"] >= end or s["run"]["finished"]
                                                       or s["run"]["misses"] > 0),
                               f"the run to reach position {end}", timeout)


def temp_home(prefix="home-"):
    """A fresh folder for one program's data, under $ZV_E2E_TMP when run.sh gives one (it
    removes that folder however the run ends)."""
    base = os.environ.get("ZV_E2E_TMP")
    return Path(tempfile.mkdtemp(prefix=prefix if base else "zv-e2e-", dir=base))


def remove_home(path):
    shutil.rmtree(path, ignore_errors=True)


def bring_up(app, seed=None, before_start=None):
    """Starts `app` the way most tests want it: the system layout US, `seed` stored and
    before_start() run first, then the pointer parked in a corner and the window focused."""
    set_layout("us")
    if seed is not None:
        app.seed(seed)
    if before_start is not None:
        before_start()
    app.start()
    run("xdotool", "mousemove", "0", "0")
    app.focus()
    return app


class SharedApp(unittest.TestCase):
    """One program for all tests of a class, brought up by bring_up(), stopped (and the layout
    put back) at the end."""

    APP_NAME = "app"
    SEED = None  # a document stored before the start, or None for a fresh program

    @classmethod
    def setUpClass(cls):
        cls.home = temp_home()
        cls.app = App(cls.home, cls.APP_NAME)
        try:
            bring_up(cls.app, cls.SEED, cls.before_start)
            cls.prepare()
        except BaseException:
            cls.tearDownClass()
            raise

    @classmethod
    def before_start(cls):
        """What a class sets up in its home before the program starts."""

    @classmethod
    def prepare(cls):
        """What a class needs once its program is up."""

    @classmethod
    def tearDownClass(cls):
        cls.app.stop()
        set_layout("us")
        remove_home(cls.home)
