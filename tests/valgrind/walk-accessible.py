#!/usr/bin/python3
# Walks a running application's accessible tree as a screen reader does:
# every element's role, name, state, place and actions.
#   walk-accessible.py APPLICATION_NAME
import sys

import pyatspi


def walk(node):
    node.getRoleName()
    node.name
    node.getState().getStates()
    try:
        node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except NotImplementedError:
        pass
    try:
        action = node.queryAction()
        for i in range(action.nActions):
            action.getName(i)
    except NotImplementedError:
        pass
    return 1 + sum(walk(node.getChildAtIndex(i)) for i in range(node.childCount))


apps = [a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == sys.argv[1]]
if not apps:
    sys.exit(f"no application named {sys.argv[1]} on the accessibility bus")
# The window, its disc and at least the dice, ROLL, CLEAR and the pictures.
sys.exit(0 if walk(apps[0]) > 10 else "the tree is missing elements")
