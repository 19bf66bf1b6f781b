#!/usr/bin/env python3
"""Prints the notifications that dunst holds in its history, as dunstctl
reads them from the session bus, oldest first, one a line: the application
name, the icon's file, the summary and the body, separated by tabs."""
import json
import subprocess

history = json.loads(subprocess.run(["dunstctl", "history"], check=True, capture_output=True, text=True).stdout)
for notification in sorted(history["data"][0], key=lambda n: n["id"]["data"]):
    print("\t".join(notification[key]["data"] for key in ("appname", "icon_path", "summary", "body")))
