# One layer of the game: a static library of every .cpp under its folders
# (new files and subfolders build without a CMake edit), linked only to the
# layers below it. Component types register themselves by name from static
# initialisers that no code references (layouts name them), so every user gets
# the layer's archive whole: the real library is <name>_archive and <name> is
# the interface everyone links.
function(hemline_layer name)
  cmake_parse_arguments(ARG "" "" "DIRS;LINKS" ${ARGN})
  hemline_sources(sources ${ARG_DIRS})
  add_library(${name}_archive STATIC ${sources} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  target_include_directories(${name}_archive PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name}_archive PUBLIC ${ARG_LINKS})
  hemline_warnings(${name}_archive)
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_archive>")
endfunction()
