#pragma once
#include <QDialog>

class QTabWidget;

namespace tarvo {

// The help window: the about content, the three simple commands each with its keyword, a
// picture and an explanation, and a page for the compound commands that stays empty. It
// opens on the page that was active when it was last closed, and closes only by its button.
class HelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

private:
    void BuildAboutPage(QWidget* page);
    void BuildSimpleCommandsPage(QWidget* page);
    void BuildCompoundCommandsPage(QWidget* page);
};

}  // namespace tarvo
