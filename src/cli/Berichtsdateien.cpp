/*
 * Builds a class report, one row per program, both as JSON and as a self-contained HTML page. The
 * kind strings index the parallel tables Arten and ArtTexte, and Zaehlen totals the rows per kind
 * for both outputs. A non-empty k.referenz adds comparison data to both: fields and a summary in
 * JSON, and in HTML a summary line, two extra columns and a comparison cell per row. The HTML
 * escapes all text through Html and embeds its style sheet and a sorting script.
 */
#include "Berichtsdateien.h"

#include <algorithm>
#include <array>
#include <vector>

#include "Ausgabe.h"
#include "controller/Zahlentexte.h"

namespace tessaro {

namespace {

// The index order is shared with ArtTexte. The strings also serve as CSS row classes, and the
// index as the sort value of the result column.
constexpr std::array<const char*, 4> Arten = {"ok", "warning", "error", "collision"};
constexpr std::array<const char*, 4> ArtTexte = {"in Ordnung", "Hinweis", "Fehler", "Kollision"};

std::size_t ArtIndex(const std::string& art) {
  for (std::size_t i = 0; i < Arten.size(); ++i)
    if (art == Arten[i]) return i;
  // Any unknown kind, including an empty one, counts as an error.
  return 2;
}

std::array<int, 4> Zaehlen(const Klassenergebnis& k) {
  std::array<int, 4> n{};
  for (const Berichtszeile& z : k.zeilen) ++n[ArtIndex(z.ergebnis.art)];
  return n;
}

// An empty path becomes JSON null, not "".
std::string JsonOderNull(const std::string& s) {
  return s.empty() ? "null" : JsonText(s);
}

std::string GroesseJson(const std::optional<Fenstergroesse>& g) {
  return g ? JsonText(GroessenName(*g)) : "null";
}

// The sizes the programs were simulated at, each once, in the order of the rows.
std::vector<Fenstergroesse> Groessen(const Klassenergebnis& k) {
  std::vector<Fenstergroesse> g;
  for (const Berichtszeile& z : k.zeilen)
    if (z.groesse && std::find(g.begin(), g.end(), *z.groesse) == g.end()) g.push_back(*z.groesse);
  return g;
}

std::string Vorschau(const std::string& bild) {
  // An empty path stays empty, so a missing picture gets no preview name.
  return bild.empty() ? bild : Vorschaudatei(bild);
}

std::string Html(const std::string& s) {
  std::string o;
  // Invalid UTF-8 is replaced first, then & < > and " are escaped for text and double-quoted
  // attributes.
  for (const char c : GueltigesUtf8(s)) {
    switch (c) {
      case '&':
        o += "&amp;";
        break;
      case '<':
        o += "&lt;";
        break;
      case '>':
        o += "&gt;";
        break;
      case '"':
        o += "&quot;";
        break;
      default:
        o += c;
    }
  }
  return o;
}

// Carriage returns between two messages as line breaks.
std::string HtmlMeldung(const std::string& s) {
  std::string o;
  const std::string t = Zeilenumbrueche(s);
  // The loop runs once past a trailing newline: "a\n" gives "a<br>", and an empty text gives one
  // empty piece.
  for (std::size_t a = 0, e; a <= t.size(); a = e + 1) {
    e = t.find('\n', a);
    if (e == std::string::npos) e = t.size();
    if (a > 0) o += "<br>";
    o += Html(t.substr(a, e - a));
  }
  return o;
}

std::string WerkzeugText(const Werkzeugeintrag& w) {
  std::string t = "T" + std::to_string(w.nummer);
  if (!w.typ.empty()) t += " " + w.typ;
  // The diameter is shown only when it is positive.
  if (w.durchmesser > 0) t += " \u00D8" + Technikwert(w.durchmesser, 2);
  return t;
}

std::string BildZelle(const std::string& bild, const char* ansicht, const std::string& programm) {
  // An en dash stands for a missing picture.
  if (bild.empty()) return "<td>\u2013</td>";
  // The dark blue of the drawing area around the small picture.
  return "<td class=\"bild\"><a href=\"" + Html(bild) + "\"><img src=\"" + Html(Vorschau(bild)) +
         "\" alt=\"" + ansicht + " von " + Html(programm) + "\"></a></td>";
}

const char* const Stil =
    R"(body { font-family: "DejaVu Sans", Arial, sans-serif; margin: 1.5em; color: #222; }
h1 { font-size: 1.4em; margin-bottom: 0.2em; }
p.summe { margin-top: 0; }
table { border-collapse: collapse; }
th, td { border: 1px solid #bbb; padding: 0.3em 0.5em; vertical-align: top; text-align: left; }
th { background: #e4e4e4; cursor: pointer; }
tr.ok td.ergebnis { background: #c8ecc8; }
tr.warning td.ergebnis { background: #fbeaa6; }
tr.error td.ergebnis { background: #f6c0c0; }
tr.collision td.ergebnis { background: #f08c6c; }
td.ort, td.ergebnis { white-space: nowrap; }
pre { margin: 0.3em 0 0; padding: 0.2em 0.4em; background: #f2f2f2; white-space: pre-wrap; }
td.bild { background: #00003c; text-align: center; vertical-align: middle; }
td.gleich { background: #c8ecc8; }
td.Nacharbeit { background: #fbeaa6; }
td.Ausschuss { background: #f6c0c0; }
img { max-width: 160px; max-height: 160px; display: inline-block; }
small { color: #555; }
)";

// Sorting by a click on a column heading; the page reads just as well without it.
const char* const Sortieren = R"(document.querySelectorAll("th").forEach(function (th, spalte) {
  th.addEventListener("click", function () {
    var tbody = document.querySelector("tbody");
    var zeilen = Array.prototype.slice.call(tbody.rows);
    var auf = th.getAttribute("data-richtung") !== "auf";
    th.setAttribute("data-richtung", auf ? "auf" : "ab");
    function wert(z) {
      var c = z.cells[spalte];
      return c.hasAttribute("data-wert") ? parseFloat(c.getAttribute("data-wert")) : c.textContent;
    }
    zeilen.sort(function (a, b) {
      var x = wert(a), y = wert(b);
      var r = typeof x === "number" ? x - y : x.localeCompare(y, "de");
      return auf ? r : -r;
    });
    zeilen.forEach(function (z) { tbody.appendChild(z); });
  });
});
)";

// Ordered as a sort by this column should order the rows: equal first, scrap last.
int Urteilsrang(const Berichtszeile& z) {
  // The judgement's enum value is the rank, read as 0 gleich, 1 Nacharbeit, 2 Ausschuss, as
  // VergleichSumme labels them; 3 means no comparison.
  return z.vergleich && z.vergleich->vergleich ? static_cast<int>(z.vergleich->vergleich->urteil)
                                               : 3;
}

std::string VergleichSumme(const Klassenergebnis& k) {
  std::array<int, 4> n{};
  for (const Berichtszeile& z : k.zeilen) ++n[Urteilsrang(z)];
  return "<p class=\"summe\">Verglichen mit der Musterlösung " + Html(k.referenz) + " (Toleranz " +
         Technikwert(k.toleranzMm, 2) + " mm): " + std::to_string(n[0]) + " gleich, " +
         std::to_string(n[1]) + " Nacharbeit, " + std::to_string(n[2]) + " Ausschuss, " +
         std::to_string(n[3]) + " ohne Vergleich.</p>\n";
}

std::string VergleichZelle(const Berichtszeile& z) {
  const int rang = Urteilsrang(z);
  if (rang == 3) {
    // Under the dash, a note says when the blank differed.
    const bool rohteil = z.vergleich && z.vergleich->rohteilWeichtAb;
    return "<td data-wert=\"3\">\u2013" +
           (rohteil ? "<br><small>" + Html(RohteilWeichtAb) + "</small>" : std::string()) + "</td>";
  }
  const Teilevergleich& v = *z.vergleich->vergleich;
  // The judgement's name is also the cell's CSS class, matching td.gleich, td.Nacharbeit and
  // td.Ausschuss in Stil.
  const std::string name = UrteilName(v.urteil);
  return "<td class=\"" + name + "\" data-wert=\"" + std::to_string(rang) + "\"><b>" + name +
         "</b><br><small>" + Kubikmillimeter(v.zuvielMm3) + " mm³ zu viel abgetragen<br>" +
         Kubikmillimeter(v.restMm3) + " mm³ Restmaterial</small></td>";
}

}  // namespace

const char* ErgebnisText(const std::string& art) {
  return ArtTexte[ArtIndex(art)];
}

std::string BerichtJson(const Klassenergebnis& k) {
  std::string j = "{\"class\": " + JsonText(k.klasse) + ", \"size\": " + GroesseJson(k.groesse);
  if (!k.referenz.empty()) j += ", \"reference\": " + JsonText(k.referenz);
  j += ",\n \"programs\": [";
  for (std::size_t i = 0; i < k.zeilen.size(); ++i) {
    const Berichtszeile& z = k.zeilen[i];
    // Each entry starts on its own indented line, with a comma before all but the first.
    j += i ? ",\n  " : "\n  ";
    j += "{\"program\": " + JsonText(z.programm) + ", " + ErgebnisJsonFelder(z.ergebnis);
    if (z.ergebnis.zeit) j += ", \"machining_time\": " + JsonText(z.ergebnis.zeittext);
    j += ", \"tools\": [";
    for (std::size_t w = 0; w < z.werkzeuge.size(); ++w)
      j += std::string(w ? ", " : "") + "{\"number\": " + std::to_string(z.werkzeuge[w].nummer) +
           ", \"type\": " + JsonText(z.werkzeuge[w].typ) +
           ", \"diameter_mm\": " + JsonZahl(z.werkzeuge[w].durchmesser) + "}";
    j += "], \"subprograms\": [";
    for (std::size_t u = 0; u < z.unterprogramme.size(); ++u)
      j += (u ? ", " : "") + JsonText(z.unterprogramme[u]);
    j += "], \"size\": " + GroesseJson(z.groesse);
    const bool vergleich = !k.referenz.empty();
    // Builds the picture object for one name mapping; the "compare" key appears only when a
    // reference is set.
    const auto bilder = [&](const auto& name) {
      return "{\"oblique\": " + JsonOderNull(name(z.bildSchraeg)) +
             ", \"top\": " + JsonOderNull(name(z.bildOben)) +
             (vergleich ? ", \"compare\": " + JsonOderNull(name(z.bildVergleich)) : "") + "}";
    };
    // Full paths and preview names come from the same three fields.
    j += ", \"pictures\": " + bilder([](const std::string& b) { return b; }) +
         ", \"thumbnails\": " + bilder([](const std::string& b) { return Vorschau(b); });
    // Rows without a comparison get a default Vergleichsausgang, so every row still has a
    // "compare" object.
    if (vergleich)
      j += ", \"compare\": {" +
           VergleichJsonFelder(z.vergleich.value_or(Vergleichsausgang{}), z.ergebnis) + "}";
    j += "}";
  }
  const std::array<int, 4> n = Zaehlen(k);
  j += "\n ],\n \"summary\": {";
  // The summary keys are the four kind strings, in table order.
  for (std::size_t a = 0; a < Arten.size(); ++a)
    j += std::string(a ? ", " : "") + "\"" + Arten[a] + "\": " + std::to_string(n[a]);
  return j + "}}\n";
}

std::string BerichtHtml(const Klassenergebnis& k) {
  const std::array<int, 4> n = Zaehlen(k);
  // Without --size each program runs at the size its setup chose; only when
  // they differ does each row say which.
  const std::vector<Fenstergroesse> groessen = Groessen(k);
  // A per-row size note appears only with two or more distinct sizes. With exactly one, the
  // summary names it; with none, sizes are not mentioned.
  const bool jeZeile = groessen.size() > 1;
  std::string bilder;
  if (jeZeile)
    bilder = " Bilder in der Fenstergröße, die das jeweilige Programm einstellt.";
  else if (!groessen.empty())
    bilder = " Bilder in der Fenstergröße \u201E" + Html(GroessenText(groessen[0])) + "\u201C.";
  std::string h =
      "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta "
      "charset=\"utf-8\">\n<title>Klassenbericht " +
      Html(k.klasse) + "</title>\n<style>\n" + Stil + "</style>\n</head>\n<body>\n";
  h += "<h1>Klassenbericht " + Html(k.klasse) + "</h1>\n";
  h += "<p class=\"summe\">" + std::to_string(k.zeilen.size()) +
       " Programme: " + std::to_string(n[0]) + " in Ordnung, " + std::to_string(n[1]) +
       " mit Hinweis, " + std::to_string(n[2]) + " mit Fehler, " + std::to_string(n[3]) +
       " mit Kollision." + bilder + "</p>\n";
  if (!k.referenz.empty()) h += VergleichSumme(k);
  h += "<table>\n<thead><tr><th>Nr.</th><th>Programm</th><th>Ergebnis</th><th>Meldung</th>"
       "<th>Ort</th><th>Bearbeitungszeit</th><th>Werkzeuge</th><th>Schrägansicht</th>"
       "<th>Draufsicht</th>";
  if (!k.referenz.empty()) h += "<th>Vergleich</th><th>Vergleichsbild</th>";
  h += "</tr></thead>\n<tbody>\n";
  for (std::size_t i = 0; i < k.zeilen.size(); ++i) {
    const Berichtszeile& z = k.zeilen[i];
    const Ergebnis& e = z.ergebnis;
    const std::size_t art = ArtIndex(e.art);
    // The number cell's data-wert is i + 1, so the script sorts it numerically, not as text.
    h += "<tr class=\"" + std::string(Arten[art]) + "\"><td data-wert=\"" + std::to_string(i + 1) +
         "\">" + std::to_string(i + 1) + "</td><td>" + Html(z.programm);
    for (const std::string& u : z.unterprogramme) h += "<br><small>mit " + Html(u) + "</small>";
    if (jeZeile && z.groesse)
      h += "<br><small>Fenstergröße \u201E" + Html(GroessenText(*z.groesse)) + "\u201C</small>";
    // data-wert is the kind index, so sorting orders rows ok, warning, error, collision.
    h += "</td><td class=\"ergebnis\" data-wert=\"" + std::to_string(art) + "\">" + ArtTexte[art] +
         "</td><td>" + HtmlMeldung(e.meldung);
    // The source line is shown only when the result names a file location.
    if (!e.datei.empty()) h += "<pre>" + Html(e.quelltext) + "</pre>";
    h += "</td><td class=\"ort\">";
    if (!e.datei.empty())
      h += (e.datei == z.programm ? "" : Html(e.datei) + ", ") + "Zeile " + std::to_string(e.zeile);
    h += "</td>";
    // Rows without a time carry -1, so they sort first in ascending order.
    if (e.zeit)
      h += "<td data-wert=\"" + JsonZahl(*e.zeit) + "\">" + Html(e.zeittext) + "</td>";
    else
      h += "<td data-wert=\"-1\">\u2013</td>";
    h += "<td>";
    for (std::size_t w = 0; w < z.werkzeuge.size(); ++w)
      h += (w ? "<br>" : "") + Html(WerkzeugText(z.werkzeuge[w]));
    h += "</td>" + BildZelle(z.bildSchraeg, "Schrägansicht", z.programm) +
         BildZelle(z.bildOben, "Draufsicht", z.programm);
    if (!k.referenz.empty())
      h += VergleichZelle(z) + BildZelle(z.bildVergleich, "Vergleichsbild", z.programm);
    h += "</tr>\n";
  }
  // The script comes after the table, so its headings and tbody exist when it runs.
  h += "</tbody>\n</table>\n<script>\n" + std::string(Sortieren) + "</script>\n</body>\n</html>\n";
  return h;
}

}  // namespace tessaro
