#include "desktop/app/MainWindow.h"

#include <algorithm>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QIcon>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QToolButton>

#include "core/localisation/IniFile.h"
#include "core/localisation/Places.h"
#include "desktop/app/HelpWindow.h"
#include "desktop/common/MessageBoxes.h"
#include "desktop/common/Text.h"
#include "desktop/common/WindowStyle.h"
#include "desktop/common/Zoom.h"
#include "desktop/editor/ConditionDialog.h"
#include "desktop/editor/FileCommands.h"
#include "desktop/editor/InsertionCommands.h"
#include "desktop/editor/ProgramEditor.h"
#include "desktop/field/DesktopCrashScene.h"
#include "desktop/field/PictureFile.h"
#include "desktop/language/DesktopHost.h"

namespace tarvo {

namespace {
constexpr int ClientWidth = 632;
constexpr int ClientHeight = 434;
constexpr int ToolButtonSize = 23;
constexpr qsizetype MaxTitleLength = 255;
const char* const DesignedTitle = "Tarvo ver. 2.0";

QIcon ButtonIcon(int picture) {
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(LoadTransparentPicture("NormalButtons" + std::to_string(picture))), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(LoadTransparentPicture("EnabledButtons" + std::to_string(picture))), QIcon::Active);
    return icon;
}

QFrame* Frame(QWidget* parent, const char* name, const QRect& place, int style) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(place);
    frame->setFrameStyle(style);
    return frame;
}

void ShowModal(QDialog* dialog) {
    if (dialog) dialog->exec();
}
}  // namespace

struct MainWindow::ControlRows {
    struct Tool {
        const char* name;
        const char* hint;
        int picture;  // index into NormalButtons and EnabledButtons
        QToolButton* MainWindow::*latched;  // one of the two mode buttons, kept to show the mode
        void (MainWindow::*command)();
    };
    struct Quick {
        const char* name;
        const char* caption;
        int left;
        void (MainWindow::*command)();
    };
    static const Tool tools[];
    static const Quick quick[];
};

// The tool bar from top to bottom.
const MainWindow::ControlRows::Tool MainWindow::ControlRows::tools[] = {
    {"ToolButton4", "Iesire", 3, nullptr, &MainWindow::Quit},
    {"ToolButton5", "Executarea manuala", 4, &MainWindow::manualButton_, &MainWindow::SwitchToManual},
    {"ToolButton6", "Executarea automata", 5, &MainWindow::automaticButton_, &MainWindow::SwitchToAutomatic},
    {"ToolButton2", "Controlul textului", 1, nullptr, &MainWindow::CheckProgramText},
    {"ToolButton3", "Stoparea Executiei", 2, nullptr, &MainWindow::StopRun},
    {"ToolButton1", "Executare", 0, nullptr, &MainWindow::RunProgram},
};

// The quick buttons above the editor, from left to right.
const MainWindow::ControlRows::Quick MainWindow::ControlRows::quick[] = {
    {"SpeedButton1", "Pas", 4, &MainWindow::QuickStep},
    {"SpeedButton2", "Salt", 71, &MainWindow::QuickJump},
    {"SpeedButton3", "Rotire", 138, &MainWindow::QuickRotate},
};

MainWindow::MainWindow(Session& session, const ProgramFolder& folder, QWidget* parent)
    : QMainWindow(parent),
      session_(session),
      appFolder_(folder.path),
      settings_(PathBytes(folder.path), folder.besideProgram, FindUserFolders(ProcessEnvironment()).config) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(DesignFont());
    SetColours(this, {QPalette::Window, QPalette::Button}, ButtonFace());
    setWindowTitle(FromBytes(DesignedTitle));

    labelled_.main = this;
    labelled_.mainTitle = &titleText_;
    BuildClientArea();
    BuildMenu();
    ApplyOptionalTexts(LanguageTexts{}, labelled_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(207, 189);

    session_.field.AttachView(fieldView_.get());
    crashScene_ = std::make_unique<DesktopCrashScene>(session_.field, *this);
    files_ = std::make_unique<FileCommands>(*this, *editor_);
    insertion_ = std::make_unique<InsertionCommands>(*this, *editor_, session_.vocabulary);
    pictures_ = std::make_unique<PictureFile>(*this, *fieldView_);

    BuildLanguageMenu();
    titleText_ = windowTitle().left(MaxTitleLength);
    NewProgram();
    SetZoom(settings_.SavedZoom(MaxZoom), false);
}

