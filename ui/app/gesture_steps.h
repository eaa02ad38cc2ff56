#pragma once
// Makes each gesture of the pointer one step of the edit history: what a press, the
// moves while it is held and its release change is undone at once. Installed on the
// application, so a release that lands in a dialog opened mid-drag still ends the step.
//
// It also lets Ctrl+Z and Ctrl+Shift+Z (Ctrl+Y) through to the studio's undo and redo
// from a text box once the box has no typing of its own left to undo or redo.
#include <QObject>
#include <cstdint>

class CEditHistory;

// The same on every desktop, whatever its own key bindings say.
inline constexpr QKeyCombination kUndoKeys(Qt::CTRL, Qt::Key_Z);
inline constexpr QKeyCombination kRedoKeys[] = {QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z),
                                                QKeyCombination(Qt::CTRL, Qt::Key_Y)};

class CGestureSteps : public QObject {
    Q_OBJECT
public:
    explicit CGestureSteps(CEditHistory& history, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CEditHistory& history_;
    // The gesture under way; a release ends it once its own handlers have run.
    std::uint64_t gesture_ = 0;
    bool held_ = false;
};
