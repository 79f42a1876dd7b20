#include "desktop/localisation/LanguageApplier.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include "core/localisation/OptionalTexts.h"
#include "desktop/common/Controls.h"

namespace tarvo {

namespace {
// Titles are short texts of the single-byte kind.
constexpr qsizetype MaxTitleLength = 255;

enum class Win { Main, Speed, Condition, About, Help };

enum class Put {
    Caption,         // the text on a menu, menu item, button, label or page tab
    Hint,            // a tool button's tip
    Title,           // the window's own title
    MainTitle,       // value + " ver. " + version on the main window, kept as its title text
    VersionCaption,  // value + ": " + version
};

struct Row {
    DataKey key;
    Win window;
    const char* object;  // null: the window itself
    Put put;
    const char* copyOf = nullptr;  // set: no key is read, this main-window caption is copied
};

using K = DataKey;
// Every text of the windows but the main window's controls (which its commands register), in
// the order the language's keys are applied. The vocabulary and the messages (FStep ..
// NO_Cond, Msg1 .. Msg5) go to the session instead.
const Row kRows[] = {
    {K::MainTitle, Win::Main, nullptr, Put::MainTitle},
    {K::Version, Win::About, "VerLabel", Put::VersionCaption},
    {K::OK, Win::About, "SpeedButton1", Put::Caption},
    {K::About, Win::About, nullptr, Put::Title},
    {K::Choose_Cond, Win::Condition, nullptr, Put::Title},
    {K::OK, Win::Condition, "Button1", Put::Caption},
    {K::Possible_Cond, Win::Condition, "Label1", Put::Caption},
    {K::Choose_Speed, Win::Speed, "Label1", Put::Caption},
    {K::Ok, Win::Speed, "Button2", Put::Caption},
    {K::Cancel, Win::Speed, "Button1", Put::Caption},
    {K::SpeedConfigure, Win::Speed, nullptr, Put::Title},
    {K::Version, Win::Help, "VerLabel", Put::VersionCaption},
    {K::OK, Win::Help, "SpeedButton1", Put::Caption},
    {K::Help, Win::Help, nullptr, Put::Title},
    {K::About, Win::Help, "TabSheet1", Put::Caption},
    {K::BasicC, Win::Help, "TabSheet2", Put::Caption},
    {K::AdvC, Win::Help, "TabSheet3", Put::Caption},
    {K::FStep, Win::Help, "Label5", Put::Caption},
    {K::FJump, Win::Help, "Label8", Put::Caption},
    {K::FRotate, Win::Help, "Label9", Put::Caption},
    {K::StepHelp, Win::Help, "Label6", Put::Caption},
    {K::JumpHelp, Win::Help, "Label7", Put::Caption},
    {K::RotateHelp, Win::Help, "Label10", Put::Caption},
};

// The texts that came after the first language files, by their key in the table of optional
// texts; where a file lacks one, its English text is shown.
struct OptionalRow {
    const char* key;
    Win window;
    const char* object;
    Put put;
};

// The accessible names of the controls that show no words of their own: the words of the
// label beside them (a designed key), or an optional key with English built in. The controls
// that show words (buttons, tool buttons by their hint) are named as their words are put on.
struct NameRow {
    Win window;
    const char* object;
    std::optional<DataKey> key;
    const char* optionalKey = nullptr;
};

const NameRow kNameRows[] = {
    {Win::Main, "Memo1", std::nullopt, "ProgramName"},
    {Win::Main, "Image1", std::nullopt, "FieldName"},
    {Win::Main, "LineCounts", std::nullopt, "LineCounts"},
    {Win::Main, "TimelineSlider1", std::nullopt, "TimelineName"},
    {Win::Speed, "TrackBar1", K::Choose_Speed},
    {Win::Condition, "ComboBox1", K::Possible_Cond},
    {Win::Help, "PageControl1", K::Help},
    {Win::Help, "HelpMemo", K::AdvC},
    {Win::Help, "Memo1", K::About},  // the credits on the help window's first page
    {Win::About, "Memo1", K::About},
};

Put PutOf(const ControlText& text) { return text.put == ControlText::Put::Hint ? Put::Hint : Put::Caption; }

// The main window's rows in the order the language applies them: captions first, then the
// captions copied from them, then hints, each in the order of the language's keys.
std::vector<Row> MainRows(const LanguageWindows& windows) {
    std::vector<Row> rows;
    for (const ControlTextRow& control : windows.mainControls)
        if (control.text.key) rows.push_back({*control.text.key, Win::Main, control.object, PutOf(control.text), control.text.copyOf});
    const auto phase = [](const Row& row) { return row.put == Put::Hint ? 2 : row.copyOf ? 1 : 0; };
    std::stable_sort(rows.begin(), rows.end(), [&phase](const Row& a, const Row& b) {
        return std::pair(phase(a), static_cast<int>(a.key)) < std::pair(phase(b), static_cast<int>(b.key));
    });
    return rows;
}

// Hints first, then captions, each in the order of the table of optional texts.
std::vector<OptionalRow> MainOptionalRows(const LanguageWindows& windows) {
    std::vector<OptionalRow> rows;
    for (const ControlTextRow& control : windows.mainControls)
        if (control.text.optionalKey) rows.push_back({control.text.optionalKey, Win::Main, control.object, PutOf(control.text)});
    const auto place = [](const OptionalRow& row) {
        return std::pair(row.put == Put::Hint ? 0 : 1, &FindOptionalText(row.key) - OptionalTexts().data());
    };
    std::stable_sort(rows.begin(), rows.end(), [&place](const OptionalRow& a, const OptionalRow& b) { return place(a) < place(b); });
    return rows;
}

struct WindowSlot {
    QWidget* LanguageWindows::*window;
    const char* label;
};

// In the order of Win.
const WindowSlot kWindows[] = {
    {&LanguageWindows::main, "main"},   {&LanguageWindows::speed, "speed"}, {&LanguageWindows::condition, "condition"},
    {&LanguageWindows::about, "about"}, {&LanguageWindows::help, "help"},
};

const WindowSlot& SlotOf(Win window) { return kWindows[static_cast<std::size_t>(window)]; }

QWidget* WindowOf(Win window, const LanguageWindows& windows) { return windows.*SlotOf(window).window; }

QString CaptionOf(const QObject* target) {
    if (const auto* menu = qobject_cast<const QMenu*>(target)) return menu->title();
    if (const auto* action = qobject_cast<const QAction*>(target)) return action->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(target)) return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(target)) return label->text();
    return {};
}

