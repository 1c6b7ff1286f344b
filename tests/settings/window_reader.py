"""What the settings window's tests share: the window as a screen reader
finds it on the AT-SPI bus, and waiting for a condition rather than a time."""
import sys
import time

import pyatspi


def fail(why):
    print("FAILED:", why)
    sys.exit(1)


def find(node, pred):
    if node is None:
        return None
    if pred(node):
        return node
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), pred)
        if found is not None:
            return found
    return None


def eventually(what, check, seconds=30):
    for _ in range(seconds * 10):
        try:
            value = check()
        except Exception:  # the tree is still being built
            value = None
        if value:
            return value
        time.sleep(0.1)
    fail(what)


def app():
    desk = pyatspi.Registry.getDesktop(0)
    for i in range(desk.childCount):
        a = desk.getChildAtIndex(i)
        if a is not None and a.name == "vorlboot-settings" and a.childCount >= 1:
            return a
    return None
