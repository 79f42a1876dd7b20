#include "desktop/localisation/StandardTexts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>

namespace tarvo {

StandardTexts::StandardTexts() = default;

StandardTexts::~StandardTexts() {
    if (installed_) QCoreApplication::removeTranslator(installed_.get());
}

bool StandardTexts::Use(const std::string& locale) {
    // The translation is looked up before the old one goes, so that a language without one
    // never leaves a half-translated window behind: the old one is simply removed.
    auto next = std::make_unique<QTranslator>();
    const QString name = QStringLiteral("qtbase_") + QString::fromStdString(locale).replace(QLatin1Char('-'), QLatin1Char('_'));
    // "qtbase_de_AT" is looked for, then "qtbase_de"; the bare "qtbase" (no locale) would be
    // English, which the toolkit holds already.
    // Where Qt ships none (Romanian), the program's own, built in, stands in.
    const auto load = [&next, &name](const QString& folder) { return next->load(name, folder) && !next->isEmpty(); };
    const bool found = !locale.empty() &&
                       (load(QLibraryInfo::path(QLibraryInfo::TranslationsPath)) || load(QStringLiteral(":/translations"))) &&
                       next->language() != QStringLiteral("en");
    if (installed_) QCoreApplication::removeTranslator(installed_.get());
    installed_.reset();
    if (found) {
        QCoreApplication::installTranslator(next.get());
        installed_ = std::move(next);
    }
    // The toolkit tells its windows of the change by posted events, which would reach a box
    // asked right after (the offer to restore a program at start-up) and put the toolkit's
    // words over the program's own on its buttons: they are delivered now, before any box.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return found;
}

QString StandardTexts::InUse() const { return installed_ ? installed_->filePath() : QString(); }

}  // namespace tarvo
