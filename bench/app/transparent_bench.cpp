// The cost of keeping a see-through window's mask in step with what it shows: after each
// repaint the whole window is rendered once more and scanned for the key colour.
#include "app/transparent.h"
#include "app/vantor_studio.h"
#include "controls/my_label.h"
#include "controls/picture.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// A home picture with soft gradients and rounded cards, like the drawn one, and the key
// colour nowhere.
QImage StandInHome()
{
    QImage home(VANTOR_STUDIO::kWidth, 700, QImage::Format_RGB32);
    QPainter painter(&home);
    QLinearGradient shade(0, 0, 0, 700);
    shade.setColorAt(0, QColor(30, 30, 32));
    shade.setColorAt(1, QColor(12, 12, 14));
    painter.fillRect(home.rect(), shade);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(28, 28, 28));
    painter.drawRoundedRect(20, 130, 770, 560, 12, 12);
    painter.drawRoundedRect(800, 170, 390, 420, 12, 12);
    return home;
}

void BM_OpaqueRegionOfAWindowFrame(benchmark::State& state)
{
    QImage frame(VANTOR_STUDIO::kWidth, VANTOR_STUDIO::kHeight, QImage::Format_RGB32);
    frame.fill(QColor(kTransparencyKey));
    QPainter painter(&frame);
    painter.drawImage(0, 0, StandInHome());
    painter.end();
    for (auto _ : state)
        benchmark::DoNotOptimize(OpaqueRegion(frame));
}
BENCHMARK(BM_OpaqueRegionOfAWindowFrame)->Unit(benchmark::kMillisecond);

void BM_MaskRefreshOfTheMainWindow(benchmark::State& state)
{
    QTemporaryDir folder;
    StandInHome().save(folder.filePath("home.png"));
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    icon.save(folder.filePath("VANTOR.ico"));
    SetPictureFolder(folder.path());
    VANTOR_STUDIO window;
    QImage image(window.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        window.render(&image, {}, {}, QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
        benchmark::DoNotOptimize(OpaqueRegion(image));
    }
    ResetPictureFolder();
}
BENCHMARK(BM_MaskRefreshOfTheMainWindow)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
