// The main window's side of the link worker: its progress handler and firmware gate.
#include "ui/app/vantor_studio.h"

#include "core/device/clock.h"
#include "core/device/discovery.h"
#include "core/device/vantor.h"
#include "core/edit/edit_history.h"
#include "core/setup/setup_history.h"
#include "ui/app/document_bar.h"
#include "ui/controls/my_label.h"
#include "ui/controls/product_name.h"
#include "ui/screens/element_names.h"
#include "ui/screens/hub_notes.h"
#include "ui/screens/hub_read_texts.h"
#include "ui/screens/setup_words.h"
#include "ui/window/dark_look.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
// While a read waits, its line counts the seconds.
constexpr int kReadClockMs = 500;

// The edits by name, one a line, and the RPM editor's edits not sent yet when `rpm_unsent`.
QString EditNames(const std::vector<PendingEdit>& edits, bool rpm_unsent)
{
    QStringList names;
    for (const PendingEdit& pending : edits)
        names << QStringLiteral("• ") + StepName(EditStep{{pending.record}});
    if (rpm_unsent) {
        names << QCoreApplication::translate("LinkProgress", "• the RPM light map editor's edits, not saved yet");
    }
    return names.join(QLatin1Char('\n'));
}
}  // namespace

void VANTOR_STUDIO::LinkProgressChanged()
{
    vantor_worker.ReportTaken();

    emit HubShown(vantor.opened);
    if (const auto release = vantor_worker.TakeConnection()) {
        panel_home.ShowRelease(*release);
        if (*release != kVantorRelease && !vantor.updating) {
            // The update resets the hub and reads it into the image: the hub's screens.
            EditHub();
            if (!vantor_worker.RunFirmwareGate([this](CHubSetUp& set_up) { firmware_dialog(this, set_up); })) {
                close();
                return;
            }
            // The hub restarted with its new firmware and was found again without a new
            // connection, which is what sets the label otherwise.
            panel_home.ShowRelease(vantor.rev);
            // The updated hub starts from its defaults: no step played back fits it, and
            // no edit made before fits it either.
            history.Clear();
            const bool rpm_unsent = rpm_panel.session.HasUnsent();
            rpm_panel.session.DropUnsent();
            TellDropped(edits.DropPending(), rpm_unsent,
                        QCoreApplication::translate("LinkProgress", "The firmware update reset the hub."));
            OfferRestore();
        }
    }

    if (vantor_worker.TakeDataReady()) {
        // A read that ended before the screens went to the document filled the hub's image
        // they keep aside; it is handled when they show the hub again.
        if (editing_document_)
            hub_read_unhandled_ = true;
        else
            AfterHubRead();
    }
    ShowConnection();
}

void VANTOR_STUDIO::AfterHubRead()
{
    const HubRead read = vantor_worker.LastRead();
    edits.Mirror(read.answers);
    // Edits the hub did not take go to it now, before the screens show the read: the
    // same hub shows them, and the history that ends with them stays.
    const std::optional<std::uint16_t> made_on = edits.Pending().Hub();
    const std::optional<std::uint16_t> identity = vantor_worker.LastIdentity();
    const CEdits::PendingOutcome pending = edits.AfterFullRead(identity);
    // The RPM editor's edits wait for the hub as the others do: the same hub gets them
    // when the editor is left, another one does not.
    const bool rpm_dropped = rpm_panel.session.HasUnsent() && !(made_on && made_on == identity);
    if (rpm_dropped)
        rpm_panel.session.DropUnsent();
    TellDropped(pending.dropped, rpm_dropped,
                QCoreApplication::translate("LinkProgress", "Another hub is connected."));
    // A Load the same hub went away from stays undoable: its step now ends with what the
    // hub holds, and undo goes back to the setup before it.
    const std::optional<CutShortLoad> cut = lock_panel.setup.CutShort();
    lock_panel.setup.ForgetCutShort();
    const bool resumable = cut && cut->hub == identity;
    if (resumable)
        history.AfterCutShortRead();
    else
        history.AfterFullRead();
    emit ScreensRefreshed();
    if (resumable)
        OfferCutShort(*cut);
}

void VANTOR_STUDIO::OfferCutShort(const CutShortLoad& cut)
{
    auto* box = new QMessageBox(
        QMessageBox::Question, ProductName(),
        QCoreApplication::translate("LinkProgress",
                                    "Loading stopped after %1 of %2 settings: the hub holds part of the setup.")
            .arg(cut.sent)
            .arg(cut.total),
        QMessageBox::NoButton, this);
    box->setObjectName(QStringLiteral("cut_short_offer"));
    QPushButton* finish =
        box->addButton(QCoreApplication::translate("LinkProgress", "Finish loading"), QMessageBox::AcceptRole);
    QPushButton* back =
        box->addButton(QCoreApplication::translate("LinkProgress", "Go back to the setup before the Load"),
                       QMessageBox::DestructiveRole);
    box->addButton(QCoreApplication::translate("LinkProgress", "Not now"), QMessageBox::RejectRole);
    box->setAttribute(Qt::WA_DeleteOnClose);
    UseDarkLook(box);
    const auto load = [this](const SVantor_Flash& setup) {
        ShowLock(nullptr, nullptr);
        lock_panel.setup.Load(setup);
    };
    connect(finish, &QPushButton::clicked, this, [load, setup = cut.setup] { load(setup); });
    connect(back, &QPushButton::clicked, this, [load, before = cut.before] { load(before); });
    box->open();
}

