/*
 * Builds a fixed-size help dialog of three tabs and keeps the third in step with the applied
 * language. The about tab and the simple-commands tab are laid out once in the constructor, the
 * latter from the kCommandRows table. The compound tab is a text browser that stays empty until
 * ShowCompoundCommands stores a language. WriteCompoundPageInView does the writing and is reached
 * from ShowCompoundCommands, showEvent and each tab change, so the slow write happens only while
 * that tab is on screen.
 */
#include "desktop/app/HelpWindow.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>

#include "desktop/app/AboutContent.h"
#include "desktop/app/CompoundHelp.h"
#include "desktop/common/Text.h"
#include "desktop/common/WindowStyle.h"
#include "desktop/common/Zoom.h"
#include "drawing/DesignedTexts.h"

namespace tarvo {

namespace {
constexpr int ClientWidth = 458;
constexpr int ClientHeight = 428;
// The tab widget's height; the 20 pixels below it, down to ClientHeight 428, are the close
// button's strip.
constexpr int PagesHeight = 408;
const QSize PageSize(450, 380);

struct Place {
    const char* name;
    QRect rect;
};

// One simple command on page 2: its keyword on top, the picture, the explanation below. The
// labels that show a language's text take their place and font from the designed texts.
struct CommandRow {
    const char* keyword;
    const char* keywordText;
    Place picture;
    const char* pictureFile;
    const char* explanation;
    const char* explanationText;
};

// Step and jump sit side by side in the upper half (x 4 and 227, each 220 wide), and rotate spans
// the lower half.
const CommandRow kCommandRows[] = {
    {"Label5", "Pas", {"Image3", QRect(4, 32, 220, 89)}, "HelpStep", "Label6",
     "Tarvo face un pas inainte pina la punctul urmator si trage o linie in urma lui."},
    {"Label8", "Salt", {"Image4", QRect(227, 32, 220, 89)}, "HelpJump", "Label7",
     "Tarvo sare inainte pina la punctul urmator fara sa traga vreo linie."},
    {"Label9", "Rotire", {"Image5", QRect(4, 245, 443, 89)}, "HelpRotate", "Label10",
     "Tarvo se roteste pe loc cu un sfert de cerc spre dreapta, ca acele ceasornicului."},
};

// Text is centred horizontally and kept at the top; callers that want otherwise set the alignment
// again, as the picture labels do.
QLabel* PageLabel(QWidget* parent, const Place& place, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(place.name));
    label->setGeometry(place.rect);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

// A label at its designed place, in its designed font.
QLabel* DesignedLabel(QWidget* parent, const char* name, const QString& text) {
    // Looked up under HelpForm, the object name the constructor gives the dialog; name, geometry,
    // font and wrapping all come from the found place.
    const TextPlace& place = FindTextPlace("HelpForm", name);
    QLabel* label = PageLabel(parent, {place.control, place.place}, text);
    label->setFont(MakeFont(place.font));
    label->setWordWrap(place.wrapped);
    return label;
}

QFrame* Line(QWidget* parent, const char* name, const QRect& place, QFrame::Shape shape) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setGeometry(place);
    line->setFrameStyle(shape | QFrame::Sunken);
    return line;
}

QWidget* Page(QTabWidget* pages, const char* name, const char* caption) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    pages->addTab(page, FromBytes(caption));
    return page;
}