// A control's accessible name; a tab widget's is its tab bar's too, and a combo box's its
// text field's, which are what take the keyboard's focus.
void SetAccessibleName(QWidget& control, const QString& text) {
    const QString name = WithoutMnemonics(text);
    control.setAccessibleName(name);
    if (auto* tabs = qobject_cast<QTabWidget*>(&control)) tabs->tabBar()->setAccessibleName(name);
    if (auto* box = qobject_cast<QComboBox*>(&control))
        if (box->lineEdit()) box->lineEdit()->setAccessibleName(name);
}

// A page of a tab widget lies in the tab widget's page stack.
QTabWidget* TabsHolding(const QWidget* page) {
    QWidget* stack = page->parentWidget();
    return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

void SetCaption(QObject* target, const QString& text) {
    if (auto* menu = qobject_cast<QMenu*>(target)) {
        const QVariant designed = menu->property(DesignCaptionProperty);
        // A title of nothing but blanks or an access-key marker would be as good as none.
        const bool blank = WithoutMnemonics(text).trimmed().isEmpty();
        return menu->setTitle(blank && designed.isValid() ? designed.toString() : text);
    }
    if (auto* action = qobject_cast<QAction*>(target)) return action->setText(text);
    if (auto* button = qobject_cast<QAbstractButton*>(target)) {
        button->setText(text);
        return SetAccessibleName(*button, text);
    }
    if (auto* label = qobject_cast<QLabel*>(target)) return label->setText(text);
    if (auto* page = qobject_cast<QWidget*>(target))
        if (QTabWidget* tabs = TabsHolding(page)) tabs->setTabText(tabs->indexOf(page), text);
}

// Whether the text of the row can be put on the target at all.
bool Takes(Put put, const QObject* target) {
    switch (put) {
        case Put::Caption:
        case Put::VersionCaption: {
            if (qobject_cast<const QMenu*>(target) || qobject_cast<const QAction*>(target) ||
                qobject_cast<const QAbstractButton*>(target) || qobject_cast<const QLabel*>(target))
                return true;
            const auto* page = qobject_cast<const QWidget*>(target);
            return page && TabsHolding(page);
        }
        case Put::Hint: return qobject_cast<const QAction*>(target) || qobject_cast<const QWidget*>(target);
        case Put::Title:
        case Put::MainTitle: return true;
    }
    return false;
}

// A tool button that shows only its picture is named by its hint.
void SetHint(QObject* target, const QString& text) {
    if (auto* action = qobject_cast<QAction*>(target)) return action->setToolTip(text);
    if (auto* widget = qobject_cast<QWidget*>(target)) {
        widget->setToolTip(text);
        SetAccessibleName(*widget, text);
    }
}

QObject* Find(QWidget* window, const char* name) { return name ? FindControl(*window, QString::fromLatin1(name)) : window; }

void PutText(Put put, QObject* target, QWidget* window, const QString& value, const LanguageWindows& windows) {
    const QString version = FromBytes(VersionText);
    switch (put) {
        case Put::Caption: SetCaption(target, value); break;
        case Put::Hint: SetHint(target, value); break;
        case Put::Title: window->setWindowTitle(WithoutMnemonics(value)); break;
        case Put::VersionCaption: SetCaption(target, value + QStringLiteral(": ") + version); break;
        case Put::MainTitle: {
            const QString title = value + QStringLiteral(" ver. ") + version;
            window->setWindowTitle(title);
            if (windows.mainTitle) *windows.mainTitle = title.left(MaxTitleLength);
            break;
        }
    }
}

void ApplyRow(const Row& row, const LanguageTexts& texts, const LanguageWindows& windows) {
    QWidget* window = WindowOf(row.window, windows);
    if (!window) return;
    QObject* target = Find(window, row.object);
    if (!target) return;
    const QString value = row.copyOf ? CaptionOf(Find(window, row.copyOf)) : FromBytes(texts[row.key], *texts.codePage);
    PutText(row.put, target, window, value, windows);
}

void ApplyNameRow(const NameRow& row, const LanguageTexts& texts, const LanguageWindows& windows) {
    QWidget* window = WindowOf(row.window, windows);
    auto* control = window ? qobject_cast<QWidget*>(Find(window, row.object)) : nullptr;
    if (!control) return;
    const std::string text = row.key ? texts[*row.key] : texts.Text(row.optionalKey);
    SetAccessibleName(*control, FromBytes(text, *texts.codePage).trimmed());
}

void ApplyOptionalRow(const OptionalRow& row, const LanguageTexts& texts, const LanguageWindows& windows) {
    QWidget* window = WindowOf(row.window, windows);
    QObject* target = window ? Find(window, row.object) : nullptr;
    if (target) PutText(row.put, target, window, FromBytes(texts.Text(row.key), *texts.codePage), windows);
}
}  // namespace

