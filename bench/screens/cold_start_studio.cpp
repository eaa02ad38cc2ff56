// The studio's own start-up, for the cold start benchmark: it prints the monotonic time
// in microseconds once the main window's first paint is drawn, then quits.
#include "bench/first_paint.h"
#include "ui/app/studio_start.h"
#include "ui/controls/picture.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace {

class FirstPaint final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window paints a picture of itself for its see-through mask before it is on
        // the screen; the first paint is the one that reaches the screen.
        const auto* window = qobject_cast<QWidget*>(watched);
        if (!painted_ && event->type() == QEvent::Paint && window &&
            window->objectName() == QLatin1String("VANTOR_STUDIO") && window->windowHandle() &&
            window->windowHandle()->isExposed()) {
            painted_ = true;
            ReportFirstPaintAndQuit();
        }
        return false;
    }

private:
    bool painted_ = false;
};

}  // namespace

int main(int argc, char* argv[])
{
    return RunStudio(argc, argv, [] {
        SetPictureFolder(QStringLiteral(PICTURES_DIR));
        qApp->installEventFilter(new FirstPaint);
    });
}
