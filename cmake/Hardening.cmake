# Hardening: long runs through the real window, damaged program and language files, and the
# real program seen working under a virtual X server. Included by Gui.cmake after the windows'
# library is defined.
add_executable(tarvo_hardening_tests
  ${CMAKE_SOURCE_DIR}/tests/gui/GuiTestMain.cpp ${CMAKE_SOURCE_DIR}/tests/gui/GuiSupport.cpp
  ${CMAKE_SOURCE_DIR}/tests/gui/EditingFixture.cpp
  ${CMAKE_SOURCE_DIR}/tests/gui/LongRunTest.cpp ${CMAKE_SOURCE_DIR}/tests/gui/BadFilesTest.cpp)
target_link_libraries(tarvo_hardening_tests PRIVATE tarvo_gui Qt6::Test GTest::gtest)
# The shipped languages as the build tree holds them beside the program.
target_compile_definitions(tarvo_hardening_tests PRIVATE TARVO_BIN_DIR="${TARVO_BIN_DIR}")
add_dependencies(tarvo_hardening_tests tarvo_language_files)
gtest_discover_tests(tarvo_hardening_tests DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)

# The real program in a real window: screenshots after start-up and after a short run. The
# script starts its own X server and skips (77) only where there is no Xvfb to start.
add_test(NAME RealWindowShowsTheFieldAndTheRun
  COMMAND sh ${CMAKE_SOURCE_DIR}/tests/x11/real_window.sh $<TARGET_FILE:tarvo>)
set_tests_properties(RealWindowShowsTheFieldAndTheRun PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)

if(TARVO_BUILD_BENCHMARKS)
  add_executable(bench_long_run ${CMAKE_SOURCE_DIR}/bench/gui/LongRunBench.cpp
    ${CMAKE_SOURCE_DIR}/tests/gui/GuiSupport.cpp)
  target_link_libraries(bench_long_run PRIVATE tarvo_gui)
endif()
