// The main window as the pupil meets it: layout, menus, the new program, the title, the two
// modes and the quick buttons, the editing commands.
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTextBlock>
#include <QScrollBar>
#include <QToolButton>

#include "tests/desktop/GuiFixture.h"
#include "desktop/language/DesktopHost.h"

namespace tarvo::testing {
namespace {

// Splits on '\n', so each text block of the editor becomes one entry; a new program reads as four
// entries: "[", two empty lines and "]".
QStringList EditorText(const QWidget& form) {
    return Control<QPlainTextEdit>(form, "Memo1")->toPlainText().split(QLatin1Char('\n'));
}

// Counts text blocks, not wrapped display lines; in a new program block 2 is the second empty
// line, just above "]".
int CaretBlock(const QWidget& form) { return Control<QPlainTextEdit>(form, "Memo1")->textCursor().blockNumber(); }

// A program file to open, so that the window has a name of the pupil's own in its title.
void OpenProgramFile(QWidget& form, const QString& path, const QByteArray& bytes) {
    // The bytes are written exactly as given, so the test chooses the line endings; "\r\n" here. A
    // failed open ends only this helper, not the calling test.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // The answer is arranged before the menu item is triggered, because the file dialog opens
    // inside the trigger; it types the path into the dialog's file-name field and accepts.
    AnswerNextModal<QFileDialog>([path](QFileDialog* dialog) {
        Control<QLineEdit>(*dialog, "fileNameEdit")->setText(path);
        static_cast<QDialog*>(dialog)->accept();
    });
    MenuItem(form, "CitireFisier1")->trigger();
}

TEST(MainWindowStart, OpensWithTheDesignedTitleTemplateAndField) {
    QTemporaryDir dir;
    const QString appFolder = WriteLanguageFolder(dir);
    Session session;
    MainWindow form(session, TestWindowContext(appFolder));
    // No language has been applied yet, so the title comes from the designed template and the
    // default file name Tarv0001.trv.
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tarvo ver. 2.0  [Tarv0001.trv]"));
    Activate(form);  // the title is made again from the designed title kept at the start
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tarvo ver. 2.0  [Tarv0001.trv]"));
    EXPECT_EQ(EditorText(form), (QStringList{"[", "", "", "]"}));
    EXPECT_EQ(CaretBlock(form), 2);
    // ToolButton6 is the automatic-mode button and ToolButton5 the manual one, in the tool bar
    // order checked further down.
    EXPECT_TRUE(Control<QToolButton>(form, "ToolButton6")->isChecked());
    EXPECT_FALSE(Control<QToolButton>(form, "ToolButton5")->isChecked());
    // The sprite starts at Image2's designed place (273, 5) with picture IMG0, and the field
    // inside the window is grey.
    EXPECT_EQ(form.FieldView().SpritePos(), QPoint(273, 5));
    EXPECT_EQ(form.FieldView().SpritePicture(), "IMG0");
    EXPECT_EQ(form.FieldView().Image().pixel(315, 200), qRgb(192, 192, 192));
    // The language submenu is built once, from the catalogue of the program's folder, before
    // any language is applied; a new program does not build it again.
    ASSERT_EQ(LanguageItems(form).size(), 2);
    EXPECT_EQ(LanguageItems(form)[1]->text(), QString::fromLatin1("Rom\xe2na"));
    // Each language item carries its index in the catalogue as data; index 1 is the one
    // ApplyLanguage(1) uses below.
    EXPECT_EQ(LanguageItems(form)[1]->data().toInt(), 1);
    MenuItem(form, "ProgramNou1")->trigger();
    // Still two items, not four: a new program leaves the submenu as built.
    EXPECT_EQ(LanguageItems(form).size(), 2);
    // Languages are read from the program's folder too.
    form.ApplyLanguage(1);
    // Applying language 1 sets this title, which carries no file name in brackets.
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tarvo RO ver. 2.20.00"));
}

TEST(MainWindowStart, ADamagedCatalogueIsReportedAndTheWindowStillStarts) {
    QTemporaryDir dir;
    // The Files entry is not an integer, so reading the catalogue fails.
    const QString appFolder = WriteCatalogue(dir, "[Files]\r\nFiles=two\r\n");
    // The recorder is made before the window because the error box comes up while the window is
    // being constructed.
    BoxRecorder boxes;
    Session session;
    MainWindow form(session, TestWindowContext(appFolder));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("'two' is not a valid integer value"));
    EXPECT_EQ(boxes.Boxes()[0].icon, QMessageBox::Critical);
    // Despite the error the language submenu is simply empty and the editor still holds the new
    // program.
    EXPECT_TRUE(LanguageItems(form).isEmpty());
    EXPECT_EQ(EditorText(form), (QStringList{"[", "", "", "]"}));
}

TEST_F(MainWindowTest, ControlsSitWhereTheDesignPutsThem) {
    EXPECT_EQ(form->centralWidget()->size(), QSize(632, 434));
    EXPECT_EQ(form->centralWidget()->objectName(), QStringLiteral("ClientArea"));
    struct Place {
        const char* name;
        // Coordinates are relative to the parent: Memo1 and Panel2 lie inside Panel1, and the
        // SpeedButtons inside Panel2.
        QRect rect;  // in the parent's coordinates
    } places[] = {
        {"ToolBar1", {0, 2, 27, 432}},      {"Panel1", {27, 2, 209, 432}},
        {"Panel2", {1, 1, 207, 20}},        {"Memo1", {2, 22, 205, 408}},
        {"SpeedButton1", {4, 2, 63, 16}},   {"SpeedButton2", {71, 2, 63, 16}},
        {"SpeedButton3", {138, 2, 63, 16}}, {"Image1", {273, 43, 325, 379}},
        {"Image2", {273, 5, 40, 40}},
    };
    for (const Place& p : places) {
        EXPECT_EQ(Control(*form, p.name)->geometry(), p.rect) << p.name;
    }
    // The tool bar from top to bottom: exit, manual, automatic, check, stop, execute.
    const char* order[] = {"ToolButton4", "ToolButton5", "ToolButton6", "ToolButton2", "ToolButton3", "ToolButton1"};
    // Starting at -1 lets a button at y = 0 pass; each later button must sit strictly lower than
    // the one before.
    int top = -1;
    for (const char* name : order) {
        auto* button = Control<QToolButton>(*form, name);
        EXPECT_GT(button->y(), top) << name;
        EXPECT_FALSE(button->icon().isNull()) << name;
        top = button->y();
    }
    EXPECT_EQ(Editor()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // Whether the scroll bar shows is settled only once the pending layout events have run, so
    // they are processed before the check.
    QCoreApplication::processEvents();  // the editor lays its text out
    EXPECT_FALSE(Editor()->verticalScrollBar()->isVisible()) << "a program that fits shows no scroll bar";
    EXPECT_EQ(Editor()->font().pixelSize(), 12);
    EXPECT_EQ(Editor()->palette().color(QPalette::Text), QColor(0, 0, 128));
}

// An empty shortcut means none, since QKeySequence of an empty string is empty; picture says
// whether the item has an icon.
TEST_F(MainWindowTest, MenuItemsHaveTheirShortcutsAndPictures) {
    struct Item {
        const char* name;
        const char* shortcut;
        bool picture;
    } items[] = {
        {"FisierNou1", "", true},         {"FereastraNoua1", "Ctrl+W", false}, {"ProgramNou1", "Ctrl+P", false},
        {"CitireFisier1", "Ctrl+O", true}, {"SalvareFisier1", "Ctrl+S", true}, {"Iesire1", "Alt+X", true},
        {"Copiere1", "Ctrl+C", false},    {"Paste1", "Ctrl+V", false},         {"Cut1", "Ctrl+X", false},
        {"Pas1", "Ctrl+F1", false},       {"Salt1", "Ctrl+F2", false},         {"Rotire1", "Ctrl+F3", false},
        {"RepetaNori1", "Ctrl+F4", false}, {"ProceduraNume1", "Ctrl+F5", false},
        {"ExecutaNumeProcedura1", "Ctrl+F6", false}, {"CitConditie1", "Ctrl+F7", false},
        {"DacaConditieAltfel1", "Ctrl+F8", false}, {"ConfigurareaVitezei1", "", false},
        {"SelectLanguage1", "", false},   {"Ajutor2", "F1", true},             {"Despre1", "", false},
        {"SalvareImagine1", "", false},   {"Marire1", "Ctrl++", false},        {"Micsorare1", "Ctrl+-", false},
        {"MarimeReala1", "Ctrl+0", false}, {"SalvareCa1", "Ctrl+Shift+S", false},
        {"Anulare1", "Ctrl+Z", false},    {"Refacere1", "Ctrl+Y", false},
        {"ExecutareProgram1", "F5", false}, {"StopareExecutie1", "Shift+F5", false},
    };
    for (const Item& item : items) {
        QAction* action = MenuItem(*form, item.name);
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(item.shortcut))) << item.name;
        // The icon is compared as present or absent only, not by its image.
        EXPECT_EQ(!action->icon().isNull(), item.picture) << item.name;
    }
    EXPECT_EQ(form->menuBar()->objectName(), QStringLiteral("MainMenu1"));
    const QList<QAction*> bar = form->menuBar()->actions();
    QStringList titles;
    for (QAction* menu : bar) titles << menu->text();
    // Top-level menus in bar order, with their '&' mnemonic markers.
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&Commands", "&Options", "&View", "&Help"}));
}

