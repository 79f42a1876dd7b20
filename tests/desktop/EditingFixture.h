#pragma once
#include <deque>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>

#include "tests/desktop/GuiSupport.h"
#include "desktop/editor/ConditionDialog.h"
#include "desktop/app/MainWindow.h"
#include "core/language/Session.h"

class QFileDialog;

namespace tarvo::testing {

// The bytes of a file, or "<missing>" when it cannot be read.
QByteArray Bytes(const QString& path);
// Puts bytes into a file, failing the test when it cannot.
void Write(const QString& path, const QByteArray& bytes);

// Types the full name into the file dialog's name field and takes it, as a pupil would.
void TypeFileName(QFileDialog* dialog, const QString& fullName);

// Answers the modal windows the commands open, in the order they open: prompts and dialogs
// from a queue of answers, message boxes with OK or, for a question, with questionAnswer.
// Each answer is given from a fresh turn of the event loop, so that a window the answer
// opens in its turn (a question on accepting a file dialog) is answered as well.
class Pupil {
public:
    using Answer = std::function<void(QWidget*)>;

    Pupil() {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start();
    }

    void Then(Answer answer) { answers_.push_back(std::move(answer)); }
    // The input prompt: text typed over the default answer, then OK; a null text is Cancel.
    void Types(const QString& text);
    // The file dialog: the full name, then Open or Save; a null name is Cancel.
    void Chooses(const QString& fullName);
    // The condition dialog: the list item of that index (-1: none touched), then its button.
    void PicksCondition(int index);

    QMessageBox::StandardButton questionAnswer = QMessageBox::No;
    // The question before unsaved changes are given up.
    QMessageBox::StandardButton changesAnswer = QMessageBox::Discard;
    QStringList boxes;      // the text of every message box, in order
    QStringList questions;  // the boxes among them that asked a question
    QStringList lastButtons;  // the buttons of the last question, in the order of the box
    QString lastDefault;      // and its default button
    bool Done() const { return answers_.empty(); }

private:
    void Poll();

    QTimer poll_;
    std::deque<Answer> answers_;
    QPointer<QWidget> answering_;
};

// The main window and the condition dialog over a fresh session, with the English test
// language applied.
class EditingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        appFolder = WriteLanguageFolder(dir);
        form = std::make_unique<MainWindow>(session, TestWindowContext(appFolder));
        condition = std::make_unique<ConditionDialog>(session.vocabulary);
        MainWindowDialogs dialogs;
        dialogs.condition = condition.get();
        form->UseDialogs(dialogs);
        form->ApplyLanguage(0);
        form->show();
    }

    QPlainTextEdit* Editor() const { return Control<QPlainTextEdit>(*form, "Memo1"); }
    QStringList Lines() const { return Editor()->toPlainText().split(QLatin1Char('\n')); }
    void Type(const QStringList& lines) { Editor()->setPlainText(lines.join(QLatin1Char('\n'))); }
    int CaretBlock() const { return Editor()->textCursor().block().blockNumber(); }
    void PutCaret(int line, int column = 0) {
        QTextCursor cursor = Editor()->textCursor();
        cursor.setPosition(Editor()->document()->findBlockByNumber(line).position() + column);
        Editor()->setTextCursor(cursor);
    }
    void Click(const char* button) { Control<QAbstractButton>(*form, button)->click(); }
    void Trigger(const char* item) { MenuItem(*form, item)->trigger(); }

    QTemporaryDir dir;
    QString appFolder;
    Session session;
    Pupil pupil;
    std::unique_ptr<MainWindow> form;
    std::unique_ptr<ConditionDialog> condition;
};

// The editing window with a scratch folder for program files, saved and opened through the
// real menu items and file dialogs as a pupil would.
class ProgramFilesTest : public EditingTest {
protected:
    QString Path(const QString& name) const { return files.path() + QLatin1Char('/') + name; }
    void Save(const QString& chosen) {
        pupil.Chooses(chosen);
        Trigger("SalvareCa1");
        EXPECT_TRUE(pupil.Done());
    }
    void Open(const QString& chosen) {
        pupil.Chooses(chosen);
        Trigger("CitireFisier1");
        EXPECT_TRUE(pupil.Done());
    }

    QTemporaryDir files;
};

}  // namespace tarvo::testing
