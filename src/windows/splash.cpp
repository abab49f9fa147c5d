/*
 * Builds the info window with a fixed 398 by 362 layout of placed labels, a text field and a link
 * field. Every time it is shown it displays the free memory that FreierSpeicherMiB reads from
 * /proc/meminfo, or falls back to sysconf when that fails. A one-second timer started in the
 * constructor closes the first showing by itself; afterwards the window stays open until the
 * button, Enter or Esc ends it. A click on the link field copies its text to the clipboard and
 * confirms this in a message.
 */
#include "splash.h"

#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>

#include "Dialoge.h"
#include "Hilfe.h"
#include "controller/UIMeldung.h"

namespace tessaro {

namespace {

// Creates a label placed at a fixed position, owned by eltern. The size is given in pixels, and
// the colour is set through the palette's WindowText.
QLabel* Beschriftung(QWidget* eltern, const QString& text, const QRect& lage, int pixel,
                     const QColor& farbe, bool fett = false, bool kursiv = false,
                     const QString& familie = "Comic Sans MS") {
  auto* l = new QLabel(text, eltern);
  QFont f(familie);
  f.setPixelSize(pixel);
  f.setBold(fett);
  f.setItalic(kursiv);
  l->setFont(f);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, farbe);
  l->setPalette(p);
  l->setGeometry(lage);
  return l;
}

const QColor Lila(128, 0, 128);

const char* const Aufruf =
    "Tessaro5 ist Lernsoftware für die\n"
    "Ausbildung an CNC-Fräsmaschinen.\n"
    "Programmiere, prüfe und simuliere -\n"
    "Fehler sind hier erlaubt und kosten\n"
    "weder Werkzeug noch Werkstück.\n"
    "Zu jeder Meldung gibt es eine Hilfe:\n"
    "F1 drücken, lesen, verbessern.\n"
    "Viel Erfolg beim Lernen!";

}  // namespace

long long FreierSpeicherMiB() {
  // MemAvailable counts the caches the system gives back on demand.
  QFile meminfo("/proc/meminfo");
  if (meminfo.open(QIODevice::ReadOnly)) {
    // The loop ends when readLine returns an empty array, which happens at end of file or on
    // error.
    for (QByteArray zeile = meminfo.readLine(); !zeile.isEmpty(); zeile = meminfo.readLine())
      if (zeile.startsWith("MemAvailable:"))
        return zeile.mid(13).trimmed().split(' ').first().toLongLong() / 1024;
  }
  // This runs when the file cannot be opened or has no such line. It multiplies free physical
  // pages by the page size: 2,000,000 pages × 4096 bytes / 1,048,576 = 7812 MiB.
  return static_cast<long long>(sysconf(_SC_AVPHYS_PAGES)) * sysconf(_SC_PAGESIZE) / 1048576;
}

