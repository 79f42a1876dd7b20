#include "desktop/field/FieldReading.h"

#include <QAccessible>
#include <QTimer>
#include <QWidget>

#include "core/field/FieldDescription.h"
#include "desktop/common/Accessibility.h"
#include "desktop/common/Text.h"

namespace tarvo {

FieldReading::FieldReading(const Field& field, QWidget& shown) : field_(field), shown_(shown) {
    UseLanguage(LanguageTexts{});
}

void FieldReading::UseLanguage(const LanguageTexts& texts) {
    texts_ = texts;
    Update();
}

QString FieldReading::Description() const {
    const std::string text = DescribeField(field_, [this](std::string_view key) { return texts_.Text(key); });
    const Walker& now = field_.GetWalker();
    const bool stillCrashed = crashes_ != 0 && crashes_ == field_.CrashCount() && now.X == crashedAt_.X &&
                              now.Y == crashedAt_.Y && now.Heading == crashedAt_.Heading;
    return (stillCrashed ? CrashReason() + QLatin1Char(' ') : QString()) + FromBytes(text, *texts_.codePage);
}

QString FieldReading::CrashReason() const { return FromBytes(texts_.Text("CrashWhy"), *texts_.codePage); }

// A run lets the window's events in after each command, so one update follows each command
// however many calls the move made on the view.
void FieldReading::Moved() {
    if (pending_ || !QAccessible::isActive()) return;
    pending_ = true;
    QTimer::singleShot(0, &shown_, [this] {
        pending_ = false;
        Update();
    });
}

void FieldReading::Update() { Describe(shown_, Description()); }

// Called before the crash's box, while the model is still counting the crash.
void FieldReading::Crashed() {
    crashes_ = field_.CrashCount();
    crashedAt_ = field_.GetWalker();
    Update();
}

}  // namespace tarvo
