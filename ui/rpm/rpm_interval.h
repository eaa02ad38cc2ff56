#pragma once
// The column of the ten RPM thresholds beside the map grid, box i level with grid row i,
// the highest at the top. Enter moves on to the next box; a box that is left is put back
// between its neighbours. The boxes reach the image only when the editor is left. A box
// put back, or a character a box refuses, is told for a few seconds under the column.
#include <QObject>
#include <QPoint>
#include <QTimer>
#include <array>
#include <string>

#include "core/image/flash.h"
#include "core/rpm/threshold_correction.h"

class CVantor;
class MyLabel;
class MyTextBoxA;
class QFocusEvent;
class QKeyEvent;
class QWidget;

class Crpm_interval : public QObject {
    Q_OBJECT
public:
    // The boxes show the thresholds of `image`, read under the image lock of `link`.
    Crpm_interval(SVantor_Flash& image, CVantor& link);

    // Set by the owner before Set().
    QWidget* parent = nullptr;
    QPoint location{45, 104};
    // The column's background, 70 x 429; it takes the focus after the last box.
    MyLabel* base = nullptr;
    // The box frames and the boxes; box i is named "i".
    MyLabel* l[kThresholdBoxes] = {};
    MyTextBoxA* textbox[kThresholdBoxes] = {};
    // Under the column: why a box was put back, or what it refused.
    MyLabel* notice = nullptr;

    void Set();
    // The boxes show the image's thresholds, in whatever order they are.
    void Update();
    // What the boxes hold now.
    std::array<std::string, kThresholdBoxes> Texts() const;

    void OnRefused(QWidget* sender, const QString& typed);

private:
    // Box `i`'s Return moves on to the next box; leaving it puts it right.
    void OnKeyDown(int i, const QKeyEvent* event);
    void OnLostFocus(int i);
    void Tell(const QString& text);

    SVantor_Flash& image_;
    CVantor& link_;
    QTimer notice_timer_;
};
