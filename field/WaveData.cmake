# The sound clip's bytes and their stored form; playback is the desktop's.
target_sources(tarvo_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/WaveData.cpp)
target_sources(tarvo_core_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/tests/WaveDataTest.cpp)
