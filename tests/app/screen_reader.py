"""What a screen reader sees of the chooser over AT-SPI, and that it can
pause the count through the Pause button's action. The texts expected are
those of the language under test: VORL_EXPECT holds them, tab-separated
(list, caption of the count, Pause, Continue, and "rtl" or "ltr")."""
import os
import sys
import time

import pyatspi
from gi.repository import GLib

S = pyatspi
LIST, TIME, PAUSE, CONTINUE, DIRECTION = os.environ.get(
    "VORL_EXPECT", "Configurations\tTime Remaining:\tPause\tContinue\tltr").split("\t")


def fail(why):
    print("FAILED:", why)
    sys.exit(1)


def find(node, pred):
    if pred(node):
        return node
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), pred)
        if found is not None:
            return found
    return None


def has(node, state):
    return node.getState().contains(state)


def eventually(what, check):
    # Up to 30 s: the bus, its registry and the chooser start together, on a loaded machine too.
    for _ in range(300):
        try:
            value = check()
        except Exception:  # the tree is still being built
            value = None
        if value:
            return value
        time.sleep(0.1)
    fail(what)


def chooser():
    desk = S.Registry.getDesktop(0)
    for i in range(desk.childCount):
        app = desk.getChildAtIndex(i)
        if app is not None and app.name == "vorlboot" and app.childCount == 1:
            return app
    return None


app = eventually("the chooser never showed on the accessibility bus", chooser)
window = app.getChildAtIndex(0)
if window.getRole() not in (S.ROLE_FRAME, S.ROLE_DIALOG, S.ROLE_WINDOW):
    fail(f"the window's role is {window.getRoleName()}, not a window")
if window.name != "Vorl Boot":
    fail(f"the window is named {window.name!r}")

rows = find(window, lambda n: n.getRole() == S.ROLE_LIST)
if rows is None or rows.name != LIST:
    fail(f"the list is {rows and rows.name!r}, not named {LIST}")
names = [rows.getChildAtIndex(i).name for i in range(rows.childCount)]
if names != ["Alpha", "Beta", "Gamma"]:
    fail(f"the rows read {names}")
picked = [rows.getChildAtIndex(i).name for i in range(rows.childCount) if has(rows.getChildAtIndex(i), S.STATE_SELECTED)]
if picked != ["Beta"]:
    fail(f"selected rows read {picked}, not the default Beta")


def labelled_by(node, caption):
    return any(r.getRelationType() == S.RELATION_LABELLED_BY and r.getTarget(0).name == caption
               for r in node.getRelationSet())


def count():
    label = find(window, lambda n: n.getRole() == S.ROLE_LABEL and n.name.isdigit()
                 and labelled_by(n, TIME))
    return label and int(label.name)


start = eventually(f"no label labelled {TIME} reads the count", count)
caption = find(window, lambda n: n.getRole() == S.ROLE_LABEL and n.name == TIME)
number = find(window, lambda n: n.getRole() == S.ROLE_LABEL and n.name.isdigit())
caption_x = caption.queryComponent().getExtents(S.DESKTOP_COORDS).x
number_x = number.queryComponent().getExtents(S.DESKTOP_COORDS).x
if (caption_x > number_x) != (DIRECTION == "rtl"):
    fail(f"the caption stands at {caption_x} and the count at {number_x}: not laid out {DIRECTION}")
eventually("the count read over AT-SPI never went down", lambda: count() < start)

# The count is announced as it changes: a listener hears each new number as
# a change of the count's value, one a second.
heard = []


def on_value(event):
    try:
        if event.source.getRole() == S.ROLE_LABEL and labelled_by(event.source, TIME):
            heard.append(int(event.source.queryValue().currentValue))
    except Exception:  # the label went while we asked
        pass


S.Registry.registerEventListener(on_value, "object:property-change:accessible-value")
context = GLib.MainContext.default()
deadline = time.monotonic() + 10
while len(set(heard)) < 3 and time.monotonic() < deadline:
    context.iteration(False)
    time.sleep(0.02)
S.Registry.deregisterEventListener(on_value, "object:property-change:accessible-value")
values = sorted(set(heard), reverse=True)
if len(values) < 3 or any(a - b != 1 for a, b in zip(values, values[1:])):
    fail(f"the count's changes were not announced each second: heard {heard}")

pause = find(window, lambda n: n.getRole() == S.ROLE_PUSH_BUTTON and n.name == PAUSE)
cont = find(window, lambda n: n.getRole() == S.ROLE_PUSH_BUTTON and n.name == CONTINUE)
if pause is None or cont is None or not has(pause, S.STATE_SHOWING) or has(cont, S.STATE_SHOWING):
    fail("Pause is not the button shown while counting")
pause.queryAction().doAction(0)
eventually("Continue did not take Pause's place", lambda: has(cont, S.STATE_SHOWING) and not has(pause, S.STATE_SHOWING))

def held_still():
    # A tick just before the press may reach the bus after it, on a loaded machine.
    first = count()
    time.sleep(1.2)
    return first if count() == first else None


held = None
for _ in range(5):
    held = held_still()
    if held is not None:
        break
if held is None:
    fail("the count ran on after Pause")
time.sleep(2.5)  # more than two ticks: a count still running would show it
if count() != held:
    fail(f"the count ran on after Pause: {held}, then {count()}")
print(f"{os.environ.get('LANG')}: window, list, rows, selection and count read over AT-SPI; "
      f"the count announced as {values}; Pause held the count at {held} (from {start})")
print("1 passed, 0 failed")
