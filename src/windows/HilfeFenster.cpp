/*
 * Builds the help window: a search field and hit list on the left and a text browser on the right,
 * divided by a splitter. ThemaZeigen loads page n.html from the help folder into the browser. When
 * the folder is empty or the file is missing, it shows a note with a link to 100.html instead.
 * Searching reads every numbered page once into seiten_ as title and plain text, and each change
 * in the search field rebuilds the hit list. Choosing a hit opens the topic number stored with it,
 * and following a link keeps thema_ in step through the browser's sourceChanged signal.
 */
#include "HilfeFenster.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

namespace tessaro {

namespace {
// The page name of a topic: topic 113 is "113.html".
QString SeitenName(int thema) {
  return QString::number(thema) + ".html";
}
}  // namespace

THilfeFenster::THilfeFenster(QString ordner, QWidget* parent)
    : QWidget(parent, Qt::Window), ordner_(std::move(ordner)) {
  setObjectName("HilfeFenster");
  setWindowTitle("Tessaro5 - Hilfe");
  resize(860, 620);

  auto* links = new QWidget(this);
  auto* linksLayout = new QVBoxLayout(links);
  linksLayout->setContentsMargins(0, 0, 0, 0);
  suchfeld_ = new QLineEdit(links);
  suchfeld_->setObjectName("Edit_Suche");
  suchfeld_->setPlaceholderText("Suchen in allen Themen ...");
  suchfeld_->setClearButtonEnabled(true);
  treffer_ = new QListWidget(links);
  treffer_->setObjectName("ListBox_Treffer");
  linksLayout->addWidget(new QLabel("Suche:", links));
  linksLayout->addWidget(suchfeld_);
  linksLayout->addWidget(treffer_, 1);

  browser_ = new QTextBrowser(this);
  browser_->setObjectName("Browser_Hilfe");
  // Relative links such as "100.html" in a page or in the note resolve against the help folder.
  browser_->setSearchPaths({ordner_});
  browser_->setOpenExternalLinks(false);

  auto* teiler = new QSplitter(this);
  teiler->addWidget(links);
  teiler->addWidget(browser_);
  teiler->setStretchFactor(1, 1);
  teiler->setSizes({220, 640});
  auto* schliessen = new QPushButton("Schließen", this);
  schliessen->setObjectName("BitBtnSchliessen");
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  knoepfe->addWidget(schliessen);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(teiler, 1);
  layout->addLayout(knoepfe);

  connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
  connect(suchfeld_, &QLineEdit::textChanged, this, &THilfeFenster::SucheAnzeigen);
  // The topic number comes from the Qt::UserRole data set in SucheAnzeigen; row -1 means no
  // current row and opens nothing.
  connect(treffer_, &QListWidget::currentRowChanged, this, [this](int zeile) {
    if (zeile >= 0) ThemaZeigen(treffer_->item(zeile)->data(Qt::UserRole).toInt());
  });
  // Following a link changes the page without ThemaZeigen, so the number before the first dot of
  // the file name, 132 from "132.html", becomes the current topic. A name that does not start with
  // a number leaves thema_ as it was.
  connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& quelle) {
    bool ok = false;
    const int n = quelle.fileName().section('.', 0, 0).toInt(&ok);
    if (ok) thema_ = n;
  });
}

void THilfeFenster::keyPressEvent(QKeyEvent* ereignis) {
  if (ereignis->key() == Qt::Key_Escape)
    close();
  else
    QWidget::keyPressEvent(ereignis);
}

bool THilfeFenster::ThemaZeigen(int thema) {
  // Set even when the page is missing, so Thema() reports the requested topic while the note is
  // shown.
  thema_ = thema;
  const QString pfad = QDir(ordner_).filePath(SeitenName(thema));
  // An empty folder would make the path relative to the working directory, so it counts as having
  // no page.
  if (ordner_.isEmpty() || !QFile::exists(pfad)) {
    browser_->setHtml(QString("<p>Zum Hilfethema %1 gibt es keine Seite.</p>"
                              "<p><a href=\"100.html\">Zur Übersicht</a></p>")
                          .arg(thema));
    return false;
  }
  browser_->setSource(QUrl::fromLocalFile(pfad));
  return true;
}

QString THilfeFenster::Titel() const {
  return browser_->documentTitle();
}

// Only files whose name before the first dot is a whole number are read, and unreadable files are
// skipped. Parsing the HTML makes the search match the visible words and the page title, not the
// tags.
void THilfeFenster::SeitenLesen() {
  const QDir ordner(ordner_);
  for (const QString& name : ordner.entryList({"*.html"}, QDir::Files)) {
    bool ok = false;
    const int thema = name.section('.', 0, 0).toInt(&ok);
    QFile datei(ordner.filePath(name));
    if (!ok || !datei.open(QIODevice::ReadOnly)) continue;
    QTextDocument dokument;
    dokument.setHtml(QString::fromUtf8(datei.readAll()));
    seiten_.push_back(
        {thema, dokument.metaInformation(QTextDocument::DocumentTitle), dokument.toPlainText()});
  }
  // The directory lists by name, which puts "1000.html" before "102.html"; sorting by number gives
  // the hits in topic order.
  std::sort(seiten_.begin(), seiten_.end(),
            [](const Seite& a, const Seite& b) { return a.thema < b.thema; });
}

std::vector<int> THilfeFenster::Suchen(const QString& suche) {
  // Reading happens at the first search. A folder without pages leaves seiten_ empty, so every
  // search reads the folder again.
  if (seiten_.empty()) SeitenLesen();
  // "G54  Nullpunkt" gives two words. Each must occur somewhere in the title or the text, ignoring
  // case, and may be part of a longer word.
  const QStringList woerter = suche.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
  std::vector<int> gefunden;
  // A blank search gives no hits rather than every page.
  if (woerter.isEmpty()) return gefunden;
  for (const Seite& s : seiten_) {
    const bool alle = std::all_of(woerter.begin(), woerter.end(), [&](const QString& w) {
      return s.titel.contains(w, Qt::CaseInsensitive) || s.text.contains(w, Qt::CaseInsensitive);
    });
    if (alle) gefunden.push_back(s.thema);
  }
  return gefunden;
}

void THilfeFenster::SucheAnzeigen() {
  // The blocker keeps clear() and the new items from emitting currentRowChanged, which would
  // otherwise open a topic while the user types.
  QSignalBlocker sperre(treffer_);
  treffer_->clear();
  for (int thema : Suchen(suchfeld_->text())) {
    // Suchen returns only numbers taken from seiten_, so the page is always found here.
    const auto s = std::find_if(seiten_.begin(), seiten_.end(),
                                [thema](const Seite& x) { return x.thema == thema; });
    auto* eintrag = new QListWidgetItem(s->titel, treffer_);
    eintrag->setData(Qt::UserRole, thema);
    eintrag->setToolTip(s->titel);
  }
}

}  // namespace tessaro
