// Every window of the program shows its words whole, in every shipped language, at the
// designed size and at twice it: each label, button, check box and choice is at least as
// large as its words ask, and no window is larger than a 1920 x 1080 projector.
#include <map>
#include <optional>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/language/Vocabulary.h"
#include "desktop/app/Startup.h"
#include "desktop/common/Text.h"
#include "tests/desktop/EditingFixture.h"

namespace tarvo::testing {
namespace {

QString WordsOf(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
    if (const auto* box = qobject_cast<const QComboBox*>(&control)) return box->currentText();
    return QString();
}

// The room a control's words take on it: their own size, beside the picture or mark that the
// control shows with them. A label that wraps them needs their height at its width, and at
// least its longest word's width.
QSize WordsSize(const QWidget& control) {
    const QString words = WordsOf(control);
    const QFontMetrics metrics = control.fontMetrics();
    QSize size = metrics.size(Qt::TextShowMnemonic, words);
    if (const auto* label = qobject_cast<const QLabel*>(&control); label && label->wordWrap()) {
        size = QSize(0, label->heightForWidth(label->contentsRect().width()));
        for (const QString& word : words.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            size.setWidth(std::max(size.width(), metrics.horizontalAdvance(word)));
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control); button && !button->icon().isNull())
        size.rwidth() += button->iconSize().width();
    if (const auto* box = qobject_cast<const QComboBox*>(&control)) {
        for (int i = 0; i < box->count(); ++i) size.setWidth(std::max(size.width(), metrics.horizontalAdvance(box->itemText(i))));
        QStyleOptionComboBox option;
        option.initFrom(box);
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        size.rwidth() += box->width() - field.width();
    }
    if (qobject_cast<const QCheckBox*>(&control))
        size.rwidth() += control.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &control) +
                         control.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &control);
    return size;
}

// What a control's words ask for and what it was given, where it was given less. A window
// that a layout sizes owes each control its whole size hint; a designed one, whose controls
// have their designed sizes, owes them the room of their words.
QStringList Shortfalls(const QWidget& window, bool designed) {
    QStringList found;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window) || control->window() != &window) continue;
        const bool words = qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control) ||
                           qobject_cast<const QComboBox*>(control);
        if (!words || WordsOf(*control).isEmpty()) continue;
        const auto* label = qobject_cast<const QLabel*>(control);
        const QSize given = designed || (label && label->wordWrap()) ? (label ? label->contentsRect().size() : control->size())
                                                                      : control->size();
        const QSize wanted = designed || (label && label->wordWrap()) ? WordsSize(*control) : control->sizeHint();
        // A designed control's height is its design's, which the words' ink fits though their
        // line spacing may not.
        const bool heightCounts = !designed || (label && label->wordWrap());
        if (given.width() >= wanted.width() && (!heightCounts || given.height() >= wanted.height())) continue;
        found << QStringLiteral("%1 %2 \"%3\": wanted %4x%5, given %6x%7")
                     .arg(QString::fromLatin1(control->metaObject()->className()), control->objectName(),
                          WordsOf(*control).left(40).replace(QLatin1Char('\n'), QLatin1Char('|')))
                     .arg(wanted.width()).arg(wanted.height()).arg(given.width()).arg(given.height());
    }
    // A bar of tabs or menus too narrow for its captions hides some behind arrows.
    for (const QWidget* bar : window.findChildren<QWidget*>()) {
        if (!bar->isVisibleTo(&window) || !(qobject_cast<const QTabBar*>(bar) || qobject_cast<const QMenuBar*>(bar))) continue;
        if (bar->width() < bar->sizeHint().width())
            found << QStringLiteral("%1 %2: wanted %3 wide, given %4").arg(QString::fromLatin1(bar->metaObject()->className()), bar->objectName())
                         .arg(bar->sizeHint().width()).arg(bar->width());
    }
    // The captions of a list's columns, and the names in a plain list such as the file
    // dialogs' places.
    for (const QHeaderView* header : window.findChildren<QHeaderView*>()) {
        if (!header->isVisibleTo(&window) || header->orientation() != Qt::Horizontal || !header->model()) continue;
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int i = 0; i < header->count(); ++i) {
            const QString caption = header->model()->headerData(i, Qt::Horizontal).toString();
            const int wanted = header->fontMetrics().horizontalAdvance(caption) + 2 * margin;
            if (header->isSectionHidden(i)) continue;
            if (header->sectionSize(i) < wanted)
                found << QStringLiteral("column \"%1\": wanted %2 wide, given %3").arg(caption).arg(wanted).arg(header->sectionSize(i));
            // and shows in the list's width, not behind its edge
            const int right = header->sectionPosition(i) + wanted;
            if (right > header->width())
                found << QStringLiteral("column \"%1\": ends at %2, the list at %3").arg(caption).arg(right).arg(header->width());
        }
    }
    for (const QListView* list : window.findChildren<QListView*>()) {
        if (!list->isVisibleTo(&window) || !list->model() || list->isWrapping() || list->viewMode() != QListView::ListMode) continue;
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
            const QModelIndex item = list->model()->index(row, 0, list->rootIndex());
            const QString name = item.data().toString();
            const int wanted = list->visualRect(item).x() + list->iconSize().width() +
                               list->fontMetrics().horizontalAdvance(name);
            if (list->viewport()->width() < wanted)
                found << QStringLiteral("list item \"%1\": wanted %2 wide, given %3").arg(name).arg(wanted).arg(list->viewport()->width());
        }
    }
    if (window.width() > 1920 || window.height() > 1080)
        found << QStringLiteral("the window: %1x%2, larger than the projector").arg(window.width()).arg(window.height());
    return found;
}