MainWindow::~MainWindow() {
    if (session_.field.View() == fieldView_.get()) session_.field.AttachView(nullptr);
}

void MainWindow::BuildClientArea() {
    auto* clientArea = new QWidget(this);
    clientArea->setObjectName(QStringLiteral("ClientArea"));
    clientArea->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(clientArea);
    Frame(clientArea, "Bevel1", QRect(0, 0, ClientWidth, 2), QFrame::HLine | QFrame::Sunken);
    BuildToolBar(clientArea);
    BuildEditorPanel(clientArea);
    fieldView_ = std::make_unique<QtFieldView>(clientArea);
}

// A vertical bar of flat buttons; the two mode buttons form a latched pair.
void MainWindow::BuildToolBar(QWidget* clientArea) {
    QFrame* bar = Frame(clientArea, "ToolBar1", QRect(0, 2, 27, ClientHeight - 2), QFrame::WinPanel | QFrame::Raised);
    int top = 2;
    for (const ControlRows::Tool& row : ControlRows::tools) {
        auto* button = new QToolButton(bar);
        button->setObjectName(QString::fromLatin1(row.name));
        button->setGeometry(2, top, ToolButtonSize, ToolButtonSize);
        button->setAutoRaise(true);
        button->setIcon(ButtonIcon(row.picture));
        button->setIconSize(QSize(16, 16));
        button->setToolTip(FromBytes(row.hint));
        button->setCheckable(row.latched != nullptr);
        connect(button, &QToolButton::clicked, this, row.command);
        if (row.latched) this->*row.latched = button;
        top += ToolButtonSize;
    }
}

void MainWindow::BuildEditorPanel(QWidget* clientArea) {
    QFrame* panel = Frame(clientArea, "Panel1", QRect(27, 2, 209, 432), QFrame::Panel | QFrame::Sunken);
    QFrame* quickBar = Frame(panel, "Panel2", QRect(1, 1, 207, 20), QFrame::NoFrame);
    for (const ControlRows::Quick& row : ControlRows::quick) {
        auto* button = new QToolButton(quickBar);
        button->setObjectName(QString::fromLatin1(row.name));
        button->setGeometry(row.left, 2, 63, 16);
        button->setAutoRaise(true);
        button->setText(FromBytes(row.caption));
        connect(button, &QToolButton::clicked, this, row.command);
    }
    editor_ = std::make_unique<ProgramEditor>(*panel, session_.vocabulary);
}

// A damaged catalogue is reported; the window is set up all the same.
void MainWindow::BuildLanguageMenu() {
    try {
        tarvo::BuildLanguageMenu(languageItem_->menu(), PathBytes(appFolder_),
                                 [this](QAction* item) { ChooseLanguage(item->data().toInt()); });
    } catch (const std::exception& error) {
        ShowFailure(this, error);
    }
}

void MainWindow::UseDialogs(const MainWindowDialogs& dialogs) {
    dialogs_ = dialogs;
    labelled_.speed = dialogs.speed;
    labelled_.condition = dialogs.condition;
    labelled_.about = dialogs.about;
    labelled_.help = dialogs.help;
    insertion_->UseConditionDialog(dialogs.condition);
}

void MainWindow::UseSoundOutput(SoundOutput* output) { crashScene_->UseSoundOutput(output); }

