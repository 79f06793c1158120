#!/usr/bin/env python3
"""Where a window's memory goes: smaps_rollup and a per-mapping breakdown of /proc/PID/smaps.

Starts the program the way uibench.py does (an Xvfb of its own without a window manager, private
XDG folders, reduced motion), waits until its window is mapped, then `--after` seconds more (3 by
default), and prints private memory (Private_Clean + Private_Dirty), resident memory and
Shared_Clean from smaps_rollup, then the mappings that hold the most private and resident pages,
grouped by file ("[heap]", anonymous mappings, each library, the program's own image).

    python3 bench/ui/memory.py --app build-uibench/src/host/zentavo [--top 25] [--json FILE]
    python3 bench/ui/memory.py --floor build-uibench/bench-ui/quick_floor [--variant controls]

With `--companion build-uibench/bench-ui/quick_floor` a Controls floor runs beside it, as in
uibench.py: the toolkit's pages that both touch then count as shared, not private.

Figures are reported, never asserted.
"""

import argparse
import json
import sys
import tempfile
import time
from collections import defaultdict
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import uibench  # noqa: E402  (the Display and App of the outside measurements)

FIELDS = ("Rss", "Pss", "Shared_Clean", "Shared_Dirty", "Private_Clean", "Private_Dirty",
          "Swap")


def rollup(pid):
    """The smaps_rollup fields in KiB, with "Private" = Private_Clean + Private_Dirty."""
    out = {}
    for line in Path(f"/proc/{pid}/smaps_rollup").read_text().splitlines()[1:]:
        key, _, rest = line.partition(":")
        parts = rest.split()
        if parts and parts[0].isdigit():
            out[key] = int(parts[0])
    out["Private"] = out.get("Private_Clean", 0) + out.get("Private_Dirty", 0)
    return out


def mappings(pid):
    """Per mapping name (file path, [heap], [stack], "anon"), the smaps fields summed, in KiB."""
    groups = defaultdict(lambda: defaultdict(int))
    name = None
    for line in Path(f"/proc/{pid}/smaps").read_text().splitlines():
        head = line.split()
        if head and "-" in head[0] and len(head) >= 5 and ":" not in head[0]:
            name = head[5] if len(head) > 5 else "anon"
            if len(head) > 6:  # a path with spaces, or "(deleted)"
                name = " ".join(head[5:])
            continue
        key, _, rest = line.partition(":")
        if key in FIELDS and name is not None:
            groups[name][key] += int(rest.split()[0])
    for g in groups.values():
        g["Private"] = g["Private_Clean"] + g["Private_Dirty"]
    return groups


def mib(kib):
    return f"{kib / 1024:6.1f}"


def report(pid, top, label):
    r = rollup(pid)
    print(f"{label}: private {r['Private'] / 1024:.1f} MiB (clean {r['Private_Clean'] / 1024:.1f}, "
          f"dirty {r['Private_Dirty'] / 1024:.1f}), resident {r['Rss'] / 1024:.1f} MiB, "
          f"Shared_Clean {r['Shared_Clean'] / 1024:.1f} MiB, Pss {r['Pss'] / 1024:.1f} MiB")
    groups = mappings(pid)
    print(f"  {'private':>7} {'dirty':>6} {'rss':>6} {'shr_cl':>6}  mapping (MiB)")
    for name, g in sorted(groups.items(), key=lambda kv: (-kv[1]["Private"], -kv[1]["Rss"]))[:top]:
        print(f"  {mib(g['Private']):>7} {mib(g['Private_Dirty'])} {mib(g['Rss'])} "
              f"{mib(g['Shared_Clean'])}  {name}")
    print(f"  top resident mappings:")
    for name, g in sorted(groups.items(), key=lambda kv: -kv[1]["Rss"])[:top]:
        print(f"  {mib(g['Private']):>7} {mib(g['Private_Dirty'])} {mib(g['Rss'])} "
              f"{mib(g['Shared_Clean'])}  {name}")
    return {"rollup": r, "mappings": {k: dict(v) for k, v in groups.items()}}


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--app", help="the zentavo executable")
    ap.add_argument("--floor", help="bench-ui/quick_floor, the toolkit's bare window")
    ap.add_argument("--variant", default="", help="quick_floor's argument ('controls')")
    ap.add_argument("--companion", help="quick_floor, kept running beside the measured program")
    ap.add_argument("--after", type=float, default=3.0, help="seconds after the window maps")
    ap.add_argument("--top", type=int, default=25)
    ap.add_argument("--json", help="write the rollup and every mapping as JSON to this file")
    a = ap.parse_args()
    if not a.app and not a.floor:
        sys.exit("memory.py: --app or --floor")
    home = tempfile.mkdtemp(prefix="zv-uibench-mem-")
    companion = str(Path(a.companion).resolve()) if a.companion else None
    with uibench.Display(), uibench.Companion(companion):
        if a.app:
            app = uibench.App(str(Path(a.app).resolve()), {}, home).start()
            pid, stop = app.proc.pid, app.stop
        else:
            proc = uibench.start_quick_floor(str(Path(a.floor).resolve()), a.variant)
            pid, stop = proc.pid, lambda: uibench.end_group(proc)
        try:
            time.sleep(a.after)
            got = report(pid, a.top, Path(a.app or a.floor).name + (" " + a.variant
                                                                   if a.variant else ""))
        finally:
            stop()
    if a.json:
        Path(a.json).write_text(json.dumps(got, indent=1))


if __name__ == "__main__":
    main()
