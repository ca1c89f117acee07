# The installation, as a Linux desktop program is installed (cmake --install build --prefix DIR), and the
# Debian packages made from it by CPack (tools/dev.sh package): kr7 holds the program, kr7-data (the same
# on every architecture) its data.
#
#   bin/kr7, bin/kr7calc                      the program and the calculation harness (kr7)
#   share/kr7/                                the data folder, only read (the program finds it as
#                                             ../share/kr7 beside its bin folder) (kr7-data)
#   share/doc/kr7/                            the manual, one PDF per language, the licence and the
#                                             package's change log (kr7)
#   share/doc/kr7-data/                       the licence and change log of kr7-data
#   share/man/man1/kr7.1.gz, kr7calc.1.gz     the manual pages of the two programs (kr7)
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

# The package's revision names the distribution it is made for (1~deb12, 1~deb13): the change log
# says it.
set(KR7_PACKAGE_RELEASE 1)
set(KR7_DEB_DISTRIBUTION unstable)
set(KR7_DEB_SYSTEM "Debian")
if(EXISTS /etc/os-release)
  file(STRINGS /etc/os-release KR7_OS_ID REGEX "^ID=")
  file(STRINGS /etc/os-release KR7_OS_VERSION REGEX "^VERSION_ID=")
  file(STRINGS /etc/os-release KR7_OS_CODENAME REGEX "^VERSION_CODENAME=")
  string(REGEX REPLACE "^ID=\"?([^\"]*)\"?$" "\\1" KR7_OS_ID "${KR7_OS_ID}")
  string(REGEX REPLACE "^VERSION_ID=\"?([^\"]*)\"?$" "\\1" KR7_OS_VERSION "${KR7_OS_VERSION}")
  string(REGEX REPLACE "^VERSION_CODENAME=\"?([^\"]*)\"?$" "\\1" KR7_OS_CODENAME "${KR7_OS_CODENAME}")
  if(KR7_OS_ID STREQUAL "debian" AND KR7_OS_VERSION MATCHES "^[0-9]+$")
    set(KR7_PACKAGE_RELEASE "1~deb${KR7_OS_VERSION}")
    set(KR7_DEB_SYSTEM "Debian ${KR7_OS_VERSION}")
    if(KR7_OS_CODENAME MATCHES "^[a-z]+$")
      set(KR7_DEB_DISTRIBUTION "${KR7_OS_CODENAME}")
    endif()
  endif()
endif()
set(KR7_DEB_VERSION "${PROJECT_VERSION}-${KR7_PACKAGE_RELEASE}")

# The manual pages and the change log as Debian ships them: compressed at the highest level, without the
# time stamp of the moment they were made, so that two builds give the same files.
find_program(KR7_GZIP gzip REQUIRED)
set(KR7_DEB_FOLDER "${CMAKE_BINARY_DIR}/debian")
configure_file("${CMAKE_SOURCE_DIR}/app/desktop/changelog.in" "${KR7_DEB_FOLDER}/changelog.Debian" @ONLY)
set(KR7_DEB_FILES)
foreach(source IN ITEMS "${CMAKE_SOURCE_DIR}/app/desktop/kr7.1" "${CMAKE_SOURCE_DIR}/tools/kr7calc/kr7calc.1"
                        "${KR7_DEB_FOLDER}/changelog.Debian")
  get_filename_component(name "${source}" NAME)
  add_custom_command(OUTPUT "${KR7_DEB_FOLDER}/${name}.gz"
    COMMAND "${KR7_GZIP}" -9nc "${source}" > "${KR7_DEB_FOLDER}/${name}.gz"
    DEPENDS "${source}"
    COMMENT "Compressing ${name}")
  list(APPEND KR7_DEB_FILES "${KR7_DEB_FOLDER}/${name}.gz")
endforeach()
add_custom_target(kr7_debian_files ALL DEPENDS ${KR7_DEB_FILES})