void MainWindow::UsePauseClock(std::function<void(int)> wait) { pauseClock_ = std::move(wait); }

void MainWindow::UpdateCaption() {
    setWindowTitle((titleText_ + QStringLiteral("  [") + files_->FileName() + QLatin1Char(']')).left(MaxTitleLength));
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) UpdateCaption();
    return QMainWindow::event(event);
}

// Every request to close asks first.
void MainWindow::closeEvent(QCloseEvent* event) { event->setAccepted(ConfirmClose()); }

bool MainWindow::ConfirmClose() {
    const QMessageBox::StandardButton answer =
        QMessageBox::question(this, QCoreApplication::applicationName(), FromBytes(session_.messages.Msg(4)),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes) return false;
    // A run in progress would otherwise go on without its window until it ended by itself.
    Stop(session_);
    // The language is saved (in the program's catalogue, or the user's settings where the
    // catalogue is only read), also when it has not changed. If that fails the pupil is told,
    // and the program closes all the same.
    try {
        settings_.SaveLanguage(session_.CurrentLanguage);
    } catch (const IniWriteError& error) {
        ShowFailure(this, error);
    }
    return true;
}

// Execute runs inside this handler and lets the window's events in between its commands, so
// every other command (an Execute too, which then runs inside this one) can act during it.
void MainWindow::RunProgram() {
    DesktopHost host(editor_->Text());
    editor_->FollowRun(host, session_.run);
    if (pauseClock_) host.SpendPausesWith(pauseClock_);
    const RunResult result = Execute(session_, host, EditorLines(editor_->Text()));
    editor_->ShowWhereRunEnded(result, host);
    ReportRun(result);
}

void MainWindow::CheckProgramText() {
    CheckReport report;
    const bool accepted = Check(session_, EditorLines(editor_->Text()), &report);
    editor_->ShowWhereCheckStopped(report);
    ShowMessage(this, FromBytes(session_.messages.Msg(accepted ? 5 : 3)));
}

void MainWindow::StopRun() { Stop(session_); }

// The end message follows the flags as the run left them: after a stop or a crash (the crash
// showed its own message) nothing more is said.
void MainWindow::ReportRun(const RunResult& result) {
    if (result.outcome == Outcome::Rejected) return ShowMessage(this, FromBytes(session_.messages.Msg(3)));
    if (result.outcome == Outcome::Error) return ShowError(this, FromBytes(result.errorText));
    if (!result.stopRequested && !result.aborted) return ShowMessage(this, FromBytes(session_.messages.Msg(1)));
    if (result.aborted && !result.stopRequested) ShowMessage(this, FromBytes(session_.messages.Msg(2)));
}

void MainWindow::SwitchToManual() { SetMode(true); }
void MainWindow::SwitchToAutomatic() { SetMode(false); }

void MainWindow::SetMode(bool manual) {
    session_.run.ManualMode = manual;
    ShowMode();
}

// The editor and the Commands menu are out of use in manual mode; the items go with their
// menu, so that their shortcuts do nothing either.
void MainWindow::ShowMode() {
    const bool manual = session_.run.ManualMode;
    editor_->SetEditable(!manual);
    manualButton_->setChecked(manual);
    automaticButton_->setChecked(!manual);
    for (QAction* item : commandsItem_->menu()->findChildren<QAction*>()) item->setEnabled(!manual);
    commandsItem_->setEnabled(!manual);
}

void MainWindow::QuickStep() { session_.run.ManualMode ? session_.field.StepForward() : insertion_->InsertStep(); }
void MainWindow::QuickJump() { session_.run.ManualMode ? session_.field.JumpForward() : insertion_->InsertJump(); }
void MainWindow::QuickRotate() { session_.run.ManualMode ? session_.field.TurnClockwise() : insertion_->InsertRotate(); }

void MainWindow::NewField() { session_.field.ResetField(); }

