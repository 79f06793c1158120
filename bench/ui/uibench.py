#!/usr/bin/env python3
"""Measures the real window from outside, as a learner feels it.

Keystroke to changed pixels, CPU while a run waits for a key, warm start to window mapped and to
content drawn, and peak resident memory. Runs the program under its own Xvfb with isolated data
folders, once per Qt Quick backend, and prints a table. Figures are reported, never asserted.

The instruments are the small X programs of ../shared/tools (damlat for keystrokes, waitmap for
start-up, keylat for spontaneous changes of the idle display); run.sh builds them and passes their
paths. Standard library only, plus the X tools scripts/setup.sh installs
(Xvfb, xdotool, setxkbmap, xwininfo; PulseAudio for the sound output's figure).
"""

import argparse
import json
import math
import os
import re
import shlex
import shutil
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

TITLE = "Zentavo — Orvanta"
APP_ID = "example.orvanta.zentavo"

# The Qt Quick backends, forced from outside so that a default chosen inside the program later
# does not change what a column means; "default" is whatever the program picks by itself. Under
# Xvfb the OpenGL one is Mesa's llvmpipe, a software rasteriser behind the OpenGL interface.
BACKENDS = {
    "opengl": {"QSG_RHI_BACKEND": "opengl"},
    "software": {"QT_QUICK_BACKEND": "software"},
    "default": {},
}

# The practice text: the engine takes 'a' every time, so every press moves the current cell.
PRACTICE = "a" * 2000
KEY = "a"


def log(*a):
    print("uibench:", *a, file=sys.stderr, flush=True)


def run(*args, check=True, timeout=30):
    return subprocess.run(list(args), check=check, timeout=timeout, capture_output=True,
                          text=True)


def wait_until(probe, timeout, what, interval=0.02):
    deadline = time.monotonic() + timeout
    while True:
        got = probe()
        if got:
            return got
        if time.monotonic() >= deadline:
            raise RuntimeError(f"timed out after {timeout}s waiting for {what}")
        time.sleep(interval)


def end_group(proc, grace=5.0):
    """Ends a process we started in its own session, with everything it started."""
    if proc is None or proc.poll() is not None:
        return
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(proc.pid, sig)
        except ProcessLookupError:
            return
        try:
            proc.wait(grace)
            return
        except subprocess.TimeoutExpired:
            continue


def kill_pid(pid, grace=5.0):
    """Ends one process known by its id (the program that waitmap started for us)."""
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.kill(pid, sig)
        except ProcessLookupError:
            return
        deadline = time.monotonic() + grace
        while time.monotonic() < deadline:
            try:
                os.kill(pid, 0)
            except ProcessLookupError:
                return
            time.sleep(0.02)


def pct(values, p):
    """The p-th percentile by the nearest-rank rule."""
    s = sorted(values)
    return s[max(0, min(len(s), math.ceil(p / 100 * len(s))) - 1)]


# ---------------------------------------------------------------------------------------------
# The display


class Display:
    """An Xvfb of our own with the US layout, as DISPLAY for everything started after it."""

    def __init__(self, width=1280, height=800):
        self.size = (width, height)
        self.proc = None

    def __enter__(self):
        r, w = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(w), "-screen", "0", f"{self.size[0]}x{self.size[1]}x24",
             "-nolisten", "tcp"], pass_fds=(w,), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, start_new_session=True)
        os.close(w)
        with os.fdopen(r) as f:
            number = f.readline().strip()
        if not number:
            end_group(self.proc)
            raise RuntimeError("Xvfb did not start")
        os.environ["DISPLAY"] = ":" + number
        try:
            run("setxkbmap", "us")
        except BaseException:
            end_group(self.proc)
            raise
        return self

    def __exit__(self, *exc):
        end_group(self.proc)
        return False


# ---------------------------------------------------------------------------------------------
# Sound


# The environment that points the program at our sound server; empty without one (the program
# then finds no output and stays silent).
SOUND_ENV = {}


