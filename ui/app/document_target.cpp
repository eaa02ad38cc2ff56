// The main window's side of a setup document: the screens switched between the document
// and the hub, its Save, and the questions before an unsaved document goes.
#include "ui/app/vantor_studio.h"

#include "core/device/image_access.h"
#include "core/device/vantor.h"
#include "core/setup/setup_store.h"
#include "ui/app/document_bar.h"
#include "ui/controls/my_label.h"
#include "ui/controls/product_name.h"
#include "ui/screens/setup_words.h"
#include "ui/window/dark_look.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

namespace {

// A document's settings are all there is of it: none of them is waiting for an answer.
ConfigurationAnswers AllAnswered()
{
    ConfigurationAnswers answers{.haltech_switch = true,
                                 .keys = true,
                                 .effects = true,
                                 .leds = {},
                                 .mode = true,
                                 .rpm_interval = true,
                                 .rpm_map = {},
                                 .owner = true,
                                 .distributor = true,
                                 .brightness = true,
                                 .power_up_lock = true,
                                 .identity = true};
    // The arrays are filled separately because their empty initialisers leave every element false.
    answers.leds.fill(true);
    answers.rpm_map.fill(true);
    return answers;
}

// What a Save that wrote nothing came to, in words.
QString SaveProblemText(const DocumentSaveProblem& problem)
{
    const QString file = QString::fromStdString(problem.file.string());
    // The kind none falls through to the empty text; SaveDocument returns before asking for words
    // in that case.
    switch (problem.kind) {
    case DocumentSaveProblem::Kind::none:
        break;
    case DocumentSaveProblem::Kind::read_only:
        return QCoreApplication::translate(
            "DocumentTarget", "An entry of the hub's history is kept as it was. Save as in the library keeps it.");
    case DocumentSaveProblem::Kind::not_written:
        return problem.system.empty()
            ? QCoreApplication::translate("DocumentTarget", "%1 could not be written.").arg(file)
            : QCoreApplication::translate("DocumentTarget", "%1 could not be written: %2.")
                  .arg(file, QString::fromStdString(problem.system));
    case DocumentSaveProblem::Kind::entry_gone:
        return QCoreApplication::translate(
                   "DocumentTarget", "The library entry %1 is gone. Save as in the library keeps the document.")
            .arg(file);
    }
    return {};
}

}  // namespace

// Returns at once, while the box is still open, and the box deletes itself when closed. Callers
// get no answer from it, so it suits messages and not questions.
void VANTOR_STUDIO::Tell(const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, ProductName(), text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    UseDarkLook(box);
    box->open();
}

// False means that the document already open stays and the new one is dropped. True means the new
// one is open, though not necessarily on the screens: EditDocument may have refused.
bool VANTOR_STUDIO::OpenDocument(std::unique_ptr<CSetupDocument> document, const QString& name)
{
    if (!DocumentMayGo())
        return false;
    if (editing_document_) {
        // The steps shown are the document's going: the new one starts with none.
        const auto image = vantor.LockImage();
        // Read before the move below empties the pointer. The hub's image, answers and steps are
        // already set aside and stay untouched here.
        flash = document->Image();
    } else {
        // While the hub is shown, the steps aside belong to the document, here the one being
        // replaced.
        aside_steps_ = {};
    }
    document_ = std::move(document);
    document_name_ = name;
    if (editing_document_) {
        history.Clear();
        RefreshScreens();
        ShowTarget();
        return true;
    }
    if (!EditDocument()) {
        // The document stays open beside the hub; the bar offers to edit it.
        ShowTarget();
    }
    return true;
}

// Puts the document in the hub's place: image, answers and steps are exchanged and the hub's are
// set aside for EditHub to bring back. Both refusals come before anything is changed, so after a
// false the hub is still what the screens edit. A document already on the screens counts as
// success.
bool VANTOR_STUDIO::EditDocument()
{
    if (!document_ || editing_document_)
        return document_ != nullptr;
    if (lock_panel.setup.Loading()) {
        Tell(QCoreApplication::translate(
            "DocumentTarget", "A setup is being loaded onto the hub. Edit the document once it is done."));
        return false;
    }
    // A hold that succeeds lasts until EditHub releases it, so nothing after this point may return
    // early without releasing it.
    if (!vantor_worker.HoldReads()) {
        Tell(QCoreApplication::translate("DocumentTarget",
                                         "The hub is being read. Edit the document once the read is done."));
        return false;
    }
    // The RPM editor's edits go as leaving it sends them, to the hub they were made on.
    if (rpm_panel.l[0]->isVisible())
        rpm_panel.HideBase(nullptr, nullptr);
    // Edits of the hub not kept in its history yet are kept now, while they are the image.
    if (setup_backup.Pending())
        setup_backup.WriteDue();
    // Comes after the RPM editor's edits have gone out and before the image changes, so no edit of
    // the document is sent to the hub.
    edits.SetSink(EditSink::none);
    {
        const auto image = vantor.LockImage();
        aside_image_ = flash;
        flash = document_->Image();
    }
    editing_document_ = true;
    // Taken before the next line overwrites it; otherwise the hub's real answers would be lost.
    aside_answers_ = edits.Mirrored();
    edits.Mirror(AllAnswered());
    // An exchange: the document's steps come forward and the hub's go aside. The same call in
    // EditHub reverses it.
    history.Swap(aside_steps_);
    RefreshScreens();
    ShowTarget();
    ShowConnection();
    return true;
}

