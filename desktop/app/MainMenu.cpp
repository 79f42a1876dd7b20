// The main window's menu bar, built from the rows its commands register.
#include <map>
#include <string>

#include <QDialog>
#include <QMenu>
#include <QMenuBar>

#include "desktop/app/MainWindow.h"
#include "desktop/app/HelpWindow.h"
#include "desktop/app/RunTimeline.h"
#include "desktop/common/Text.h"
#include "desktop/common/Zoom.h"
#include "desktop/editor/InsertionCommands.h"
#include "desktop/editor/ProgramDocument.h"
#include "desktop/editor/ProgramEditor.h"
#include "desktop/field/PictureFile.h"
#include "desktop/task/TaskSession.h"

namespace tarvo {

namespace {
using Kind = MenuCommand::Kind;
using K = DataKey;

// The number selects the picture: 3 loads MenuImage3, as the exit item does; rows with −1 get no
// icon.
QIcon MenuImage(int picture) {
    return QIcon(QPixmap::fromImage(LoadTransparentPicture("MenuImage" + std::to_string(picture))));
}

// A dialog not yet handed over by UseDialogs is null, and its item then does nothing; exec runs
// the dialog's own event loop until it closes.
void ShowModal(QDialog* dialog) {
    if (dialog) dialog->exec();
}

// Rows are moved onto the end, keeping the order in which BuildMenu must meet them.
void Append(std::vector<MenuCommand>& rows, std::vector<MenuCommand> more) {
    rows.insert(rows.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}
}  // namespace

// In menu order; a submenu's items follow it. The Commands menu's items are the insertion's.
std::vector<MenuCommand> MainWindow::MenuCommands() {
    // Each row gives kind, object name, parent submenu name (null for the menu bar), designed
    // caption, language text, shortcut, picture number (−1 for none) and handler. A parent must
    // come before its children, since BuildMenu looks it up by name.
    std::vector<MenuCommand> rows = {
        {Kind::Submenu, "File1", nullptr, "&Fisier", Caption(K::File)},
        {Kind::Submenu, "FisierNou1", "File1", "Fisier Nou", Caption(K::New), nullptr, 0},
        {Kind::Item, "FereastraNoua1", "FisierNou1", "Fereastra Noua", Caption(K::New0), "Ctrl+W", -1,
         [this](QAction&) {
             // A new window clears the field and the run's history but keeps the program text;
             // with no last run start, SaveAsTask falls back to a default walker.
             timeline_->Forget();
             session_.field.ResetField();
             lastRunStart_.reset();
         }},
        {Kind::Item, "ProgramNou1", "FisierNou1", "Program Nou", Caption(K::New1), "Ctrl+P", -1,
         [this](QAction&) { if (document_->New()) StartAfresh(); }},
        {Kind::Item, "CitireFisier1", "File1", "Citire Fisier", Caption(K::Open), "Ctrl+O", 1,
         [this](QAction&) { if (document_->Open()) StartOpenedProgram(); }},
        {Kind::Item, "SalvareFisier1", "File1", "Salvare Fisier", Caption(K::Save), "Ctrl+S", 2,
         [this](QAction&) { document_->Save(); }},
        // Captions of the later items come from their optional language keys (English built in).
        {Kind::Item, "SalvareCa1", "File1", "", OptionalCaption("SaveAs"), "Ctrl+Shift+S", -1,
         [this](QAction&) { document_->SaveAs(); }},
        {Kind::Item, "SalvareSarcina1", "File1", "", OptionalCaption("SaveAsTask"), nullptr, -1,
         [this](QAction&) { SaveAsTask(); }},
        {Kind::Item, "SalvareImagine1", "File1", "", OptionalCaption("SavePicture"), nullptr, -1,
         [this](QAction&) { pictures_->Save(); }},
        {Kind::Item, "DeschidereSarcina1", "File1", "", OptionalCaption("OpenTask"), nullptr, -1,
         [this](QAction&) { task_->Open(); }},
        {Kind::Item, "InchidereSarcina1", "File1", "", OptionalCaption("CloseTask"), nullptr, -1,
         [this](QAction&) { task_->Close(); }},
        {Kind::Separator, "N1", "File1", nullptr, {}},
        {Kind::Item, "Iesire1", "File1", "Iesire", Caption(K::Exit), "Alt+X", 3, [this](QAction&) { close(); }},
        {Kind::Submenu, "Editare1", nullptr, "&Editare", Caption(K::Edit)},
        {Kind::Item, "Copiere1", "Editare1", "Copy", Caption(K::Copy), "Ctrl+C", -1, [this](QAction&) { editor_->Copy(); }},
        {Kind::Item, "Paste1", "Editare1", "Paste", Caption(K::Paste), "Ctrl+V", -1, [this](QAction&) { editor_->Paste(); }},
        {Kind::Item, "Cut1", "Editare1", "Cut", Caption(K::Cut), "Ctrl+X", -1, [this](QAction&) { editor_->Cut(); }},
        {Kind::Item, "Anulare1", "Editare1", "", OptionalCaption("Undo"), "Ctrl+Z", -1, [this](QAction&) { editor_->Undo(); }},
        {Kind::Item, "Refacere1", "Editare1", "", OptionalCaption("Redo"), "Ctrl+Y", -1, [this](QAction&) { editor_->Redo(); }},
        {Kind::Submenu, "Comenzi1", nullptr, "&Comenzi", Caption(K::Commands)},
    };
    // Called after insertion_ is made; its rows follow the Commands submenu row that they name as
    // parent, ahead of the Options menu.
    Append(rows, insertion_->MenuCommands("Comenzi1"));
    // The rest of the bar: Options, View and Help; the line-count item has no handler here, as the
    // window binds it to its option afterwards.
    Append(rows, {
        {Kind::Submenu, "Optiuni1", nullptr, "&Optiuni", Caption(K::Options)},
        {Kind::Item, "ConfigurareaVitezei1", "Optiuni1", "Configurarea Vitezei", Caption(K::SpeedConfigure), nullptr, -1,
         [this](QAction&) { ShowModal(dialogs_.speed); }},
        {Kind::Submenu, "SelectLanguage1", "Optiuni1", "Language...", Caption(K::SetLanguage)},
        // After the designed items, so that they keep their places (and their keys) in the menu.
        {Kind::Item, "ExecutareProgram1", "Optiuni1", "Executare", Caption(K::Run), "F5", -1,
         [this](QAction&) { RunOrContinue(); }},
        {Kind::Item, "StopareExecutie1", "Optiuni1", "Stoparea Executiei", Caption(K::Stop), "Shift+F5", -1,
         [this](QAction&) { StopRun(); }},
        {Kind::Item, "PauzaContinuare1", "Optiuni1", "Pauza / Continuare", OptionalCaption("PauseRun"), "F6", -1,
         [this](QAction&) { PauseOrContinue(); }},
        {Kind::Item, "PasCuPas1", "Optiuni1", "Pas cu pas", OptionalCaption("OneStep"), "F7", -1,
         [this](QAction&) { OneStep(); }},
        {Kind::Item, "PasInapoi1", "Optiuni1", "Pas inapoi", OptionalCaption("StepBack"), "Shift+F7", -1,
         [this](QAction&) { StepBack(); }},
        // The tool bar is not on the way of Tab: its commands have items and keys of their own.
        {Kind::Item, "ControlulTextului1", "Optiuni1", "Controlul textului", Caption(K::Check), "F9", -1,
         [this](QAction&) { CheckProgramText(); }},
        {Kind::Item, "ExecutareManuala1", "Optiuni1", "Executarea manuala", Caption(K::ManualExec), "F8", -1,
         [this](QAction&) { SetMode(!session_.run.ManualMode); }},
        {Kind::Item, "ContorLinii1", "Optiuni1", "Contor de linii", OptionalCaption("LineCounts")},
        {Kind::Submenu, "Vedere1", nullptr, "", OptionalCaption("View")},
        {Kind::Item, "Marire1", "Vedere1", "", OptionalCaption("ZoomIn"), "Ctrl++; Ctrl+=", -1,
         [this](QAction&) { SetZoom(Zoom() + 1); }},
        {Kind::Item, "Micsorare1", "Vedere1", "", OptionalCaption("ZoomOut"), "Ctrl+-", -1,
         [this](QAction&) { SetZoom(Zoom() - 1); }},
        {Kind::Item, "MarimeReala1", "Vedere1", "", OptionalCaption("ActualSize"), "Ctrl+0", -1,
         [this](QAction&) { SetZoom(MinZoom); }},
        {Kind::Submenu, "Ajutor1", nullptr, "&Ajutor", Caption(K::Help)},
        {Kind::Item, "Ajutor2", "Ajutor1", "Ajutor", CopiedCaption(K::Help, "Ajutor1"), "F1", 4,
         [this](QAction&) { ShowModal(dialogs_.help); }},
        {Kind::Separator, "N3", "Ajutor1", nullptr, {}},
        {Kind::Item, "Despre1", "Ajutor1", "Despre...", Caption(K::About), nullptr, -1,
         [this](QAction&) { ShowModal(dialogs_.about); }},
    });
    return rows;
}

// The items and submenus by their names, for the few the window changes later. The menus of
// the menu bar and the language submenu keep their designed captions (see DesignCaptionProperty).
std::map<std::string, QAction*> MainWindow::BuildMenu(const std::vector<MenuCommand>& rows) {
    // The bar belongs to the window; every submenu and item hangs from it or from a submenu built
    // earlier in the loop.
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(bar);
    std::map<std::string, QMenu*> menus;
    std::map<std::string, QAction*> actions;
    for (const MenuCommand& row : rows) {
        // menus.at throws std::out_of_range for a parent name not yet seen, which is why the row
        // order matters.
        QWidget* parent = row.parent ? static_cast<QWidget*>(menus.at(row.parent)) : bar;
        QAction* action = nullptr;
        if (row.kind == Kind::Submenu) {
            auto* menu = new QMenu(FromBytes(row.caption), parent);
            menu->setObjectName(QString::fromLatin1(row.name));
            // Top-level menus and the language submenu record their designed title under
            // DesignCaptionProperty.
            if (!row.parent || row.text.key == K::SetLanguage) menu->setProperty(DesignCaptionProperty, menu->title());
            menus[row.name] = menu;
            // A submenu is handled through its menu action from here on, so the returned map gives
            // its QMenu via menu(), as the window does for Comenzi1.
            action = menu->menuAction();
        } else {
            // Separators carry a null caption and get an empty text.
            action = new QAction(row.caption ? FromBytes(row.caption) : QString(), parent);
            action->setObjectName(QString::fromLatin1(row.name));
            action->setSeparator(row.kind == Kind::Separator);
        }
        parent->addAction(action);
        // listFromString splits at "; ", so "Ctrl++; Ctrl+=" gives the zoom-in item two shortcuts.
        if (row.shortcut) action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(row.shortcut)));
        if (row.picture >= 0) action->setIcon(MenuImage(row.picture));
        // The handler is copied into the slot together with its action, so it receives the very
        // action that fired.
        if (row.handler) connect(action, &QAction::triggered, this, [handler = row.handler, action] { handler(*action); });
        // With a repeated name the later row wins, here and in menus.
        actions[row.name] = action;
        // Every row, separators included, is registered with its language text, so that applying a
        // language can reach each menu control by name.
        labelled_.mainControls.push_back({row.name, row.text});
    }
    return actions;
}

}  // namespace tarvo
