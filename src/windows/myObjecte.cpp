#include "myObjecte.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qsciscintilla.h>

#include <QPointer>
#include <QVBoxLayout>

#include "Hervorhebung.h"
#include "Hilfe.h"

namespace tessaro {

namespace {

const QColor HauptHintergrund(255, 255, 242);
const QColor UnterHintergrund(243, 255, 217);
const char* const FehlerMarke = " <==FEHLER !?";

}  // namespace

TmyTabSheet::TmyTabSheet(bool hauptprogramm, const Dialekt& dialekt, QWidget* parent)
    : QWidget(parent), IstHauptprogramm(hauptprogramm), mySEdit_(new QsciScintilla(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(mySEdit_);
  HilfeAnbinden(mySEdit_, HilfeThema::Editor);

  const QColor hintergrund = hauptprogramm ? HauptHintergrund : UnterHintergrund;
  hervorhebung_ = new Hervorhebung(dialekt, hintergrund, mySEdit_);
  mySEdit_->setUtf8(true);
  mySEdit_->setEolMode(QsciScintilla::EolUnix);
  mySEdit_->setLexer(hervorhebung_);
  mySEdit_->setCaretLineVisible(false);
  mySEdit_->setScrollWidth(1);
  mySEdit_->setScrollWidthTracking(true);
  mySEdit_->setExtraAscent(1);  // keeps the dots of capital umlauts in line 1 visible
  // The hint under the tool bar names Ctrl+Shift+Z; Ctrl+Y stays as well.
  mySEdit_->standardCommands()
      ->find(QsciCommand::Redo)
      ->setAlternateKey((Qt::CTRL | Qt::SHIFT | Qt::Key_Z).toCombined());
  mySEdit_->setMarginType(0, QsciScintilla::NumberMargin);
  mySEdit_->setMarginLineNumbers(0, true);
  mySEdit_->setMarginsBackgroundColor(QColor(236, 236, 236));
  mySEdit_->setMarginsForegroundColor(QColor(110, 110, 110));
  RandAnpassen();
  connect(mySEdit_, &QsciScintilla::textChanged, this, [this] { ++textStand_; });
  connect(mySEdit_, &QsciScintilla::linesChanged, this, &TmyTabSheet::RandAnpassen);
}

int TmyTabSheet::ZeilenAnzahl() const {
  // An empty text holds no lines, not one empty line.
  if (mySEdit_->SendScintilla(QsciScintilla::SCI_GETLENGTH) == 0) return 0;
  return static_cast<int>(mySEdit_->SendScintilla(QsciScintilla::SCI_GETLINECOUNT));
}

std::string TmyTabSheet::Zeile(int zeile) const {
  if (zeile < 0 || zeile >= ZeilenAnzahl()) return {};
  const auto z = static_cast<unsigned long>(zeile);
  const long anfang = mySEdit_->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, z);
  const long ende = mySEdit_->SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, z);
  std::string text(static_cast<std::size_t>(ende - anfang) + 1, '\0');
  mySEdit_->SendScintilla(QsciScintilla::SCI_GETTEXTRANGE, anfang, ende, text.data());
  text.resize(static_cast<std::size_t>(ende - anfang));
  return text;
}

std::vector<std::string> TmyTabSheet::Zeilen() const {
  std::vector<std::string> z;
  const int n = ZeilenAnzahl();
  z.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) z.push_back(Zeile(i));
  return z;
}

void TmyTabSheet::ZeilenLaden(const std::vector<std::string>& zeilen) {
  std::string text;
  std::size_t groesse = 0;
  for (const auto& z : zeilen) groesse += z.size() + 1;
  text.reserve(groesse);
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    if (i > 0) text += '\n';
    text += zeilen[i];
  }
  // Loading fills a locked editor too: the lock keeps out typing, not the file.
  const bool nurLesen = mySEdit_->isReadOnly();
  mySEdit_->setReadOnly(false);
  // Appended with its length, so bytes such as NUL survive.
  mySEdit_->SendScintilla(QsciScintilla::SCI_CLEARALL);
  mySEdit_->SendScintilla(QsciScintilla::SCI_APPENDTEXT, static_cast<uintptr_t>(text.size()),
                          text.data());
  mySEdit_->setReadOnly(nurLesen);
  mySEdit_->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
  mySEdit_->SendScintilla(QsciScintilla::SCI_GOTOPOS, 0UL);
  SetzeVeraendert(false);
}