TEST_F(MainWindowTest, ManualModeDisablesEditorAndCommandsAndTheQuickButtonsMoveTheActor) {
    Click("ToolButton5");
    EXPECT_TRUE(Control<QToolButton>(*form, "ToolButton5")->isChecked());
    EXPECT_FALSE(Control<QToolButton>(*form, "ToolButton6")->isChecked());
    EXPECT_TRUE(session.run.ManualMode);
    EXPECT_FALSE(Editor()->isEnabled());
    EXPECT_FALSE(MenuItem(*form, "Comenzi1")->isEnabled());
    EXPECT_FALSE(MenuItem(*form, "Pas1")->isEnabled());
    EXPECT_FALSE(MenuItem(*form, "DacaConditieAltfel1")->isEnabled());
    // Exit stays available in manual mode while the editor and the command items are disabled.
    EXPECT_TRUE(MenuItem(*form, "Iesire1")->isEnabled());

    const QString program = Editor()->toPlainText();
    Click("SpeedButton1");  // step to (1,0)
    Click("SpeedButton3");  // rotate to South
    Click("SpeedButton2");  // jump to (1,1)
    const Walker& walker = session.field.GetWalker();
    EXPECT_EQ(walker.X, 1);
    EXPECT_EQ(walker.Y, 1);
    EXPECT_EQ(walker.Heading, South);
    // The step has marked (1,0); the jump to (1,1) leaves that cell unmarked.
    EXPECT_TRUE(session.field.Marked(1, 0));
    EXPECT_FALSE(session.field.Marked(1, 1));
    // (1,1) is one 18-pixel cell right and down from the start; with 27 also taken off x, the
    // sprite's place is (264, 23).
    EXPECT_EQ(Control(*form, "Image2")->pos(), QPoint(273 + 18 - 27, 5 + 18));
    EXPECT_EQ(form->FieldView().SpritePicture(), "IMG3");
    EXPECT_EQ(FieldShown().pixel(10, 0), qRgb(0, 0, 0));
    // Moves made with the quick buttons never write commands into the program.
    EXPECT_EQ(Editor()->toPlainText(), program);

    Click("ToolButton6");
    EXPECT_FALSE(session.run.ManualMode);
    EXPECT_TRUE(Editor()->isEnabled());
    EXPECT_TRUE(MenuItem(*form, "Comenzi1")->isEnabled());
    EXPECT_TRUE(MenuItem(*form, "Pas1")->isEnabled());
    // X stays 1 from the manual step above.
    Click("SpeedButton1");  // automatic: the button no longer moves the actor
    EXPECT_EQ(session.field.GetWalker().X, 1);
}

