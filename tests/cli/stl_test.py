#!/usr/bin/env python3
"""tessaro5-cli simulate --stl on every example, read back by a program that did
not write it: admesh (Debian) must find a closed solid of one piece with every
edge matched exactly, facing outwards, with the volume that --json reports,
inside the blank's box."""

import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

CLI = None
BEISPIELE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples")


def admesh(pfad, *optionen):
    """The figures admesh reports for the file."""
    text = subprocess.run(["admesh", *optionen, pfad], capture_output=True, text=True,
                          check=True).stdout
    zahl = lambda muster: float(re.search(muster, text).group(1))
    return {
        "facetten": zahl(r"Number of facets\s*:\s*(\d+)"),
        "offen": zahl(r"Total disconnected facets\s*:\s*(\d+)"),
        "teile": zahl(r"Number of parts\s*:\s*(\d+)"),
        "volumen": zahl(r"Volume\s*:\s*([-\d.]+)"),
        "repariert": sum(zahl(r"%s\s*:\s*(\d+)" % was) for was in (
            "Degenerate facets", "Edges fixed", "Facets removed", "Facets added", "Facets reversed",
            "Backwards edges", "Normals fixed")),
        "min": [zahl(r"Min %s =\s*([-\d.]+)" % a) for a in "XYZ"],
    }


class StlTest(unittest.TestCase):
    def test_beispiele_geschlossen(self):
        namen = sorted(n for n in os.listdir(BEISPIELE) if n.endswith(".NC5"))
        self.assertTrue(namen)
        with tempfile.TemporaryDirectory() as ordner:
            for name in namen:
                with self.subTest(name=name):
                    stl = os.path.join(ordner, name + ".stl")
                    lauf = subprocess.run([CLI, "simulate", "--json", "--size", "tiny", "--stl", stl,
                                           name], cwd=BEISPIELE, capture_output=True, text=True)
                    self.assertEqual(lauf.returncode, 0, lauf.stdout + lauf.stderr)
                    ergebnis = json.loads(lauf.stdout)
                    # Every edge matched by its exact coordinates; then, with
                    # admesh's own repairs allowed, nothing needs one.
                    genau, sonst = admesh(stl, "--exact"), admesh(stl)
                    self.assertGreater(genau["facetten"], 12)
                    self.assertEqual(genau["offen"], 0)
                    self.assertEqual(sonst["repariert"], 0)
                    self.assertEqual(sonst["teile"], 1)
                    # admesh sums the volume in single precision.
                    self.assertAlmostEqual(genau["volumen"] / ergebnis["part_volume_mm3"], 1, places=4)
                    self.assertEqual(genau["min"], [0, 0, 0])

if __name__ == "__main__":
    CLI = os.path.abspath(sys.argv.pop(1))
    unittest.main()
