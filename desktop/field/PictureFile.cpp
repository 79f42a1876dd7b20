/*
 * Saves the painted field as a PNG or SVG file through a save dialog. Filters lists the file kinds
 * from kFilters in the current language. PictureNameFor settles the name and type from the typed
 * name and the chosen filter. PictureBytes asks the painter for the matching bytes, and Write
 * stores them atomically, turning a failed write into a ProgramFileError that Save reports and
 * answers with false.
 */
#include "desktop/field/PictureFile.h"

#include <string>


#include "core/io/AtomicWrite.h"
#include "core/program/ProgramFile.h"
#include "desktop/common/MessageBoxes.h"
#include "desktop/common/Text.h"
#include "drawing/FieldPainter.h"

namespace tarvo {

namespace {
struct Filter {
    PictureType type;
    const char* textKey;  // an optional language text
    const char* extension;
};
const Filter kFilters[] = {
    {PictureType::Png, "PngPictures", ".png"},
    {PictureType::Svg, "SvgPictures", ".svg"},
};

// Filters come in kFilters order, so a filter's index in the dialog is its index in kFilters.
QStringList Filters(const LanguageTexts& texts) {
    QStringList filters;
    for (const Filter& filter : kFilters)
        filters << FromBytes(texts.Text(filter.textKey), *texts.codePage) + QStringLiteral(" (*") +
                       QLatin1String(filter.extension) + QLatin1Char(')');
    return filters;
}

const Filter& FilterOf(PictureType type) { return kFilters[type == PictureType::Svg ? 1 : 0]; }

void Write(const std::string& path, const QByteArray& bytes) {
    switch (WriteFileAtomically(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
        case WriteStatus::Written: return;
        case WriteStatus::CannotCreate: throw ProgramFileError(ProgramFileError::Reason::CannotCreate, path);
        case WriteStatus::CannotWrite: throw ProgramFileError(ProgramFileError::Reason::CannotWrite, path);
    }
}
}  // namespace

// The typed extension wins over the filter, letter case ignored: "plan.SVG" with the PNG filter
// stays "plan.SVG" as SVG, while "plan" with the SVG filter becomes "plan.svg".
PictureName PictureNameFor(const QString& chosen, PictureType chosenFilter) {
    for (const Filter& filter : kFilters)
        if (chosen.endsWith(QLatin1String(filter.extension), Qt::CaseInsensitive)) return {chosen, filter.type};
    return {chosen + QLatin1String(FilterOf(chosenFilter).extension), chosenFilter};
}

QByteArray PictureBytes(const FieldPainter& painter, PictureType type) {
    if (type == PictureType::Svg) return QByteArray::fromStdString(painter.Svg());
    return QByteArray::fromStdString(painter.PngBytes());
}

PictureFile::PictureFile(QWidget& window, const FieldPainter& painter)
    : window_(window),
      painter_(painter),
      chooser_(window, "SavePictureDialog", FileChooser::Kind::Save, Filters(texts_)) {}

void PictureFile::UseLanguage(const LanguageTexts& texts) {
    texts_ = texts;
    chooser_.UseTexts(Filters(texts_), FromBytes(texts_.Text("ReplaceFile"), *texts_.codePage));
}

bool PictureFile::Save() {
    PictureType type = PictureType::Png;
    const QString path = chooser_.ChooseToSave([&type](const QString& chosen, int filter) {
        // Index 1 is SVG; any other index means PNG.
        const PictureName name = PictureNameFor(chosen, kFilters[filter == 1 ? 1 : 0].type);
        type = name.type;
        return name.path;
    });
    if (path.isEmpty()) return false;
    try {
        Write(PathBytes(path), PictureBytes(painter_, type));
    } catch (const ProgramFileError& error) {
        ShowFailure(&window_, error, texts_);
        return false;
    }
    return true;
}

}  // namespace tarvo
