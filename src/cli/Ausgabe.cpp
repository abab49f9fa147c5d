/*
 * Holds text helpers for CLI output. Utf8Laenge checks one UTF-8 sequence; GueltigesUtf8 and
 * JsonText both step through text with it and replace each bad byte by U+FFFD. The file also
 * parses numbers typed with a point or comma, and turns carriage returns into line feeds.
 */
#include "Ausgabe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "controller/Zahlwandlung.h"

namespace tessaro {

namespace {

// Length of the valid UTF-8 sequence at i, or 0.
std::size_t Utf8Laenge(const std::string& s, std::size_t i) {
  const unsigned char c = s[i];
  std::size_t n;
  unsigned int min;
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0) {
    n = 2;
    min = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    n = 3;
    min = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    n = 4;
    min = 0x10000;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  // 0x7F >> n keeps the payload bits of the lead byte: 0x1F for n = 2, 0x0F for n = 3, 0x07 for n
  // = 4.
  unsigned int cp = c & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) {
    const unsigned char f = s[i + k];
    if ((f & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (f & 0x3F);
  }
  // Rejects overlong forms (C0 80 decodes to 0, below 0x80), code points past 0x10FFFF, and
  // surrogates.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

}  // namespace

std::string GueltigesUtf8(const std::string& s) {
  std::string o;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = Utf8Laenge(s, i);
    if (n == 0) {
      // One replacement per bad byte, resuming at the next byte: a cut-off sequence E2 82 gives
      // two replacements.
      o += "\uFFFD";
      ++i;
    } else {
      o.append(s, i, n);
      i += n;
    }
  }
  return o;
}

std::string JsonZahl(double v) {
  if (!std::isfinite(v)) return "null";
  return KuerzesterText(v);
}

std::string JsonText(const std::string& s) {
  std::string o = "\"";
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = s[i];
    const std::size_t n = Utf8Laenge(s, i);
    if (n == 0) {
      o += "\\ufffd";
      ++i;
      continue;
    }
    if (n > 1) {
      o.append(s, i, n);
      i += n;
      continue;
    }
    switch (c) {
      case '"': o += "\\\""; break;
      case '\\': o += "\\\\"; break;
      case '\n': o += "\\n"; break;
      case '\r': o += "\\r"; break;
      case '\t': o += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          char puffer[8];
          std::snprintf(puffer, sizeof puffer, "\\u%04x", c);
          o += puffer;
        } else {
          o += static_cast<char>(c);
        }
    }
    ++i;
  }
  return o + "\"";
}

bool ZahlLesen(const std::string& text, double& v) {
  std::string t = text;
  // A comma becomes the decimal point, so "1,5" reads as 1.5.
  std::replace(t.begin(), t.end(), ',', '.');
  const auto r = GleitzahlLesen(t.data(), t.data() + t.size(), v);
  // The whole text must be consumed, so "1.5mm" fails; isfinite rejects infinities and NaN.
  return r.ec == std::errc() && r.ptr == t.data() + t.size() && std::isfinite(v);
}

std::string Zeilenumbrueche(const std::string& s) {
  std::string o;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r') {
      o += '\n';
      // "\r\n" becomes a single "\n"; a lone "\r" becomes "\n" as well.
      if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
    } else {
      o += s[i];
    }
  }
  return o;
}

}  // namespace tessaro
