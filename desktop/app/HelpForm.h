#pragma once
#include <QDialog>

#include "desktop/app/AboutContent.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace tarvo {

// The help window: the about content, the three simple commands each with its keyword, a
// picture and an explanation, and a page for the compound commands that stays empty. It
// opens on the page that was active when it was last closed.
class THelpForm : public QDialog {
    Q_OBJECT

public:
    explicit THelpForm(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    QFrame* Panel1;
    AboutContent Content;
    QFrame* Panel5;
    QLabel* Label5;   // step keyword, the whole value
    QLabel* Image3;
    QLabel* Label6;   // step explanation
    QLabel* Label8;   // jump keyword
    QLabel* Image4;
    QLabel* Label7;   // jump explanation
    QLabel* Label9;   // rotate keyword
    QLabel* Image5;
    QLabel* Label10;  // rotate explanation
    QPlainTextEdit* HelpMemo;
    QPushButton* SpeedButton1;

    void SpeedButton1Click();
    void Image1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildAboutPage();
    void BuildSimpleCommandsPage();
    void BuildCompoundCommandsPage();
};

}  // namespace tarvo
