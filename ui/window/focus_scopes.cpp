/*
 * Moves the keyboard focus among the controls of the panel in front. Add fills scopes_, and the
 * first scope whose panel is visible counts as open, so the order of the Add calls decides which
 * panel wins. Step asks that scope for its controls afresh and moves on from the focused one. The
 * event filter sees panels shown and hidden, notes in the scope where the focus came from and
 * gives it back.
 */
#include "ui/window/focus_scopes.h"

#include "ui/controls/my_label.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace {
bool Reachable(const QWidget* control)
{
    return control->isVisible() && control->isEnabled();
}

// Whether the focus was moved by the keyboard: a panel opened by a click leaves the
// focus where the click put it, as it always did.
bool KeyboardFocus(const QWidget* focused)
{
    const auto* label = qobject_cast<const MyLabel*>(focused);
    return label ? label->ShowsFocusMark() : focused && focused->focusPolicy() & Qt::TabFocus;
}
}  // namespace

void FocusScopes::Add(QWidget* panel, Order order)
{
    // Asked once here for the focus policies: a control the order names only later keeps its own.
    for (QWidget* control : order()) {
        if (control->focusPolicy() == Qt::NoFocus)
            control->setFocusPolicy(Qt::TabFocus);
    }
    scopes_.push_back({panel, std::move(order), nullptr});
    if (!panel->isWindow())
        panel->installEventFilter(this);
}

const FocusScopes::Scope* FocusScopes::Open() const
{
    for (const Scope& scope : scopes_) {
        if (scope.panel->isVisible())
            return &scope;
    }
    return nullptr;
}

std::vector<QWidget*> FocusScopes::OpenOrder() const
{
    const Scope* open = Open();
    if (!open)
        return {};
    std::vector<QWidget*> shown = open->order();
    std::erase_if(shown, [](const QWidget* control) { return !Reachable(control); });
    return shown;
}

bool FocusScopes::Step(bool forward)
{
    const std::vector<QWidget*> shown = OpenOrder();
    if (shown.empty())
        return false;
    const int count = static_cast<int>(shown.size());
    // A control inside a stop (a list's own parts) counts as that stop.
    const QWidget* focused = QApplication::focusWidget();
    int at = -1;
    for (int i = 0; i < count && focused; ++i) {
        const QWidget* stop = shown[static_cast<std::size_t>(i)];
        if (stop == focused || stop->isAncestorOf(focused)) {
            at = i;
            break;
        }
    }
    // Backwards from stop 0 of 3 this gives (0 + 2) % 3 = 2, the last; adding count - 1 keeps the
    // sum from going negative. With the focus on no stop, it enters at the first or last.
    const int next = at < 0 ? (forward ? 0 : count - 1) : (at + (forward ? 1 : count - 1)) % count;
    shown[static_cast<std::size_t>(next)]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool FocusScopes::eventFilter(QObject* watched, QEvent* event)
{
    const auto scope =
        std::find_if(scopes_.begin(), scopes_.end(), [watched](const Scope& one) { return one.panel == watched; });
    if (scope == scopes_.end())
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Show) {
        QWidget* focused = QApplication::focusWidget();
        if (focused && !scope->panel->isAncestorOf(focused) && KeyboardFocus(focused)) {
            scope->opener = focused;
            const std::vector<QWidget*> shown = OpenOrder();
            // A panel shown while one ahead of it is open remembers its opener but leaves the
            // focus alone.
            if (!shown.empty() && Open() == &*scope)
                shown.front()->setFocus(Qt::TabFocusReason);
        }
    } else if (event->type() == QEvent::Hide && scope->opener) {
        QWidget* opener = scope->opener;
        // Cleared so that a later hide, after an opening by mouse, moves no focus.
        scope->opener = nullptr;
        if (opener->isVisible())
            opener->setFocus(Qt::TabFocusReason);
    }
    return QObject::eventFilter(watched, event);
}
