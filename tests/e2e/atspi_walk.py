"""Reads the program's accessibility tree as a screen reader does, over AT-SPI with pyatspi.

Runs under Debian's own Python (/usr/bin/python3), which has the pyatspi binding, in the bus
session that accessibility.py set up; prints one JSON document on stdout.

    atspi_walk.py tree PID            the program's tree: every node with its role, name,
                                      description, states, actions, value, text and caret
    atspi_walk.py events PID SECONDS  the events the program sends during SECONDS
"""

import json
import sys
import time

import pyatspi


def find_app(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:  # an application that went away while we asked
            continue
    return None


def text_of(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    caret = text.caretOffset
    return {"text": text.getText(0, -1), "caret": caret,
            "length": text.characterCount,
            "attributes": text.getDefaultAttributes() if hasattr(text, "getDefaultAttributes")
            else "",
            # What a reader says at the caret: the attributes there (the language picks the
            # voice), the character and the word.
            "caretAttributes": attributes_at(text, caret),
            "char": span_at(text, caret, pyatspi.TEXT_BOUNDARY_CHAR),
            "word": span_at(text, caret, pyatspi.TEXT_BOUNDARY_WORD_START),
            "wordBefore": span_at(text, caret, pyatspi.TEXT_BOUNDARY_WORD_START, "Before"),
            "wordAfter": span_at(text, caret, pyatspi.TEXT_BOUNDARY_WORD_START, "After"),
            "line": span_at(text, caret, pyatspi.TEXT_BOUNDARY_LINE_START)}


def attributes_at(text, offset):
    try:
        found = text.getAttributes(offset)
    except Exception:
        return {}
    attrs = found[0] if isinstance(found, (list, tuple)) else found
    if isinstance(attrs, dict):
        return attrs
    return dict(part.strip().split(":", 1) for part in str(attrs).split(";") if ":" in part)


def span_at(text, offset, boundary, where="At"):
    try:
        got, start, end = getattr(text, f"getText{where}Offset")(offset, boundary)
    except Exception:
        return None
    return {"text": got, "start": start, "end": end}


def value_of(node):
    try:
        value = node.queryValue()
    except NotImplementedError:
        return None
    return {"current": value.currentValue, "min": value.minimumValue, "max": value.maximumValue,
            "step": value.minimumIncrement}


def actions_of(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def extents_of(node):
    try:
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except NotImplementedError:
        return None
    return [box.x, box.y, box.width, box.height]


def describe(node, path, out, depth=0):
    if node is None or depth > 60:
        return
    states = node.getState()
    out.append({
        "path": path,
        "role": node.getRoleName(),
        "name": node.name or "",
        "description": node.description or "",
        "states": sorted(pyatspi.stateToString(s) for s in states.getStates()),
        "attributes": dict(a.split(":", 1) for a in node.getAttributes() if ":" in a),
        "actions": actions_of(node),
        "value": value_of(node),
        "text": text_of(node),
        "extents": extents_of(node),
        "children": node.childCount,
    })
    for i in range(node.childCount):
        describe(node.getChildAtIndex(i), f"{path}/{i}", out, depth + 1)


def tree(pid):
    app = find_app(pid)
    if app is None:
        return {"error": f"no accessible application with pid {pid}"}
    nodes = []
    describe(app, "0", nodes)
    return {"nodes": nodes}


def events(pid, seconds):
    import threading
    from gi.repository import GLib

    seen = []

    def on_event(event):
        try:
            source = event.source
            if source is None or source.get_process_id() != pid:
                return
            seen.append({"type": event.type, "detail1": event.detail1, "detail2": event.detail2,
                         "any": str(event.any_data) if event.any_data is not None else None,
                         "role": source.getRoleName(), "name": source.name or "",
                         # The system's monotonic clock, which the test process reads too.
                         "t": time.monotonic()})
        except Exception:
            pass

    kinds = ["object:text-caret-moved", "object:text-changed", "object:state-changed",
             "object:property-change:accessible-name", "object:announcement", "focus:",
             "object:children-changed", "window:activate"]
    for kind in kinds:
        pyatspi.Registry.registerEventListener(on_event, kind)
    threading.Timer(seconds, pyatspi.Registry.stop).start()
    print("listening", file=sys.stderr, flush=True)
    pyatspi.Registry.start()
    return {"events": seen}


if __name__ == "__main__":
    command, pid = sys.argv[1], int(sys.argv[2])
    if command == "tree":
        answer = tree(pid)
    elif command == "events":
        answer = events(pid, float(sys.argv[3]))
    else:
        raise SystemExit(f"unknown command {command}")
    json.dump(answer, sys.stdout, ensure_ascii=False)
