// The studio's own start-up, for the cold start benchmark: it prints the monotonic time
// in microseconds once the main window's first paint is drawn, then quits.
#include "bench/first_paint.h"
#include "ui/app/studio_start.h"
#include "ui/controls/picture.h"

#include <QApplication>

namespace {

class FirstPaint final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!painted_ && event->type() == QEvent::Paint &&
            watched->objectName() == QLatin1String("VANTOR_STUDIO")) {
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
