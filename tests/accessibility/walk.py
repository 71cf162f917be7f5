# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Stochalon authors

"""Walks the program's windows as a screen reader sees them.

Starts the program on a virtual display of its own, opens every window and every page with the
program's own keys, and walks each window's tree on the desktop's accessibility bus (AT-SPI).
Prints every object a user can reach with the keyboard that has no name, as the screen reader
would announce it: nothing. The main window's table reports its size and a cell, as it reads
them out.

Run it inside a D-Bus session (dbus-run-session), where the accessibility bus starts on demand.
Exits with 1 when an object has no name or the table does not read as a table, with 77 (a
skipped test) when the accessibility bus cannot start at all.

    walk.py PROGRAM
"""

import os
import subprocess
import sys
import tempfile
import time

SKIPPED = 77

# How long the bus and the program get before the walk gives up: a slow bus on a busy machine
# answers late, a window opens late.
START_SECONDS = 60
WINDOW_SECONDS = 30
RETRY_PAUSE = 0.25


def say(text):
    print(text, flush=True)


def skip(reason):
    say(f"ÜBERSPRUNGEN: {reason}")
    sys.exit(SKIPPED)


def start_display():
    """Starts Xvfb on a free display and returns the process and its display name."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1600x1000x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        skip("Xvfb did not start")
    return server, f":{number}"


def until(what, probe, seconds=WINDOW_SECONDS):
    """Asks `probe` again and again until it gives something; fails after `seconds`."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            found = probe()
        except Exception:  # The bus answers with an error while an object goes away.
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise TimeoutError(f"Zeitüberschreitung: {what}")
        time.sleep(RETRY_PAUSE)