bool TmyTabSheet::Veraendert() const {
  return mySEdit_->isModified() || markiert_;
}

void TmyTabSheet::SetzeVeraendert(bool veraendert) {
  // Scintilla only knows "changed since the save point"; a program that is
  // new but unsaved is marked here.
  markiert_ = veraendert;
  if (!veraendert) mySEdit_->setModified(false);
}

void TmyTabSheet::SchriftSetzen(const QFont& schrift, const QColor& farbe) {
  hervorhebung_->SchriftSetzen(schrift, farbe);
  mySEdit_->setMarginsFont(schrift);
  randStellen_ = 0;
  RandAnpassen();
}

void TmyTabSheet::NeuFaerben() {
  // Only the visible part is coloured again now, the rest when it is shown.
  mySEdit_->SendScintilla(QsciScintilla::SCI_STARTSTYLING, 0UL, 0L);
  mySEdit_->viewport()->update();
}

void TmyTabSheet::RandAnpassen() {
  int stellen = 3;
  for (int n = mySEdit_->lines(); n >= 1000; n /= 10) ++stellen;
  if (stellen == randStellen_) return;
  randStellen_ = stellen;
  mySEdit_->setMarginWidth(0, QString(stellen + 1, '0'));
}

void TmyTabSheet::FehlerZeileZeigen(int zeile1, const std::function<void(int)>& warten) {
  if (zeile1 < 1 || zeile1 > ZeilenAnzahl()) return;
  const int zeile = zeile1 - 1;
  const int laenge = mySEdit_->lineLength(zeile) -
                     (zeile + 1 < mySEdit_->lines() ? 1 : 0);  // without the line end
  mySEdit_->setFocus();
  mySEdit_->ensureLineVisible(zeile);
  mySEdit_->setSelection(zeile, 0, zeile, laenge);
  QPointer<QsciScintilla> ed = mySEdit_;
  warten(700);
  if (!ed) return;

  // The mark is shown outside the undo history and the save point, so neither
  // the history nor the modified flag notice it.
  const bool nurLesen = mySEdit_->isReadOnly();
  const long ende = mySEdit_->SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION,
                                            static_cast<unsigned long>(zeile));
  const long markenLaenge = static_cast<long>(std::char_traits<char>::length(FehlerMarke));
  const bool veraendert = Veraendert();
  mySEdit_->setReadOnly(false);
  mySEdit_->SendScintilla(QsciScintilla::SCI_SETUNDOCOLLECTION, 0UL);
  mySEdit_->SendScintilla(QsciScintilla::SCI_INSERTTEXT, static_cast<uintptr_t>(ende), FehlerMarke);
  mySEdit_->SendScintilla(QsciScintilla::SCI_SETSEL, static_cast<unsigned long>(ende),
                          ende + markenLaenge);
  mySEdit_->setReadOnly(true);  // nothing typed may land in the mark
  warten(500);
  if (!ed) return;
  mySEdit_->setReadOnly(false);
  mySEdit_->SendScintilla(QsciScintilla::SCI_DELETERANGE, static_cast<unsigned long>(ende),
                          markenLaenge);
  mySEdit_->SendScintilla(QsciScintilla::SCI_SETUNDOCOLLECTION, 1UL);
  mySEdit_->setReadOnly(nurLesen);
  if (!veraendert) mySEdit_->setModified(false);
  mySEdit_->SendScintilla(QsciScintilla::SCI_GOTOPOS, static_cast<unsigned long>(ende));
}

}  // namespace tessaro
