#pragma once
// One entry of a drop-down list: a rounded background with a text and, on the list's
// main entry, the unfold arrow at its right end. Its three labels carry its position in
// the list as their name: named labels leave the focus alone, so the open list stays
// open under a click until the list's owner moves the focus.
#include <QColor>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>

class MyLabel;
class QEvent;
class QWidget;

namespace Nitem {

class Citem : public QObject {
    Q_OBJECT
public:
    // Set before Set().
    QWidget* parent = nullptr;
    QSize size;
    QPoint location;
    QString text;
    QPixmap image;
    QColor text_color{122, 122, 122};
    bool is_main = false;
    int index = 0;

    // Background, text, picture.
    MyLabel* l[3] = {};

    void Set();
    // Shows `shown` as the entry's text, centred vertically as when built.
    void SetText(const QString& shown);

    void OnEnter(QWidget* sender, QEvent* event);
    void OnLeave(QWidget* sender, QEvent* event);

private:
    void Fill(const QColor& colour);
};

}  // namespace Nitem