class SoundServer:
    """A PulseAudio server of our own with a null sink as its default output, so that the key
    sounds are on and an output really opens, as on a learner's machine. Skipped (no sound
    figures) when PulseAudio is not installed."""

    def __init__(self):
        self.proc = None
        self.dir = None

    def __enter__(self):
        if not shutil.which("pulseaudio") or not shutil.which("pactl"):
            log("no PulseAudio: the program runs without sound output")
            return self
        self.dir = Path(tempfile.mkdtemp(prefix="zv-uibench-pulse-"))
        env = dict(os.environ, XDG_RUNTIME_DIR=str(self.dir),
                   PULSE_RUNTIME_PATH=str(self.dir / "pulse"),
                   PULSE_SERVER="unix:" + str(self.dir / "pulse" / "native"))
        self.proc = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--system=false", "--exit-idle-time=-1",
             "--disallow-exit", "--load=module-native-protocol-unix", "--log-target=stderr",
             "--log-level=error"], env=env, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, start_new_session=True)
        try:
            wait_until(lambda: subprocess.run(["pactl", "info"], env=env,
                                              capture_output=True).returncode == 0,
                       10, "the sound server")
            for cmd in (["pactl", "load-module", "module-null-sink", "sink_name=zv_uibench",
                         "rate=48000", "channels=2"], ["pactl", "set-default-sink", "zv_uibench"]):
                subprocess.run(cmd, env=env, check=True, capture_output=True, timeout=10)
        except BaseException:
            self.__exit__()
            raise
        SOUND_ENV.update(PULSE_SERVER=env["PULSE_SERVER"], SDL_AUDIODRIVER="pulseaudio")
        return self

    def __exit__(self, *exc):
        SOUND_ENV.clear()
        end_group(self.proc)
        if self.dir:
            shutil.rmtree(self.dir, ignore_errors=True)
        return False


# ---------------------------------------------------------------------------------------------
# The program


