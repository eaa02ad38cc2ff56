#pragma once
// Live numbers and lights over a picture: a label that changes many times a second and is
// drawn over a copy of what lies beneath it repaints alone, instead of making Qt paint
// every control under it again on each change.
#include <QPixmap>
#include <QRect>

class MyLabel;
class QWidget;

// What `label`'s window shows where `label` lies, with none of `label` itself nor of
// anything in front of it: the window's background and every control beneath, each as it
// paints now.
QPixmap Beneath(const QWidget* label);

// A copy of Beneath(label), taken again only when the label has moved in its window. What
// lies beneath must not change otherwise.
class BackdropCopy {
public:
    // Whether the copy was taken anew.
    bool Follow(const QWidget* label);
    const QPixmap& Picture() const { return picture_; }

private:
    QRect copied_at_;
    QPixmap picture_;
};

// Draws `label` over `copy` of what lies beneath it, which makes it opaque where the window
// is. Call after every change of the label's text or place.
void KeepOverBackdrop(MyLabel* label, BackdropCopy& copy);
