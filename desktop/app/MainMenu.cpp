// The main window's menu bar, built from one table.
#include <map>
#include <string>

#include <QMenu>
#include <QMenuBar>

#include "desktop/app/MainWindow.h"
#include "desktop/common/Text.h"

namespace tarvo {

struct MainWindow::MenuRows {
    enum class Kind { Submenu, Item, Separator };
    struct Row {
        Kind kind;
        const char* name;
        const char* parent;  // null: the menu bar
        const char* caption;
        const char* shortcut;
        int picture;  // index into the menu images, -1 for none
        void (MainWindow::*command)();
        QAction* MainWindow::*kept;  // the window keeps the item (or the submenu's item) here
    };
    static const Row rows[];

    static QAction* AddSubmenu(QWidget* parent, const Row& row, std::map<std::string, QMenu*>& menus);
    static QAction* AddItem(QWidget* parent, const Row& row);
};

// In menu order; a submenu's items follow it.
const MainWindow::MenuRows::Row MainWindow::MenuRows::rows[] = {
    {Kind::Submenu, "File1", nullptr, "&Fisier", nullptr, -1, nullptr, nullptr},
    {Kind::Submenu, "FisierNou1", "File1", "Fisier Nou", nullptr, 0, nullptr, nullptr},
    {Kind::Item, "FereastraNoua1", "FisierNou1", "Fereastra Noua", "Ctrl+W", -1, &MainWindow::NewField, nullptr},
    {Kind::Item, "ProgramNou1", "FisierNou1", "Program Nou", "Ctrl+P", -1, &MainWindow::NewProgram, nullptr},
    {Kind::Item, "CitireFisier1", "File1", "Citire Fisier", "Ctrl+O", 1, &MainWindow::OpenProgram, nullptr},
    {Kind::Item, "SalvareFisier1", "File1", "Salvare Fisier", "Ctrl+S", 2, &MainWindow::SaveProgram, nullptr},
    // Captions of the later items come from their optional language keys (English built in).
    {Kind::Item, "SalvareImagine1", "File1", "", nullptr, -1, &MainWindow::SavePicture, nullptr},
    {Kind::Separator, "N1", "File1", nullptr, nullptr, -1, nullptr, nullptr},
    {Kind::Item, "Iesire1", "File1", "Iesire", "Alt+X", 3, &MainWindow::Quit, nullptr},
    {Kind::Submenu, "Editare1", nullptr, "&Editare", nullptr, -1, nullptr, nullptr},
    {Kind::Item, "Copiere1", "Editare1", "Copy", "Ctrl+C", -1, &MainWindow::CopyText, nullptr},
    {Kind::Item, "Paste1", "Editare1", "Paste", "Ctrl+V", -1, &MainWindow::PasteText, nullptr},
    {Kind::Item, "Cut1", "Editare1", "Cut", "Ctrl+X", -1, &MainWindow::CutText, nullptr},
    {Kind::Submenu, "Comenzi1", nullptr, "&Comenzi", nullptr, -1, nullptr, &MainWindow::commandsItem_},
    {Kind::Submenu, "ComenziSimple1", "Comenzi1", "Comenzi Simple", nullptr, -1, nullptr, nullptr},
    {Kind::Item, "Pas1", "ComenziSimple1", "&Pas", "Ctrl+F1", -1, &MainWindow::InsertStep, nullptr},
    {Kind::Item, "Salt1", "ComenziSimple1", "&Salt", "Ctrl+F2", -1, &MainWindow::InsertJump, nullptr},
    {Kind::Item, "Rotire1", "ComenziSimple1", "&Rotire", "Ctrl+F3", -1, &MainWindow::InsertRotate, nullptr},
    {Kind::Separator, "N4", "Comenzi1", nullptr, nullptr, -1, nullptr, nullptr},
    {Kind::Submenu, "ComenziCompuse1", "Comenzi1", "Comenzi Compuse", nullptr, -1, nullptr, nullptr},
    {Kind::Item, "RepetaNori1", "ComenziCompuse1", "Repeta <N> Ori", "Ctrl+F4", -1, &MainWindow::InsertRepeat,
     &MainWindow::repeatItem_},
    {Kind::Item, "ProceduraNume1", "ComenziCompuse1", "Procedura <Nume>", "Ctrl+F5", -1, &MainWindow::InsertProcedure,
     &MainWindow::procedureItem_},
    {Kind::Item, "ExecutaNumeProcedura1", "ComenziCompuse1", "Executa <NumeProcedura>", "Ctrl+F6", -1,
     &MainWindow::InsertCall, &MainWindow::callItem_},
    {Kind::Item, "CitConditie1", "ComenziCompuse1", "Cit <Conditie>", "Ctrl+F7", -1, &MainWindow::InsertWhile, nullptr},
    {Kind::Item, "DacaConditieAltfel1", "ComenziCompuse1", "Daca <Conditie> [Comanda1] Altfel [Comanda2]", "Ctrl+F8",
     -1, &MainWindow::InsertIfElse, nullptr},
    {Kind::Submenu, "Optiuni1", nullptr, "&Optiuni", nullptr, -1, nullptr, nullptr},
    {Kind::Item, "ConfigurareaVitezei1", "Optiuni1", "Configurarea Vitezei", nullptr, -1, &MainWindow::ShowSpeedDialog,
     nullptr},
    {Kind::Submenu, "SelectLanguage1", "Optiuni1", "Language...", nullptr, -1, nullptr, &MainWindow::languageItem_},
    // After the designed items, so that they keep their places (and their keys) in the menu.
    {Kind::Item, "PauzaContinuare1", "Optiuni1", "Pauza / Continuare", "F6", -1, &MainWindow::PauseOrContinue, nullptr},
    {Kind::Item, "PasCuPas1", "Optiuni1", "Pas cu pas", "F7", -1, &MainWindow::OneStep, nullptr},
    {Kind::Item, "ContorLinii1", "Optiuni1", "Contor de linii", nullptr, -1, nullptr, &MainWindow::lineCountsItem_},
    {Kind::Submenu, "Vedere1", nullptr, "", nullptr, -1, nullptr, nullptr},
    {Kind::Item, "Marire1", "Vedere1", "", "Ctrl++; Ctrl+=", -1, &MainWindow::ZoomIn, &MainWindow::zoomInItem_},
    {Kind::Item, "Micsorare1", "Vedere1", "", "Ctrl+-", -1, &MainWindow::ZoomOut, &MainWindow::zoomOutItem_},
    {Kind::Item, "MarimeReala1", "Vedere1", "", "Ctrl+0", -1, &MainWindow::ActualSize, nullptr},
    {Kind::Submenu, "Ajutor1", nullptr, "&Ajutor", nullptr, -1, nullptr, nullptr},
    {Kind::Item, "Ajutor2", "Ajutor1", "Ajutor", "F1", 4, &MainWindow::ShowHelp, nullptr},
    {Kind::Separator, "N3", "Ajutor1", nullptr, nullptr, -1, nullptr, nullptr},
    {Kind::Item, "Despre1", "Ajutor1", "Despre...", nullptr, -1, &MainWindow::ShowAbout, nullptr},
};

namespace {
QIcon MenuImage(int picture) {
    return QIcon(QPixmap::fromImage(LoadTransparentPicture("MenuImage" + std::to_string(picture))));
}
}  // namespace

// A submenu's own item; the submenu is kept under its name for the items that follow it.
QAction* MainWindow::MenuRows::AddSubmenu(QWidget* parent, const Row& row, std::map<std::string, QMenu*>& menus) {
    auto* menu = new QMenu(FromBytes(row.caption), parent);
    menu->setObjectName(QString::fromLatin1(row.name));
    if (!row.parent || row.kept == &MainWindow::languageItem_) menu->setProperty(DesignCaptionProperty, menu->title());
    menus[row.name] = menu;
    parent->addAction(menu->menuAction());
    return menu->menuAction();
}

QAction* MainWindow::MenuRows::AddItem(QWidget* parent, const Row& row) {
    auto* item = new QAction(row.caption ? FromBytes(row.caption) : QString(), parent);
    item->setObjectName(QString::fromLatin1(row.name));
    item->setSeparator(row.kind == Kind::Separator);
    parent->addAction(item);
    return item;
}

void MainWindow::BuildMenu() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(bar);
    std::map<std::string, QMenu*> menus;
    for (const MenuRows::Row& row : MenuRows::rows) {
        QWidget* parent = row.parent ? static_cast<QWidget*>(menus.at(row.parent)) : bar;
        QAction* action = row.kind == MenuRows::Kind::Submenu ? MenuRows::AddSubmenu(parent, row, menus)
                                                              : MenuRows::AddItem(parent, row);
        // "; " separates the shortcuts of an item that has more than one.
        if (row.shortcut) action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(row.shortcut)));
        if (row.picture >= 0) action->setIcon(MenuImage(row.picture));
        if (row.command) connect(action, &QAction::triggered, this, row.command);
        if (row.kept) this->*row.kept = action;
    }
}

}  // namespace tarvo