// Notes the shortfalls of every other window as it shows, once it has sized itself.
class WindowWatch : public QObject {
public:
    WindowWatch() { qApp->installEventFilter(this); }
    ~WindowWatch() override { qApp->removeEventFilter(this); }
    QString where;  // the language and the zoom
    QString language;
    int zoom = 1;
    QStringList found;
    QStringList seen;
    // The text size of each control of a designed window, by language, window and control,
    // at each zoom.
    std::map<QString, std::map<int, int>> pixels;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || !qobject_cast<QDialog*>(window)) return false;
        QTimer::singleShot(0, window, [this, window] {
            const QString name = window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                                : window->objectName();
            seen << name;
            // The question about a program in another language's words is left unanswered.
            if (auto* leave = window->findChild<QPushButton*>(QStringLiteral("LeaveButton")))
                QTimer::singleShot(0, leave, &QPushButton::click);
            for (const QString& fault : Shortfalls(*window, !window->layout()))
                found << where + QLatin1Char(' ') + name + QStringLiteral(": ") + fault;
            if (!window->layout())
                for (const QWidget* control : window->findChildren<QWidget*>())
                    if (control->isVisibleTo(window) && !WordsOf(*control).isEmpty())
                        pixels[language + QLatin1Char(' ') + name + QLatin1Char(' ') + control->objectName()][zoom] =
                            QFontInfo(control->font()).pixelSize();
            // Each page of a window of pages.
            for (QTabWidget* pages : window->findChildren<QTabWidget*>()) {
                for (int page = 1; page < pages->count(); ++page) {
                    pages->setCurrentIndex(page);
                    for (const QString& fault : Shortfalls(*window, !window->layout()))
                        found << where + QLatin1Char(' ') + name + QStringLiteral(" page %1: ").arg(page) + fault;
                }
                pages->setCurrentIndex(0);
            }
        });
        return false;
    }
};

class WordsFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // A copy of the shipped languages: the window keeps its choices in their catalogue.
        appFolder = dir.path() + QStringLiteral("/app/");
        ASSERT_TRUE(QDir().mkpath(appFolder + QStringLiteral("Language")));
        const QDir shipped(QStringLiteral(TARVO_SOURCE_DIR "/resources/Language"));
        for (const QString& name : shipped.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(shipped.filePath(name), appFolder + QStringLiteral("Language/") + name));
        StartupOptions options;
        options.appFolder = appFolder;
        options.pause = [](int) {};
        windows = StartTarvo(session, options);
    }

    void Trigger(const char* item) { MenuItem(*windows.main, item)->trigger(); }
    void Close() {
        pupil->Then([](QWidget* window) { static_cast<QDialog*>(window)->reject(); });
    }

    QTemporaryDir dir;
    QString appFolder;
    Session session;
    std::optional<Pupil> pupil{std::in_place};
    TarvoWindows windows;
};

TEST_F(WordsFitTest, EveryWindowShowsItsWordsWholeInEveryLanguageAtOneAndTwoTimes) {
    WindowWatch watch;
    MainWindow& form = *windows.main;
    const QList<QAction*> languages = LanguageItems(form);
    ASSERT_EQ(languages.size(), 5);
    // A program in each language's words, to be opened in another language.
    const QString other = dir.path() + QStringLiteral("/other%1.trv");
    for (int n = 0; n < languages.size(); ++n) {
        languages[n]->trigger();
        Write(other.arg(n), "[\r\n" + QByteArray::fromStdString(session.vocabulary.Keyword(SlotStep)) + "\r\n]\r\n");
    }
    static const char* const lessons[] = {"Romana", "English", "Francais", "Deutsch", "Espanol"};
    for (int n = 0; n < languages.size(); ++n) {
        languages[n]->trigger();
        const QByteArray step = QByteArray::fromStdString(session.vocabulary.Keyword(SlotStep));
        for (int k : {1, 2}) {
            Trigger("MarimeReala1");
            if (k == 2) Trigger("Marire1");
            ASSERT_EQ(form.Zoom(), k);
            watch.language = languages[n]->text();
            watch.zoom = k;
            watch.where = watch.language + QStringLiteral(" %1x").arg(k);
            const QString lesson = QStringLiteral(TARVO_SOURCE_DIR "/lessons/") + QString::fromLatin1(lessons[n]);
            // A predict task, with its notes and the longest texts of the lessons.
            form.OpenProgramFile(lesson + QStringLiteral("/13-predict-dashes.tvt"));
            QApplication::processEvents();
            for (const QString& fault : Shortfalls(form, true)) watch.found << watch.where + QStringLiteral(" main: ") + fault;
            for (QMenu* menu : form.menuBar()->findChildren<QMenu*>()) {
                menu->popup(form.geometry().center());
                QApplication::processEvents();
                if (menu->width() < menu->sizeHint().width() || menu->height() < menu->sizeHint().height())
                    watch.found << watch.where + QStringLiteral(" menu %1: wanted %2x%3, given %4x%5").arg(menu->objectName())
                                                     .arg(menu->sizeHint().width()).arg(menu->sizeHint().height()).arg(menu->width()).arg(menu->height());
                if (menu->height() > 1080) watch.found << watch.where + QStringLiteral(" menu %1 taller than the projector").arg(menu->objectName());
                menu->hide();
            }
            // A draw task with the verdict of a run.
            form.OpenProgramFile(lesson + QStringLiteral("/07-stairs.tvt"));
            session.run.Speed = 20;
            Control<QPlainTextEdit>(form, "Memo1")->setPlainText(QStringLiteral("[\n") + FromBytes(step.toStdString(), Latin1()) + QStringLiteral("\n]"));
            Control<QAbstractButton>(form, "ToolButton1")->click();
            QApplication::processEvents();
            EXPECT_TRUE(Control(form, "TaskVerdict")->isVisible()) << watch.where.toStdString();
            for (const QString& fault : Shortfalls(form, true)) watch.found << watch.where + QStringLiteral(" main, verdict: ") + fault;
            Trigger("InchidereSarcina1");
            for (const char* item : {"ConfigurareaVitezei1", "Despre1", "Ajutor2", "SalvareSarcina1"}) {
                Close();
                Trigger(item);
            }
            pupil->PicksCondition(0);
            Trigger("CitConditie1");
            pupil->Chooses(QString());
            Trigger("CitireFisier1");
            pupil->Chooses(QString());
            Trigger("DeschidereSarcina1");
            pupil->Chooses(QString());
            Trigger("SalvareCa1");
            // Check's answer, a rejected line, a crash into the edge, the close question.
            Control<QAbstractButton>(form, "ToolButton2")->click();
            Control<QPlainTextEdit>(form, "Memo1")->setPlainText(QStringLiteral("["));
            Control<QAbstractButton>(form, "ToolButton2")->click();
            QStringList crash{QStringLiteral("[")};
            for (int i = 0; i < 30; ++i) crash << FromBytes(step.toStdString(), Latin1());
            crash << QStringLiteral("]");
            Control<QPlainTextEdit>(form, "Memo1")->setPlainText(crash.join(QLatin1Char('\n')));
            Control<QAbstractButton>(form, "ToolButton1")->click();
            pupil->changesAnswer = QMessageBox::Cancel;
            form.close();
            EXPECT_TRUE(form.isVisible());
            pupil->changesAnswer = QMessageBox::Discard;
            EXPECT_TRUE(pupil->Done());
            // The watch leaves that question itself: it has none of the pupil's buttons.
            pupil.reset();
            form.OpenProgramFile(other.arg((n + 1) % languages.size()));
            pupil.emplace();
        }
    }
    EXPECT_TRUE(watch.found.isEmpty()) << watch.found.join(QLatin1Char('\n')).toStdString();
    // A designed window's words at 2x are twice as high as at 1x (within the pixel a font
    // made to fit its room may lose).
    for (const auto& [control, sizes] : watch.pixels) {
        if (sizes.count(1) == 0 || sizes.count(2) == 0) continue;
        EXPECT_NEAR(sizes.at(2), 2 * sizes.at(1), 1) << control.toStdString();
    }
    // Each window was met in every round, the message boxes in most.
    for (const char* name : {"ConfigForm", "AboutBox", "HelpForm", "ConditionForm", "SaveAsTaskDialog1", "OpenDialog1",
                             "OpenTaskDialog", "SaveDialog1"})
        EXPECT_EQ(watch.seen.count(QString::fromLatin1(name)), 10) << name;
    EXPECT_GE(watch.seen.count(QStringLiteral("QMessageBox")), 50);
}

