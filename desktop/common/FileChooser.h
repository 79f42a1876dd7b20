#pragma once
#include <functional>

#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

namespace tarvo {

// A standard file dialog kept for the program's life, so that each command's dialog opens on
// the folder, the full name and the filter chosen last in it, or on a name the caller gives
// (the open program's). Qt's own dialog is used, the same everywhere, rather than one the
// desktop lends.
class FileChooser {
public:
    enum class Kind { Open, Save };
    // The dialog belongs to the window and is made at first use; objectName names it.
    FileChooser(QWidget& window, const char* objectName, Kind kind, QStringList filters);
    FileChooser(const FileChooser&) = delete;
    FileChooser& operator=(const FileChooser&) = delete;

    // The full name the pupil chose; empty when the dialog was cancelled. The dialog opens
    // showing startName in its folder, or (none given) the name chosen last. Opening does not
    // insist on an existing name: a name that cannot be read is the caller's to report.
    QString Choose(const QString& startName = QString());
    // The filter chosen with the last name, by its place in the list given.
    int ChosenFilter() const;

    // Saving: the name to write, as nameRule makes it from the name chosen and the filter;
    // empty when the pupil cancels. The dialog itself asked before replacing the name chosen
    // in it; a different name the rule made is asked about here, and No gives empty too.
    QString ChooseToSave(const std::function<QString(const QString& chosen, int filter)>& nameRule,
                         const QString& startName = QString());

    // The words of the language: the filters (in the same order as before, the chosen one
    // staying chosen) and the question before a name the rule made replaces a file, with %s
    // where the file's name goes.
    void UseTexts(QStringList filters, QString replaceQuestion);

private:
    bool MayReplace(const QString& chosen, const QString& name);

    QFileDialog& Dialog();

    QWidget& window_;
    const char* objectName_;
    Kind kind_;
    QStringList filters_;
    QString replaceQuestion_;
    QFileDialog* dialog_ = nullptr;
    QString lastChosen_;
};

}  // namespace tarvo
