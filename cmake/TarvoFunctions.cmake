# Functions shared by the targets' own CMakeLists.txt files. No targets are defined here.

# Copies a folder next to the programs in the build tree, so a freshly built program finds it
# as an installed one does. The target is rebuilt whenever a file in the folder changes.
function(tarvo_copy_beside_programs target folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*)
  get_filename_component(name ${folder} NAME)
  add_custom_target(${target} ALL
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${folder} ${TARVO_BIN_DIR}/${name}
    DEPENDS ${files}
    COMMENT "Copying ${name} beside the programs")
endfunction()

# One GoogleTest binary for a layer's tests. Its tests are found by running it at build time;
# the window tests need the offscreen platform then too, which their main() sets itself.
#   tarvo_add_test_binary(NAME SOURCES... LIBRARIES... [ENVIRONMENT ...])
function(tarvo_add_test_binary name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE
    TARVO_SOURCE_DIR="${CMAKE_SOURCE_DIR}" TARVO_BIN_DIR="${TARVO_BIN_DIR}")
  add_dependencies(${name} tarvo_language_files tarvo_examples)
  if(ARG_ENVIRONMENT)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
  endif()
endfunction()
