/*
 * Keeps a control's description in a child object found by a fixed object name. Describe
 * overwrites the one already there or adds a holder, so a control has at most one; DescriptionOf
 * returns a pointer into it.
 */
#include "ui/access/access_description.h"

#include <QObject>
#include <QWidget>

namespace {
// A child object of the control, so that the description goes with it.
class Holder : public QObject {
public:
    Holder(QWidget* control, AccessDescription description)
        : QObject(control),
          description_(std::move(description))
    {
        setObjectName(QString::fromLatin1(kName));
    }
    static constexpr const char* kName = "vantor_access_description";
    AccessDescription description_;
};

Holder* HolderOf(const QWidget* control)
{
    // children() lists direct children only, so a nested control's holder is not taken for this
    // one's.
    for (QObject* child : control->children()) {
        // The cast below rests on this name alone: no other child may carry it.
        if (child->objectName() == QLatin1String(Holder::kName))
            return static_cast<Holder*>(child);
    }
    return nullptr;
}
}  // namespace

void Describe(QWidget* control, AccessDescription description)
{
    if (Holder* held = HolderOf(control)) {
        // Replaced in place, so pointers from DescriptionOf stay valid and read the new content.
        held->description_ = std::move(description);
        return;
    }
    new Holder(control, std::move(description));
}

const AccessDescription* DescriptionOf(const QWidget* control)
{
    const Holder* held = HolderOf(control);
    return held ? &held->description_ : nullptr;
}

QAccessible::State CheckedState(bool checked)
{
    QAccessible::State state;
    state.checkable = true;
    state.checked = checked;
    return state;
}

QAccessible::State SelectedState(bool selected)
{
    QAccessible::State state;
    state.selectable = true;
    state.selected = selected;
    return state;
}
