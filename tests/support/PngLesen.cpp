/*
 * Reads a PNG with libpng's simplified API and converts it to BGRA. The header read gives the
 * size, the Pixelpuffer is sized from it, and the finish read fills the buffer from Zeile(0).
 */
#include "PngLesen.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace tessaro::test {

bool PngLesen(const std::string& pfad, Pixelpuffer& bild) {
  png_image bildkopf;
  // The simplified API needs a zeroed png_image with its version set before the read begins.
  std::memset(&bildkopf, 0, sizeof bildkopf);
  bildkopf.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&bildkopf, pfad.c_str())) return false;
  bildkopf.format = PNG_FORMAT_BGRA;
  bild.Anlegen(static_cast<int>(bildkopf.width), static_cast<int>(bildkopf.height));
  // A row stride of 0 lets libpng use the minimum stride for the width.
  const bool gut = png_image_finish_read(&bildkopf, nullptr, bild.Zeile(0), 0, nullptr) != 0;
  png_image_free(&bildkopf);
  return gut;
}

}  // namespace tessaro::test
