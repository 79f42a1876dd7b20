/*
 * Builds the main window by hand: a fixed-size client area with a vertical tool bar, the editor
 * panel with its three quick buttons, the field view and the main menu. Once these exist, the
 * session's field is attached to the view, and the crash scene, the file commands and the
 * insertion commands are made around the editor. Menu items and buttons mostly forward to those
 * helpers. FormCreate sets up a fresh program each time and, on its first call only, the
 * application folder, the language menu and the remembered title. The manual-mode switch governs
 * the editor, the mode buttons and the Commands menu together.
 */
#include "desktop/editor/MainForm.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QIcon>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "desktop/common/MessageBoxes.h"
#include "desktop/editor/ConditionForm.h"
#include "desktop/common/Text.h"
#include "desktop/common/WindowStyle.h"

namespace tarvo {

namespace {
// The client area's fixed size. The tool bar and the editor panel both take its height less the
// 2-pixel bevel at the top (434 - 2 = 432).
constexpr int ClientWidth = 632;
constexpr int ClientHeight = 434;
constexpr int ToolButtonSize = 23;
// Caps both the remembered title and the composed caption at this many characters.
constexpr qsizetype MaxTitleLength = 255;
const char* const DesignedTitle = "Tarvo ver. 2.0";

// Pointers to members let one loop create every tool button, store it in its named field and
// connect its handler.
struct ToolRow {
    QToolButton* TMainForm::*button;
    const char* name;
    const char* hint;
    int picture;  // index into NormalButtons and EnabledButtons
    void (TMainForm::*click)();
};

// The tool bar from top to bottom.
const ToolRow kToolRows[] = {
    {&TMainForm::ToolButton4, "ToolButton4", "Iesire", 3, &TMainForm::ToolButton4Click},
    {&TMainForm::ToolButton5, "ToolButton5", "Executarea manuala", 4, &TMainForm::ToolButton5Click},
    {&TMainForm::ToolButton6, "ToolButton6", "Executarea automata", 5, &TMainForm::ToolButton6Click},
    {&TMainForm::ToolButton2, "ToolButton2", "Controlul textului", 1, &TMainForm::ToolButton2Click},
    {&TMainForm::ToolButton3, "ToolButton3", "Stoparea Executiei", 2, &TMainForm::ToolButton3Click},
    {&TMainForm::ToolButton1, "ToolButton1", "Executare", 0, &TMainForm::ToolButton1Click},
};

// The left value is the button's x inside Panel2. With 63-pixel buttons, 4, 71 and 138 leave a
// 4-pixel gap between each.
struct QuickRow {
    QToolButton* TMainForm::*button;
    const char* name;
    const char* caption;
    int left;
    void (TMainForm::*click)();
};

const QuickRow kQuickRows[] = {
    {&TMainForm::SpeedButton1, "SpeedButton1", "Pas", 4, &TMainForm::SpeedButton1Click},
    {&TMainForm::SpeedButton2, "SpeedButton2", "Salt", 71, &TMainForm::SpeedButton2Click},
    {&TMainForm::SpeedButton3, "SpeedButton3", "Rotire", 138, &TMainForm::SpeedButton3Click},
};

// The same index picks the plain picture for the Normal mode and the other picture for the Active
// mode, e.g. index 3 gives "NormalButtons3" and "EnabledButtons3" for the exit button.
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
}  // namespace

// The order matters here. Windows is set before anything is built, the editor must exist before
// files_ and insertion_ take it, and FormCreate runs last because it uses files_ and the caption.
TMainForm::TMainForm(Session& session, bool firstStart, const QString& appFolder, QWidget* parent)
    : QMainWindow(parent), AppFolder(appFolder), FirstStart(firstStart), session_(session) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(DesignFont());
    SetColours(this, {QPalette::Window, QPalette::Button}, ButtonFace());
    setWindowTitle(FromBytes(DesignedTitle));

    Windows.main = this;
    Windows.mainTitle = &MainTitle;
    BuildClientArea();
    BuildMainMenu();
    // With a fixed size constraint, the window follows the client area's fixed size and the pupil
    // cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(207, 189);

    session_.field.AttachView(fieldView_.get());
    crashScene_ = std::make_unique<DesktopCrashScene>(session_.field, *this);
    files_ = std::make_unique<FileCommands>(*this, *editor_);
    insertion_ = std::make_unique<InsertionCommands>(*this, *editor_, session_.vocabulary);
    FormCreate();
}

