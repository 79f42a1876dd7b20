// The runner's pictures, drawn by the same painter the desktop's field view uses.
#include "runner/Pictures.h"

#include <fstream>

#include <QGuiApplication>

#include "drawing/DesignedTexts.h"
#include "drawing/FieldPainter.h"

namespace tarvo {

class PainterPicture : public FieldPicture {
public:
    FieldView& View() override { return painter_; }

    bool SavePng(const std::string& path, std::string& error) override {
        if (painter_.SavePng(QString::fromLocal8Bit(path.c_str()))) return true;
        error = "cannot write " + path;
        return false;
    }

    bool SaveSvg(const std::string& path, std::string& error) override {
        std::ofstream out(path, std::ios::binary);
        out << painter_.Svg();
        out.close();
        if (out) return true;
        error = "cannot write " + path;
        return false;
    }

private:
    FieldPainter painter_;
};

FieldPicture* MakeFieldPicture() { return new PainterPicture; }

// Fonts come from the platform's font database, which needs a Gui application; the runner
// makes one for the measuring, on the offscreen platform, so that it needs no display.
std::vector<std::string> MeasureLanguageTexts(const LanguageTexts& texts) {
    if (QGuiApplication::instance()) return TextsThatDoNotFit(texts);
    char name[] = "tarvo-run", platformOption[] = "-platform", platform[] = "offscreen";
    char* argv[] = {name, platformOption, platform, nullptr};
    int argc = 3;
    QGuiApplication application(argc, argv);
    return TextsThatDoNotFit(texts);
}

}  // namespace tarvo
