"""The program as a screen reader meets it: a private session bus with the accessibility bus on
it, the program started with the toolkit's accessibility bridge on, and its tree read over
AT-SPI (atspi_walk.py under Debian's Python, which has the pyatspi binding).

    with AccessibilityBus() as bus:
        app = h.App(home); bus.prepare(app); h.bring_up(app)
        nodes = bus.tree(app)                      # list of nodes, see atspi_walk.describe
        with bus.listen(app, 2.0) as heard: ...    # the events sent while the block runs
"""

import contextlib
import json
import os
import shutil
import subprocess
import time
import unittest
from pathlib import Path

import harness as h

HERE = Path(__file__).resolve().parent
SYSTEM_PYTHON = "/usr/bin/python3"
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def available():
    """Why the accessibility tests cannot run here, or None when they can."""
    if not shutil.which("dbus-daemon"):
        return "dbus-daemon is missing"
    if not os.access(BUS_LAUNCHER, os.X_OK):
        return "at-spi-bus-launcher is missing"
    probe = subprocess.run([SYSTEM_PYTHON, "-c", "import pyatspi"], capture_output=True)
    if probe.returncode != 0:
        return "pyatspi is missing"
    return None


class AccessibilityBus:
    """A session bus and the accessibility bus, both ended on exit."""

    def __enter__(self):
        self.procs = []
        daemon = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, start_new_session=True)
        self.procs.append(daemon)
        self.address = daemon.stdout.readline().strip()
        if not self.address:
            self.__exit__(None, None, None)
            raise h.AppError("dbus-daemon gave no address")
        self.env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=self.address)
        launcher = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], env=self.env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                    start_new_session=True)
        self.procs.append(launcher)
        h.wait_until(self._bus_ready, 10, "the accessibility bus", interval=0.1)
        return self

    def _bus_ready(self):
        answer = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True, text=True)
        return answer.returncode == 0 and "unix:" in answer.stdout

    def __exit__(self, *exc):
        for proc in reversed(self.procs):
            with contextlib.suppress(ProcessLookupError):
                os.killpg(proc.pid, 15)
            with contextlib.suppress(Exception):
                proc.wait(timeout=5)

    def prepare(self, app):
        """Makes `app` start on this bus with the accessibility bridge on."""
        plain = app.environment

        def environment(diag=True):
            env = plain(diag)
            env["DBUS_SESSION_BUS_ADDRESS"] = self.address
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
            return env

        app.environment = environment
        return app

    def _walk(self, *args, timeout=60):
        answer = subprocess.run([SYSTEM_PYTHON, str(HERE / "atspi_walk.py"), *args],
                                env=self.env, capture_output=True, text=True, timeout=timeout)
        if answer.returncode != 0:
            raise h.AppError(f"atspi_walk {args}: {answer.stderr[-2000:]}")
        data = json.loads(answer.stdout)
        if "error" in data:
            raise h.AppError(data["error"])
        return data

    def tree(self, app, timeout=10.0):
        """The program's nodes, once it is registered on the bus."""
        pid = str(app.program_pid())
        return h.wait_until(lambda: self._try_tree(pid), timeout, "the accessible tree",
                            interval=0.2)

    def _try_tree(self, pid):
        try:
            return self._walk("tree", pid)["nodes"]
        except h.AppError:
            return None

    @contextlib.contextmanager
    def listen(self, app, seconds):
        """Collects the events the program sends while the block runs (the block should take
        less than `seconds`); the list is filled when the block ends."""
        heard = []
        proc = subprocess.Popen(
            [SYSTEM_PYTHON, str(HERE / "atspi_walk.py"), "events", str(app.program_pid()),
             str(seconds)], env=self.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
            text=True)
        proc.stderr.readline()  # "listening": the listeners are registered
        time.sleep(0.2)
        try:
            yield heard
        finally:
            out, _ = proc.communicate(timeout=seconds + 30)
            heard.extend(json.loads(out)["events"])


class ReaderApp(h.SharedApp):
    """A SharedApp on its own accessibility bus; skipped where the bus or pyatspi is missing."""

    APP_NAME = "reader"

    @classmethod
    def setUpClass(cls):
        missing = available()
        if missing:
            raise unittest.SkipTest(missing)
        cls.bus = AccessibilityBus().__enter__()
        super().setUpClass()

    @classmethod
    def before_start(cls):
        cls.bus.prepare(cls.app)

    @classmethod
    def tearDownClass(cls):
        try:
            super().tearDownClass()
        finally:
            cls.bus.__exit__(None, None, None)
