"""The stored document across runs of the program: history kept over a restart; a broken
document (cut off, empty, not UTF-8, a pipe) met with the defaults, no crash or hang, a notice,
and its bytes kept beside the new document once the first save or an erase replaces it; the
learner's own files left alone; full and read-only disks, and a failed save written on the way
out."""

import json
import os
import re
import signal
import time
import unittest

import harness as h

TEXT = "Many hands make light work."
UNREADABLE = re.compile(r"^zv-data\.unreadable-\d{8}-\d{6}(-\d+)?\.json$")


def finish_run(app, text=TEXT, lang="en"):
    """Types a whole text and waits until the recorded run is on disk."""
    before = len(app.store()["history"])
    app.start_practice(text, lang)
    app.focus()
    state = app.type_text(lang, text)
    if not (state["run"]["finished"] and state["run"]["misses"] == 0):
        raise h.AppError(f"the run did not finish cleanly: {state['run']}")
    h.wait_until(lambda: len(read_json(app.data_file).get("history", [])) == before + 1, 5,
                 "the run in zv-data.json")
    h.press([("Escape", False)])
    app.wait_state(lambda s: not s["dialogOpen"], "Escape to close the dialog")


def read_json(path):
    try:
        return json.loads(path.read_text(encoding="utf-8"))
    except (OSError, ValueError):
        return {}


def store_toasts(app):
    return [t for t in app.state()["toasts"] if t["icon"] == "\u26a0"]


def kept_aside(app):
    return sorted(p for p in os.listdir(app.data_dir) if p.startswith("zv-data.unreadable"))


class Restart(unittest.TestCase):
    def setUp(self):
        self.home = h.temp_home()
        h.set_layout("us")

    def tearDown(self):
        h.remove_home(self.home)

    def test_history_and_settings_survive_a_restart(self):
        with h.App(self.home, "first") as app:
            app.seed({"settings": {"lang": "en"}})
            app.start()
            finish_run(app)
            first = app.store()["history"]
        self.assertEqual(len(first), 1)
        # A save leaves the document and nothing else (no temporary files); the lock file marks
        # the folder as in use by a running copy.
        self.assertEqual(sorted(os.listdir(app.data_dir)), ["zentavo.lock", "zv-data.json"])

        with h.App(self.home, "second") as app:
            app.start()
            self.assertEqual(app.store()["history"], first)
            self.assertEqual(app.state()["streak"], 1, "the streak chip shows the stored streak")
            self.assertEqual(app.run_state()["lang"], "en", "the interface language was lost")
            finish_run(app)
            history = app.store()["history"]
        self.assertEqual(len(history), 2)
        self.assertEqual(history[0], first[0])
        self.assertEqual(read_json(app.data_file)["history"], history)


