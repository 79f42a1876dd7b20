#include "desktop/app/AboutContent.h"

#include <algorithm>

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QUrl>

#include "desktop/common/Text.h"
#include "desktop/common/WindowStyle.h"

namespace tarvo {

const AboutPlaces AboutWindowPlaces = {
    QRect(4, 13, 282, 85), QRect(6, 100, 277, 18), QPoint(16, 113), QRect(-11, 189, 300, 2),
    true, QPoint(288, 3), QRect(4, 193, 438, 163), true,
};

const AboutPlaces HelpPagePlaces = {
    QRect(3, 15, 284, 85), QRect(8, 102, 276, 18), QPoint(16, 115), QRect(0, 189, 291, 2),
    false, QPoint(288, 3), QRect(4, 193, 441, 184), false,
};

namespace {
constexpr int ContactShadowOffset = 3;
const QSize ContactSize(260, 70);
const QSize AuthorPanelSize(158, 188);
const QRect AuthorPicturePlace(4, 4, 150, 179);
const QRect RightLinePlace(444, 187, 2, 166);

// The credits as the about window shows them; the help page leaves out the line marked
// mail and adds the lines marked help.
enum class Only { Both, About, Help };
struct CreditLine {
    const char* text;
    Only only;
};
const CreditLine kCredits[] = {
    {"Tarvo {version} - first steps in programming", Only::Both},
    {"", Only::Both},
    {"Project manager and programmer:", Only::Both},
    {"  the Tarvo project team", Only::Both},
    {"  e-mail: tarvo@example.org", Only::About},
    {"", Only::Both},
    {"Thanks to everyone who helped to make Tarvo.", Only::Both},
    {"Special thanks to our first tester, for every crash:", Only::Both},
    {"  tester@example.org", Only::Both},
    {"", Only::Help},
    {"And thanks to the class that tried it first:", Only::Help},
    {"  classroom@example.org", Only::Help},
};

// The contact text's four lines in their designed 70 pixels: with the font's own line
// spacing the last line (and its shadow) would be cut off at the bottom, and the first would
// touch the version line above. The lines are drawn a little closer instead, as close as
// they must be to fit, with a pixel left free above and below.
class ContactLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        const QStringList lines = text().split(QLatin1Char('\n'));
        const QFontMetrics metrics(font());
        constexpr int Margin = 1;
        const int room = height() - 2 * Margin - metrics.ascent() - metrics.descent();
        const int step = lines.size() > 1 ? std::min(metrics.lineSpacing(), room / int(lines.size() - 1)) : 0;
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        for (int i = 0; i < lines.size(); ++i) painter.drawText(0, Margin + metrics.ascent() + i * step, lines[i]);
    }
};

QLabel* Label(QWidget* parent, const char* name, const QRect& place, int pixels, QLabel* label = nullptr) {
    if (!label) label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setFont(CourierFont(pixels));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QFrame* Line(QWidget* parent, const char* name, const QRect& place, QFrame::Shape shape) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setGeometry(place);
    line->setFrameStyle(shape | QFrame::Raised);
    return line;
}

void AddCredits(QWidget* parent, const AboutPlaces& places) {
    auto* credits = new QPlainTextEdit(CreditsText(places.creditsWithMail), parent);
    credits->setObjectName(QStringLiteral("Memo1"));
    credits->setGeometry(places.credits);
    credits->setReadOnly(true);
    credits->setFrameStyle(QFrame::NoFrame);
    credits->setFont(CourierFont(12));
    SetColours(credits, {QPalette::Base}, ButtonFace());
}

// Opens the mail link when the release of a left click reaches the picture it watches.
class MailOnClick : public QObject {
public:
    explicit MailOnClick(QWidget* picture) : QObject(picture) { picture->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            OpenMailLink();
        return false;
    }
};

void AddAuthorPicture(QWidget* panel, const AboutPlaces& places) {
    auto* frame = new QFrame(panel);
    frame->setObjectName(QStringLiteral("Panel2"));
    frame->setGeometry(QRect(places.authorPanel, AuthorPanelSize));
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    QLabel* picture = Label(frame, "Image1", AuthorPicturePlace, 12);
    picture->setPixmap(QPixmap::fromImage(WindowPicture("Author", false)));
    picture->setCursor(Qt::PointingHandCursor);
    picture->setToolTip(AuthorHint());
    new MailOnClick(picture);
}
}  // namespace

QString ContactText() {
    return QStringLiteral("Write to the Tarvo project\nE-mail:\n%1\nFidoNet: 9:999/999.9")
        .arg(FromBytes(ProjectMailAddress));
}

QString CreditsText(bool withMail) {
    QStringList lines;
    for (const CreditLine& line : kCredits)
        if (line.only == Only::Both || line.only == (withMail ? Only::About : Only::Help))
            lines << WithVersion(line.text);
    return lines.join(QLatin1Char('\n'));
}

QString AuthorHint() {
    return QStringLiteral("Tarvo, the project's mascot\nThe Tarvo project\n%1").arg(FromBytes(ProjectMailAddress));
}

void OpenMailLink() {
    // Like any shell request for a link, the answer is not looked at: without a mail program
    // the click simply does nothing.
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:%1").arg(FromBytes(ProjectMailAddress))));
}

void BuildAboutContent(QWidget* panel, const AboutPlaces& places) {
    // A panel in the colour of button faces, on the help page too (a page of its own would be
    // white, and the contact text's white shadow would vanish on it).
    SetColours(panel, {QPalette::Window}, ButtonFace());
    panel->setAutoFillBackground(true);

    QLabel* logo = Label(panel, "Image6", places.logo, 16);
    logo->setAlignment(Qt::AlignCenter);
    logo->setPixmap(QPixmap::fromImage(WindowPicture("LogoSmall", true)));

    QLabel* version = Label(panel, "VerLabel", places.version, 16);
    version->setAlignment(Qt::AlignCenter);
    version->setText(QStringLiteral("Version: 2.01.00 beta"));

    // The white copy goes first so that the dark one is painted over it.
    const QPoint shadowPlace = places.contact + QPoint(ContactShadowOffset, ContactShadowOffset);
    QLabel* shadow = Label(panel, "Label4", QRect(shadowPlace, ContactSize), 16, new ContactLabel(panel));
    SetColours(shadow, {QPalette::WindowText}, Qt::white);
    QLabel* contact = Label(panel, "Label2", QRect(places.contact, ContactSize), 16, new ContactLabel(panel));
    for (QLabel* copy : {shadow, contact}) copy->setText(ContactText());

    Line(panel, "Bevel1", places.upperLine, QFrame::HLine);
    if (places.rightLine) Line(panel, "Bevel2", RightLinePlace, QFrame::VLine);

    AddAuthorPicture(panel, places);
    AddCredits(panel, places);
}

QPushButton* CloseButton(QWidget* parent, const QRect& place, int pixels, const char* caption) {
    auto* button = new QPushButton(FromBytes(caption), parent);
    button->setObjectName(QStringLiteral("SpeedButton1"));
    button->setGeometry(place);
    button->setFlat(true);
    button->setFont(CourierFont(pixels));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace tarvo
