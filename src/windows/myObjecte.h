#pragma once
// One open program: its editor page, its kind, its file and its setup block.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QsciScintilla;

namespace tessaro {

class Dialekt;
class Hervorhebung;

class TmyTabSheet : public QWidget {
  Q_OBJECT
 public:
  TmyTabSheet(bool hauptprogramm, const Dialekt& dialekt, QWidget* parent = nullptr);

  QsciScintilla* mySEdit() const { return mySEdit_; }

  bool IstHauptprogramm;
  QString DateiName;  // without folder; empty for a new program
  QString DateiPfad;  // folder with trailing separator
  QString UPNummer;
  bool WurdeSimuliert = false;
  std::vector<std::string> myMemo;  // the setup block, line by line

  // The program text, line by line (UTF-8 bytes as they stand).
  int ZeilenAnzahl() const;
  std::string Zeile(int zeile) const;
  std::vector<std::string> Zeilen() const;
  // Replaces the text; the undo history starts afresh and the text counts as unchanged.
  void ZeilenLaden(const std::vector<std::string>& zeilen);

  bool Veraendert() const;
  void SetzeVeraendert(bool veraendert);
  // Grows with every change of the text.
  std::uint64_t TextStand() const { return textStand_; }

  void SchriftSetzen(const QFont& schrift, const QColor& farbe);
  // Colours the text anew, e.g. after the comment characters changed.
  void NeuFaerben();

  // Selects the 1-based line, waits 700 ms, shows " <==FEHLER !?" behind it for
  // 500 ms and puts the line back. Text, undo history and modified flag are left
  // as they were. `warten` lets the time pass.
  void FehlerZeileZeigen(int zeile1, const std::function<void(int)>& warten);

 private:
  void RandAnpassen();

  QsciScintilla* mySEdit_;
  Hervorhebung* hervorhebung_;
  std::uint64_t textStand_ = 0;
  bool markiert_ = false;
  int randStellen_ = 0;
};

}  // namespace tessaro
