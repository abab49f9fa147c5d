# One Debian package from the install rules: bash scripts/package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessaro5)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tessaro5 developers")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tessaro5)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Stripped as dh_strip does it, with the compiler's notes gone too.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PaketStrip.cmake)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The project has no mail address of its own, and a made-up one would lead
# nowhere; resources/debian/lintian-overrides tells lintian.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tessaro5 developers")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Without the German Qt texts the standard buttons would not read Ja/Nein/Abbrechen.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
# Debian indents the long description itself; line breaks stay as written.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"CNC milling simulator for vocational training / CNC-Fräs-Simulator
Learners write NC programs in the PAL dialect (HAAS/Fanuc forms can be
admitted), get a syntax check with numbered German messages at the
offending line, and watch a simulated three- to five-axis machine cut a
voxel workpiece. Teachers check a whole class's programs with the
headless checker tessaro5-cli.

Lernende schreiben NC-Programme im PAL-Dialekt (HAAS/Fanuc-Formen
zuschaltbar), erhalten eine Syntaxprüfung mit nummerierten Meldungen
an der fehlerhaften Zeile und sehen einer simulierten Drei- bis
Fünfachsmaschine beim Fräsen eines Voxel-Werkstücks zu. Lehrkräfte
prüfen die Programme einer ganzen Klasse mit dem Kommandozeilenprüfer
tessaro5-cli.")
include(CPack)
