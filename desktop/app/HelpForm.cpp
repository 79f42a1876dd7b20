/*
 * Builds the help dialog as three tabs over a close button: the shared about content on the first
 * tab, the three simple commands on the second, and a read-only centred text area on the third.
 * The constructor creates the tab pages before the Build methods run, since those methods parent
 * their panels to the pages. Each Build method keeps its widgets in THelpForm's public fields. The
 * simple-command rows come from a table whose member pointers name the field each created label
 * goes into. A left-click release on the author's picture opens the mail link, through the
 * dialog's event filter.
 */
#include "desktop/app/HelpForm.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextOption>

#include "desktop/app/AboutForm.h"
#include "desktop/common/Text.h"
#include "desktop/common/WindowStyle.h"

namespace tarvo {

namespace {
// The tab widget takes the upper 408 of the 428 pixels, and the close button fills the 20 left
// below it.
constexpr int ClientWidth = 458;
constexpr int ClientHeight = 428;
constexpr int PagesHeight = 408;
// Each page's panel is 450 by 380, the about window's client size, so the about content keeps the
// same places on the help page.
const QSize PageSize(450, 380);

// One simple command on page 2: its keyword on top, the picture, the explanation below.
struct CommandRow {
    // The title, picture and text fields are pointers to THelpForm members, so that the loop can
    // store each label it creates in the field the row names.
    QLabel* THelpForm::*title;
    const char* titleName;
    QRect titlePlace;
    const char* keyword;
    QLabel* THelpForm::*picture;
    const char* pictureName;
    QRect picturePlace;
    const char* pictureFile;
    QLabel* THelpForm::*text;
    const char* textName;
    QRect textPlace;
    const char* explanation;
};

// The first two rows sit side by side in the top half, starting at x 4 and x 227. The rotate row
// spans the full width below them.
const CommandRow kCommandRows[] = {
    {&THelpForm::Label5, "Label5", QRect(4, 4, 220, 21), "Pas",
     &THelpForm::Image3, "Image3", QRect(4, 32, 220, 89), "HelpStep",
     &THelpForm::Label6, "Label6", QRect(4, 128, 220, 65),
     "Tarvo face un pas inainte pina la punctul urmator si trage o linie in urma lui."},
    {&THelpForm::Label8, "Label8", QRect(227, 4, 220, 21), "Salt",
     &THelpForm::Image4, "Image4", QRect(227, 32, 220, 89), "HelpJump",
     &THelpForm::Label7, "Label7", QRect(227, 128, 220, 65),
     "Tarvo sare inainte pina la punctul urmator fara sa traga vreo linie."},
    {&THelpForm::Label9, "Label9", QRect(4, 216, 443, 21), "Rotire",
     &THelpForm::Image5, "Image5", QRect(4, 245, 443, 89), "HelpRotate",
     &THelpForm::Label10, "Label10", QRect(4, 335, 442, 42),
     "Tarvo se roteste pe loc cu un sfert de cerc spre dreapta, ca acele ceasornicului."},
};

// The label is centred across its place and pinned to the top; the caller adds font, wrapping or a
// picture.
QLabel* PageLabel(QWidget* parent, const char* name, const QRect& place, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

// These separators are drawn sunken, unlike the raised ones of the about content.
QFrame* Line(QWidget* parent, const char* name, const QRect& place, QFrame::Shape shape) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setGeometry(place);
    line->setFrameStyle(shape | QFrame::Sunken);
    return line;
}

// The page is created without a parent; addTab reparents it to the tab widget, which then owns it.
QWidget* Page(QTabWidget* pages, const char* name, const char* caption) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    pages->addTab(page, FromBytes(caption));
    return page;
}
}  // namespace

