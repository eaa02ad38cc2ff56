#include "ui/window/window_button.h"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>

#include "ui/controls/my_label.h"

CWindowButton::CWindowButton(MyLabel* label, const QString& name, QObject* parent)
    : QObject(parent),
      label_(label),
      name_(name)
{
    // Qt still tells a disabled label of the pointer entering it.
    connect(label, &MyLabel::MouseEnter, this, [this] {
        if (label_->isEnabled())
            Show("enter");
    });
    connect(label, &MyLabel::MouseLeave, this, [this] { ShowNormal(); });
    connect(label, &MyLabel::MouseDown, this, [this] { Show("pressed"); });
    connect(label, &MyLabel::MouseUp, this, &CWindowButton::Clicked);
}

void CWindowButton::ShowNormal()
{
    Show("normal");
}

void CWindowButton::SetAvailable(bool available)
{
    if (label_->isEnabled() == available)
        return;
    // A disabled label gets no pointer events and no Tab stop, and a screen reader hears
    // it as unavailable.
    label_->setEnabled(available);
    ShowNormal();
    if (available) {
        label_->setGraphicsEffect(nullptr);
        return;
    }
    constexpr double kUnavailableOpacity = 0.35;
    auto* dim = new QGraphicsOpacityEffect(label_);
    dim->setOpacity(kUnavailableOpacity);
    label_->setGraphicsEffect(dim);
}

void CWindowButton::Show(const char* state)
{
    // Name "close" and state "enter" give close_enter.png.
    label_->SetImage(name_ + QLatin1Char('_') + QLatin1String(state) + QStringLiteral(".png"));
}
