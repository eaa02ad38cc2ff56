// The studio's own start-up, for the cold start benchmark: it prints the monotonic time
// in microseconds once the main window's first paint is drawn, then quits.
#include "ui/app/studio_start.h"
#include "ui/controls/picture.h"

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {

class FirstPaint final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!painted_ && event->type() == QEvent::Paint &&
            watched->objectName() == QLatin1String("VANTOR_STUDIO")) {
            painted_ = true;
            // Once this paint has been drawn.
            QTimer::singleShot(0, [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf(
                    "%lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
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
