#pragma once
#include <QString>

#include "core/localisation/Language.h"
#include "desktop/common/FileChooser.h"

class QWidget;

namespace tarvo {

class FieldPainter;

// What a picture of the field is saved as: SVG when the name ends in ".svg", PNG when it ends
// in ".png" (letter case aside); a name without either takes the type of the filter chosen in
// the dialog, and its extension.
enum class PictureType { Png, Svg };
struct PictureName {
    QString path;
    PictureType type;
};
PictureName PictureNameFor(const QString& chosen, PictureType chosenFilter);

// The bytes of the picture as the runner writes it (tarvo-run --png, --svg), from the same
// painter, so a picture saved from the window and one made by the runner are the same.
QByteArray PictureBytes(const FieldPainter& painter, PictureType type);

// File > Save picture: the field as the window shows it, into a file the pupil names, through
// a file dialog of its own that remembers the type and the name chosen last.
class PictureFile {
public:
    PictureFile(QWidget& window, const FieldPainter& painter);
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;

    // True when a picture was written. A file that cannot be written is reported.
    bool Save();
    // The words of the dialog's kinds of file and of the reports from now on.
    void UseLanguage(const LanguageTexts& texts);

private:
    QWidget& window_;
    const FieldPainter& painter_;
    LanguageTexts texts_;
    FileChooser chooser_;
};

}  // namespace tarvo
