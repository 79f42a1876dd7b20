#include "desktop/app/MainWindow.h"

#include <algorithm>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QHelpEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>

#include "core/localisation/CodePage.h"
#include "core/localisation/IniFile.h"
#include "core/localisation/Recognition.h"
#include "desktop/app/HelpWindow.h"
#include "desktop/app/KeyboardOrder.h"
#include "desktop/app/RunTimeline.h"
#include "desktop/common/FocusMark.h"
#include "desktop/common/MessageBoxes.h"
#include "desktop/common/Text.h"
#include "desktop/common/WindowStyle.h"
#include "desktop/common/Zoom.h"
#include "desktop/editor/ConditionDialog.h"
#include "desktop/editor/ProgramDocument.h"
#include "desktop/editor/InsertionCommands.h"
#include "desktop/editor/LineCountGutter.h"
#include "desktop/editor/ProgramEditor.h"
#include "desktop/field/DesktopCrashScene.h"
#include "desktop/field/FieldReading.h"
#include "desktop/field/PictureFile.h"
#include "desktop/language/DesktopHost.h"
#include "desktop/localisation/ProgramLanguageQuestion.h"
#include "desktop/task/SaveAsTaskDialog.h"
#include "desktop/task/TaskSession.h"

namespace tarvo {

namespace {
constexpr int ClientWidth = 632;
constexpr int ClientHeight = 434;
constexpr int ToolButtonSize = 23;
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

using K = DataKey;

// Shows a button's hint with the key of its command after it, "Run the program (F5)", as the
// menu item beside it shows its key. The key is added as the hint is shown, so that the text
// stays the one the language put on the button.
class KeyInHint : public QObject {
public:
    KeyInHint(QString key, QWidget* button) : QObject(button), key_(std::move(key)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return false;
        auto* button = static_cast<QWidget*>(watched);
        const QString hint = button->toolTip();
        const QString shown = hint.isEmpty() ? key_ : hint + QStringLiteral(" (") + key_ + QLatin1Char(')');
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), shown, button);
        return true;
    }

private:
    QString key_;
};

// In manual mode an arrow key on the field turns Tarvo (clockwise, as the Rotate button does)
// until it faces that way and steps; with Shift it jumps. So a pupil who cannot use a mouse
// draws on the field as directly as one who clicks the quick buttons.
class ArrowsMoveActor : public QObject {
public:
    ArrowsMoveActor(QWidget& field, Session& session, std::function<void()> beforeMove)
        : QObject(&field), session_(session), beforeMove_(std::move(beforeMove)) {
        field.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !session_.run.ManualMode) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier) return false;
        int heading = 0;
        switch (key->key()) {
            case Qt::Key_Right: heading = East; break;
            case Qt::Key_Up: heading = North; break;
            case Qt::Key_Left: heading = West; break;
            case Qt::Key_Down: heading = South; break;
            default: return false;
        }
        beforeMove_();
        Field& field = session_.field;
        // A clockwise turn goes from each heading to the one before it.
        for (int turns = (field.GetWalker().Heading - heading + 4) % 4; turns > 0; --turns) field.TurnClockwise();
        if (modifiers == Qt::ShiftModifier) field.JumpForward();
        else field.StepForward();
        return true;
    }

private:
    Session& session_;
    std::function<void()> beforeMove_;
};

struct ToolRow {
    const char* name;
    const char* hint;
    ControlText text;
    int picture;  // index into NormalButtons and EnabledButtons
    QToolButton** latched;  // one of the two mode buttons, kept to show the mode
    std::function<void()> command;
    const char* key = nullptr;  // the key of the command's menu item, which the hint names
};

struct QuickRow {
    const char* name;
    const char* caption;
    ControlText text;
    int left;
    std::function<void()> command;
};
}  // namespace

