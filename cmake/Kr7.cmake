# Build helpers shared by every folder.

# find_package with a message that names the Debian package to install.
macro(kr7_require_package name debs)
  find_package(${name} QUIET ${ARGN})
  if(NOT ${name}_FOUND)
    message(FATAL_ERROR "${name} was not found. Install it with: apt-get install ${debs} (or run tools/dev.sh, which installs what is missing).")
  endif()
endmacro()

# What keeps a clean build and test quick on a small machine (two cores, no compiler cache):
#
# - Unity builds: each target compiles its sources in batches, one compile per batch instead of one per
#   file, so the precompiled header is loaded and the templates the files share are instantiated and
#   optimised once per batch. A file that cannot share a batch (a name of its own, at file scope, that
#   another file of the same target also defines) is marked with the source property
#   SKIP_UNITY_BUILD_INCLUSION in its folder's CMakeLists.txt. -DCMAKE_UNITY_BUILD=OFF compiles file by
#   file, -DCMAKE_UNITY_BUILD_BATCH_SIZE=<n> sets the files per batch of the libraries and the program,
#   -DKR7_TEST_UNITY_BATCH_SIZE=<n> (32; empty: the libraries' size) that of the test programs. Theirs
#   are twice as large: their code is not optimised, so a batch of 32 costs less than two of 16, each of
#   which loads the precompiled header (close to a second) and parses the same test and fixture headers
#   again.
# - A batch includes its files by their full path; __FILE__ then names them relative to the checkout, so
#   that a clone in another folder preprocesses to the same text and hits the compiler cache.
# - The linker: mold, else lld (both much quicker than ld.bfd on our static libraries), else the
#   compiler's own; KR7_LINKER chooses.
# - Debug information: the build the tests use (RelWithDebInfo) carries line tables only (-g1): a
#   backtrace names functions, files and lines, at a third less compile time and a fifth of the object
#   size of full debug information. A Debug build, or -DKR7_FULL_DEBUG_INFO=ON, has it all.
# - The autogen file of a target's moc output skips the precompiled header: for most targets it is empty,
#   and loading the header would cost it seconds.
# - The test programs' own code (the test cases, their fixtures and precompiled headers) is not optimised
#   (-O0) in the optimised builds: it is three fifths of all that is compiled, mostly assertions run once,
#   and the optimiser takes more than half of its compile time. The libraries the tests call, and so the
#   calculation the tests run and check, are the program's own (-O2). KR7_TEST_OPTIMIZATION chooses the
#   level (empty: the build type's own).
function(kr7_build_speed)
  set(CMAKE_UNITY_BUILD ON CACHE BOOL "Compile the sources of each target in batches")
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 16 CACHE STRING "Source files per batch of a unity build")
  add_compile_options("-fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=")
  # In a batch every file counts as included, and GCC then reports the test fixtures of a file's
  # anonymous namespace, which belong to that file alone, as if a header defined them.
  if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-subobject-linkage)
  endif()
  option(KR7_FULL_DEBUG_INFO "Full debug information in RelWithDebInfo builds (else line tables only)" OFF)
  if(NOT KR7_FULL_DEBUG_INFO)
    add_compile_options($<$<CONFIG:RelWithDebInfo>:-g1>)
  endif()
  _kr7_choose_linker()
  set(KR7_TEST_UNITY_BATCH_SIZE 32 CACHE STRING "Source files per batch of a unity build of a test program")
  set(KR7_TEST_OPTIMIZATION "-O0" CACHE STRING "Optimisation of the test programs' own code in optimised builds (empty: the build type's own)")
endfunction()

# The test programs' own optimisation level (see above), for a test target or a precompiled header of tests.
function(_kr7_test_code target)
  if(KR7_TEST_UNITY_BATCH_SIZE)
    set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE ${KR7_TEST_UNITY_BATCH_SIZE})
  endif()
  if(KR7_TEST_OPTIMIZATION)
    target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:${KR7_TEST_OPTIMIZATION}>)
    # The C library's buffer checks need an optimised build (it warns otherwise): the tests' own,
    # unshipped code goes without them.
    if(KR7_TEST_OPTIMIZATION STREQUAL "-O0")
      target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-U_FORTIFY_SOURCE>)
    endif()
  endif()
