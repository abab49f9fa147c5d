/*
 * Looks up the German message texts by number from one fixed array. The array is built on the
 * first call and lives until the program ends. Some entries begin or end with a blank or
 * punctuation, such as " ist zu klein." or "-Wert ist fehlerhaft.", so they are pieces of a
 * message rather than whole sentences. Entry 171 is empty, and entries 120 and 123 hold the same
 * text.
 */
#include "FehlerKatalog.h"

#include <array>

namespace tessaro {

// The returned reference points into static storage, so it stays valid for as long as the program
// runs.
const std::string& Katalog(int n) {
  // The array has exactly KatalogGroesse slots. A new text needs a larger KatalogGroesse in the
  // header, because too many initialisers does not compile. Too few initialisers leaves the
  // trailing slots as empty strings, and Katalog returns those without any sign of it. A text's
  // number is its position in this list, so inserting a text in the middle shifts every later
  // number.
  static const std::array<std::string, KatalogGroesse> texte = {
    "Werkzeug zu groß! (Im Vergleich zum Werkstück)",  // 0
    "Durchmesser von Werkzeug Nr. ",  // 1
    " ist zu klein.",  // 2
    "Wkz-Durchmesser ist zu groß!",  // 3
    "Es ",  // 4
    " ist zu groß.",  // 5
    "Werkzeugschaft kollidiert am Werkstück.",  // 6
    "Simulation abgebrochen!",  // 7
    "Werkzeug kollidiert im Eilgang am Werkstück.",  // 8
    "Schwenkachsen A und B sind hier nicht veränderbar!",  // 9
    "Kollisionsgefahr! Werkzeug nicht im Werkstückbereich schwenken.",  // 10
    "Geforderte Programmzeile existiert nicht.",  // 11
    "Nummer des Unterprogramms fehlt.",  // 12
    "Unterprogramm-Aufruf ist gescheitert.",  // 13
    "Sprungziel existiert nicht.",  // 14
    "-Adresse ist unbekannt.",  // 15
    "-Wert ist fehlerhaft.",  // 16
    ":   lässt sich nicht auflösen.",  // 17
    " <-   Zugehörige Adresse der Zahl fehlt.",  // 18
    " <-   Adresse ohne Zahl.",  // 19
    "Koordinaten fehlen! (X,Y,Z,D oder AS)",  // 20
    "\"D\" muss positiv sein.",  // 21
    "\"D\" ist zu klein.",  // 22
    "  G-Befehl erforderlich? ",  // 23
    "Die Mittelpunkts-Koordinaten \"I\" und \"J\" bzw. \"R\" fehlen!",  // 24
    "Vollkreis nur mit I- und J-Koordinaten eindeutig bestimmbar.",  // 25
    "Radius \"R\" ist zu klein.",  // 26
    "Mittelpunktskoordinate ",  // 27
    " fehlt.",  // 28
    "G02-G03-Befehl ist unvollständig.",  // 29
    "Polarkoordinaten I + J passen nicht. (Notfalls mit \"R\" arbeiten.)",  // 30
    "Bogen ist überbestimmt. Zu viele Angaben",  // 31
    "Zielkoordinaten X oder Y fehlen.",  // 32
    "Bogen ist überbestimmt; Parameter sind widersprüchlich.",  // 33
    " Nur 1 Weg-Befehl pro Zeile erlaubt!",  // 34
    "Zeile ist unvollständig.",  // 35
    "2. AS-Adresse fehlt.",  // 36
    "AS-Winkel verlaufen parallel.",  // 37
    "RN-Verrundung mit Eilgang G0 macht keinen Sinn.",  // 38
    "Gerade ist Null. ==> Keine Verrundung möglich.",  // 39
    "Verrundung mit RN ist nicht möglich, denn der Übergang zum Anschlussbogen verläuft tangential.",  // 40
    "RN-Verrundungsradius ist zu groß.",  // 41
    "RN-Verrundungsradius ist zu groß, bzw. Gerade ist zu klein.",  // 42
    "Linen verlaufen nicht winklig zueinander. Keine Eckenverrundung möglich!!",  // 43
    "Eckenverrundung mit \"RN\" ist unmöglich, wenn die Schenkellänge = 0 ist !!",  // 44
    "RN-Verrundungsradius ist zu groß, bzw. der Bogen ist zu klein.",  // 45
    "Verrundungsradius RN ist Null. ==> Keine Verrundung möglich.",  // 46
    "Die folgende Gerade ist Null. ==> Keine Verrundung möglich.",  // 47
    "Verrundung mit RN ist nicht möglich, denn der Übergang zur Geraden verläuft tangential.",  // 48
    "Verrundung mit RN ist nicht möglich, denn der Übergang zwischen beiden Bögen verläuft tangential.",  // 49
    "RN-Verrundungsradius ist zu groß, bzw. 1. Bogen ist zu klein.",  // 50
    "RN-Verrundungsradius ist zu groß, bzw. 2. Bogen ist zu klein.",  // 51
    "AP-, bzw. AL-Adresse fehlt.",  // 52
    "Endlosschleife durch G22, G23, G29 bzw. WHILE oder GOTO ?",  // 53
    "RP-Adresse fehlt",  // 54
    "I-, bzw. J-Werte fehlen. ",  // 55
    "G61-Befehl mit AT-Adresse ist unmittelbar nach einem Bogen nicht erlaubt.",  // 56
    "Fase RN ist zu groß.",  // 57
    "Koordinatenwerte ergeben zusammen keinen Sinn.",  // 58
    "interner FEHLER: Winkel kann nicht berechnet werden!",  // 59
    "Pflichtparameter \"",  // 60
    "\" fehlt!",  // 61
    "\" ist fehlerhaft!",  // 62
    "Taschenbreite kann nicht größer als die Taschenlänge sein. => Beim Aufruf drehen mit AR.",  // 63
    "Z-Tiefe muss tiefer als die Oberkante der Nut sein! (ZI < 0)",  // 64
    "Wkz-Durchmesser ist zu groß! Er muss 55% bis 90% der Nutbreite betragen.",  // 65
    "Wkz-Durchmesser ist zu klein! Er muss 55% bis 90% der Nutbreite betragen.",  // 66
    "Unsinn: eff. Taschentiefe kleiner Null.",  // 67
    "Unsinn: Zuerst muss ein Zyklus definiert worden sein.",  // 68
    " ist bei Tessaro nicht definiert!",  // 69
    "Fehler kann aber auch in der Zyklus-Aufrufzeile liegen!",  // 70
    "Zyklus wurde definiert, aber nie aufgerufen. ",  // 71
    "Danach wurde schon ein neuer Zyklus definiert!",  // 72
    "Befehlszeile muss mit einem Buchstaben beginnen!",  // 73
    "Q darf nur 1, 2 oder 3 sein.",  // 74
    "Sprungadressen sind vertauscht.",  // 75
    " ist noch eingeschaltet!? Zuerst: G40 + wegfahren!",  // 76
    "G40 ?? Es ist gar keine Wkz-Korrektur eingeschaltet.",  // 77
    "Bisherige Bahnkorrektur kann so noch nicht vollständig ausgeführt werden. Kontur war unvollständig.",  // 78
    "Anfahrbewegung zum 1. Konturpunkt notwendig!",  // 79
    "Hier sind nur G45, G47 bzw. nur die Zielkoordinaten erlaubt.",  // 80
    "Hier sind nur G46, G48 bzw. nur die Zielkoordinaten erlaubt.",  // 81
    "Start- und Zielpunkt sind identisch.",  // 82
    "Unsinn: Wkz-Bahnkorrektur bei Zyklusaufruf! -->G40!",  // 83
    "Schlamperei: Zum Anfahren sowohl X-, als auch Y-Koordinaten angeben!",  // 84
    "Radius des Bogens ist zu klein für die Wkz-Bahnkorrektur.",  // 85
    "Hier darf nur G01 verwendet werden.",  // 86
    "Kontur zu spitzwinklig bzw. Werkzeugradius ist zu groß.",  // 87
    "Konturverletzung! Endpunkt liegt zu nah am vorherigen Bahnelement.\rKleinerer Fräserdurchmesser wählen.",  // 88
    "Kontur ist zu spitzwinklig. Wkz. verkleinern o. G41 <--> G42",  // 89
    "Keine Wkz.Korrektur möglich !! Wkz. verkleinern o. G41 <--> G42",  // 90
    "Wkz.Korrektur undefinierbar!\r(Bereich zu eng?    Wkz. zu groß?    G41/G42 verwechselt?)",  // 91
    "Bogenradius und Radius der Werkzeugkorrektur heben sich auf!",  // 92
    "Adresse \"R\" bzw. \"D\" fehlt.",  // 93
    "G0-Befehl ist nur außerhalb der Werkzeugkorrektur sinnvoll.",  // 94
    "-Befehl ist nicht innerhalb der Werkzeugkorrektur erlaubt.",  // 95
    "Werkzeugbahnkorrektur kann nicht abgeschlossen werden; G40 ... fehlt!",  // 96
    "-Befehl ist bei Tessaro unbekannt.",  // 97
    "Bei relativem Schwenken des Koordinatensystems in mehreren Achsen: mehrere G16-Zeilen verwenden!",  // 98
    " ist nicht im Werkzeugspeicher vorhanden.",  // 99
    "Fehler in der Wkz-Tabelle: Werte fehlen.",  // 100
    "Kein CNC-Fenster vorhanden.",  // 101
    "\"AL\" hilft nix, weil noch kein Verfahrweg vorhanden ist.",  // 102
    "Vorschub ist Null; F-Wert eingeben!",  // 103
    "Hauptspindel steht still! M03 fehlt.",  // 104
    "Spindeldrehzahl S ist Null. S-Wert eingeben!",  // 105
    "Leere Datei? ",  // 106
    "Adresse \"U\" bzw. \"O\" fehlt.",  // 107
    "Zustelltiefe D darf nicht Null sein.",  // 108
    "AP-, AN-, AI- bzw. O-Parameter fehlt.",  // 109
    "AP-, AN-, AI- und O-Parameter passen nicht zusammen.",  // 110
    "Werkzeug befindet sich nicht im Werkzeugspeicher.",  // 111
    "Gewindegrund liegt höher als Oberkante.",  // 112
    "Werkzeug ist kein Gewindebohrer!",  // 113
    "Werkzeug ist keine Reibahle!",  // 114
    "Werkzeugkorrektur muss abgeschaltet sein.",  // 115
    "G17: Unbekannte Parameter",  // 116
    "-Parameter fehlt.",  // 117
    "Die 3 Punkte erzeugen keine Fläche; sie liegen \"in Linie\"!",  // 118
    "Keine Koordinatendrehung im (Maschinen- bzw.) Referenz-Koordinatensystem G53 erlaubt! --> G54 bis G59 verwenden!",  // 119
    "Bei relativem Schwenken des feststehenden (Raum-)Koordinatensystems in mehreren Achsen: mehrere G17-Zeilen verwenden!",  // 120
    "-Vektor darf nicht null sein.",  // 121
    "Basis- und Normvektoren dürfen nicht parallel sein!",  // 122
    "Bei relativem Schwenken des feststehenden (Raum-)Koordinatensystems in mehreren Achsen: mehrere G17-Zeilen verwenden!",  // 123
    "G17 Ebenenanwahl mit Schnittwinkeln; Es müssen 2 Winkel angegeben werden.",  // 124
    "Zu viele Schnittwinkel angegeben. Ignoriert wird: ",  // 125
    "Software-Fehler: Melde bitte diesen Fehler samt .NC5-Datei den Entwicklern von Tessaro5. Danke!",  // 126
    " wird ausgelesen, wurde aber nicht vorher definiert!",  // 127
    "Rohteil-Innendurchmesser darf nicht größer als Außendurchmesser sein!",  // 128
    "Falscher Vergleichs-Operator im IF-Befehl.",  // 129
    "Nur Achswinkel \"AM\", \"BM\" oder \"MC\" erlaubt.",  // 130
    "Fehler im math. Ausdruck: Anordnung der Klammern ist falsch.",  // 131
    "Tiefe der Bohrung fehlt. (Z, ZI oder ZA)",  // 132
    "Relative Achswinkel sind nicht erlaubt.",  // 133
    "-(Maschinen-)Achse existiert nicht! (Darf auch nicht in die Nullpunkt-Tabelle!)",  // 134
    "Klammer- oder Parametersymbole dürfen nicht gleichzeitig in der Liste der Kommentarsymbole stehen!",  // 135
    "Bei G59 sind nur absolute Koordinateneingaben erlaubt.  XA, YA oder ZA",  // 136
    "ist nicht in der Werkzeugliste!",  // 137
    "Die Werkstück-Nullpunkt-Tabelle darf hier keine Werte für A, B oder C enthalten!",  // 138
    "Kein Wegbefehl in der Schwenkbefehls-Zeile. \"X.., Y und Z\" müssen in die nächste Zeile!",  // 139
    "H-Adresse nur im Eilgang erlaubt.",  // 140
    " ist nicht definiert. (nur H0, H1 und H2)",  // 141
    "Nach G40 zuerst von der Kontur wegfahren!",  // 142
    " ist bei PAL nicht definiert!",  // 143
    "Dem inkrementalen Achswinkel fehlt (momentan) der Startwinkel. -> absolut programmieren",  // 144
    "Simulation mit ESC abgebrochen.",  // 145
    "Kein H-Parameter erlaubt, wenn G0 bzw. G1 im Befehl steht. ",  // 146
    "Bei G170 Winkel mit AM, BM... angeben.",  // 147
    "Kein relatives Achs-Schwenken möglich wenn vorher mit G16/G17 geschwenkt wurde.",  // 148
    "H-Parameter sind nicht bei direktem Schwenken erlaubt.",  // 149
    "Kein Ende des Unterprogramms gefunden! M99 oder M17 fehlen unten.",  // 150
    "G58/G59 nur erlaubt, wenn A, B und C in der Nullpunkt-Tabelle (F6) Null sind.",  // 151
    ": Nur relative Winkel sind erlaubt. AR, BR oder CR benutzen. evtl. auch AM, BM oder CM)",  // 152
    "Keine Achswinkel erlaubt, nur \"AM\", .. \"CR\".",  // 153
    "Hinweis: Unter \"Extras\" wurde auf HAAS/Fanuc-Zyklen umgeschaltet!",  // 154
    "Datei war bereits geöffnet!! (vorher schließen)",  // 155
    "Anzahl der linken und rechten Klammern ist ungleich.",  // 156
    "Fehler in der Vergleichs-Bedingung! ",  // 157
    "Klammer fehlt hinter \"NOT-Operator\"! ",  // 158
    "Vergleichsoperation muss in Klammern stehen! ",  // 159
    " nicht gefunden!",  // 160
    "Wegbefehle (X.., Y..) in die Folgezeile schreiben.",  // 161
    "R-Wert muss oberhalb der Bohrungstiefe Z liegen.",  // 162
    "Sich widersprechende G-Befehle! \rMehrere Befehlszeilen verwenden!",  // 163
    " darf nur in innerhalb einer G40- bis G42-Befehlszeile stehen.",  // 164
    "  <-- Nur das 1. Parametersymbol wird verwendet!",  // 165
    "Sprünge sind nur innerhalb eines (Unter-)Programms oder einer \rSchleife erlaubt!  bzw.",  // 166
    "Mehrere, verschachtelte Sprünge zerstören die Übersichtlichkeit!",  // 167
    ": Entweder nur absolute Winkel AM, BM, CM oder nur relative Winkel AR, BR, CR benutzen.",  // 168
    "\"While-Do-Befehl benötigt \"D+O\",\r(O wie Otto, NICHT O wie Null)",  // 169
    "Abruptes Dateiende!  M30 fehlt.",  // 170
    "",  // 171
    "Die 2 Schnittwinkel erzeugen keine Fläche; ihre Richtungen sind parallel!",  // 172
    "Die 3 Punkte erzeugen keine Fläche; D und E liegen aufeinander!",  // 173
    "Seitliche Zustellung DB muss größer als Null sein.",  // 174
    "Mehr als 10000 verschachtelte Aufrufe! Ruft sich ein Unterprogramm selbst auf?",  // 175
  };
  // A static empty string is used so that an out-of-range number still gets a reference to a live
  // object rather than to a temporary.
  static const std::string leer;
  // Numbers from 0 to KatalogGroesse - 1 are valid, so Katalog(175) is the last text and
  // Katalog(-1) and Katalog(176) both give the empty string.
  return (n >= 0 && n < KatalogGroesse) ? texte[n] : leer;
}

}  // namespace tessaro
