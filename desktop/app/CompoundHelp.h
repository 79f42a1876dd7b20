#pragma once
#include <string>
#include <vector>

#include <QImage>

#include "core/language/Vocabulary.h"
#include "core/localisation/Language.h"

class QTextBrowser;

namespace tarvo {

// What an example program draws, run from a new field as the pupil would run it and painted
// by the field painter: the whole cells around the trail, with a cell more on each side where
// the field has one, enlarged (up to three times, as far as the page's width allows) so that
// the actor, at its own size on its end point, leaves the drawing in view. Null when the
// program does not run to its end (a language without words).
QImage ExamplePicture(const std::vector<std::string>& lines, const Vocabulary& vocabulary);

// The help's page on the compound commands: for each command its title (the menu item's
// caption), what it does, an example in the language's own keywords and the picture of what
// the example draws; then the conditions and the comments. The pictures grow with the page's
// text at the window's zoom, every pixel a zoom x zoom block.
void ShowCompoundHelp(QTextBrowser& page, const LanguageTexts& texts, const Vocabulary& vocabulary, int zoom = 1);

}  // namespace tarvo
