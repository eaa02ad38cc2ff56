#pragma once
// A paint device that keeps every text drawn on it with where it went, in the device's
// pixels, and draws nothing else: the setup sheet's tests read what it says and where,
// never its pixels.
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

struct DrawnText {
    QString text;
    // The start of the text's baseline, and the box its line takes.
    QPointF at;
    QRectF box;
};

class SheetRecorder : public QPaintDevice {
public:
    // A page of `size` pixels at `dots_per_inch`.
    SheetRecorder(QSize size, int dots_per_inch);
    ~SheetRecorder() override;

    QPaintEngine* paintEngine() const override;
    const std::vector<DrawnText>& Texts() const { return texts_; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    QSize size_;
    int dots_per_inch_;
    std::vector<DrawnText> texts_;
    std::unique_ptr<Engine> engine_;
};
