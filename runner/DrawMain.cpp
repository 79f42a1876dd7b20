// tarvo-run-draw: the runner's drawing, in a program of its own so that tarvo-run itself loads
// no toolkit. It draws the pictures of runs with the painter the window's field view uses and
// measures a language's texts with the windows' fonts, answering tarvo-run's requests on its
// standard input and output until that closes.
#include <QGuiApplication>
#include <memory>

#include "core/localisation/Language.h"
#include "drawing/DesignedTexts.h"
#include "drawing/FieldPainter.h"
#include "runner/DrawingWire.h"
#include "runner/PictureRecord.h"

namespace tarvo {
namespace {

// The painter serves every picture in turn: a new field clears it, and it keeps the built-in
// pictures it has decoded.
bool AnswerPicture(WireReader& requests, FieldPainter& painter, std::string& answer) {
    std::string wanted, fields[3];
    for (std::string* field : {&wanted, &fields[0], &fields[1], &fields[2]})
        if (!requests.Next(*field)) return false;
    PictureRecord record;
    if (!PictureRecord::Read(fields, record)) return false;
    record.PlayInto(painter);
    AppendField(answer, wanted.find("png") != std::string::npos ? painter.PngBytes() : std::string());
    AppendField(answer, wanted.find("svg") != std::string::npos ? painter.Svg() : std::string());
    return true;
}

// Fonts come from the platform's font database, which needs a Gui application: one is made
// for the measuring, on the offscreen platform, so that no display is needed.
bool AnswerMeasure(WireReader& requests, std::unique_ptr<QGuiApplication>& application, std::string& answer) {
    std::string path;
    if (!requests.Next(path)) return false;
    if (!application) {
        static char name[] = "tarvo-run", platformOption[] = "-platform", platform[] = "offscreen";
        static char* argv[] = {name, platformOption, platform, nullptr};
        static int argc = 3;
        application = std::make_unique<QGuiApplication>(argc, argv);
    }
    const std::vector<std::string> texts = TextsThatDoNotFit(ReadLanguageFile(path));
    AppendField(answer, std::to_string(texts.size()));
    for (const std::string& text : texts) AppendField(answer, text);
    return true;
}

}  // namespace
}  // namespace tarvo

int main() {
    using namespace tarvo;
    WireReader requests(0);
    FieldPainter painter;
    std::unique_ptr<QGuiApplication> application;
    std::string kind;
    while (requests.Next(kind)) {
        std::string answer;
        const bool understood = kind == "picture"   ? AnswerPicture(requests, painter, answer)
                                : kind == "measure" ? AnswerMeasure(requests, application, answer)
                                                    : false;
        if (!understood || !SendAll(1, answer)) return 1;
    }
    return 0;
}
