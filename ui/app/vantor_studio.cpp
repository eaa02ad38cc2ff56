#include "ui/app/vantor_studio.h"

#include "core/colour/palette_store.h"
#include "core/device/image_access.h"
#include "core/device/read_sequences.h"
#include "core/device/vantor.h"
#include "core/image/flash.h"
#include "core/setup/setup_library.h"
#include "ui/app/diagnostics_report.h"
#include "ui/app/document_bar.h"
#include "ui/app/studio_access.h"
#include "ui/app/studio_keys.h"
#include "ui/colour/palette_location.h"
#include "ui/controls/my_label.h"
#include "ui/controls/panel_pictures.h"
#include "ui/controls/picture.h"
#include "ui/controls/product_name.h"
#include "ui/firmware/firmware_form.h"
#include "ui/setup/history_offer.h"
#include "ui/setup/setup_sheet.h"
#include "ui/setup/sheet_output.h"
#include "ui/window/centre_window.h"
#include "ui/window/cover.h"
#include "ui/window/dark_look.h"
#include "ui/window/transparent.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

namespace {
// Where the overlays begin: the title bar (logo, disclaimer, window buttons) stays above.
constexpr int kOverlayTop = 60;
// Where the settings panel's right column (live monitor, keypad mode, engine speed) begins.
constexpr int kRightColumnLeft = 795;
}  // namespace

VANTOR_STUDIO::VANTOR_STUDIO(const QStringList&, Panels panels)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      vantor_worker(vantor, flash, data_ready),
      firmware_dialog([](QWidget* window, CHubSetUp& set_up) {
          // Once its transfer has begun a newer studio gives way (studio_start.cpp): it must
          // not end this one while the hub is half-written, nor between a failed attempt and
          // its retry. While it only offers the update, this studio yields as at any time.
          Nfirmware_form::Cfirmware_form dialog(set_up, window);
          dialog.exec();
      }),
      lock_panel(flash, edits),
      setting_panel(flash, edits, selection),
      palette_handlers(flash, edits, selection, setting_panel, keil_panel.led_panel, slot_data, PaletteFile()),
      setup_backup(flash, vantor, this, CSetupBackup::DataFolder()),
      history_folder(QFile::encodeName(CSetupBackup::DataFolder()).toStdString()),
      ask_restore([this](const QString& date, const std::function<void()>& restore) {
          auto* box =
              new QMessageBox(QMessageBox::Question, ProductName(),
                              QCoreApplication::translate("VantorStudio", "Restore the setup from %1?").arg(date),
                              QMessageBox::Yes | QMessageBox::No, this);
          box->setAttribute(Qt::WA_DeleteOnClose);
          UseDarkLook(box);
          connect(box, &QMessageBox::buttonClicked, this, [this, box, restore](QAbstractButton* button) {
              if (box->standardButton(button) != QMessageBox::Yes)
                  return;
              ShowLock(nullptr, nullptr);
              restore();
          });
          box->open();
      }),
      ask_open_path([this] {
          QFileDialog dialog(this, QCoreApplication::translate("VantorStudio", "Open a setup file"),
                             QDir::homePath(),
                             QCoreApplication::translate("VantorStudio", "Setup files (*.json);;All files (*)"));
          // Qt's own dialog rather than the desktop's, so that it takes the studio's look.
          dialog.setOption(QFileDialog::DontUseNativeDialog);
          dialog.setFileMode(QFileDialog::ExistingFile);
          UseDarkLook(&dialog);
          if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
              return QString();
          return dialog.selectedFiles().constFirst();
      }),
      ask_unsaved([this](const QString& name) {
          QMessageBox box(
              QMessageBox::Warning, ProductName(),
              QCoreApplication::translate("VantorStudio", "%1 has edits that are not saved. Save them first?")
                  .arg(name),
              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
          box.button(QMessageBox::Save)->setText(QCoreApplication::translate("VantorStudio", "Save"));
          box.button(QMessageBox::Discard)->setText(QCoreApplication::translate("VantorStudio", "Discard"));
          box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("VantorStudio", "Stay"));
          box.setDefaultButton(QMessageBox::Cancel);
          UseDarkLook(&box);
          switch (box.exec()) {
          case QMessageBox::Save:
              return UnsavedAnswer::save;
          case QMessageBox::Discard:
              return UnsavedAnswer::discard;
          default:
              return UnsavedAnswer::stay;
          }
      })
{
    setObjectName(QStringLiteral("VANTOR_STUDIO"));
    connect(&read_clock_, &QTimer::timeout, this, &VANTOR_STUDIO::ShowConnection);
    setWindowTitle(ProductName());
    // The first paint shows both; they decode while the window is built.
    DecodeAhead(QStringLiteral("home.png"));
    DecodeAhead(QStringLiteral("vantor.png"));
    setFixedSize(kWidth, kHeight);
    CentreWindow(this);
    Transparent(this);

    base_ = new MyLabel(this);
    base_->setGeometry(0, 0, kWidth, 700);
    base_->SetImage(QStringLiteral("home.png"));

    // Read before the colour panels build their slots: a slot built empty keeps the
    // empty-slot frame once it gets its colour. A palette file that is missing or short
    // leaves the start-up slots where it ends.
    LoadPalette(slot_data, palette_handlers.PaletteFile());
    // First: the other panels place controls on its hub picture and reach its version
    // label.
    panel_home.parent = base_;
    panel_home.Set();
    BindHistory();
    if (panels == Panels::AtOnce)
        BuildPanels();
}

