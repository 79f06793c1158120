"""The program as the Debian package installs it. tests/package/check.sh installs the package and
runs only this module (ZV_E2E_INSTALLED=1, ZV_APP=/usr/bin/zentavo, a fresh HOME); in the
ordinary end-to-end run it is skipped.

The desktop entry starts the installed executable and names an icon that the hicolor theme has;
the window carries the entry's title, class and icon (the same mark as the packaged icon); a
short text is typed to the end; the program maps QML modules and Qt plugins only from packages it
depends on, and reads nothing from the source tree."""

import json
import os
import re
import shutil
import subprocess
import unittest
from pathlib import Path

import harness as h

INSTALLED = os.environ.get("ZV_E2E_INSTALLED") == "1"
SHARE = Path("/usr/share")
DESKTOP = SHARE / "applications" / f"{h.APP_ID}.desktop"
ICON_SIZES = (48, 64, 128, 256)
TEXT = "Many hands make light work."


def desktop_entry(path=DESKTOP):
    """The [Desktop Entry] group's keys, localised keys included (Name[ug] …)."""
    entry, group = {}, None
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.startswith("["):
            group = line.strip("[]")
        elif group == "Desktop Entry" and "=" in line and not line.startswith("#"):
            key, value = line.split("=", 1)
            entry[key.strip()] = value.strip()
    return entry


def window_icons(wid):
    """{size: ARGB values} of the window's _NET_WM_ICON, read as plain numbers."""
    out = h.run("xprop", "-id", str(wid), "-f", "_NET_WM_ICON", "32c", "_NET_WM_ICON").stdout
    values = [int(v) for v in re.findall(r"\d+", out.split("=", 1)[1])]
    icons, i = {}, 0
    while i + 2 <= len(values):
        w, hh = values[i], values[i + 1]
        icons[(w, hh)] = values[i + 2:i + 2 + w * hh]
        i += 2 + w * hh
    return icons


def png_argb(path):
    """A PNG's pixels as ARGB numbers, like _NET_WM_ICON's, through ImageMagick."""
    raw = subprocess.run(["convert", str(path), "-depth", "8", "rgba:-"], check=True,
                         capture_output=True, timeout=20).stdout
    return [(raw[i + 3] << 24) | (raw[i] << 16) | (raw[i + 1] << 8) | raw[i + 2]
            for i in range(0, len(raw), 4)]


