/*
 * Answers a screen reader's questions about a studio label from its AccessDescription, looked up
 * afresh on each call, and leaves the rest to QAccessibleWidget. Going down, TreeChildren skips
 * undescribed labels and lifts their children; going up, TreeParent skips the same labels, and the
 * two must agree or a reader gets lost between them. The value, table and cell methods use the
 * description unchecked, because interface_cast offers those interfaces only where the matching
 * field is filled. Pressing turns into mouse events, so it runs the same handlers as a click.
 */
#include "ui/access/label_accessible.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "ui/access/access_description.h"
#include "ui/controls/my_label.h"

namespace {
// Only a MyLabel can decorate; any other widget counts as content, described or not.
bool Decorates(const QWidget* widget)
{
    return qobject_cast<const MyLabel*>(widget) && !DescriptionOf(widget);
}

// The children `widget` shows in the tree, in the order they were built: hidden ones
// left out, a decorating label replaced by its own.
void TreeChildren(const QWidget* widget, QList<QWidget*>& children)
{
    for (QObject* object : widget->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        // isHidden looks at the child's own flag. isVisible would also drop children that are
        // merely waiting for an ancestor to be shown.
        if (!child || child->isWindow() || child->isHidden())
            continue;
        // Recursing at this spot keeps the order: described A, an undescribed label holding B and
        // C, then described E give A, B, C, E.
        if (Decorates(child))
            TreeChildren(child, children);
        else
            children << child;
    }
}

QList<QWidget*> TreeChildren(const QWidget* widget)
{
    QList<QWidget*> children;
    TreeChildren(widget, children);
    return children;
}

// The nearest ancestor the tree shows.
QWidget* TreeParent(const QWidget* widget)
{
    QWidget* up = widget->isWindow() ? nullptr : widget->parentWidget();
    // The climb cannot pass a window, since InAccessibleTree is true for every window. The result
    // is null only when the widget is itself a window or has no parent.
    while (up && !InAccessibleTree(up))
        up = up->parentWidget();
    return up;
}

// A click as the pointer makes it, in the middle of `target`: its handlers run as for a
// user.
void Click(QWidget* target)
{
    // The centre is taken in floating point: a 20 x 10 target gives (10, 5), where QRect::center
    // would round to (9, 4).
    const QPointF at = QRectF(target->rect()).center();
    const QPointF global = target->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    // The button set is empty here because Qt reports the buttons still held after the event, and
    // the left one has just gone up.
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

QAccessibleInterface* InterfaceOf(QWidget* widget)
{
    // Null passes through as null, so callers can hand on a missing parent or an empty table cell
    // without a test.
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}
}  // namespace

bool InAccessibleTree(const QWidget* widget)
{
    // Described labels and plain widgets are always in the tree; only an undescribed label needs
    // the look at its parent below.
    if (!Decorates(widget))
        return true;
    // A screen's root under a plain widget or as a window holds the screen together.
    return widget->isWindow() || !qobject_cast<const MyLabel*>(widget->parentWidget());
}

LabelAccessible::LabelAccessible(QWidget* label) : QAccessibleWidget(label)
{}

QAccessibleInterface* LabelAccessible::parent() const
{
    if (widget()->isWindow())
        return QAccessibleWidget::parent();
    return InterfaceOf(TreeParent(widget()));
}

int LabelAccessible::childCount() const
{
    // The list is built anew on each call, so a count or an index holds only until a child is
    // shown, hidden, described or removed.
    return static_cast<int>(TreeChildren(widget()).size());
}

QAccessibleInterface* LabelAccessible::child(int index) const
{
    const QList<QWidget*> children = TreeChildren(widget());
    return index >= 0 && index < children.size() ? InterfaceOf(children[index]) : nullptr;
}

int LabelAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child)
        return -1;
    // A child outside the list gives -1, and so does an object that is no widget: it casts to
    // null, which the list never holds.
    return static_cast<int>(TreeChildren(widget()).indexOf(qobject_cast<QWidget*>(child->object())));
}