bool VANTOR_STUDIO::event(QEvent* event)
{
    // A timer of no delay runs once this paint has reached the screen, and before any
    // input queued meanwhile is handled. A window not yet on the screen paints only into
    // pictures of itself (its see-through mask is worked out from one before it shows).
    if (event->type() == QEvent::Paint && !panels_built_ && windowHandle() && windowHandle()->isExposed()) {
        panels_built_ = true;
        QTimer::singleShot(0, this, &VANTOR_STUDIO::BuildPanels);
    }
    return QWidget::event(event);
}

// The worker must not post to a window that is going away, nor outlive `vantor`.
VANTOR_STUDIO::~VANTOR_STUDIO()
{
    vantor_worker.Stop();
    // The screens go before the edit layer: nothing may tell them of a change after.
    edits.WaitForSends();
    edits.OnPendingChanged({});
}

// The panels are created on the base after the home panel. Each screen gets the image
// `flash`, the link `vantor` and the window's `selection` by reference. The link worker
// starts once they are bound: its reports reach them.
void VANTOR_STUDIO::BuildPanels()
{
    panels_built_ = true;
    // Nothing shows the icon before the window is on the screen.
    setWindowIcon(LoadIcon(QStringLiteral("VANTOR.ico")));
    // Before the panels, which cover it while they are in front.
    document_bar_ = new CDocumentBar(base_);
    DescribeDocumentBar(*document_bar_);
    keil_panel.parent = base_;
    keil_panel.Set();
    encoder_panel.parent = base_;
    encoder_panel.Set();
    rpm_panel.parent = base_;
    rpm_panel.Set();
    lock_panel.parent = base_;
    // The hub as its last full read found it.
    lock_panel.diagnostics = [this] {
        std::optional<HubFacts> hub;
        if (vantor.opened)
            hub = HubFacts{.identity = vantor_worker.LastIdentity(), .release = vantor.rev};
        return CurrentDiagnosticsText(screen(), hub);
    };
    lock_panel.library.folder = SetupLibraryFolder(history_folder);
    lock_panel.library.shown = [this] {
        return Clibrary_section::Shown{.image = ImageCopy(vantor, flash),
                                       .release = vantor.rev,
                                       .hub = vantor.opened ? vantor_worker.LastIdentity() : std::nullopt};
    };
    lock_panel.Set();
    // Last: it binds the side panels' controls.
    setting_panel.parent = base_;
    setting_panel.keil_panel = &keil_panel;
    setting_panel.encoder_panel = &encoder_panel;
    setting_panel.hub_picture = panel_home.HubPicture();
    connect(&setting_panel, &setting_panel::Csetting_panel::RpmStripChosen, &rpm_panel,
            &Nrpm_panel::Crpm_panel::Show);
    connect(&setting_panel, &setting_panel::Csetting_panel::Refreshed, &rpm_panel,
            &Nrpm_panel::Crpm_panel::UpdateSettings);
    setting_panel.Set();

    palette_handlers.BindPalette(keil_panel.led_panel);
    palette_handlers.BindPalette(rpm_panel.led_panel);
    palette_handlers.AttachRpmEditor(rpm_panel.led_panel, rpm_panel);
    palette_handlers.BindWheel();
    connect(&palette_handlers, &Cpalette_handlers::NotSaved, this, &VANTOR_STUDIO::Tell);
    connect(this, &VANTOR_STUDIO::ScreensRefreshed, &setting_panel,
            &setting_panel::Csetting_panel::UpdateSettings);
    connect(this, &VANTOR_STUDIO::ScreensRefreshed, &lock_panel,
            [this] { lock_panel.ShowHeld(ReadField(vantor, flash.keil_reset), edits.Mirrored().power_up_lock); });
    connect(this, &VANTOR_STUDIO::InputShown, &setting_panel, &setting_panel::Csetting_panel::UpdateData);
    connect(this, &VANTOR_STUDIO::HubShown, &setting_panel, &setting_panel::Csetting_panel::ShowHub);
    connect(&setting_panel, &setting_panel::Csetting_panel::LiveSpeed, &rpm_panel.preview,
            &Cshift_preview::ShowLiveSpeed);
    connect(&rpm_panel, &Nrpm_panel::Crpm_panel::Left, &setting_panel, &setting_panel::Csetting_panel::ShowStrip);
    // The history hears what was sent before the read back that keeps it.
    connect(&lock_panel.setup, &Csetup_section::Loaded, &setup_backup, [this] {
        if (const auto sent = lock_panel.setup.LastSent())
            setup_backup.SetupSent(*sent);
    });
    // A loaded setup has been read back: the image holds what the hub holds.
    connect(&lock_panel.setup, &Csetup_section::Loaded, this, &VANTOR_STUDIO::ScreensRefreshed);
    connect(this, &VANTOR_STUDIO::ScreensRefreshed, &setup_backup,
            [this] { setup_backup.HubRead(vantor_worker.LastIdentity()); });
    // Nor while the screens show a document: the image is not the hub's then.
    setup_backup.paused = [this] { return lock_panel.setup.Loading() || editing_document_; };
    // A Load cut short leaves the hub holding part of the setup: the one before it is
    // kept first.
    lock_panel.setup.KeepReplaced([this](const SVantor_Flash& replaced) { KeepBeforeLoad(replaced); });
    setup_backup.read_whole = [this] { return UnreadSettings(edits.Mirrored()).empty(); };
    setup_backup.offer = [this](const QString& date, bool factory, int differences, const SVantor_Flash& setup) {
        // After a Load cut short the hub is far from the entry kept before the Load by
        // design, and the question of finishing or going back already stands.
        if (findChild<QMessageBox*>(QStringLiteral("cut_short_offer")))
            return;
        AskRestoreNewest(this, date, factory, differences, [this, setup] {
            ShowLock(nullptr, nullptr);
            lock_panel.setup.Load(setup);
        });
    };
    lock_panel.setup.history = [this] { return setup_backup.Entries(); };
    // The sheet of what the screens show, named after its owner and dated when it is made.
    lock_panel.setup.save_sheet = [](const QString& path) {
        return SaveSheetPdf(path, ShownSheet(ImageCopy(vantor, flash), QDateTime::currentDateTime()),
                            SheetPageSize());
    };
    lock_panel.setup.print_sheet = [](QPrinter& printer) {
        return PrintSheet(printer, ShownSheet(ImageCopy(vantor, flash), QDateTime::currentDateTime()));
    };
    lock_panel.library.open = [this](std::unique_ptr<CSetupDocument> document, const QString& name) {
        return OpenDocument(std::move(document), name);
    };
    // A Load or an Apply writes the hub: not while the screens show a document.
    lock_panel.setup.showing_hub = [this] { return !editing_document_; };
    connect(document_bar_, &CDocumentBar::SaveChosen, this, &VANTOR_STUDIO::SaveDocument);
    connect(document_bar_, &CDocumentBar::SwitchChosen, this, [this] {
        if (editing_document_)
            EditHub();
        else
            EditDocument();
    });
    connect(document_bar_, &CDocumentBar::CloseChosen, this, &VANTOR_STUDIO::CloseDocument);
    connect(document_bar_, &CDocumentBar::OpenFileChosen, this, &VANTOR_STUDIO::OpenFileDocument);
    connect(document_bar_, &CDocumentBar::LibraryChosen, this, [this] { ShowLock(nullptr, nullptr); });
    connect(this, &VANTOR_STUDIO::HubShown, this, [this](bool connected) {
        if (connected != document_bar_->HubShown())
            ShowTarget();
    });
    connect(&setup_backup, &CSetupBackup::EntriesChanged, &lock_panel.setup, &Csetup_section::ShowHistory);
    connect(&setup_backup, &CSetupBackup::Problem, &lock_panel.setup, &Csetup_section::ShowHistoryProblem);
    // The list changes on whichever thread sent: a failed RPM send runs on its own.
    edits.OnPendingChanged([this] {
        QMetaObject::invokeMethod(&setting_panel, &setting_panel::Csetting_panel::ShowWaiting,
                                  Qt::QueuedConnection);
    });
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &VANTOR_STUDIO::CloseFront);

    // The overlays cover the whole area under the title bar, the side panel the right
    // column beside it: what lies behind them does not show around their edges.
    const QRect below_title(0, kOverlayTop, base_->width(), base_->height() - kOverlayTop);
    for (MyLabel* overlay : {encoder_panel.l[0], rpm_panel.l[0], lock_panel.base})
        new CCover(overlay, below_title, base_->Image());
    for (QWidget* panel : {panel_home.l[9], setting_panel.l[0], keil_panel.l[0], encoder_panel.l[0],
                           rpm_panel.l[0], lock_panel.base})
        DropPicturesWhenClosed(panel);
    new CCover(
        keil_panel.l[0],
        QRect(kRightColumnLeft, kOverlayTop, base_->width() - kRightColumnLeft, base_->height() - kOverlayTop),
        base_->Image());

    connect(setting_panel.l[51], &MyLabel::MouseDown, this, &VANTOR_STUDIO::ShowLock);
    // After the panel's own handler: what it leaves shown comes to the front again.
    connect(lock_panel.limage[1], &MyLabel::MouseDown, this, &VANTOR_STUDIO::ShowConnection);
    // Undo and redo stay in front of the panels built after them.
    history_buttons_->undo->raise();
    history_buttons_->redo->raise();

    keys_ = new CStudioKeys(*this);

    // The body runs on the worker's thread; the handler is queued to this window's, as a
    // member function: ThreadSanitizer cannot see Qt hand a queued lambda's captures over
    // (tests/ui/tsan.supp).
    vantor_worker.Start(
        [this] { QMetaObject::invokeMethod(this, &VANTOR_STUDIO::LinkProgressChanged, Qt::QueuedConnection); });
}

