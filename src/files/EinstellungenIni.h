#pragma once
// A small INI text reader and writer. Reads what any INI writer produces (keys in
// any order, CR LF or LF, comments, blanks, quoted values) and writes keys in the
// order they were set, which QSettings cannot do.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tessaro {

class IniText {
 public:
  static IniText Lesen(const std::string& text);

  // The value of a key; section and key names compare without regard to case.
  std::optional<std::string> Wert(const std::string& abschnitt,
                                  const std::string& schluessel) const;
  void Setzen(const std::string& abschnitt, const std::string& schluessel, const std::string& wert);

  std::string Schreiben() const;  // lines ended by CR LF

 private:
  struct Abschnitt {
    std::string name;
    std::vector<std::pair<std::string, std::string>> eintraege;
  };
  Abschnitt* Finden(const std::string& name);
  const Abschnitt* Finden(const std::string& name) const;

  std::vector<Abschnitt> abschnitte_;
};

}  // namespace tessaro
