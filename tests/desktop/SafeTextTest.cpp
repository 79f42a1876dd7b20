// What the pupil types, pastes and opens reaches the program as the pupil sees it: no key
// makes a character that looks like something else to the checker.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QLabel>

#include "tests/desktop/EditingFixture.h"

namespace tarvo::testing {
namespace {

class SafeTextTest : public ProgramFilesTest {
protected:
    // The pixels of the faint arrow within the rectangle of the editor's viewport.
    int ArrowPixels(const QRect& place) const {
        const QImage shown = Editor()->viewport()->grab().toImage();
        int count = 0;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                if (shown.pixelColor(x, y) == QColor(176, 176, 208)) ++count;
        return count;
    }
    // Where the character at that column of the line is drawn, one character wide.
    QRect CharacterPlace(int line, int column) const {
        QTextCursor at(Editor()->document()->findBlockByNumber(line));
        at.setPosition(at.position() + column);
        const QRect from = Editor()->cursorRect(at);
        at.setPosition(at.position() + 1);
        return QRect(from.topLeft(), QPoint(Editor()->cursorRect(at).left(), from.bottom()));
    }

    // The note that tells why a typed character was not taken.
    QLabel* RefusedNote() const { return form->findChild<QLabel*>(QStringLiteral("RefusedCharacter")); }
    // A character typed on the keyboard, as a layout that has it sends it.
    void TypeCharacter(const QString& character) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, character);
        QApplication::sendEvent(Editor(), &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, character);
        QApplication::sendEvent(Editor(), &release);
    }
    // Language 1 becomes the test's English words with texts in the Romanian code page.
    void UseRomanianCodePage() {
        QByteArray english = Bytes(appFolder + QStringLiteral("Language/English.lng"));
        english.replace("File=&File", "File=&Fi\xBA" "ier");
        english.replace("Name=English", "Name=Rom\xE2n\xE3");
        english.replace("Msg3=", "CharNotStored=Nu se poate: %s\r\nMsg3=");
        WriteLanguageFile(appFolder, QStringLiteral("Romana.lng"), "[Encoding]\r\nCodepage=ISO-8859-16\r\n" + english);
        form->ApplyLanguage(1);
    }
};

