#pragma once
// The small pictures of the simulation window, drawn here rather than loaded:
// spindle, coolant, tool change, collision, the mode dots, the speed slider
// and the view buttons.

#include <QColor>
#include <QIcon>
#include <QPixmap>

#include "controller/simulation/Schnittansicht.h"

namespace tessaro {

QPixmap SymbolSpindel(bool rechtsdrehend);  // M3 clockwise, M4 counter-clockwise
QPixmap SymbolKuehlung();
QPixmap SymbolWerkzeugwechsel();
QPixmap SymbolKollision();
QPixmap SymbolPunkt(const QColor& farbe, int durchmesser);
QPixmap SymbolSchieber(int breite, int hoehe);
QIcon SymbolAnsicht(Ansicht ansicht);

}  // namespace tessaro
