#include "ui/app/gesture_steps.h"

#include "core/edit/edit_history.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <iterator>

CGestureSteps::CGestureSteps(CEditHistory& history, QObject* parent) : QObject(parent), history_(history)
{}

bool CGestureSteps::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A press that travels up to the parents of the widget it hit is the same
        // gesture.
        if (!held_) {
            held_ = true;
            ++gesture_;
            history_.BeginStep();
        }
        break;
    case QEvent::MouseButtonRelease:
        if (held_) {
            held_ = false;
            // The release's own handlers (a knob snapping to its level) belong to the
            // gesture, so the step ends after them.
            QTimer::singleShot(0, this, [this, gesture = gesture_] {
                if (gesture == gesture_ && !held_)
                    history_.EndStep();
            });
        }
        break;
    case QEvent::ShortcutOverride: {
        const auto* box = qobject_cast<QLineEdit*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!box)
            break;
        // Left unaccepted, the key goes on to the window's undo and redo.
        const QKeyCombination keys = key->keyCombination();
        if (keys == kUndoKeys && !box->isUndoAvailable())
            return true;
        if (std::find(std::begin(kRedoKeys), std::end(kRedoKeys), keys) != std::end(kRedoKeys) &&
            !box->isRedoAvailable())
            return true;
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