class BrokenDocument(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # A real saved document with a learner's settings and one run in its history.
        cls.home = h.temp_home()
        h.set_layout("us")
        with h.App(cls.home, "source") as app:
            app.seed({"settings": {"lang": "en", "fontSize": "large"}})
            app.start()
            finish_run(app)
            cls.valid = app.data_file.read_bytes()
        assert b'"lang":"en"' in cls.valid.replace(b" ", b""), cls.valid[:200]

    @classmethod
    def tearDownClass(cls):
        h.remove_home(cls.home)

    def cases(self):
        valid = self.valid
        half = valid[: len(valid) // 2]
        return [
            ("cut off halfway", half),
            ("cut off after the first byte", valid[:1]),
            ("empty, as when the disk filled", b""),
            ("not UTF-8", valid.replace(b'"en"', b'"\xff\xfe"', 1)),
            # The JSON reader would stop at the NUL as if the text ended there.
            ("a NUL byte and junk after the document", valid + b"\0the learner's notes"),
            ("a second value after the document", valid + b"\n{}"),
        ]

    def test_boots_with_defaults_and_keeps_the_bytes(self):
        for name, broken in self.cases():
            with self.subTest(name):
                self.assertNotEqual(broken, self.valid)
                home = h.temp_home()
                try:
                    with h.App(home, "broken") as app:
                        app.seed(broken)
                        app.start()
                        store = app.store()
                        self.assertEqual(store["history"], [])
                        self.assertEqual(store["settings"]["lang"], "ug")
                        self.assertEqual(store["settings"]["fontSize"], "normal")
                        self.assertEqual(app.run_state()["lang"], "ug")
                        # Until the first save the stored bytes stay where they were.
                        self.assertEqual(app.data_file.read_bytes(), broken)
                        self.assertEqual(kept_aside(app), [])
                        self.assertTrue(any(str(app.data_file) in t["msg"] for t in store_toasts(app)),
                                        "no notice names the unreadable file")

                        finish_run(app)
                        self.assertTrue(app.alive())
                        saved = read_json(app.data_file)
                        self.assertEqual(len(saved["history"]), 1)
                        aside = kept_aside(app)
                        self.assertEqual(len(aside), 1, aside)
                        self.assertRegex(aside[0], UNREADABLE)
                        self.assertEqual((app.data_dir / aside[0]).read_bytes(), broken,
                                         "the kept file does not hold the original bytes")
                        self.assertTrue(
                            any(str(app.data_dir / aside[0]) in t["msg"] for t in store_toasts(app)),
                            "no notice names where the file was kept")
                        # Later saves leave the kept file alone.
                        finish_run(app)
                        self.assertEqual(kept_aside(app), aside)
                finally:
                    h.remove_home(home)

    def test_two_broken_documents_in_a_row_are_both_kept(self):
        # Within one second the time stamps agree; the second must not replace the first.
        home = h.temp_home()
        try:
            first, second = self.valid[:40], self.valid[:80]
            for n, broken in enumerate((first, second)):
                with h.App(home, f"broken-{n}") as app:
                    app.seed(broken)
                    app.start()
                    finish_run(app)
            kept = {p: (app.data_dir / p).read_bytes() for p in kept_aside(app)}
            self.assertEqual(sorted(kept.values()), sorted([first, second]), list(kept))
            self.assertTrue(all(UNREADABLE.match(p) for p in kept), list(kept))
        finally:
            h.remove_home(home)


def save_run(app, chars=40):
    """Records a run through the hook, which saves the document."""
    return app.call({"cmd": "recordSession", "result": {
        "lang": "en", "mode": "free", "wpm": 30, "acc": 98, "errors": 1, "chars": chars,
        "seconds": 20}})


SAVE_FAILED = "Could not save. Trying again at the next save."
ERASE_FAILED = "Could not erase the data: its folder cannot be changed."


class LeftBehind(unittest.TestCase):
    def setUp(self):
        self.home = h.temp_home()

    def tearDown(self):
        h.remove_home(self.home)

    def test_stale_temporary_files_of_ours_are_removed_at_start(self):
        app = h.App(self.home, "stale")
        app.seed({"settings": {"lang": "en"}})
        old = time.time() - 3600
        # Only the hidden name with our mark is ours; the learner's files stay, whatever they
        # are called (an older program's temporary name included).
        names = {".zv-data.json.zvtmp-Ab12xY": False, "zv-data.json.backup": True,
                 "notes.json.202612": True, "zv-data.json.abcdef": True, "zv-data.json.bak": True}
        for name in names:
            (app.data_dir / name).write_bytes(b'{"half')
            os.utime(app.data_dir / name, (old, old))
        with app:
            app.start()
            self.assertEqual(app.store()["settings"]["lang"], "en")
            for name, kept in names.items():
                self.assertEqual((app.data_dir / name).exists(), kept, name)

    def test_erasing_an_unreadable_document_keeps_it_and_says_where(self):
        broken = b'{"history": ['
        app = h.App(self.home, "erase")
        app.seed(broken)
        with app:
            app.start()
            app.call({"cmd": "reset"})
            aside = h.wait_until(lambda: kept_aside(app), 5, "the document kept aside")
            self.assertEqual((app.data_dir / aside[0]).read_bytes(), broken)
            self.assertFalse(app.data_file.exists())
            kept = str(app.data_dir / aside[0])
            h.wait_until(lambda: any(kept in t["msg"] for t in store_toasts(app)), 5,
                         "a notice naming the kept copy after the erase")

    def test_a_pipe_or_a_device_by_the_documents_name_is_never_opened(self):
        for name, make in [("a pipe", os.mkfifo),
                           ("a link to a device", lambda path: os.symlink("/dev/zero", path))]:
            with self.subTest(name):
                home = h.temp_home()
                try:
                    with h.App(home, "pipe") as app:
                        app.data_dir.mkdir(parents=True)
                        make(app.data_file)
                        app.start()  # does not hang on the read
                        self.assertEqual(app.store()["history"], [])
                        self.assertTrue(store_toasts(app), "the learner is not told")
                        save_run(app)
                        self.assertEqual(len(read_json(app.data_file)["history"]), 1)
                        self.assertEqual(len(kept_aside(app)), 1)
                finally:
                    h.remove_home(home)

    def test_a_document_that_cannot_be_opened_is_kept_aside_not_overwritten(self):
        app = h.App(self.home, "unopenable")
        app.data_file.mkdir(parents=True)  # there, but no file to read
        (app.data_file / "inside").write_bytes(b"the learner's")
        with app:
            app.start()
            self.assertEqual(app.store()["history"], [])
            self.assertTrue(app.data_file.is_dir(), "touched before the first save")
            save_run(app)
            self.assertEqual(len(read_json(app.data_file)["history"]), 1)
            aside = kept_aside(app)
            self.assertEqual(len(aside), 1, aside)
            self.assertEqual((app.data_dir / aside[0] / "inside").read_bytes(), b"the learner's")


class FullDisk(unittest.TestCase):
    """The data folder on a small tmpfs: filled up, and made read-only. Needs the right to
    mount (root); skipped where that is not permitted."""

    def setUp(self):
        self.home = h.temp_home()
        self.mount = self.home / "data"
        self.mount.mkdir()
        done = h.run("mount", "-t", "tmpfs", "-o", "size=256k,mode=0700", "zv-e2e-disk",
                     str(self.mount), check=False)
        if done.returncode != 0:
            h.remove_home(self.home)
            self.skipTest(f"cannot mount a tmpfs here: {done.stderr.strip()}")

    def tearDown(self):
        h.run("umount", "-l", str(self.mount), check=False)
        h.remove_home(self.home)

    def start(self):
        app = h.App(self.home, "disk")
        # A document of about 30 KB: a learner's history.
        entry = {"date": "2026-03-01", "lang": "en", "mode": "free", "wpm": 31.5, "acc": 97.5,
                 "errors": 2, "chars": 180, "seconds": 61.2}
        app.seed({"settings": {"lang": "en"}, "history": [entry] * 200})
        app.start()
        return app

    def assert_save_failed_safely(self, app, before):
        self.assertEqual(app.data_file.read_bytes(), before, "the document changed")
        temps = [p for p in os.listdir(app.data_dir) if p.startswith(".zv-data.json.zvtmp-")]
        self.assertEqual(temps, [], "a temporary file was left behind")
        self.assertTrue(app.alive())
        toasts = app.state()["toasts"]
        self.assertIn({"icon": "\u26a0", "msg": SAVE_FAILED}, toasts)

    def test_a_full_disk_leaves_the_document_as_it_was(self):
        with self.start() as app:
            before = app.data_file.read_bytes()
            junk = self.fill_disk(app, before)
            save_run(app)
            self.assert_save_failed_safely(app, before)
            save_run(app)
            self.assertLessEqual([t["msg"] for t in app.state()["toasts"]].count(SAVE_FAILED), 1,
                             "at most one notice a minute")
            # With room again the next save writes everything, the failed runs included.
            junk.unlink()
            save_run(app)
            self.assertEqual(len(read_json(app.data_file)["history"]), 203)

    def fill_disk(self, app, before):
        """Leaves room for part of the document only; returns the file that fills the rest."""
        junk = app.data_dir / "junk"
        with open(junk, "wb", buffering=0) as out:
            try:
                while True:
                    out.write(b"\0" * 4096)
            except OSError:
                pass
        os.truncate(junk, max(0, junk.stat().st_size - len(before) // 2))
        return junk

    def test_a_run_saved_on_a_full_disk_is_written_on_the_way_out(self):
        """A save fails on a full disk, room comes back, and the program is ended without
        another save: by its window's close button, SIGTERM or SIGINT. The run is on disk."""

        def close_button(app):
            # openbox closes the active window on Alt+F4 as on its close button: a polite
            # request to the program (WM_DELETE_WINDOW), not a kill.
            h.run("xdotool", "windowactivate", "--sync", str(app.wid))
            h.run("xdotool", "key", "alt+F4")

        ways = [("the close button", close_button),
                ("SIGTERM", lambda app: os.kill(app.proc.pid, signal.SIGTERM)),
                ("SIGINT", lambda app: os.kill(app.proc.pid, signal.SIGINT))]
        with h.WindowManager():
            for name, end in ways:
                with self.subTest(name):
                    with self.start() as app:
                        before = app.data_file.read_bytes()
                        junk = self.fill_disk(app, before)
                        save_run(app)
                        self.assert_save_failed_safely(app, before)
                        self.assertTrue(app.state()["unsaved"])
                        junk.unlink()
                        end(app)
                        self.assertEqual(app.proc.wait(15), 0, app.log_text())
                    self.assertEqual(len(read_json(app.data_file)["history"]), 201)
                    app.data_file.unlink()

    def test_an_erase_in_a_read_only_folder_says_so_and_keeps_the_data(self):
        with self.start() as app:
            folder = str(app.data_dir)
            h.run("mount", "--bind", folder, folder)
            try:
                h.run("mount", "-o", "remount,bind,ro", folder)
                app.call({"cmd": "reset"})
                time.sleep(0.3)  # a fresh boot, had there been one, comes on the next turn
                self.assertIn({"icon": "\u26a0", "msg": ERASE_FAILED}, app.state()["toasts"])
                self.assertEqual(len(app.store()["history"]), 200, "the old data was dropped")
            finally:
                h.run("umount", folder)
            self.assertEqual(len(read_json(app.data_file)["history"]), 200)

    def test_a_read_only_folder_leaves_the_document_as_it_was(self):
        with self.start() as app:
            before = app.data_file.read_bytes()
            # A read-only view of the folder over it (the running copy holds its lock file open
            # for writing, so the tmpfs itself cannot be remounted read-only).
            folder = str(app.data_dir)
            h.run("mount", "--bind", folder, folder)
            try:
                h.run("mount", "-o", "remount,bind,ro", folder)
                save_run(app)
                self.assert_save_failed_safely(app, before)
            finally:
                h.run("umount", folder)
            save_run(app)
            self.assertEqual(len(read_json(app.data_file)["history"]), 202)


if __name__ == "__main__":
    unittest.main()
