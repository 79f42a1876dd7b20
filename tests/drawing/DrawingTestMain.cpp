#include <gtest/gtest.h>

#include <QGuiApplication>

// The painter needs a Gui application for its fonts and pictures, and no screen: the offscreen
// platform unless one is chosen on purpose. Test discovery runs this program at build time,
// without the test's environment.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
