#!/usr/bin/python3
"""Prints what a screen reader sees of one program through AT-SPI: every
accessible object of the application of the given pid, one JSON object per
line with its depth, role, name, description and whether it has the focus.
Waits up to the given seconds for the application to appear."""
import json
import sys
import time

import pyatspi


def find_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        try:
            if application is not None and application.get_process_id() == pid:
                return application
        except Exception:  # an application that went away meanwhile
            continue
    return None


def walk(node, depth):
    states = node.getState()
    yield {
        "depth": depth,
        "role": node.getRoleName(),
        "name": node.name,
        "description": node.description,
        "focused": states.contains(pyatspi.STATE_FOCUSED),
    }
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child, depth + 1)


def main():
    pid, seconds = int(sys.argv[1]), float(sys.argv[2])
    deadline = time.monotonic() + seconds
    application = find_application(pid)
    while application is None and time.monotonic() < deadline:
        time.sleep(0.1)
        application = find_application(pid)
    if application is None:
        return 1
    for node in walk(application, 0):
        print(json.dumps(node, ensure_ascii=False))
    return 0


if __name__ == "__main__":
    sys.exit(main())