// Automatic mode, the empty program, the new program's file name, a new field.
void MainWindow::NewProgram() {
    SetMode(false);
    editor_->StartNewProgram();
    files_->ForgetFile();
    UpdateCaption();
    session_.field.ResetField();
}

void MainWindow::OpenProgram() {
    if (files_->Open([this] { NewProgram(); })) UpdateCaption();
}

void MainWindow::SaveProgram() {
    if (files_->Save()) UpdateCaption();
}

void MainWindow::SavePicture() { pictures_->Save(); }

void MainWindow::Quit() { close(); }
void MainWindow::CopyText() { editor_->Copy(); }
void MainWindow::PasteText() { editor_->Paste(); }
void MainWindow::CutText() { editor_->Cut(); }

void MainWindow::InsertStep() { insertion_->InsertStep(); }
void MainWindow::InsertJump() { insertion_->InsertJump(); }
void MainWindow::InsertRotate() { insertion_->InsertRotate(); }
void MainWindow::InsertRepeat() { insertion_->InsertRepeat(repeatItem_->text()); }
void MainWindow::InsertProcedure() { insertion_->InsertProcedure(procedureItem_->text()); }
void MainWindow::InsertCall() { insertion_->InsertCall(callItem_->text()); }
void MainWindow::InsertWhile() { insertion_->InsertWhile(); }
void MainWindow::InsertIfElse() { insertion_->InsertIfElse(); }

void MainWindow::ShowSpeedDialog() { ShowModal(dialogs_.speed); }
void MainWindow::ShowHelp() { ShowModal(dialogs_.help); }
void MainWindow::ShowAbout() { ShowModal(dialogs_.about); }

void MainWindow::ApplyLanguage(int n) {
    tarvo::ApplyLanguage(session_, PathBytes(appFolder_), n, labelled_);
    TickLanguage(languageItem_->menu(), n);
    if (auto* help = qobject_cast<HelpWindow*>(dialogs_.help))
        help->ShowCompoundCommands(ReadLanguage(PathBytes(appFolder_), n), session_.vocabulary);
    editor_->Recolour();  // the words that mean something have changed
}

void MainWindow::ZoomIn() { SetZoom(Zoom() + 1); }
void MainWindow::ZoomOut() { SetZoom(Zoom() - 1); }
void MainWindow::ActualSize() { SetZoom(MinZoom); }

// The client area and everything on it grow by whole steps; the menus' text grows with them.
void MainWindow::SetZoom(int k, bool remember) {
    k = std::clamp(k, MinZoom, MaxZoom);
    centralWidget()->setFixedSize(ClientWidth * k, ClientHeight * k);
    ZoomControls(*centralWidget(), k);
    fieldView_->SetZoom(k);
    QFont menuFont = DesignFont();
    menuFont.setPixelSize(menuFont.pixelSize() * k);
    menuBar()->setFont(menuFont);
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) menu->setFont(menuFont);
    zoomInItem_->setEnabled(k < MaxZoom);
    zoomOutItem_->setEnabled(k > MinZoom);
    // A window grown past the screen's edge moves back as far as it fits; the designed size
    // keeps its designed place.
    if (const QScreen* shown = screen(); shown && k > MinZoom) {
        adjustSize();
        const QRect free = shown->availableGeometry();
        const QSize outer = frameGeometry().size();
        move(std::max(free.left(), std::min(x(), free.left() + free.width() - outer.width())),
             std::max(free.top(), std::min(y(), free.top() + free.height() - outer.height())));
    }
    if (!remember) return;
    try {
        settings_.SaveZoom(k);
    } catch (const IniWriteError& error) {
        ShowFailure(this, error);
    }
}

void MainWindow::ChooseLanguage(int n) {
    session_.CurrentLanguage = static_cast<std::uint16_t>(n);
    ApplyLanguage(session_.CurrentLanguage);
}

}  // namespace tarvo