class App:
    """The program with its own data folders under `home` (seeded with English as the practice
    language). With diag=True it is started here, with the diagnostic socket; otherwise only
    env() is used, by waitmap."""

    def __init__(self, exe, backend, home, diag=True, reduced_motion=True):
        self.exe = exe
        self.backend = backend
        self.home = Path(home)
        self.sock_path = self.home / "diag.sock"
        self.diag = diag
        self.proc = None
        self.conn = None
        self.log = None
        data = self.home / "data" / APP_ID
        data.mkdir(parents=True, exist_ok=True)
        (data / "zv-data.json").write_text(json.dumps({"settings": {"lang": "en"}}))
        for sub in ("config", "cache", "runtime"):
            (self.home / sub).mkdir(exist_ok=True)
        os.chmod(self.home / "runtime", 0o700)
        # The desktop's reduced-motion preference, read the way the program reads it: painting
        # settles after each key, and the halo does not pulse under the measurements.
        gtk = self.home / "config" / "gtk-3.0"
        gtk.mkdir(exist_ok=True)
        (gtk / "settings.ini").write_text(
            "[Settings]\ngtk-enable-animations=%s\n" % ("false" if reduced_motion else "true"))
        self.log_path = self.home / "app.log"

    def env(self):
        env = dict(os.environ,
                   XDG_DATA_HOME=str(self.home / "data"),
                   XDG_CONFIG_HOME=str(self.home / "config"),
                   XDG_CACHE_HOME=str(self.home / "cache"),
                   XDG_RUNTIME_DIR=str(self.home / "runtime"),
                   QT_QPA_PLATFORM="xcb")
        for var in ("WAYLAND_DISPLAY", "QT_QUICK_BACKEND", "QSG_RHI_BACKEND", "QSG_RENDER_LOOP",
                    "QSG_INFO", "ZENTAVO_DIAG_SOCKET"):
            env.pop(var, None)
        env.update(SOUND_ENV)
        env.update(self.backend)
        if self.diag:
            env["ZENTAVO_DIAG_SOCKET"] = str(self.sock_path)
            env["QSG_INFO"] = "1"  # the log then names the renderer
        return env

    def start(self):
        self.log = open(self.log_path, "ab")
        self.proc = subprocess.Popen([self.exe], env=self.env(), stdout=self.log,
                                     stderr=subprocess.STDOUT, start_new_session=True)
        self.conn = wait_until(self._connect, 20, "the diagnostic socket")
        self.reader = self.conn.makefile("rb")
        self.wid = wait_until(self._find_window, 20, "the window to be mapped")
        return self

    def _connect(self):
        if self.proc.poll() is not None:
            raise RuntimeError(f"the program exited with {self.proc.returncode}:\n"
                               f"{self.log_text()}")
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

    def _find_window(self):
        out = run("xdotool", "search", "--onlyvisible", "--pid", str(self.proc.pid), "--name",
                  "^" + re.escape(TITLE), check=False).stdout.split()
        return int(out[0]) if out else None

    def stop(self):
        if self.conn:
            try:
                self.reader.close()
                self.conn.close()
            except OSError:
                pass
            self.conn = None
        end_group(self.proc)
        if self.log:
            self.log.close()
            self.log = None

    def log_text(self):
        try:
            return self.log_path.read_text(errors="replace")
        except OSError:
            return ""

    def call(self, obj):
        self.conn.sendall((json.dumps(obj, ensure_ascii=False) + "\n").encode())
        answer = json.loads(self.reader.readline() or b"{}")
        if answer.get("ok") is not True:
            raise RuntimeError(f"{obj.get('cmd')} failed: {answer}")
        return answer

    def position(self):
        return self.call({"cmd": "state"})["run"]["i"]

    def cpu_seconds(self):
        # utime and stime are fields 14 and 15 of the line; after the ")" field 3 comes first
        fields = Path(f"/proc/{self.proc.pid}/stat").read_text().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def cpu_share(self, seconds):
        """Per cent of one core used over the next `seconds`."""
        c0, t0 = self.cpu_seconds(), time.monotonic()
        time.sleep(seconds)
        return 100 * (self.cpu_seconds() - c0) / (time.monotonic() - t0)

    def thread_cpu_seconds(self, name_prefix):
        """utime + stime of the program's threads whose name starts with `name_prefix`."""
        total = 0
        for task in Path(f"/proc/{self.proc.pid}/task").iterdir():
            try:
                if not (task / "comm").read_text().startswith(name_prefix):
                    continue
                fields = (task / "stat").read_text().rsplit(")", 1)[1].split()
            except OSError:
                continue  # the thread ended
            total += int(fields[11]) + int(fields[12])
        return total / os.sysconf("SC_CLK_TCK")

    def thread_cpu_share(self, name_prefix, seconds):
        """Per cent of one core used by those threads over the next `seconds`."""
        c0, t0 = self.thread_cpu_seconds(name_prefix), time.monotonic()
        time.sleep(seconds)
        return 100 * (self.thread_cpu_seconds(name_prefix) - c0) / (time.monotonic() - t0)

    def has_thread(self, name_prefix):
        return any((t / "comm").read_text().startswith(name_prefix)
                   for t in Path(f"/proc/{self.proc.pid}/task").iterdir())

    def rect(self, name):
        """The named view's rectangle in window coordinates, or None."""
        r = self.call({"cmd": "rect", "id": name}).get("rect")
        return None if not r else tuple(round(r[k]) for k in ("x", "y", "w", "h"))

    def hwm_mib(self):
        return hwm_mib(self.proc.pid)

    def renderer(self):
        text = self.log_text()
        m = re.search(r"RENDERER:\s*(.+?)\s+VERSION:", text)
        if m:
            return "OpenGL: " + m.group(1).strip()
        if "Loading backend software" in text:
            return "software (QPainter raster)"
        return "?"


def hwm_mib(pid):
    status = Path(f"/proc/{pid}/status").read_text()
    return int(re.search(r"^VmHWM:\s+(\d+) kB", status, re.M).group(1)) / 1024


def smaps_mib(pid):
    """From /proc/PID/smaps_rollup, in MiB: private memory (Private_Clean + Private_Dirty),
    its written part (Private_Dirty: heap, anonymous memory, relocated data; the clean part is
    pages of files that no other process maps just then), resident memory (Rss) and the shared
    file pages (Shared_Clean)."""
    kib = {}
    for line in Path(f"/proc/{pid}/smaps_rollup").read_text().splitlines()[1:]:
        key, _, rest = line.partition(":")
        parts = rest.split()
        if parts and parts[0].isdigit():
            kib[key] = int(parts[0])
    return {"private": (kib["Private_Clean"] + kib["Private_Dirty"]) / 1024,
            "private_dirty": kib["Private_Dirty"] / 1024, "rss": kib["Rss"] / 1024, "shared_clean": kib["Shared_Clean"] / 1024}


# Memory is read this long after the window maps, with the window idle.
SMAPS_AFTER_S = 3.0


