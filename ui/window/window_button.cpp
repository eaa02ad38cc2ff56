/*
 * Forwards a label's mouse signals as picture changes, and its release as Clicked.
 */
#include "ui/window/window_button.h"

#include <QMouseEvent>

#include "ui/controls/my_label.h"

CWindowButton::CWindowButton(MyLabel* label, const QString& name, QObject* parent)
    : QObject(parent),
      label_(label),
      name_(name)
{
    // With `this` as context, Qt drops these connections when the button is destroyed, so no
    // lambda uses a dead object.
    connect(label, &MyLabel::MouseEnter, this, [this] { Show("enter"); });
    connect(label, &MyLabel::MouseLeave, this, [this] { ShowNormal(); });
    connect(label, &MyLabel::MouseDown, this, [this] { Show("pressed"); });
    connect(label, &MyLabel::MouseUp, this, &CWindowButton::Clicked);
}

void CWindowButton::ShowNormal()
{
    Show("normal");
}

void CWindowButton::Show(const char* state)
{
    // Name "close" and state "enter" give close_enter.png.
    label_->SetImage(name_ + QLatin1Char('_') + QLatin1String(state) + QStringLiteral(".png"));
}
