/*
 * Implements the file helpers and Pupil's scripted answers to modal windows. Types, Chooses and
 * PicksCondition only queue an answer through Then, which is given when the matching window opens.
 * Pupil's timer calls Poll every 5 ms. Poll answers the active modal window: a message box gets a
 * button click, and any other window gets the next queued answer. The answering_ pointer marks the
 * window being answered until its deferred answer has run.
 */
#include "tests/desktop/EditingFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>

namespace tarvo::testing {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    // An unreadable file gives a visible marker, so a failed comparison shows why.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void Pupil::Types(const QString& text) {
    Then([text](QWidget* window) {
        auto* prompt = qobject_cast<QInputDialog*>(window);
        ASSERT_NE(prompt, nullptr) << "expected an input prompt";
        // A null text stands for Cancel.
        if (text.isNull()) return prompt->reject();
        prompt->setTextValue(text);
        prompt->accept();
    });
}

void TypeFileName(QFileDialog* dialog, const QString& fullName) {
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(fullName);
    static_cast<QDialog*>(dialog)->accept();  // as its Open or Save button does
}

void Pupil::Chooses(const QString& fullName) {
    Then([fullName](QWidget* window) {
        auto* dialog = qobject_cast<QFileDialog*>(window);
        ASSERT_NE(dialog, nullptr) << "expected a file dialog";
        if (fullName.isNull()) return dialog->reject();
        TypeFileName(dialog, fullName);
    });
}

void Pupil::PicksCondition(int index) {
    Then([index](QWidget* window) {
        auto* dialog = qobject_cast<ConditionDialog*>(window);
        ASSERT_NE(dialog, nullptr) << "expected the condition dialog";
        // An index below 0 leaves the list's selection as it was.
        if (index >= 0) Control<QComboBox>(*dialog, "ComboBox1")->setCurrentIndex(index);
        Control<QPushButton>(*dialog, "Button1")->click();
    });
}

void Pupil::Poll() {
    QWidget* window = QApplication::activeModalWidget();
    // The answer runs a turn later, so polls before then must skip the window already being
    // answered.
    if (!window || !window->isVisible() || window == answering_) return;
    if (auto* box = qobject_cast<QMessageBox*>(window)) {
        boxes << box->text();
        QAbstractButton* button = box->button(QMessageBox::Ok);
        // No OK button means a question. A box with Discard gets changesAnswer, and any other
        // question gets questionAnswer.
        if (!button) {
            questions << box->text();
            lastButtons.clear();
            for (QAbstractButton* choice : box->buttons()) lastButtons << choice->text();
            lastDefault = box->defaultButton() ? box->defaultButton()->text() : QString();
            const bool aboutChanges = box->button(QMessageBox::Discard) != nullptr;
            button = box->button(aboutChanges ? changesAnswer : questionAnswer);
        }
        answering_ = box;
        // The click runs from a fresh event-loop turn, so a window it opens is caught by a later
        // poll.
        QTimer::singleShot(0, button, [this, button] {
            button->click();
            answering_.clear();
        });
        return;
    }
    // Other windows stay open until an answer is queued for them.
    if (answers_.empty()) return;
    Answer answer = std::move(answers_.front());
    answers_.pop_front();
    answering_ = window;
    QTimer::singleShot(0, window, [this, answer, window] {
        answer(window);
        answering_.clear();
    });
}

}  // namespace tarvo::testing
