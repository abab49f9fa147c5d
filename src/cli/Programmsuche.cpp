/*
 * Finds the main programs of a class report and the folder they belong to. The paths are made
 * absolute and normalized so that they compare equal however they were given. Folders are walked
 * recursively, skipping one excluded folder, and only .NC5 files count as main programs. Single
 * files are taken as given, without checking their extension. The list is sorted and freed of
 * duplicates.
 */
#include "Programmsuche.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace tessaro {

namespace fs = std::filesystem;

namespace {

// The extension is compared in upper case, so ".nc5" counts as well.
bool IstHauptprogramm(const fs::path& p) {
  std::string ext = p.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return ext == ".NC5";
}

// If the absolute path cannot be formed, the given path is normalized as it is.
fs::path Absolut(const fs::path& p) {
  std::error_code ec;
  const fs::path a = fs::absolute(p, ec);
  const fs::path n = (ec ? p : a).lexically_normal();
  // "klasse/" and "." name their folder, not an empty last part.
  return n.has_filename() ? n : n.parent_path();
}

}  // namespace

// The first argument that is a folder wins; otherwise the folder of the first file, and with no
// arguments the working folder.
fs::path Klassenordner(const std::vector<std::string>& angaben) {
  std::error_code ec;
  for (const std::string& a : angaben)
    if (fs::is_directory(a, ec)) return Absolut(a);
  return angaben.empty() ? Absolut(".") : Absolut(angaben[0]).parent_path();
}

bool HauptprogrammeSuchen(const std::vector<std::string>& angaben, const fs::path& auslassen,
                          std::vector<fs::path>& programme, std::string& fehler) {
  const fs::path ohne = Absolut(auslassen);
  for (const std::string& a : angaben) {
    std::error_code ec;
    const fs::file_status s = fs::symlink_status(a, ec);
    // symlink_status is used, so a link whose target is missing still counts as present.
    if (!fs::exists(s)) {
      fehler = "Nicht gefunden: " + a;
      return false;
    }
    if (!fs::is_directory(fs::status(a, ec))) {
      programme.push_back(Absolut(a));
      continue;
    }
    const auto opt = fs::directory_options::skip_permission_denied;
    for (fs::recursive_directory_iterator it(a, opt, ec), ende; !ec && it != ende;
         it.increment(ec)) {
      const fs::path p = Absolut(it->path());
      if (it->is_directory(ec)) {
        // The excluded folder is not entered; its files are not listed.
        if (p == ohne) it.disable_recursion_pending();
      } else if (IstHauptprogramm(p)) {
        programme.push_back(p);
      }
    }
    if (ec) {
      fehler = a + ": Ordner kann nicht gelesen werden.";
      return false;
    }
  }
  std::sort(programme.begin(), programme.end());
  // Overlapping arguments, such as a folder and a file inside it, yield each program once.
  programme.erase(std::unique(programme.begin(), programme.end()), programme.end());
  return true;
}

}  // namespace tessaro
