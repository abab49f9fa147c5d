#pragma once
// Reading and writing whole text files, so that a failure never costs the
// person the file they had.

#include <cstddef>
#include <string>
#include <string_view>

namespace tessaro {

// Larger files are refused: no NC program comes near this, a mistaken choice
// (a video, a disk image) would only exhaust memory.
inline constexpr std::size_t MaxDateiGroesse = 64u * 1024u * 1024u;

// Where the text begins: behind a UTF-8 byte-order mark, which some editors
// put in front and which would otherwise hide the first line.
inline std::size_t TextAnfang(std::string_view bytes) {
  return bytes.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
}

// Reads a whole file; false with a German reason when it cannot be read.
bool DateiLesen(const std::string& pfad, std::string& bytes, std::string& fehler);

// Writes the file as the user's own rights allow. A file the user may not
// write is refused. Otherwise a new file is written beside it and renamed
// over it, keeping mode, owner and group; where the folder takes no new file,
// the owner cannot be kept or the file has further hard links, it is written
// in place instead. Whatever fails, the old content stays as it was.
bool DateiSchreiben(const std::string& pfad, const std::string& bytes, std::string& fehler);

}  // namespace tessaro
