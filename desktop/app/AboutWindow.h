#pragma once
#include <QDialog>

namespace tarvo {

// The about window: the logo, the version, the contact texts with their light shadow, the
// author's picture (a click writes to the project) and the credits. Closed only by its button.
class AboutWindow : public QDialog {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* parent = nullptr);
};

}  // namespace tarvo
