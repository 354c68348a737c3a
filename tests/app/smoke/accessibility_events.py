#!/usr/bin/python3
# Listens on the accessibility bus (AT-SPI), as a screen reader does, for the changes of an
# object's description, and prints each on a line of its own: the object's role, its name and
# the new description, separated by tabs. Prints "ready" once it listens; ends after SECONDS.
#   accessibility_events.py SECONDS
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def said(event):
    source = event.source
    description = event.any_data if isinstance(event.any_data, str) else source.get_description()
    print(f"{source.get_role_name()}\t{source.get_name()}\t{description}", flush=True)


listener = Atspi.EventListener.new(said)
listener.register("object:property-change:accessible-description")
GLib.timeout_add_seconds(int(sys.argv[1]), lambda: Atspi.event_quit() or False)
print("ready", flush=True)
Atspi.event_main()