endfunction()

function(_kr7_choose_linker)
  set(KR7_LINKER "auto" CACHE STRING "The linker: auto (mold, else lld, else the compiler's own), mold, lld or default")
  set_property(CACHE KR7_LINKER PROPERTY STRINGS auto mold lld default)
  set(candidates ${KR7_LINKER})
  if(KR7_LINKER STREQUAL "auto")
    set(candidates mold lld)
  elseif(KR7_LINKER STREQUAL "default")
    set(candidates "")
  endif()
  include(CheckLinkerFlag)
  foreach(ld IN LISTS candidates)
    check_linker_flag(CXX "-fuse-ld=${ld}" KR7_LINKER_${ld}_WORKS)
    if(KR7_LINKER_${ld}_WORKS)
      add_link_options("-fuse-ld=${ld}")
      message(STATUS "Linker: ${ld}")
      return()
    endif()
  endforeach()
  if(NOT KR7_LINKER MATCHES "^(auto|default)$")
    message(FATAL_ERROR "The linker '${KR7_LINKER}' does not work with ${CMAKE_CXX_COMPILER}; install it (apt-get install ${KR7_LINKER}) or choose -DKR7_LINKER=auto.")
  endif()
  message(STATUS "Linker: the compiler's own (install mold or lld for quicker links)")
endfunction()

# The autogen file that compiles a target's moc output (see above).
function(_kr7_moc_without_pch target)
  set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp"
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# The libraries that must run without a window: they link Qt Core and nothing that draws.
set_property(GLOBAL PROPERTY KR7_HEADLESS_TARGETS "")

# Precompiled headers: one set of Qt Core and standard headers for the libraries that run without a
# window, and the same plus Qt Widgets for the rest; the tests' sets add GoogleTest. Each set is compiled
# once, in a target of its own, and every library and test reuses the one that fits it (the compile
# flags of all our targets match).
option(KR7_PCH "Precompile the Qt headers the libraries share" ON)
set(KR7_PCH_CORE_HEADERS
  <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <string> <utility> <vector>
  <QByteArray> <QCoreApplication> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QLocale>
  <QMap> <QObject> <QSaveFile> <QString> <QStringList> <QTextStream> <QVariant>)
set(KR7_PCH_WIDGETS_HEADERS
  ${KR7_PCH_CORE_HEADERS}
  <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QFrame> <QGridLayout> <QGroupBox> <QHBoxLayout>
  <QLabel> <QLineEdit> <QListWidget> <QMainWindow> <QMenu> <QMenuBar> <QPainter> <QPushButton> <QRadioButton>
  <QVBoxLayout> <QWidget>)

function(kr7_make_pch_targets)
  if(NOT KR7_PCH)
    return()
  endif()
  foreach(kind core widgets)
    add_library(kr7_pch_${kind} STATIC "${CMAKE_SOURCE_DIR}/cmake/pch.cpp")
    set_target_properties(kr7_pch_${kind} PROPERTIES AUTOMOC OFF)
    string(TOUPPER "${kind}" upper)
    target_precompile_headers(kr7_pch_${kind} PRIVATE ${KR7_PCH_${upper}_HEADERS})
  endforeach()
  target_link_libraries(kr7_pch_core PRIVATE Qt6::Core)
  target_link_libraries(kr7_pch_widgets PRIVATE Qt6::Widgets)
  if(KR7_TESTS)
    foreach(kind core widgets)
      add_library(kr7_pch_test_${kind} STATIC "${CMAKE_SOURCE_DIR}/cmake/pch.cpp")
      set_target_properties(kr7_pch_test_${kind} PROPERTIES AUTOMOC OFF)
      string(TOUPPER "${kind}" upper)
      target_precompile_headers(kr7_pch_test_${kind} PRIVATE ${KR7_PCH_${upper}_HEADERS} <gtest/gtest.h>)
      _kr7_test_code(kr7_pch_test_${kind})
      target_link_libraries(kr7_pch_test_${kind} PRIVATE GTest::gtest)
    endforeach()
    target_link_libraries(kr7_pch_test_core PRIVATE Qt6::Core)
    target_link_libraries(kr7_pch_test_widgets PRIVATE Qt6::Widgets)
  endif()
