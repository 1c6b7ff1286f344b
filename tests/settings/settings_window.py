"""The settings window as a screen reader finds it, driven by keys and the
pointer through XTest: every option is named as the profile names it; a new
Countdown, a new configuration and an entry dragged to another place are
saved with Ctrl+S; an unsaved change asks before the window closes; Escape
closes it."""
import os
import subprocess
import sys
import time

import pyatspi

from window_reader import app, eventually, fail, find

S = pyatspi


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True)


def named(name, role=None):
    return find(window, lambda n: n.name == name and (role is None or n.getRole() == role))


def profile():
    with open(os.environ["VORL_PROFILE"], "rb") as f:
        return f.read()


a = eventually("the settings window never showed on the accessibility bus", app)
window = a.getChildAtIndex(0)
for name in ("Countdown", "Default", "Common", "ShowPause", "StartMinimized", "RememberLast", "Configurations",
             "SwapMouse"):
    eventually(f"no control is named {name!r}", lambda: named(name))
countdown = named("Countdown", S.ROLE_SPIN_BUTTON) or fail("Countdown is no spin button")
if countdown.queryValue().currentValue != 10:
    fail(f"Countdown shows {countdown.queryValue().currentValue}, not 10")
rows = named("Configurations", S.ROLE_LIST)
eventually("the list does not show Alpha and Beta",
           lambda: [rows.getChildAtIndex(i).name for i in range(rows.childCount)] == ["Alpha", "Beta"])
before = profile()

# The keyboard alone: the field by its mnemonic, a new value, then a new
# configuration through the Add button's mnemonic and its name dialog.
wid = eventually("the window is not on the X server", lambda: subprocess.run(
    ["xdotool", "search", "--onlyvisible", "--pid", sys.argv[1]], capture_output=True, text=True,
    timeout=10).stdout.split()[0])
subprocess.run(["xdotool", "windowactivate", "--sync", wid], check=True, timeout=30)
keys("alt+d", "ctrl+a", "2", "5", "Tab")
eventually("Countdown did not become 25", lambda: countdown.queryValue().currentValue == 25)
if profile() != before:
    fail("the file was written before a save")
keys("alt+a")
dialog = eventually("Add asked for no name", lambda: find(a, lambda n: n.getRole() == S.ROLE_DIALOG))
subprocess.run(["xdotool", "type", "--delay", "60", "Gamma"], check=True)
keys("Return")
eventually("Gamma was not added", lambda: rows.childCount == 3 and rows.getChildAtIndex(2).name == "Gamma")

# vorlcheck's warnings and plan follow the edits as they are made.


def page(name):
    node = named(name)
    return node.queryText().getText(0, -1) if node is not None else ""


eventually("the warnings do not name the word Beta's entry gets wrong",
           lambda: '"soon" is no option' in page("Warnings"))
keys("alt+f", "ctrl+a")
subprocess.run(["xdotool", "type", "--delay", "40", "Nowhere"], check=True)
keys("Tab")
eventually("a Default that names no row was not warned of", lambda: '"Nowhere"' in page("Warnings"))
keys("alt+f", "ctrl+a")
subprocess.run(["xdotool", "type", "--delay", "40", "Beta"], check=True)
keys("Tab")
eventually("the warning stayed once Default was mended", lambda: '"Nowhere"' not in page("Warnings"))

# What the chooser's last start did with each of Beta's entries.
keys("alt+g", "Up")  # from Gamma, the row just added


def entries():
    node = named("Programs", S.ROLE_LIST)
    if node is None:
        return []
    children = [node.getChildAtIndex(i) for i in range(node.childCount)]
    return [child.name for child in children if child is not None]


