#include "desktop/app/RunTimeline.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTextDocument>

#include "desktop/editor/ProgramEditor.h"
#include "desktop/field/FieldWidgets.h"

namespace tarvo {

namespace {
// Under the designed client area (632 x 434): the label under the editor's panel, the slider
// under the field.
constexpr int StripTop = 434;
const QRect kLabelPlace(31, 4, 236, 16);
const QRect kSliderPlace(273, 3, 325, 18);
// The crash moment shows the Tarvo collapsed, as the crash showed it; which of the two poses
// the dice chose then is not kept, so the first one stands for both.
const char* const kCrashPicture = "TRUP0";

// The format with its two "%s" filled in, in order.
QString Filled(QString format, std::uint64_t k, std::uint64_t n) {
    for (const std::uint64_t value : {k, n}) {
        const int at = format.indexOf(QLatin1String("%s"));
        if (at >= 0) format.replace(at, 2, QString::number(value));
    }
    return format;
}

}  // namespace

RunTimeline::RunTimeline(Session& session, QtFieldView& view, ProgramEditor& editor, QWidget& clientArea,
                         std::function<void()> resized)
    : session_(session), view_(view), editor_(editor), resized_(std::move(resized)), strip_(new QWidget(&clientArea)) {
    strip_->setObjectName(QStringLiteral("Timeline1"));
    strip_->setGeometry(0, StripTop, 632, StripHeight);
    label_ = new QLabel(strip_);
    label_->setObjectName(QStringLiteral("TimelineLabel1"));
    label_->setGeometry(kLabelPlace);
    label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    slider_ = new QSlider(Qt::Horizontal, strip_);
    slider_->setObjectName(QStringLiteral("TimelineSlider1"));
    slider_->setGeometry(kSliderPlace);
    slider_->setFocusPolicy(Qt::StrongFocus);
    slider_->setPageStep(10);
    QObject::connect(slider_, &QSlider::valueChanged, strip_, [this](int k) { ShowMoment(static_cast<std::uint64_t>(k)); });
    strip_->hide();
    // An edit makes the program another one: its runs can no longer be built again.
    QObject::connect(editor_.Text().document(), &QTextDocument::contentsChanged, strip_, [this] {
        if (known_ && editor_.Lines() != lines_) Forget();
    });
}

RunTimeline::~RunTimeline() { delete strip_; }

int RunTimeline::ExtraHeight() const { return active_ ? StripHeight : 0; }

void RunTimeline::UseLabel(const QString& format) {
    format_ = format;
    if (active_) ShowMoment(static_cast<std::uint64_t>(slider_->value()));
}

void RunTimeline::RunStarts(const std::vector<std::string>& lines, const CountingHost& counter) {
    Leave();
    known_ = true;
    lines_ = lines;
    vocabulary_ = session_.vocabulary;
    start_ = StateOf(session_.field);
    startPicture_ = view_;
    counter_ = &counter;
    total_ = 0;
    endCounts_.clear();
    ended_ = false;
}

void RunTimeline::RunEnded(const RunResult& result) {
    Leave();
    if (counter_) total_ = counter_->Carried();
    counter_ = nullptr;
    endCounts_ = result.lineCounts;
    ended_ = true;
    if (result.outcome == Outcome::Rejected) known_ = false;
}

void RunTimeline::Forget() {
    Leave();
    known_ = false;
    counter_ = nullptr;
}

std::uint64_t RunTimeline::Carried() const { return counter_ ? counter_->Carried() : total_; }

bool RunTimeline::StepBack(bool halted) {
    if (!active_) return Enter(halted);
    if (slider_->value() > 0) slider_->setValue(slider_->value() - 1);
    return true;
}

// The run must be halted or over, and the moment it is at must come out of rebuilding as the
// live field shows it: a field reset or a manual move during the run would make every earlier
// moment a guess.
bool RunTimeline::Enter(bool halted) {
    if (!known_ || (!halted && !ended_) || Carried() == 0) return false;
    const std::uint64_t now = Carried();
    FieldPainter check = startPicture_;
    const Moment live = Rebuild(now, check);
    const Walker& w = session_.field.GetWalker();
    if (live.walker.X != w.X || live.walker.Y != w.Y || live.walker.Heading != w.Heading || live.trail != session_.field.Trail) {
        Forget();
        return false;
    }
    livePicture_ = view_;
    liveLine_ = editor_.RunningLine();
    active_ = true;
    {
        const QSignalBlocker quiet(slider_);
        slider_->setRange(0, static_cast<int>(std::min<std::uint64_t>(now, INT32_MAX)));
        slider_->setValue(slider_->maximum());
    }
    ShowStrip(true);
    slider_->setValue(slider_->maximum() - 1);
    slider_->setFocus();
    return true;
}

void RunTimeline::Leave() {
    if (!active_) return;
    active_ = false;
    view_.ShowPainted(livePicture_);
    editor_.ShowMoment(liveLine_, ended_ ? endCounts_ : std::vector<std::uint64_t>());
    ShowStrip(false);
}

Moment RunTimeline::Rebuild(std::uint64_t k, FieldPainter& painter) const {
    Session again;
    again.vocabulary = vocabulary_;
    again.run.Speed = session_.run.Speed;
    again.field.Trail = start_.trail;
    again.field.PlaceWalker(start_.walker.X, start_.walker.Y, start_.walker.Heading);
    FirstDrawings drawings(painter);
    again.field.AttachView(&drawings);
    FixedLinesHost host(lines_);  // the run's lines, and no time spent
    return RebuildMoment(again, host, lines_, k);
}

void RunTimeline::ShowMoment(std::uint64_t k) {
    if (!active_) return;
    FieldPainter painter = startPicture_;
    const Moment m = Rebuild(k, painter);
    if (m.crashed) painter.ShowSpritePicture(kCrashPicture);
    view_.ShowPainted(painter);
    editor_.ShowMoment(m.editorLine, m.lineCounts);
    label_->setText(Filled(format_, k, static_cast<std::uint64_t>(slider_->maximum())));
}

void RunTimeline::ShowStrip(bool shown) {
    strip_->setVisible(shown);
    if (resized_) resized_();
}

}  // namespace tarvo
