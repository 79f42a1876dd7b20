#pragma once
#include <memory>
#include <string>

#include <QString>

class QTranslator;

namespace tarvo {

// The toolkit's own words (Yes and No of a question, the whole file dialog, an editor's context
// menu) in the applied language. The language files cannot hold them, since the toolkit makes
// them; its own translations, installed with it, are used instead, and for a language it has
// none for (Romanian), the program's own, built into it.
class StandardTexts {
public:
    StandardTexts();
    ~StandardTexts();
    StandardTexts(const StandardTexts&) = delete;
    StandardTexts& operator=(const StandardTexts&) = delete;

    // Puts the toolkit's translation for the locale ("de", "de_AT": the nearest one the toolkit
    // has) in place of the one used before. An empty locale, one the toolkit has no
    // translation for, or English leaves its built-in English words. Returns whether a
    // translation is in use now.
    bool Use(const std::string& locale);
    // The file of the translation in use; empty for the built-in English.
    QString InUse() const;

private:
    std::unique_ptr<QTranslator> installed_;
};

}  // namespace tarvo
