// The texts Qt makes (the buttons of a question, the file dialog) follow the applied
// language's locale, and the texts the program adds after the designed ones (file errors, the
// kinds of file) come from the language, English where it has none.
#include <QFileDialog>
#include <QMessageBox>

#include "tests/desktop/GuiFixture.h"

namespace tarvo::testing {
namespace {

class StandardTextsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Language 2, German, declares its locale; the test English and Romana declare none.
        WriteCatalogue(dir, "[Files]\r\nFiles=3\r\nFile0=English.lng\r\nFile1=Romana.lng\r\nFile2=Deutsch.lng\r\n");
        WriteLanguageFile(appFolder, QStringLiteral("Deutsch.lng"),
                          WithEveryKey("[General]\r\nName=Deutsch\r\nLocale=de\r\n[Data]\r\n"
                                       "CannotOpenFile=Die Datei %s kann nicht ge\xF6" "ffnet werden.\r\n"
                                       "ProgramFiles=Tarvo-Dateien\r\n"));
    }

    // What a Yes/No question made now shows on its Yes button.
    static QString YesText() {
        QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
        return box.button(QMessageBox::Yes)->text();
    }

    // The title and the kinds of file of File, Open's dialog, which is then cancelled.
    QStringList OpenDialog() {
        QStringList shown;
        AnswerNextModal<QFileDialog>([&shown](QFileDialog* dialog) {
            shown << dialog->windowTitle() << dialog->nameFilters();
            dialog->reject();
        });
        Trigger("CitireFisier1");
        return shown;
    }
};

// Applied in turn, German and the languages without a locale swap Qt's words each time.
TEST_F(StandardTextsTest, QtsWordsFollowTheAppliedLanguage) {
    const struct {
        int language;
        const char* yes;
        QStringList dialog;
    } steps[] = {
        {2, "&Ja", {QStringLiteral("\u00D6ffnen"), "Tarvo-Dateien (*.trv)", "All Files (*)"}},
        {0, "&Yes", {"Open", "Tarvo Files (*.trv)", "All Files (*)"}},
        {2, "&Ja", {QStringLiteral("\u00D6ffnen"), "Tarvo-Dateien (*.trv)", "All Files (*)"}},
        {1, "&Yes", {"Open", "Tarvo Files (*.trv)", "All Files (*)"}},
    };
    for (const auto& step : steps) {
        form->ApplyLanguage(step.language);
        EXPECT_EQ(YesText(), QString::fromLatin1(step.yes)) << step.language;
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
