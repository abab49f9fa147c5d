/*
 * Answers the controller's questions about the programs held in memory: for an index that names no
 * program, each accessor returns zero, false or an empty value and the setter does nothing.
 * Subprograms are added on demand through the search function.
 */
#include "Programmquelle.h"

namespace tessaro {

int Programmquelle::ZeilenAnzahl(int p) const {
  return Gueltig(p) ? static_cast<int>(programme[p].zeilen.size()) : 0;
}

std::string Programmquelle::Zeile(int p, int z) const {
  if (!Gueltig(p) || z < 0 || z >= ZeilenAnzahl(p)) return std::string();
  return programme[p].zeilen[z];
}

bool Programmquelle::IstHauptprogramm(int p) const {
  return Gueltig(p) && programme[p].hauptprogramm;
}

std::string Programmquelle::UPNummer(int p) const {
  return Gueltig(p) ? programme[p].upNummer : std::string();
}

std::vector<std::string> Programmquelle::Einrichtblock(int p) const {
  return Gueltig(p) ? programme[p].einrichtblock : std::vector<std::string>();
}

void Programmquelle::SetzeEinrichtblock(int p, const std::vector<std::string>& block) {
  if (Gueltig(p)) programme[p].einrichtblock = block;
}

// At most 10 programs, the main program included; without a search function, or beyond that limit,
// the request is ignored.
void Programmquelle::UnterprogrammOeffnen(const std::string& nummer) {
  constexpr int MaxProgramme = 10;
  if (!unterprogrammSuche || ProgrammAnzahl() >= MaxProgramme) return;
  if (auto p = unterprogrammSuche(nummer)) programme.push_back(std::move(*p));
}

Antwort Programmquelle::Frage(FrageArt art, const std::string&, const std::string&,
                              const std::vector<Knopf>&) {
  // Each question kind is recorded in order before the answer is taken from `antworten`.
  fragen.push_back(art);
  return antworten(art);
}

}  // namespace tessaro