eventually("Beta was not selected", lambda: entries()[:1] == ['Clock: Clock,"true" soon'])
last = eventually("the last start is not shown", lambda: "Missing" in page("Last start") and page("Last start"))
for expected in ("Last start: ", 'of "Beta"', "Clock: started at ", ", pid ",
                 "Missing: refused with result 3 (folder not found); the box said: Received error 3 while trying to start application /nonexistent/prog",
                 "Elsewhere: passed over, since desktop=NoSuchDesktop does not hold"):
    if expected not in last:
        fail(f"the last start does not say {expected!r}:\n{last}")

# The pointer drags Elsewhere above Clock, as a hand does: pressed on the
# row, moved in steps past the drag distance, let go on Clock's upper half.
def row_at(i):
    e = named("Programs", S.ROLE_LIST).getChildAtIndex(i).queryComponent().getExtents(S.DESKTOP_COORDS)
    return e.x + e.width // 2, e.y, e.height


(fx, fy, fh), (tx, ty, th) = row_at(2), row_at(0)
subprocess.run(["xdotool", "mousemove", "--sync", str(fx), str(fy + fh // 2), "mousedown", "1"], check=True)
for step in range(1, 11):
    y = fy + fh // 2 + (ty + th // 4 - fy - fh // 2) * step // 10
    subprocess.run(["xdotool", "mousemove", "--sync", str(tx), str(y)], check=True)
    time.sleep(0.05)
subprocess.run(["xdotool", "mouseup", "1"], check=True)
eventually(f"the drag did not put Elsewhere first: {entries()}",
           lambda: [e.split(":")[0] for e in entries()] == ["Elsewhere", "Clock", "Missing"])
keys("alt+g")  # back to the configurations, Beta still chosen
keys("Up")
eventually("Alpha's last start is not told", lambda: '"Alpha" was not started then.' in page("Last start"))
keys("Down", "Down")
eventually("Gamma was not selected again", lambda: '"Gamma" was not started then.' in page("Last start"))

# A program for Gamma, typed in the entry dialog; a word the chooser would
# pass over is named while it is there.
keys("alt+t")
entry = eventually("the entry dialog never showed", lambda: find(a, lambda n: n.getRole() == S.ROLE_DIALOG))


def verdict():
    """The dialog's words on the entry, as a screen reader reads them."""
    label = find(entry, lambda n: n.getRole() == S.ROLE_LABEL and n.name and not n.name.endswith(":"))
    return label.name if label is not None else ""


eventually("the dialog says nothing of the entry", verdict)
keys("Tab")
subprocess.run(["xdotool", "type", "--delay", "40", "Clock"], check=True)
keys("Tab")
subprocess.run(["xdotool", "type", "--delay", "40", "xclock"], check=True)
keys("Tab")
subprocess.run(["xdotool", "type", "--delay", "40", "soon"], check=True)
eventually("an unknown word was not named",
           lambda: '"soon" is no option' in verdict())
keys("BackSpace", "BackSpace", "BackSpace", "BackSpace")
subprocess.run(["xdotool", "type", "--delay", "40", "delay=5"], check=True)
eventually("a good entry was not told as one",
           lambda: "starts this entry as written" in verdict())
keys("Return")
eventually("the program was not listed", lambda: entries() == ['Program1: Clock,"xclock" delay=5'])

eventually("the plan is not of a double click on Gamma with its program",
           lambda: 'configuration="Gamma"' in page("Plan") and "xclock" in page("Plan"))

# An unsaved change asks; Escape in the question keeps the window open.
keys("Escape")
question = eventually("closing with unsaved changes asked nothing",
                      lambda: find(a, lambda n: n.getRole() in (S.ROLE_ALERT, S.ROLE_DIALOG)))
keys("Escape")
eventually("the question stayed", lambda: find(a, lambda n: n.getRole() in (S.ROLE_ALERT, S.ROLE_DIALOG)) is None)

keys("ctrl+s")
eventually("Ctrl+S wrote nothing", lambda: b"Countdown = 25\r\n" in profile())
saved = profile()
keys("Escape")  # nothing unsaved: it closes without a question
time.sleep(0.5)
if profile() != saved:
    fail("closing wrote the file again")
