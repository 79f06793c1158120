"""The diagnostic socket the other tests drive the program through: only there when asked for,
owner-only, and a malformed request answered with an error that changes nothing."""

import json
import os
import resource
import socket
import stat
import time
import unittest

import harness as h

MALFORMED = [
    b"not json",
    b"[]",
    b'{"cmd": 5}',
    b'{"no": "cmd"}',
    b'{"cmd": "noSuchCommand"}',
    b'{"cmd": "showScreen", "id": "nowhere"}',
    b'{"cmd": "showScreen"}',
    b'{"cmd": "startPractice", "opts": {"text": 5}}',
    b'{"cmd": "startPractice", "opts": {"text": "abc", "durationSec": -1}}',
    b'{"cmd": "startPractice", "opts": "abc"}',
    b'{"cmd": "recordSession", "result": {"lang": "en"}}',
    b'{"cmd": "recordSession", "result": {"lang": "en", "mode": "free", "wpm": "fast", '
    b'"acc": 100, "errors": 0, "chars": 20, "seconds": 10}}',
    b'{"cmd": "keyFor", "lang": "ug"}',
    b'{"cmd": "state"',
]


def listening_unix_sockets(pid, home=None):
    """Paths of the UNIX sockets a process listens on, from /proc; with `home`, leaving out the
    one in its runtime folder by which a second copy finds the first."""
    inodes = set()
    for fd in os.listdir(f"/proc/{pid}/fd"):
        try:
            target = os.readlink(f"/proc/{pid}/fd/{fd}")
        except OSError:
            continue
        if target.startswith("socket:["):
            inodes.add(target[8:-1])
    paths = []
    with open("/proc/net/unix") as table:
        next(table)
        for line in table:
            cols = line.split()
            # Flags 00010000: accepting connections.
            if len(cols) >= 8 and cols[6] in inodes and int(cols[3], 16) & 0x10000:
                paths.append(cols[7])
    if home is not None:
        paths = [p for p in paths if not p.startswith(str(home / "runtime") + "/")]
    return paths


class DiagSocket(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.home = h.temp_home()
        cls.app = h.App(cls.home, "diag")
        try:
            cls.app.start()
        except BaseException:
            cls.tearDownClass()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.app.stop()
        h.remove_home(cls.home)

    def test_socket_is_owner_only(self):
        mode = stat.S_IMODE(os.stat(self.app.sock_path).st_mode)
        self.assertEqual(mode & 0o077, 0, f"socket mode {mode:o}")
        # One listening socket for the hook, bound where it was asked for.
        self.assertEqual(listening_unix_sockets(self.app.proc.pid, self.home),
                         [str(self.app.sock_path)])

    def test_malformed_request_is_answered_and_changes_nothing(self):
        app = self.app
        app.start_practice("Slow and steady.", "en")
        before = (app.state(), app.store())
        for line in MALFORMED:
            with self.subTest(request=line.decode("utf-8", "replace")):
                answer = app.request(line)
                self.assertIs(answer.get("ok"), False, answer)
                self.assertIsInstance(answer.get("error"), str)
                self.assertTrue(answer["error"])
                self.assertEqual((app.state(), app.store()), before)

    def test_record_session_appends_to_the_history(self):
        app = self.app
        before = app.store()["history"]
        result = {"lang": "tr", "mode": "free", "wpm": 31.5, "acc": 97.5, "errors": 1,
                  "chars": 40, "seconds": 15.2, "errorMap": {"ğ": {"hit": 2, "miss": 1}}}
        answer = app.call({"cmd": "recordSession", "result": result})
        history = app.store()["history"]
        self.assertEqual(len(history), len(before) + 1)
        entry = history[-1]
        for key in ("lang", "mode", "wpm", "acc", "errors", "chars", "seconds"):
            self.assertEqual(entry[key], result[key], key)
        self.assertEqual(answer["result"]["lang"], "tr")

    def test_rect_places_a_view_inside_the_window(self):
        _, _, width, height = h.window_geometry(self.app.wid)
        box = self.app.rect("text-display")
        self.assertIsNotNone(box)
        self.assertTrue(0 <= box["x"] and box["x"] + box["w"] <= width, box)
        self.assertTrue(0 < box["y"] and box["y"] + box["h"] <= height, box)
        self.assertIsNone(self.app.rect("no-such-view"))


def lowest_free_fd(pid):
    used = {int(fd) for fd in os.listdir(f"/proc/{pid}/fd")}
    return next(n for n in range(len(used) + 1) if n not in used)


def store_request_answers(sock, limit):
    """Reads answers until the program closes the connection or `limit` bytes came."""
    got = 0
    sock.settimeout(15)
    try:
        while got < limit:
            chunk = sock.recv(1 << 16)
            if not chunk:
                break
            got += len(chunk)
    except ConnectionResetError:
        pass
    return got


class HookUnderStress(unittest.TestCase):
    """The hook outlives a process that has run out of file descriptors, and a client that
    sends requests without reading the answers."""

    def setUp(self):
        self.home = h.temp_home()
        self.app = h.App(self.home, "stress")
        self.app.start()

    def tearDown(self):
        self.app.stop()
        h.remove_home(self.home)

    def test_out_of_descriptors_pauses_accepting_and_then_serves_the_waiting_client(self):
        app = self.app
        pid = app.proc.pid
        soft, hard = resource.prlimit(pid, resource.RLIMIT_NOFILE)
        waiting = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            resource.prlimit(pid, resource.RLIMIT_NOFILE, (lowest_free_fd(pid), hard))
            waiting.connect(str(app.sock_path))  # queued by the kernel; the accept fails
            waiting.sendall(b'{"cmd":"state"}\n')
            time.sleep(1.0)
            self.assertTrue(app.alive())
            self.assertTrue(app.sock_path.exists(), "the socket file is gone")
        finally:
            resource.prlimit(pid, resource.RLIMIT_NOFILE, (soft, hard))
        waiting.settimeout(10)
        answer = json.loads(waiting.makefile("rb").readline())
        waiting.close()
        self.assertIs(answer["ok"], True)
        self.assertEqual(app.call({"cmd": "state"})["screen"], "home")
        fresh = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        fresh.settimeout(10)
        fresh.connect(str(app.sock_path))
        fresh.sendall(b'{"cmd":"state"}\n')
        self.assertIs(json.loads(fresh.makefile("rb").readline())["ok"], True)
        fresh.close()

    def test_a_client_that_does_not_read_is_dropped(self):
        app = self.app
        one = len(json.dumps(app.call({"cmd": "store"}), separators=(",", ":")))
        count = (64 << 20) // one  # answers far beyond what the program queues for a client
        greedy = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        greedy.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
        greedy.connect(str(app.sock_path))
        try:
            greedy.sendall(b'{"cmd":"store"}\n' * count)
        except (BrokenPipeError, ConnectionResetError):
            pass  # dropped while still sending
        got = store_request_answers(greedy, count * one)
        greedy.close()
        self.assertLess(got, count * one * 0.5, "the program kept queueing answers")
        self.assertTrue(app.alive())
        self.assertEqual(app.call({"cmd": "state"})["screen"], "home")


class NoSocketUnlessAsked(unittest.TestCase):
    def test_without_the_variable_nothing_listens(self):
        home = h.temp_home()
        try:
            with h.App(home, "no-diag") as app:
                app.start(diag=False)
                self.assertEqual(listening_unix_sockets(app.proc.pid, home), [])
                self.assertFalse(app.sock_path.exists())
        finally:
            h.remove_home(home)


if __name__ == "__main__":
    unittest.main()
