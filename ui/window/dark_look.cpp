/*
 * Changes a copy of the dialog's current palette and sets it back, so roles not named here keep
 * their colours. Child widgets take the colours over through Qt's palette inheritance.
 */
#include "ui/window/dark_look.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace {
// The grounds of the studio's panels and buttons, and the amber of its chosen controls.
const QColor kPanel(28, 28, 28);
const QColor kField(40, 40, 40);
const QColor kButton(53, 53, 53);
const QColor kAmber(255, 187, 40);
const QColor kGreyText(138, 138, 138);
}  // namespace

void UseDarkLook(QWidget* dialog)
{
    QPalette dark = dialog->palette();
    dark.setColor(QPalette::Window, kPanel);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, kField);
    dark.setColor(QPalette::AlternateBase, kPanel);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, kButton);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, kField);
    dark.setColor(QPalette::ToolTipText, Qt::white);
    dark.setColor(QPalette::Highlight, kAmber);
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::PlaceholderText, kGreyText);
    // These come after the calls without a group, which set the disabled colours too and would
    // turn this grey back to white.
    dark.setColor(QPalette::Disabled, QPalette::Text, kGreyText);
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, kGreyText);
    dark.setColor(QPalette::Disabled, QPalette::WindowText, kGreyText);
    dialog->setPalette(dark);
    // Has Qt fill the dialog with the Window colour before it paints.
    dialog->setAutoFillBackground(true);
}