// Undoes EditDocument and does nothing while the hub is already shown. The order is the mirror
// image of the way in: the hub's image is back before the sink leads to the hub and before reads
// are released, so neither meets the document's settings.
void VANTOR_STUDIO::EditHub()
{
    if (!editing_document_)
        return;
    // Closed while the sink is still none and the image still the document's, so what it passes on
    // stays with the document.
    if (rpm_panel.l[0]->isVisible())
        rpm_panel.HideBase(nullptr, nullptr);
    {
        const auto image = vantor.LockImage();
        // Has to precede the next line, which overwrites the only copy of the latest edits.
        document_->Update(flash);
        flash = aside_image_;
    }
    editing_document_ = false;
    edits.Mirror(aside_answers_);
    edits.SetSink(EditSink::hub);
    history.Swap(aside_steps_);
    vantor_worker.ReleaseReads();
    ShowTarget();
    // Clears the flag as it reads it, so a hub read left waiting is followed up once; the
    // follow-up then takes the place of the plain refresh.
    if (std::exchange(hub_read_unhandled_, false))
        AfterHubRead();
    else
        RefreshScreens();
    ShowConnection();
}

bool VANTOR_STUDIO::SaveDocument()
{
    if (!document_)
        return false;
    // While the hub is shown, the image is the hub's and must not be copied into the document,
    // which already got its edits when EditHub ran.
    if (editing_document_) {
        const auto image = vantor.LockImage();
        document_->Update(flash);
    }
    const DocumentSaveProblem problem =
        document_->Save(vantor.rev, QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString());
    // Runs before the result is looked at, so the unsaved mark is brought up to date after a
    // failure as well.
    ShowTarget();
    if (problem.kind == DocumentSaveProblem::Kind::none) {
        lock_panel.library.ShowEntries();
        return true;
    }
    Tell(QCoreApplication::translate("DocumentTarget", "%1 was not saved. %2")
             .arg(document_name_, SaveProblemText(problem)));
    return false;
}

bool VANTOR_STUDIO::CloseDocument()
{
    if (!document_ || !DocumentMayGo())
        return false;
    // Must run while the document still exists, because it copies the image into it. Afterwards
    // the steps aside are the document's, and they are dropped with it.
    EditHub();
    document_.reset();
    aside_steps_ = {};
    ShowTarget();
    return true;
}

// Says whether the open document may be replaced or closed, asking the user only if it holds
// unsaved edits. Choosing to save is a yes only if the save succeeds, so a failed write keeps the
// document open.
bool VANTOR_STUDIO::DocumentMayGo()
{
    if (!document_)
        return true;
    if (editing_document_) {
        const auto image = vantor.LockImage();
        document_->Update(flash);
    }
    if (!document_->Unsaved())
        return true;
    switch (ask_unsaved(document_name_)) {
    case UnsavedAnswer::save:
        return SaveDocument();
    case UnsavedAnswer::discard:
        return true;
    case UnsavedAnswer::stay:
        break;
    }
    return false;
}

void VANTOR_STUDIO::OpenFileDocument()
{
    const QString path = ask_open_path();
    if (path.isEmpty())
        return;
    // Read before the open document is asked about, so a file that cannot be used costs the user
    // no question and changes nothing.
    const SetupRead read = LoadSetupFile(QFile::encodeName(path).toStdString(), ImageCopy(vantor, flash));
    if (!read.image) {
        Tell(QCoreApplication::translate("DocumentTarget", "Not opened: %1").arg(SetupProblemText(read.error)));
        return;
    }
    // The name drops only the last suffix: "rally.v2.ext" is shown as "rally.v2".
    OpenDocument(std::make_unique<CSetupDocument>(
                     *read.image,
                     SetupOrigin{.kind = SetupOrigin::Kind::file, .file = QFile::encodeName(path).toStdString()}),
                 QFileInfo(path).completeBaseName());
}

// Brings the bar and the window's title in line with the target, and is called after each change
// of document or target. It takes the image lock itself, so the callers here let theirs go first.
void VANTOR_STUDIO::ShowTarget()
{
    if (!document_) {
        if (vantor.opened)
            document_bar_->HideForHub();
        else
            document_bar_->ShowNoHub();
        setWindowTitle(ProductName());
        return;
    }
    // The unsaved state is judged on the document's own copy, so the latest edits have to be in it
    // before the bar is told.
    if (editing_document_) {
        const auto image = vantor.LockImage();
        document_->Update(flash);
    }
    document_bar_->Show(document_name_, document_->Unsaved(), vantor.opened, editing_document_);
    if (!editing_document_)
        setWindowTitle(ProductName());
    else if (vantor.opened)
        setWindowTitle(QCoreApplication::translate("DocumentTarget", "%1 - editing the document, not the hub")
                           .arg(document_name_));
    else
        setWindowTitle(QCoreApplication::translate("DocumentTarget", "%1 - not on a hub").arg(document_name_));
}

void VANTOR_STUDIO::RefreshScreens()
{
    // Not ScreensRefreshed: that keeps what the screens show as the hub's in its history.
    setting_panel.UpdateSettings();
    // Uses the answers mirrored at this moment, so callers set those of the new target first; for
    // a document the lock counts as answered.
    lock_panel.ShowHeld(ReadField(vantor, flash.keil_reset), edits.Mirrored().power_up_lock);
}
