#pragma once
#include <QDialog>

#include "core/language/Vocabulary.h"
#include "core/localisation/Language.h"

class QTabWidget;

namespace tarvo {

// The help window: the about content, the three simple commands each with its keyword, a
// picture and an explanation, and the compound commands with examples in the language's own
// words. It opens on the page that was active when it was last closed, and closes only by its
// button.
class HelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Writes the compound-commands page anew in the language applied.
    void ShowCompoundCommands(const LanguageTexts& texts, const Vocabulary& vocabulary);

private:
    void BuildAboutPage(QWidget* page);
    void BuildSimpleCommandsPage(QWidget* page);
    void BuildCompoundCommandsPage(QWidget* page);
};

}  // namespace tarvo
