#!/usr/bin/env python3
"""tessaro5-cli report on a small class: every kind of result in the JSON and
on the page, the page parsed back strictly, the pictures present, and the same
report whatever the number of workers; with a sample solution, every row
carries the comparison that tessaro5-cli compare gives."""

import html.parser
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

CLI = None
FAELLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cases", "report")
KLASSE = os.path.join(FAELLE, "klasse")
VERGLEICH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cases", "compare")
# learner's program, the case folder it comes from, verdict (None: no comparison), result of compare
VERGLEICHE = [
    ("FEHLER.NC5", "fehler", None, "error"),
    ("GLEICH.NC5", "gleich", "gleich", "ok"),
    ("OHNELOCH.NC5", "nacharbeit", "Nacharbeit", "deviation"),
    ("ROHTEIL.NC5", "rohteil", None, "error"),
    ("TIEF.NC5", "ausschuss", "Ausschuss", "deviation"),
]

# program, result, message, file of the message, line, with pictures, subprograms
ERWARTET = [
    ("ENDLOS.NC5", "error", "Zeitlimit von 2 s überschritten: Lauf abgebrochen.", None, None, False, []),
    ("GUT.NC5", "ok", "f e r t i g   !!", None, None, True, ["UP12.NC6"]),
    ("HINWEIS.NC5", "warning", "P5 wird ausgelesen, wurde aber nicht vorher definiert!",
     "HINWEIS.NC5", 4, True, []),
    ("KOLLISION.NC5", "collision", "Werkzeug kollidiert im Eilgang am Werkstück.", "KOLLISION.NC5", 5,
     True, []),
    ("SYNTAX.NC5", "error", "5 <-   Zugehörige Adresse der Zahl fehlt.", "SYNTAX.NC5", 2, False, []),
    ("WEG.NC5", "error", "Datei kann nicht gelesen werden: WEG.NC5", None, None, False, []),
]
ERGEBNISTEXT = {"ok": "in Ordnung", "warning": "Hinweis", "error": "Fehler", "collision": "Kollision"}
LEER = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source", "track", "wbr"}


