# Showing pupils where their program is: the running and failing line marks and the colours
# of the words in the editor. Included by Gui.cmake after the windows' library is defined.
target_sources(tarvo_gui PRIVATE
  ${CMAKE_SOURCE_DIR}/editor/LineMarks.cpp
  ${CMAKE_SOURCE_DIR}/editor/ProgramHighlighter.cpp
  ${CMAKE_SOURCE_DIR}/editor/MainFormMarks.cpp)

add_executable(tarvo_marks_tests
  ${CMAKE_SOURCE_DIR}/tests/gui/GuiTestMain.cpp ${CMAKE_SOURCE_DIR}/tests/gui/GuiSupport.cpp
  ${CMAKE_SOURCE_DIR}/tests/gui/MarksTest.cpp ${CMAKE_SOURCE_DIR}/tests/gui/MarksColoursTest.cpp)
target_link_libraries(tarvo_marks_tests PRIVATE tarvo_gui Qt6::Test GTest::gtest)
target_compile_definitions(tarvo_marks_tests PRIVATE TARVO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
add_dependencies(tarvo_marks_tests tarvo_language_files)
gtest_discover_tests(tarvo_marks_tests DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