void VANTOR_STUDIO::KeepBeforeLoad(const SVantor_Flash& replaced)
{
    const HistoryRecord record = RecordSetup(history_folder, vantor_worker.LastIdentity(), HistoryCause::load,
                                             replaced, vantor.rev, HistoryClock::now());
    if (record.error.kind == HistoryProblem::Kind::none)
        return;
    auto* box =
        new QMessageBox(QMessageBox::Warning, ProductName(),
                        QCoreApplication::translate(
                            "LinkProgress", "The setup before the Load could not be kept in the history: %1")
                            .arg(HistoryProblemText(record.error)),
                        QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    UseDarkLook(box);
    box->open();
}

void VANTOR_STUDIO::TellDropped(const std::vector<PendingEdit>& dropped, bool rpm_dropped, const QString& why)
{
    if (dropped.empty() && !rpm_dropped)
        return;
    auto* box = new QMessageBox(
        QMessageBox::Information, ProductName(),
        QCoreApplication::translate("LinkProgress", "%1 These edits never reached the hub and are dropped:\n%2")
            .arg(why, EditNames(dropped, rpm_dropped)),
        QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    UseDarkLook(box);
    box->open();
}

void VANTOR_STUDIO::closeEvent(QCloseEvent* event)
{
    if (!DocumentMayGo()) {
        event->ignore();
        return;
    }
    // While the document is shown the RPM editor's edits are the document's; the screens
    // stay on it until sending asks for the hub's image.
    std::vector<PendingEdit> waiting = edits.Pending().List();
    const bool rpm_unsent = !editing_document_ && rpm_panel.session.HasUnsent();
    if (waiting.empty() && !rpm_unsent) {
        QWidget::closeEvent(event);
        return;
    }
    const QString names = EditNames(waiting, rpm_unsent);
    QMessageBox box(
        QMessageBox::Warning, ProductName(),
        QCoreApplication::translate("LinkProgress",
                                    "These edits have not reached the hub yet and are lost if the studio "
                                    "closes now:\n%1\n\nSend them now?")
            .arg(names),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.button(QMessageBox::Save)->setText(QCoreApplication::translate("LinkProgress", "Send and close"));
    box.button(QMessageBox::Discard)
        ->setText(QCoreApplication::translate("LinkProgress", "Close without sending"));
    box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("LinkProgress", "Stay"));
    box.setDefaultButton(QMessageBox::Cancel);
    UseDarkLook(&box);
    const int answer = box.exec();
    if (answer == QMessageBox::Discard || (answer == QMessageBox::Save && SendBeforeClosing()))
        QWidget::closeEvent(event);
    else
        event->ignore();
}

bool VANTOR_STUDIO::SendBeforeClosing()
{
    // What waits for the hub goes to it from the hub's image.
    EditHub();
    // Leaving the editor is what sends its edits; what of them fails joins the waiting
    // edits, which go once more as a read of the same hub would send them.
    if (rpm_panel.session.HasUnsent())
        rpm_panel.HideBase(nullptr, nullptr);
    edits.SendPending();
    const std::vector<PendingEdit> failed = edits.Pending().List();
    if (failed.empty())
        return true;
    QMessageBox box(
        QMessageBox::Warning, ProductName(),
        QCoreApplication::translate("LinkProgress", "These edits could not be sent, so the studio stays open:\n%1")
            .arg(WaitingNote(failed)),
        QMessageBox::Ok, this);
    UseDarkLook(&box);
    box.exec();
    return false;
}

void VANTOR_STUDIO::ShowConnection()
{
    if (editing_document_) {
        // The document is all the screens show: no connecting screen over it and no live
        // keys of a hub it is not on; the bar says whether a hub is there.
        read_clock_.stop();
        panel_home.ShowReading({});
        panel_home.HideIntroduction();
        return;
    }
    const auto reading = vantor_worker.Reading();
    // A connection the worker made and the handler has not taken yet is still being read,
    // and so is one whose read waited for the screens to show the hub again.
    const bool unread = reading || (vantor.connected && vantor.lost) || vantor_worker.ReadWaiting();
    hub_was_open_ = hub_was_open_ || vantor.opened;
    if (vantor.opened && !unread) {
        read_clock_.stop();
        panel_home.ShowReading({});
        panel_home.HideIntroduction();
        if (const auto view = vantor_worker.TakeNewView())
            emit InputShown(*view);
        return;
    }
    if (vantor.opened) {
        if (reading)
            panel_home.ShowReading(ReadingText(reading->setting, TheClock().NowMs() - reading->since_ms));
        if (!read_clock_.isActive())
            read_clock_.start(kReadClockMs);
        panel_home.ShowAbsence(Chome_panel::Absence::listed);
    } else {
        read_clock_.stop();
        panel_home.ShowReading({});
        const bool refused = vantor_worker.HubRefused();
        const std::string busy = vantor_worker.HubBusyWith();
        panel_home.ShowRefused(refused);
        panel_home.ShowBusy(busy);
        using Absence = Chome_panel::Absence;
        panel_home.ShowAbsence(refused || !busy.empty() ? Absence::listed
                                   : hub_was_open_      ? Absence::unplugged
                                                        : Absence::none_found);
    }
    // The lock panel, opened from the document bar or open as the hub went, stays in front
    // of the connecting screen until it is closed.
    if (lock_panel.base->isVisible())
        return;
    panel_home.ShowIntroduction();
    // With no hub the bar offers a setup file to open, in front of the connecting screen.
    if (document_bar_ && document_bar_->Shown())
        document_bar_->base->raise();
}
