#include "desktop/app/AboutContent.h"

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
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
const QRect Bevel2Place(444, 187, 2, 166);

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

QLabel* Label(QWidget* parent, const char* name, const QRect& place, int pixels) {
    auto* label = new QLabel(parent);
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

QPlainTextEdit* Credits(QWidget* parent, const AboutPlaces& places) {
    auto* memo = new QPlainTextEdit(CreditsText(places.creditsWithMail), parent);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setGeometry(places.credits);
    memo->setReadOnly(true);
    memo->setFrameStyle(QFrame::NoFrame);
    memo->setFont(CourierFont(12));
    SetColours(memo, {QPalette::Base}, ButtonFace());
    return memo;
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

AboutContent BuildAboutContent(QWidget* panel, const AboutPlaces& places) {
    AboutContent c{};
    c.Image6 = Label(panel, "Image6", places.logo, 16);
    c.Image6->setAlignment(Qt::AlignCenter);
    c.Image6->setPixmap(QPixmap::fromImage(WindowPicture("LogoSmall", true)));

    c.VerLabel = Label(panel, "VerLabel", places.version, 16);
    c.VerLabel->setAlignment(Qt::AlignCenter);
    c.VerLabel->setText(QStringLiteral("Version: 2.01.00 beta"));

    // The white copy goes first so that the dark one is painted over it.
    const QPoint shadow = places.contact + QPoint(ContactShadowOffset, ContactShadowOffset);
    c.Label4 = Label(panel, "Label4", QRect(shadow, ContactSize), 16);
    SetColours(c.Label4, {QPalette::WindowText}, Qt::white);
    c.Label2 = Label(panel, "Label2", QRect(places.contact, ContactSize), 16);
    for (QLabel* contact : {c.Label4, c.Label2}) contact->setText(ContactText());

    c.Bevel1 = Line(panel, "Bevel1", places.bevel1, QFrame::HLine);
    c.Bevel2 = places.bevel2 ? Line(panel, "Bevel2", Bevel2Place, QFrame::VLine) : nullptr;

    c.Panel2 = new QFrame(panel);
    c.Panel2->setObjectName(QStringLiteral("Panel2"));
    c.Panel2->setGeometry(QRect(places.authorPanel, AuthorPanelSize));
    c.Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    c.Image1 = Label(c.Panel2, "Image1", AuthorPicturePlace, 12);
    c.Image1->setPixmap(QPixmap::fromImage(WindowPicture("Author", false)));
    c.Image1->setCursor(Qt::PointingHandCursor);
    c.Image1->setToolTip(AuthorHint());

    c.Memo1 = Credits(panel, places);
    return c;
}

}  // namespace tarvo
