#pragma once
// What a studio control is to assistive technology: its role, name, value, states and
// what pressing it does. A screen describes each of its controls once, beside where it
// builds them; the accessible interfaces (label_accessible.h) read the description only
// when a screen reader asks, so a studio nobody reads through assistive technology
// builds no interface and sends no event. A label without a description only decorates
// and is left out of the tree.
#include <QAccessible>
#include <QString>
#include <functional>

class QWidget;

struct AccessDescription {
    QAccessible::Role role = QAccessible::Button;
    // In the user's language, asked for each time a reader reads it.
    std::function<QString()> name{};
    // Empty for a control without a value.
    std::function<QString()> value{};
    // Empty: the value in words, else the tooltip.
    std::function<QString()> description{};
    // What the control shows of itself: checked, selected, pressed, unavailable, ... The
    // focus states come from the widget.
    std::function<QAccessible::State()> state{};
    // A slider's range and where it stands.
    std::function<int()> current{};
    int minimum = 0;
    int maximum = 0;
    int step = 0;
    // Where pressing clicks: the control itself when null (a composite control is
    // pressed on its part that takes the click).
    QWidget* press_target = nullptr;
    // A table's size and its cell at row, column (row by row, as its children).
    int rows = 0;
    int columns = 0;
    std::function<QWidget*(int row, int column)> cell{};
    // A cell's place in its table, which is its nearest described ancestor.
    int row = -1;
    int column = -1;
};

// Attaches `description` to `control`, replacing an earlier one; it lives as long as the
// control.
void Describe(QWidget* control, AccessDescription description);

// The description attached to `control`, or null.
const AccessDescription* DescriptionOf(const QWidget* control);

// The states of a control shown as checked, selected or unavailable.
QAccessible::State CheckedState(bool checked);
QAccessible::State SelectedState(bool selected);
