#pragma once
// Live numbers over a picture: a label that changes many times a second and is drawn
// over a copy of what lies beneath it repaints alone, instead of making Qt paint every
// control under it again on each change.
#include <QPixmap>
#include <QRect>

class MyLabel;
class QWidget;

// What `ground` paints by itself (its background and picture, none of its children)
// where `label` lies; `ground` is an ancestor of `label`.
QPixmap Backdrop(const MyLabel* label, QWidget* ground);

// Makes `label` opaque, drawn over Backdrop(label, ground), and takes a new copy when
// the label's place in `ground` differs from `copied_at`, which it then updates. Call
// after every change of the label's text or place; the controls between the label and
// `ground` must paint nothing where it lies.
void KeepOverBackdrop(MyLabel* label, QWidget* ground, QRect& copied_at);
