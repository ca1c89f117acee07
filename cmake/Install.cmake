# The installation, as a Linux desktop program is installed (cmake --install build --prefix DIR), and the
# Debian package made from it by CPack (tools/dev.sh package):
#
#   bin/kr7, bin/kr7calc                      the program and the calculation harness
#   share/kr7/                                the data folder, only read (the program finds it as
#                                             ../share/kr7 beside its bin folder)
#   share/doc/kr7/                            the manual, one PDF per language, and the licence
#   share/applications/kr7.desktop            the program's entry in the desktop's menu, opening .kr7 files
#   share/mime/packages/kr7-project.xml       the project file's type: *.kr7 and the file's own header
#   share/icons/hicolor/<n>x<n>/...           the program's icon and the project file's icon
include(GNUInstallDirs)

# The icons are drawn by the build (app/desktop/make_icons.cpp), in the sizes of the hicolor theme.
add_executable(make_icons "${CMAKE_SOURCE_DIR}/app/desktop/make_icons.cpp")
target_link_libraries(make_icons PRIVATE Qt6::Gui)
set(KR7_ICON_THEME "${CMAKE_BINARY_DIR}/icons/hicolor")
set(KR7_ICONS_STAMP "${CMAKE_BINARY_DIR}/icons/.drawn")
add_custom_command(OUTPUT "${KR7_ICONS_STAMP}"
  COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:make_icons> "${KR7_ICON_THEME}"
  COMMAND "${CMAKE_COMMAND}" -E touch "${KR7_ICONS_STAMP}"
  DEPENDS make_icons
  COMMENT "Drawing the program's icons"
  VERBATIM)
add_custom_target(kr7_icons ALL DEPENDS "${KR7_ICONS_STAMP}")

set(KR7_READ_ONLY_FILE OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(KR7_FOLDER OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS kr7 kr7calc RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# The data folder as the build lays it beside the program, without the manual's sources (the manual
# itself goes to the documentation folder) and the build's time stamps of made files.
install(DIRECTORY "${CMAKE_BINARY_DIR}/bin/data/" DESTINATION "${CMAKE_INSTALL_DATADIR}/kr7"
  FILE_PERMISSIONS ${KR7_READ_ONLY_FILE} DIRECTORY_PERMISSIONS ${KR7_FOLDER}
  PATTERN "Manual" EXCLUDE
  PATTERN ".generated" EXCLUDE
  PATTERN ".detailed" EXCLUDE)
install(FILES "${CMAKE_BINARY_DIR}/bin/data/Manual/kr7_manual Svenska.PDF"
              "${CMAKE_BINARY_DIR}/bin/data/Manual/kr7_manual English.PDF"
  DESTINATION "${CMAKE_INSTALL_DOCDIR}" PERMISSIONS ${KR7_READ_ONLY_FILE})
install(FILES "${CMAKE_SOURCE_DIR}/app/desktop/copyright" DESTINATION "${CMAKE_INSTALL_DOCDIR}"
  PERMISSIONS ${KR7_READ_ONLY_FILE})
install(FILES "${CMAKE_SOURCE_DIR}/app/desktop/kr7.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications"
  PERMISSIONS ${KR7_READ_ONLY_FILE})
install(FILES "${CMAKE_SOURCE_DIR}/app/desktop/kr7-project.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages"
  PERMISSIONS ${KR7_READ_ONLY_FILE})
install(DIRECTORY "${KR7_ICON_THEME}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons"
  FILE_PERMISSIONS ${KR7_READ_ONLY_FILE} DIRECTORY_PERMISSIONS ${KR7_FOLDER})

# The Debian package. Its dependencies are those of the binaries' shared libraries (dpkg-shlibdeps),
# and the fonts whose widths the printed pages are laid out for. The desktop's MIME and menu databases
# and the icon cache are brought up to date by the file triggers of Debian's own shared-mime-info,
# desktop-file-utils and icon-cache packages when the package's files come or go, as Debian does it for
# every package: the package runs no scripts of its own.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kr7)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Tallbacken Data AB")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "energy use, heating and cooling power of one building")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "KR7 calculates the yearly energy balance of one building, hour by hour over\n"
    "the year, from its site and climate, envelope, use, ventilation and heat\n"
    "production, and checks it against the Swedish building regulations, the\n"
    "passive-house criteria and its economy. It is made for building-services\n"
    "and energy engineers.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tallbacken Data AB <kr7@tallbacken.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-liberation (>= 1:2)")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
# The package is made for the distribution it is built on; its revision names it (1~deb12, 1~deb13).
set(KR7_PACKAGE_RELEASE 1)
if(EXISTS /etc/os-release)
  file(STRINGS /etc/os-release KR7_OS_ID REGEX "^ID=")
  file(STRINGS /etc/os-release KR7_OS_VERSION REGEX "^VERSION_ID=")
  string(REGEX REPLACE "^ID=\"?([^\"]*)\"?$" "\\1" KR7_OS_ID "${KR7_OS_ID}")
  string(REGEX REPLACE "^VERSION_ID=\"?([^\"]*)\"?$" "\\1" KR7_OS_VERSION "${KR7_OS_VERSION}")
  if(KR7_OS_ID STREQUAL "debian" AND KR7_OS_VERSION MATCHES "^[0-9]+$")
    set(KR7_PACKAGE_RELEASE "1~deb${KR7_OS_VERSION}")
  endif()
endif()
set(CPACK_DEBIAN_PACKAGE_RELEASE "${KR7_PACKAGE_RELEASE}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)
