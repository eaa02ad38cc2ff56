// The work of one mouse move while a colour is dragged on the wheel: read the pointer as a
// colour, convert it for the screen, and draw the cursor and the selected button anew.
// Goal: under 50 microseconds per move.
#include <benchmark/benchmark.h>

#include <QColor>
#include <QImage>
#include <cstdint>

#include "core/colour/colour_model.h"
#include "ui/colour/drawing.h"

namespace {

// The wheel's arithmetic for one pointer position of a sweep around and beyond the rim,
// so both branches of the wheel run.
QColor ColourUnderPointer(int step)
{
    double x = 10 + (step * 37) % 160;
    double y = 5 + (step * 53) % 170;
    double hue = 0, sat = 0;
    Location2HSV(x, y, hue, sat);
    std::uint8_t r = 0, g = 0, b = 0;
    HSVtoRGB(r, g, b, static_cast<std::int32_t>(hue), static_cast<std::int32_t>(sat), 100);
    return QColor(r, g, b);
}

void BM_WheelDragMove(benchmark::State& state)
{
    const QColor white(255, 255, 255);
    int step = 0;
    for (auto _ : state) {
        const QColor colour = ColourUnderPointer(step++);
        QImage cursor = PaintCircle(23, 2, white, colour);
        QImage button = PaintCircle(36, 2, white, colour);
        benchmark::DoNotOptimize(cursor.constBits());
        benchmark::DoNotOptimize(button.constBits());
    }
    state.counters["goal_us"] = 50;
}
BENCHMARK(BM_WheelDragMove)->Unit(benchmark::kMicrosecond);

// Where a move's time goes: the arithmetic, and each of the two pictures.
void BM_WheelMaths(benchmark::State& state)
{
    int step = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ColourUnderPointer(step++));
}
BENCHMARK(BM_WheelMaths)->Unit(benchmark::kMicrosecond);

void BM_PaintCircle(benchmark::State& state)
{
    const int dia = static_cast<int>(state.range(0));
    const QColor white(255, 255, 255), fill(255, 191, 0);
    for (auto _ : state) {
        QImage image = PaintCircle(dia, 2, white, fill);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintCircle)->Arg(23)->Arg(36)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