// The view is detached only while the field still shows this window's view, so a view attached
// elsewhere is left in place.
TMainForm::~TMainForm() {
    if (session_.field.View() == fieldView_.get()) session_.field.AttachView(nullptr);
}

void TMainForm::BuildClientArea() {
    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    ClientArea->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(ClientArea);
    Bevel1 = Frame(ClientArea, "Bevel1", QRect(0, 0, ClientWidth, 2), QFrame::HLine | QFrame::Sunken);
    BuildToolBar();
    BuildEditorPanel();
    fieldView_ = std::make_unique<QtFieldView>(ClientArea);
}

// A vertical bar of flat buttons; the two mode buttons form a latched pair.
void TMainForm::BuildToolBar() {
    ToolBar1 = Frame(ClientArea, "ToolBar1", QRect(0, 2, 27, ClientHeight - 2), QFrame::WinPanel | QFrame::Raised);
    // Buttons are stacked from y = 2 in steps of 23, so the six rows end at 2 + 6 × 23 = 140.
    int top = 2;
    for (const ToolRow& row : kToolRows) {
        auto* button = new QToolButton(ToolBar1);
        button->setObjectName(QString::fromLatin1(row.name));
        button->setGeometry(2, top, ToolButtonSize, ToolButtonSize);
        button->setAutoRaise(true);
        button->setIcon(ButtonIcon(row.picture));
        button->setIconSize(QSize(16, 16));
        button->setToolTip(FromBytes(row.hint));
        connect(button, &QToolButton::clicked, this, row.click);
        // Storing each button in its named field is what lets SetManualMode and the quick buttons
        // reach ToolButton5 and ToolButton6.
        this->*row.button = button;
        top += ToolButtonSize;
    }
    // Only the two mode buttons latch, and SetManualMode keeps exactly one of them checked.
    ToolButton5->setCheckable(true);
    ToolButton6->setCheckable(true);
}

void TMainForm::BuildEditorPanel() {
    // The panel starts at x = 27, just right of the 27-pixel tool bar.
    Panel1 = Frame(ClientArea, "Panel1", QRect(27, 2, 209, 432), QFrame::Panel | QFrame::Sunken);
    Panel2 = Frame(Panel1, "Panel2", QRect(1, 1, 207, 20), QFrame::NoFrame);
    for (const QuickRow& row : kQuickRows) {
        auto* button = new QToolButton(Panel2);
        button->setObjectName(QString::fromLatin1(row.name));
        button->setGeometry(row.left, 2, 63, 16);
        button->setAutoRaise(true);
        button->setText(FromBytes(row.caption));
        connect(button, &QToolButton::clicked, this, row.click);
        this->*row.button = button;
    }
    editor_ = std::make_unique<ProgramEditor>(*Panel1, session_.vocabulary);
}

// A submenu is found as a QMenu and answered with its menu action. Any other item is found as a
// QAction by its object name.
QAction* TMainForm::MenuItem(const char* name) const {
    const QString key = QString::fromLatin1(name);
    if (const QMenu* menu = MainMenu1->findChild<QMenu*>(key)) return menu->menuAction();
    return MainMenu1->findChild<QAction*>(key);
}

void TMainForm::FormCreate() {
    // The folder, the language menu and the title are set up once, and later calls of FormCreate
    // only start a new program.
    if (FirstStart) {
        // With no folder given, the executable's folder is used, ending in a slash.
        if (AppFolder.isEmpty()) AppFolder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
        FirstStart = false;
        // A damaged catalogue is reported; the new program is set up all the same.
        try {
            BuildLanguageMenu();
        } catch (const std::exception& error) {
            ShowFailure(this, error);
        }
        // The title is taken once, after the language menu has been built, and later captions are
        // built on it.
        MainTitle = windowTitle().left(MaxTitleLength);
    }
    // Each new program starts in automatic mode with an empty file name and a reset field.
    SetManualMode(false);
    editor_->StartNewProgram();
    files_->ForgetFile();
    UpdateCaption();
    session_.field.ResetField();
}

void TMainForm::UseSoundOutput(SoundOutput* output) { crashScene_->UseSoundOutput(output); }

void TMainForm::UsePauseClock(std::function<void(int)> wait) { pauseClock_ = std::move(wait); }

void TMainForm::FormActivate() { UpdateCaption(); }

void TMainForm::UpdateCaption() {
    // For a title "Tarvo ver. 2.0" and a file "a.trv", this gives "Tarvo ver. 2.0  [a.trv]", cut
    // to 255 characters.
    setWindowTitle((MainTitle + QStringLiteral("  [") + files_->FileName() + QLatin1Char(']')).left(MaxTitleLength));
}

