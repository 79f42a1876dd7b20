# Start-up and shut-down, the splash window, and the help and about windows. Included by
# Gui.cmake after the windows' library is defined.

# The window pictures: the logos, the author's picture and the three help pictures.
qt_add_resources(TARVO_WINDOW_PICTURES ${CMAKE_SOURCE_DIR}/resources/app.qrc)
target_sources(tarvo_gui PRIVATE
  ${CMAKE_SOURCE_DIR}/app/AboutContent.cpp ${CMAKE_SOURCE_DIR}/app/AboutForm.cpp
  ${CMAKE_SOURCE_DIR}/app/HelpForm.cpp ${CMAKE_SOURCE_DIR}/app/InitForm.cpp
  ${CMAKE_SOURCE_DIR}/app/Startup.cpp
  ${CMAKE_SOURCE_DIR}/editor/MainFormClose.cpp ${CMAKE_SOURCE_DIR}/editor/MainFormHelp.cpp
  ${TARVO_WINDOW_PICTURES})

add_executable(tarvo_startup_tests
  ${CMAKE_SOURCE_DIR}/tests/gui/GuiTestMain.cpp ${CMAKE_SOURCE_DIR}/tests/gui/GuiSupport.cpp
  ${CMAKE_SOURCE_DIR}/tests/gui/StartupTest.cpp ${CMAKE_SOURCE_DIR}/tests/gui/CloseTest.cpp
  ${CMAKE_SOURCE_DIR}/tests/gui/HelpAboutTest.cpp)
set_target_properties(tarvo_startup_tests PROPERTIES AUTOMOC ON)
target_link_libraries(tarvo_startup_tests PRIVATE tarvo_gui Qt6::Test GTest::gtest)
target_compile_definitions(tarvo_startup_tests PRIVATE TARVO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
add_dependencies(tarvo_startup_tests tarvo_language_files)
gtest_discover_tests(tarvo_startup_tests DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)

# The real program started twice from a copy of its folder under a virtual X server, driven
# by keys like a pupil would: the language chosen before a close is there after the next start.
find_program(TARVO_XVFB Xvfb)
find_program(TARVO_XDOTOOL xdotool)
if(TARVO_XVFB AND TARVO_XDOTOOL)
  add_test(NAME LanguagePersistsAcrossStarts
    COMMAND ${CMAKE_SOURCE_DIR}/tests/gui/language_persists.sh $<TARGET_FILE:tarvo>)
  set_tests_properties(LanguagePersistsAcrossStarts PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE)
endif()

if(TARVO_BUILD_BENCHMARKS)
  add_executable(bench_startup ${CMAKE_SOURCE_DIR}/bench/gui/StartupBench.cpp)
  target_link_libraries(bench_startup PRIVATE tarvo_gui)
endif()
