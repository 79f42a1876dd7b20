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
const std::vector<TextPlace> kTextPlaces = {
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
};

QString Shown(const QString& caption) {
    QString text = caption;
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

}  // namespace

QFont MakeFont(const DesignedFont& designed) {
    QFont font(QString::fromLatin1(designed.family));
    font.setPixelSize(designed.pixels);
    font.setBold(designed.bold);
    return font;
}

const std::vector<TextPlace>& TextPlaces() { return kTextPlaces; }

const TextPlace& FindTextPlace(const char* window, const char* control) {
    for (const TextPlace& row : kTextPlaces)
        if (std::string(row.window) == window && std::string(row.control) == control) return row;
    throw std::logic_error(std::string("no designed text place ") + window + "/" + control);
}

int TextWidth(const TextPlace& place, const QString& text) {
    return QFontMetrics(MakeFont(place.font)).horizontalAdvance(Shown(text));
}

int Room(const TextPlace& place) { return place.place.width() - 2 * place.padding; }

std::vector<std::string> TextsThatDoNotFit(const LanguageTexts& texts) {
    std::vector<std::string> warnings;
    for (const TextPlace& place : kTextPlaces) {
        for (DataKey key : place.keys) {
            const std::string& value = texts[key];
            const QString shown = QString::fromStdString(texts.codePage->ToUtf8(value));
            const int width = TextWidth(place, shown);
            if (width <= Room(place)) continue;
            warnings.push_back(std::string(DataKeyName(key)) + " '" + value + "' is " + std::to_string(width) + " pixels wide, but " +
                               place.what + " (" + place.window + "/" + place.control + ") has room for " +
                               std::to_string(Room(place)) + ": it is cut");
        }
    }
    return warnings;
}

}  // namespace tarvo
