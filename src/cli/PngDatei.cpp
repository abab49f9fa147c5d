#include "PngDatei.h"

#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tessaro {

namespace {
bool Deckend(const Pixelpuffer& bild) {
  for (int r = 0; r < bild.Hoehe(); ++r)
    for (int c = 0; c < bild.Breite(); ++c)
      if (Alpha(bild.Pixel(c, r)) != 255) return false;
  return true;
}

mode_t Umask() {
  const mode_t m = umask(0);
  umask(m);
  return m;
}

// libpng reports errors by longjmp; nothing with a destructor lives in here.
bool Kodieren(std::FILE* datei, const Pixelpuffer& bild, png_bytep* zeilen, bool deckend) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return false;
  }
  png_init_io(png, datei);
  // Mostly flat areas: fast compression loses little here.
  png_set_compression_level(png, 3);
  png_set_IHDR(png, info, static_cast<png_uint_32>(bild.Breite()),
               static_cast<png_uint_32>(bild.Hoehe()), 8,
               deckend ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_set_bgr(png);
  if (deckend) png_set_filler(png, 0, PNG_FILLER_AFTER);
  png_write_image(png, zeilen);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}
}  // namespace

bool PngSchreiben(const Pixelpuffer& bild, const std::string& pfad, std::string& fehler) {
  if (bild.Breite() <= 0 || bild.Hoehe() <= 0) {
    fehler = "Kein Bild zu schreiben.";
    return false;
  }
  std::vector<char> vorlage(pfad.begin(), pfad.end());
  for (char c : std::string(".tmpXXXXXX")) vorlage.push_back(c);
  vorlage.push_back('\0');
  const int fd = mkstemp(vorlage.data());
  if (fd < 0) {
    fehler = pfad + ": kann nicht geschrieben werden (" + std::strerror(errno) + ").";
    return false;
  }
  const std::string temp = vorlage.data();
  std::FILE* datei = fdopen(fd, "wb");
  if (!datei) close(fd);
  std::vector<png_bytep> zeilen(static_cast<std::size_t>(bild.Hoehe()));
  for (int r = 0; r < bild.Hoehe(); ++r)
    zeilen[static_cast<std::size_t>(r)] =
        const_cast<png_bytep>(bild.Bytes() + std::size_t{4} * bild.Breite() * r);
  bool gut = datei && Kodieren(datei, bild, zeilen.data(), Deckend(bild));
  errno = 0;
  gut = datei && std::fflush(datei) == 0 && gut;
  const int fehlernummer = errno;
  if (datei && std::fclose(datei) != 0) gut = false;
  // mkstemp creates the file for its owner only; a picture is for everyone to read.
  if (gut) chmod(temp.c_str(), 0644 & ~Umask());
  if (gut && std::rename(temp.c_str(), pfad.c_str()) == 0) return true;
  const int grund = fehlernummer ? fehlernummer : errno;
  std::remove(temp.c_str());
  fehler = pfad + ": kann nicht geschrieben werden" +
           (grund ? " (" + std::string(std::strerror(grund)) + ")." : ".");
  return false;
}

}  // namespace tessaro
