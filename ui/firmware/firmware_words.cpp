/*
 * Turns the results of file checks and of an update into translated text, keeping no state between
 * calls. A refused file gives a message and, where the sums differ, a second text with both sums;
 * FailureText joins the two again when a failed update carries a file error, and otherwise builds
 * its text from the step, cause and block. FailureAdvice is a separate sentence, which the dialog
 * sets on a line below the failure.
 */
#include "ui/firmware/firmware_words.h"

#include <QCoreApplication>

namespace {

// Keeps only the last part of the path, so /opt/studio/files/a.bin reads files/a.bin wherever the
// folder really lies.
QString Shown(const std::filesystem::path& file)
{
    return QStringLiteral("files/") + QString::fromStdString(file.filename().string());
}

// As a string, a number can go into one arg call together with the names and sums. That call fills
// all places in a single pass, so a file name that happens to contain %2 is left as it is.
QString Number(std::uintmax_t number)
{
    return QString::number(number);
}

}  // namespace

QString RefusalText(const FirmwareFileError& error)
{
    const QString file = Shown(error.path);
    switch (error.problem) {
    case FirmwareFileProblem::missing:
        return QCoreApplication::translate("FirmwareWords", "Firmware file %1\nis missing.").arg(file);
    case FirmwareFileProblem::unreadable:
        return QCoreApplication::translate("FirmwareWords", "Firmware file %1\ncannot be read.").arg(file);
    case FirmwareFileProblem::too_large:
        return QCoreApplication::translate("FirmwareWords",
                                           "Firmware file %1\nis too large (%2 bytes, %3 at most).")
            .arg(file, Number(error.size), Number(error.largest));
    case FirmwareFileProblem::empty:
        return QCoreApplication::translate("FirmwareWords", "Firmware file %1\nis empty.").arg(file);
    case FirmwareFileProblem::same_as_other:
        return QCoreApplication::translate("FirmwareWords", "Firmware file %1\nholds the same bytes as %2.")
            .arg(file, Shown(error.other));
    case FirmwareFileProblem::sum_file_unreadable:
        return QCoreApplication::translate(
                   "FirmwareWords", "The .sha256 file beside firmware file\n%1 holds no sum that can be read.")
            .arg(file);
    case FirmwareFileProblem::sum_mismatch:
        return QCoreApplication::translate("FirmwareWords", "Firmware file %1\ndoes not match its .sha256 file.")
            .arg(file);
    }
    return {};
}

QString SumsText(const FirmwareFileError& error)
{
    // Callers take the empty text as the sign that there are no sums to show: the dialog then
    // shows its alert picture instead, and FailureText adds no further line.
    if (error.problem != FirmwareFileProblem::sum_mismatch)
        return {};
    return QCoreApplication::translate("FirmwareWords", "the .sha256 file says:\n%1\nthe file's bytes give:\n%2")
        .arg(QString::fromStdString(error.sum_expected), QString::fromStdString(error.sum_found));
}

QString FileFactsText(const FirmwareFileFacts& file)
{
    return QCoreApplication::translate("FirmwareWords", "%1, %2 bytes, SHA-256:\n%3")
        .arg(QString::fromStdString(file.path.filename().string()), Number(file.size),
             QString::fromStdString(file.sha256));
}

QString StageText(FirmwareStage stage)
{
    switch (stage) {
    case FirmwareStage::boot_loader:
        return QCoreApplication::translate("FirmwareWords", "Step 1 of 2: boot loader");
    case FirmwareStage::application:
        return QCoreApplication::translate("FirmwareWords", "Step 2 of 2: application");
    case FirmwareStage::checking:
        return QCoreApplication::translate("FirmwareWords", "Checking what was written");
    }
    return {};
}

QString FailureText(const FirmwareFailure& failure)
{
    // A file error decides the whole text; step, cause and block are not looked at.
    if (failure.file) {
        const QString sums = SumsText(*failure.file);
        return RefusalText(*failure.file) + (sums.isEmpty() ? QString() : QLatin1Char('\n') + sums);
    }
    QString where;
    // A step that belongs to no stage is worded as checking.
    switch (StageOf(failure.step).value_or(FirmwareStage::checking)) {
    case FirmwareStage::boot_loader:
        where = QCoreApplication::translate("FirmwareWords", "in step 1 of 2 (boot loader)");
        break;
    case FirmwareStage::application:
        where = QCoreApplication::translate("FirmwareWords", "in step 2 of 2 (application)");
        break;
    case FirmwareStage::checking:
        where = QCoreApplication::translate("FirmwareWords", "while checking what was written");
        break;
    }
    // Must come after the switch, since it replaces whatever wording the step's stage gave.
    if (failure.step == FirmwareStep::application_end)
        where = QCoreApplication::translate("FirmwareWords", "as it finished");
    QString what;
    switch (failure.cause) {
    case FirmwareCause::disconnected:
        what = QCoreApplication::translate("FirmwareWords", "the hub was unplugged");
        break;
    case FirmwareCause::silent:
        what = QCoreApplication::translate("FirmwareWords", "the hub stopped answering");
        break;
    case FirmwareCause::mismatch:
        what = QCoreApplication::translate("FirmwareWords", "the hub held other data");
        break;
    }
    // Block numbers appear only for steps that count them. A silent hub at block 3 of 40 in the
    // boot loader stage reads "Update failed in step 1 of 2 (boot loader)", then "at block 3 of
    // 40: the hub stopped answering."
    if (!CountsBlocks(failure.step))
        return QCoreApplication::translate("FirmwareWords", "Update failed %1:\n%2.").arg(where, what);
    return QCoreApplication::translate("FirmwareWords", "Update failed %1\nat block %2 of %3: %4.")
        .arg(where, Number(failure.block), Number(failure.blocks), what);
}

QString FailureAdvice(const FirmwareFailure& failure, bool hub_there)
{
    // Absence outranks the cause: after a mismatch, a hub that has since been unplugged must first
    // be plugged in, and the dialog hides Retry until then.
    if (!hub_there)
        return QCoreApplication::translate("FirmwareWords", "Plug the hub in again, then press Retry.");
    switch (failure.cause) {
    case FirmwareCause::disconnected:
        // The hub is back by now, so the plain advice at the end is enough.
        break;
    case FirmwareCause::silent:
        return QCoreApplication::translate("FirmwareWords", "Press Retry; if it fails again, replug the hub.");
    case FirmwareCause::mismatch:
        return QCoreApplication::translate("FirmwareWords",
                                           "Press Retry; if it fails again, try another USB port.");
    }
    return QCoreApplication::translate("FirmwareWords", "Press Retry to start over.");
}
