"""The diagnostic socket the other tests drive the program through: only there when asked for,
owner-only, and a malformed request answered with an error that changes nothing."""

import os
import stat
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


def listening_unix_sockets(pid):
    """Paths of the UNIX sockets a process listens on, from /proc."""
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
        # One listening socket (its bound name is Qt's temporary one, renamed into place).
        self.assertEqual(len(listening_unix_sockets(self.app.proc.pid)), 1)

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


class NoSocketUnlessAsked(unittest.TestCase):
    def test_without_the_variable_nothing_listens(self):
        home = h.temp_home()
        try:
            with h.App(home, "no-diag") as app:
                app.start(diag=False)
                self.assertEqual(listening_unix_sockets(app.proc.pid), [])
                self.assertFalse(app.sock_path.exists())
        finally:
            h.remove_home(home)


if __name__ == "__main__":
    unittest.main()
