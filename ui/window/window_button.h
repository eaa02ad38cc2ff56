#pragma once
// A button of a frameless window's own title bar (minimise, close), drawn from three
// pictures: images/<name>_enter.png under the pointer, <name>_pressed.png while pressed,
// <name>_normal.png otherwise. A release says Clicked; the owner puts the normal picture
// back when it acts on the click, so a button that does nothing at the moment keeps its
// pressed picture until the pointer leaves.
#include <QObject>
#include <QString>

class MyLabel;

class CWindowButton : public QObject {
    Q_OBJECT
public:
    // Takes over the mouse of `label`, built already; `name` as in close_normal.png.
    CWindowButton(MyLabel* label, const QString& name, QObject* parent);

    void ShowNormal();
    // An unavailable button is drawn dimmed and neither lights up nor takes a press.
    void SetAvailable(bool available);

signals:
    void Clicked();

private:
    void Show(const char* state);

    MyLabel* label_;
    QString name_;
};
