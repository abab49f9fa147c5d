#pragma once
// The main programs of a class: the .NC5 files of the folders given (with
// their subfolders) and the files given by name.

#include <filesystem>
#include <string>
#include <vector>

namespace tessaro {

// The folder the report is about: the first folder given, else the folder of
// the first file.
std::filesystem::path Klassenordner(const std::vector<std::string>& angaben);

// Every main program, absolute and sorted, without repeats; the folder
// `auslassen` (the report's own) is not searched. A file given by name counts
// whatever its extension. False with a message when something given does not exist.
bool HauptprogrammeSuchen(const std::vector<std::string>& angaben,
                          const std::filesystem::path& auslassen,
                          std::vector<std::filesystem::path>& programme, std::string& fehler);

}  // namespace tessaro
