# Mirrors SRC into DST, copying only files whose time stamp changed (file(COPY) skips unchanged files).
if(NOT IS_DIRECTORY "${SRC}")
  message(FATAL_ERROR "The data folder '${SRC}' is missing.")
endif()
file(MAKE_DIRECTORY "${DST}")
file(GLOB children LIST_DIRECTORIES true "${SRC}/*")
foreach(child IN LISTS children)
  file(COPY "${child}" DESTINATION "${DST}")
endforeach()
