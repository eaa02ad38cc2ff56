#pragma once
// The Tab order of a window made of overlapping panels. Each scope is a panel with its
// controls in layout order; Tab and Shift+Tab step through the shown controls of the
// front-most open scope only, round and round, so the keyboard never reaches what an
// open panel covers. A panel opened from the keyboard takes the focus to its first
// control, and when it closes the focus goes back to the control that opened it.
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QWidget;

class FocusScopes : public QObject {
    Q_OBJECT
public:
    using Order = std::function<std::vector<QWidget*>()>;

    // Scopes are added front-most first; the last is the window's own, always open.
    // `order` is asked at each step, so a grid can stand in with its current cell. The
    // controls it names take the focus by Tab.
    void Add(QWidget* panel, Order order);

    // Tab (forward) or Shift+Tab from the focused control; false when the open scope has
    // no shown control.
    bool Step(bool forward);

    // The shown controls of the open scope, in order.
    std::vector<QWidget*> OpenOrder() const;

private:
    struct Scope {
        QWidget* panel;
        Order order;
        QPointer<QWidget> opener;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    const Scope* Open() const;

    std::vector<Scope> scopes_;
};
