// The runner's pictures, drawn by the same painter the desktop's field view uses.
#include <fstream>

#include "drawing/FieldPainter.h"
#include "runner/Runner.h"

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

}  // namespace tarvo

// The module's one entry, found by name when the runner loads it.
extern "C" tarvo::FieldPicture* TarvoMakeFieldPicture() { return new tarvo::PainterPicture; }
