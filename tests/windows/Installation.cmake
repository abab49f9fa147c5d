# Installs the build into a fresh folder and checks that everything a school
# needs arrives: both programs, the sounds, the help, the desktop entry and the MIME types.
file(REMOVE_RECURSE ${ZIEL})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BAU} --prefix ${ZIEL}
                RESULT_VARIABLE ergebnis OUTPUT_QUIET)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "cmake --install misslang: ${ergebnis}")
endif()
foreach(datei bin/tessaro5 bin/tessaro5-cli share/applications/tessaro5.desktop
              share/mime/packages/tessaro5-mime.xml share/tessaro5/help/100.html
              share/tessaro5/help/3000.html)
  if(NOT EXISTS ${ZIEL}/${datei})
    message(FATAL_ERROR "nicht installiert: ${datei}")
  endif()
endforeach()
file(GLOB klaenge ${ZIEL}/share/tessaro5/Sounds/*.wav ${ZIEL}/share/tessaro5/Sounds/*.WAV)
if(NOT klaenge)
  message(FATAL_ERROR "keine Klänge installiert")
endif()
file(REMOVE_RECURSE ${ZIEL})
