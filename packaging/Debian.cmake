# The Debian package: `cpack -G DEB` in a build tree (scripts/package.sh does
# it all) makes quorravel_<version>_<arch>.deb from what `cmake --install`
# puts in place under /usr: both programs, the desktop entry, the icons, the
# metainfo, the manual pages and the bash completion, plus the copyright
# file and changelog that Debian wants in /usr/share/doc/quorravel, beside
# the Chinese guide 使用说明.txt.
# Included by the top-level CMakeLists.txt on Linux after every install rule.

# The homepage is the site the window's web buttons open (cmake/QuorravelSite.cmake).
if(NOT QUORRAVEL_SITE_ADDRESS MATCHES "^https?://[^ ]+$")
  message(FATAL_ERROR "QUORRAVEL_SITE_ADDRESS ('${QUORRAVEL_SITE_ADDRESS}') is no web address: the package would get no Homepage")
endif()
set(QUORRAVEL_MAINTAINER "Quorravel developers <quorravel@hanzi.example>")

# /usr/share/doc/quorravel: the copyright file from the tree's license files,
# and the changelog compressed without a time stamp, as lintian expects.
set(_doc "${CMAKE_CURRENT_BINARY_DIR}/packaging")
configure_file("${CMAKE_CURRENT_LIST_DIR}/changelog.in" "${_doc}/changelog" @ONLY)
set(_license_files "${PROJECT_SOURCE_DIR}/LICENSE" "${PROJECT_SOURCE_DIR}/LICENSE-UNICODE"
                   "${PROJECT_SOURCE_DIR}/LICENSE-CC-BY-SA" "${PROJECT_SOURCE_DIR}/LICENSE-JIEBA"
                   "${PROJECT_SOURCE_DIR}/LICENSE-HANZI-WRITER-DATA" "${PROJECT_SOURCE_DIR}/LICENSE-RIME"
                   "${PROJECT_SOURCE_DIR}/LICENSE-CJK-DECOMP")
find_program(GZIP gzip REQUIRED)
add_custom_command(OUTPUT "${_doc}/copyright" "${_doc}/changelog.gz"
  COMMAND ${QUORRAVEL_PYTHON} "${CMAKE_CURRENT_LIST_DIR}/make-copyright.py" "${PROJECT_SOURCE_DIR}" "${_doc}/copyright" "${QUORRAVEL_SITE_ADDRESS}"
  COMMAND ${GZIP} -9 -n -k -f "${_doc}/changelog"
  DEPENDS "${CMAKE_CURRENT_LIST_DIR}/make-copyright.py" "${_doc}/changelog" ${_license_files}
  COMMENT "Writing the package's copyright file and changelog"
  VERBATIM)
# Not part of the normal build: scripts/package.sh builds it before cpack.
add_custom_target(package-doc DEPENDS "${_doc}/copyright" "${_doc}/changelog.gz")
install(FILES "${_doc}/copyright" "${_doc}/changelog.gz" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/quorravel" OPTIONAL)
# The Chinese guide for teachers, as the Windows zip carries its own.
install(FILES "${CMAKE_CURRENT_LIST_DIR}/linux/使用说明.txt" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/quorravel")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorravel)
set(CPACK_PACKAGE_VERSION "${QUORRAVEL_VERSION_TEXT}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Stripped as Debian strips programs: symbols, and the compiler's notes.
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/strip-programs.cmake")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "look up stroke counts and pinyin of Chinese characters in batch")
# The summary above is the first line; this is the extended description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quorravel looks up every Chinese character of a text at once: for each
character it lists the line of a built-in character table with the
character, its stroke count and its pinyin readings with tone marks.

The package holds the desktop program quorravel, one window to paste a
text into, and the command-line companion quorravel-lookup, which prints
the same lines for texts given as arguments or on standard input.

The table is generated from the Unicode Han Database (Unihan) 15.0 and
built into both programs; they work offline and keep no settings.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUORRAVEL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUORRAVEL_SITE_ADDRESS}")
# Depends: what dpkg-shlibdeps finds the programs linked against.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's font falls back to Noto Sans CJK; the web buttons open the
# browser through xdg-open where the desktop has no opener of its own.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
