/*
 * Asks, in a modal question box, what to do with a program written in another language's words,
 * and turns the pressed button into a ProgramLanguageAnswer. The question and button captions come
 * from the applied language and are decoded in its code page. The program language's name is
 * decoded in that language's own page.
 */
#include "desktop/localisation/ProgramLanguageQuestion.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "core/localisation/Language.h"
#include "desktop/common/Text.h"

namespace tarvo {

ProgramLanguageAnswer AskAboutProgramLanguage(QWidget* parent, const LanguageTexts& applied,
                                              const LanguageTexts& programs) {
    const auto text = [&applied](const char* key) { return FromBytes(applied.Text(key), *applied.codePage); };
    // The language's name is written in its own file's code page.
    const QString name = FromBytes(programs.Name, *programs.codePage);
    // Every %s in the question is replaced with that name. With no preset buttons, only the three
    // added below appear.
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(),
                    text("OtherLanguageProgram").replace(QStringLiteral("%s"), name), QMessageBox::NoButton, parent);
    QPushButton* rewrite = box.addButton(text("RewriteButton"), QMessageBox::AcceptRole);
    QPushButton* change = box.addButton(text("SwitchButton"), QMessageBox::ActionRole);
    QPushButton* leave = box.addButton(text("LeaveButton"), QMessageBox::RejectRole);
    rewrite->setObjectName(QStringLiteral("RewriteButton"));
    change->setObjectName(QStringLiteral("SwitchButton"));
    leave->setObjectName(QStringLiteral("LeaveButton"));
    box.setDefaultButton(rewrite);
    box.setEscapeButton(leave);
    box.exec();
    if (box.clickedButton() == rewrite) return ProgramLanguageAnswer::Rewrite;
    if (box.clickedButton() == change) return ProgramLanguageAnswer::Switch;
    // Any outcome other than the two buttons above ends here as Leave.
    return ProgramLanguageAnswer::Leave;
}

}  // namespace tarvo
