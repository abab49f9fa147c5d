// Measures opening and colouring a 100,000-line program and typing in it.
// Prints the figures; built with the benchmarks (build/bench/bench_fenster_oeffnen).

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>

#include "Fensterprobe.h"
#include "myObjecte.h"

using namespace tessaro;

// Prints three figures: opening with the visible part coloured, opening with all lines coloured,
// and the average time per keystroke.
int main(int argc, char** argv) {
  TestUmgebung();
  QApplication app(argc, argv);
  Fensterprobe p;
  QByteArray text;
  // Each line is labelled N(10·i) and ends in CRLF, 100,000 lines in all.
  for (int i = 1; i <= 100000; ++i)
    text += "N" + QByteArray::number(i * 10) + " G1 X" + QByteArray::number(i % 200) +
            " Y20.5 F200 ; Bahn " + QByteArray::number(i) + "\r\n";
  const QString pfad = p.Schreiben("GROSS.NC5", text);

  QElapsedTimer uhr;
  uhr.start();
  p.fenster().ProgrammOeffnen(true, pfad);
  // Pending events are processed and the window grabbed, so painting and its colouring fall inside
  // the first figure.
  QApplication::processEvents();
  p.fenster().grab();  // paints and so colours the visible lines
  const qint64 sichtbar = uhr.elapsed();
  QsciScintilla* ed = p.Aktiv()->mySEdit();
  // Colouring from 0 to -1 styles the whole document. The timer was not restarted, so `ganz`
  // includes `sichtbar`.
  ed->SendScintilla(QsciScintilla::SCI_COLOURISE, 0UL, -1L);
  const qint64 ganz = uhr.elapsed();

  ed->setCursorPosition(50000, 0);
  ed->ensureLineVisible(50000);
  // The cursor is placed mid-document before the timer restarts. Each of the 200 keystrokes is
  // followed by a grab, so the average includes the repaint.
  uhr.restart();
  constexpr int Tasten = 200;
  for (int i = 0; i < Tasten; ++i) {
    QTest::keyClick(ed, Qt::Key_X);
    p.fenster().grab();
  }
  const double jeTaste = double(uhr.elapsed()) / Tasten;

  std::printf("Öffnen und sichtbaren Teil färben: %lld ms\n", static_cast<long long>(sichtbar));
  std::printf("Öffnen und alle 100000 Zeilen färben: %lld ms\n", static_cast<long long>(ganz));
  std::printf("Tippen in Zeile 50000 (mit Neuzeichnen): %.2f ms je Taste\n", jeTaste);
  return 0;
}
