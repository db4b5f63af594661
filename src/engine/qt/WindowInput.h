// While it lives, passes the window's keys and mouse on to the Input service.
#pragma once

#include "engine/qt/QuickDisplay.h"

namespace Tarvelo {

class WindowInput final : public QObject {
public:
    explicit WindowInput(QuickDisplay& display) : display(display) {
        display.Window().installEventFilter(this);
    }

private:
    bool eventFilter(QObject* window, QEvent* event) override;

    QuickDisplay& display;
};

}  // namespace Tarvelo
