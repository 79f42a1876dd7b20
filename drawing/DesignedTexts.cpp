/*
 * Keeps the table of controls whose text room is fixed by the window designs, and measures a
 * language's texts against it. Each row gives a control's rectangle, font, frame padding and the
 * keys of the texts it shows; FindTextPlace looks a row up for the code that builds the control,
 * and TextsThatDoNotFit walks every row and key to report the texts that overflow. Measuring uses
 * Qt font metrics on a font made from the row's design.
 */
#include "drawing/DesignedTexts.h"

#include <QFontMetrics>
#include <stdexcept>

#include "core/localisation/Language.h"

namespace tarvo {

namespace {
constexpr DesignedFont Courier19 = CourierNew(19);
constexpr DesignedFont Courier19Bold = CourierNew(19, true);
// A push button keeps this much of its width on each side for its frame.
constexpr int ButtonPadding = 4;

// Only controls whose room is fixed by the design: menus, tips and titles grow with their text.
const std::vector<TextPlace>& Places() {
    // The table is built on the first call and kept from then on; TextPlaces and FindTextPlace
    // both read this one copy.
    static const std::vector<TextPlace> places = {
    {"ConditionForm", "Label1", "the condition dialog's heading", QRect(0, 0, 217, 22), Courier19Bold, 0,
     {DataKey::Possible_Cond}},
    // The keyword of the block, left of the list of conditions, which begins where it ends.
    {"ConditionForm", "Label2", "the keyword left of the condition list", QRect(0, 20, 64, 22), Courier19, 0,
     {DataKey::FWhile, DataKey::FIf}},
    {"ConditionForm", "Button1", "the condition dialog's button", QRect(0, 48, 221, 25), WindowTextFont,
     ButtonPadding, {DataKey::OK}},
    {"ConfigForm", "Label1", "the speed dialog's prompt", QRect(0, 3, 242, 14), WindowTextFont, 0, {DataKey::Choose_Speed}},
    {"ConfigForm", "Button1", "the speed dialog's cancel button", QRect(4, 71, 75, 23), WindowTextFont,
     ButtonPadding, {DataKey::Cancel}},
    {"ConfigForm", "Button2", "the speed dialog's apply button", QRect(163, 71, 75, 23), WindowTextFont,
     ButtonPadding, {DataKey::Ok}},
    // The help's page of simple commands: each keyword over its picture, and what it does below.
    {"HelpForm", "Label5", "the help's step keyword", QRect(4, 4, 220, 21), CourierNew(21, true), 0, {DataKey::FStep}},
    {"HelpForm", "Label8", "the help's jump keyword", QRect(227, 4, 220, 21), CourierNew(21, true), 0, {DataKey::FJump}},
    {"HelpForm", "Label9", "the help's rotate keyword", QRect(4, 216, 443, 21), CourierNew(21, true), 0,
     {DataKey::FRotate}},
    {"HelpForm", "Label6", "the help's step text", QRect(4, 128, 220, 65), CourierNew(15), 0, {DataKey::StepHelp}, true},
    {"HelpForm", "Label7", "the help's jump text", QRect(227, 128, 220, 65), CourierNew(15), 0, {DataKey::JumpHelp},
     true},
    {"HelpForm", "Label10", "the help's rotate text", QRect(4, 335, 442, 42), CourierNew(15), 0,
     {DataKey::RotateHelp}, true},
    };
    return places;
}

// Strips shortcut marks as a caption shows them: "&&" is a literal ampersand and a lone "&" is not
// drawn. "&&" is parked as \x01 so removing the lone marks leaves it alone: "Save && &Quit" gives
// "Save & Quit".
QString Shown(const QString& caption) {
    QString text = caption;
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

}  // namespace

QFont MakeFont(const DesignedFont& designed) {
    // The size is set in pixels, not points, so the measure matches the design's pixel heights.
    QFont font(QString::fromLatin1(designed.family));
    font.setPixelSize(designed.pixels);
    font.setBold(designed.bold);
    return font;
}

const std::vector<TextPlace>& TextPlaces() { return Places(); }

const TextPlace& FindTextPlace(const char* window, const char* control) {
    for (const TextPlace& row : Places())
        if (std::string(row.window) == window && std::string(row.control) == control) return row;
    // A pair missing from the table throws rather than giving some row, since the table is fixed
    // in the code.
    throw std::logic_error(std::string("no designed text place ") + window + "/" + control);
}

int TextWidth(const TextPlace& place, const QString& text) {
    return QFontMetrics(MakeFont(place.font)).horizontalAdvance(Shown(text));
}

// Padding comes off both sides: ConditionForm's Button1, 221 wide with padding 4, has 213 pixels.
int Room(const TextPlace& place) { return place.place.width() - 2 * place.padding; }

bool Fits(const TextPlace& place, const QString& text) {
    if (!place.wrapped) return TextWidth(place, text) <= Room(place);
    // The bounding box is given 100 times the place's height so the wrapped lines are all
    // measured; their total height is then compared with the real height.
    const QRect lines = QFontMetrics(MakeFont(place.font))
                            .boundingRect(QRect(0, 0, Room(place), 100 * place.place.height()), Qt::TextWordWrap, text);
    return lines.height() <= place.place.height();
}

std::vector<std::string> TextsThatDoNotFit(const LanguageTexts& texts) {
    std::vector<std::string> warnings;
    for (const TextPlace& place : Places()) {
        for (DataKey key : place.keys) {
            const std::string& value = texts[key];
            // Texts are held in the language's code page; they are turned into UTF-8 first so Qt
            // measures the characters that are shown.
            const QString shown = QString::fromStdString(texts.codePage->ToUtf8(value));
            if (Fits(place, shown)) continue;
            // Names the place for the reader, as in "the condition dialog's button
            // (ConditionForm/Button1)".
            const std::string where = place.what + std::string(" (") + place.window + "/" + place.control + ")";
            // A wrapped place is reported for its lines' height, any other for its width against
            // its room.
            if (place.wrapped)
                warnings.push_back(std::string(DataKeyName(key)) + " '" + value + "' takes more lines than " + where +
                                   " has room for (" + std::to_string(place.place.height()) + " pixels)");
            else
                warnings.push_back(std::string(DataKeyName(key)) + " '" + value + "' is " +
                                   std::to_string(TextWidth(place, shown)) + " pixels wide, but " + where +
                                   " has room for " + std::to_string(Room(place)));
        }
    }
    return warnings;
}

}  // namespace tarvo
