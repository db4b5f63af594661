/*
 * Translates the window's Qt events into entries for Input: eventFilter sorts them by type, and
 * EntryOf reads the key presses. Key presses, mouse and wheel are pushed and swallowed by
 * returning true, while touches only update the finger count and go on to their receiver.
 */
#include "engine/qt/WindowInput.h"

#include "engine/ui/Input.h"

namespace Tarvelo {
namespace {

Input::Entry EntryOf(const QKeyEvent& event) {
    // Holding a key repeats moves and letters, but never presses a button twice.
    const auto once = [&](Key key) { return event.isAutoRepeat() ? Input::Entry() : key; };
    switch (event.key()) {
        case Qt::Key_Up: return Key::Up;
        case Qt::Key_Down: return Key::Down;
        case Qt::Key_Left: return Key::Left;
        case Qt::Key_Right: return Key::Right;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select: return once(Key::Select);
        case Qt::Key_Escape:
        case Qt::Key_Back: return once(Key::Back);
        case Qt::Key_Backspace: return Key::Backspace;
        default: break;
    }
    // Control characters, such as Tab or those from Ctrl with a letter, are not typing. The check
    // for empty text comes first because front() needs a character.
    if (event.text().isEmpty() || event.text().front().category() == QChar::Other_Control) return {};
    return Input::Typing{event.text().toStdString()};
}

}  // namespace

bool WindowInput::eventFilter(QObject*, QEvent* event) {
    Input& input = Service<Input>();
    switch (event->type()) {
        case QEvent::KeyPress: input.Push(EntryOf(*static_cast<QKeyEvent*>(event))); return true;
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress: {
            const auto& mouse = *static_cast<QMouseEvent*>(event);
            // For a move, button() is NoButton even while one is held, so moves reach the pointer
            // branch as not pressed.
            if (mouse.button() == Qt::BackButton || mouse.button() == Qt::RightButton) {
                input.Push(Key::Back);
            } else {
                input.Push(Input::Pointer{display.WindowToWorld(mouse.position()),
                                          mouse.button() == Qt::LeftButton});
            }
            return true;
        }
        case QEvent::Wheel:
            // Qt counts a turn away from the user as positive, so a usual notch of 120 is pushed
            // as -120.
            input.Push(Input::Wheel{-static_cast<float>(static_cast<QWheelEvent*>(event)->angleDelta().y())});
            return true;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
            input.SetTouchCount(static_cast<int>(static_cast<QTouchEvent*>(event)->pointCount()));
            return false;
        case QEvent::TouchEnd:
        case QEvent::TouchCancel: input.SetTouchCount(0); return false;
        default: return false;
    }
}

}  // namespace Tarvelo
