"""The learner's data in files of their own. Through the diagnostic hook: the history exported
as CSV and read back by Python's csv module (Uyghur and Arabic rows readable, numbers with a full
stop in a Uyghur interface); a backup, a run recorded after it, the backup restored: the run
gone, the earlier figures back, the replaced document kept beside the data file; files that are
no backup refused without a change. Through the window: the settings panel's "Your data" section
in the four interface languages, its file dialogs (Qt's own QML dialog under the test display,
which has no desktop dialogs) driven by real keys and clicks, and the restore question."""

import csv
import io
import json
import os
import re
import time
import unittest

import harness as h
from test_settings import RETURN, SPACE, TAB, PanelTest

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


class YourDataWindow(PanelTest):
    """The section as a learner uses it. The documents folder is one of the test's own."""

    SEED = SEED

    def before_start(self):
        self.documents = self.home / "Documents"
        self.documents.mkdir()
        (self.home / "config").mkdir(exist_ok=True)
        (self.home / "config" / "user-dirs.dirs").write_text(
            f'XDG_DOCUMENTS_DIR="{self.documents}"\n')

    def key(self, code):
        h.run("xdotool", "key", "--delay", "0", str(code))

    def toasts(self):
        return [t["msg"] for t in self.app.state()["toasts"]]

    def double_click(self, r):
        gx, gy = self.origin()
        h.run("xdotool", "mousemove", str(gx + int(r["x"] + r["w"] / 2)),
              str(gy + int(r["y"] + r["h"] / 2)), "click", "--repeat", "2", "1")

    def hover(self, name):
        r = self.reveal(name)
        gx, gy = self.origin()
        h.run("xdotool", "mousemove", str(gx + int(r["x"] + r["w"] / 2)),
              str(gy + int(r["y"] + r["h"] / 2)))
        return r

    def dialog_shown(self):
        """Qt's QML file dialog inside the window, or a window of the desktop's own."""
        if self.app.rect("fileDialogListView") is not None:
            return "qml"
        windows = h.visible_windows(self.app.program_pid(), ".")
        return "desktop" if [w for w in windows if w != self.app.wid] else None

    def open_dialog(self, button):
        self.click_view(button)
        return h.wait_until(self.dialog_shown, 5, f"the file dialog of {button}")

    def qml_dialog(self, button):
        """Opens the dialog of `button`, which the test drives by keys only when it is Qt's."""
        if self.open_dialog(button) != "qml":
            self.skipTest("the desktop's own file dialog is not driven by these keys")

    def accept_with_keys(self, name=None):
        """In Qt's save dialog: the file name typed over the proposed one (if given) and Return,
        then Tab past the filter to the accept button, and Space."""
        field = h.wait_until(lambda: self.app.rect("fileNameTextField"), 3, "the name field")
        self.click(field["x"] + field["w"] / 2, field["y"] + field["h"] / 2)
        if name is not None:
            h.run("xdotool", "key", "ctrl+a")
            h.run("xdotool", "type", "--delay", "10", name)
        self.key(RETURN)
        self.key(TAB)
        self.key(TAB)
        self.key(SPACE)
        h.wait_until(lambda: self.dialog_shown() is None, 5, "the dialog to close")

    def test_the_section_in_every_interface_language(self):
        for lang in ("ug", "ar", "tr", "en"):
            with self.subTest(lang):
                if self.app.state()["settingsPanel"]["open"]:
                    self.close_panel()  # left open by a failed case
                self.open_panel()
                if self.app.state()["run"]["lang"] != lang:
                    self.click_view(f"set-lang-{lang}")
                    self.app.wait_state(lambda s: s["run"]["lang"] == lang, f"the {lang} interface")
                backup = self.reveal("btn-backup")
                export, restore = self.app.rect("btn-export-history"), self.app.rect("btn-restore")
                # Back up and restore share a row, restore at its inline end: mirrored in a
                # right-to-left interface.
                self.assertEqual((backup["y"], backup["h"]), (restore["y"], restore["h"]))
                self.assertGreater(backup["y"], export["y"])
                if lang in ("ug", "ar"):
                    self.assertLess(restore["x"], backup["x"])
                else:
                    self.assertGreater(restore["x"], backup["x"])
                self.assertIsNone(self.app.rect("restore-confirm"))
                h.run("xdotool", "mousemove", "0", "0")
                time.sleep(0.3)
                self.app.shot(f"your-data-{lang}")
                for name in ("btn-export-history", "btn-backup", "btn-restore"):
                    r = self.hover(name)
                    tip = h.wait_until(lambda: self.app.rect("tooltip-card"), 3, f"{name}'s tooltip")
                    # Beside its button, not left over from another one.
                    self.assertTrue(abs(tip["y"] - r["y"]) < 80, (name, tip, r))
                    h.run("xdotool", "mousemove", "0", "0")
                    h.wait_until(lambda: self.app.rect("tooltip-card") is None, 3, "the tip to go")
                self.close_panel()

    def ring_around(self, name):
        """Whether the keyboard-focus ring encloses the view with this object name."""
        ring, view = self.app.rect("focus-ring"), self.app.rect(name)
        return bool(ring and view and ring["x"] < view["x"] and ring["y"] < view["y"]
                    and ring["x"] + ring["w"] > view["x"] + view["w"]
                    and ring["y"] + ring["h"] > view["y"] + view["h"])

    def test_escape_closes_the_file_dialog_and_writes_nothing(self):
        self.open_panel()
        before = listing(self.app.data_dir)
        for _ in range(40):
            self.key(TAB)
            time.sleep(0.05)
            if self.ring_around("btn-backup"):
                break
        else:
            self.fail("Tab never reached the backup button")
        self.key(SPACE)
        h.wait_until(self.dialog_shown, 5, "the file dialog")
        self.app.shot("your-data-backup-dialog", settle=False)
        h.press([("Escape", False)])
        h.wait_until(lambda: self.dialog_shown() is None, 5, "the dialog to close")
        # Escape closed the dialog alone: the panel stays, the keyboard is back on the button,
        # nothing was written or told.
        self.assertTrue(self.app.state()["settingsPanel"]["open"])
        h.wait_until(lambda: self.ring_around("btn-backup"), 3, "the focus back on the button")
        self.assertEqual(os.listdir(self.documents), [])
        self.assertEqual(listing(self.app.data_dir), before)
        self.assertEqual(self.toasts(), [])

    def test_backup_and_export_through_the_window(self):
        self.open_panel()
        # A name typed over the proposed one lands in the documents folder, where it started.
        self.qml_dialog("btn-backup")
        self.accept_with_keys("mine.json")
        backup = self.documents / "mine.json"
        h.wait_until(backup.exists, 5, "the backup")
        self.assertEqual(json.loads(backup.read_text(encoding="utf-8")), self.app.store())
        self.assertTrue(self.app.state()["settingsPanel"]["open"])

        # Into a folder of the dialog's list; the next dialog starts there, today's name proposed.
        other = self.documents / "elsewhere"
        other.mkdir()
        self.qml_dialog("btn-backup")
        self.double_click(h.wait_until(lambda: self.app.rect("fileDialogDelegate0"), 3, "a row"))
        h.wait_until(lambda: self.app.rect("fileDialogDelegate0") is None, 3, "the empty folder")
        self.accept_with_keys("second.json")
        h.wait_until((other / "second.json").exists, 5, "the second backup")
        self.qml_dialog("btn-export-history")
        self.accept_with_keys()
        exported = h.wait_until(lambda: [n for n in os.listdir(other) if n.endswith(".csv")], 5,
                                "the export")
        self.assertRegex(exported[0], r"^zentavo-history-\d{4}-\d{2}-\d{2}\.csv$")
        rows = list(csv.reader(io.StringIO((other / exported[0]).read_text(encoding="utf-8-sig"),
                                           newline="")))
        self.assertEqual(len(rows), len(HISTORY) + 1)

    def choose_backup_to_restore(self):
        """Opens the restore dialog and picks the one file of the documents folder."""
        self.qml_dialog("btn-restore")
        self.double_click(h.wait_until(lambda: self.app.rect("fileDialogDelegate0"), 3,
                                       "the backup's row"))
        h.wait_until(lambda: self.dialog_shown() is None, 5, "the dialog to close")
        return h.wait_until(lambda: self.settled_rect("restore-confirm"), 3, "the question")

    def test_restore_asks_then_shows_the_restored_figures(self):
        backup = self.documents / "zentavo-backup.json"
        self.assertEqual(self.app.request({"cmd": "backup", "path": str(backup)}), {"ok": True})
        backed_up = self.app.store()
        self.app.call({"cmd": "showScreen", "id": "progress"})
        earlier = self.app.state()["progress"]
        self.app.call({"cmd": "showScreen", "id": "home"})
        self.app.call({"cmd": "recordSession", "result": RUN})
        with_run = self.app.store()

        # The question in the panel's view; Escape or its cancel button takes it away and
        # changes nothing.
        self.open_panel()
        for way in ("Escape", "cancel"):
            question = self.choose_backup_to_restore()
            body = self.app.rect("panel-body")
            self.assertLessEqual(question["y"] + question["h"], body["y"] + body["h"] + 1,
                                 "the question is scrolled into view")
            if way == "Escape":
                self.app.shot("your-data-restore-question", settle=False)
                h.press([("Escape", False)])
            else:
                self.click_view("btn-restore-cancel")
            h.wait_until(lambda: self.app.rect("restore-confirm") is None, 3, "the question to go")
            self.assertTrue(self.app.state()["settingsPanel"]["open"], way)
            self.assertEqual(self.app.store(), with_run, way)

        # Asked again and confirmed: the backup's document, booted afresh on the home screen.
        self.choose_backup_to_restore()
        self.click_view("btn-restore-confirm")
        h.wait_until(lambda: self.app.store() == backed_up, 5, "the restored document")
        state = self.app.wait_state(lambda s: not s["settingsPanel"]["open"], "a fresh interface")
        self.assertEqual(state["screen"], "home")
        self.app.call({"cmd": "showScreen", "id": "progress"})
        restored = self.app.state()["progress"]
        self.assertEqual((restored["totals"], restored["historyRows"]),
                         (earlier["totals"], earlier["historyRows"]))


if __name__ == "__main__":
    unittest.main()
