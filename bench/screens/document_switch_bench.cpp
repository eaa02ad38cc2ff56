// Measures the switch of every screen between a setup document and the hub in the real
// main window (offscreen) against the simulated hub streaming live input: from the call
// of the document bar's switch to the end of the repaint it leaves queued, document ->
// hub and hub -> document in turn (goal: under 50 ms each way).
// Usage: bench_document_switch [switches per run, default 200]
#include "bench/figures.h"
#include "core/device/clock.h"
#include "core/device/hidapi_transport.h"
#include "core/device/image_access.h"
#include "core/device/vantor.h"
#include "core/image/flash.h"
#include "core/setup/setup_document.h"
#include "sim/sim_hub.h"
#include "ui/app/vantor_studio.h"
#include "ui/controls/fonts.h"
#include "ui/controls/picture.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

SystemClock real_clock;

std::uint64_t NowUs()
{
    return real_clock.NowUs();
}

void RunEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The simulated hub's setup with every key and colour moved, so each screen has
// something to redraw on every switch.
SVantor_Flash Moved(SVantor_Flash setup)
{
    for (SHButtonData& button : setup.haltech.button) {
        button.key = static_cast<std::uint8_t>((button.key + 1) % 15);
        for (SLedData& led : button.led)
            led.hue = static_cast<std::uint16_t>((led.hue + 180) % 360);
    }
    setup.button_brightness = static_cast<std::uint8_t>(setup.button_brightness / 2);
    return setup;
}

struct RunFigures {
    Figures to_hub;
    Figures to_document;
};

RunFigures Run(int switches)
{
    SimConfig config;
    config.live_period_ms = 10;
    config.live_demo = true;
    SimHub hub(config);
    vantor.UseTransport(hub);
    vantor.Reset();
    ResetFlash();
    auto window = std::make_unique<VANTOR_STUDIO>();
    window->show();
    int refreshes = 0;
    QObject::connect(window.get(), &VANTOR_STUDIO::ScreensRefreshed, [&] { ++refreshes; });
    const std::uint64_t give_up = NowUs() + 10'000'000;
    while (refreshes == 0 && NowUs() < give_up)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (refreshes == 0) {
        std::printf("  the hub was never read\n");
        std::exit(1);
    }
    RunEventsFor(300);
    const SVantor_Flash document = Moved(ImageCopy(vantor, flash));
    if (!window->OpenDocument(
            std::make_unique<CSetupDocument>(document, SetupOrigin{.kind = SetupOrigin::Kind::file, .file = {}}),
            QStringLiteral("Spa wet"))) {
        std::printf("  the document did not open\n");
        std::exit(1);
    }

    std::vector<double> to_hub_ms, to_document_ms;
    for (int n = 0; n < switches; ++n) {
        RunEventsFor(5);
        const bool to_hub = window->EditingDocument();
        const std::uint64_t started = NowUs();
        if (to_hub)
            window->EditHub();
        else if (!window->EditDocument())
            std::printf("  the switch to the document was refused\n");
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const double ms = (NowUs() - started) / 1000.0;
        (to_hub ? to_hub_ms : to_document_ms).push_back(ms);
    }
    window->EditHub();
    window->ask_unsaved = [](const QString&) { return VANTOR_STUDIO::UnsavedAnswer::discard; };
    window.reset();
    vantor.UseTransport(SystemHidapi());
    return {Summary(to_hub_ms), Summary(to_document_ms)};
}

}  // namespace

int main(int argc, char* argv[])
{
    const int switches = argc > 1 ? std::max(20, std::atoi(argv[1])) : 200;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    SetPictureFolder(QStringLiteral(PICTURES_DIR));

    std::printf("switching the screens between a setup document and the hub, the call to the end of its repaint, "
                "live input at 100 reports/s (goal: under 50 ms; %d switches per run):\n",
                switches);
    for (unsigned run = 1; run <= 3; ++run) {
        const RunFigures r = Run(switches);
        std::printf("  run %u: document -> hub median %.2f ms, worst %.2f ms; hub -> document median %.2f ms, "
                    "worst %.2f ms\n",
                    run, r.to_hub.median, r.to_hub.worst, r.to_document.median, r.to_document.worst);
    }
    return 0;
}
