/*
 * Keeps one Qt file dialog per chooser, built at first use as a child of the window and reused
 * afterwards, so it keeps its folder and filter between calls. Choose points the dialog at the
 * caller's name or the last one chosen, widens its list columns, runs it modally, hides any
 * completion list left open, and remembers the result. ChooseToSave turns that choice and the
 * filter's index into a name through the caller's rule, and asks before a different, existing file
 * is replaced. UseTexts swaps the filters and the question, keeping the chosen filter by its place
 * in the list.
 */
#include "desktop/common/FileChooser.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>

#include "desktop/common/Controls.h"

namespace tarvo {

// The replace question stays in these English words until UseTexts gives the language's own.
FileChooser::FileChooser(QWidget& window, const char* objectName, Kind kind, QStringList filters)
    : window_(window),
      objectName_(objectName),
      kind_(kind),
      filters_(std::move(filters)),
      replaceQuestion_(QStringLiteral("%s already exists. Do you want to replace it?")) {}

// No question when the rule kept the chosen name, which the dialog already asked about, or when
// nothing exists under the name. Every "%s" gets only the file's name, not its folder, and No is
// the default button.
bool FileChooser::MayReplace(const QString& chosen, const QString& name) {
    if (name == chosen || !QFileInfo(name).exists()) return true;
    const QString question = QString(replaceQuestion_).replace(QStringLiteral("%s"), QFileInfo(name).fileName());
    return QMessageBox::question(&window_, QCoreApplication::applicationName(), question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void FileChooser::UseTexts(QStringList filters, QString replaceQuestion) {
    replaceQuestion_ = std::move(replaceQuestion);
    // Read before filters_ is replaced: ChosenFilter looks up the dialog's current filter text in
    // filters_, and the new language's words would not match it. For example, with index 1 chosen,
    // index 1 of the new list is selected.
    const int chosen = ChosenFilter();
    filters_ = std::move(filters);
    // Without a dialog yet, Dialog() later builds it with the new filters.
    if (!dialog_) return;
    // Qt's own words of the dialog follow the language by themselves.
    dialog_->setNameFilters(filters_);
    // A new list shorter than the chosen index gives an empty filter name here.
    dialog_->selectNameFilter(filters_.value(chosen));
}

QFileDialog& FileChooser::Dialog() {
    if (dialog_) return *dialog_;
    dialog_ = new QFileDialog(&window_);
    dialog_->setObjectName(QString::fromLatin1(objectName_));
    dialog_->setOption(QFileDialog::DontUseNativeDialog);
    dialog_->setAcceptMode(kind_ == Kind::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog_->setFileMode(QFileDialog::AnyFile);
    dialog_->setNameFilters(filters_);
    return *dialog_;
}

QString FileChooser::Choose(const QString& startName) {
    QFileDialog& dialog = Dialog();
    // A relative start name is made absolute against the current folder. When nothing is given and
    // nothing was chosen before, the dialog stays where it was.
    const QString shown = startName.isEmpty() ? lastChosen_ : QFileInfo(startName).absoluteFilePath();
    if (!shown.isEmpty()) {
        dialog.setDirectory(QFileInfo(shown).absolutePath());
        dialog.selectFile(shown);
    }
    // The toolkit's columns keep its own widths, which some languages' captions outgrow
    // ("Dernière modification"); a zoomed dialog widens them again as it shows.
    for (QHeaderView* header : dialog.findChildren<QHeaderView*>()) WidenColumnsToCaptions(*header);
    // An accepted dialog without a selected file counts as cancelled.
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    // A completion list still open when the dialog closed would stay on the screen and take
    // the keyboard from the window.
    for (QCompleter* completer : dialog.findChildren<QCompleter*>())
        if (completer->popup()) completer->popup()->hide();
    if (!chosen) return QString();
    lastChosen_ = dialog.selectedFiles().first();
    return lastChosen_;
}

int FileChooser::ChosenFilter() const {
    // 0 before the dialog exists, and also when its filter text is not in the list (indexOf's -1
    // is raised to 0).
    return dialog_ ? static_cast<int>(std::max<qsizetype>(0, filters_.indexOf(dialog_->selectedNameFilter()))) : 0;
}

QString FileChooser::ChooseToSave(const std::function<QString(const QString& chosen, int filter)>& nameRule,
                                  const QString& startName) {
    const QString chosen = Choose(startName);
    if (chosen.isEmpty()) return QString();
    // The rule may change the chosen name, for example by adding the extension that belongs to the
    // filter.
    const QString name = nameRule(chosen, ChosenFilter());
    return MayReplace(chosen, name) ? name : QString();
}

}  // namespace tarvo