MainWindow::MainWindow(Session& session, const WindowContext& context, QWidget* parent)
    : QMainWindow(parent), session_(session), appFolder_(context.folder.path), settings_(context.settings) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(DesignFont());
    SetColours(this, {QPalette::Window, QPalette::Button}, ButtonFace());
    setWindowTitle(FromBytes(DesignedTitle));

    labelled_.main = this;
    BuildClientArea();
    timeline_ = std::make_unique<RunTimeline>(session_, *fieldView_, *editor_, *centralWidget(), [this] { SetZoom(Zoom(), false); });
    insertion_ = std::make_unique<InsertionCommands>(*this, *editor_, session_.vocabulary);
    pictures_ = std::make_unique<PictureFile>(*this, *fieldView_);
    const std::map<std::string, QAction*> items = BuildMenu(MenuCommands());
    commandsItem_ = items.at("Comenzi1");
    languageItem_ = items.at("SelectLanguage1");
    zoomInItem_ = items.at("Marire1");
    zoomOutItem_ = items.at("Micsorare1");
    manualItem_ = items.at("ExecutareManuala1");
    manualItem_->setCheckable(true);
    OrderForKeyboard(*centralWidget());
    MarkKeyboardFocus();
    // Ctrl+Y redoes on every desktop, as pupils know it; where the platform's own keys include
    // it, the editor takes the key first. Each item is in use while there is a step to take.
    for (const auto& [name, available] : {std::pair("Anulare1", &QPlainTextEdit::undoAvailable),
                                          std::pair("Refacere1", &QPlainTextEdit::redoAvailable)}) {
        QAction* item = items.at(name);
        item->setEnabled(false);
        connect(&editor_->Text(), available, item, &QAction::setEnabled);
    }
    ApplyOptionalTexts(LanguageTexts{}, labelled_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(207, 189);

    session_.field.AttachView(fieldView_.get());
    crashScene_ = std::make_unique<DesktopCrashScene>(session_.field, *this);
    fieldReading_ = std::make_unique<FieldReading>(session_.field, fieldView_->FieldControl());
    fieldView_->WhenChanged([this] { fieldReading_->Moved(); });
    new ArrowsMoveActor(fieldView_->FieldControl(), session_, [this] { timeline_->Forget(); });
    crashScene_->BeforeMessage([this] {
        fieldView_->ShowNow();
        fieldReading_->Crashed();
    });

    BuildLanguageMenu();
    BindToOption(*items.at("ContorLinii1"), LineCountsOption, settings_, *this,
                 [this](bool shown) { editor_->ShowLineCountGutter(shown); });
    document_ = std::make_unique<ProgramDocument>(*this, *editor_, context.userDataFolder,
                                                  [this](const QString& caption) { setWindowTitle(caption); });
    labelled_.mainTitle = &document_->TitleText();
    task_ = std::make_unique<TaskSession>(
        session_, TaskWindowParts{*this, *centralWidget(), *fieldView_, *editor_, *document_}, PathBytes(appFolder_),
        context.userDataFolder, [this] { SetZoom(Zoom(), false); },
        [this](bool programLoaded) { programLoaded ? StartOpenedProgram() : StartAfresh(); });
    StartAfresh();
    SetZoom(ReadOption(settings_, ZoomOption), false);
    ZoomWindowsWith(*this, [this] { return Zoom(); });
}

void MainWindow::OfferRecovery() { document_->OfferRecovery(); }

