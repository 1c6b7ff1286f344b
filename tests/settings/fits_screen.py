"""The settings window against the screen it opened on: its frame within the
screen (from the X server), every control it shows within the window and
none cut at its sides (from AT-SPI), and where the window scrolls, the last
controls within it once scrolled to the end.
    fits_screen.py PID WIDTHxHEIGHT"""
import subprocess
import sys

import pyatspi

from window_reader import app, eventually, fail

S = pyatspi
pid, screen = sys.argv[1], tuple(int(n) for n in sys.argv[2].split("x"))
CONTROLS = {S.ROLE_PUSH_BUTTON, S.ROLE_CHECK_BOX, S.ROLE_SPIN_BUTTON, S.ROLE_COMBO_BOX, S.ROLE_LIST, S.ROLE_TEXT,
            S.ROLE_LABEL, S.ROLE_PAGE_TAB_LIST}


def shown(node, into):
    """Every control on show under node: (role, name, extents)."""
    states = node.getState()
    if not states.contains(S.STATE_SHOWING):
        return into
    if node.getRole() in CONTROLS:
        into.append((node.getRoleName(), node.name, node.queryComponent().getExtents(S.DESKTOP_COORDS)))
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            shown(child, into)
    return into


def x_frame(wid):
    """The window's outer rectangle on the X server: its place, size and the frame the manager puts around it."""
    info = subprocess.run(["xwininfo", "-id", wid], capture_output=True, text=True, check=True, timeout=10).stdout
    field = {k.strip(): v.strip() for k, _, v in (line.partition(":") for line in info.splitlines()) if v}
    x, y = int(field["Absolute upper-left X"]), int(field["Absolute upper-left Y"])
    w, h = int(field["Width"]), int(field["Height"])
    extents = subprocess.run(["xprop", "-id", wid, "_NET_FRAME_EXTENTS"], capture_output=True, text=True,
                             timeout=10).stdout
    if "=" not in extents:
        return None  # the manager has not framed it yet
    left, right, top, bottom = [int(n) for n in extents.split("=")[1].split(",")]
    return x - left, y - top, w + left + right, h + top + bottom


def within(inner, outer):
    return (inner.x >= outer.x and inner.y >= outer.y and inner.x + inner.width <= outer.x + outer.width
            and inner.y + inner.height <= outer.y + outer.height)


a = eventually("the settings window never showed on the accessibility bus", app)
window = a.getChildAtIndex(0)
eventually("the window shows no spin button yet",
           lambda: any(role == "spin button" for role, _, _ in shown(window, [])))
wid = eventually("the window is not on the X server", lambda: subprocess.run(
    ["xdotool", "search", "--onlyvisible", "--pid", pid], capture_output=True, text=True,
    timeout=10).stdout.split()[0])
x, y, w, h = eventually("the window's frame is not known", lambda: x_frame(wid))
if x < 0 or y < 0 or x + w > screen[0] or y + h > screen[1]:
    fail(f"the window, frame and all, is {w}x{h} at {x},{y}, past the {screen[0]}x{screen[1]} screen")

box = window.queryComponent().getExtents(S.DESKTOP_COORDS)


def cut(controls, sideways_only):
    out = []
    for role, name, e in controls:
        sideways = e.x < box.x or e.x + e.width > box.x + box.width
        if e.width <= 0 or e.height <= 0 or sideways or (not sideways_only and not within(e, box)):
            out.append(f"{role} {name!r} at {e.x},{e.y} {e.width}x{e.height}")
    return out


# Seen from the top: nothing cut at the sides; cut at the foot only where the
# window scrolls.
scroll_bars = []


def collect_bars(node):
    if node.getRole() == S.ROLE_SCROLL_BAR and node.getState().contains(S.STATE_SHOWING):
        scroll_bars.append(node)
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            collect_bars(child)


collect_bars(window)
# The window's own scroll bar is the one as tall as most of the window.
own = [b for b in scroll_bars if b.queryComponent().getExtents(S.DESKTOP_COORDS).height > box.height // 2
       and b.queryComponent().getExtents(S.DESKTOP_COORDS).width < box.width // 4]
problems = cut(shown(window, []), sideways_only=bool(own))
if own:
    value = own[0].queryValue()
    value.currentValue = value.maximumValue
    eventually("the window did not scroll to its end", lambda: own[0].queryValue().currentValue == value.maximumValue)
    # The lowest of them all (the Save and Close buttons) now in the window.
    lowest = max(shown(window, []), key=lambda c: c[2].y + c[2].height)
    problems += cut([lowest], sideways_only=False)
if problems:
    fail(f"in the {box.width}x{box.height} window at {box.x},{box.y}, cut: " + "; ".join(problems))
print(f"fits: {w}x{h} at {x},{y} on {screen[0]}x{screen[1]}" + (", scrolls" if own else ""))