TEST_F(SafeTextTest, ShiftReturnBreaksTheLineAndTabGivesTwoBlanks) {
    QPlainTextEdit* editor = Editor();
    QTest::keyClicks(editor, QStringLiteral("STEP"));
    QTest::keyClick(editor, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(editor, Qt::Key_Tab);
    QTest::keyClicks(editor, QStringLiteral("JUMP"));
    QTest::keyClick(editor, Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
    QTest::keyClicks(editor, QStringLiteral("ROTATE"));
    EXPECT_EQ(Lines(), (QStringList{"[", "", "STEP", "  JUMP", "ROTATE", "]"}));
    EXPECT_FALSE(editor->toPlainText().contains(QChar(QChar::LineSeparator)));
    Save(Path("keys.trv"));
    EXPECT_EQ(Bytes(Path("keys.trv")), QByteArray("[\r\n\r\nSTEP\r\n  JUMP\r\nROTATE\r\n]\r\n"));
}

TEST_F(SafeTextTest, PastedTabsBecomeBlanksAndEveryBreakALine) {
    PutCaret(2);
    QGuiApplication::clipboard()->setText(QStringLiteral("STEP\tX\u2028JUMP\r\nROTATE\rSTEP\u2029JUMP\n"));
    Trigger("Paste1");
    EXPECT_EQ(Lines(), (QStringList{"[", "", "STEP  X", "JUMP", "ROTATE", "STEP", "JUMP", "", "]"}));
}

TEST_F(SafeTextTest, TabsOfAnOpenedFileStayAndAreShown) {
    Write(Path("tabs.trv"), "[\r\n\tSTEP\r\nSTEP\r\n]\r\n");
    Open(Path("tabs.trv"));
    EXPECT_EQ(Lines(), (QStringList{"[", "\tSTEP", "STEP", "]"}));
    EXPECT_GT(ArrowPixels(CharacterPlace(1, 0)), 5);
    EXPECT_EQ(ArrowPixels(CharacterPlace(2, 0)), 0);
    // A tab takes the room of the two blanks the Tab key gives.
    EXPECT_NEAR(CharacterPlace(1, 0).width(), 2 * CharacterPlace(2, 0).width(), 2);
    pupil.questionAnswer = QMessageBox::Yes;
    Save(Path("tabs.trv"));
    EXPECT_EQ(Bytes(Path("tabs.trv")), QByteArray("[\r\n\tSTEP\r\nSTEP\r\n]\r\n"));
}

// The test's English language names no code page: Latin-1.
TEST_F(SafeTextTest, ACharacterTheCodePageCannotStoreIsNotTaken) {
    PutCaret(2);
    for (const char* typed : {"A", "\u0219", "\u00e9", "\u20ac", "\u0436"}) TypeCharacter(QString::fromUtf8(typed));
    // The note stays after the key's release, until the next key.
    ASSERT_NE(RefusedNote(), nullptr);
    EXPECT_TRUE(RefusedNote()->isVisible());
    EXPECT_EQ(RefusedNote()->text(), QString::fromUtf8("The character \"\u0436\" cannot be stored in a program file of this language."));
    EXPECT_TRUE(form->rect().contains(RefusedNote()->geometry()));
    TypeCharacter(QStringLiteral("B"));
    EXPECT_FALSE(RefusedNote()->isVisible());
    EXPECT_EQ(Lines()[2], QString::fromUtf8("A\u00e9B"));

    QGuiApplication::clipboard()->setText(QString::fromUtf8("STEP \u0219i \u20ac\tJUMP"));
    Trigger("Paste1");  // asked, and told No: nothing is pasted
    ASSERT_EQ(pupil.questions.size(), 1);
    EXPECT_EQ(pupil.questions[0], QString::fromUtf8("The text holds \"\u0219\", which a program file of this language cannot "
                                                    "store. Paste the text without such characters?"));
    EXPECT_EQ(Lines()[2], QString::fromUtf8("A\u00e9B"));
    pupil.questionAnswer = QMessageBox::Yes;
    Trigger("Paste1");
    EXPECT_EQ(Lines()[2], QString::fromUtf8("A\u00e9BSTEP i   JUMP"));
    Save(Path("latin1.trv"));
    EXPECT_EQ(Bytes(Path("latin1.trv")), QByteArray("[\r\n\r\nA\xe9" "BSTEP i   JUMP\r\n]\r\n"));
}

TEST_F(SafeTextTest, ALanguagesCodePageCarriesItsLettersIntoTextsFilesAndRuns) {
    UseRomanianCodePage();
    EXPECT_EQ(MenuItem(*form, "File1")->text(), QString::fromUtf8("&Fi\u0219ier"));
    Type({"[", "", "]"});
    PutCaret(1);
    // s with a cedilla is what many keyboards give for the letter with the comma below.
    for (const char* typed : {"\u0219", "\u0163", "\u00f1", "\u0103"}) TypeCharacter(QString::fromUtf8(typed));
    EXPECT_EQ(Lines()[1], QString::fromUtf8("\u0219\u021b\u0103"));
    ASSERT_NE(RefusedNote(), nullptr);
    EXPECT_EQ(RefusedNote()->text(), QString::fromUtf8("Nu se poate: \"\u00f1\""));
    Save(Path("ro.trv"));
    EXPECT_EQ(Bytes(Path("ro.trv")), QByteArray("[\r\n\xba\xfe\xe3\r\n]\r\n"));

    // A procedure's name goes into the program too: typed into the prompt, it keeps to the code page.
    pupil.Then([](QWidget* prompt) {
        auto* edit = prompt->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        for (const char* typed : {"P", "\u015f", "\u0436"}) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8(typed));
            QApplication::sendEvent(edit, &press);
        }
        static_cast<QDialog*>(prompt)->accept();
    });
    Trigger("ProceduraNume1");
    EXPECT_TRUE(Editor()->toPlainText().contains(QString::fromUtf8("PROCEDURE P\u0219\n"))) << Editor()->toPlainText().toStdString();

    Write(Path("count.trv"), "[\r\nREPEAT \xba\xfe TIMES\r\nEND REPEAT\r\n]\r\n");
    Open(Path("count.trv"));
    EXPECT_EQ(Lines()[1], QString::fromUtf8("REPEAT \u0219\u021b TIMES"));
    session.run.Speed = 20;
    Click("ToolButton1");
    ASSERT_FALSE(pupil.boxes.isEmpty());
    EXPECT_EQ(pupil.boxes.last(), QString::fromUtf8("'\u0219\u021b' is not a valid integer value"));

    // Back in a Latin-1 language the letters stay in the editor, but no file is written with
    // a "?" in their place.
    form->ApplyLanguage(0);
    pupil.boxes.clear();
    pupil.Chooses(Path("back.trv"));
    Trigger("SalvareFisier1");
    EXPECT_FALSE(pupil.Done()) << "the save dialog did not open";
    ASSERT_EQ(pupil.boxes.size(), 1);
    EXPECT_EQ(pupil.boxes[0], QString::fromUtf8("The program holds \"\u0219\", which a program file of this language cannot "
                                                "store. Change it, then save again."));
    EXPECT_FALSE(QFile::exists(Path("back.trv")));

    // Each language is named in the language menu in its own code page, whichever is applied
    // (a new window starts with none applied: Latin-1).
    Session other;
    MainWindow window(other, TestWindowContext(appFolder));
    EXPECT_EQ(LanguageItems(window)[1]->text(), QString::fromUtf8("Rom\u00e2n\u0103"));
}

// The program follows a change of language in the words only: a letter of the old code page
// that the new one cannot store stays what it was, never a "?".
TEST_F(SafeTextTest, AProgramRewrittenForAnotherLanguageKeepsItsLetters) {
    QByteArray words = Bytes(appFolder + QStringLiteral("Language/English.lng"));
    words.replace("FProcedure=PROCEDURE", "FProcedure=PROCEDURA").replace("SFProcedure=PROCEDURE", "SFProcedure=PROCEDURA");
    words.replace("FExecute=EXECUTE", "FExecute=EXECUTA");
    WriteLanguageFile(appFolder, QStringLiteral("Romana.lng"), "[Encoding]\r\nCodepage=ISO-8859-16\r\n" + words);
    form->ApplyLanguage(1);
    Type({QString::fromUtf8("PROCEDURA Mi\u0219care"), "STEP", "END PROCEDURA", "[", QString::fromUtf8("EXECUTA Mi\u0219care"), "]"});
    MenuItem(*form, "SelectLanguage1");
    LanguageItems(*form)[0]->trigger();
    EXPECT_EQ(Lines(), (QStringList{QString::fromUtf8("PROCEDURE Mi\u0219care"), "STEP", "END PROCEDURE", "[",
                                    QString::fromUtf8("EXECUTE Mi\u0219care"), "]"}));
}

}  // namespace
}  // namespace tarvo::testing
