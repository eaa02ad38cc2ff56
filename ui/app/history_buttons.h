#pragma once
// Undo and redo in the window's top bar: two small buttons drawn in the studio's look,
// greyed when there is nothing to play, their tooltips naming the step they play.
#include <QObject>

class MyLabel;
class QWidget;
struct EditStep;

class CHistoryButtons : public QObject {
    Q_OBJECT
public:
    static constexpr int kWidth = 45;
    static constexpr int kHeight = 24;

    // Built on `parent` at (left, top) and beside it to the right.
    CHistoryButtons(QWidget* parent, int left, int top);

    MyLabel* undo = nullptr;
    MyLabel* redo = nullptr;

    // The steps Undo and Redo would play now; null for none.
    void Show(const EditStep* next_undo, const EditStep* next_redo);

signals:
    void UndoChosen();
    void RedoChosen();

private:
    void Bind(MyLabel* button, void (CHistoryButtons::*chosen)());
    void Paint(MyLabel* button, bool hovered);
};
