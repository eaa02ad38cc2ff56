/*
 * Builds the restore question and returns without waiting for the answer: the box lives on its
 * own, and its click handler calls the callback for the Restore button and for no other.
 */
#include "ui/setup/history_offer.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

#include "ui/controls/product_name.h"
#include "ui/window/dark_look.h"

void AskRestoreNewest(QWidget* window, const QString& date, bool factory, int differences,
                      std::function<void()> restore)
{
    // arg() fills the lowest-numbered marker first, so the date goes to %1 and the count to %2,
    // although %2 comes first in the sentence.
    const QString text = factory
        ? QCoreApplication::translate("HistoryOffer",
                                      "The hub holds its factory settings. Restore the setup kept on %1?")
              .arg(date)
        : QCoreApplication::translate("HistoryOffer",
                                      "The hub's setup differs in %2 settings from the one kept on %1. "
                                      "Restore the kept setup?")
              .arg(date)
              .arg(differences);
    auto* box = new QMessageBox(QMessageBox::Question, ProductName(), text, QMessageBox::NoButton, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* restore_button =
        box->addButton(QCoreApplication::translate("HistoryOffer", "Restore"), QMessageBox::AcceptRole);
    box->addButton(QCoreApplication::translate("HistoryOffer", "Keep what the hub holds"),
                   QMessageBox::RejectRole);
    UseDarkLook(box);
    // The handler keeps the moved callback for as long as the box lives, so whatever that callback
    // refers to must still exist when the answer comes.
    QObject::connect(box, &QMessageBox::buttonClicked, box,
                     [restore_button, restore = std::move(restore)](QAbstractButton* button) {
                         if (button == restore_button)
                             restore();
                     });
    box->open();
}