TFrmInfo::TFrmInfo(Dialoge& dialoge, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), dialoge_(dialoge) {
  setObjectName("FrmInfo");
  setWindowTitle("Tessaro5     Info");
  setFixedSize(398, 362);
  HilfeAnbinden(this, HilfeThema::Info);

  auto* Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setGeometry(4, 4, 230, 171);
  Image1->setAlignment(Qt::AlignCenter);
  // The image is scaled to fit 171 × 171 with its aspect ratio kept, and centred in the 230 px
  // wide label.
  Image1->setPixmap(QPixmap(":/tessaro5/tessaro5-256.png")
                        .scaled(171, 171, Qt::KeepAspectRatio, Qt::SmoothTransformation));

  Beschriftung(this, "  Tessaro 5 ", {200, 8, 196, 44}, 29, Lila, true, true)
      ->setObjectName("lbSplash");
  Beschriftung(this, "Lernsoftware", {250, 54, 140, 24}, 15, Qt::black)->setObjectName("lbSplash1");
  Beschriftung(this, "       CNC-Simulation\nfür 5-Achsenbearbeitung", {226, 80, 170, 44}, 12,
               Qt::black)
      ->setObjectName("lbSplash2");
  // The build is what it is: a 64-bit program says so.
  Beschriftung(this, QString("%1-Bit-Version").arg(8 * sizeof(void*)), {250, 128, 140, 20}, 13,
               Lila, false, false, font().family())
      ->setObjectName("Label2");

  auto* Panel_freeMemonry = new QFrame(this);
  Panel_freeMemonry->setObjectName("Panel_freeMemonry");
  Panel_freeMemonry->setGeometry(236, 150, 158, 22);
  // Label5 is kept as a member because showEvent fills it on every show.
  Label5 = new QLabel(Panel_freeMemonry);
  Label5->setObjectName("Label5");
  Label5->setGeometry(0, 2, 56, 18);
  Label5->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* Label4 = new QLabel("MByte  free RAM", Panel_freeMemonry);
  Label4->setObjectName("Label4");
  Label4->setGeometry(60, 2, 98, 18);

  auto* Label1 =
      new QLabel(QString("Version %1   vom %2").arg(TESSARO_VERSION, TESSARO_DATUM), this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(8, 178, 382, 18);

  auto* Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1->setGeometry(8, 198, 382, 32);
  auto* Panel1Text = new QLabel(QString::fromStdString(UIMeldung(38)), Panel1);
  Panel1Text->setGeometry(6, 2, 240, 30);
  BitBtn1 = new QPushButton("    Oh yeah!", Panel1);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setGeometry(262, 3, 114, 26);
  // As the default button, BitBtn1 also answers Enter anywhere in the dialog and accepts it.
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

  auto* Memo1 = new QPlainTextEdit(Aufruf, this);
  Memo1->setObjectName("Memo1");
  // Disabling the text field keeps it from being focused or edited; the palette below keeps it
  // readable.
  Memo1->setEnabled(false);
  Memo1->setGeometry(8, 233, 382, 100);
  QFont klein = Memo1->font();
  klein.setPixelSize(10);
  Memo1->setFont(klein);
  Memo1->document()->setDocumentMargin(2);
  // Disabled, yet it is there to be read.
  QPalette memo = Memo1->palette();
  memo.setColor(QPalette::Disabled, QPalette::Text, QColor(60, 60, 60));
  Memo1->setPalette(memo);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  Edit1 = new QLineEdit(QString::fromStdString(UIMeldung(39)), this);
  Edit1->setObjectName("Edit1");
  Edit1->setReadOnly(true);
  Edit1->setFrame(false);
  QFont link("Arial");
  link.setPixelSize(13);
  link.setItalic(true);
  Edit1->setFont(link);
  QPalette p = Edit1->palette();
  p.setColor(QPalette::Text, QColor(0, 128, 128));
  p.setColor(QPalette::Base, palette().color(QPalette::Window));
  Edit1->setPalette(p);
  Edit1->setGeometry(8, 336, 382, 22);
  // A QLineEdit has no click signal, so clicks and keys on the link field are caught in
  // eventFilter.
  Edit1->installEventFilter(this);
  // A path of this machine would mean nothing to the person reading it: without
  // an address of the project's own the field is left out.
  Edit1->setVisible(!Edit1->text().isEmpty());

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  // The timer starts in the constructor, so the second counts from construction, not from when the
  // window appears.
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, &TFrmInfo::Timer1Timer);
  Timer1->start();
}

void TFrmInfo::Timer1Timer() {
  // Only the start-up showing ends by itself.
  Timer1->stop();
  // Closing a dialog that is running in exec() ends exec(), so the start-up call in main returns.
  close();
}

void TFrmInfo::Edit1Click() {
  // The message reads the clipboard back, so it shows what the clipboard actually holds.
  QApplication::clipboard()->setText(Edit1->text());
  dialoge_.Meldung(Dialogart::Schlicht, windowTitle(),
                   QApplication::clipboard()->text() + "\n\n in den Zwischenspeicher kopiert.");
}

void TFrmInfo::showEvent(QShowEvent* ereignis) {
  // Free memory is measured anew on every show, not only once at construction.
  Label5->setText(QString::number(FreierSpeicherMiB()));
  BitBtn1->setFocus();
  QDialog::showEvent(ereignis);
}

bool TFrmInfo::eventFilter(QObject* ziel, QEvent* ereignis) {
  // The click copies the text, but the event is still passed on, so the field behaves as usual.
  if (ziel == Edit1 && ereignis->type() == QEvent::MouseButtonRelease) Edit1Click();
  // Enter or Esc in the link field close the window as they do elsewhere in it.
  if (ziel == Edit1 && ereignis->type() == QEvent::KeyPress) {
    const int taste = static_cast<QKeyEvent*>(ereignis)->key();
    if (taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Escape) {
      accept();
      // Returning true consumes the key, so the field itself does not see it.
      return true;
    }
  }
  return QDialog::eventFilter(ziel, ereignis);
}

}  // namespace tessaro
