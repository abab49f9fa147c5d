#!/usr/bin/env bash
# Builds the package, lists it, unpacks it into a fresh root, checks an example
# with the unpacked checker and lets lintian judge it.
set -euo pipefail
cpack=$1 bau=$2 ziel=$3
rm -rf "$ziel"
mkdir -p "$ziel"
"$cpack" --config "$bau/CPackConfig.cmake" -B "$ziel" >/dev/null
deb=$(echo "$ziel"/tessaro5_*_*.deb)
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"

wurzel=$ziel/wurzel
dpkg -x "$deb" "$wurzel"
for datei in usr/bin/tessaro5 usr/bin/tessaro5-cli \
             usr/share/applications/tessaro5.desktop usr/share/mime/packages/tessaro5-mime.xml \
             usr/share/icons/hicolor/scalable/apps/tessaro5.svg \
             usr/share/icons/hicolor/48x48/apps/tessaro5.png \
             usr/share/doc/tessaro5/copyright usr/share/tessaro5/Sounds/DingDong1.wav \
             usr/share/man/man1/tessaro5.1.gz usr/share/man/man1/tessaro5-cli.1.gz \
             usr/share/man/de/man1/tessaro5.1.gz usr/share/man/de/man1/tessaro5-cli.1.gz \
             usr/share/tessaro5/examples/KONTUR.NC5; do
  [ -e "$wurzel/$datei" ] || { echo "fehlt im Paket: $datei" >&2; exit 1; }
done
grep -qx "Icon=tessaro5" "$wurzel/usr/share/applications/tessaro5.desktop"
dpkg-deb --field "$deb" Depends | grep -q libqt6widgets6 || { echo "Qt fehlt in Depends" >&2; exit 1; }
ausgabe=$("$wurzel/usr/bin/tessaro5-cli" check "$wurzel/usr/share/tessaro5/examples/KONTUR.NC5")
[ "$ausgabe" = "Keine Syntaxfehler festgestellt!" ] || { echo "$ausgabe" >&2; exit 1; }

# Infos may stay (README says which and why), but not one about missing hardening.
if ! befund=$(lintian --fail-on error,warning --tag-display-limit 0 -I "$deb"); then
  echo "$befund" >&2
  exit 1
fi
if grep "hardening-" <<<"$befund" >&2; then exit 1; fi
