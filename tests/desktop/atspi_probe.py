#!/usr/bin/python3
"""Reads a running program's windows through the accessibility bus, as a screen reader does.

atspi_probe.py APPLICATION shown DESCRIPTION
    the name (the shown text) of the showing control described as DESCRIPTION, such as an output
    label; nothing when there is none
atspi_probe.py APPLICATION focus
    the role and the name of the control that has the keyboard focus, as "role: name"
atspi_probe.py APPLICATION present "ROLE: NAME"
    succeeds when a control of that role and name is on the screen, such as an open menu's item
atspi_probe.py APPLICATION tree
    every showing control with its role, name and description, for a failure report
"""

import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def application(name):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        child = desktop.get_child_at_index(index)
        if child is not None and child.get_name() == name:
            return child
    return None


def showing(accessible):
    """The accessible and its descendants that are on the screen, depth first."""
    if accessible is None or not accessible.get_state_set().contains(Atspi.StateType.SHOWING):
        return
    yield accessible
    for index in range(accessible.get_child_count()):
        yield from showing(accessible.get_child_at_index(index))


def controls(app):
    for index in range(app.get_child_count()):
        yield from showing(app.get_child_at_index(index))


def role_and_name(control):
    return f"{control.get_role_name()}: {control.get_name()}"


def main(arguments):
    if len(arguments) < 2:
        sys.exit(__doc__)
    app = application(arguments[0])
    if app is None:
        return 1
    command = arguments[1]
    if command == "shown" and len(arguments) == 3:
        for control in controls(app):
            if control.get_description() == arguments[2]:
                print(control.get_name())
                break
    elif command == "focus":
        for control in controls(app):
            if control.get_state_set().contains(Atspi.StateType.FOCUSED):
                print(role_and_name(control))
                break
    elif command == "present" and len(arguments) == 3:
        return 0 if any(role_and_name(c) == arguments[2] for c in controls(app)) else 1
    elif command == "tree":
        for control in controls(app):
            description = control.get_description()
            print(f"{control.get_role_name()}: {control.get_name()!r}"
                  + (f" ({description})" if description else ""))
    else:
        sys.exit(__doc__)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
