#!/usr/bin/python3
"""Reads the demo studio as a screen reader does, through AT-SPI, and fails on what a
reader could not use.

Run on a session with the accessibility bus and an X server (with_atspi_bus.sh,
xvfb-run): starts the demo studio, waits for it on the bus, then checks that every
focusable or interactive object has a name, that the named controls have their roles,
and that a slider step and a live key press on the demo hub reach the bus as events.
With --dump FILE it writes the settings panel's tree (role, name, value, states).
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

# Roles a reader offers to act on: each needs a name.
INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_LIST,
    pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT, pyatspi.ROLE_SPIN_BUTTON,
}

# The settings panel's controls: name -> role.
EXPECTED = {
    "Round button 1": "push button",
    "Round button 6": "push button",
    "Small button left": "push button",
    "Side key right": "push button",
    "Rotary switch left": "push button",
    "Extra LED 4": "push button",
    "RPM shift lights": "push button",
    "RPM LED brightness": "slider",
    "Button LED brightness": "slider",
    "RPM LED brightness up": "push button",
    "Haltech keypad mode": "combo box",
    "Haltech channels": "table",
    "Minimise": "push button",
    "Close": "push button",
    "Undo": "push button",
    "Redo": "push button",
}

# A side panel's controls, once a round button is pressed: name -> role.
SIDE_PANEL = {
    "Light": "page tab",
    "Green": "page tab",
    "Light on": "check box",
    "Colour wheel": "color chooser",
    "Palette slot 1": "push button",
    "Palette slot 14": "push button",
    "Back": "push button",
    "Select function": "table",
    "Key 7": "table cell",
}

# The effect of a LED mode that can blink, once its tab is pressed.
EFFECT = {
    "Constant": "radio button",
    "Blinking": "radio button",
}

# The RPM light map editor's, once the strip is pressed.
RPM_EDITOR = {
    "RPM light map": "table",
    "Row 1, LED 1": "table cell",
    "Row 10, LED 9": "table cell",
    "RPM threshold, row 1": "text",
}

WAIT_S = 30


def wait_for(what, check):
    """Polls `check` with the bus's events flowing until it holds or WAIT_S pass."""
    end = time.monotonic() + WAIT_S
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        found = check()
        if found:
            return found
        while context.pending():
            context.iteration(False)
        time.sleep(0.05)
    sys.exit(f"atspi check: no {what} within {WAIT_S} s")


def find_app(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        try:
            if app is not None and app.get_process_id() == pid and app.childCount > 0:
                return app
        except Exception:  # an application leaving the bus meanwhile
            continue
    return None


def walk(node, depth=0):
    yield node, depth
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child, depth + 1)


def value_of(node):
    try:
        value = node.queryValue()
        return f"{value.currentValue:g} ({value.minimumValue:g}..{value.maximumValue:g})"
    except NotImplementedError:
        return ""


def states_of(node):
    names = []
    state = node.getState()
    for wanted in (pyatspi.STATE_FOCUSABLE, pyatspi.STATE_FOCUSED, pyatspi.STATE_SELECTED,
                   pyatspi.STATE_CHECKED, pyatspi.STATE_PRESSED, pyatspi.STATE_SHOWING,
                   pyatspi.STATE_SENSITIVE, pyatspi.STATE_EXPANDED, pyatspi.STATE_COLLAPSED):
        if state.contains(wanted):
            names.append(pyatspi.stateToString(wanted))
    return ",".join(names)