THelpForm::THelpForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HelpForm"));
    setWindowTitle(QStringLiteral("Ajutor"));
    setWindowFlags(TitleBarOnly);
    setFixedSize(ClientWidth, ClientHeight);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 0, ClientWidth, PagesHeight);
    // These pages must exist before the Build calls below, which put their panels on them.
    TabSheet1 = Page(PageControl1, "TabSheet1", "Despre...");
    TabSheet2 = Page(PageControl1, "TabSheet2", "Comenzi Simple");
    TabSheet3 = Page(PageControl1, "TabSheet3", "Comenzi Compuse");
    BuildAboutPage();
    BuildSimpleCommandsPage();
    BuildCompoundCommandsPage();
    // The first showing opens the first page; later ones keep whichever page was left open.
    PageControl1->setCurrentIndex(0);

    // Spans x 0 to 456 and y 408 to 427, directly under the tabs.
    SpeedButton1 = CloseButton(this, QRect(0, PagesHeight, ClientWidth - 1, ClientHeight - PagesHeight), 21,
                               "Close help");
    connect(SpeedButton1, &QPushButton::clicked, this, &THelpForm::SpeedButton1Click);
    CentreOnScreen(this);
}

void THelpForm::BuildAboutPage() {
    Panel1 = new QFrame(TabSheet1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(QRect(QPoint(0, 0), PageSize));
    // With these places the right-hand line is left out, and the credits take the help lines
    // instead of the mail line.
    Content = BuildAboutContent(Panel1, HelpPagePlaces);
    // The dialog filters the picture's events so that its eventFilter can turn a click into
    // Image1Click.
    Content.Image1->installEventFilter(this);
}

void THelpForm::BuildSimpleCommandsPage() {
    Panel5 = new QFrame(TabSheet2);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setGeometry(QRect(QPoint(0, 0), PageSize));
    // Each pass creates a title, a picture and an explanation label, then stores them through the
    // row's member pointers. Because of this, the order of kCommandRows does not decide which
    // field gets which label.
    for (const CommandRow& row : kCommandRows) {
        // The keyword's whole value shows here, not the cut text of its keyword slot.
        QLabel* title = PageLabel(Panel5, row.titleName, row.titlePlace, FromBytes(row.keyword));
        title->setFont(CourierFont(21, true));
        QLabel* picture = PageLabel(Panel5, row.pictureName, row.picturePlace, QString());
        picture->setAlignment(Qt::AlignCenter);
        picture->setPixmap(QPixmap::fromImage(WindowPicture(row.pictureFile, false)));
        QLabel* text = PageLabel(Panel5, row.textName, row.textPlace, FromBytes(row.explanation));
        text->setFont(CourierFont(15));
        text->setWordWrap(true);
        this->*row.title = title;
        this->*row.picture = picture;
        this->*row.text = text;
    }
    // The upright bevel at x 224 falls in the 3-pixel gap between the two top rows, which end at
    // 224 and start at 227. The flat one at y 208 lies between their texts, which end at 193, and
    // the rotate title at 216.
    Line(Panel5, "Bevel3", QRect(224, 2, 2, 207), QFrame::VLine);
    Line(Panel5, "Bevel4", QRect(0, 208, 449, 3), QFrame::HLine);
}

// An area for the compound commands that no language fills.
void THelpForm::BuildCompoundCommandsPage() {
    // Only the look is set here: no wrapping, a scroll bar always shown, and every paragraph
    // centred through the document's default text option.
    HelpMemo = new QPlainTextEdit(TabSheet3);
    HelpMemo->setObjectName(QStringLiteral("HelpMemo"));
    HelpMemo->setGeometry(QRect(QPoint(0, 0), PageSize));
    HelpMemo->setReadOnly(true);
    HelpMemo->setFrameStyle(QFrame::NoFrame);
    HelpMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    HelpMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    HelpMemo->setFont(CourierFont(13));
    QTextOption centred = HelpMemo->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    HelpMemo->document()->setDefaultTextOption(centred);
    SetColours(HelpMemo, {QPalette::Base}, ButtonFace());
}

void THelpForm::SpeedButton1Click() { accept(); }

void THelpForm::Image1Click() { OpenMailLink(); }

// The base class's answer is returned, so the picture's events pass on unchanged after the mail
// link opens.
bool THelpForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Content.Image1 && IsClick(event)) Image1Click();
    return QDialog::eventFilter(watched, event);
}

}  // namespace tarvo
