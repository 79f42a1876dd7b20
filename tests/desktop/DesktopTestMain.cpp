#include <gtest/gtest.h>

#include <QApplication>

// Windows are tested on the offscreen platform unless a display is chosen on purpose; test
// discovery runs this program at build time, without the test's environment.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
