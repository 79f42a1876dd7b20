# The crash scene and the sound clips: the seven clips are compiled in, and played through
# Qt Multimedia. Included by Gui.cmake once the windows' library exists.
find_package(Qt6 6.4 REQUIRED COMPONENTS Multimedia)

target_sources(tarvo_gui PRIVATE
  ${CMAKE_SOURCE_DIR}/field/WaveImage.cpp
  ${CMAKE_SOURCE_DIR}/field/SoundOutput.cpp
  ${CMAKE_SOURCE_DIR}/field/Wave.cpp
  ${CMAKE_SOURCE_DIR}/field/DesktopCrashScene.cpp
  ${CMAKE_SOURCE_DIR}/editor/MainFormCrash.cpp
  ${CMAKE_SOURCE_DIR}/resources/sounds.qrc)
set_target_properties(tarvo_gui PROPERTIES AUTORCC ON)
target_link_libraries(tarvo_gui PUBLIC Qt6::Multimedia)

add_executable(tarvo_crash_tests
  ${CMAKE_SOURCE_DIR}/tests/gui/CrashTestMain.cpp
  ${CMAKE_SOURCE_DIR}/tests/gui/GuiSupport.cpp
  ${CMAKE_SOURCE_DIR}/tests/gui/SoundTest.cpp
  ${CMAKE_SOURCE_DIR}/tests/gui/CrashSceneTest.cpp)
target_link_libraries(tarvo_crash_tests PRIVATE tarvo_gui Qt6::Test GTest::gtest)
gtest_discover_tests(tarvo_crash_tests DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
