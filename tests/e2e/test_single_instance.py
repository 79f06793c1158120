"""One running copy per data folder: a second start brings the first window to the front and
exits without touching the document, also when a folder or a link has the lock's name; a lock
left by a killed copy does not block the next start;
when the first copy does not answer, the second says so in the learner's language."""

import os
import re
import signal
import unittest

import harness as h

ALREADY_OPEN = "Zentavo is already open."


def stacking():
    """The top-level windows from the top of the stack down (xwininfo lists them so)."""
    out = h.run("xwininfo", "-root", "-children").stdout
    return [int(m, 16) for m in re.findall(r"^\s+(0x[0-9a-f]+)", out, re.M)]


def above(upper, lower):
    order = stacking()
    return upper in order and lower in order and order.index(upper) < order.index(lower)


def snapshot(folder):
    """Every file in the folder with its bytes and modification time."""
    return {p.name: (p.read_bytes(), p.stat().st_mtime_ns) for p in folder.iterdir() if p.is_file()}


class SecondCopy(unittest.TestCase):
    def setUp(self):
        self.home = h.temp_home()
        h.set_layout("us")

    def tearDown(self):
        h.remove_home(self.home)

    def start_second(self, first):
        """A second copy on the first one's folders, without the diagnostic socket; it is not
        waited for, as it is meant to exit (or to show a notice)."""
        self.second = h.App(first.home, "second")
        self.second.launch(diag=False)
        return self.second.proc

    def second_log(self):
        return self.second.log_text()

    def test_second_copy_brings_the_first_forward_and_leaves_the_document(self):
        other_home = h.temp_home()
        try:
            with h.App(self.home, "first") as first, h.App(other_home, "other") as other:
                first.seed({"settings": {"lang": "en"}})
                first.start()
                first.call({"cmd": "recordSession", "result": {
                    "lang": "en", "mode": "free", "wpm": 30, "acc": 98, "errors": 1,
                    "chars": 40, "seconds": 20}})
                before = snapshot(first.data_dir)
                other.start(diag=False)  # a copy on another folder runs, and covers the first
                h.wait_until(lambda: above(other.wid, first.wid), 5, "the other copy on top")

                second = self.start_second(first)
                try:
                    self.assertEqual(second.wait(15), 0, self.second_log())
                finally:
                    self.second.stop()
                self.assertEqual(snapshot(first.data_dir), before,
                                 "the second copy touched the folder")
                h.wait_until(lambda: above(first.wid, other.wid), 5,
                             "the first copy's window to come to the front")
                self.assertTrue(first.alive())
                self.assertEqual(len(first.store()["history"]), 1)
        finally:
            h.remove_home(other_home)

    def test_a_lock_left_by_a_killed_copy_does_not_block_the_next_start(self):
        with h.App(self.home, "killed") as app:
            app.seed({"settings": {"lang": "en"}})
            app.start()
            os.killpg(app.proc.pid, signal.SIGKILL)
            app.proc.wait(10)
            self.assertTrue((app.data_dir / "zentavo.lock").exists())
        with h.App(self.home, "next") as app:
            app.start()
            self.assertEqual(app.store()["settings"]["lang"], "en")

    def test_a_lock_name_taken_by_a_folder_or_a_link_still_lets_one_copy_run(self):
        for name, make in [
            ("a folder", lambda path: path.mkdir()),
            ("a link", lambda path: path.symlink_to(path.parent / "elsewhere")),
        ]:
            with self.subTest(name):
                home = h.temp_home()
                try:
                    with h.App(home, "first") as first:
                        first.seed({"settings": {"lang": "en"}})
                        make(first.data_dir / "zentavo.lock")
                        first.start()
                        second = self.start_second(first)
                        try:
                            self.assertEqual(second.wait(15), 0, self.second_log())
                        finally:
                            self.second.stop()
                        self.assertTrue(first.alive())
                        self.assertTrue((first.data_dir / "zentavo.fallback.lock").is_file())
                        self.assertFalse((first.data_dir / "elsewhere").exists(),
                                         "the link was followed")
                finally:
                    h.remove_home(home)

    def test_a_first_copy_that_does_not_answer_is_reported_in_the_learners_language(self):
        with h.App(self.home, "stuck") as first:
            first.seed({"settings": {"lang": "en"}})
            first.start()
            before = snapshot(first.data_dir)
            os.killpg(first.proc.pid, signal.SIGSTOP)
            second = self.start_second(first)
            try:
                notice = h.wait_until(lambda: h.visible_windows(second.pid, "Zentavo"), 20,
                                      "the second copy's notice")
                self.assertTrue(notice)
                self.assertIn(ALREADY_OPEN, h.wait_until(
                    lambda: ALREADY_OPEN in self.second_log() and self.second_log(), 5,
                    "the notice in the log", ) if second.poll() is None else
                    f"exited {second.returncode}: {self.second_log()}")
                self.assertEqual(snapshot(first.data_dir), before)
            finally:
                self.second.stop()
                os.killpg(first.proc.pid, signal.SIGCONT)
            self.assertEqual(first.state()["screen"], "home")


if __name__ == "__main__":
    unittest.main()
