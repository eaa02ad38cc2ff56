/*
 * An event filter on the panel waits for it to be hidden and then has the labels drop their
 * pictures.
 */
#include "ui/controls/panel_pictures.h"

#include "ui/controls/my_label.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {
class PictureDropper final : public QObject {
public:
    explicit PictureDropper(QWidget* panel) : QObject(panel), panel_(panel) { panel->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Closed, not only out of sight with a window that was minimised.
        if (watched == panel_ && event->type() == QEvent::Hide && panel_->isHidden()) {
            if (auto* label = qobject_cast<MyLabel*>(panel_))
                label->DropImage();
            // The search goes through all depths but leaves out the panel itself, hence the
            // separate step above.
            for (MyLabel* label : panel_->findChildren<MyLabel*>())
                label->DropImage();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* panel_;
};
}  // namespace

void DropPicturesWhenClosed(QWidget* panel)
{
    // Owned by the panel as its child, so it goes when the panel does.
    new PictureDropper(panel);
}
