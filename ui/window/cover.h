#pragma once
// What lies behind an overlay or a side panel: a piece of the window's own background
// over an area of the panel's parent, shown and hidden with the panel and kept right
// under it, so that nothing behind the panel shows beside it, whole or clipped.
#include <QObject>
#include <QPixmap>
#include <QRect>

class MyLabel;
class QEvent;

class CCover : public QObject {
    Q_OBJECT
public:
    // `ground` is the picture the parent shows over its whole size.
    CCover(MyLabel* panel, QRect area, const QPixmap& ground);

    const MyLabel* Shade() const { return shade_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MyLabel* panel_;
    MyLabel* shade_;
};
