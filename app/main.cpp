#include <QApplication>

#include "editor/MainForm.h"
#include "language/ConfigForm.h"
#include "language/IntegerText.h"
#include "language/Session.h"
#include "localisation/Language.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvo version 2.20.00 by Zendor"));

    tarvo::Session session;
    tarvo::TMainForm mainForm(session, true);
    tarvo::TConfigForm configForm(session.run, &mainForm);
    mainForm.Windows.config = &configForm;

    // The saved language is looked for from the working directory; a value that is no whole
    // number counts as language 0.
    const auto saved = tarvo::ParseInteger(tarvo::ReadSavedLanguageText(std::string()));
    session.CurrentLanguage = static_cast<std::uint16_t>(saved.value_or(0));
    mainForm.ApplyLanguage(session.CurrentLanguage);

    mainForm.show();
    return QApplication::exec();
}
