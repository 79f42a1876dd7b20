#include "desktop/field/PictureFile.h"

#include <string>

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "core/io/AtomicWrite.h"
#include "core/program/ProgramFile.h"
#include "desktop/common/MessageBoxes.h"
#include "desktop/common/Text.h"
#include "drawing/FieldPainter.h"

namespace tarvo {

namespace {
struct Filter {
    PictureType type;
    const char* text;
    const char* extension;
};
const Filter kFilters[] = {
    {PictureType::Png, "PNG Pictures (*.png)", ".png"},
    {PictureType::Svg, "SVG Pictures (*.svg)", ".svg"},
};

const Filter& FilterOf(PictureType type) { return kFilters[type == PictureType::Svg ? 1 : 0]; }

const char* const LastChosen = "lastChosen";

// Replacing a file the name rule made is asked here; the dialog asked about the name chosen.
bool MayReplace(QWidget& window, const QString& chosen, const QString& name) {
    if (name == chosen || !QFileInfo(name).exists()) return true;
    const QString question = QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(name).fileName());
    return QMessageBox::question(&window, QCoreApplication::applicationName(), question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void Write(const std::string& path, const QByteArray& bytes) {
    switch (WriteFileAtomically(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
        case WriteStatus::Written: return;
        case WriteStatus::CannotCreate: throw ProgramFileError("Cannot create file " + path);
        case WriteStatus::CannotWrite: throw ProgramFileError("Stream write error");
    }
}
}  // namespace

PictureName PictureNameFor(const QString& chosen, PictureType chosenFilter) {
    for (const Filter& filter : kFilters)
        if (chosen.endsWith(QLatin1String(filter.extension), Qt::CaseInsensitive)) return {chosen, filter.type};
    return {chosen + QLatin1String(FilterOf(chosenFilter).extension), chosenFilter};
}

QByteArray PictureBytes(const FieldPainter& painter, PictureType type) {
    if (type == PictureType::Svg) return QByteArray::fromStdString(painter.Svg());
    return QByteArray::fromStdString(painter.PngBytes());
}

PictureFile::PictureFile(QWidget& window, const FieldPainter& painter) : window_(window), painter_(painter) {}

bool PictureFile::Save() {
    if (!dialog_) {
        dialog_ = new QFileDialog(&window_);
        dialog_->setObjectName(QStringLiteral("SavePictureDialog"));
        dialog_->setOption(QFileDialog::DontUseNativeDialog);
        dialog_->setAcceptMode(QFileDialog::AcceptSave);
        dialog_->setNameFilters({FromBytes(kFilters[0].text), FromBytes(kFilters[1].text)});
    }
    const QString last = dialog_->property(LastChosen).toString();
    if (!last.isEmpty()) dialog_->selectFile(last);
    if (dialog_->exec() != QDialog::Accepted || dialog_->selectedFiles().isEmpty()) return false;
    const QString chosen = dialog_->selectedFiles().first();
    dialog_->setProperty(LastChosen, chosen);
    const PictureType filter =
        dialog_->selectedNameFilter() == FromBytes(FilterOf(PictureType::Svg).text) ? PictureType::Svg : PictureType::Png;
    const PictureName name = PictureNameFor(chosen, filter);
    if (!MayReplace(window_, chosen, name.path)) return false;
    try {
        Write(PathBytes(name.path), PictureBytes(painter_, name.type));
    } catch (const ProgramFileError& error) {
        ShowFailure(&window_, error);
        return false;
    }
    return true;
}

}  // namespace tarvo
