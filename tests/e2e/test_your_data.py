"""The learner's data in files of their own, through the diagnostic hook as the settings panel's
buttons will use it: the history exported as CSV and read back by Python's csv module (Uyghur
and Arabic rows readable, numbers with a full stop in a Uyghur interface); a backup, a run
recorded after it, the backup restored: the run gone, the earlier figures back, the replaced
document kept beside the data file; files that are no backup refused without a change."""

import csv
import io
import json
import os
import re
import unittest

import harness as h

KEPT = re.compile(r"^zv-data\.before-restore-\d{8}-\d{6}(-\d+)?\.json$")

# Runs as a hand-edited document may hold them: mode names in Uyghur and Arabic script with a
# comma, quotes and a line break, which the CSV must quote.
HISTORY = [
    {"date": "2026-03-01", "lang": "ug", "mode": "ئەركىن, مەشىق", "wpm": 31.5, "acc": 96.5,
     "errors": 3, "chars": 1234, "seconds": 61.3},
    {"date": "2026-03-02", "lang": "ar", "mode": "تدريب \"حر\"\nثان", "wpm": 44, "acc": 99,
     "errors": 1, "chars": 250, "seconds": 68},
    {"date": "2026-03-03", "lang": "en", "mode": "test", "wpm": 52.25, "acc": 100, "errors": 0,
     "chars": 12345, "seconds": 600},
]
SEED = {"settings": {"lang": "ug"}, "history": HISTORY,
        "dailyMinutes": {"2026-03-01": 1.02, "2026-03-02": 1.13, "2026-03-03": 10},
        "achievements": ["first_step"],
        "customTexts": [{"name": "شېئىر", "lang": "ug", "text": "ئۆز تېكىستىم"}]}

RUN = {"lang": "en", "mode": "free", "wpm": 90, "acc": 97, "errors": 2, "chars": 400,
       "seconds": 60}


def listing(folder):
    return {name: (folder / name).read_bytes() for name in sorted(os.listdir(folder))
            if (folder / name).is_file() and name != "zentavo.lock"}


