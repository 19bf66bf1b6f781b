#!/usr/bin/python3
"""Runs the Orca screen reader for a test, with its debug log to a file.

orca_run.py DEBUG_FILE PREFS_DIR

Orca's own launcher refuses to start while another Orca of the user runs,
and its --replace kills that one. This starts Orca's main loop itself, under
the process name python3, so that neither this Orca nor another sees the
other. The log is written line by line, so that a test reads each spoken
line as soon as Orca speaks it.
"""
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_ALL
# Object events are logged at this level, that is always.
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1, encoding="utf-8")

from orca import orca  # noqa: E402  (after the log is set up, as Orca's launcher does)

manager = orca.getSettingsManager()
# No braille display is there to talk to.
manager.activate(sys.argv[2], {"enableBraille": False})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
