// The cost of keeping a see-through window's mask in step with what it shows: a repaint
// renders and scans only the painted area, while showing, hiding or moving a widget
// renders and scans the whole window. Both are measured on the studio's own window with
// the pictures the build draws.
#include "ui/app/vantor_studio.h"
#include "ui/controls/my_label.h"
#include "ui/controls/picture.h"
#include "ui/window/transparent.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {
void BM_WholeWindowMask(benchmark::State& state)
{
    VANTOR_STUDIO window;
    QImage image(window.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        window.render(&image, {}, {}, QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
        benchmark::DoNotOptimize(OpaqueRegion(image));
    }
}
BENCHMARK(BM_WholeWindowMask)->Unit(benchmark::kMillisecond);

// A live value redrawn in a small label, as the screens do many times a second: the
// paint itself and the mask update of its area, through the event loop.
void BM_SmallRepaintWithMask(benchmark::State& state)
{
    VANTOR_STUDIO window;
    window.show();
    auto* value = new MyLabel(&window);
    value->setGeometry(300, 60, 100, 23);
    QApplication::processEvents();
    int n = 0;
    for (auto _ : state) {
        value->setText(QString::number(++n));
        value->repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_SmallRepaintWithMask)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetPictureFolder(QStringLiteral(VANTOR_PICTURES));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
