# The desktop program: Qt stands in for the windowing platform. Included by the top-level
# CMakeLists when TARVO_BUILD_GUI is on.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Test)

# The field picture without any window, for the desktop and for the headless runner's
# --png and --svg: Qt Gui only. It carries the built-in pictures (the actor, the digits, the
# tool-bar and menu images).
add_library(tarvo_field_painter STATIC
  field/FieldPainter.cpp field/FieldSvg.cpp resources/tarvo.qrc)
set_target_properties(tarvo_field_painter PROPERTIES AUTORCC ON)
target_link_libraries(tarvo_field_painter PUBLIC tarvo_core Qt6::Gui)

# The windows.
add_library(tarvo_gui STATIC
  field/FieldWidgets.cpp
  language/ConfigForm.cpp language/DesktopHost.cpp
  editor/MainForm.cpp editor/MainMenu.cpp editor/MainFormRun.cpp editor/MessageBoxes.cpp
  localisation/LanguageApplier.cpp)
set_target_properties(tarvo_gui PROPERTIES AUTOMOC ON)
target_link_libraries(tarvo_gui PUBLIC tarvo_field_painter Qt6::Widgets)

add_executable(tarvo app/main.cpp)
target_link_libraries(tarvo PRIVATE tarvo_gui)
add_dependencies(tarvo tarvo_language_files)

# Window tests drive the real windows on the offscreen platform.
add_executable(tarvo_gui_tests
  tests/gui/GuiTestMain.cpp tests/gui/GuiSupport.cpp
  tests/gui/FieldPainterTest.cpp tests/gui/MainFormTest.cpp tests/gui/RunControlTest.cpp
  tests/gui/ConfigFormTest.cpp tests/gui/LanguageTest.cpp)
target_link_libraries(tarvo_gui_tests PRIVATE tarvo_gui Qt6::Test GTest::gtest)
add_dependencies(tarvo_gui_tests tarvo_language_files)
gtest_discover_tests(tarvo_gui_tests DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)

if(TARVO_BUILD_BENCHMARKS)
  add_executable(bench_gui bench/gui/GuiBench.cpp tests/gui/GuiSupport.cpp)
  target_link_libraries(bench_gui PRIVATE tarvo_gui)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Startup.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Crash.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Marks.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Editing.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Hardening.cmake)
