#!/usr/bin/env python3
"""The manual pages of tessaro5-cli say what its --help says: the same commands
with the same options in the synopsis, and every option described once. Every
page renders without a warning from man (as lintian reads them).

Usage: handbuch_test.py TESSARO5_CLI MAN_DIR   (MAN_DIR holds en/ and de/)
"""
import os
import re
import subprocess
import sys
import unittest

CLI, HANDBUCH = sys.argv[1], sys.argv[2]
SPRACHEN = {"en": ("SYNOPSIS", "COMMANDS", "OPTIONS"),
            "de": ("ÜBERSICHT", "BEFEHLE", "OPTIONEN")}
OPTION = re.compile(r"--[a-z][a-z-]*")


def aufrufe(zeilen):
    """Command -> its options, from lines where `tessaro5-cli COMMAND` starts a
    call and indented lines continue it."""
    befehle = {}
    aktuell = None
    for zeile in zeilen:
        treffer = re.search(r"tessaro5-cli\s+(\S+)(.*)", zeile)
        if treffer:
            aktuell = treffer.group(1)
            rest = treffer.group(2)
            befehle[aktuell] = set()
        elif aktuell and zeile.strip():
            rest = zeile
        else:
            continue
        befehle[aktuell] |= set(OPTION.findall(rest))
    return befehle


def abschnitte(text):
    """Section heading -> its lines, from the rendered page."""
    teile, kopf = {}, None
    for zeile in text.splitlines():
        if zeile and not zeile[0].isspace():
            kopf = zeile.strip()
            teile[kopf] = []
        elif kopf:
            teile[kopf].append(zeile)
    return teile


def darstellen(seite):
    # Wide enough that no line is broken or hyphenated inside an option.
    umgebung = dict(os.environ, MANWIDTH="250", LC_ALL="C.UTF-8")
    umgebung.pop("MAN_KEEP_FORMATTING", None)
    return subprocess.run(["man", "-l", seite], capture_output=True, text=True,
                          env=umgebung, check=True).stdout


def warnungen(seite):
    # The call lintian makes.
    lauf = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", seite],
                          capture_output=True, text=True,
                          env=dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80"))
    return lauf.returncode, lauf.stderr


class Handbuch(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        lauf = subprocess.run([CLI, "--help"], capture_output=True, text=True)
        assert lauf.returncode == 0, lauf
        cls.hilfe = aufrufe(lauf.stdout.splitlines())

    def test_hilfe_gelesen(self):
        # Two empty readings would agree with each other.
        self.assertLessEqual({"check", "simulate", "report", "--help"}, set(self.hilfe))
        self.assertIn("--png", self.hilfe["simulate"])

    def test_uebersicht_gleich_der_hilfe(self):
        for sprache, (uebersicht, _, _) in SPRACHEN.items():
            with self.subTest(sprache=sprache):
                teile = abschnitte(darstellen(f"{HANDBUCH}/{sprache}/tessaro5-cli.1.gz"))
                self.assertEqual(aufrufe(teile[uebersicht]), self.hilfe)

    def test_jeder_befehl_und_jede_option_beschrieben(self):
        optionen = set().union(*self.hilfe.values()) | {"--help"}
        befehle = set(self.hilfe) - {"--help"}
        for sprache, (_, befehlsteil, optionsteil) in SPRACHEN.items():
            with self.subTest(sprache=sprache):
                teile = abschnitte(darstellen(f"{HANDBUCH}/{sprache}/tessaro5-cli.1.gz"))
                # The items of a list stand at the first indentation of a section.
                stichwort = re.compile(r"^ {7}(\S+)")
                beschrieben = {m.group(1) for z in teile[optionsteil] if (m := stichwort.match(z))}
                self.assertEqual(beschrieben, optionen)
                genannt = {m.group(1) for z in teile[befehlsteil] if (m := stichwort.match(z))}
                self.assertEqual(genannt, befehle)

    def test_seiten_ohne_warnung(self):
        for sprache in SPRACHEN:
            for programm in ("tessaro5", "tessaro5-cli"):
                seite = f"{HANDBUCH}/{sprache}/{programm}.1.gz"
                with self.subTest(seite=seite):
                    self.assertEqual(warnungen(seite), (0, ""))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
