#!/usr/bin/python3
"""What a screen reader sees of one program, through AT-SPI.

atspi_tree.py tree PID SECONDS
    Prints every accessible object of the application of the pid, one line
    each: depth, role, name, description and 1 when it has the focus,
    separated by TABs. Waits up to SECONDS for the application to appear.
atspi_tree.py events SECONDS
    Prints "ready", then for SECONDS every change of a name or description
    that an application announces: the event, the role and name of its
    source, and the text the event carries (empty when it carries none, as
    a screen reader then has nothing to speak), separated by TABs.
atspi_tree.py menus SECONDS
    Prints "ready", then for SECONDS the items of each menu that shows, as
    a screen reader finds them then: the role, the name and "showing" or
    "hidden", separated by TABs. Like a screen reader, it keeps AT-SPI's
    cache of what the applications tell it.
"""
import sys
import time

import pyatspi
from gi.repository import GLib


def find_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        try:
            if application is not None and application.get_process_id() == pid:
                return application
        except GLib.GError:  # an application that went away meanwhile
            continue
    return None


def clean(text):
    return (text or "").replace("\t", " ").replace("\n", " ")


def walk(node, depth):
    focused = node.getState().contains(pyatspi.STATE_FOCUSED)
    print("\t".join([str(depth), node.getRoleName(), clean(node.name), clean(node.description), "1" if focused else "0"]))
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            walk(child, depth + 1)


def print_tree(pid, seconds):
    deadline = time.monotonic() + seconds
    application = find_application(pid)
    while application is None and time.monotonic() < deadline:
        time.sleep(0.1)
        application = find_application(pid)
    if application is None:
        return 1
    walk(application, 0)
    return 0


def print_events(seconds):
    def announced(event):
        source = event.source
        text = event.any_data if isinstance(event.any_data, str) else ""
        print("\t".join([event.type, source.getRoleName(), clean(source.name), clean(text)]), flush=True)

    pyatspi.Registry.registerEventListener(announced, "object:property-change:accessible-name",
                                           "object:property-change:accessible-description")
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    print("ready", flush=True)
    pyatspi.Registry.start()
    return 0


def print_menus(seconds):
    def shown(event):
        menu = event.source
        if not event.detail1 or menu.getRole() != pyatspi.ROLE_POPUP_MENU:
            return
        for index in range(menu.childCount):
            item = menu.getChildAtIndex(index)
            if item is not None:
                showing = item.getState().contains(pyatspi.STATE_SHOWING)
                print("\t".join([item.getRoleName(), clean(item.name), "showing" if showing else "hidden"]), flush=True)

    pyatspi.Registry.registerEventListener(shown, "object:state-changed:showing")
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    print("ready", flush=True)
    pyatspi.Registry.start()
    return 0


def main():
    if sys.argv[1] == "tree":
        return print_tree(int(sys.argv[2]), float(sys.argv[3]))
    if sys.argv[1] == "menus":
        return print_menus(float(sys.argv[2]))
    return print_events(float(sys.argv[2]))


if __name__ == "__main__":
    sys.exit(main())
