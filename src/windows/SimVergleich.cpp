/*
 * Runs the comparison with a sample solution for the simulation window. Starten goes through the
 * file dialog, loading, a check of the blank, a headless run of the sample under a progress dialog
 * and the part comparison, then marks the comparison active and has the window reload its views.
 * While active, Bilder hands the window the sample controller's pictures; Verlassen and every
 * failure path through Melden drop the sample again. The object is a child of the window, so it is
 * deleted with it.
 */
#include "SimVergleich.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <algorithm>
#include <chrono>

#include "Dialoge.h"
#include "Hilfe.h"
#include "TessaroSim.h"
#include "cli/Elementlauf.h"
#include "cli/Musterloesung.h"
#include "controller/Steuerung.h"
#include "controller/UIMeldung.h"
#include "controller/Zahlentexte.h"
#include "controller/language/FehlerKatalog.h"

namespace tessaro {

namespace {

// The sample runs at full speed; the progress and its button are looked at
// as often as the window's own runs answer events.
constexpr std::chrono::milliseconds Takt{10};

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// rgb must point to at least three bytes, read as red, green and blue.
QString Farbig(const QString& text, const std::uint8_t* rgb) {
  return QString("<span style=\"color: rgb(%1, %2, %3)\">%4</span>")
      .arg(rgb[0])
      .arg(rgb[1])
      .arg(rgb[2])
      .arg(text);
}

}  // namespace

TSimVergleich::TSimVergleich(Steuerung& st, Dialoge& dialoge, TSimFstr& fenster)
    : QObject(&fenster), st_(st), dialoge_(dialoge), fenster_(fenster) {
  knopf_ = new QPushButton("Vergleich …", &fenster);
  knopf_->setObjectName("BitBtnVergleich");
  knopf_->setToolTip("Vergleicht das Werkstück mit dem der Musterlösung");
  knopf_->setFocusPolicy(Qt::NoFocus);
  knopf_->hide();
  HilfeAnbinden(knopf_, HilfeThema::Vergleich);
  zeile_ = new QLabel(&fenster);
  zeile_->setObjectName("Label_Vergleich");
  zeile_->setTextFormat(Qt::RichText);
  zeile_->setWordWrap(true);
  zeile_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  zeile_->setStyleSheet("color: rgb(255, 255, 160);");
  zeile_->hide();
  connect(knopf_, &QPushButton::clicked, this, &TSimVergleich::Starten);
}

TSimVergleich::~TSimVergleich() = default;

Bildaufbau& TSimVergleich::Bilder() {
  // aktiv_ is only set once muster_ holds a compared sample, and each path that resets muster_
  // runs with aktiv_ already false.
  return aktiv_ ? muster_->lauf.st->bilder : st_.bilder;
}

void TSimVergleich::Starten() {
  // During a simulation phase, or before the learner's pictures are ready, the comparison is
  // refused with a beep.
  if (st_.pruefung.SimPhase || !st_.bilder.Bereit()) {
    dialoge_.Piep();
    return;
  }
  const QString pfad = dialoge_.DateiOeffnen("Musterlösung öffnen:", Q(UIMeldung(6)), ordner_);
  if (pfad.isEmpty()) return;
  ordner_ = QFileInfo(pfad).absolutePath();
  // The shown view is read before Verlassen, which may switch the picture source, so the same view
  // is restored on the comparison.
  const Ansicht ansicht = Bilder().GezeigteAnsicht();
  Verlassen();
  muster_ = std::make_unique<Musterloesung>();
  std::string fehler;
  if (!muster_->Laden(pfad.toStdString(), st_.StrengPALAus, fehler)) return Melden(Q(fehler));
  if (!GleichesRohteil(st_.einrichtung.rohteil, muster_->Setup().rohteil))
    return Melden(RohteilWeichtAb);
  if (!MusterSimulieren(pfad)) return;
  muster_->Vorbereiten(StandardToleranzMm);
  // The learner's part stays as it is, for the views after the comparison.
  const auto v = muster_->Vergleichen(st_, *muster_->lauf.st);
  if (!v) return Melden(RohteilWeichtAb);
  aktiv_ = true;
  zeile_->setText(Urteilszeile(*v, QFileInfo(pfad).fileName()));
  zeile_->show();
  zeile_->raise();
  fenster_.BildquelleGewechselt();
  fenster_.AnsichtErneuern(ansicht);
}

bool TSimVergleich::MusterSimulieren(const QString& pfad) {
  Steuerung& m = *muster_->lauf.st;
  // At least 1, so the progress range never collapses to zero.
  const int zeilen = std::max(1, m.ui.ZeilenAnzahl(0));
  QProgressDialog fortschritt(
      "Die Musterlösung " + QFileInfo(pfad).fileName() + " wird simuliert …", Q(UIMeldung(11)), 0,
      zeilen, &fenster_);
  fortschritt.setObjectName("Fortschritt_Vergleich");
  fortschritt.setWindowTitle(" Tessaro5 - Vergleich ");
  fortschritt.setWindowModality(Qt::ApplicationModal);
  fortschritt.setMinimumDuration(0);
  fortschritt.setAutoClose(false);
  fortschritt.setAutoReset(false);
  fortschritt.show();
  QCoreApplication::processEvents();  // the dialog shows before the run takes the thread
  auto zuletzt = std::chrono::steady_clock::now();
  // The callback captures locals by reference, so it is cleared below before they go out of scope.
  // Within Takt of its last pass it returns at once; otherwise it updates the bar, handles events
  // and, on cancel, sets the run error only once.
  muster_->lauf.quelle->beiEreignissen = [&] {
    const auto jetzt = std::chrono::steady_clock::now();
    if (jetzt - zuletzt < Takt) return;
    zuletzt = jetzt;
    fortschritt.setValue(std::clamp(m.simulation.AngezeigteZeile + 1, 0, zeilen));
    QCoreApplication::processEvents();
    if (fortschritt.wasCanceled() && !m.meldungen.LaufFehlerGesetzt())
      m.meldungen.MeldeLaufFehler(Katalog(7));  // the sample's run stops at its next step
  };
  // A cancel during the first processEvents skips the run altogether.
  const bool gelaufen = !fortschritt.wasCanceled() &&
                        muster_->Simulieren(st_.werkstueck.Fenster(), StandardSatzGrenze);
  muster_->lauf.quelle->beiEreignissen = nullptr;
  // A cancel wins over the run's result and drops the sample without a message.
  if (fortschritt.wasCanceled()) {
    muster_.reset();
    return false;
  }
  if (gelaufen) return true;
  const Ergebnis e = muster_->Ausgang();
  // Carriage returns become line breaks; a named file adds the file, line number and source text
  // of the failing step.
  QString text = Q(e.meldung).replace('\r', '\n');
  if (!e.datei.empty())
    text += "\n\n" + QFileInfo(Q(e.datei)).fileName() + ", Zeile " + QString::number(e.zeile) +
            ":\n" + Q(e.quelltext);
  Melden(text);
  return false;
}

void TSimVergleich::Melden(const QString& text) {
  // Every error report also drops the sample, so no half-prepared comparison remains.
  muster_.reset();
  dialoge_.Meldung(Dialogart::Fehler, " Tessaro5 - Vergleich ", text);
}

QString TSimVergleich::Urteilszeile(const Teilevergleich& v, const QString& datei) const {
  // The file name is HTML-escaped because the label shows rich text.
  const QString urteil =
      v.urteil == Urteil::Gleich ? "Gleich der Musterlösung" : UrteilName(v.urteil);
  return "<b>" + urteil + "</b>: " + Q(Kubikmillimeter(v.zuvielMm3)) + " mm³ " +
         Farbig("zu viel abgetragen", ZuvielFarbe) + ", " + Q(Kubikmillimeter(v.restMm3)) +
         " mm³ " + Farbig("Restmaterial", RestFarbe) + " &nbsp;(Musterlösung " +
         datei.toHtmlEscaped() + ", Toleranz " + Q(Technikwert(muster_->ToleranzMm(), 2)) + " mm)";
}

void TSimVergleich::Verlassen() {
  // The window is told of a source change only when the comparison was showing; muster_ is dropped
  // either way.
  if (aktiv_) {
    aktiv_ = false;
    zeile_->hide();
    fenster_.BildquelleGewechselt();
  }
  muster_.reset();
}

}  // namespace tessaro