def describe(node, depth):
    text = ""
    try:
        text = node.description
    except Exception:
        pass
    return (f"{'  ' * depth}{node.getRoleName()} | {node.name!r} | value {value_of(node) or '-'}"
            f" | {states_of(node)}" + (f" | {text!r}" if text else ""))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("demo")
    parser.add_argument("--dump")
    parser.add_argument("--dump-side-panel")
    args = parser.parse_args()

    home = tempfile.mkdtemp(prefix="vantor-atspi-")
    runtime = tempfile.mkdtemp(prefix="vantor-atspi-run-")
    env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.pop("XDG_SESSION_ID", None)
    demo = subprocess.Popen([args.demo, "--language", "en"], env=env)
    failures = []
    try:
        app = wait_for("studio on the accessibility bus", lambda: find_app(demo.pid))
        # The full read of the hub has been shown once the slider stands in its range.
        wait_for("read of the demo hub", lambda: any(
            node.name == "RPM LED brightness" and node.getRole() == pyatspi.ROLE_SLIDER
            and node.queryValue().currentValue >= node.queryValue().minimumValue > 0
            for node, _ in walk(app)))
        window = app

        nodes = list(walk(window))
        for node, depth in nodes:
            role = node.getRole()
            focusable = node.getState().contains(pyatspi.STATE_FOCUSABLE)
            if (focusable or role in INTERACTIVE) and not node.name.strip():
                failures.append("no name: " + describe(node, 0))
        seen = {}
        for node, _ in nodes:
            seen.setdefault(node.name, node.getRoleName())
        for name, role in EXPECTED.items():
            if seen.get(name) != role:
                failures.append(f"{name!r}: role {seen.get(name)!r}, want {role!r}")

        if args.dump:
            with open(args.dump, "w", encoding="utf-8") as out:
                settings = next(node for node, _ in nodes if node.name == "RPM LED brightness")
                root = settings.parent
                while root.parent is not None and root.parent.getRole() != pyatspi.ROLE_APPLICATION:
                    root = root.parent
                for node, depth in walk(root):
                    out.write(describe(node, depth) + "\n")

        failures += check_events(nodes)
        failures += check_opened(app, "Round button 1", SIDE_PANEL, None)
        failures += check_opened(app, "Green", EFFECT, args.dump_side_panel)
        press(app, "Back")
        failures += check_opened(app, "RPM shift lights", RPM_EDITOR, None)
        press(app, "Back")
    finally:
        demo.kill()
        demo.wait()
        shutil.rmtree(home, ignore_errors=True)
        shutil.rmtree(runtime, ignore_errors=True)
    for failure in failures:
        print("atspi check:", failure)
    return 1 if failures else 0


def check_events(nodes):
    """A slider step and a live key press reach the bus as their events."""
    heard = []

    def listen(event):
        heard.append((event.type, event.source.name if event.source else ""))

    pyatspi.Registry.registerEventListener(listen, "object:property-change:accessible-value",
                                           "object:value-changed", "object:property-change:accessible-name",
                                           "object:state-changed:pressed")
    failures = []
    by_name = {node.name: node for node, _ in nodes}
    plus = by_name.get("RPM LED brightness up")
    if plus is None:
        return ["no slider button to press"]
    plus.queryAction().doAction(0)
    if not wait_for_event(heard, lambda t, n: "value" in t and n == "RPM LED brightness"):
        failures.append("no value change of the RPM LED brightness slider after a step")
    # The demo hub presses its keys by itself, as a wheel in use does.
    if not wait_for_event(heard, lambda t, n: n.startswith("Key ") and ", pressed" in n or
                          (t.endswith("pressed") and n.startswith("Key "))):
        failures.append("no event of a live key press")
    pyatspi.Registry.deregisterEventListener(listen, "object:property-change:accessible-value",
                                             "object:value-changed", "object:property-change:accessible-name",
                                             "object:state-changed:pressed")
    return failures


def showing(app):
    """The named objects on screen, by name."""
    return {node.name: node for node, _ in walk(app)
            if node.name and node.getState().contains(pyatspi.STATE_SHOWING)}


def check_opened(app, opener, expected, dump):
    """Presses `opener` through its action and checks the roles of what opens."""
    by_name = showing(app)
    if opener not in by_name:
        return [f"no {opener!r} to press"]
    by_name[opener].queryAction().doAction(0)
    first = next(iter(expected))
    wait_for(f"{first!r} after pressing {opener!r}", lambda: first in showing(app))
    shown = showing(app)
    failures = [f"{name!r}: role {shown[name].getRoleName() if name in shown else None!r}, want {role!r}"
                for name, role in expected.items()
                if name not in shown or shown[name].getRoleName() != role]
    for node, _ in walk(app):
        state = node.getState()
        if state.contains(pyatspi.STATE_SHOWING) and (state.contains(pyatspi.STATE_FOCUSABLE)
                                                      or node.getRole() in INTERACTIVE) and not node.name.strip():
            failures.append(f"no name after pressing {opener!r}: " + describe(node, 0))
    if dump:
        panel = shown[first]
        while panel.parent is not None and panel.getRole() != pyatspi.ROLE_PANEL:
            panel = panel.parent
        with open(dump, "w", encoding="utf-8") as out:
            for node, depth in walk(panel):
                out.write(describe(node, depth) + "\n")
    return failures


def press(app, name):
    control = showing(app).get(name)
    if control is not None:
        control.queryAction().doAction(0)


def wait_for_event(heard, match):
    end = time.monotonic() + WAIT_S
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        if any(match(t, n) for t, n in heard):
            return True
        time.sleep(0.05)
    return False


if __name__ == "__main__":
    sys.exit(main())