class Walk:
    def __init__(self, pyatspi, program, display):
        self.pyatspi = pyatspi
        self.display = display
        self.unnamed = []
        self.faults = []
        # A home of its own, so that the walk neither reads nor leaves the user's settings.
        self.home = tempfile.TemporaryDirectory()
        environment = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                           QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           LC_ALL="de_DE.UTF-8", HOME=self.home.name)
        environment.pop("WAYLAND_DISPLAY", None)
        self.process = subprocess.Popen([program], env=environment)
        self.root = subprocess.run(["xdotool", "search", "--maxdepth", "0", "--name", ""], check=True,
                                   env=dict(os.environ, DISPLAY=display), capture_output=True,
                                   text=True).stdout.split()[0]

    # --- finding things ---------------------------------------------------------------------

    def application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            try:
                if app is not None and app.get_process_id() == self.process.pid:
                    return app
            except Exception:
                continue
        return None

    def windows(self):
        app = self.application()
        if app is None:
            return []
        return [app.getChildAtIndex(i) for i in range(app.childCount)]

    def window(self, title):
        def probe():
            for window in self.windows():
                if window is not None and window.name == title and self.showing(window):
                    return window
            return None
        return until(f"Fenster „{title}“", probe)

    def showing(self, thing):
        return thing.getState().contains(self.pyatspi.STATE_SHOWING)

    def descendants(self, root, role):
        found = []
        self.visit(root, lambda thing, path: found.append(thing) if thing.getRole() == role else None)
        return found

    def visit(self, root, act, path=(), showing_only=False):
        if showing_only and not self.showing(root):
            return
        act(root, path)
        # A table's cells are read through its table interface, not one by one.
        if root.getRole() == self.pyatspi.ROLE_TABLE:
            return
        for index in range(root.childCount):
            child = root.getChildAtIndex(index)
            if child is not None:
                self.visit(child, act, path + (root,), showing_only)

    # --- driving -----------------------------------------------------------------------------

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], check=True, env=dict(os.environ, DISPLAY=self.display),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def keys(self, owner_title, *keys):
        """Gives the window `owner_title` the keyboard and types `keys` there."""
        def window_id():
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid),
                                    "--name", f"^{owner_title}$"],
                                   env=dict(os.environ, DISPLAY=self.display), capture_output=True, text=True)
            ids = found.stdout.split()
            return ids[0] if ids else None
        target = until(f"X-Fenster „{owner_title}“", window_id)
        owner = self.window(owner_title)
        # Keys typed before the program has made the window active go astray. The program
        # activates a window when the keyboard comes to it, so the keyboard first goes to the
        # desktop: a window that kept it while a modal window closed learns of it anew.
        self.xdotool("windowfocus", self.root)
        self.xdotool("windowfocus", "--sync", target)
        until(f"„{owner_title}“ aktiv", lambda: owner.getState().contains(self.pyatspi.STATE_ACTIVE))
        for key in keys:
            self.xdotool("key", "--clearmodifiers", key)
            time.sleep(0.2)

    def gone(self, title):
        until(f"„{title}“ geschlossen",
              lambda: not any(w is not None and w.name == title and self.showing(w) for w in self.windows()))

    # --- reading ------------------------------------------------------------------------------

    def describe(self, thing, path):
        named = [step.name for step in path if step.name]
        where = " › ".join(named[-3:]) if named else "?"
        text = ""
        try:
            content = thing.queryText()
            text = content.getText(0, min(content.characterCount, 40))
        except NotImplementedError:
            pass
        return f"{where} › {thing.getRoleName()}" + (f" (Inhalt „{text}“)" if text else "")

    def walk(self, label, window):
        seen = []
        charts = []

        def check(thing, path):
            if thing.name == CHART:
                charts.append(thing.description)
            states = thing.getState()
            if not states.contains(self.pyatspi.STATE_FOCUSABLE):
                return
            if not thing.name.strip():
                seen.append(self.describe(thing, path))

        # What the user can reach now: a page behind its tab counts when its tab is chosen.
        self.visit(window, check, showing_only=True)
        for line in seen:
            entry = f"{label}: ohne Namen: {line}"
            if entry not in self.unnamed:
                self.unnamed.append(entry)
        say(f"{label}: {len(seen)} fokussierbare Objekte ohne Namen")
        # A chart and its drawing area both read as the chart; the chart says what it shows.
        described = [text for text in charts if text.strip()]
        for text in described:
            say(f"{label}: Diagramm: {text}")
        if charts and not described:
            self.faults.append(f"{label}: ein Diagramm ohne Beschreibung")

    def read_table(self, window):
        tables = self.descendants(window, self.pyatspi.ROLE_TABLE)
        if not tables:
            self.faults.append("Hauptfenster: die Tabelle liest sich nicht als Tabelle")
            say("Hauptfenster: keine Tabelle")
            return
        table = tables[0].queryTable()
        rows, columns = table.nRows, table.nColumns
        say(f"Hauptfenster: Tabelle „{tables[0].name}“ mit {rows} Zeilen und {columns} Spalten")
        if rows < 1 or columns < 1:
            self.faults.append("Hauptfenster: die Tabelle hat keine Zeilen oder Spalten")
            return
        cell = table.getAccessibleAt(0, 0)
        row_header = table.getRowDescription(0)
        column_header = table.getColumnDescription(0)
        say(f"Hauptfenster: Zelle (1, 1) „{cell.name}“, Zeile „{row_header}“, Spalte „{column_header}“")
        if not cell.name.strip():
            self.faults.append("Hauptfenster: die erste Zelle der Tabelle hat keinen Text")

    # --- the windows --------------------------------------------------------------------------

    def modal(self, label, title, keys, close):
        """Opens a modal window with `keys`, walks it and closes it with its button `close`."""
        self.keys(MAIN, *keys)
        window = self.window(title)
        self.walk(label, window)
        buttons = [b for b in self.descendants(window, self.pyatspi.ROLE_PUSH_BUTTON) if b.name == close]
        buttons[0].queryAction().doAction(0)
        self.gone(title)

    def pages(self, label, title):
        window = self.window(title)
        tabs = self.descendants(window, self.pyatspi.ROLE_PAGE_TAB)
        for tab in tabs:
            tab.queryAction().doAction(0)
            # The current tab reads as selected, or with Qt 6.4 as focused.
            until(f"Seite „{tab.name}“",
                  lambda: any(tab.getState().contains(state)
                              for state in (self.pyatspi.STATE_SELECTED, self.pyatspi.STATE_FOCUSED)))
            self.walk(f"{label}, Seite „{tab.name}“", window)
        if not tabs:
            self.walk(label, window)

    def run(self):
        main = until("das Hauptfenster auf dem Bus", lambda: self.find_main(), START_SECONDS)
        self.walk("Hauptfenster", main)
        self.read_table(main)
        # Esc does not close the single-value windows; their button "Beenden" does.
        for label, title, key in (
                ("F6 Binomialverteilung", "Berechnung einer einzelnen oder aufsummierten Wahrscheinlichkeit", "F6"),
                ("F7 hypergeometrische Verteilung", "Hypergeometrische Verteilung", "F7"),
                ("F8 Normalverteilung", "Verteilungsfunktion der Normalverteilung", "F8"),
                ("F9 Poissonverteilung", "Poissonverteilung", "F9")):
            self.modal(label, title, [key], "Beenden")
        self.modal("Optionen", "Optionen", ["alt+o"], "Abbrechen")
        self.modal("Über Stochalon", "Über Stochalon", ["alt+h", "b"], "OK")
        for label, title, key in (("F11", "Binomialverteilung: Bereiche, Tests, Intervalle", "F11"),
                                  ("Umschalt+F11", "Vierfeldertafel und Baumdiagramm", "shift+F11"),
                                  ("F12", "Wahrscheinlichkeitsrechner", "F12"),
                                  ("Umschalt+F12", "Zufallsgröße", "shift+F12"),
                                  ("Strg+F12", "Simulation", "ctrl+F12"),
                                  ("F1 Kurzanleitung", "Kurzanleitung", "F1")):
            self.keys(MAIN, key)
            self.pages(label, title)

    def find_main(self):
        for window in self.windows():
            if window is not None and window.name == MAIN:
                return window
        return None

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        self.home.cleanup()


MAIN = "Binomialverteilungstabelle"
CHART = "Diagramm"


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    try:
        import pyatspi
    except ImportError:
        skip("python3-pyatspi is not installed")
    for tool in ("Xvfb", "xdotool"):
        if subprocess.run(["sh", "-c", f"command -v {tool}"], stdout=subprocess.DEVNULL).returncode:
            skip(f"{tool} is not installed")
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        skip("no D-Bus session; run the walk inside dbus-run-session")
    try:
        until("der Bus der Barrierefreiheit", lambda: pyatspi.Registry.getDesktop(0) is not None, START_SECONDS)
    except TimeoutError:
        skip("the accessibility bus (at-spi2-core) does not start")

    server, display = start_display()
    walk = Walk(pyatspi, sys.argv[1], display)
    try:
        walk.run()
    finally:
        walk.stop()
        server.terminate()
    for line in walk.unnamed + walk.faults:
        say(line)
    say(f"Fokussierbare Objekte ohne Namen: {len(walk.unnamed)}")
    sys.exit(1 if walk.unnamed or walk.faults else 0)


if __name__ == "__main__":
    main()
