# Runs in CPack after the installation into its staging folder: strips the
# programs as dh_strip does (symbols, the compiler's .comment and .note sections).
find_program(TESSARO_STRIP strip REQUIRED)
file(GLOB programme ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*)
if(NOT programme)
  message(FATAL_ERROR "Keine Programme unter ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin")
endif()
foreach(programm ${programme})
  execute_process(COMMAND ${TESSARO_STRIP} --remove-section=.comment --remove-section=.note
                          ${programm} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