// The letter after "&" in a caption, lower case; none where it has none.
QChar AccessKey(const QString& caption) {
    for (qsizetype i = caption.indexOf(QLatin1Char('&')); i >= 0 && i + 1 < caption.size();
         i = caption.indexOf(QLatin1Char('&'), i + 2)) {
        if (caption[i + 1] != QLatin1Char('&')) return caption[i + 1].toLower();
    }
    return {};
}

// With Alt and a letter a pupil opens a menu or presses a quick button: in every shipped
// language each letter of the main window leads to one place only (German once gave "D" to
// both Datei and Drehen, French "A" to both Affichage and Aide).
TEST_F(WordsFitTest, EveryAccessKeyOfTheMainWindowLeadsToOnePlace) {
    MainWindow& form = *windows.main;
    for (QAction* language : LanguageItems(form)) {
        language->trigger();
        QStringList captions;
        for (const QAction* menu : form.menuBar()->actions()) captions << menu->text();
        for (const QAbstractButton* button : form.findChildren<QAbstractButton*>())
            if (button->isVisibleTo(&form) && !button->text().isEmpty()) captions << button->text();
        std::map<QChar, QStringList> places;
        for (const QString& caption : captions)
            if (const QChar key = AccessKey(caption); !key.isNull()) places[key] << caption;
        for (const auto& [key, shared] : places)
            EXPECT_EQ(shared.size(), 1) << language->text().toStdString() << ": " << shared.join(QStringLiteral(", ")).toStdString();
    }
}

}  // namespace
}  // namespace tarvo::testing
