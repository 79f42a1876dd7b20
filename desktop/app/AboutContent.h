#pragma once
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QPlainTextEdit;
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
    QRect bevel1;
    bool bevel2;     // the upright line along the right edge
    QPoint authorPanel;
    QRect credits;
    bool creditsWithMail;  // the about window names the author's address in the credits
};

extern const AboutPlaces AboutWindowPlaces;
extern const AboutPlaces HelpPagePlaces;

// The controls of the about content, named as both windows name them.
struct AboutContent {
    QLabel* Image6;    // the logo
    QLabel* VerLabel;  // the language's "Version" word, ": " and the version
    QLabel* Label4;    // the contact text's white shadow
    QLabel* Label2;    // the contact text
    QFrame* Bevel1;
    QFrame* Bevel2;    // null where there is none
    QFrame* Panel2;    // the frame round the author's picture
    QLabel* Image1;    // the author's picture; a click mails the project
    QPlainTextEdit* Memo1;  // the credits
};

// Fills panel with the about content at the given places.
AboutContent BuildAboutContent(QWidget* panel, const AboutPlaces& places);

// The contact text and the credits, fixed in every language.
QString ContactText();
QString CreditsText(bool withMail);
QString AuthorHint();

// Asks the system to open a new mail to the project. Without a mail program nothing happens.
void OpenMailLink();

}  // namespace tarvo
