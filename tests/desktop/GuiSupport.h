#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "desktop/app/MainWindow.h"
#include "desktop/common/Controls.h"

class QAction;
class QTemporaryDir;

namespace tarvo::testing {

// Writes a language folder under dir: a catalogue with two languages, English (0, complete)
// and Romana (1, a few keys of its own, WithEveryKey). Returns the application folder, ending in "/".
QString WriteLanguageFolder(const QTemporaryDir& dir);
// The same with a catalogue of the given text and no language files.
QString WriteCatalogue(const QTemporaryDir& dir, const QByteArray& catalogue);
// What start-up would hand a main window over this program folder, with the user's folders
// of the test's environment.
WindowContext TestWindowContext(const QString& appFolder);
// Adds a language file to the folder.
void WriteLanguageFile(const QString& appFolder, const QString& name, const QByteArray& text);
// The language with every key a language must give, put at the start of its [Data] section:
// the words of the programs that it lacks are the test English's, other texts it lacks are
// given empty (as a missing text reads). A window refuses a language that lacks any key.
QByteArray WithEveryKey(const QByteArray& language);

// The window's control of type T with this design name, found as the language table finds
// it. Throws when there is none, so that a test that looks for it fails.
template <typename T = QWidget>
T* Control(const QObject& window, const char* name) {
    if (auto* control = qobject_cast<T*>(FindControl(window, QString::fromLatin1(name)))) return control;
    throw std::runtime_error(std::string("the window has no control of that kind named ") + name);
}

// A menu item or, for a submenu, the item that opens it, by design name ("Pas1", "Comenzi1").
QAction* MenuItem(const QObject& window, const char* name);
// The items of the language submenu, one per catalogue language.
QList<QAction*> LanguageItems(const QObject& window);
// Tells the window that it has become the active window, as the window system does.
void Activate(QWidget& window);

// Answers every message box that opens while it lives, and keeps what each one said.
class BoxRecorder {
public:
    struct Box {
        QString text;
        QMessageBox::Icon icon;
    };

    BoxRecorder();
    const std::vector<Box>& Boxes() const { return boxes_; }
    QStringList Texts() const;
    void Clear() { boxes_.clear(); }
    // The next box that has a button of this object name is answered with it.
    void AnswerWith(const QString& button) { answer_ = button; }

private:
    QTimer poll_;
    QString answer_;
    std::vector<Box> boxes_;
};

// Calls answer once with the next modal window of type T, as soon as it shows. Modal windows
// are watched for by polling, since they open inside the program's own event handling.
template <typename T>
void AnswerNextModal(std::function<void(T*)> answer) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!window || !window->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        answer(window);
    });
    poll->start();
}

}  // namespace tarvo::testing