QFrame* PagePanel(QWidget* page, const char* name) {
    auto* panel = new QFrame(page);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(QRect(QPoint(0, 0), PageSize));
    return panel;
}
}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HelpForm"));
    setWindowTitle(QStringLiteral("Ajutor"));
    setWindowFlags(TitleBarOnly);
    setFixedSize(ClientWidth, ClientHeight);

    auto* pages = pages_ = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("PageControl1"));
    pages->setGeometry(0, 0, ClientWidth, PagesHeight);
    QWidget* aboutPage = Page(pages, "TabSheet1", "Despre...");
    QWidget* simplePage = Page(pages, "TabSheet2", "Comenzi Simple");
    QWidget* compoundPage = Page(pages, "TabSheet3", "Comenzi Compuse");
    BuildAboutPage(aboutPage);
    BuildSimpleCommandsPage(simplePage);
    BuildCompoundCommandsPage(compoundPage);
    // The first showing opens the first page; later ones keep whichever page was left open.
    pages->setCurrentIndex(0);
    compoundPage_ = compoundPage;
    // Connected after the tabs are added and the first one is selected, so building them writes
    // nothing; from here each change of tab may write the compound page.
    connect(pages, &QTabWidget::currentChanged, this, [this] { WriteCompoundPageInView(); });

    // Spans the strip under the tabs: from y 408, 20 high, one pixel short of the full width.
    QPushButton* close =
        CloseButton(this, QRect(0, PagesHeight, ClientWidth - 1, ClientHeight - PagesHeight), 21, "Close help");
    connect(close, &QPushButton::clicked, this, &HelpWindow::accept);
    CentreOnScreen(this);
}

void HelpWindow::BuildAboutPage(QWidget* page) { BuildAboutContent(PagePanel(page, "Panel1"), HelpPagePlaces); }

void HelpWindow::BuildSimpleCommandsPage(QWidget* page) {
    QFrame* panel = PagePanel(page, "Panel5");
    for (const CommandRow& row : kCommandRows) {
        // The keyword's whole value shows here, not the cut text of its keyword slot.
        DesignedLabel(panel, row.keyword, FromBytes(row.keywordText));
        QLabel* picture = PageLabel(panel, row.picture, QString());
        picture->setAlignment(Qt::AlignCenter);
        picture->setPixmap(QPixmap::fromImage(WindowPicture(row.pictureFile, false)));
        DesignedLabel(panel, row.explanation, FromBytes(row.explanationText));
    }
    Line(panel, "Bevel3", QRect(224, 2, 2, 207), QFrame::VLine);
    Line(panel, "Bevel4", QRect(0, 208, 449, 3), QFrame::HLine);
}

// The compound commands, written by the language applied (ShowCompoundCommands).
void HelpWindow::BuildCompoundCommandsPage(QWidget* page) {
    // WriteCompoundPageInView finds this browser by the object name HelpMemo, so that name has to
    // stay unique among the dialog's children.
    auto* area = new QTextBrowser(page);
    area->setObjectName(QStringLiteral("HelpMemo"));
    area->setGeometry(QRect(QPoint(0, 0), PageSize));
    area->setFrameStyle(QFrame::NoFrame);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setFont(DesignFont());
    area->document()->setDefaultStyleSheet(QStringLiteral("pre { font-family: 'Courier New'; color: navy; }"));
    SetColours(area, {QPalette::Base}, ButtonFace());
}

void HelpWindow::ShowCompoundCommands(const LanguageTexts& texts, const Vocabulary& vocabulary) {
    compoundLanguage_ = PageLanguage{texts, vocabulary};
    // Zoom 0 marks the page as not written in this language, so the next call made in view writes
    // it whatever the window's zoom.
    compoundPageZoom_ = 0;
    WriteCompoundPageInView();
}

void HelpWindow::showEvent(QShowEvent* event) {
    // The base handler runs first; then a language stored while the window was hidden, or a zoom
    // changed since the last write, is written if the compound tab is the open one.
    QDialog::showEvent(event);
    WriteCompoundPageInView();
}

void HelpWindow::WriteCompoundPageInView() {
    // Nothing is written before a language is stored, while the window is hidden, or while another
    // tab is open; a later show or tab change comes back here.
    if (!compoundLanguage_ || !isVisible() || pages_->currentWidget() != compoundPage_) return;
    // The window is zoomed as it shows, before this.
    const int zoom = ZoomOf(*this);
    // For example, stored while hidden and shown at zoom 2 on the compound tab, the page is
    // written and 2 recorded; shown again at 2 it is left alone, and at 3 it is rewritten.
    if (zoom == compoundPageZoom_) return;
    ShowCompoundHelp(*findChild<QTextBrowser*>(QStringLiteral("HelpMemo")), compoundLanguage_->texts,
                     compoundLanguage_->vocabulary, zoom);
    compoundPageZoom_ = zoom;
}

}  // namespace tarvo