endfunction()

# The entry of the test executables (tools/testing/test_main.cpp), compiled once for those without windows
# and once for those with.
function(kr7_make_test_entries)
  if(NOT KR7_TESTS)
    return()
  endif()
  foreach(kind core widgets)
    add_library(kr7_test_main_${kind} STATIC "${CMAKE_SOURCE_DIR}/tools/testing/test_main.cpp")
    set_target_properties(kr7_test_main_${kind} PROPERTIES AUTOMOC OFF)
    target_include_directories(kr7_test_main_${kind} PRIVATE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(kr7_test_main_${kind} PRIVATE kr7_testing GTest::gtest)
    _kr7_test_code(kr7_test_main_${kind})
    kr7_use_pch(kr7_test_main_${kind} test_${kind})
  endforeach()
  target_link_libraries(kr7_test_main_core PRIVATE Qt6::Core)
  target_compile_definitions(kr7_test_main_widgets PRIVATE KR7_TEST_WIDGETS)
  target_link_libraries(kr7_test_main_widgets PRIVATE Qt6::Widgets)
  _kr7_add_shipped_data_check()
endfunction()

# kr7_use_pch(<target> core|widgets|test_core|test_widgets)
function(kr7_use_pch target kind)
  if(KR7_PCH)
    target_precompile_headers(${target} REUSE_FROM kr7_pch_${kind})
  endif()
endfunction()

# kr7_add_library(<name> SOURCES ... LIBS ...)
# A library under core/ (but core/ui), model/, project/, engine/, rules/, economy/ or runs/ is headless.
function(kr7_add_library name)
  cmake_parse_arguments(A "HEADLESS" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  _kr7_moc_without_pch(${name})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  if(A_HEADLESS OR (rel MATCHES "^(core|model|project|engine|rules|economy|runs)(/|$)" AND NOT rel MATCHES "^core/ui(/|$)"))
    set_property(GLOBAL APPEND PROPERTY KR7_HEADLESS_TARGETS ${name})
    kr7_use_pch(${name} core)
  else()
    kr7_use_pch(${name} widgets)
  endif()
endfunction()

# kr7_add_subfolders(<prefix> [EXCLUDE sub...]): adds every subfolder that has a CMakeLists.txt, and an
# interface library <prefix> that links the subfolders' libraries, named <prefix>_<subfolder>, but those
# of the EXCLUDE list (core/ui is built here but is no part of the headless kr7_core).
function(kr7_add_subfolders prefix)
  cmake_parse_arguments(A "" "" "EXCLUDE" ${ARGN})
  file(GLOB subs LIST_DIRECTORIES true RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT subs)
  add_library(${prefix} INTERFACE)
  foreach(sub IN LISTS subs)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${sub}/CMakeLists.txt")
      add_subdirectory(${sub})
      if(TARGET ${prefix}_${sub} AND NOT sub IN_LIST A_EXCLUDE)
        target_link_libraries(${prefix} INTERFACE ${prefix}_${sub})
      endif()
    endif()
  endforeach()
endfunction()

# kr7_add_tests(<name> [WIDGETS] [LOCALES <locale>...] [LOCALE_SHARDS <n>] [CASE_COST <n>] SOURCES ... LIBS ...):
# one GoogleTest executable, each test suite a ctest test (_kr7_add_suite_tests). Window tests run on the
# offscreen platform.
# The cases run under the locale of the test command (tools/dev.sh test sets C) suite by suite, and the whole
# executable runs once more under each of KR7_TEST_LOCALES (Swedish and English: the decimal comma with a
# no-break space between thousands, and the decimal point with a comma; one without windows under the
# first only), or of its own LOCALES, as
# <name>.<locale>, in one process (the cases start as in a process of their own,
# tools/testing/test_main.cpp): a case that holds only under C, or a number a window writes and reads in
# two ways, fails there. A large executable runs in LOCALE_SHARDS parts (<name>.<locale>.<part>), which
# start before the single cases (their COST), so that no one of them holds the end of the run up.
set(KR7_TEST_LOCALES "sv_SE.UTF-8;en_US.UTF-8" CACHE STRING "The locales every test executable runs under besides the test command's own")
function(kr7_add_tests name)
  if(NOT KR7_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "WIDGETS" "LOCALE_SHARDS;CASE_COST" "LOCALES;SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  _kr7_moc_without_pch(${name})
  _kr7_test_code(${name})
  target_link_libraries(${name} PRIVATE ${A_LIBS} kr7_testing GTest::gtest GTest::gmock)
  if(A_WIDGETS)
    target_compile_definitions(${name} PRIVATE KR7_TEST_WIDGETS)
    target_link_libraries(${name} PRIVATE kr7_test_main_widgets Qt6::Widgets)
    kr7_use_pch(${name} test_widgets)
  else()
    target_link_libraries(${name} PRIVATE kr7_test_main_core)
    kr7_use_pch(${name} test_core)
  endif()
  add_dependencies(${name} kr7_data)
  if(NOT A_CASE_COST)
    set(A_CASE_COST 5)
  endif()
  _kr7_add_suite_tests(${name} ${A_CASE_COST} "QT_QPA_PLATFORM=offscreen|KR7_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  set(shards 1)
  if(A_LOCALE_SHARDS)
    set(shards ${A_LOCALE_SHARDS})
  endif()
  math(EXPR last "${shards} - 1")
  # Without windows an executable shows no box: it runs under the first of the locales only (Swedish), where
  # a number written or read by the C library or a locale's conversion would differ from C.
  set(locales ${KR7_TEST_LOCALES})
  if(A_LOCALES)
    set(locales ${A_LOCALES})
  elseif(NOT A_WIDGETS)
    list(GET KR7_TEST_LOCALES 0 locales)
  endif()
  foreach(locale IN LISTS locales)
    foreach(part RANGE 0 ${last})
      set(test "${name}.${locale}")
      set(environment "LC_ALL=${locale};LANG=${locale};KR7_TEST_LOCALE=${locale};QT_QPA_PLATFORM=offscreen;KR7_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
      if(shards GREATER 1)
        set(test "${test}.${part}")
        list(APPEND environment "GTEST_TOTAL_SHARDS=${shards}" "GTEST_SHARD_INDEX=${part}")
      endif()
      add_test(NAME ${test} COMMAND ${name} --gtest_brief=1 WORKING_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
      set_tests_properties(${test} PROPERTIES ENVIRONMENT "${environment}" LABELS locale TIMEOUT 600 COST ${shards}0
                           FIXTURES_REQUIRED kr7_shipped_data)
    endforeach()
  endforeach()
endfunction()

# The tests get the shipped data folder beside them (bin/data) as links to one copy of it that each test
# process makes (kr7::testing::copyShippedData), and never write into it; a test that did would change
# what every later test and run reads. ctest records the folder before the first of them and fails the
# run, naming what changed, when it is not the same after the last (tools/testing/shipped_data.sh).
function(_kr7_add_shipped_data_check)
  set(script "${CMAKE_SOURCE_DIR}/tools/testing/shipped_data.sh")
  set(record "${CMAKE_BINARY_DIR}/shipped_data.txt")
  add_test(NAME kr7_shipped_data_record COMMAND sh "${script}" record "${CMAKE_BINARY_DIR}/bin/data" "${record}")
  add_test(NAME kr7_shipped_data_unchanged COMMAND sh "${script}" check "${CMAKE_BINARY_DIR}/bin/data" "${record}")
  set_tests_properties(kr7_shipped_data_record PROPERTIES FIXTURES_SETUP kr7_shipped_data TIMEOUT 120)
  set_tests_properties(kr7_shipped_data_unchanged PROPERTIES FIXTURES_CLEANUP kr7_shipped_data TIMEOUT 120)
endfunction()

# The ctest tests of the cases of a test executable under the test command's locale: one test
# "<suite>.* (<executable>)" for each test suite, which runs the suite's cases in one process
# (--gtest_filter=<suite>.*), listed by cmake/SuiteTests.cmake once the executable is linked. A process for each case started Qt, loaded the
# fonts and the test entry over again some 6000 times, a tenth of the test command's time; the cases
# still start as in a process of their own (tools/testing/test_main.cpp), and a failing case is named by
# its own name in the output ctest shows for its suite ("[  FAILED  ] Suite.Case"). One case alone:
# bin/<executable> --gtest_filter=Suite.Case. <case_cost>: the hundredths of a second a case takes, which
# start the long suites first.
function(_kr7_add_suite_tests name case_cost environment)
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites")
  add_custom_command(TARGET ${name} POST_BUILD
    BYPRODUCTS "${base}.cmake"
    COMMAND "${CMAKE_COMMAND}" "-DEXECUTABLE=$<TARGET_FILE:${name}>" "-DOUTPUT=${base}.cmake"
            "-DWORKING_DIRECTORY=${CMAKE_BINARY_DIR}/bin" "-DENVIRONMENT=${environment}"
            "-DCASE_COST=${case_cost}" -DCASE_TIMEOUT=10 -DFIXTURES=kr7_shipped_data
            -P "${CMAKE_SOURCE_DIR}/cmake/SuiteTests.cmake"
    VERBATIM)
  file(WRITE "${base}_include.cmake"
    "if(EXISTS \"${base}.cmake\")\n"
    "  include(\"${base}.cmake\")\n"
    "else()\n"
    "  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
endfunction()

# kr7_add_xcb_tests(<name> SOURCES ... LIBS ...): window tests of what the offscreen platform cannot show
# (the clipboard, keyboard focus, modal boxes, stacking), on the xcb platform on a virtual X display with
# a window manager. The display is a test fixture (tools/testing/xcb_display.sh) that ctest starts before
# the first of them and ends after the last; they share it one at a time (a box that takes the keyboard
# would take it from another test's window), and run beside every other test. Label: xcb.
function(kr7_add_xcb_tests name)
  if(NOT KR7_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  _kr7_moc_without_pch(${name})
  _kr7_test_code(${name})
  target_compile_definitions(${name} PRIVATE KR7_TEST_WIDGETS)
  target_link_libraries(${name} PRIVATE ${A_LIBS} kr7_testing GTest::gtest GTest::gmock kr7_test_main_widgets
                        Qt6::Widgets)
  kr7_use_pch(${name} test_widgets)
  add_dependencies(${name} kr7_data)
  set(display "${CMAKE_BINARY_DIR}/xcb-display")
  if(NOT TEST kr7_xcb_display_start)
    add_test(NAME kr7_xcb_display_start COMMAND sh "${CMAKE_SOURCE_DIR}/tools/testing/xcb_display.sh" start "${display}")
    add_test(NAME kr7_xcb_display_stop COMMAND sh "${CMAKE_SOURCE_DIR}/tools/testing/xcb_display.sh" stop "${display}")
    # The display's start and end need the shipped data check's record (kr7_shipped_data): the check then
    # waits for the end of the display, and so for the last of the tests on it, which cannot require
    # it themselves (below); without that it could run while they still ran, and miss what one wrote.
    set_tests_properties(kr7_xcb_display_start PROPERTIES FIXTURES_SETUP kr7_xcb FIXTURES_REQUIRED kr7_shipped_data
                         LABELS xcb TIMEOUT 60)
    set_tests_properties(kr7_xcb_display_stop PROPERTIES FIXTURES_CLEANUP kr7_xcb FIXTURES_REQUIRED kr7_shipped_data
                         LABELS xcb TIMEOUT 60)
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY "${CMAKE_BINARY_DIR}/bin"
    # One variable: the list of a discovered test's properties keeps only the first of several. The test
    # entry turns it into the xcb platform on that display.
    PROPERTIES ENVIRONMENT "KR7_XCB_DISPLAY_FILE=${display}/display"
               FIXTURES_REQUIRED kr7_xcb RESOURCE_LOCK kr7_xcb_display LABELS xcb TIMEOUT 120
    DISCOVERY_TIMEOUT 60)
endfunction()

# Copies data/ next to the executables, file by file and only what changed.
function(kr7_copy_data)
  add_custom_target(kr7_data ALL
    COMMAND "${CMAKE_COMMAND}" "-DSRC=${CMAKE_SOURCE_DIR}/data" "-DDST=${CMAKE_BINARY_DIR}/bin/data"
            -P "${CMAKE_SOURCE_DIR}/cmake/CopyData.cmake"
    COMMENT "Copying data/ next to the program"
    VERBATIM)
endfunction()

# Walks what a target links, through every static library of ours.
function(_kr7_collect_links target out)
  set(seen "${${out}}")
  get_target_property(libs ${target} LINK_LIBRARIES)
  get_target_property(ilibs ${target} INTERFACE_LINK_LIBRARIES)
  foreach(lib IN LISTS libs ilibs)
    if(NOT lib OR lib MATCHES "-NOTFOUND$" OR lib IN_LIST seen)
      continue()
    endif()
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
    list(APPEND seen "${lib}")
    if(TARGET ${lib} AND NOT lib MATCHES "^Qt6::")
      _kr7_collect_links(${lib} seen)
    endif()
  endforeach()
  set(${out} "${seen}" PARENT_SCOPE)
endfunction()

# Fails the configuration when a headless library links anything that draws.
function(kr7_check_headless)
  get_property(targets GLOBAL PROPERTY KR7_HEADLESS_TARGETS)
  foreach(t IN LISTS targets)
    set(links "")
    _kr7_collect_links(${t} links)
    foreach(l IN LISTS links)
      if(l MATCHES "^Qt6?::(Gui|Widgets|PrintSupport|Charts|OpenGL|OpenGLWidgets|Svg|SvgWidgets)$")
        message(FATAL_ERROR "Layering: the headless library '${t}' links ${l}. Only app/, input/, results/, output/ and core/ui may use Qt Gui or Widgets.")
      endif()
    endforeach()
  endforeach()
endfunction()

# kr7_folder_library(<name> [WIDGETS_TESTS] LIBS ... [TEST_LIBS ...])
# The library of one folder: every .cpp of the folder but the tests; the tests (*_test.cpp) form
# <name>_tests. New files are picked up without editing this folder's CMakeLists.txt.
function(kr7_folder_library name)
  cmake_parse_arguments(A "WIDGETS_TESTS" "" "LIBS;TEST_LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  file(GLOB tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp")
  if(tests)
    list(REMOVE_ITEM sources ${tests})
  endif()
  if(sources)
    kr7_add_library(${name} SOURCES ${sources} LIBS ${A_LIBS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${A_LIBS})
  endif()
  if(tests)
    if(A_WIDGETS_TESTS)
      kr7_add_tests(${name}_tests WIDGETS SOURCES ${tests} LIBS ${name} ${A_TEST_LIBS})
    else()
      kr7_add_tests(${name}_tests SOURCES ${tests} LIBS ${name} ${A_TEST_LIBS})
    endif()
  endif()
endfunction()