class Companion:
    """The toolkit's Controls floor (quick_floor.cpp), kept running while memory is read: a page
    of a library counts as private while no other process maps it, so without another Qt Quick
    program on the machine the toolkit's own code would count as the measured program's private
    memory (and with other sessions' Qt programs coming and going, by chance). With it the
    private figure is what the program costs a desktop that already runs a Qt Quick program.
    Does nothing without the floor program."""

    def __init__(self, program):
        self.program = program
        self.proc = None

    def __enter__(self):
        if self.program:
            self.proc = start_quick_floor(self.program, "controls", title="zv-uibench-companion")
        return self

    def __exit__(self, *exc):
        end_group(self.proc)
        return False


def window_geometry(wid):
    out = run("xwininfo", "-id", str(wid)).stdout
    v = {k: int(re.search(rf"{k}:\s+(-?\d+)", out).group(1))
         for k in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
    return v["Absolute upper-left X"], v["Absolute upper-left Y"], v["Width"], v["Height"]


# ---------------------------------------------------------------------------------------------
# The measurements


def warm_starts(exe, backend, waitmap, home, starts, quiet="3000", pattern="Zentavo", argv=None):
    """waitmap on `starts` warm starts after one that is thrown away. They share one home, as a
    learner's starts do: the data folder and the caches that Qt (shader programs) and Mesa keep
    under XDG_CACHE_HOME are warm after the first. drawwait, which takes the same arguments and
    prints the same figures, times the frames from the X server's damage reports instead."""
    rows = []
    app = App(exe, backend, home, diag=False)
    for k in range(starts + 1):
        proc = subprocess.Popen([waitmap, pattern, quiet, "20000", "--", *(argv or [exe])],
                                env=app.env(), cwd=app.home, stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, text=True, start_new_session=True)
        try:
            out, _ = proc.communicate(timeout=40)
        finally:
            end_group(proc)
        m = re.search(r"pid=(\d+) map_ms=(-?\d+) first_paint_ms=(-?\d+) last_paint_ms=(-?\d+)",
                      out)
        if m:
            kill_pid(int(m.group(1)))
        try:
            os.killpg(proc.pid, signal.SIGKILL)  # anything left in waitmap's process group
        except ProcessLookupError:
            pass
        if not m or int(m.group(2)) < 0:
            raise RuntimeError(f"waitmap saw no window: {out!r}")
        if k > 0:
            rows.append(tuple(int(v) for v in m.groups()[1:]))
    return {
        "map": statistics.median(r[0] for r in rows),
        "drawn": statistics.median(r[2] for r in rows),
        "starts": rows,
    }


# The threads that carry the sound output: SDL's audio thread and PulseAudio's client loop.
AUDIO_THREADS = ("SDLAudio", "threaded-ml")


def damlat_presses(damlat, wid, rect, n, gap):
    """damlat on `rect` of window `wid`: one figure per press, -1 when nothing was drawn there
    within a second."""
    out = run(damlat, str(wid), *map(str, rect), KEY, str(n), str(gap),
              timeout=2 * n * (gap + 1000) / 1000 + 60).stdout
    return [float(v) for v in re.findall(r"^(-?\d+\.\d+)$", out, re.M)]


def session(exe, backend, tools, home, presses, gap, idle_s):
    """One start with the socket, in the home the warm starts used (reduced motion): CPU while
    the run waits, memory, keystroke latency, the sound output's CPU while nothing sounds."""
    res = {}
    app = App(exe, backend, home)
    try:
        with Companion(tools.quick_floor):
            app.start()
            time.sleep(1.0)  # the first frames and anything done once at start-up are over
            res["hwm_start"] = app.hwm_mib()
            time.sleep(SMAPS_AFTER_S - 1.0)
            res.update(smaps_mib(app.proc.pid))
        win = window_geometry(app.wid)
        app.call({"cmd": "startPractice", "opts": {"text": PRACTICE, "lang": "en"}})
        if app.position() != 0:
            raise RuntimeError("startPractice did not start at the first cell")
        time.sleep(0.5)
        # The text display's own rectangle: the window's other parts (the live figures on their
        # tick, the halo when motion is on) are not part of a keystroke's answer.
        rect = app.rect("practice-text")
        res["watched"] = "text display" if rect else "whole window (text display not found)"
        rect = rect or (0, 0, win[2], win[3])
        res["rect"] = (win[0] + rect[0], win[1] + rect[1], rect[2], rect[3])
        run("xdotool", "windowfocus", "--sync", str(app.wid), check=False, timeout=5)
        time.sleep(0.5)

        res["cpu_idle"] = app.cpu_share(idle_s)  # the run waits for its first key

        # The first keystroke of the run: whatever the program does once, on the first key.
        first = damlat_presses(tools.damlat, app.wid, rect, 1, 1000)
        res["first_key"] = first[0] if first and first[0] >= 0 else float("inf")
        time.sleep(0.3)

        i0 = app.position()
        lat = damlat_presses(tools.damlat, app.wid, rect, presses, gap)
        res["timeouts"] = sum(1 for v in lat if v < 0)
        res["lat"] = [v for v in lat if v >= 0]
        res["taken"] = app.position() - i0

        # The learner pauses in the middle of the run: its clock and the 250 ms tick of the
        # live figures go on; the last click has faded.
        time.sleep(1.5)
        res["cpu_pause"] = app.cpu_share(idle_s)
        res["cpu_audio"] = (app.thread_cpu_share(AUDIO_THREADS, idle_s)
                            if SOUND_ENV else float("nan"))
        # Anything drawing by itself in the idle display over 2 s (keylat compares its pixels;
        # then it presses once more).
        out = run(tools.keylat, *map(str, res["rect"]), KEY, "1", "2000", "1000").stdout
        m = re.search(r"idle_changes=(\d+)", out)
        res["idle_changes"] = int(m.group(1)) if m else -1
        res["hwm_end"] = app.hwm_mib()
        res["renderer"] = app.renderer()
    finally:
        app.stop()
    return res


def motion_session(exe, backend, home, idle_s):
    """CPU while a run waits for its first key with motion on (the current cell's halo pulses)."""
    app = App(exe, backend, home, reduced_motion=False).start()
    try:
        time.sleep(1.0)
        app.call({"cmd": "startPractice", "opts": {"text": PRACTICE, "lang": "en"}})
        time.sleep(0.5)
        return app.cpu_share(idle_s)
    finally:
        app.stop()


def instrument_floor(floor, damlat, rect, presses=100):
    """damlat against a bare X window that repaints the same rectangle on every key press."""
    proc = subprocess.Popen([floor, *map(str, rect)], stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        wid = wait_until(lambda: (run("xdotool", "search", "--name", "^zv-uibench-floor$",
                                      check=False).stdout.split() or [None])[0], 5,
                         "the floor window")
        time.sleep(0.3)
        if proc.poll() is not None:
            return []
        lat = damlat_presses(damlat, int(wid), (0, 0, rect[2], rect[3]), presses, 20)
        return [v for v in lat if v >= 0]
    finally:
        end_group(proc)


def start_quick_floor(program, variant, title="zv-uibench-quick-floor"):
    """The toolkit's bare window (quick_floor.cpp), started the way the program is (no socket),
    once its window shows."""
    env = App(program, {}, tempfile.mkdtemp(prefix="zv-uibench-qf-"), diag=False).env()
    proc = subprocess.Popen([program, variant, title], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        wait_until(lambda: run("xdotool", "search", "--onlyvisible", "--name", f"^{title}$",
                               check=False).stdout.split(), 10, "the toolkit's bare window")
    except BaseException:
        end_group(proc)
        raise
    return proc


def quick_floor_memory(program, variant):
    """The toolkit's bare window: peak resident memory a second after it shows, and the
    smaps_rollup figures SMAPS_AFTER_S after it shows, beside a companion as for the program."""
    with Companion(program):
        proc = start_quick_floor(program, variant)
        try:
            time.sleep(1.0)
            got = {"hwm": hwm_mib(proc.pid)}
            time.sleep(SMAPS_AFTER_S - 1.0)
            got.update(smaps_mib(proc.pid))
            return got
        finally:
            end_group(proc)


def peer_figures(a, work, rnd):
    """Another program given with --peer (a command line) and --peer-window (a pattern of its
    window's name or class), measured as the program is: warm starts with waitmap (and drawwait),
    and the smaps_rollup figures SMAPS_AFTER_S after its window shows, beside the companion."""
    argv = shlex.split(a.peer)
    if not shutil.which(argv[0]):
        log(f"peer: {argv[0]} is not installed, skipped")
        return None
    home = work / f"home-peer-{rnd}"
    log(f"peer: {a.starts} warm starts")
    starts = warm_starts(argv[0], {}, a.waitmap, home, a.starts, pattern=a.peer_window,
                         argv=argv)
    got = {"map": starts["map"], "drawn": starts["drawn"]}
    if a.drawwait:
        got["drawn_frame"] = warm_starts(argv[0], {}, a.drawwait, home, a.starts, quiet="1500",
                                         pattern=a.peer_window, argv=argv)["drawn"]
    with Companion(a.quick_floor):
        proc = subprocess.Popen(argv, env=App(argv[0], {}, home, diag=False).env(),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                start_new_session=True)
        try:
            wait_until(lambda: run("xdotool", "search", "--onlyvisible", "--name", a.peer_window,
                                   check=False).stdout.split(), 20, "the peer's window")
            time.sleep(1.0)
            got["hwm"] = hwm_mib(proc.pid)
            time.sleep(SMAPS_AFTER_S - 1.0)
            got.update(smaps_mib(proc.pid))
        finally:
            end_group(proc)
    return got


def measure(a, work, rnd):
    results = {}
    for name in a.backends:
        backend = BACKENDS[name]
        home = work / f"home-{name}-{rnd}"
        log(f"{name}: {a.starts} warm starts")
        starts = warm_starts(a.app, backend, a.waitmap, home, a.starts)
        if a.drawwait:
            log(f"{name}: {a.starts} warm starts timed by the damage reports")
            frames = warm_starts(a.app, backend, a.drawwait, home, a.starts, quiet="1500")
            starts["drawn_frame"] = frames["drawn"]
            starts["frame_starts"] = frames["starts"]
        log(f"{name}: CPU, memory and {a.presses} keystrokes")
        r = session(a.app, backend, a, home, a.presses, a.gap, a.idle)
        r["starts"] = starts
        log(f"{name}: CPU with motion on")
        r["cpu_motion"] = motion_session(a.app, backend, work / f"home-{name}-{rnd}-motion",
                                         a.idle)
        results[name] = r
    return results


# ---------------------------------------------------------------------------------------------
# The table

FIGURES = [
    # key, label, goal (None: none), format
    ("key_median", "keystroke → pixels, median (ms)", 2.0, "{:.2f}"),
    ("key_p90", "keystroke → pixels, p90 (ms)", 3.0, "{:.2f}"),
    ("key_p99", "keystroke → pixels, p99 (ms)", None, "{:.2f}"),
    ("key_max", "keystroke → pixels, slowest (ms)", 15.0, "{:.2f}"),
    ("first_key", "first keystroke of the run → pixels (ms)", 15.0, "{:.2f}"),
    ("cpu_idle", "CPU, run waits for its first key (% core)", 10.0, "{:.1f}"),
    ("cpu_pause", "CPU, learner pauses mid-run (% core)", 10.0, "{:.1f}"),
    ("cpu_motion", "CPU, run waits, motion on (% core)", 10.0, "{:.1f}"),
    ("cpu_audio", "CPU of the sound output, nothing sounding (% core)", 2.0, "{:.1f}"),
    ("map", "warm start → window mapped (ms)", 90.0, "{:.0f}"),
    ("drawn", "warm start → content drawn (ms)", 190.0, "{:.0f}"),
    ("drawn_frame", "  the same, its frame (damage reports) (ms)", 190.0, "{:.0f}"),
    ("hwm_start", "peak RSS after start (MiB)", 40.0, "{:.1f}"),
    ("private", "private memory, idle 3 s after the map (MiB)", None, "{:.1f}"),
    ("private_dirty", "  of which written (Private_Dirty) (MiB)", None, "{:.1f}"),
    ("rss", "resident memory, idle 3 s after the map (MiB)", None, "{:.1f}"),
    ("shared_clean", "shared file pages (Shared_Clean), same time (MiB)", None, "{:.1f}"),
    ("hwm_end", "peak RSS after the keystrokes (MiB)", 40.0, "{:.1f}"),
]


def figures(r):
    lat = r["lat"] or [float("nan")]
    return {
        "key_median": statistics.median(lat), "key_p90": pct(lat, 90), "key_p99": pct(lat, 99),
        "key_max": max(lat), "first_key": r["first_key"],
        "cpu_idle": r["cpu_idle"], "cpu_pause": r["cpu_pause"],
        "cpu_motion": r["cpu_motion"], "cpu_audio": r["cpu_audio"],
        "map": r["starts"]["map"], "drawn": r["starts"]["drawn"],
        "drawn_frame": r["starts"].get("drawn_frame", float("nan")),
        "hwm_start": r["hwm_start"], "hwm_end": r["hwm_end"],
        "private": r["private"], "private_dirty": r["private_dirty"], "rss": r["rss"], "shared_clean": r["shared_clean"],
    }


def table(columns):
    """columns: {name: figures dict}."""
    head = ("figure", "goal", *columns)
    rows = []
    for key, label, goal, fmt in FIGURES:
        cells = []
        for f in columns.values():
            v = f[key]
            verdict = "" if goal is None or v != v else (" ok" if v <= goal else " MISS")
            cells.append(fmt.format(v) + verdict)
        rows.append((label, "—" if goal is None else f"≤ {goal:g}", *cells))
    widths = [max(len(str(r[i])) for r in [head, *rows]) for i in range(len(head))]
    line = lambda r: "  ".join(str(c).ljust(w) for c, w in zip(r, widths)).rstrip()
    print(line(head))
    print(line(["-" * w for w in widths]))
    for r in rows:
        print(line(r))


def memory_table(program, floors, peer=None):
    """The program's memory beside the toolkit's two floors (and the peer, when one was given),
    measured in the same round."""
    print("\n  memory (MiB; smaps_rollup 3 s after the window maps, idle, a Controls floor running "
          "beside it; peak RSS a second after the map)")
    cols = {"the program": {**program, "hwm": program["hwm_start"]},
            "bare Qt Quick window": floors[""], "with one Controls button": floors["controls"]}
    if peer:
        cols["the peer"] = peer
    rows = [("private (Private_Clean + Private_Dirty)", "private"),
            ("  of which written (Private_Dirty)", "private_dirty"), ("resident", "rss"),
            ("shared file pages (Shared_Clean)", "shared_clean"), ("peak RSS", "hwm")]
    head = ("figure", *cols)
    body = [(label, *(f"{c[key]:.1f}" for c in cols.values())) for label, key in rows]
    widths = [max(len(r[i]) for r in [head, *body]) for i in range(len(head))]
    for r in [head, tuple("-" * w for w in widths), *body]:
        print("  " + "  ".join(c.ljust(w) for c, w in zip(r, widths)).rstrip())


def details(results, presses):
    for name, r in results.items():
        x, y, w, h = r["rect"]
        starts = ", ".join(f"{a}/{c}" for a, _, c in r["starts"]["starts"])
        lat = r["lat"]
        print(f"  {name}: {r['renderer']}; watched the {r['watched']} {w}x{h}+{x}+{y}, "
              f"{r['idle_changes']} spontaneous changes there before the keys; "
              f"keys taken {r['taken']}/{presses}, nothing drawn within 1 s: {r['timeouts']}; "
              f"fastest/slowest {min(lat, default=0):.2f}/{max(lat, default=0):.2f} ms; "
              f"starts mapped/drawn (ms): {starts}")
        if "frame_starts" in r["starts"]:
            frames = ", ".join(f"{a}/{c}" for a, _, c in r["starts"]["frame_starts"])
            print(f"  {name}: starts mapped/drawn by the damage reports (ms): {frames}")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--app", required=True, help="the zentavo executable")
    ap.add_argument("--keylat", required=True)
    ap.add_argument("--damlat", required=True)
    ap.add_argument("--waitmap", required=True)
    ap.add_argument("--drawwait", help="bench/ui/drawwait.c: the starts timed by the X "
                    "server's damage reports (each frame's own time) as well")
    ap.add_argument("--peer", help="another program's command line, measured beside this one "
                    "(starts and memory) when it is installed")
    ap.add_argument("--peer-window", default="", help="a pattern of the peer's window name or "
                    "class (waitmap's PATTERN)")
    ap.add_argument("--floor", help="the bare-window program that shows keylat's own floor")
    ap.add_argument("--quick-floor", help="the bare Qt Quick window that shows the toolkit's "
                                          "own memory floor")
    ap.add_argument("--presses", type=int, default=200)
    ap.add_argument("--gap", type=int, default=263,
                    help="ms between keystrokes: more than the 220 ms glide of the text when the "
                         "current line changes, so that no press is timed against it, and not a "
                         "multiple of the 250 ms tick, so that the presses fall at every phase "
                         "of it rather than always at the same one")
    ap.add_argument("--idle", type=float, default=5.0, help="seconds of each CPU sample")
    ap.add_argument("--starts", type=int, default=5, help="warm starts (median)")
    ap.add_argument("--backends", default="default",
                    help="comma-separated, of: " + ", ".join(BACKENDS))
    ap.add_argument("--rounds", type=int, default=1, help="repeat everything this many times")
    ap.add_argument("--wait-quiet", type=float, default=0, metavar="S",
                    help="first wait up to S seconds for the 1-minute load average to drop "
                         "below half the CPUs")
    ap.add_argument("--raw", help="write every sample as JSON to this file")
    a = ap.parse_args()
    a.backends = a.backends.split(",")
    for name in a.backends:
        if name not in BACKENDS:
            sys.exit(f"uibench: unknown backend {name!r}")
    for k in ("app", "keylat", "damlat", "waitmap", "drawwait", "floor", "quick_floor"):
        if getattr(a, k):
            setattr(a, k, os.path.abspath(getattr(a, k)))
    for tool in ("Xvfb", "xdotool", "setxkbmap", "xwininfo"):
        if not shutil.which(tool):
            sys.exit(f"uibench: {tool} is missing (bash scripts/setup.sh installs it)")

    if a.wait_quiet > 0:
        deadline = time.monotonic() + a.wait_quiet
        while os.getloadavg()[0] > os.cpu_count() / 2 and time.monotonic() < deadline:
            time.sleep(5)

    work = Path(tempfile.mkdtemp(prefix="zv-uibench-"))
    rounds = []
    floor_rounds = []
    try:
        with Display(), SoundServer():
            for rnd in range(a.rounds):
                load = os.getloadavg()[0]
                results = measure(a, work, rnd)
                rounds.append(results)
                print(f"\n{a.app}  (round {rnd + 1}/{a.rounds}; {a.presses} keystrokes "
                      f"{a.gap} ms apart, median of {a.starts} warm starts; load average "
                      f"{load:.1f} → {os.getloadavg()[0]:.1f} on {os.cpu_count()} CPUs)")
                table({name: figures(r) for name, r in results.items()})
                details(results, a.presses)
                if a.floor:
                    rect = next(iter(results.values()))["rect"]
                    lat = instrument_floor(a.floor, a.damlat, rect)
                    if lat:
                        print(f"  instrument floor (a bare X window repainting the same "
                              f"rectangle): median {statistics.median(lat):.2f}, p90 "
                              f"{pct(lat, 90):.2f} ms")
                peer = peer_figures(a, work, rnd) if a.peer else None
                if peer:
                    frame = peer.get("drawn_frame", float("nan"))
                    print(f"  the peer ({a.peer}): warm start → window mapped {peer['map']:.0f} "
                          f"ms, content drawn {peer['drawn']:.0f} ms (its frame by the damage "
                          f"reports {frame:.0f} ms)")
                if a.quick_floor:
                    floors = {v: quick_floor_memory(a.quick_floor, v) for v in ("", "controls")}
                    floor_rounds.append(floors)
                    memory_table(figures(next(iter(results.values()))), floors, peer)
                sys.stdout.flush()
        if a.rounds > 1:
            print(f"\nmedian of the {a.rounds} rounds' figures")
            table({name: {key: statistics.median(figures(r[name])[key] for r in rounds)
                          for key, *_ in FIGURES} for name in a.backends})
            if floor_rounds:
                memory_table({key: statistics.median(figures(r[a.backends[0]])[key] for r in rounds)
                              for key, *_ in FIGURES},
                             {v: {key: statistics.median(f[v][key] for f in floor_rounds)
                                  for key in floor_rounds[0][v]} for v in ("", "controls")})
        print("\nnotes: waitmap samples the window's pixels every 100 ms, so 'content drawn' is "
              "'mapped' plus a multiple of ~100 ms; other work on the machine slows every "
              "figure (see the load average)")
        if a.raw:
            Path(a.raw).write_text(json.dumps({"rounds": rounds, "floors": floor_rounds},
                                              indent=1))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
