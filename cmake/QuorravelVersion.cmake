# QUORRAVEL_VERSION_TEXT: the program's version text, read from the one place
# that defines it (src/core/Version.h), for the manual pages and the package.
# Included once by the top-level CMakeLists.txt, so every directory sees it.
file(STRINGS "${PROJECT_SOURCE_DIR}/src/core/Version.h" _version_line
     REGEX "kVersionText = \"[^\"]+\"")
if(NOT _version_line MATCHES "kVersionText = \"([^\"]+)\"")
  message(FATAL_ERROR "src/core/Version.h: no kVersionText = \"...\" line")
endif()
set(QUORRAVEL_VERSION_TEXT "${CMAKE_MATCH_1}")
