/*
 * Hands out the numbered texts of the user interface from one fixed table. The table is built on
 * the first call and lives until the program ends, so every returned reference stays valid. A
 * number outside 0 to UIMeldungAnzahl - 1 yields an empty text instead of reading past the table.
 */
#include "UIMeldung.h"

#include <array>

namespace tessaro {

const std::string& UIMeldung(int n) {
  // Entries the initializer does not reach are empty strings. A function-local static is
  // initialized once, even when it is first called from several threads.
  static const std::array<std::string, UIMeldungAnzahl> texte = {
      "HauptProg",
      "UnterProg",
      "Es dürfen nur max. ",
      "geöffnet werden!",
      "NC-Datei speichern",
      "Fehler beim Öffnen",
      "Tessaro NC5-HauptprogrammDateien (*.NC5)|*.NC5|alle Dateien (*.*)|*.*",
      "Tessaro NC6-UnterprogrammDateien (*.NC6)|*.NC6|alle Dateien (*.*)|*.*",
      "Warnung! Programm wurde verändert!",
      "Nein",
      "Ja! Weg damit",
      "abbrechen",
      "Löschen ohne zu sichern?",
      "Fehler beim Speichern !! Rechte überprüfen!!",
      "Tessaro CNC-Dateien (*.NC5)|*.NC5",
      "Tessaro NC6-Dateien (*.NC6)|*.NC6",
      "Soll geänderte Datei \"",
      "\" gespeichert werden? ",
      "Ja",
      "Hilfedatei nicht gefunden: --> ",
      "Simulation kann nur von einem Hauptprogramm aus gestartet werden!",
      "Nur GANZE ZAHL eingeben!!!",
      "Warnung! Programm wurde verändert!",
      "Soll die bereits existierende Datei \"",
      "\" überschrieben werden? ",
      "Unterprogramm-Nr. \"",
      "\" ist nicht auf dem Desktop. Soll die Datei gesucht und geöffnet werden?",
      "Ja, Datei suchen",
      "Syntax-Prüfung abbrechen?",
      "Warnung!  Endlosschleife entstanden? ",
      "Warnung! Zeile der Wkz-Tabelle ist nicht leer!",
      "Soll das Werkzeug Nr.\"",
      "\" gelöscht werden?",
      "Sollen die Änderungen ignoriert werden?",
      "Achtung!",
      "",
      "Kein Text markiert!",
      "Simulationsbildschirm verkleinern",
      // No web address belongs to this project: the info window states the licence
      // under which the program may be passed on, and names its help.
      "Freie Software unter der\nGNU GPL, Version 3 oder später",
      "",
      "", "", "", "", "", "",
  };
  static const std::string leer;
  // UIMeldung(-1) and UIMeldung(46) both return leer, never an element outside the table.
  return (n >= 0 && n < UIMeldungAnzahl) ? texte[n] : leer;
}

}  // namespace tessaro
