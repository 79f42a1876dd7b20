#include <exception>

#include <QApplication>
#include <QStringList>

#include "desktop/app/Startup.h"
#include "desktop/common/MessageBoxes.h"
#include "core/language/Session.h"

// The program finds everything from the folder it lives in; its one argument, when given, is
// a program file to open (a double click on a lesson). Qt takes its own options (-platform,
// -display, ...) out of the arguments first.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tarvo::Session session;
    tarvo::StartupOptions options;
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1) options.programFile = arguments.at(1);
    try {
        const tarvo::TarvoWindows windows = tarvo::StartTarvo(session, options);
        return QApplication::exec();
    } catch (const std::exception& error) {
        // A start-up that fails ends here, after the splash window has gone.
        tarvo::ShowFailure(nullptr, error);
        return 1;
    }
}