void ApplyTextsToWindows(const LanguageTexts& texts, const LanguageWindows& windows) {
    for (const Row& row : MainRows(windows)) ApplyRow(row, texts, windows);
    for (const Row& row : kRows) ApplyRow(row, texts, windows);
    for (const NameRow& row : kNameRows)
        if (row.key) ApplyNameRow(row, texts, windows);
    ApplyOptionalTexts(texts, windows);
}

void ApplyOptionalTexts(const LanguageTexts& texts, const LanguageWindows& windows) {
    for (const OptionalRow& row : MainOptionalRows(windows)) ApplyOptionalRow(row, texts, windows);
    for (const NameRow& row : kNameRows)
        if (!row.key) ApplyNameRow(row, texts, windows);
}

std::vector<std::string> UnresolvedLanguageRows(const LanguageWindows& windows) {
    std::vector<std::string> unresolved;
    std::vector<Row> rows = MainRows(windows);
    rows.insert(rows.end(), std::begin(kRows), std::end(kRows));
    for (const Row& row : rows) {
        QWidget* window = WindowOf(row.window, windows);
        QObject* target = window ? Find(window, row.object) : nullptr;
        const bool resolves = target && Takes(row.put, target) && (!row.copyOf || Find(window, row.copyOf));
        if (!resolves) unresolved.push_back(std::string(SlotOf(row.window).label) + "/" + (row.object ? row.object : "(title)"));
    }
    for (const OptionalRow& row : MainOptionalRows(windows)) {
        QWidget* window = WindowOf(row.window, windows);
        QObject* target = window ? Find(window, row.object) : nullptr;
        if (!target || !Takes(row.put, target)) unresolved.push_back(std::string(SlotOf(row.window).label) + "/" + row.object);
    }
    for (const NameRow& row : kNameRows) {
        QWidget* window = WindowOf(row.window, windows);
        if (!window || !qobject_cast<QWidget*>(Find(window, row.object)))
            unresolved.push_back(std::string(SlotOf(row.window).label) + "/" + row.object);
    }
    return unresolved;
}

std::vector<std::string> LanguageRowsInOrder(const LanguageWindows& windows) {
    std::vector<std::string> order;
    const auto label = [](Win window, const char* object) {
        return std::string(SlotOf(window).label) + "/" + (object ? object : "(title)");
    };
    for (const Row& row : MainRows(windows)) order.push_back(label(row.window, row.object));
    for (const Row& row : kRows) order.push_back(label(row.window, row.object));
    for (const OptionalRow& row : MainOptionalRows(windows)) order.push_back(label(row.window, row.object));
    return order;
}

LanguageTexts ApplyLanguage(Session& session, const std::string& appFolder, int n, const LanguageWindows& windows) {
    LanguageTexts texts = ReadLanguage(appFolder, n);
    ApplyLanguageTexts(session, texts, windows);
    return texts;
}

void ApplyLanguageTexts(Session& session, const LanguageTexts& texts, const LanguageWindows& windows) {
    ApplyTextsToWindows(texts, windows);
    ApplyToSession(session, texts);
}

void BuildLanguageMenu(QMenu* menu, const std::string& appFolder, const std::function<void(QAction*)>& choose) {
    const std::vector<LanguageName> names = ReadLanguageNames(appFolder);
    auto* group = new QActionGroup(menu);
    // One tick at most; a click on the ticked item keeps it.
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto* item = new QAction(FromBytes(names[i].name, *names[i].codePage), menu);
        item->setData(static_cast<int>(i));
        item->setCheckable(true);
        group->addAction(item);
        QObject::connect(item, &QAction::triggered, menu, [choose, item] { choose(item); });
        menu->addAction(item);
    }
}

void TickLanguage(QMenu* menu, int n) {
    for (QAction* item : menu->actions())
        if (item->isCheckable()) item->setChecked(item->data().toInt() == n);
}

}  // namespace tarvo
