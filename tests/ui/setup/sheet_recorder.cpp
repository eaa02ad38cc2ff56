/*
 * Records text in place of painting it. A painter opened on the device sends its calls to the
 * engine, which ignores shapes and pixmaps and turns each text item into an entry in device
 * pixels. The engine appends straight to the device's own list, so the entries stand in drawing
 * order.
 */
#include "tests/ui/setup/sheet_recorder.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextItem>
#include <cmath>

class SheetRecorder::Engine : public QPaintEngine {
public:
    explicit Engine(std::vector<DrawnText>& texts) : texts_(texts) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        const QFontMetricsF metrics(item.font());
        // `at` lies on the baseline, so the top is one ascent higher: baseline 100 with ascent 12
        // gives 88.
        const QRectF line(at.x(), at.y() - metrics.ascent(), metrics.horizontalAdvance(item.text()),
                          metrics.ascent() + metrics.descent());
        const QTransform& transform = painter()->transform();
        const DrawnText drawn{item.text(), transform.map(at), transform.mapRect(line)};
        // Qt draws a line that mixes scripts, as Chinese with Latin letters, in runs one
        // after the other: they are one text.
        if (!texts_.empty() && texts_.back().at.y() == drawn.at.y() &&
            std::abs(texts_.back().box.right() - drawn.at.x()) < 1) {
            texts_.back().text += drawn.text;
            // The grown box lets a third run join too: with a right edge at 50, a run at 50.4
            // joins and one at 52 starts anew.
            texts_.back().box |= drawn.box;
            return;
        }
        texts_.push_back(drawn);
    }
    Type type() const override { return User; }

private:
    std::vector<DrawnText>& texts_;
};

SheetRecorder::SheetRecorder(QSize size, int dots_per_inch)
    : size_(size),
      dots_per_inch_(dots_per_inch),
      engine_(std::make_unique<Engine>(texts_))
{}

// Defined here because destroying `engine_` needs the complete `Engine`.
SheetRecorder::~SheetRecorder() = default;

QPaintEngine* SheetRecorder::paintEngine() const
{
    return engine_.get();
}

int SheetRecorder::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return size_.width();
    case PdmHeight:
        return size_.height();
    case PdmWidthMM:
        // 25.4 mm per inch in whole numbers, rounded down: 600 pixels at 300 dpi give 50.
        return size_.width() * 254 / (10 * dots_per_inch_);
    case PdmHeightMM:
        return size_.height() * 254 / (10 * dots_per_inch_);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return dots_per_inch_;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}
