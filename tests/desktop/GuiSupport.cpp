/*
 * Prepares the GUI tests' world: it writes a temporary language folder with a two-language
 * catalogue, English complete and Romana completed from English by WithEveryKey, and returns the
 * application folder that TestWindowContext turns into a main window's start-up context. Controls
 * and menu items are found by design name through FindControl, and a lookup throws when nothing
 * matches. BoxRecorder polls every 5 ms for a visible modal message box, records its text and
 * icon, and closes it with the button named by AnswerWith, else Ok, else by rejecting it.
 */
#include "tests/desktop/GuiSupport.h"

#include <cctype>

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/localisation/Places.h"
#include "desktop/common/Text.h"

namespace tarvo::testing {

namespace {
// Two languages, numbered 0 and 1, with 0 current; every line ends in CRLF, as in the language
// files.
const char* const kCatalogue =
    "[Files]\r\nFiles=2\r\nFile0=English.lng\r\nFile1=Romana.lng\r\n[Current]\r\nLang=0\r\n";

// Complete; "OK" names the key that the speed dialog reads as "Ok".
const char* const kEnglish =
    "[General]\r\nName=English\r\nLocale=en\r\n[Data]\r\n"
    "File=&File\r\nEdit=&Edit\r\nCommands=&Commands\r\nOptions=&Options\r\nHelp=&Help\r\n"
    "New=New\r\nNew0=New field\r\nNew1=New program\r\nOpen=Open...\r\nSave=Save...\r\nExit=Exit\r\n"
    "Copy=Copy\r\nPaste=Paste\r\nCut=Cut\r\nBasicC=Simple commands\r\nAdvC=Compound commands\r\n"
    "Step=&Step\r\nJump=&Jump\r\nRotate=&Rotate\r\nPRepeat=Repeat <N> times\r\nPProcedure=Procedure <Name>\r\n"
    "PExecute=Execute <Procedure>\r\nPWhile=While <Condition>\r\nPIf=If <Condition> else\r\n"
    "SpeedConfigure=Speed...\r\nSetLanguage=Language\r\nAbout=About...\r\nRun=Run\r\nStop=Stop\r\n"
    "Check=Check\r\nManualExec=Manual\r\nAutoExec=Automatic\r\nMainTitle=Tarvo\r\nVersion=Version\r\n"
    "OK=OK\r\nChoose_Cond=Choose a condition\r\nPossible_Cond=Conditions:\r\nChoose_Speed=Choose the speed:\r\n"
    "Cancel=Cancel\r\n"
    "FStep=STEP\r\nFJump=JUMP\r\nFRotate=ROTATE\r\nFRepeat=REPEAT\r\nFEnd=END\r\nFProcedure=PROCEDURE\r\n"
    "FExecute=EXECUTE\r\nFWhile=WHILE\r\nFIf=IF\r\nFElse=ELSE\r\nFTimes=TIMES\r\nFThen=THEN\r\n"
    "SFProcedure=PROCEDURE\r\nSFRepeat=REPEAT\r\nSFCycle=WHILE\r\nCond1=EDGE\r\nCond2=LINE\r\nNO_Cond=NOT\r\n"
    "StepHelp=One point on, with a line.\r\nJumpHelp=One point on, no line.\r\nRotateHelp=A quarter turn.\r\n"
    "Msg1=Program finished.\r\nMsg2=Too many open blocks.\r\nMsg3=The program has errors.\r\n"
    "Msg4=Quit?\r\nMsg5=The program is correct.\r\n";

// A few keys of its own, and Latin-1 letters; WithEveryKey gives the rest.
const char* const kRomana =
    "[General]\r\nName=Rom\xe2na\r\nLocale=ro\r\n[Data]\r\n"
    "File=&Fi\xfeier\r\nStep=&Pas\r\nExit=Ie\xfeire\r\nRun=Executare\r\nMainTitle=Tarvo RO\r\nOK=Bine\r\n"
    "FStep=PAS\r\nFRotate=ROTIRE\r\nMsg1=Gata.\r\n";

// A file that cannot be opened ends the run through qFatal, so no test runs over a half-written
// folder.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
}
}  // namespace

// mkpath creates the Language subfolder inside the temporary folder; the returned folder ends in
// "/" so callers append relative paths directly.
QString WriteCatalogue(const QTemporaryDir& dir, const QByteArray& catalogue) {
    const QString appFolder = dir.path() + QLatin1Char('/');
    QDir().mkpath(appFolder + QStringLiteral("Language"));
    WriteFile(appFolder + QStringLiteral("Language/Language.INI"), catalogue);
    return appFolder;
}