install(TARGETS kr7 kr7calc RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT program)
# The data folder as the build lays it beside the program, without the manual's sources (the manual
# itself goes to the documentation folder) and the build's time stamps of made files.
install(DIRECTORY "${CMAKE_BINARY_DIR}/bin/data/" DESTINATION "${CMAKE_INSTALL_DATADIR}/kr7" COMPONENT data
  FILE_PERMISSIONS ${KR7_READ_ONLY_FILE} DIRECTORY_PERMISSIONS ${KR7_FOLDER}
  PATTERN "Manual" EXCLUDE
  PATTERN ".generated" EXCLUDE
  PATTERN ".detailed" EXCLUDE)
install(FILES "${CMAKE_BINARY_DIR}/bin/data/Manual/kr7_manual Svenska.PDF"
              "${CMAKE_BINARY_DIR}/bin/data/Manual/kr7_manual English.PDF"
  DESTINATION "${CMAKE_INSTALL_DOCDIR}" COMPONENT program PERMISSIONS ${KR7_READ_ONLY_FILE})
# Each package carries its own licence and change log.
foreach(component_package IN ITEMS "program;kr7" "data;kr7-data")
  list(GET component_package 0 component)
  list(GET component_package 1 package)
  install(FILES "${CMAKE_SOURCE_DIR}/app/desktop/copyright" "${KR7_DEB_FOLDER}/changelog.Debian.gz"
    DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/${package}" COMPONENT ${component} PERMISSIONS ${KR7_READ_ONLY_FILE})
endforeach()
install(FILES "${KR7_DEB_FOLDER}/kr7.1.gz" "${KR7_DEB_FOLDER}/kr7calc.1.gz"
  DESTINATION "${CMAKE_INSTALL_MANDIR}/man1" COMPONENT program PERMISSIONS ${KR7_READ_ONLY_FILE})
install(FILES "${CMAKE_SOURCE_DIR}/app/desktop/kr7.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications"
  COMPONENT program PERMISSIONS ${KR7_READ_ONLY_FILE})
install(FILES "${CMAKE_SOURCE_DIR}/app/desktop/kr7-project.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages"
  COMPONENT program PERMISSIONS ${KR7_READ_ONLY_FILE})
install(DIRECTORY "${KR7_ICON_THEME}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons" COMPONENT program
  FILE_PERMISSIONS ${KR7_READ_ONLY_FILE} DIRECTORY_PERMISSIONS ${KR7_FOLDER})

# The Debian packages, one for each component: kr7 (the program) and kr7-data (its data, the same on
# every architecture), of the same version; kr7 needs kr7-data of exactly its own version. The
# program's dependencies are those of the binaries' shared libraries (dpkg-shlibdeps), and the fonts
# whose widths the printed pages are laid out for. The desktop's MIME and menu databases and the icon
# cache are brought up to date by the file triggers of Debian's own shared-mime-info,
# desktop-file-utils and icon-cache packages when the package's files come or go, as Debian does it for
# every package: the packages run no scripts of their own.
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program data)
set(CPACK_PACKAGE_NAME kr7)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Tallbacken Data AB")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tallbacken Data AB <kr7@tallbacken.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_RELEASE "${KR7_PACKAGE_RELEASE}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME kr7)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "kr7-data (= ${KR7_DEB_VERSION}), fonts-liberation2 | fonts-liberation (>= 1:2)")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
# The first line of a description is the package's summary.
string(CONCAT CPACK_DEBIAN_PROGRAM_DESCRIPTION
    "energy use, heating and cooling power of one building\n"
    "KR7 calculates the yearly energy balance of one building, hour by hour over\n"
    "the year, from its site and climate, envelope, use, ventilation and heat\n"
    "production, and checks it against the Swedish building regulations, the\n"
    "passive-house criteria and its economy. It is made for building-services\n"
    "and energy engineers.")

set(CPACK_DEBIAN_DATA_PACKAGE_NAME kr7-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_PACKAGE_SHLIBDEPS OFF)
string(CONCAT CPACK_DEBIAN_DATA_DESCRIPTION
    "energy use, heating and cooling power of one building (data)\n"
    "KR7 calculates the yearly energy balance of one building. This package\n"
    "holds the data the program only reads: its language files (Swedish and\n"
    "English), the material, window, people and heat-plant libraries, the\n"
    "climate files, the type buildings and the report templates.")
include(CPack)
