# Run after a test executable is linked (cmake -P): lists its cases (--gtest_list_tests) and writes the
# ctest file of its test suites, one ctest test "<suite>.* (<executable>)" each that runs the suite's cases in one process
# (--gtest_filter=<suite>.*). cmake/Kr7.cmake, kr7_add_tests, explains why.
#
#   -DEXECUTABLE=<test program> -DOUTPUT=<ctest file> -DWORKING_DIRECTORY=<folder>
#   -DENVIRONMENT=<NAME=value|NAME=value...> -DCASE_COST=<hundredths of a second a case takes, which order
#   the run> -DCASE_TIMEOUT=<seconds each case beyond the first adds to the suite's two minutes>
#   -DFIXTURES=<the ctest fixtures the suites require>
foreach(v EXECUTABLE OUTPUT WORKING_DIRECTORY CASE_COST CASE_TIMEOUT FIXTURES)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "SuiteTests.cmake: ${v} is not set")
  endif()
endforeach()

execute_process(COMMAND "${EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKING_DIRECTORY}"
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result
  TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Listing the cases of ${EXECUTABLE} failed (${result}):\n${listing}\n${errors}")
endif()

# A parameter's value printed after a case may hold anything; only the names matter here.
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "[" "(" listing "${listing}")
string(REPLACE "]" ")" listing "${listing}")
string(REGEX REPLACE "\r?\n" ";" lines "${listing}")

set(suites "")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(cases_${suite} 0)
  elseif(line MATCHES "^  [^ ]" AND NOT suite STREQUAL "")
    math(EXPR cases_${suite} "${cases_${suite}} + 1")
  endif()
endforeach()
if(suites STREQUAL "")
  message(FATAL_ERROR "${EXECUTABLE} lists no test case:\n${listing}")
endif()

# The test's name carries the executable's: a suite of the same name in another executable (Reader,
# Diagrams) would otherwise share it, and with it whichever timeout and cost ctest read last, and a
# failure would not say which executable failed.
get_filename_component(executable_name "${EXECUTABLE}" NAME)
string(REPLACE "|" ";" environment "${ENVIRONMENT}")
set(content "# Made by cmake/SuiteTests.cmake from ${EXECUTABLE} --gtest_list_tests\n")
set(total 0)
foreach(suite IN LISTS suites)
  set(n ${cases_${suite}})
  math(EXPR total "${total} + ${n}")
  # A case that waits on a window nobody answers still ends the run: two minutes, and some more for
  # each further case of the suite.
  math(EXPR timeout "120 + ${CASE_TIMEOUT} * (${n} - 1)")
  math(EXPR cost "(${CASE_COST} * ${n} + 99) / 100")
  set(test "${suite}.* (${executable_name})")
  string(APPEND content
    "add_test([==[${test}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
    "set_tests_properties([==[${test}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==]"
    " ENVIRONMENT [==[${environment}]==] TIMEOUT ${timeout} COST ${cost}"
    " FIXTURES_REQUIRED [==[${FIXTURES}]==])\n")
endforeach()
list(LENGTH suites count)
string(APPEND content "# ${count} suites, ${total} cases\n")
file(WRITE "${OUTPUT}" "${content}")
