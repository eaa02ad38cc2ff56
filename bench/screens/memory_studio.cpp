// The demo studio for the memory benchmark: the demo's hub with an old firmware release,
// and a walk through every screen a user reaches, by clicks on the labels that open them.
// It takes the hub through the firmware update, then opens each side panel (a button's,
// a side key's, an extra LED's, a rotary switch's), the RPM editor with a sweep played to
// its end, and the lock panel, each closed again as Escape closes it. Without arguments it
// quits after one walk; with --stream-minutes=N it keeps streaming the demo's engine, keys
// and lamps for N minutes, walks again once a minute, and prints its resident memory in
// kB after the first minute and at the end ("resident <first> <end>").
#include "core/device/hub_lock.h"
#include "core/device/vantor.h"
#include "core/image/element.h"
#include "sim/sim_content.h"
#include "sim/sim_firmware.h"
#include "sim/sim_hub.h"
#include "ui/app/demo_control.h"
#include "ui/app/studio_start.h"
#include "ui/app/vantor_studio.h"
#include "ui/controls/my_label.h"
#include "ui/firmware/firmware_form.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// How often the walk looks whether the screen is ready for its next step.
constexpr int kStepMs = 50;
// A walk that has not ended by then is stuck: the program says so and fails.
constexpr int kWalkLimitMs = 120'000;
constexpr int kMinuteMs = 60'000;

// VmRSS of this process in kB, as the kernel counts it.
long ResidentKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

VANTOR_STUDIO* Studio()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* studio = qobject_cast<VANTOR_STUDIO*>(window))
            return studio;
    return nullptr;
}

Nfirmware_form::Cfirmware_form* FirmwareDialog()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<Nfirmware_form::Cfirmware_form*>(window); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// A press and release of the left button at the middle of `label`, as a user's click
// reaches it.
void Click(QWidget* label)
{
    const QPointF middle = QRectF(label->rect()).center();
    const QPointF global = label->mapToGlobal(middle);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, middle, global, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(label, &event);
    }
}

// A step waits until `ready` holds, then does `act` once.
struct Step {
    const char* name;
    std::function<bool()> ready;
    std::function<void()> act;
};

class Walker final : public QObject {
public:
    explicit Walker(int stream_minutes) : stream_minutes_(stream_minutes)
    {
        connect(&ticks_, &QTimer::timeout, this, &Walker::Tick);
        ticks_.start(kStepMs);
        clock_.start();
    }

private:
    void Tick()
    {
        if (waited_ms_ > kWalkLimitMs) {
            std::fprintf(stderr, "memory walk: stuck at \"%s\"\n", steps_[next_].name);
            std::_Exit(1);
        }
        waited_ms_ += kStepMs;
        VANTOR_STUDIO* studio = Studio();
        if (studio == nullptr)
            return;
        if (steps_.empty())
            Plan(*studio);
        // Questions the studio asks after the update (what it dropped, the setup to restore)
        // are answered no: the walk goes on as a user who has read them.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
                box->reject();
        if (next_ == steps_.size())
            return;
        if (!steps_[next_].ready())
            return;
        // Where the memory went, to read beside a record of its resident size.
        std::fprintf(stderr, "memory walk: %s, %ld kB\n", steps_[next_].name, ResidentKb());
        steps_[next_].act();
        ++next_;
        waited_ms_ = 0;
    }

    void Plan(VANTOR_STUDIO& studio)
    {
        const auto settings_shown = [&studio] {
            return FirmwareDialog() == nullptr && studio.setting_panel.l[0]->isVisible() &&
                QApplication::activeModalWidget() == nullptr;
        };
        steps_.push_back({"firmware offer",
                          [] {
                              return FirmwareDialog() &&
                                  FirmwareDialog()->State() == Nfirmware_form::Cfirmware_form::Shown::offer;
                          },
                          [] { Click(FirmwareDialog()->l[5]); }});
        steps_.push_back({"firmware complete",
                          [] {
                              return FirmwareDialog() &&
                                  FirmwareDialog()->State() == Nfirmware_form::Cfirmware_form::Shown::complete;
                          },
                          [] { Click(FirmwareDialog()->l[5]); }});
        const std::size_t round = steps_.size();
        for (const int element : {kFirstButton, kFirstSideKey, kFirstExtraLed, kLeftRotarySwitch}) {
            steps_.push_back(
                {"side panel", settings_shown, [&studio, element] { Click(studio.setting_panel.l[element]); }});
            steps_.push_back({"side panel shown",
                              [&studio] {
                                  return studio.keil_panel.l[0]->isVisible() ||
                                      studio.encoder_panel.l[0]->isVisible();
                              },
                              [&studio] { studio.CloseFront(); }});
        }
        steps_.push_back({"RPM editor", settings_shown, [&studio] { Click(studio.setting_panel.l[kRpmStrip]); }});
        steps_.push_back({"sweep", [&studio] { return studio.rpm_panel.l[0]->isVisible(); },
                          [&studio] { Click(studio.rpm_panel.l[13]); }});
        steps_.push_back({"sweep played", [&studio] { return !studio.rpm_panel.preview.Playing(); },
                          [&studio] { studio.CloseFront(); }});
        steps_.push_back({"lock panel", settings_shown, [&studio] { Click(studio.setting_panel.l[51]); }});
        steps_.push_back({"lock panel shown", [&studio] { return studio.lock_panel.base->isVisible(); },
                          [&studio] { studio.CloseFront(); }});
        steps_.push_back({"walked", settings_shown, [this, round] { Walked(round); }});
    }

    // One walk has ended; the next one starts at `round`, past the firmware update.
    void Walked(std::size_t round)
    {
        ++walks_;
        if (stream_minutes_ == 0) {
            QCoreApplication::exit(0);
            return;
        }
        if (walks_ == 2)
            first_minute_kb_ = ResidentKb();
        if (walks_ > stream_minutes_) {
            std::printf("resident %ld %ld\n", first_minute_kb_, ResidentKb());
            std::fflush(stdout);
            QCoreApplication::exit(0);
            return;
        }
        // The last step moves past the walk; the next walk begins at its own time.
        ticks_.stop();
        const auto wait = static_cast<int>(walks_ * kMinuteMs - clock_.elapsed());
        QTimer::singleShot(std::max(wait, 0), this, [this, round] {
            next_ = round;
            waited_ms_ = 0;
            ticks_.start(kStepMs);
        });
    }

    const int stream_minutes_;
    QTimer ticks_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    int waited_ms_ = 0;
    int walks_ = 0;
    long first_minute_kb_ = -1;
    QElapsedTimer clock_;
};

int StreamMinutes(int argc, char* argv[])
{
    const std::string option = "--stream-minutes=";
    for (int k = 1; k < argc; ++k)
        if (std::string(argv[k]).rfind(option, 0) == 0)
            return std::atoi(argv[k] + option.size());
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    static SimHub hub([] {
        SimConfig config;
        config.image = SimDemoImage();
        config.live_demo = true;
        SimDemoFirmware(config, true);
        return config;
    }());
    const int stream_minutes = StreamMinutes(argc, argv);
    return RunStudio(argc, argv, [stream_minutes] {
        // The simulated hub is this program's alone: its lock lies in the start's own
        // runtime folder, so a demo beside the benchmark neither blocks it nor is blocked.
        if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"))
            SetHubLockFolder(runtime);
        vantor.UseTransport(hub);
        auto* control = new CDemo_control(hub);
        QTimer::singleShot(0, control, &QWidget::show);
        new Walker(stream_minutes);
    });
}
