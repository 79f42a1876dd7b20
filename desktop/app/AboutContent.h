#pragma once
#include <QPoint>
#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

namespace tarvo {

// The project's own address: the contact texts show it and the author's picture mails to it.
inline const char* const ProjectMailAddress = "tarvo@example.org";

// The about window and the first page of the help window show the same content; these are
// the few places where the two differ.
struct AboutPlaces {
    QRect logo;
    QRect version;
    QPoint contact;  // the dark copy; its white shadow lies 3 pixels right and below
    QRect upperLine;
    bool rightLine;  // the upright line along the right edge
    QPoint authorPanel;
    QRect credits;
    bool creditsWithMail;  // the about window names the author's address in the credits
};

extern const AboutPlaces AboutWindowPlaces;
extern const AboutPlaces HelpPagePlaces;

// Fills the panel with the about content at the given places: the logo, the version, the
// contact text over its light shadow, the author's picture (a left click writes to the
// project) and the credits.
void BuildAboutContent(QWidget* panel, const AboutPlaces& places);

// The contact text and the credits, fixed in every language.
QString ContactText();
QString CreditsText(bool withMail);
QString AuthorHint();

// Asks the system to open a new mail to the project. Without a mail program nothing happens.
void OpenMailLink();

// The flat push button with a big caption across the bottom of the about and help windows,
// the only way to close them.
QPushButton* CloseButton(QWidget* parent, const QRect& place, int pixels, const char* caption);

}  // namespace tarvo
