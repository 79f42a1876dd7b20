/*
 * Builds the speed dialog by hand with fixed geometry and public control pointers. Moving the
 * track bar redraws the three digit pictures with its value times MsPerStep. Apply copies the
 * value into run_.Speed and accepts, and Cancel rejects. Each activation and each showing reloads
 * the stored speed, so a choice not applied is dropped. BuildControls must run before the
 * constructor's connects, which need its pointers.
 */
#include "desktop/language/ConfigForm.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "desktop/common/WindowStyle.h"

namespace tarvo {

namespace {
constexpr int ClientWidth = 242;
constexpr int ClientHeight = 97;
// Twenty steps of 15 ms reach the full 300 ms, which the three digits can show.
constexpr int MaxSpeed = 20;
constexpr int MsPerStep = 15;  // each step of speed takes this much off the 300 ms pause

// A decoration: its bottom-left colour lets the dialog show through.
QLabel* PictureLabel(QWidget* parent, const char* name, const QRect& place, const char* picture) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    // A null picture leaves the label empty, as the digit places stay until ShowDigits fills them.
    if (picture) label->setPixmap(QPixmap::fromImage(WindowPicture(picture, true)));
    return label;
}
}  // namespace

TConfigForm::TConfigForm(RunState& run, QWidget* parent) : QDialog(parent), run_(run) {
    setObjectName(QStringLiteral("ConfigForm"));
    setWindowTitle(QStringLiteral("Configurarea Vitezei"));
    setWindowFlags(TitleBarOnly);
    setFixedSize(ClientWidth, ClientHeight);
    // Numbers0 to Numbers9 land at their digit's index, which ShowDigits looks up by character.
    for (int d = 0; d < 10; ++d) {
        const std::string name = "Numbers" + std::to_string(d);
        Numbers[static_cast<std::size_t>(d)] = QPixmap::fromImage(WindowPicture(name.c_str(), false));
    }
    BuildControls();
    connect(TrackBar1, &QSlider::valueChanged, this, &TConfigForm::TrackBar1Change);
    connect(Button1, &QPushButton::clicked, this, &TConfigForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TConfigForm::Button2Click);
    FormActivate();
}

void TConfigForm::BuildControls() {
    Label1 = new QLabel(QStringLiteral("Alegeti viteza:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(0, 3, ClientWidth, 14);
    Label1->setAlignment(Qt::AlignCenter);

    Image1 = PictureLabel(this, "Image1", QRect(6, 17, 16, 16), "SpeedLeft");
    Image3 = PictureLabel(this, "Image3", QRect(158, 17, 16, 16), "SpeedRight");

    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setGeometry(0, 33, 180, 26);
    TrackBar1->setRange(0, MaxSpeed);
    TrackBar1->setTickPosition(QSlider::TicksBothSides);
    TrackBar1->setTickInterval(1);
    TrackBar1->setPageStep(1);

    Image2 = PictureLabel(this, "Image2", QRect(15, 59, 150, 10), "SpeedRamp");

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(184, 24, 54, 33);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Without auto-fill the olive Window colour set below would not be painted.
    Panel1->setAutoFillBackground(true);
    SetColours(Panel1, {QPalette::Window}, QColor(128, 128, 0));  // olive
    Num1 = PictureLabel(Panel1, "Num1", QRect(5, 4, 14, 25), nullptr);
    Num2 = PictureLabel(Panel1, "Num2", QRect(20, 4, 14, 25), nullptr);
    Num3 = PictureLabel(Panel1, "Num3", QRect(35, 4, 14, 25), nullptr);

    Button1 = new QPushButton(QStringLiteral("Cancel"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(4, 71, 75, 23);
    Button2 = new QPushButton(QStringLiteral("Apply"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(163, 71, 75, 23);
}

// The value 0..300, padded to three digits, one picture per digit.
void TConfigForm::ShowDigits(int value) {
    const QString digits = QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0'));
    QLabel* const places[3] = {Num1, Num2, Num3};
    // Speed 7 gives 105, so the places show pictures 1, 0 and 5. The slider's range keeps the
    // value within 0..300, so every character is a digit.
    for (int i = 0; i < 3; ++i) places[i]->setPixmap(Numbers[static_cast<std::size_t>(digits[i].digitValue())]);
}

void TConfigForm::FormActivate() {
    TrackBar1->setValue(run_.Speed);
    // Drawn here as well because setValue emits valueChanged only when the value changes. value()
    // is the clamped value, so a stored 25 shows as 20, that is 300.
    ShowDigits(TrackBar1->value() * MsPerStep);
}

void TConfigForm::TrackBar1Change() {
    ShowDigits(TrackBar1->value() * MsPerStep);
    // repaint draws at once instead of queueing, so the digits keep up while the bar is being
    // dragged.
    for (QLabel* digit : {Num1, Num2, Num3}) digit->repaint();
}

void TConfigForm::Button1Click() { reject(); }

void TConfigForm::Button2Click() {
    // The range 0..20 fits the byte.
    run_.Speed = static_cast<std::uint8_t>(TrackBar1->value());
    accept();
}

bool TConfigForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QDialog::event(event);
}

// Every showing starts from the stored speed, also when the platform delivers no activation.
void TConfigForm::showEvent(QShowEvent* event) {
    CentreOnScreen(this);
    FormActivate();
    QDialog::showEvent(event);
}

}  // namespace tarvo
