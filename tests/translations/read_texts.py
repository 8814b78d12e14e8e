#!/usr/bin/python3
# Reads every text of the running program as a screen reader gets it, through
# the accessibility bus: each element's name and description and the
# program's locale, the news after a lock and after CLEAR, the help box, the
# menu's entries (heard as each one takes the focus) and the error box the
# logo shows where the page cannot be written. One "what<TAB>text" a line.
#   read_texts.py WINDOW_ID
# With TEXTS_HELP_FIRST=1 the help box is opened by F1 before anything else is
# read, and told where it always is.
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

window = sys.argv[1]
lines = []


def say(what, text):
    lines.append(f"{what}\t{text}".replace("\r", "\\r").replace("\n", "\\n"))


# The role the program sets, in words of our own: at-spi's own names for them
# change between releases ("push button" became "button").
ROLE_WORDS = {
    pyatspi.ROLE_FILLER: "filler",
    pyatspi.ROLE_IMAGE: "image",
    pyatspi.ROLE_LABEL: "label",
    pyatspi.ROLE_LINK: "link",
    pyatspi.ROLE_PUSH_BUTTON: "push button",
}


def role_word(node):
    role = node.getRole()
    return ROLE_WORDS.get(role, f"role {int(role)}")


def app():
    for a in pyatspi.Registry.getDesktop(0):
        if a is not None and a.name == "Tumblebox":
            return a
    return []


def nodes(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from nodes(child)


def until(what, find, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    sys.exit(f"{what} never came")


def key(*keys):
    subprocess.run(["xdotool", "key", *keys], check=True)


def to_window(*keys):
    # The window takes the keys again once a box it opened has gone.
    subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True)
    key(*keys)


def frames():
    return [n for n in app() if n is not None]


def is_box(node):
    return node.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)


def main_window():
    return next(f for f in frames() if not is_box(f))


def box():
    boxes = [f for f in frames() if is_box(f)]
    return boxes[0] if boxes else None


def no_box():
    return True if box() is None else None


def news():
    for n in nodes(main_window()):
        if n.getRole() == pyatspi.ROLE_NOTIFICATION and n.name:
            return n.name
    return None


def close_box(what, *keys):
    # A key sent before the box has the keyboard is lost: sent again until it goes.
    for _ in range(20):
        key(*keys)
        end = time.monotonic() + 1
        while time.monotonic() < end:
            if box() is None:
                return
            time.sleep(0.1)
    sys.exit(f"{what} never closed")


def tell_box(what):
    dialog = until(what, box)
    say(f"{what} title", dialog.name)
    for n in nodes(dialog):
        if n.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_PUSH_BUTTON) and n.name:
            say(f"{what} {role_word(n)}", n.name)
    return dialog


def press(node, name):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            action.doAction(i)
            return
    sys.exit(f"{node.name} has no action {name}")


def element(role, index=0):
    return [n for n in nodes(main_window()) if n.getRole() == role][index]


help_first = os.environ.get("TEXTS_HELP_FIRST") == "1"
if help_first:
    # A key sent before the window has the keyboard is lost: sent again until the box shows.
    for _ in range(20):
        key("F1")
        end = time.monotonic() + 1
        while time.monotonic() < end and box() is None:
            time.sleep(0.1)
        if box() is not None:
            break
    tell_box("help box")
    help_lines, lines = lines, []
    close_box("the help box", "Escape")

frame = until("the window on the accessibility bus",
              lambda: next((f for f in frames() if not is_box(f)), None))
for n in nodes(frame):
    if n.getRole() in (pyatspi.ROLE_NOTIFICATION, pyatspi.ROLE_STATUS_BAR):
        continue
    say(f"{role_word(n)} name", n.name)
    say(f"{role_word(n)} description", n.description)

# The news: a die locked, then CLEAR.
# The push buttons in the window's order: the five dice, ROLL, CLEAR.
press(element(pyatspi.ROLE_PUSH_BUTTON, 0), "Toggle")
say("lock news", until("the lock's news", news))
before = news()
press(element(pyatspi.ROLE_PUSH_BUTTON, 6), "Press")
say("clear news", until("CLEAR's news", lambda: news() if news() != before else None))

# The help box, by its key.
if help_first:
    lines += help_lines
else:
    key("F1")
    tell_box("help box")
    close_box("the help box", "Escape")

# The menu's entries, heard as each takes the focus: Down moves to the next.
heard = []
loop = GLib.MainLoop()


def focused(event):
    if event.detail1 and event.source.getRole() == pyatspi.ROLE_MENU_ITEM:
        heard.append(event.source.name)
        if len(heard) == 2:
            loop.quit()


def next_entry():
    key("Down")
    return len(heard) < 2


def open_menu():
    # A right-click on the bare disc (at 230,265 in the window) opens it with no entry active.
    place = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(place.x + 230), str(place.y + 265), "click", "3"], check=True)
    GLib.timeout_add(700, next_entry)
    return False


# Qt's bridge sends the menu's focus only to a listener of all these.
events = ("object:state-changed:focused", "focus:", "object:state-changed:selected",
          "object:active-descendant-changed")
pyatspi.Registry.registerEventListener(focused, *events)
GLib.timeout_add(300, open_menu)
GLib.timeout_add(30000, loop.quit)
loop.run()
pyatspi.Registry.deregisterEventListener(focused, *events)
for name in heard:
    say("menu item", name)
key("Escape")

# The logo, where the page cannot be written: the error box.
# Its action would wait for the modal box: clicked instead, as a person does.
box_of_logo = element(pyatspi.ROLE_LINK).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
subprocess.run(["xdotool", "mousemove", str(box_of_logo.x + box_of_logo.width // 2),
                str(box_of_logo.y + box_of_logo.height // 2), "click", "1"], check=True)
tell_box("error box")
close_box("the error box", "Return")

print("\n".join(lines))