TEST_F(MainWindowTest, NewProgramReturnsToAutomaticModeAndResetsEverything) {
    OpenProgramFile(*form, dir.filePath(QStringLiteral("Square.trv")), "[\r\nSTEP\r\n]\r\n");
    // The opened file's name replaces Tarv0001.trv in the title.
    ASSERT_EQ(form->windowTitle(), QStringLiteral("Tarvo ver. 2.20.00  [Square.trv]"));
    Click("ToolButton5");
    Click("SpeedButton1");
    MenuItem(*form, "ProgramNou1")->trigger();
    EXPECT_FALSE(session.run.ManualMode);
    EXPECT_TRUE(Control<QToolButton>(*form, "ToolButton6")->isChecked());
    EXPECT_TRUE(Editor()->isEnabled());
    EXPECT_EQ(EditorText(*form), (QStringList{"[", "", "", "]"}));
    EXPECT_EQ(CaretLine(), 2);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tarvo ver. 2.20.00  [Tarv0001.trv]"));
    EXPECT_EQ(session.field.GetWalker().X, 0);
    EXPECT_FALSE(session.field.Marked(0, 0));
    // The cell marked by the manual step is grey again, so the field was cleared along with the
    // walker.
    EXPECT_EQ(form->FieldView().Image().pixel(11, 0), qRgb(192, 192, 192));
}

