# The hardening flags of the distribution, as Debian builds its own packages with them: the flags that
# dpkg-buildflags gives with every hardening feature on (buffer-overflow checks of the C library's
# functions, stack protection, read-only relocations bound at start-up). The program, its tests and the
# packages are built with the same flags, so the tests run what the packages ship. Only the hardening
# flags are taken: the optimisation and debug levels stay the build type's, and the source paths in
# the binaries stay as cmake/Kr7.cmake maps them. The fuzz build (sanitizers) and a system without
# dpkg-buildflags build without them.
function(kr7_distribution_hardening)
  option(KR7_HARDENING "Build with the hardening flags of dpkg-buildflags" ON)
  if(NOT KR7_HARDENING OR KR7_FUZZ)
    return()
  endif()
  find_program(KR7_DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT KR7_DPKG_BUILDFLAGS)
    message(STATUS "Hardening: dpkg-buildflags not found (apt-get install dpkg-dev); built without")
    return()
  endif()
  set(taken)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            "${KR7_DPKG_BUILDFLAGS}" --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
    if(failed)
      message(STATUS "Hardening: dpkg-buildflags --get ${kind} failed; built without")
      return()
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    foreach(flag IN LISTS flags)
      if(kind STREQUAL "LDFLAGS")
        if(flag MATCHES "^-Wl,-z,(relro|now)$")
          add_link_options("${flag}")
          list(APPEND taken "${flag}")
        endif()
      elseif(flag MATCHES "^-D_FORTIFY_SOURCE=[0-9]+$")
        # The checks need an optimised build; a Debug build goes without them.
        add_compile_options("$<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:${flag}>")
        list(APPEND taken "${flag}")
      elseif(flag MATCHES "^-f(stack-protector(-strong)?|stack-clash-protection|cf-protection(=.*)?)$"
             OR flag MATCHES "^-mbranch-protection=.*$"
             OR flag STREQUAL "-Wformat" OR flag STREQUAL "-Werror=format-security")
        add_compile_options("${flag}")
        list(APPEND taken "${flag}")
      endif()
    endforeach()
  endforeach()
  list(JOIN taken " " taken)
  message(STATUS "Hardening: ${taken}")
endfunction()
