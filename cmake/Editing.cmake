# Command insertion, the condition dialog and the file commands of the main window. Included
# by Gui.cmake after the windows' library is defined.
target_sources(tarvo_gui PRIVATE
  ${CMAKE_SOURCE_DIR}/editor/ConditionForm.cpp
  ${CMAKE_SOURCE_DIR}/editor/MainFormInsert.cpp
  ${CMAKE_SOURCE_DIR}/editor/MainFormFiles.cpp)

add_executable(tarvo_editing_tests
  ${CMAKE_SOURCE_DIR}/tests/gui/GuiTestMain.cpp ${CMAKE_SOURCE_DIR}/tests/gui/GuiSupport.cpp
  ${CMAKE_SOURCE_DIR}/tests/gui/EditingFixture.cpp
  ${CMAKE_SOURCE_DIR}/tests/gui/InsertionTest.cpp ${CMAKE_SOURCE_DIR}/tests/gui/FileCommandsTest.cpp)
target_link_libraries(tarvo_editing_tests PRIVATE tarvo_gui Qt6::Test GTest::gtest)
add_dependencies(tarvo_editing_tests tarvo_language_files)
gtest_discover_tests(tarvo_editing_tests DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
