#include <exception>

#include <QApplication>

#include "desktop/app/Startup.h"
#include "desktop/common/MessageBoxes.h"
#include "core/language/Session.h"

// The program reads no arguments: it finds everything from the folder it lives in.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tarvo::Session session;
    try {
        const tarvo::TarvoWindows windows = tarvo::StartTarvo(session);
        return QApplication::exec();
    } catch (const std::exception& error) {
        // A start-up that fails ends here, after the splash window has gone.
        tarvo::ShowFailure(nullptr, error);
        return 1;
    }
}
