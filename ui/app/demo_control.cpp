/*
 * Turns clicks in a small window into changes of a simulated hub and shows in words whether it is
 * plugged in. The hub holds that state and the window keeps no copy: both the toggle and a 200 ms
 * timer end in asking the hub again and rewriting the texts. The hub is held by reference, so it
 * has to outlive the window.
 */
#include "ui/app/demo_control.h"

#include "core/device/command_items.h"
#include "sim/sim_hub.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CDemo_control::CDemo_control(SimHub& hub)
    : QWidget(nullptr, Qt::Window),
      hub_(hub),
      state_(new QLabel(this)),
      toggle_(new QPushButton(this)),
      stall_(
          new QPushButton(QCoreApplication::translate("DemoControl", "Next write times out (after 5 s)"), this)),
      silent_settings_(
          new QCheckBox(QCoreApplication::translate(
                            "DemoControl", "Leave the RPM map, the brightnesses and the power-up lock unanswered"),
                        this))
{
    setWindowTitle(QCoreApplication::translate("DemoControl", "Simulated hub"));
    // Closing the studio ends the demo even while this window is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(state_);
    layout->addWidget(toggle_);
    auto* hint = new QLabel(QCoreApplication::translate("DemoControl",
                                                        "Unplug it during a firmware update (--old-firmware)\n"
                                                        "to see the update fail, then plug it in and retry."),
                            this);
    hint->setEnabled(false);
    layout->addWidget(hint);
    layout->addWidget(stall_);
    layout->addWidget(silent_settings_);
    // A click stores true whatever was there, so several clicks before the next write do not add
    // up to several stalls.
    connect(stall_, &QPushButton::clicked, this,
            [this] { hub_.Change([](SimConfig& config) { config.stall_next_write = true; }); });
    connect(silent_settings_, &QCheckBox::toggled, this, &CDemo_control::SilenceSettings);
    toggle_->setShortcut(QKeySequence(Qt::Key_Space));
    connect(toggle_, &QPushButton::clicked, this, &CDemo_control::Toggle);
    connect(&watch_, &QTimer::timeout, this, &CDemo_control::ShowState);
    watch_.start(200);
    ShowState();
}

// Goes by the hub's state at the moment of the click, not by the caption, which can be a timer
// tick behind.
void CDemo_control::Toggle()
{
    if (hub_.Plugged())
        hub_.Unplug();
    else
        hub_.Replug();
    ShowState();
}

void CDemo_control::SilenceSettings(bool silent)
{
    // Touches the read codes of these three items and no others, so whatever else the set holds
    // stays silent.
    hub_.Change([silent](SimConfig& config) {
        for (const std::uint8_t item : {item::kRpmMap, item::kLedColourA, item::kKeilReset}) {
            if (silent)
                config.silent.insert(SimCode(kRead, item));
            else
                config.silent.erase(SimCode(kRead, item));
        }
    });
    // Has to follow the change: the read after the reconnection then meets the new setting.
    hub_.UnplugAndReplug();
}

void CDemo_control::ShowState()
{
    // Asked once, so the sentence and the caption agree even if the hub leaves in between. The
    // caption names what a click will do, not the state.
    const bool plugged = hub_.Plugged();
    state_->setText(plugged ? QCoreApplication::translate("DemoControl", "The simulated hub is plugged in.")
                            : QCoreApplication::translate("DemoControl", "The simulated hub is unplugged."));
    toggle_->setText(plugged ? QCoreApplication::translate("DemoControl", "Unplug (space)")
                             : QCoreApplication::translate("DemoControl", "Plug in (space)"));
}
