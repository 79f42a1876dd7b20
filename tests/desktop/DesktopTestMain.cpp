#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

// Windows are tested on the offscreen platform unless a display is chosen on purpose; test
// discovery runs this program at build time, without the test's environment. Its screens are
// a large one, where the window grows to every zoom, and a projector's and a laptop's beside it.
int main(int argc, char** argv) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TARVO_OFFSCREEN_SCREENS);
    // The windows keep the user's settings and recovery copies in the user's folders: here
    // folders of the test's own, never the real home.
    const QTemporaryDir userFolders;
    if (!userFolders.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", (userFolders.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (userFolders.path() + QStringLiteral("/data")).toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
