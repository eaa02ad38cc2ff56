/*
 * Shows a modal message naming the hub's release and the expected one, and returns once the user
 * closes it. It sends nothing to the hub.
 */
#include "app/firmware_stand_in.h"

#include "app/link_worker.h"
#include "device/vantor.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

void OpenStandInFirmwareDialog(QWidget* window)
{
    QDialog dialog(window);
    dialog.setWindowTitle(QStringLiteral("VANTOR_STUDIO"));
    dialog.setModal(true);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(
        QStringLiteral("The hub runs firmware release %1; the studio works with %2 only.\n"
                       "This build cannot update the hub's firmware, so the studio will close.")
            .arg(QString::fromStdString(VersionText(vantor.rev)), QString::fromStdString(VersionText(kExpectedRelease))),
        &dialog));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // The Close button has the reject role, so its click arrives as rejected; without this
    // connection it would leave the dialog open.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.exec();
}