// Typing goes into the program without a click first: the editor has the keyboard when the
// window shows, and again after a new program.
TEST_F(MainWindowTest, TheEditorHasTheKeyboardAtTheStartAndAfterANewProgram) {
    EXPECT_EQ(form->focusWidget(), Editor());
    // Focus is moved away first so that the check after the new program proves the focus was given
    // back, not merely kept.
    Control(*form, "ToolButton2")->setFocus();
    ASSERT_NE(form->focusWidget(), Editor());
    Trigger("ProgramNou1");
    EXPECT_EQ(form->focusWidget(), Editor());
}

TEST_F(MainWindowTest, NewFieldClearsTheFieldButKeepsTheProgramAndFileName) {
    OpenProgramFile(*form, dir.filePath(QStringLiteral("Square.trv")), "[\r\nSTEP\r\n]\r\n");
    Click("ToolButton5");
    Click("SpeedButton1");
    Click("ToolButton6");
    MenuItem(*form, "FereastraNoua1")->trigger();
    EXPECT_EQ(EditorText(*form), (QStringList{"[", "STEP", "]"}));
    Activate(*form);
    // The title is rebuilt on activation and still shows the opened file's name after a new field.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tarvo ver. 2.20.00  [Square.trv]"));
    EXPECT_EQ(session.field.GetWalker().X, 0);
    EXPECT_FALSE(session.field.Marked(1, 0));
    EXPECT_EQ(FieldShown().pixel(11, 0), qRgb(192, 192, 192));
}

TEST_F(MainWindowTest, TitleIsCutAt255Characters) {
    // A title text of 250 characters: 237 of the language's and " ver. 2.20.00".
    WriteLanguageFile(appFolder, QStringLiteral("English.lng"), "[Data]\r\nMainTitle=" + QByteArray(237, 'T') + "\r\n");
    form->ApplyLanguage(0);
    Activate(*form);
    // 250 characters plus two spaces, "[" and "Ta" make 255, so the cut falls inside the file name
    // and drops the rest of it.
    EXPECT_EQ(form->windowTitle(), QString(237, QLatin1Char('T')) + QStringLiteral(" ver. 2.20.00  [Ta"));
}

