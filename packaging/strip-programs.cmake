# Run by CPack on the staged files before it packs them: strips the programs
# the way Debian's dh_strip does, including the .comment and .note sections
# that a plain strip keeps.
find_program(STRIP strip REQUIRED)
file(GLOB _programs "${CPACK_TEMPORARY_DIRECTORY}/usr/bin/*")
if(NOT _programs)
  message(FATAL_ERROR "strip-programs: no programs staged in ${CPACK_TEMPORARY_DIRECTORY}/usr/bin")
endif()
foreach(_program IN LISTS _programs)
  execute_process(COMMAND "${STRIP}" --remove-section=.comment --remove-section=.note "${_program}"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