QString LabelAccessible::text(QAccessible::Text t) const
{
    const AccessDescription* described = DescriptionOf(widget());
    // A screen's root holds its controls and says nothing itself: the window is named.
    if (!described)
        return {};
    switch (t) {
    case QAccessible::Name:
        // Calling an empty std::function throws, so an unset name or value is answered with an
        // empty string.
        return described->name ? described->name() : QString();
    case QAccessible::Value:
        return described->value ? described->value() : QString();
    case QAccessible::Description:
        // AT-SPI carries a value in words only for text: a control whose value is words
        // says them as its description, which readers speak after the name. Others
        // describe themselves by their tooltip, as Qt's own widgets do.
        if (described->description)
            return described->description();
        if (described->value && !described->current)
            return described->value();
        // A slider without its own description ends here, since its number travels through the
        // value interface instead.
        return QAccessibleWidget::text(t);
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::Role LabelAccessible::role() const
{
    const AccessDescription* described = DescriptionOf(widget());
    return described ? described->role : QAccessible::Client;
}

QAccessible::State LabelAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    const AccessDescription* described = DescriptionOf(widget());
    if (!described || !described->state)
        return state;
    const QAccessible::State shown = described->state();
    // The description can only add states: a disabled widget stays disabled whatever it returns.
    // States not listed here are dropped, so a description that starts using another one needs a
    // line for it.
    state.checkable |= shown.checkable;
    state.checked |= shown.checked;
    state.selectable |= shown.selectable;
    state.selected |= shown.selected;
    state.pressed |= shown.pressed;
    state.disabled |= shown.disabled;
    state.expandable |= shown.expandable;
    state.expanded |= shown.expanded;
    state.collapsed |= shown.collapsed;
    return state;
}

void* LabelAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The result is a void pointer, so each cast must name the exact base the caller will read it
    // as; returning plain `this` could point at the wrong part of the object.
    const AccessDescription* described = DescriptionOf(widget());
    if (described && type == QAccessible::ValueInterface && described->current)
        return static_cast<QAccessibleValueInterface*>(this);
    if (described && type == QAccessible::TableInterface && described->cell)
        return static_cast<QAccessibleTableInterface*>(this);
    if (described && type == QAccessible::TableCellInterface && described->row >= 0)
        return static_cast<QAccessibleTableCellInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

namespace {
// What pressing does to a control of `role`: the others are read, not pressed.
bool Pressable(QAccessible::Role role)
{
    // Both actionNames and doAction ask this, so a role added here is offered and carried out
    // together.
    switch (role) {
    case QAccessible::Button:
    case QAccessible::PageTab:
    case QAccessible::RadioButton:
    case QAccessible::CheckBox:
    case QAccessible::ComboBox:
    case QAccessible::Cell:
    case QAccessible::ListItem:
        return true;
    default:
        return false;
    }
}
}  // namespace

QStringList LabelAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    const AccessDescription* described = DescriptionOf(widget());
    // Put first, ahead of the actions Qt's own widget interface names.
    if (described && Pressable(described->role) && widget()->isEnabled())
        names.prepend(pressAction());
    return names;
}

void LabelAccessible::doAction(const QString& action)
{
    const AccessDescription* described = DescriptionOf(widget());
    // The test from actionNames is repeated because the control may have been disabled since the
    // reader fetched the names. It looks at this label, even when the click goes to press_target.
    if (action == pressAction() && described && Pressable(described->role) && widget()->isEnabled()) {
        Click(described->press_target ? described->press_target : widget());
        return;
    }
    QAccessibleWidget::doAction(action);
}

QVariant LabelAccessible::currentValue() const
{
    // As a double, the type AT-SPI carries values in.
    return static_cast<double>(DescriptionOf(widget())->current());
}

QVariant LabelAccessible::maximumValue() const
{
    return static_cast<double>(DescriptionOf(widget())->maximum);
}

QVariant LabelAccessible::minimumValue() const
{
    return static_cast<double>(DescriptionOf(widget())->minimum);
}

QVariant LabelAccessible::minimumStepSize() const
{
    return static_cast<double>(DescriptionOf(widget())->step);
}

QAccessibleInterface* LabelAccessible::cellAt(int row, int column) const
{
    const AccessDescription* described = DescriptionOf(widget());
    // The description's cell function is called only within its table: with 4 rows and 2 columns,
    // (3, 1) is the last cell and (4, 0) gives null.
    if (row < 0 || row >= described->rows || column < 0 || column >= described->columns)
        return nullptr;
    return InterfaceOf(described->cell(row, column));
}

int LabelAccessible::selectedCellCount() const
{
    // Counting asks for every cell's interface and state, so it costs as much as selectedCells.
    return static_cast<int>(selectedCells().size());
}

QList<QAccessibleInterface*> LabelAccessible::selectedCells() const
{
    QList<QAccessibleInterface*> selected;
    const AccessDescription* described = DescriptionOf(widget());
    for (int row = 0; row < described->rows; ++row) {
        for (int column = 0; column < described->columns; ++column) {
            QAccessibleInterface* cell = cellAt(row, column);
            // cellAt may give null for a place without a widget; such places are passed over.
            if (cell && cell->state().selected)
                selected << cell;
        }
    }
    return selected;
}

int LabelAccessible::columnCount() const
{
    return DescriptionOf(widget())->columns;
}

int LabelAccessible::rowCount() const
{
    return DescriptionOf(widget())->rows;
}

bool LabelAccessible::isSelected() const
{
    // Goes through the merged state, so it agrees with what state() reports and with selectedCells
    // of the table.
    return state().selected;
}

int LabelAccessible::columnIndex() const
{
    return DescriptionOf(widget())->column;
}

int LabelAccessible::rowIndex() const
{
    // Zero or more when reached through interface_cast, which offers no cell interface for the
    // default of -1.
    return DescriptionOf(widget())->row;
}

QAccessibleInterface* LabelAccessible::table() const
{
    // Undescribed labels between cell and table are skipped, but a plain widget there would be
    // returned instead of the table.
    return parent();
}