TEST_F(MainWindowTest, CaretLineCountsAWrappedLineAsOneLine) {
    // 205 characters cannot fit on one line of a 205-pixel-wide editor, so this line wraps.
    const QString longLine = QStringLiteral("STEP ") + QString(200, QLatin1Char('X'));
    Type({"[", longLine, "STEP", "]"});
    QTextCursor cursor = Editor()->textCursor();
    // Offset 150 within block 1 puts the caret on a later display line of that block.
    cursor.setPosition(Editor()->document()->findBlockByNumber(1).position() + 150);
    Editor()->setTextCursor(cursor);
    // Guards the premise: without a real wrap the check below would prove nothing.
    ASSERT_GT(Editor()->document()->findBlockByNumber(1).layout()->lineCount(), 1);
    EXPECT_EQ(CaretLine(), 1);
    // Inserting at the caret's line puts the new line in front of the whole long line.
    Trigger("Salt1");
    // JUMP lands in front of the whole long line, and the caret moves down with that line to block
    // 2.
    EXPECT_EQ(EditorText(*form), (QStringList{"[", "JUMP", longLine, "STEP", "]"}));
    EXPECT_EQ(CaretLine(), 2);
    // The run sees the lines the file will hold.
    const std::vector<std::string> lines = EditorLines(*Editor(), Latin1());
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], longLine.toStdString());
}

TEST_F(MainWindowTest, EditorTextCrossesToTheRunAsLatin1) {
    Type({"[", QString::fromLatin1("// Pa\xfe"), QStringLiteral("\u0219"), "]"});
    const std::vector<std::string> lines = EditorLines(*Editor(), Latin1());
    ASSERT_EQ(lines.size(), 4u);
    // A character inside Latin-1 crosses as its single byte, unchanged.
    EXPECT_EQ(lines[1], "// Pa\xfe");
    EXPECT_EQ(lines[2], "?");  // a letter outside the single-byte set
}

TEST_F(MainWindowTest, EditingCommandsUseTheClipboard) {
    Type({"[", "STEP", "]"});
    // Selects all of block 1, "STEP", from its start to its end.
    QTextCursor cursor(Editor()->document()->findBlockByNumber(1));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    Editor()->setTextCursor(cursor);
    MenuItem(*form, "Cut1")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("STEP"));
    // Cutting removes only the text, so the empty line stays between the brackets.
    EXPECT_EQ(EditorText(*form), (QStringList{"[", "", "]"}));
    MenuItem(*form, "Paste1")->trigger();
    MenuItem(*form, "Paste1")->trigger();
    // Pasting does not empty the clipboard, so two pastes at the caret give STEPSTEP.
    EXPECT_EQ(EditorText(*form), (QStringList{"[", "STEPSTEP", "]"}));
    cursor = QTextCursor(Editor()->document()->findBlockByNumber(0));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    Editor()->setTextCursor(cursor);
    MenuItem(*form, "Copiere1")->trigger();
    // Copy replaces the clipboard's earlier "STEP" with the selected "[".
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("["));
}

TEST_F(MainWindowTest, TheSpriteShowsTheFieldThroughItsBackground) {
    Click("ToolButton5");
    Click("SpeedButton1");
    Click("SpeedButton3");
    const QPoint place = Control(*form, "Image2")->pos();
    // Grabs the 40 by 40 area of the window that the sprite covers, as it is actually painted.
    const QImage shown = form->centralWidget()->grab(QRect(place, QSize(40, 40))).toImage();
    const QImage& sprite = form->FieldView().Sprite();
    const QImage field = FieldShown();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            // Subtracting Image1's origin (273, 43) turns a point under the sprite into
            // field-image coordinates.
            const QPoint onField = place + QPoint(x, y) - QPoint(273, 43);
            // Fully opaque sprite pixels must show the sprite itself; any other pixel must show
            // the field beneath it.
            if (qAlpha(sprite.pixel(x, y)) == 255) {
                ASSERT_EQ(shown.pixel(x, y), sprite.pixel(x, y)) << x << "," << y;
            } else if (field.rect().contains(onField)) {
                ASSERT_EQ(shown.pixel(x, y), field.pixel(onField)) << x << "," << y;
            }
        }
}

}  // namespace
}  // namespace tarvo::testing
