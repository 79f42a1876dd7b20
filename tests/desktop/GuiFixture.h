#pragma once
#include <memory>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTemporaryDir>

#include "tests/desktop/GuiSupport.h"
#include "desktop/app/MainWindow.h"
#include "desktop/language/SpeedDialog.h"
#include "core/language/Session.h"

namespace tarvo::testing {

// The main window and the speed dialog over a fresh session, with the English test language
// applied and every message box answered and recorded.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        appFolder = WriteLanguageFolder(dir);
        form = std::make_unique<MainWindow>(session, TestWindowContext(appFolder));
        config = std::make_unique<SpeedDialog>(session.run, form.get());
        dialogs.speed = config.get();
        form->UseDialogs(dialogs);
        form->ApplyLanguage(0);
        form->show();
    }

    QPlainTextEdit* Editor() const { return Control<QPlainTextEdit>(*form, "Memo1"); }
    void Type(const QStringList& lines) { Editor()->setPlainText(lines.join(QLatin1Char('\n'))); }
    void Click(const char* button) { Control<QAbstractButton>(*form, button)->click(); }
    void Trigger(const char* item) { MenuItem(*form, item)->trigger(); }
    // The logical line of the caret (the start of the selection): a wrapped line is one line.
    int CaretLine() const { return Editor()->document()->findBlock(Editor()->textCursor().selectionStart()).blockNumber(); }

    // Runs the program in the editor at full speed and returns the boxes it showed.
    QStringList Run(const QStringList& lines) {
        Type(lines);
        session.run.Speed = 20;
        boxes.Clear();
        Click("ToolButton1");
        return boxes.Texts();
    }

    QImage FieldShown() const { return Control(*form, "Image1")->grab().toImage(); }

    QTemporaryDir dir;
    QString appFolder;
    Session session;
    BoxRecorder boxes;
    std::unique_ptr<MainWindow> form;
    std::unique_ptr<SpeedDialog> config;
    MainWindowDialogs dialogs;
};

}  // namespace tarvo::testing
