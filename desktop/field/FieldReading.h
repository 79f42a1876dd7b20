#pragma once
#include <QString>

#include "core/field/Field.h"
#include "core/localisation/Language.h"

class QWidget;

namespace tarvo {

// The field as a screen reader reads it: the field control's accessible description says
// where Tarvo stands and faces and what has been drawn, in the applied language.
class FieldReading {
public:
    FieldReading(const Field& field, QWidget& shown);

    void UseLanguage(const LanguageTexts& texts);
    // After a move: while a screen reader listens, the description follows once the move has
    // been shown; otherwise nothing is spent on it.
    void Moved();
    // Brings the description up to date now (at the end of a run, for a new language).
    void Update();
    // A move off the field: why it crashed comes before where Tarvo stands, until Tarvo
    // next moves or turns.
    void Crashed();
    QString Description() const;
    // Why a move crashed, in the applied language.
    QString CrashReason() const;

private:
    const Field& field_;
    QWidget& shown_;
    LanguageTexts texts_;
    bool pending_ = false;
    unsigned long crashes_ = 0;  // the field's count when it last crashed
    Walker crashedAt_;
};

}  // namespace tarvo