class StrengerLeser(html.parser.HTMLParser):
    """Fails on any end tag that does not close the open element; collects the
    cells of the table body and the targets of pictures and links."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.offen, self.zeilen, self.ziele, self.doctype = [], [], [], False

    def handle_decl(self, decl):
        self.doctype = decl.lower() == "doctype html"

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "img":
            self.ziele.append(a["src"])
            assert a.get("alt"), "picture without alt text"
        if tag == "a":
            self.ziele.append(a["href"])
        if tag == "tr" and "tbody" in self.offen:
            self.zeilen.append([])
        if tag == "td":
            self.zeilen[-1].append("")
        if tag not in LEER:
            self.offen.append(tag)

    def handle_startendtag(self, tag, attrs):
        raise AssertionError("self-closing tag <%s/>" % tag)

    def handle_endtag(self, tag):
        assert tag not in LEER, "end tag of empty element " + tag
        assert self.offen and self.offen[-1] == tag, "</%s> closes %s" % (tag, self.offen[-1:])
        self.offen.pop()

    def handle_data(self, data):
        if "td" in self.offen:
            self.zeilen[-1][-1] += data


def bericht(ordner, *argumente):
    lauf = subprocess.run([CLI, "report", *argumente], cwd=ordner, capture_output=True, text=True)
    return lauf


class Klassenordner(unittest.TestCase):
    """A class in a folder of its own for the tests of a report, removed at the end."""

    @classmethod
    def anlegen(cls):
        cls.tmp = tempfile.mkdtemp(prefix="tessaro5_report_")
        cls.klasse = os.path.join(cls.tmp, "klasse")
        cls.ziel = os.path.join(cls.klasse, "bericht")

    @classmethod
    def seite(cls):
        with open(os.path.join(cls.ziel, "index.html"), encoding="utf-8") as f:
            return f.read()

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)


class ReportTest(Klassenordner):
    @classmethod
    def setUpClass(cls):
        cls.anlegen()
        shutil.copytree(KLASSE, cls.klasse)
        os.symlink("nirgendwo", os.path.join(cls.klasse, "WEG.NC5"))
        cls.lauf1 = bericht(cls.tmp, "--size", "tiny", "--limit", "2", "--jobs", "1", "--json", "klasse")
        cls.lauf2 = bericht(cls.tmp, "--size", "tiny", "--limit", "2", "--jobs", "2",
                            "--out", "zweiter", "klasse")
        with open(os.path.join(cls.ziel, "bericht.json"), encoding="utf-8") as f:
            cls.json = json.load(f)
        cls.html = cls.seite()

    def test_every_program_has_its_result(self):
        self.assertEqual(self.lauf1.returncode, 1, self.lauf1.stderr)
        self.assertEqual(json.loads(self.lauf1.stdout), self.json)
        zeilen = self.json["programs"]
        self.assertEqual([z["program"] for z in zeilen], [e[0] for e in ERWARTET])
        for z, (programm, art, meldung, datei, zeile, bilder, ups) in zip(zeilen, ERWARTET):
            with self.subTest(programm=programm):
                self.assertEqual((z["result"], z["message"], z.get("file"), z.get("line")),
                                 (art, meldung, datei, zeile))
                self.assertEqual(z["subprograms"], ups)
                bild = z["pictures"]
                self.assertEqual(bild["oblique"] is not None and bild["top"] is not None, bilder)
                for b in filter(None, bild.values()):
                    with open(os.path.join(self.ziel, b), "rb") as f:
                        self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n")
                self.assertEqual("machining_time_min" in z, bilder)
        self.assertEqual(self.json["summary"], {"ok": 1, "warning": 1, "error": 3, "collision": 1})
        self.assertEqual(zeilen[1]["tools"], [{"number": 2, "type": "Bohrer", "diameter_mm": 6}])

    def test_messages_are_those_of_check(self):
        for programm in ("SYNTAX.NC5", "WEG.NC5"):
            check = subprocess.run([CLI, "check", "--json", programm], cwd=self.klasse,
                                   capture_output=True, text=True)
            zeile = next(z for z in self.json["programs"] if z["program"] == programm)
            if check.stdout:
                erwartet = json.loads(check.stdout)
                self.assertEqual({k: zeile[k] for k in erwartet}, erwartet)
            else:
                self.assertEqual(zeile["message"], check.stderr.strip())

    def test_page_parses_and_shows_every_row(self):
        leser = StrengerLeser()
        leser.feed(self.html)
        leser.close()
        self.assertTrue(leser.doctype)
        self.assertEqual(leser.offen, [])
        self.assertEqual(len(leser.zeilen), len(ERWARTET))
        for zellen, (programm, art, meldung, datei, zeile, _, _) in zip(leser.zeilen, ERWARTET):
            with self.subTest(programm=programm):
                self.assertTrue(zellen[1].startswith(programm))
                self.assertEqual(zellen[2], ERGEBNISTEXT[art])
                self.assertIn(meldung, zellen[3])
                self.assertEqual(zellen[4], "Zeile %d" % zeile if zeile else "")
        for ziel in leser.ziele:
            self.assertTrue(os.path.isfile(os.path.join(self.ziel, ziel)), ziel)
        self.assertEqual(len(leser.ziele), 4 * sum(e[5] for e in ERWARTET))
        self.assertNotIn("http", self.html)

    def test_one_or_two_workers_give_the_same_report(self):
        self.assertEqual(self.lauf2.returncode, 1, self.lauf2.stderr)
        self.assertIn("[6/6]", self.lauf2.stdout)
        zweiter = os.path.join(self.tmp, "zweiter")
        for datei in ["bericht.json", "index.html"] + sorted(os.listdir(os.path.join(self.ziel, "bilder"))):
            pfad = datei if datei.endswith((".json", ".html")) else os.path.join("bilder", datei)
            with open(os.path.join(self.ziel, pfad), "rb") as a, open(os.path.join(zweiter, pfad), "rb") as b:
                self.assertEqual(a.read(), b.read(), pfad)

    def test_each_program_at_the_size_its_setup_chose_unless_told(self):
        # WINZIG.NC5 chose "winzig, aber schnell"; OHNE.NC5 has no setup block: "groß".
        ordner = os.path.join(self.tmp, "groessen")
        shutil.copytree(os.path.join(FAELLE, "groessen"), ordner)
        # Against a sample, all run at the sample's size: parts compare only at one size.
        for argumente, klasse, zeilen in ((["--json"], None, ["large", "tiny"]),
                                          (["--json", "--size", "medium"], "medium", ["medium", "medium"]),
                                          (["--json", "--reference", "WINZIG.NC5"], "tiny", ["tiny"])):
            with self.subTest(argumente=argumente):
                lauf = bericht(ordner, *argumente, ".")
                self.assertEqual(lauf.returncode, 0, lauf.stderr)
                j = json.loads(lauf.stdout)
                self.assertEqual(j["size"], klasse)
                self.assertEqual([z["size"] for z in j["programs"]], zeilen)
                with open(os.path.join(ordner, "bericht", "index.html"), encoding="utf-8") as f:
                    seite = f.read()
                self.assertEqual("Fenstergröße \u201ewinzig, aber schnell\u201c</small>" in seite, klasse is None)
        self.assertIsNone(next(z for z in self.json["programs"] if z["program"] == "SYNTAX.NC5")["size"])

    def test_usage_errors_exit_with_two(self):
        for argumente in ([], ["--jobs", "0", "klasse"], ["--limit", "-1", "klasse"], ["--size", "riesig", "klasse"],
                          ["fehlt"], ["--out"]):
            with self.subTest(argumente=argumente):
                self.assertEqual(bericht(self.tmp, *argumente).returncode, 2)


class ReportReferenceTest(Klassenordner):
    """The sample lies in the class folder: it is the reference, not a row."""

    @classmethod
    def setUpClass(cls):
        cls.anlegen()
        os.mkdir(cls.klasse)
        shutil.copy(os.path.join(VERGLEICH, "gleich", "MUSTER.NC5"), cls.klasse)
        for programm, fall, _, _ in VERGLEICHE:
            shutil.copy(os.path.join(VERGLEICH, fall, programm), cls.klasse)
        cls.lauf = bericht(cls.tmp, "--size", "tiny", "--json", "--reference", "klasse/MUSTER.NC5", "klasse")
        cls.html = cls.seite()

    def test_rows_carry_what_compare_says(self):
        self.assertEqual(self.lauf.returncode, 1, self.lauf.stderr)
        daten = json.loads(self.lauf.stdout)
        self.assertEqual(daten["reference"], "klasse/MUSTER.NC5")
        zeilen = daten["programs"]
        self.assertEqual([z["program"] for z in zeilen], [v[0] for v in VERGLEICHE])
        for z, (programm, _, urteil, ergebnis) in zip(zeilen, VERGLEICHE):
            with self.subTest(programm=programm):
                compare = subprocess.run([CLI, "compare", "--json", "--size", "tiny", "MUSTER.NC5", programm],
                                         cwd=self.klasse, capture_output=True, text=True)
                self.assertEqual(z["compare"], json.loads(compare.stdout))
                self.assertEqual((z["compare"]["result"], z["compare"].get("verdict")), (ergebnis, urteil))
                bild = z["pictures"]["compare"]
                self.assertEqual(bild is not None, urteil is not None)
                if bild:
                    for datei in (bild, z["thumbnails"]["compare"]):
                        with open(os.path.join(self.ziel, datei), "rb") as f:
                            self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n")

    def test_page_shows_the_verdicts(self):
        leser = StrengerLeser()
        leser.feed(self.html)
        leser.close()
        self.assertEqual(leser.offen, [])
        for zellen, (programm, _, urteil, _) in zip(leser.zeilen, VERGLEICHE):
            with self.subTest(programm=programm):
                self.assertTrue(zellen[-2].startswith(urteil or "\u2013"), zellen[-2])
        self.assertIn('<td class="Ausschuss" data-wert="2">', self.html)
        self.assertIn("1 gleich, 1 Nacharbeit, 1 Ausschuss, 2 ohne Vergleich.", self.html)
        self.assertIn("Das Rohteil weicht vom Rohteil der Musterlösung ab.", self.html)

    def test_failing_sample_stops_the_report(self):
        for muster, meldung in (("fehlt.NC5", "Musterlösung: Datei kann nicht gelesen werden"),
                                ("klasse/FEHLER.NC5", "Musterlösung: Vorschub ist Null")):
            with self.subTest(muster=muster):
                lauf = bericht(self.tmp, "--size", "tiny", "--out", "anders", "--reference", muster, "klasse")
                self.assertEqual(lauf.returncode, 2)
                self.assertIn(meldung, lauf.stderr)
                self.assertFalse(os.path.exists(os.path.join(self.tmp, "anders")))


if __name__ == "__main__":
    CLI = os.path.abspath(sys.argv.pop(1))
    unittest.main()
