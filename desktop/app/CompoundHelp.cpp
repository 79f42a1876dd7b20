#include "desktop/app/CompoundHelp.h"

#include <algorithm>
#include <utility>

#include <QPainter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include "core/language/RunControl.h"
#include "core/language/Session.h"
#include "core/program/HelpExamples.h"
#include "desktop/common/Text.h"
#include "drawing/FieldGeometry.h"
#include "drawing/FieldPainter.h"

namespace tarvo {

namespace {
using namespace geometry;

// The field bitmap's pixels that differ from the empty field, as a rectangle of it.
QRect Drawn(const QImage& field) {
    FieldPainter empty;
    empty.ClearFieldImage();
    QRect drawn;
    for (int y = 0; y < field.height(); ++y)
        for (int x = 0; x < field.width(); ++x)
            if (field.pixel(x, y) != empty.Image().pixel(x, y)) drawn |= QRect(x, y, 1, 1);
    return drawn;
}

QString Caption(const std::string& menuText, const CodePage& page) { return FromBytes(menuText, page).remove(QLatin1Char('&')).toHtmlEscaped(); }
QString Html(const std::string& text, const CodePage& page) { return FromBytes(text, page).toHtmlEscaped(); }

struct Section {
    HelpTopic topic;
    QString title;
    QString text;
};

std::vector<Section> Sections(const LanguageTexts& texts, const Vocabulary& vocabulary) {
    const CodePage& page = *texts.codePage;
    const QString conditions = QStringLiteral("<b>%1</b>: %2<br><b>%3</b>: %4<br><b>%5</b> %6")
                                   .arg(Html(vocabulary.Condition(ConditionAtEdge), page), Html(texts.Text("HelpAtEdge"), page),
                                        Html(vocabulary.Condition(ConditionLineAhead), page), Html(texts.Text("HelpLineAhead"), page),
                                        Html(vocabulary.Negation(), page), Html(texts.Text("HelpNot"), page));
    return {
        {HelpTopic::Repeat, Caption(texts[DataKey::PRepeat], page), Html(texts.Text("HelpRepeat"), page)},
        {HelpTopic::Procedure, Caption(texts[DataKey::PProcedure], page) + QStringLiteral(", ") + Caption(texts[DataKey::PExecute], page),
         Html(texts.Text("HelpProcedure"), page)},
        {HelpTopic::While, Caption(texts[DataKey::PWhile], page), Html(texts.Text("HelpWhile"), page)},
        {HelpTopic::IfElse, Caption(texts[DataKey::PIf], page), Html(texts.Text("HelpIf"), page)},
        {HelpTopic::Conditions, Html(texts.Text("HelpConditions"), page), conditions},
        {HelpTopic::Comments, Html(texts.Text("HelpComments"), page), Html(texts.Text("HelpCommentText"), page)},
    };
}
}  // namespace

namespace {
// The widest an example's picture may grow to, so that it fits the help page beside its text.
constexpr int WidestPicture = 400;
// The drawing is shown at up to this many times its size: the actor, at its own size, then
// covers at most a corner of a cell.
constexpr int LargestScale = 3;

// The whole cells around the drawn part of the field bitmap, with one cell more on each side
// where the field has it: from grid line to grid line, both included.
QRect WholeCellsAround(const QRect& drawn) {
    const int left = std::max(0, drawn.left() / GridSpacing - 1);
    const int top = std::max(0, drawn.top() / GridSpacing - 1);
    const int right = std::min((FieldImageWidth - 1) / GridSpacing, (drawn.right() + GridSpacing - 1) / GridSpacing + 1);
    const int bottom = std::min((FieldImageHeight - 1) / GridSpacing, (drawn.bottom() + GridSpacing - 1) / GridSpacing + 1);
    return QRect(QPoint(left, top) * GridSpacing, QPoint(right, bottom) * GridSpacing);
}
}  // namespace

QImage ExamplePicture(const std::vector<std::string>& lines, const Vocabulary& vocabulary) {
    Session session;
    session.vocabulary = vocabulary;
    session.run.Speed = 20;
    FieldPainter painter;
    session.field.AttachView(&painter);
    session.field.ResetField();
    FixedLinesHost host(lines);
    if (Execute(session, host, lines).outcome != Outcome::Finished) return {};

    const QRect cells = WholeCellsAround(Drawn(painter.Image()));
    int k = LargestScale;
    while (k > 1 && cells.width() * k > WidestPicture) --k;
    const QImage drawing = painter.Image().copy(cells).scaled(cells.size() * k, Qt::IgnoreAspectRatio, Qt::FastTransformation);

    // The actor at its own size, its tail's tip on its point of the enlarged drawing.
    const Walker& walker = session.field.GetWalker();
    const QPoint point(walker.X * GridSpacing, walker.Y * GridSpacing);
    const QPoint spriteFromPoint = painter.SpritePos() - QPoint(FieldLeft, FieldTop) - point;
    const QRect sprite(((point - cells.topLeft()) * k) + spriteFromPoint, QSize(SpriteSize, SpriteSize));
    const QRect whole = QRect(QPoint(0, 0), drawing.size()) | sprite;

    QImage picture(whole.size(), QImage::Format_RGB32);
    picture.fill(QColor(ButtonFace.r, ButtonFace.g, ButtonFace.b));
    QPainter paint(&picture);
    paint.translate(-whole.topLeft());
    paint.drawImage(0, 0, drawing);
    paint.drawImage(sprite.topLeft(), painter.Sprite());
    return picture;
}

void ShowCompoundHelp(QTextBrowser& page, const LanguageTexts& texts, const Vocabulary& vocabulary, int zoom) {
    QTextDocument& document = *page.document();
    const std::vector<HelpExample> examples =
        HelpExamples(vocabulary, {texts.Text("HelpProcedureName"), texts.Text("HelpNote")});
    QString html;
    std::vector<std::pair<QUrl, QImage>> pictures;
    for (const Section& section : Sections(texts, vocabulary)) {
        html += QStringLiteral("<h3>%1</h3><p>%2</p>").arg(section.title, section.text);
        for (const HelpExample& example : examples) {
            if (example.topic != section.topic) continue;
            QStringList lines;
            for (const std::string& line : example.lines) lines << Html(line, *texts.codePage);
            html += QStringLiteral("<pre>%1</pre>").arg(lines.join(QLatin1Char('\n')));
            QImage picture = ExamplePicture(example.lines, vocabulary);
            if (picture.isNull()) continue;
            if (zoom > 1) picture = picture.scaled(picture.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            const QUrl name(QStringLiteral("example:%1").arg(pictures.size() + 1));
            pictures.emplace_back(name, picture);
            html += QStringLiteral("<p><img src=\"%1\"></p>").arg(name.toString());
        }
    }
    // New text clears the document's pictures: they are added after it, and the text is laid
    // out again to show them.
    page.setHtml(html);
    for (const auto& [name, picture] : pictures) document.addResource(QTextDocument::ImageResource, name, picture);
    document.markContentsDirty(0, document.characterCount());
}

}  // namespace tarvo
