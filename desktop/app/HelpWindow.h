#pragma once
#include <optional>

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

    // Writes the compound-commands page anew in the language applied: at once when the page
    // is in view, else when it first comes into view (its example pictures take a while); and
    // again when it comes into view at another zoom, so that its pictures grow with its text.
    void ShowCompoundCommands(const LanguageTexts& texts, const Vocabulary& vocabulary);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Writes the compound-commands page if it is in view and not yet written in its language
    // at the window's zoom.
    void WriteCompoundPageInView();

    void BuildAboutPage(QWidget* page);
    void BuildSimpleCommandsPage(QWidget* page);
    void BuildCompoundCommandsPage(QWidget* page);

    QTabWidget* pages_ = nullptr;
    QWidget* compoundPage_ = nullptr;
    struct PageLanguage {
        LanguageTexts texts;
        Vocabulary vocabulary;
    };
    std::optional<PageLanguage> compoundLanguage_;
    int compoundPageZoom_ = 0;  // the zoom the page was written at; 0: not written in its language
};

}  // namespace tarvo