class YourData(unittest.TestCase):
    def setUp(self):
        self.home = h.temp_home()
        self.files = self.home / "Documents"
        self.files.mkdir()
        self.app = h.App(self.home, "data")
        self.app.seed(SEED)
        self.app.start()

    def tearDown(self):
        self.app.stop()
        h.remove_home(self.home)

    def toasts(self):
        return [t["msg"] for t in self.app.state()["toasts"]]

    def test_the_history_exported_reads_back_in_a_csv_reader(self):
        self.app.call({"cmd": "recordSession", "result": RUN})
        path = self.files / "zentavo-history.csv"
        self.assertEqual(self.app.request({"cmd": "exportHistory", "path": str(path)}),
                         {"ok": True})
        raw = path.read_bytes()
        self.assertTrue(raw.startswith(b"\xef\xbb\xbf"), "no byte-order mark")
        self.assertTrue(raw.endswith(b"\r\n"))
        rows = list(csv.reader(io.StringIO(raw.decode("utf-8-sig"), newline="")))
        self.assertEqual(rows[0], ["date", "language", "mode", "wpm", "accuracy", "errors",
                                   "characters", "seconds"])
        # The interface is Uyghur; the numbers are still written for spreadsheets.
        self.assertEqual(rows[1], ["2026-03-01", "ug", "ئەركىن, مەشىق", "31.5", "96.5", "3",
                                   "1234", "61.3"])
        self.assertEqual(rows[2], ["2026-03-02", "ar", "تدريب \"حر\"\nثان", "44", "99", "1",
                                   "250", "68"])
        self.assertEqual(rows[3], ["2026-03-03", "en", "test", "52.25", "100", "0", "12345",
                                   "600"])
        self.assertEqual(rows[4][1:], ["en", "free", "90", "97", "2", "400", "60"])
        self.assertEqual(len(rows), 5)
        self.assertTrue(any(str(path) in msg for msg in self.toasts()), "no toast names the file")

    def test_a_backup_restored_takes_back_a_later_run(self):
        path = self.files / "zentavo-backup.json"
        self.assertEqual(self.app.request({"cmd": "backup", "path": str(path)}), {"ok": True})
        backed_up = self.app.store()
        self.assertEqual(json.loads(path.read_text(encoding="utf-8")), backed_up)
        self.app.call({"cmd": "showScreen", "id": "progress"})
        earlier = self.app.state()["progress"]["totals"]

        self.app.call({"cmd": "recordSession", "result": RUN})
        with_run = self.app.store()
        self.assertEqual(len(with_run["history"]), len(HISTORY) + 1)
        self.app.call({"cmd": "showScreen", "id": "progress"})
        self.assertNotEqual(self.app.state()["progress"]["totals"], earlier)

        self.assertEqual(self.app.request({"cmd": "restore", "path": str(path)}), {"ok": True})
        # The interface boots afresh over the restored document, on the home screen.
        h.wait_until(lambda: self.app.store() == backed_up, 5, "the restored document")
        self.assertEqual(json.loads(self.app.data_file.read_text(encoding="utf-8")), backed_up)
        self.assertEqual(self.app.state()["screen"], "home")
        self.app.call({"cmd": "showScreen", "id": "progress"})
        self.assertEqual(self.app.state()["progress"]["totals"], earlier)

        # The replaced document, with the run, is kept beside the data file, and a toast says where.
        kept = [name for name in os.listdir(self.app.data_dir) if KEPT.match(name)]
        self.assertEqual(len(kept), 1, os.listdir(self.app.data_dir))
        kept_path = self.app.data_dir / kept[0]
        self.assertEqual(json.loads(kept_path.read_text(encoding="utf-8")), with_run)
        self.assertTrue(any(str(kept_path) in msg for msg in self.toasts()), self.toasts())

    def test_files_that_are_no_backup_change_nothing(self):
        big = self.files / "big.json"
        with open(big, "wb") as f:  # sparse: a size, not a disk full of bytes
            f.write(b'{"history":[]}')
            f.truncate(32 * 1024 * 1024 + 1)
        folder = self.files / "a-folder.json"
        folder.mkdir()
        pipe = self.files / "a-pipe.json"
        os.mkfifo(pipe)
        cases = [
            ("not JSON", b"date,wpm\r\n2026-03-01,40\r\n", "notJson"),
            ("a list", b'[{"history":[]}]', "notObject"),
            ("a text", b'"backup"', "notObject"),
            ("a record of another shape", b'{"name":"notes","items":[1,2]}', "otherShape"),
            ("a known member of another type", b'{"history":{"runs":3}}', "otherShape"),
            ("over 32 MiB", big, "tooLarge"),
            ("a folder", folder, "unreadable"),
            ("a pipe, never waited on", pipe, "unreadable"),
            ("missing", self.files / "gone.json", "unreadable"),
        ]
        document, on_disk = self.app.store(), listing(self.app.data_dir)
        for name, content, error in cases:
            with self.subTest(name):
                if isinstance(content, bytes):
                    path = self.files / "file.json"
                    path.write_bytes(content)
                else:
                    path = content
                answer = self.app.request({"cmd": "restore", "path": str(path)})
                self.assertEqual(answer, {"ok": False, "error": error})
                self.assertEqual(self.app.store(), document)
                self.assertEqual(listing(self.app.data_dir), on_disk)
                toast = self.app.state()["toasts"][-1]
                self.assertEqual(toast["icon"], "\u26a0")
                self.assertIn(str(path), toast["msg"])
        self.assertTrue(self.app.alive())

    def test_a_file_that_cannot_be_written_is_told(self):
        path = self.files / "no-such-folder" / "out.csv"
        for cmd in ("exportHistory", "backup"):
            with self.subTest(cmd):
                self.assertEqual(self.app.request({"cmd": cmd, "path": str(path)}),
                                 {"ok": False, "error": "writeFailed"})
                self.assertFalse(path.exists())
                self.assertIn(str(path), self.app.state()["toasts"][-1]["msg"])


if __name__ == "__main__":
    unittest.main()