def over_black(argb):
    """The colour channels of one ARGB pixel composited over black."""
    a = (argb >> 24) & 255
    return [((argb >> s) & 255) * a // 255 for s in (16, 8, 0)]


def dependency_closure(package):
    """The installed packages that `package` needs, directly or through others, itself included;
    every alternative of an `a | b` counts, and a virtual name stands for its providers."""
    fields = "${Package}\x1f${Depends}, ${Pre-Depends}\x1f${Provides}\n"
    out = h.run("dpkg-query", "-W", "-f", fields).stdout
    depends, providers = {}, {}
    for line in out.splitlines():
        name, deps, provides = line.split("\x1f")
        depends[name] = [re.split(r"[\s(:]", alt.strip())[0]
                         for alt in re.split(r"[,|]", deps) if alt.strip()]
        for p in provides.split(","):
            if p.strip():
                providers.setdefault(re.split(r"[\s(]", p.strip())[0], []).append(name)
    seen, todo = set(), [package]
    while todo:
        name = todo.pop()
        if name in seen:
            continue
        seen.add(name)
        for dep in depends.get(name, []):
            todo += [dep] + providers.get(dep, [])
    return seen


def outside_dependencies(paths):
    """The files among `paths` that come from no package, or from one that the installed package
    does not need, as "package: path"."""
    owners = h.run("dpkg", "-S", *paths, check=False).stdout
    owner = {line.split(": ", 1)[1]: line.split(":")[0] for line in owners.splitlines()
             if ": /" in line}
    needed = dependency_closure("zentavo")
    return sorted(f"{owner.get(p, '(no package)')}: {p}" for p in paths
                  if owner.get(p) not in needed)


@unittest.skipUnless(INSTALLED, "only against the installed package (tests/package/check.sh)")
class InstalledProgram(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.entry = desktop_entry()
        cls.home = h.temp_home()
        cls.app = h.App(cls.home, "installed")
        try:
            h.set_layout("us")
            cls.app.start()
            cls.app.focus()
        except BaseException:
            cls.tearDownClass()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.app.stop()
        h.remove_home(cls.home)

    def test_desktop_entry_starts_the_installed_program_with_the_theme_icon(self):
        self.assertEqual(self.entry["Categories"], "Education;")
        self.assertEqual(shutil.which(self.entry["Exec"].split()[0]), os.environ["ZV_APP"])
        self.assertEqual(shutil.which(self.entry["TryExec"]), os.environ["ZV_APP"])
        icon = self.entry["Icon"]
        apps = SHARE / "icons" / "hicolor"
        self.assertTrue((apps / "scalable" / "apps" / f"{icon}.svg").is_file())
        for size in ICON_SIZES:
            with self.subTest(size=size):
                png = apps / f"{size}x{size}" / "apps" / f"{icon}.png"
                out = h.run("identify", "-format", "%w %h", str(png)).stdout
                self.assertEqual(out, f"{size} {size}", png)

    def test_window_has_the_title_class_and_icon_the_entry_names(self):
        title = h.run("xdotool", "getwindowname", str(self.app.wid)).stdout.rstrip("\n")
        self.assertEqual(title, h.TITLE)
        wm_class = h.run("xprop", "-id", str(self.app.wid), "WM_CLASS").stdout
        self.assertRegex(wm_class, rf'"{re.escape(self.entry["StartupWMClass"])}"\s*$',
                         "the menu groups the window under its entry by this class")
        icons = window_icons(self.app.wid)
        self.assertIn((64, 64), icons, f"window icon sizes {sorted(icons)}")
        # The packaged icon is the window's mark, drawn by another renderer: the colours agree
        # but for the anti-aliased edges.
        packaged = png_argb(SHARE / "icons/hicolor/64x64/apps" / f"{self.entry['Icon']}.png")
        window = icons[(64, 64)]
        self.assertEqual(len(packaged), len(window))
        diffs = [abs(a - b) for p, q in zip(packaged, window)
                 for a, b in zip(over_black(p), over_black(q))]
        mean = sum(diffs) / len(diffs)
        far = sum(d > 64 for d in diffs) / len(diffs)
        self.assertLess(mean, 2, f"mean channel difference {mean:.1f}")
        self.assertLess(far, 0.005, f"{far:.1%} of the channels differ by more than 64")

    def test_types_a_short_text_to_the_end(self):
        self.app.start_practice(TEXT, "en")
        self.app.focus()
        final = self.app.type_text("en", TEXT)
        run = final["run"]
        self.assertEqual((run["i"], run["misses"], run["finished"]), (len(TEXT), 0, True))
        self.assertTrue(final["dialogOpen"])
        h.wait_until(lambda: self.app.data_file.is_file(), 5, "the stored document")
        self.assertEqual(json.loads(self.app.data_file.read_text("utf-8"))["history"][-1]["chars"],
                         len(TEXT))

    def test_maps_qml_modules_and_plugins_only_from_packages_it_depends_on(self):
        # What the running process has mapped: Qt opens every plugin of a folder to read its
        # metadata, but maps only those it loads.
        maps = Path(f"/proc/{self.app.proc.pid}/maps").read_text()
        loaded = sorted(set(re.findall(r"(/usr/lib/[^/\s]+/qt6/(?:qml|plugins)/\S+\.so)$", maps,
                                       re.M)))
        self.assertTrue(any("/qml/QtQuick/Controls/" in p for p in loaded), loaded)
        self.assertEqual(outside_dependencies(loaded), [],
                         "mapped at run time, but not among the package's dependencies")


@unittest.skipUnless(INSTALLED, "only against the installed package (tests/package/check.sh)")
class InstalledProgramTraced(unittest.TestCase):
    """One start under strace, from an empty folder, until the practice text is on screen: every
    path the program names, whether it exists or not."""

    @classmethod
    def setUpClass(cls):
        cls.home = h.temp_home("traced-")
        log = cls.home / "files.log"
        app = h.App(cls.home, "traced", cwd=cls.home,
                    wrapper=["strace", "-f", "-qq", "-s", "4096", "-e", "trace=%file",
                             "-o", str(log)])
        try:
            app.start(timeout=30)
            h.wait_until(lambda: app.rect("text-display"), 30, "the practice text on screen",
                         interval=0.2)
        finally:
            app.stop()
        # "pid call(AT_FDCWD, "path", …) = result", or "… <unfinished ...>" when another thread
        # interrupts it.
        calls = re.findall(r'^\d+\s+(\w+)\((?:AT_FDCWD, |\d+, )?"([^"]*)"(.*)$',
                           log.read_text(), re.M)
        cls.tried = {path for _, path, _ in calls}
        cls.opened = {path for call, path, rest in calls
                      if call in ("open", "openat") and re.search(r"\) = \d+$", rest)}

    @classmethod
    def tearDownClass(cls):
        h.remove_home(cls.home)

    def test_reads_nothing_from_the_source_tree(self):
        self.assertIn("/usr/bin/zentavo", self.tried, "strace saw the program start")
        root = str(h.ROOT)
        touched = sorted(p for p in self.tried if p == root or p.startswith(root + "/"))
        self.assertEqual(touched, [], "paths in the source tree")

    def test_reads_qml_modules_only_from_packages_it_depends_on(self):
        # qmldir and type files; the plugins are checked by what the process maps.
        read = sorted(p for p in self.opened
                      if re.match(r"/usr/lib/[^/]+/qt6/qml/", p) and not p.endswith(".so"))
        self.assertTrue(any(p.endswith("/QtQuick/Controls/Basic/qmldir") for p in read), read)
        self.assertEqual(outside_dependencies(read), [],
                         "read at run time, but not among the package's dependencies")


if __name__ == "__main__":
    unittest.main()
