#pragma once
// The studio's dark single-line text box. Its height is whatever the screen sets; the
// text sits at the top. Events reach the bound handlers with the box as sender, like
// those of MyLabel.
#include <QLineEdit>

class MyTextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit MyTextBox(QWidget* parent = nullptr);

signals:
    void MouseDown(QWidget* sender, QMouseEvent* event);
    void MouseUp(QWidget* sender, QMouseEvent* event);
    void MouseMove(QWidget* sender, QMouseEvent* event);
    void MouseEnter(QWidget* sender, QEvent* event);
    void MouseLeave(QWidget* sender, QEvent* event);
    void KeyDown(QWidget* sender, QKeyEvent* event);
    void KeyUp(QWidget* sender, QKeyEvent* event);
    void LostFocus(QWidget* sender, QFocusEvent* event);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
