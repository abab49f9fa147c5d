#pragma once
// Syntax colouring of NC programs: comments by the comment characters in
// force, the control words of the language, and the listed path G words bold.

#include <Qsci/qscilexercustom.h>

namespace tessaro {

class Dialekt;

class Hervorhebung : public QsciLexerCustom {
  Q_OBJECT
 public:
  enum Stil { Standard = 0, Kommentar = 1, Schluesselwort = 2, Konstante = 3 };

  Hervorhebung(const Dialekt& dialekt, const QColor& hintergrund, QObject* parent);

  const char* language() const override { return "NC"; }
  QString description(int style) const override;
  void styleText(int start, int end) override;

  // Font and text colour of the editor; comments and constants stay bold.
  void SchriftSetzen(const QFont& schrift, const QColor& farbe);

 private:
  const Dialekt& dialekt_;
};

}  // namespace tessaro