MainWindow::~MainWindow() {
    // The recovery copy goes before the editor's text does: nothing may follow the text's
    // last changes into it.
    document_.reset();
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

// A vertical bar of flat buttons; the two mode buttons form a latched pair, and the pause
// button stays pressed while the run is halted.
void MainWindow::BuildToolBar(QWidget* clientArea) {
    // From top to bottom. The added buttons lie below the designed ones, so that those keep
    // their places; their hints are optional language texts, which the language puts on.
    const ToolRow tools[] = {
        {"ToolButton4", "Iesire", CopiedHint(K::Exit, "Iesire1"), 3, nullptr, [this] { close(); }},
        {"ToolButton5", "Executarea manuala", Hint(K::ManualExec), 4, &manualButton_, [this] { SetMode(true); }, "F8"},
        {"ToolButton6", "Executarea automata", Hint(K::AutoExec), 5, &automaticButton_, [this] { SetMode(false); }, "F8"},
        {"ToolButton2", "Controlul textului", Hint(K::Check), 1, nullptr, [this] { CheckProgramText(); }, "F9"},
        {"ToolButton3", "Stoparea Executiei", Hint(K::Stop), 2, nullptr, [this] { StopRun(); }, "Shift+F5"},
        {"ToolButton1", "Executare", Hint(K::Run), 0, nullptr, [this] { RunOrContinue(); }, "F5"},
        {"ToolButton7", "", OptionalHint("PauseRun"), 6, &pauseButton_, [this] { PauseOrContinue(); }, "F6"},
        {"ToolButton8", "", OptionalHint("OneStep"), 7, nullptr, [this] { OneStep(); }, "F7"},
    };
    QFrame* bar = Frame(clientArea, "ToolBar1", QRect(0, 2, 27, ClientHeight - 2), QFrame::WinPanel | QFrame::Raised);
    int top = 2;
    for (const ToolRow& row : tools) {
        auto* button = new QToolButton(bar);
        button->setObjectName(QString::fromLatin1(row.name));
        button->setGeometry(2, top, ToolButtonSize, ToolButtonSize);
        button->setAutoRaise(true);
        button->setIcon(ButtonIcon(row.picture));
        button->setIconSize(QSize(16, 16));
        button->setToolTip(FromBytes(row.hint));
        button->setCheckable(row.latched != nullptr);
        connect(button, &QToolButton::clicked, this, row.command);
        if (row.latched) *row.latched = button;
        if (row.key) button->installEventFilter(new KeyInHint(QString::fromLatin1(row.key), button));
        labelled_.mainControls.push_back({row.name, row.text});
        top += ToolButtonSize;
    }
}

// The quick buttons move the actor at once in manual mode and write their command otherwise.
void MainWindow::BuildEditorPanel(QWidget* clientArea) {
    const auto quick = [this](void (Field::*moveActor)(), void (InsertionCommands::*insert)()) {
        return [this, moveActor, insert] {
            if (!session_.run.ManualMode) return (insertion_.get()->*insert)();
            timeline_->Forget();  // a move by hand is no part of the run
            (session_.field.*moveActor)();
        };
    };
    // From left to right.
    const QuickRow rows[] = {
        {"SpeedButton1", "Pas", CopiedCaption(K::Step, "Pas1"), 4, quick(&Field::StepForward, &InsertionCommands::InsertStep)},
        {"SpeedButton2", "Salt", CopiedCaption(K::Jump, "Salt1"), 71, quick(&Field::JumpForward, &InsertionCommands::InsertJump)},
        {"SpeedButton3", "Rotire", CopiedCaption(K::Rotate, "Rotire1"), 138,
         quick(&Field::TurnClockwise, &InsertionCommands::InsertRotate)},
    };
    QFrame* panel = Frame(clientArea, "Panel1", QRect(27, 2, 209, 432), QFrame::Panel | QFrame::Sunken);
    QFrame* quickBar = Frame(panel, "Panel2", QRect(1, 1, 207, 20), QFrame::NoFrame);
    for (const QuickRow& row : rows) {
        auto* button = new QToolButton(quickBar);
        button->setObjectName(QString::fromLatin1(row.name));
        button->setGeometry(row.left, 2, 63, 16);
        button->setAutoRaise(true);
        button->setText(FromBytes(row.caption));
        connect(button, &QToolButton::clicked, this, row.command);
        labelled_.mainControls.push_back({row.name, row.text});
        if (!firstQuickButton_) firstQuickButton_ = button;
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

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        document_->ShowCaption();
        // The frame is known once the window has been shown: a kept zoom keeps it all on screen.
        if (!placedWithFrame_) KeepOnScreen();
        placedWithFrame_ = true;
    }
    // Typing goes into the program from the start, as into the first control of a window.
    if (event->type() == QEvent::Show) editor_->TakeFocus();
    // A kept zoom too large for the screen the window shows on gives way to the largest that
    // fits; on another screen other steps may fit.
    if (event->type() == QEvent::Show && Zoom() > LargestFittingZoom()) SetZoom(LargestFittingZoom(), false);
    if (event->type() == QEvent::Show || event->type() == QEvent::Move) ShowZoomSteps();
    return QMainWindow::event(event);
}

// Every request to close asks first.
void MainWindow::closeEvent(QCloseEvent* event) { event->setAccepted(ConfirmClose()); }

// No is the default, so that Return after a slip onto Alt+X keeps the window.
bool MainWindow::ConfirmClose() {
    const QMessageBox::StandardButton answer =
        QMessageBox::question(this, QCoreApplication::applicationName(), FromBytes(session_.messages.Msg(4), *texts_.codePage),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) return false;
    if (!document_->MayGiveUp()) return false;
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
void MainWindow::RunFrom(RunStart start) {
    if (runsGoing_ == 0 && !task_->MayRun()) return;
    timeline_->Leave();
    DesktopHost host(editor_->Text(), editor_->Page());
    editor_->FollowRun(host, session_.run);
    if (pauseClock_) host.SpendPausesWith(pauseClock_);
    CountingHost counted(host);
    const std::vector<std::string> lines = editor_->Lines();
    // Only a run of its own can be built again: one given inside another is mixed with it.
    if (runsGoing_ == 0) {
        task_->RunStarts();
        host.LimitPauses(session_, task_->StopAtPause());
        timeline_->RunStarts(lines, counted);
        lastRunStart_ = session_.field.GetWalker();
    } else {
        timeline_->Forget();
    }
    ++runsGoing_;
    ShowPaused();
    fieldView_->PaintByFrames(true);
    const RunResult result = Execute(session_, counted, lines, start);
    --runsGoing_;
    if (runsGoing_ == 0) timeline_->RunEnded(result);
    fieldView_->PaintByFrames(runsGoing_ > 0);  // the last commands are shown before anything is said
    ShowPaused();
    editor_->ShowWhereRunEnded(result, host);
    if (runsGoing_ == 0) task_->RunEnded(result, lines, host.Pauses(), host.LimitReached());
    fieldReading_->Update();
    ReportRun(result);
}

void MainWindow::CheckProgramText() {
    CheckReport report;
    const bool accepted = Check(session_, editor_->Lines(), &report);
    editor_->ShowWhereCheckStopped(report);
    if (!accepted) return ShowRejection(report);
    ShowMessage(this, FromBytes(session_.messages.Msg(5), *texts_.codePage));
}

// The language's own message, and below it why, where the check can say.
void MainWindow::ShowRejection(const CheckReport& report) {
    std::string text = session_.messages.Msg(3);
    const std::string reason = RejectionReason(report, session_.messages);
    if (!reason.empty()) text += (text.empty() ? "" : "\n\n") + reason;
    ShowMessage(this, FromBytes(text, *texts_.codePage));
}

// A halted run goes on; otherwise Execute keeps its meaning, also during a run that is going:
// a second run inside it.
void MainWindow::RunOrContinue() {
    if (runsGoing_ > 0 && session_.run.Paused) return PauseOrContinue();
    RunFrom(RunStart::Running);
}

void MainWindow::PauseOrContinue() {
    timeline_->Leave();  // a halted run goes on from where it halted
    if (runsGoing_ > 0) session_.run.Paused ? Continue(session_) : Pause(session_);
    ShowPaused();
}

void MainWindow::OneStep() {
    timeline_->Leave();
    if (runsGoing_ == 0) return RunFrom(RunStart::Paused);
    session_.run.Paused ? StepOnce(session_) : Pause(session_);
    ShowPaused();
}

void MainWindow::StopRun() {
    timeline_->Leave();
    Stop(session_);
}

void MainWindow::StepBack() { timeline_->StepBack(runsGoing_ == 1 && session_.run.Paused); }

void MainWindow::ShowPaused() { pauseButton_->setChecked(runsGoing_ > 0 && session_.run.Paused); }

// The end message follows the flags as the run left them: after a stop or a crash (the crash
// showed its own message) nothing more is said.
void MainWindow::ReportRun(const RunResult& result) {
    if (result.outcome == Outcome::Rejected) return ShowRejection(result.check);
    if (result.outcome == Outcome::Error) return ShowError(this, FromBytes(result.errorText, *texts_.codePage));
    if (!result.stopRequested && !result.aborted) return ShowMessage(this, FromBytes(session_.messages.Msg(1), *texts_.codePage));
    if (result.aborted && !result.stopRequested) ShowMessage(this, FromBytes(session_.messages.Msg(2), *texts_.codePage));
}

void MainWindow::SetMode(bool manual) {
    session_.run.ManualMode = manual;
    ShowMode();
}

// The editor and the Commands menu are out of use in manual mode; the items go with their
// menu, so that their shortcuts do nothing either.
void MainWindow::ShowMode() {
    const bool manual = session_.run.ManualMode;
    // Keys that were typing the program move the actor now: they go to the quick buttons.
    const bool typing = focusWidget() == &editor_->Text();
    editor_->SetEditable(!manual);
    if (manual && typing) firstQuickButton_->setFocus(Qt::OtherFocusReason);
    manualItem_->setChecked(manual);
    manualButton_->setChecked(manual);
    automaticButton_->setChecked(!manual);
    for (QAction* item : commandsItem_->menu()->findChildren<QAction*>()) item->setEnabled(!manual);
    commandsItem_->setEnabled(!manual);
}

void MainWindow::OpenProgramFile(const QString& name) {
    if (name.endsWith(QStringLiteral(".tvt"), Qt::CaseInsensitive)) {
        task_->OpenFile(name);
        return;
    }
    if (document_->OpenFile(name)) StartOpenedProgram();
}

void MainWindow::StartOpenedProgram() {
    StartAfresh();
    OfferProgramsLanguage();
}

// A lesson written in another shipped language's words would be rejected here. The pupil may
// have it rewritten in the applied language's words (one undo step, as a change of language
// rewrites it) or switch to its language, where it stays as it is written.
void MainWindow::OfferProgramsLanguage() {
    // Read in the applied language's code page, which gives every byte a letter: these are the
    // file's bytes as they were.
    const std::vector<std::string> lines = editor_->Lines();
    if (WrittenIn(lines, session_.vocabulary)) return;
    const std::vector<KnownLanguage> languages = ReadKnownLanguages(PathBytes(appFolder_));
    const KnownLanguage* own = OtherLanguageOf(lines, session_.vocabulary, languages);
    if (!own || own->number == session_.CurrentLanguage) return;
    switch (AskAboutProgramLanguage(this, texts_, own->texts)) {
        case ProgramLanguageAnswer::Rewrite:
            // Its letters are those of its own language's code page (a Romanian "ș" is another
            // letter in the Western one); a letter the applied page cannot hold is then refused
            // at saving, as a typed one is.
            editor_->ShowProgram(lines, *own->texts.codePage);
            editor_->RewriteInLanguage(lines, own->vocabulary, session_.vocabulary);
            return;
        case ProgramLanguageAnswer::Switch: {
            const int number = own->number;
            ChooseLanguage(number);
            // Shown again as the file has it, in its own language's code page now applied.
            if (session_.CurrentLanguage == number) editor_->ShowProgram(lines);
            return;
        }
        case ProgramLanguageAnswer::Leave: return;
    }
}

// Another program starts in automatic mode, with the keyboard in the editor, on a new field.
void MainWindow::StartAfresh() {
    timeline_->Forget();
    SetMode(false);
    editor_->TakeFocus();
    session_.field.ResetField();
    lastRunStart_.reset();
}

void MainWindow::SaveAsTask() {
    if (!taskSaver_) taskSaver_ = std::make_unique<TaskSaver>(*this);
    const std::string language = FindLanguageFile(PathBytes(appFolder_), session_.CurrentLanguage).path;
    const TaskSource source{session_.field.Segments(), lastRunStart_.value_or(Walker{}), session_.field.GetWalker(),
                            editor_->Lines(), language.substr(language.rfind('/') + 1)};
    // The task goes beside the program, named after it.
    const QFileInfo program(document_->FilePath());
    const QString start = program.fileName().isEmpty()
                              ? QString()
                              : program.absolutePath() + QLatin1Char('/') + program.completeBaseName() + QStringLiteral(".tvt");
    taskSaver_->Save(texts_, source, start);
}

void MainWindow::ApplyLanguage(int n) {
    UseLanguageTexts(n, tarvo::ApplyLanguage(session_, PathBytes(appFolder_), n, labelled_));
}

void MainWindow::UseLanguageTexts(int n, const LanguageTexts& texts) {
    texts_ = texts;
    standardTexts_.Use(texts_.Locale);
    editor_->UseLanguage(texts_);
    document_->UseLanguage(texts_);
    pictures_->UseLanguage(texts_);
    task_->UseLanguage(texts_);
    fieldReading_->UseLanguage(texts_);
    crashScene_->SayWhy(fieldReading_->CrashReason());
    TickLanguage(languageItem_->menu(), n);
    if (dialogs_.help) dialogs_.help->ShowCompoundCommands(texts_, session_.vocabulary);
    editor_->Recolour();  // the words that mean something have changed
    timeline_->UseLabel(FromBytes(texts_.Text("TimelineCommand"), *texts_.codePage));
}

namespace {
QFont MenuFont(int k) {
    QFont font = DesignFont();
    font.setPixelSize(font.pixelSize() * k);
    return font;
}
}  // namespace

// The client area and everything on it grow by whole steps; the menus' text grows with them.
// Only steps whose window fits the screen are offered; the choice is kept even when the next
// start is on a smaller screen, which then shows the largest step that fits.
void MainWindow::SetZoom(int k, bool remember) {
    k = std::clamp(k, MinZoom, LargestFittingZoom());
    centralWidget()->setFixedSize((ClientWidth + (task_ ? task_->ExtraWidth() : 0)) * k, (ClientHeight + timeline_->ExtraHeight()) * k);
    ZoomControls(*centralWidget(), k);
    fieldView_->SetZoom(k);
    menuBar()->setFont(MenuFont(k));
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) menu->setFont(MenuFont(k));
    ShowZoomSteps();
    adjustSize();
    KeepOnScreen();
    if (remember) RememberOption(settings_, ZoomOption, k, *this);
}

// A window grown past the screen's edge moves back as far as it fits; the designed size
// keeps its designed place.
void MainWindow::KeepOnScreen() {
    const QScreen* shown = screen();
    if (!shown || Zoom() == MinZoom) return;
    const QRect free = shown->availableGeometry();
    const QSize outer = frameGeometry().size();
    move(std::max(free.left(), std::min(x(), free.left() + free.width() - outer.width())),
         std::max(free.top(), std::min(y(), free.top() + free.height() - outer.height())));
}

// The window's outer size at zoom k: the client area, the menu bar with its text at k times
// the design, and the frame the window system gives it (none known before it is first shown).
QSize MainWindow::OuterSizeAt(int k) const {
    const int menuPadding = menuBar()->sizeHint().height() - QFontMetrics(menuBar()->font()).height();
    const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
    return QSize((ClientWidth + (task_ ? task_->ExtraWidth() : 0)) * k, ClientHeight * k + QFontMetrics(MenuFont(k)).height() + menuPadding) + frame;
}

int MainWindow::LargestFittingZoom() const {
    const QScreen* shown = screen();
    if (!shown) return MaxZoom;
    const QSize free = shown->availableGeometry().size();
    int k = MaxZoom;
    for (; k > MinZoom; --k) {
        const QSize outer = OuterSizeAt(k);
        if (outer.width() <= free.width() && outer.height() <= free.height()) break;
    }
    return k;
}

void MainWindow::ShowZoomSteps() {
    zoomInItem_->setEnabled(Zoom() < LargestFittingZoom());
    zoomOutItem_->setEnabled(Zoom() > MinZoom);
}

// A language whose file cannot be read would empty every text (and be saved for the next
// start): it is refused, and the current language stays. The program follows the language, so
// that it still runs; one that would change its meaning stays in the old words, and the pupil
// is told why.
void MainWindow::ChooseLanguage(int n) {
    timeline_->Leave();
    const LanguageFile file = FindLanguageFile(PathBytes(appFolder_), n);
    if (!file.readable) {
        TickLanguage(languageItem_->menu(), session_.CurrentLanguage);  // the click moved the tick
        return ShowError(this, TextWith(texts_, "CannotOpenFile", PathText(file.path)));
    }
    // Read once, and checked: a broken file (a lost keyword, two words that clash) would
    // rewrite the program into something that no longer means what it did.
    const CheckedLanguage language = ReadCheckedLanguage(file.path);
    if (!language.Sound()) {
        TickLanguage(languageItem_->menu(), session_.CurrentLanguage);
        return ShowError(this, TextWith(texts_, "CannotOpenFile", PathText(file.path)) + QStringLiteral(": ") +
                                   QString::fromStdString(language.problems.front()));
    }
    const Vocabulary previous = session_.vocabulary;
    const CodePage& writtenIn = editor_->Page();
    const std::vector<std::string> lines = editor_->Lines();  // in the old code page
    session_.CurrentLanguage = static_cast<std::uint16_t>(n);
    ApplyLanguageTexts(session_, language.texts, labelled_);
    UseLanguageTexts(n, language.texts);
    // The language put its bare title on the window; a pupil who switches mid-lesson still
    // sees which program this is and whether it is saved.
    document_->ShowCaption();
    const Translation t = editor_->RewriteInLanguage(lines, previous, session_.vocabulary);
    if (t.result != Translation::Result::NameClash) return;
    const std::string text = texts_.Text("NameIsKeyword");
    ShowMessage(this, FromBytes(text, *texts_.codePage).replace(QStringLiteral("%s"), FromBytes(t.clashName, writtenIn)));
}

}  // namespace tarvo
