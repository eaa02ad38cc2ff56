#pragma once
// A MyTextBox for numbers: typing accepts only digits and backspace (a character refused
// is told with Refused, so the owner can say so), and every key release rewrites the text
// into its normal form (digit_text.h), which also cleans up whatever a paste brought in.
#include "ui/controls/my_text_box.h"

class MyTextBoxA : public MyTextBox {
    Q_OBJECT
public:
    explicit MyTextBoxA(QWidget* parent = nullptr);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    void Refused(QWidget* sender, const QString& typed);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};