void WriteLanguageFile(const QString& appFolder, const QString& name, const QByteArray& text) {
    WriteFile(appFolder + QStringLiteral("Language/") + name, text);
}

// Each "Key=" of English's [Data] that the language lacks is added. For kRomana, "Step=" is
// present and skipped; "Jump=" is missing and added empty; "FJump=" is missing and is a word (F
// then a capital), so "FJump=JUMP" is copied; "File=" is present anyway, and its lowercase second
// letter keeps it from counting as a word.
QByteArray WithEveryKey(const QByteArray& language) {
    QByteArray missing;
    bool inData = false;
    for (const QByteArray& line : QByteArray(kEnglish).split('\n')) {
        const QByteArray row = line.trimmed();
        // Each section header resets the flag, so [General] keys such as Name are never copied.
        if (row.startsWith('[')) inData = row == "[Data]";
        const qsizetype equals = row.indexOf('=');
        if (!inData || equals <= 0) continue;
        // The key keeps its '=', so "Step=" is not mistaken for the start of a longer key such as
        // "StepHelp=".
        const QByteArray key = row.left(equals + 1);
        // Keys follow a "\n" because lines end in CRLF; only the very first line has none.
        if (language.startsWith(key) || language.contains("\n" + key)) continue;
        // A missing text is an empty one; the words of the programs cannot be empty.
        const bool word = (key.startsWith('F') && key.size() > 1 && std::isupper(static_cast<unsigned char>(key[1]))) ||
                          key.startsWith("SF") || key.startsWith("Cond") || key.startsWith("NO_");
        missing += (word ? row : key) + "\r\n";
    }
    QByteArray complete = language;
    // A language without a Name gets a [General] section with Name=Test in front.
    if (!complete.contains("Name=")) complete.prepend("[General]\r\nName=Test\r\n");
    const qsizetype data = complete.indexOf("[Data]\r\n");
    if (data < 0) return complete + "\r\n[Data]\r\n" + missing;
    // 8 is the length of "[Data]\r\n", so the missing keys open the section; a language with no
    // [Data] gets one appended.
    return complete.insert(data + 8, missing);
}

WindowContext TestWindowContext(const QString& appFolder) {
    // The user folders come from the test process's environment.
    const UserFolders user = FindUserFolders(ProcessEnvironment());
    return {ProgramFolder(appFolder), Settings(PathBytes(appFolder), true, user.config), user.data};
}

QString WriteLanguageFolder(const QTemporaryDir& dir) {
    const QString appFolder = WriteCatalogue(dir, kCatalogue);
    WriteLanguageFile(appFolder, QStringLiteral("English.lng"), kEnglish);
    WriteLanguageFile(appFolder, QStringLiteral("Romana.lng"), WithEveryKey(kRomana));
    return appFolder;
}

QAction* MenuItem(const QObject& window, const char* name) {
    QObject* found = FindControl(window, QString::fromLatin1(name));
    // A submenu is found as a QMenu, and its menuAction is the item that opens it.
    if (auto* menu = qobject_cast<QMenu*>(found)) return menu->menuAction();
    if (auto* item = qobject_cast<QAction*>(found)) return item;
    throw std::runtime_error(std::string("the window has no menu item named ") + name);
}

QList<QAction*> LanguageItems(const QObject& window) { return Control<QMenu>(window, "SelectLanguage1")->actions(); }

void Activate(QWidget& window) {
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activate);
}

BoxRecorder::BoxRecorder() {
    poll_.setInterval(5);
    // The box runs its own event loop inside the click that opened it; this timer still fires
    // within that loop.
    QObject::connect(&poll_, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        boxes_.push_back({box->text(), box->icon()});
        // A box lacking the named button leaves answer_ pending for a later box.
        if (auto* chosen = answer_.isEmpty() ? nullptr : box->findChild<QAbstractButton*>(answer_)) {
            answer_.clear();
            return chosen->click();
        }
        // With no chosen button, Ok answers; a box without Ok is closed by reject.
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
        else box->reject();
    });
    poll_.start();
}

QStringList BoxRecorder::Texts() const {
    QStringList texts;
    for (const Box& box : boxes_) texts << box.text;
    return texts;
}

}  // namespace tarvo::testing
