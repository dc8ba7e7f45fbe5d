# The Debian package: the program, the command-line tool, the device
# substitutes and the shipped data files in one read-only program folder,
# commands on the path and a desktop entry. Per-user writable files (settings,
# "modem.ini", data files) go to the user's own locations at run time.
set(VARNIKA_INSTALL_DIR lib/varnika)
# Qt and the other libraries come from the system: no run path.
set_target_properties(varnika varnika-cli varnika-sim PROPERTIES INSTALL_RPATH "")
install(TARGETS varnika varnika-cli varnika-sim RUNTIME DESTINATION ${VARNIKA_INSTALL_DIR})
install(CODE "
  file(GLOB shipped \"${VARNIKA_PROGRAM_DIR}/*.dfc\" \"${VARNIKA_PROGRAM_DIR}/*.wzr\"
       \"${VARNIKA_PROGRAM_DIR}/*.html\" \"${VARNIKA_PROGRAM_DIR}/*.pol\" \"${VARNIKA_PROGRAM_DIR}/*.eng\"
       \"${VARNIKA_PROGRAM_DIR}/*.POL\" \"${VARNIKA_PROGRAM_DIR}/*.ENG\")
  file(INSTALL \${shipped} DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${VARNIKA_INSTALL_DIR}\")
  if(EXISTS \"${VARNIKA_PROGRAM_DIR}/dane\")
    file(INSTALL \"${VARNIKA_PROGRAM_DIR}/dane\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${VARNIKA_INSTALL_DIR}\")
  endif()
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  foreach(cmd varnika varnika-cli varnika-sim)
    file(CREATE_LINK ../${VARNIKA_INSTALL_DIR}/\${cmd} \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/\${cmd}\" SYMBOLIC)
  endforeach()
")
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/varnika.desktop DESTINATION share/applications)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varnika)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Norba")
set(CPACK_PACKAGE_CONTACT "Norba service <service@norba.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Service program for the ZP5, ZP6 and ZP10 alarm panels and their side devices")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
