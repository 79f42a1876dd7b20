#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <QMainWindow>

#include "desktop/field/DesktopCrashScene.h"
#include "desktop/field/FieldWidgets.h"
#include "core/language/RunControl.h"
#include "core/language/Session.h"
#include "desktop/editor/FileCommands.h"
#include "desktop/editor/InsertionCommands.h"
#include "desktop/editor/ProgramEditor.h"
#include "desktop/localisation/LanguageApplier.h"

class QAction;
class QFrame;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QToolButton;

namespace tarvo {

class SoundOutput;

// The pupil's workplace: the tool bar, the editor with its quick buttons, the field with the
// actor, and the menus. The editor is the only store of the program text.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // appFolder is where the Language folder lies, ending in "/"; empty: the program's folder.
    TMainForm(Session& session, bool firstStart, const QString& appFolder = QString(), QWidget* parent = nullptr);
    ~TMainForm() override;

    QString MainTitle;
    QString AppFolder;
    bool FirstStart;
    // The other windows, labelled by a language; the main window's own entries are filled in.
    LanguageWindows Windows;

    QWidget* ClientArea;
    QFrame* Bevel1;
    QFrame* ToolBar1;
    QToolButton* ToolButton1;  // Execute
    QToolButton* ToolButton2;  // Check
    QToolButton* ToolButton3;  // Stop
    QToolButton* ToolButton4;  // Exit
    QToolButton* ToolButton5;  // manual execution
    QToolButton* ToolButton6;  // automatic execution
    QFrame* Panel1;
    QFrame* Panel2;
    QToolButton* SpeedButton1;  // step
    QToolButton* SpeedButton2;  // jump
    QToolButton* SpeedButton3;  // rotate
    QMenuBar* MainMenu1;
    QMenu* Comenzi1;
    QMenu* SelectLanguage1;

    QtFieldView& FieldView() { return *fieldView_; }
    // Where the clips are heard: the machine's audio output, or a listener given here (none:
    // back to the audio output).
    void UseSoundOutput(SoundOutput* output);
    // How the pauses of a run are spent: waiting with the window live, or with a clock given
    // here (none: back to waiting).
    void UsePauseClock(std::function<void(int)> wait);
    // A menu item or submenu by its design name ("Pas1", "Comenzi1").
    QAction* MenuItem(const char* name) const;

    // The new program: automatic mode, the empty program, the default file name, a new field.
    void FormCreate();
    void FormActivate();
    void UpdateCaption();

    void BuildLanguageMenu();
    void ApplyLanguage(int n);
    void SelectLanguage1Click(QAction* sender);

    // Asks before the window closes; on Yes the current language is saved for the next start.
    void FormCloseQuery(bool& CanClose);

    // Tool bar and quick buttons.
    void ToolButton1Click();
    void ToolButton2Click();
    void ToolButton3Click();
    void ToolButton4Click();
    void ToolButton5Click();
    void ToolButton6Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();

    // Menu commands.
    void FereastraNoua1Click();
    void ProgramNou1Click();
    void CitireFisier1Click();
    void SalvareFisier1Click();
    void Iesire1Click();
    void Copiere1Click();
    void Paste1Click();
    void Cut1Click();
    void Pas1Click();
    void Salt1Click();
    void Rotire1Click();
    void RepetaNori1Click();
    void ProceduraNume1Click();
    void ExecutaNumeProcedura1Click();
    void CitConditie1Click();
    void DacaConditieAltfel1Click();
    void ConfigurareaVitezei1Click();
    void Ajutor2Click();
    void Despre1Click();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildClientArea();
    void BuildToolBar();
    void BuildEditorPanel();
    void BuildMainMenu();
    void SetManualMode(bool manual);
    void ReportRun(const RunResult& result);
    std::string AppFolderBytes() const;

    Session& session_;
    std::unique_ptr<QtFieldView> fieldView_;
    std::unique_ptr<DesktopCrashScene> crashScene_;  // after the view, which it draws on
    std::unique_ptr<ProgramEditor> editor_;
    std::unique_ptr<FileCommands> files_;
    std::unique_ptr<InsertionCommands> insertion_;
    std::function<void(int)> pauseClock_;
};

}  // namespace tarvo
