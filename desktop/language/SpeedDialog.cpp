#include "desktop/language/SpeedDialog.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "desktop/common/Text.h"
#include "desktop/common/WindowStyle.h"
#include "drawing/DesignedTexts.h"

namespace tarvo {

namespace {
constexpr int ClientWidth = 242;
constexpr int ClientHeight = 97;
constexpr int MaxSpeed = 20;
constexpr int MsPerStep = 15;  // each step of speed takes this much off the 300 ms pause

// A decoration, or a place for a picture: its bottom-left colour lets the dialog show through.
QLabel* PictureLabel(QWidget* parent, const char* name, const QRect& place, const char* picture) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    if (picture) label->setPixmap(QPixmap::fromImage(WindowPicture(picture, true)));
    return label;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
    const TextPlace& place = FindTextPlace("ConfigForm", name);
    auto* button = new QPushButton(FromBytes(caption), parent);
    button->setObjectName(QString::fromLatin1(place.control));
    button->setGeometry(place.place);
    button->setFont(MakeFont(place.font));
    return button;
}
}  // namespace

SpeedDialog::SpeedDialog(RunState& run, QWidget* parent) : QDialog(parent), run_(run) {
    setObjectName(QStringLiteral("ConfigForm"));
    setWindowTitle(QStringLiteral("Configurarea Vitezei"));
    setWindowFlags(TitleBarOnly);
    setFixedSize(ClientWidth, ClientHeight);
    for (int d = 0; d < 10; ++d) {
        const std::string name = "Numbers" + std::to_string(d);
        digitPictures_[static_cast<std::size_t>(d)] = QPixmap::fromImage(WindowPicture(name.c_str(), false));
    }
    BuildControls();
    ShowStoredSpeed();
}

void SpeedDialog::BuildControls() {
    const TextPlace& promptPlace = FindTextPlace("ConfigForm", "Label1");
    auto* prompt = new QLabel(QStringLiteral("Alegeti viteza:"), this);
    prompt->setObjectName(QString::fromLatin1(promptPlace.control));
    prompt->setGeometry(promptPlace.place);
    prompt->setFont(MakeFont(promptPlace.font));
    prompt->setAlignment(Qt::AlignCenter);

    // The two ends above the track bar and the ramp under it.
    PictureLabel(this, "Image1", QRect(6, 17, 16, 16), "SpeedLeft");
    PictureLabel(this, "Image3", QRect(158, 17, 16, 16), "SpeedRight");

    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName(QStringLiteral("TrackBar1"));
    slider_->setGeometry(0, 33, 180, 26);
    slider_->setRange(0, MaxSpeed);
    slider_->setTickPosition(QSlider::TicksBothSides);
    slider_->setTickInterval(1);
    slider_->setPageStep(1);

    PictureLabel(this, "Image2", QRect(15, 59, 150, 10), "SpeedRamp");
    BuildDigits();

    QPushButton* cancel = Button(this, "Button1", "Cancel");
    QPushButton* apply = Button(this, "Button2", "Apply");
    connect(slider_, &QSlider::valueChanged, this, &SpeedDialog::ShowChosenSpeed);
    connect(cancel, &QPushButton::clicked, this, &SpeedDialog::reject);
    connect(apply, &QPushButton::clicked, this, &SpeedDialog::Apply);
}

// Three places for digit pictures on an olive panel.
void SpeedDialog::BuildDigits() {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(184, 24, 54, 33);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAutoFillBackground(true);
    SetColours(panel, {QPalette::Window}, QColor(128, 128, 0));  // olive
    digits_ = {PictureLabel(panel, "Num1", QRect(5, 4, 14, 25), nullptr),
               PictureLabel(panel, "Num2", QRect(20, 4, 14, 25), nullptr),
               PictureLabel(panel, "Num3", QRect(35, 4, 14, 25), nullptr)};
}

// The value 0..300, padded to three digits, one picture per digit.
void SpeedDialog::ShowDigits(int value) {
    const QString digits = QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0'));
    for (int i = 0; i < 3; ++i)
        digits_[static_cast<std::size_t>(i)]->setPixmap(
            digitPictures_[static_cast<std::size_t>(digits[i].digitValue())]);
}

void SpeedDialog::ShowStoredSpeed() {
    slider_->setValue(run_.Speed);
    ShowDigits(slider_->value() * MsPerStep);
}

// The digits follow the bar at once, also while the bar is being dragged.
void SpeedDialog::ShowChosenSpeed() {
    ShowDigits(slider_->value() * MsPerStep);
    for (QLabel* digit : digits_) digit->repaint();
}

void SpeedDialog::Apply() {
    run_.Speed = static_cast<std::uint8_t>(slider_->value());
    accept();
}

bool SpeedDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) ShowStoredSpeed();
    return QDialog::event(event);
}

// Every showing starts from the stored speed, also when the platform delivers no activation.
void SpeedDialog::showEvent(QShowEvent* event) {
    CentreOnScreen(this);
    ShowStoredSpeed();
    QDialog::showEvent(event);
}

}  // namespace tarvo
