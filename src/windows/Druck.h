#pragma once
// Program listings on paper or as PDF: a heading, then the lines as they
// stand in a fixed-width font, 55 lines to a page.

#include <QString>
#include <string>
#include <vector>

class QDateTime;
class QPrinter;

namespace tessaro {

constexpr int DruckZeilenProSeite = 55;

// "Tessaro5:   " + the tab's caption + fifteen blanks + date and time.
QString DruckKopf(const QString& beschriftung, const QDateTime& zeit);

// Prints the listing; false when the printer could not begin or a page could not be started.
bool ListeDrucken(QPrinter& drucker, const QString& kopf, const std::vector<std::string>& zeilen);

}  // namespace tessaro
