# Resources of the window program. Include after the target exists:
#
#   qt_add_executable(quorravel ...)
#   include(resources/Resources.cmake)
#
# It gives `quorravel`
# - when the layer's backend makes Qt programs (quorravel_vcl's
#   QUORRAVEL_QT_PROGRAM), the Qt resources of resources.qrc: the skin at
#   :/skin/quorravel.qss (with its arrow picture) and the window icon at
#   :/icons/quorravel-<N>.png, N = 16 24 32 48 128 256;
# - on Windows, quorravel.rc: MAINICON, the manifest and the version block;
#   when the backend takes the skin from RCDATA (QUORRAVEL_SKIN_RCDATA) also
#   skin.rc, the skin's sheet;
# - on Linux and other Unix, install rules for the program, the desktop entry,
#   the AppStream metainfo and the icon in the hicolor theme, all under one id,
#   and the manual page quorravel.1.
# It also defines quorravel_add_qt_resources(<target>) for tests that need the
# same Qt resources in their own executable.

set(QUORRAVEL_APP_ID "com.example.Quorravel")
set(QUORRAVEL_RESOURCES_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(QUORRAVEL_ICON_SIZES 16 24 32 48 128 256)

function(quorravel_add_qt_resources target)
  # The qrc is compiled into the target itself (AUTORCC, one copy per target),
  # so no Q_INIT_RESOURCE is needed.
  # Called from other directories (tests), where this file's variables are unset.
  target_sources(${target} PRIVATE "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/resources.qrc")
  set_property(TARGET ${target} PROPERTY AUTORCC ON)
endfunction()

get_target_property(_quorravel_qt_program quorravel_vcl QUORRAVEL_QT_PROGRAM)
if(_quorravel_qt_program)
  quorravel_add_qt_resources(quorravel)
endif()

if(WIN32)
  set(_quorravel_rc "${QUORRAVEL_RESOURCES_DIR}/windows/quorravel.rc")
  target_sources(quorravel PRIVATE "${_quorravel_rc}")
  # The .rc names its files without a path; the resource compiler finds them
  # through the include path (rc /I, windres -I).
  target_include_directories(quorravel PRIVATE "${QUORRAVEL_RESOURCES_DIR}/windows")
  set_source_files_properties("${_quorravel_rc}" PROPERTIES OBJECT_DEPENDS
    "${QUORRAVEL_RESOURCES_DIR}/windows/quorravel.ico;${QUORRAVEL_RESOURCES_DIR}/windows/quorravel.manifest")
  get_target_property(_quorravel_skin_rcdata quorravel_vcl QUORRAVEL_SKIN_RCDATA)
  if(_quorravel_skin_rcdata)
    # The backend takes the skin's colours from the embedded sheet.
    set(_quorravel_skin_rc "${QUORRAVEL_RESOURCES_DIR}/windows/skin.rc")
    target_sources(quorravel PRIVATE "${_quorravel_skin_rc}")
    target_include_directories(quorravel PRIVATE "${QUORRAVEL_RESOURCES_DIR}/skin")
    set_source_files_properties("${_quorravel_skin_rc}" PROPERTIES OBJECT_DEPENDS
      "${QUORRAVEL_RESOURCES_DIR}/skin/quorravel.qss")
  endif()
  if(MSVC)
    # The manifest comes from the .rc; a second one from the linker would clash.
    target_link_options(quorravel PRIVATE /MANIFEST:NO)
  endif()
elseif(UNIX AND NOT APPLE)
  # The desktop entry starts the program by name from bin/.
  install(TARGETS quorravel RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
  install(FILES "${QUORRAVEL_RESOURCES_DIR}/linux/${QUORRAVEL_APP_ID}.desktop"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
  install(FILES "${QUORRAVEL_RESOURCES_DIR}/linux/${QUORRAVEL_APP_ID}.metainfo.xml"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
  foreach(_n IN LISTS QUORRAVEL_ICON_SIZES)
    install(FILES "${QUORRAVEL_RESOURCES_DIR}/icons/quorravel-${_n}.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_n}x${_n}/apps"
            RENAME "${QUORRAVEL_APP_ID}.png")
  endforeach()
  install(FILES "${QUORRAVEL_RESOURCES_DIR}/icons/quorravel.svg"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
          RENAME "${QUORRAVEL_APP_ID}.svg")
  # The manual page, with the version text filled in, compressed as Debian
  # installs manual pages.
  set(_page "${CMAKE_CURRENT_BINARY_DIR}/quorravel.1")
  configure_file("${QUORRAVEL_RESOURCES_DIR}/linux/quorravel.1.in" "${_page}" @ONLY)
  find_program(GZIP gzip REQUIRED)
  add_custom_command(OUTPUT "${_page}.gz"
    COMMAND ${GZIP} -9 -n -k -f "${_page}"
    DEPENDS "${_page}"
    VERBATIM)
  add_custom_target(quorravel-man ALL DEPENDS "${_page}.gz")
  install(FILES "${_page}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
endif()