bool VANTOR_STUDIO::focusNextPrevChild(bool next)
{
    // Qt also asks when the focused control hides with its panel. A panel opened from the
    // keyboard has handed the focus back to its opener by then; after a click the focus
    // is let go, as no control of this window took it before.
    if (QWidget* focused = QApplication::focusWidget(); focused && !focused->isVisible()) {
        focused->clearFocus();
        return true;
    }
    return (keys_ && keys_->Step(next)) || QWidget::focusNextPrevChild(next);
}

void VANTOR_STUDIO::CloseFront()
{
    if (setting_panel.combobox1.base->isVisible()) {
        setting_panel.combobox1.base->hide();
        return;
    }
    if (lock_panel.base->isVisible()) {
        lock_panel.HideBase(nullptr, nullptr);
        ShowConnection();
        return;
    }
    if (rpm_panel.l[0]->isVisible()) {
        rpm_panel.HideBase(nullptr, nullptr);
        return;
    }
    setting_panel.OnBack2Setting(nullptr, nullptr);
}

void VANTOR_STUDIO::BindHistory()
{
    // Below the minimise and close buttons: the disclaimer's first line runs up to them.
    history_buttons_ = new CHistoryButtons(base_, 1090, 42);
    history_buttons_->setParent(this);
    DescribeHistoryButtons(*history_buttons_);
    connect(history_buttons_, &CHistoryButtons::UndoChosen, this, &VANTOR_STUDIO::UndoStep);
    connect(history_buttons_, &CHistoryButtons::RedoChosen, this, &VANTOR_STUDIO::RedoStep);
    history.changed = [this] {
        history_buttons_->Show(history.NextUndo(), history.NextRedo());
        // The unsaved mark follows every step of the document.
        if (document_)
            ShowTarget();
    };
    qApp->installEventFilter(&gestures);
    connect(new QShortcut(kUndoKeys, this), &QShortcut::activated, this, &VANTOR_STUDIO::UndoStep);
    for (const QKeyCombination keys : kRedoKeys)
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &VANTOR_STUDIO::RedoStep);
}

