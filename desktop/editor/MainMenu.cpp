// The main window's menu bar, built from one table.
#include <map>
#include <string>

#include <QMenu>
#include <QMenuBar>

#include "desktop/editor/MainForm.h"

namespace tarvo {

namespace {
// Submenu rows make a QMenu whose own action is added to the parent; Item and Separator rows both
// make a plain QAction, and only the separator flag tells them apart.
enum class Kind { Submenu, Item, Separator };

// One row of the menu table; parent names a submenu row that must come earlier in the table.
struct MenuRow {
    Kind kind;
    const char* name;
    const char* parent;  // null: the menu bar
    const char* caption;
    const char* shortcut;
    int picture;  // index into the menu images, -1 for none
    // Member function connected to the action's triggered signal; null for submenus and
    // separators, which start no command.
    void (TMainForm::*click)();
};

// In menu order; a submenu's items follow it.
const MenuRow kMenuRows[] = {
    {Kind::Submenu, "File1", nullptr, "&Fisier", nullptr, -1, nullptr},
    {Kind::Submenu, "FisierNou1", "File1", "Fisier Nou", nullptr, 0, nullptr},
    {Kind::Item, "FereastraNoua1", "FisierNou1", "Fereastra Noua", "Ctrl+W", -1, &TMainForm::FereastraNoua1Click},
    {Kind::Item, "ProgramNou1", "FisierNou1", "Program Nou", "Ctrl+P", -1, &TMainForm::ProgramNou1Click},
    {Kind::Item, "CitireFisier1", "File1", "Citire Fisier", "Ctrl+O", 1, &TMainForm::CitireFisier1Click},
    {Kind::Item, "SalvareFisier1", "File1", "Salvare Fisier", "Ctrl+S", 2, &TMainForm::SalvareFisier1Click},
    {Kind::Separator, "N1", "File1", nullptr, nullptr, -1, nullptr},
    {Kind::Item, "Iesire1", "File1", "Iesire", "Alt+X", 3, &TMainForm::Iesire1Click},
    {Kind::Submenu, "Editare1", nullptr, "&Editare", nullptr, -1, nullptr},
    {Kind::Item, "Copiere1", "Editare1", "Copy", "Ctrl+C", -1, &TMainForm::Copiere1Click},
    {Kind::Item, "Paste1", "Editare1", "Paste", "Ctrl+V", -1, &TMainForm::Paste1Click},
    {Kind::Item, "Cut1", "Editare1", "Cut", "Ctrl+X", -1, &TMainForm::Cut1Click},
    {Kind::Submenu, "Comenzi1", nullptr, "&Comenzi", nullptr, -1, nullptr},
    {Kind::Submenu, "ComenziSimple1", "Comenzi1", "Comenzi Simple", nullptr, -1, nullptr},
    {Kind::Item, "Pas1", "ComenziSimple1", "&Pas", "Ctrl+F1", -1, &TMainForm::Pas1Click},
    {Kind::Item, "Salt1", "ComenziSimple1", "&Salt", "Ctrl+F2", -1, &TMainForm::Salt1Click},
    {Kind::Item, "Rotire1", "ComenziSimple1", "&Rotire", "Ctrl+F3", -1, &TMainForm::Rotire1Click},
    {Kind::Separator, "N4", "Comenzi1", nullptr, nullptr, -1, nullptr},
    {Kind::Submenu, "ComenziCompuse1", "Comenzi1", "Comenzi Compuse", nullptr, -1, nullptr},
    {Kind::Item, "RepetaNori1", "ComenziCompuse1", "Repeta <N> Ori", "Ctrl+F4", -1, &TMainForm::RepetaNori1Click},
    {Kind::Item, "ProceduraNume1", "ComenziCompuse1", "Procedura <Nume>", "Ctrl+F5", -1,
     &TMainForm::ProceduraNume1Click},
    {Kind::Item, "ExecutaNumeProcedura1", "ComenziCompuse1", "Executa <NumeProcedura>", "Ctrl+F6", -1,
     &TMainForm::ExecutaNumeProcedura1Click},
    {Kind::Item, "CitConditie1", "ComenziCompuse1", "Cit <Conditie>", "Ctrl+F7", -1, &TMainForm::CitConditie1Click},
    {Kind::Item, "DacaConditieAltfel1", "ComenziCompuse1", "Daca <Conditie> [Comanda1] Altfel [Comanda2]", "Ctrl+F8",
     -1, &TMainForm::DacaConditieAltfel1Click},
    {Kind::Submenu, "Optiuni1", nullptr, "&Optiuni", nullptr, -1, nullptr},
    {Kind::Item, "ConfigurareaVitezei1", "Optiuni1", "Configurarea Vitezei", nullptr, -1,
     &TMainForm::ConfigurareaVitezei1Click},
    {Kind::Submenu, "SelectLanguage1", "Optiuni1", "Language...", nullptr, -1, nullptr},
    {Kind::Submenu, "Ajutor1", nullptr, "&Ajutor", nullptr, -1, nullptr},
    {Kind::Item, "Ajutor2", "Ajutor1", "Ajutor", "F1", 4, &TMainForm::Ajutor2Click},
    {Kind::Separator, "N3", "Ajutor1", nullptr, nullptr, -1, nullptr},
    {Kind::Item, "Despre1", "Ajutor1", "Despre...", nullptr, -1, &TMainForm::Despre1Click},
};

// Picture n is loaded as the image named "MenuImage" plus n, so picture 2 on Salvare Fisier loads
// "MenuImage2" and shows it as the action's icon.
QIcon MenuImage(int picture) {
    return QIcon(QPixmap::fromImage(LoadTransparentPicture("MenuImage" + std::to_string(picture))));
}
}  // namespace

// Builds every entry in a single pass over the table, in table order, so each submenu's items
// appear in the order the table lists them.
void TMainForm::BuildMainMenu() {
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(MainMenu1);
    // Submenus made so far, by design name; a row whose parent is not yet here makes at() throw
    // std::out_of_range, which is why a submenu must precede its items.
    std::map<std::string, QMenu*> menus;
    for (const MenuRow& row : kMenuRows) {
        const QString name = QString::fromLatin1(row.name);
        // QMenu and QMenuBar are both widgets, so one pointer serves as parent for top-level and
        // nested rows alike, and owns what is added under it.
        QWidget* parent = row.parent ? static_cast<QWidget*>(menus.at(row.parent)) : MainMenu1;
        QAction* action = nullptr;
        if (row.kind == Kind::Submenu) {
            auto* menu = new QMenu(FromBytes(row.caption), parent);
            // The object name is the row's design name, the name the menu is later looked up by.
            menu->setObjectName(name);
            menus[row.name] = menu;
            // The submenu is reached through its menu action, which takes the row's shortcut, icon
            // and caption place in the parent.
            action = menu->menuAction();
            parent->addAction(action);
        } else {
            // Separator rows have no caption and get an empty text.
            action = new QAction(row.caption ? FromBytes(row.caption) : QString(), parent);
            action->setObjectName(name);
            action->setSeparator(row.kind == Kind::Separator);
            parent->addAction(action);
        }
        // The shortcut is parsed from its text, e.g. "Ctrl+F4" for Repeta <N> Ori.
        if (row.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
        if (row.picture >= 0) action->setIcon(MenuImage(row.picture));
        // The handlers take no arguments, so the checked flag that triggered carries is dropped.
        if (row.click) connect(action, &QAction::triggered, this, row.click);
    }
    // Both menus are kept as fields for later filling and relabelling; at() throws if the table
    // ever loses either name.
    Comenzi1 = menus.at("Comenzi1");
    SelectLanguage1 = menus.at("SelectLanguage1");
}

}  // namespace tarvo
