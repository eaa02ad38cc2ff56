#include "ui/setup/history_offer.h"

#include <QMessageBox>
#include <QPushButton>
#include <utility>

#include "ui/controls/label_layout.h"
#include "ui/window/dark_look.h"

void AskRestoreNewest(QWidget* window, const QString& date, bool factory, int differences,
                      std::function<void()> restore)
{
    const QString text = factory
        ? ShownText(QStringLiteral("方向盘现在是出厂设置。要恢复 %1 保存的设置吗？"),
                    QStringLiteral("The hub holds its factory settings. Restore the setup kept on %1?"))
              .arg(date)
        : ShownText(QStringLiteral("方向盘的设置与 %1 保存的设置有 %2 项不同。要恢复保存的设置吗？"),
                    QStringLiteral("The hub's setup differs in %2 settings from the one kept on %1. "
                                   "Restore the kept setup?"))
              .arg(date)
              .arg(differences);
    auto* box = new QMessageBox(QMessageBox::Question, QStringLiteral("VANTOR_STUDIO"), text,
                                QMessageBox::NoButton, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* restore_button =
        box->addButton(ShownText(QStringLiteral("恢复"), QStringLiteral("Restore")), QMessageBox::AcceptRole);
    box->addButton(ShownText(QStringLiteral("保留方向盘的设置"), QStringLiteral("Keep what the hub holds")),
                   QMessageBox::RejectRole);
    UseDarkLook(box);
    QObject::connect(box, &QMessageBox::buttonClicked, box,
                     [restore_button, restore = std::move(restore)](QAbstractButton* button) {
                         if (button == restore_button)
                             restore();
                     });
    box->open();
}
