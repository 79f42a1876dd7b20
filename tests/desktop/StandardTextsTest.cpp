// The texts Qt makes (the buttons of a question, the file dialog) follow the applied
// language's locale, and the texts the program adds after the designed ones (file errors, the
// kinds of file) come from the language, English where it has none.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "tests/desktop/GuiFixture.h"

namespace tarvo::testing {
namespace {

class StandardTextsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Language 2, German, declares its locale, as Romana (1) does; the test English declares
        // "en". Qt has German words of its own; the Romanian ones are the program's.
        WriteCatalogue(dir, "[Files]\r\nFiles=3\r\nFile0=English.lng\r\nFile1=Romana.lng\r\nFile2=Deutsch.lng\r\n");
        WriteLanguageFile(appFolder, QStringLiteral("Deutsch.lng"),
                          WithEveryKey("[General]\r\nName=Deutsch\r\nLocale=de\r\n[Data]\r\n"
                                       "CannotOpenFile=Die Datei %s kann nicht ge\xF6" "ffnet werden.\r\n"
                                       "ProgramFiles=Tarvo-Dateien\r\n"));
    }

    // What a Yes/No question made now shows on its Yes and No buttons.
    static QStringList ButtonTexts() {
        QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
        return {box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::No)->text()};
    }

    // The title, the kinds of file, the labels and the cancel button of File, Open's dialog, which
    // is then cancelled.
    QStringList OpenDialog() {
        QStringList shown;
        AnswerNextModal<QFileDialog>([&shown](QFileDialog* dialog) {
            shown << dialog->windowTitle() << dialog->nameFilters();
            for (const char* label : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
                shown << dialog->findChild<QLabel*>(QString::fromLatin1(label))->text();
            // (The accept button's text depends on what the dialog showed before: Qt's own matter.)
            shown << dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text();
            dialog->reject();
        });
        Trigger("CitireFisier1");
        return shown;
    }
};

// Applied in turn, German, Romanian and English swap Qt's words each time.
TEST_F(StandardTextsTest, QtsWordsFollowTheAppliedLanguage) {
    const QStringList german{QStringLiteral("\u00D6ffnen"), "Tarvo-Dateien (*.trv)", "All Files (*)", "Suchen in:",
                             "Datei&name:", "Dateien des Typs:", "Abbrechen"};
    const QStringList english{"Open", "Tarvo Files (*.trv)", "All Files (*)", "Look in:", "File &name:", "Files of type:",
                              "Cancel"};
    const QStringList romanian{"Deschidere", "Tarvo Files (*.trv)", "All Files (*)",
                               QStringLiteral("C\u0103uta\u021Bi \u00EEn:"), QStringLiteral("&Numele fi\u0219ierului:"),
                               QStringLiteral("Fi\u0219iere de tipul:"), QStringLiteral("\u00CEnapoi")};
    const struct {
        int language;
        QString yes, no;
        QStringList dialog;
    } steps[] = {
        {2, "&Ja", "&Nein", german}, {0, "&Yes", "&No", english}, {1, "&Da", "&Nu", romanian},
        {2, "&Ja", "&Nein", german}, {1, "&Da", "&Nu", romanian}, {0, "&Yes", "&No", english},
    };
    for (const auto& step : steps) {
        form->ApplyLanguage(step.language);
        EXPECT_EQ(ButtonTexts(), (QStringList{step.yes, step.no})) << step.language;
        EXPECT_EQ(OpenDialog(), step.dialog) << step.language;
    }
}

// A file error is said in the language's words, with the file's name; English without them.
TEST_F(StandardTextsTest, FileErrorsSpeakTheLanguage) {
    const QString missing = appFolder + QStringLiteral("missing.trv");
    form->ApplyLanguage(2);
    form->OpenProgramFile(missing);
    form->ApplyLanguage(0);
    form->OpenProgramFile(missing);
    EXPECT_EQ(boxes.Texts(), (QStringList{QStringLiteral("Die Datei %1 kann nicht ge\u00F6ffnet werden.").arg(missing),
                                          QStringLiteral("Cannot open file ") + missing}));
}

}  // namespace
}  // namespace tarvo::testing
