#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QMainWindow>

#include "core/language/RunControl.h"
#include "core/language/Session.h"
#include "core/localisation/Settings.h"
#include "desktop/common/Commands.h"
#include "desktop/field/FieldWidgets.h"
#include "desktop/localisation/LanguageApplier.h"
#include "desktop/localisation/StandardTexts.h"

class QAction;
class QDialog;
class QToolButton;

namespace tarvo {

class DesktopCrashScene;
class FieldReading;
class InsertionCommands;
class PictureFile;
class ProgramEditor;
class ProgramDocument;
class SoundOutput;
class ConditionDialog;
class HelpWindow;
class RunTimeline;
class TaskSaver;
class TaskSession;

// The dialogs the main window opens. Each is labelled with the main window's language; one
// that is not there is passed over.
struct MainWindowDialogs {
    QDialog* speed = nullptr;
    ConditionDialog* condition = nullptr;
    QDialog* about = nullptr;
    HelpWindow* help = nullptr;
};

// Where the program's Language folder lies, ending in "/", and whether that folder is beside
// the program (a portable copy, the build folder: its catalogue keeps the user's choices when
// it may be written) or the data of an installed program (only read).
struct ProgramFolder {
    ProgramFolder(const QString& folder, bool beside = true) : path(folder), besideProgram(beside) {}
    QString path;
    bool besideProgram;
};

// What start-up hands the main window: the program's folder, the user's remembered choices,
// and the user's data folder, where the recovery copy is kept (empty: none is kept).
struct WindowContext {
    ProgramFolder folder;
    Settings settings;
    std::string userDataFolder;
};

// The pupil's workplace: the tool bar, the program editor with its quick buttons, the field
// with the actor, and the menus. It assembles the collaborators (the editor, the file
// commands, the insertion commands, the crash scene) and carries out the run commands, the
// mode and the language itself. The mode is the session's: the two latched buttons show it.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // The language submenu is built from the catalogue of the program's folder, and the
    // window opens on a new program.
    MainWindow(Session& session, const WindowContext& context, QWidget* parent = nullptr);
    ~MainWindow() override;

    void UseDialogs(const MainWindowDialogs& dialogs);
    // For each program with unsaved changes that a run of Tarvo which did not end cleanly left
    // behind, and that no running window holds, asks whether to bring it back, and does so
    // or lets it go.
    void OfferRecovery();
    // Language n of the catalogue on this window and its dialogs, in the vocabulary and in
    // the messages.
    void ApplyLanguage(int n);
    // Opens the named program file as File, Open would with that name chosen.
    void OpenProgramFile(const QString& name);

    // Where the clips are heard: this listener, or (null) the machine's audio output.
    void UseSoundOutput(SoundOutput* output);
    // How the pauses of a run are spent: with this clock, or (null) waiting with the window live.
    void UsePauseClock(std::function<void(int)> wait);
    const QtFieldView& FieldView() const { return *fieldView_; }
    // How many times the designed size the window is shown (1..4).
    int Zoom() const { return fieldView_->Zoom(); }
    // The controls that take words from the language, as the window's commands registered them.
    const std::vector<ControlTextRow>& ControlTexts() const { return labelled_.mainControls; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildClientArea();
    void BuildToolBar(QWidget* clientArea);
    void BuildEditorPanel(QWidget* clientArea);
    // The menu bar's rows, in MainMenu.cpp, with the items the window changes later.
    std::vector<MenuCommand> MenuCommands();
    std::map<std::string, QAction*> BuildMenu(const std::vector<MenuCommand>& rows);
    void BuildLanguageMenu();

    // Execute, and a run that halts before its first command.
    void RunFrom(RunStart start);
    void CheckProgramText();
    // Lets a halted run go on; else Execute.
    void RunOrContinue();
    void ShowRejection(const CheckReport& report);
    // Halts the run before its next command, or lets a halted run go on.
    void PauseOrContinue();
    // Lets a halted run carry out one command; halts a running one; starts a run that halts
    // before its first command when none is going.
    void OneStep();
    void ShowPaused();
    // Stop, which also leaves the timeline.
    void StopRun();
    // One command back through the halted or ended run.
    void StepBack();
    void SetMode(bool manual);
    void ShowMode();
    void ReportRun(const RunResult& result);

    // After another program came in (New, Open, the command line).
    void StartAfresh();
    // After a program file was opened (Open, the command line): StartAfresh, then the offer
    // for a program written in another language's words.
    void StartOpenedProgram();
    // File > Save as Task...: the drawing as the target, from where the last run started.
    void SaveAsTask();
    void OfferProgramsLanguage();
    void ChooseLanguage(int n);
    void UseLanguageTexts(int n, const LanguageTexts& texts);
    // Shows the window at k times its designed size; the choice is kept for the next start.
    void SetZoom(int k, bool remember = true);
    void KeepOnScreen();
    QSize OuterSizeAt(int k) const;
    // The largest zoom whose window fits the screen the window is on (1 at least).
    int LargestFittingZoom() const;
    // Zoom In only while a larger step fits; Zoom Out above the design.
    void ShowZoomSteps();
    // Asks before the window closes; on Yes a run is stopped and the language saved.
    bool ConfirmClose();

    Session& session_;
    const QString appFolder_;
    // The user's choices: the language at a confirmed close, and whatever else is remembered.
    const Settings settings_;
    LanguageTexts texts_;  // the applied language, for the questions asked later
    StandardTexts standardTexts_;  // the toolkit's own words in that language
    LanguageWindows labelled_;
    MainWindowDialogs dialogs_;
    std::unique_ptr<QtFieldView> fieldView_;
    std::unique_ptr<DesktopCrashScene> crashScene_;  // after the view, which it draws on
    std::unique_ptr<FieldReading> fieldReading_;     // the field as a screen reader reads it
    std::unique_ptr<ProgramEditor> editor_;
    std::unique_ptr<ProgramDocument> document_;  // after the editor, whose program it is
    std::unique_ptr<InsertionCommands> insertion_;
    std::unique_ptr<PictureFile> pictures_;
    std::unique_ptr<RunTimeline> timeline_;  // after the view and the editor, which it shows moments in
    std::unique_ptr<TaskSaver> taskSaver_;  // made at first use
    // Where the last run since the field was reset started; none: the drawing was made by hand
    // from the reset place.
    std::optional<Walker> lastRunStart_;
    std::unique_ptr<TaskSession> task_;      // after the document, which opening a task asks first
    QToolButton* manualButton_ = nullptr;
    QToolButton* automaticButton_ = nullptr;
    QToolButton* pauseButton_ = nullptr;  // shown pressed while the run is halted
    QToolButton* firstQuickButton_ = nullptr;  // where the keyboard goes in manual mode
    QAction* manualItem_ = nullptr;  // ticked in manual mode
    int runsGoing_ = 0;  // an Execute given during a run runs inside it
    QAction* commandsItem_ = nullptr;  // the Commands menu, out of use in manual mode
    QAction* languageItem_ = nullptr;
    QAction* zoomInItem_ = nullptr;  // out of use at the largest zoom that fits the screen
    QAction* zoomOutItem_ = nullptr;  // and at the designed size
    std::function<void(int)> pauseClock_;
    bool placedWithFrame_ = false;
};

}  // namespace tarvo