void VANTOR_STUDIO::UndoStep()
{
    if (lock_panel.setup.Loading())
        return;
    if (const auto step = history.Undo())
        ShowStep(*step, Csetup_section::Replay::undo);
}

void VANTOR_STUDIO::RedoStep()
{
    if (lock_panel.setup.Loading())
        return;
    if (const auto step = history.Redo())
        ShowStep(*step, Csetup_section::Replay::redo);
}

void VANTOR_STUDIO::ShowStep(const EditStep& step, Csetup_section::Replay replay)
{
    const bool thresholds = step.Holds(EditKind::rpm_thresholds) || step.Holds(EditKind::setup);
    if (step.Holds(EditKind::rpm_map) || step.Holds(EditKind::flash_level) ||
        step.Holds(EditKind::rpm_thresholds)) {
        // The hub hears of the map as the editor sends it: when it is left.
        if (rpm_panel.l[0]->isVisible())
            rpm_panel.session.KeepUnsent();
        else
            edits.SendRpm(true);
    }
    // A document's setup step is its image alone: nothing is loaded anywhere.
    if (step.Holds(EditKind::setup) && !editing_document_) {
        const SVantor_Flash setup = ImageCopy(vantor, flash);
        ShowLock(nullptr, nullptr);
        lock_panel.setup.Load(setup, HistoryCause::restore, replay);
    }
    setting_panel.ShowEdited();
    rpm_panel.ShowEdited(thresholds);
    lock_panel.ShowHeld(ReadField(vantor, flash.keil_reset), edits.Mirrored().power_up_lock);
}

void VANTOR_STUDIO::ShowLock(QWidget*, QMouseEvent*)
{
    lock_panel.base->show();
    lock_panel.base->raise();
}

void VANTOR_STUDIO::OfferRestore()
{
    setup_backup.OfferRestore([this](const SVantor_Flash& setup) { lock_panel.setup.Load(setup); }, ask_restore);
}