bool TMainForm::event(QEvent* event) {
    // The caption is refreshed on every activation before the event goes on to the base class.
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QMainWindow::event(event);
}

void TMainForm::SetManualMode(bool manual) {
    editor_->SetEditable(!manual);
    ToolButton5->setChecked(manual);
    ToolButton6->setChecked(!manual);
    // The session's flag and the checked state of ToolButton5 are set together here. The quick
    // buttons read the button.
    session_.run.ManualMode = manual;
    // The items go with their menu, so that their shortcuts do nothing either.
    for (QAction* item : Comenzi1->findChildren<QAction*>()) item->setEnabled(!manual);
    Comenzi1->menuAction()->setEnabled(!manual);
}

void TMainForm::ToolButton4Click() { Iesire1Click(); }
void TMainForm::ToolButton5Click() { SetManualMode(true); }
void TMainForm::ToolButton6Click() { SetManualMode(false); }

// The quick buttons move the actor at once in manual mode and write their command otherwise.
void TMainForm::SpeedButton1Click() { ToolButton5->isChecked() ? session_.field.StepForward() : insertion_->InsertStep(); }
// In manual mode these act on the field at once and leave the program's text as it is.
void TMainForm::SpeedButton2Click() { ToolButton5->isChecked() ? session_.field.JumpForward() : insertion_->InsertJump(); }
void TMainForm::SpeedButton3Click() { ToolButton5->isChecked() ? session_.field.TurnClockwise() : insertion_->InsertRotate(); }

void TMainForm::Pas1Click() { insertion_->InsertStep(); }
void TMainForm::Salt1Click() { insertion_->InsertJump(); }
void TMainForm::Rotire1Click() { insertion_->InsertRotate(); }
// The prompt title is read from the menu item at the time of the click, so it follows the current
// language.
void TMainForm::RepetaNori1Click() { insertion_->InsertRepeat(MenuItem("RepetaNori1")->text()); }
void TMainForm::ProceduraNume1Click() { insertion_->InsertProcedure(MenuItem("ProceduraNume1")->text()); }
void TMainForm::ExecutaNumeProcedura1Click() { insertion_->InsertCall(MenuItem("ExecutaNumeProcedura1")->text()); }

void TMainForm::CitConditie1Click() {
    // The condition window is looked up on each click. If it is not a TConditionForm, the cast
    // gives null and the insertion is skipped.
    insertion_->UseConditionDialog(qobject_cast<TConditionForm*>(Windows.condition));
    insertion_->InsertWhile();
}

void TMainForm::DacaConditieAltfel1Click() {
    insertion_->UseConditionDialog(qobject_cast<TConditionForm*>(Windows.condition));
    insertion_->InsertIfElse();
}

// Resets only the field. The program text and its file name stay.
void TMainForm::FereastraNoua1Click() { session_.field.ResetField(); }

void TMainForm::SalvareFisier1Click() {
    if (files_->Save()) UpdateCaption();
}

void TMainForm::CitireFisier1Click() {
    // FormCreate is handed to Open as the new-program step, so the current program is only
    // replaced once the chosen file has been read.
    if (files_->Open([this] { FormCreate(); })) UpdateCaption();
}
void TMainForm::ProgramNou1Click() { FormCreate(); }
void TMainForm::Iesire1Click() { close(); }
void TMainForm::Copiere1Click() { editor_->Copy(); }
void TMainForm::Paste1Click() { editor_->Paste(); }
void TMainForm::Cut1Click() { editor_->Cut(); }

std::string TMainForm::AppFolderBytes() const { return PathBytes(AppFolder); }

void TMainForm::BuildLanguageMenu() {
    // Each language item's click is routed to SelectLanguage1Click with that item.
    tarvo::BuildLanguageMenu(SelectLanguage1, AppFolderBytes(), [this](QAction* item) { SelectLanguage1Click(item); });
}

void TMainForm::ApplyLanguage(int n) {
    tarvo::ApplyLanguage(session_, AppFolderBytes(), n, Windows);
    // Recolouring follows the language change so that the editor's highlighting uses the new
    // words.
    editor_->Recolour();
}

void TMainForm::SelectLanguage1Click(QAction* sender) {
    // The item's data holds the language's number, which is stored narrowed to 16 bits and then
    // applied.
    session_.CurrentLanguage = static_cast<std::uint16_t>(sender->data().toInt());
    ApplyLanguage(session_.CurrentLanguage);
}

}  // namespace tarvo
