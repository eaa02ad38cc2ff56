// Runs the studio's start-up with its pictures taken from the folder given as the first
// argument, and prints the text of every message box it shows (then closes it), so the
// missing-picture test can watch the whole exit path. With "late <file>" after the
// folder, the picture <file> is loaded from the running event loop, as a button does
// when the pointer enters it.
#include "ui/app/studio_start.h"
#include "ui/controls/picture.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 2)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString late = argc > 3 && QByteArray(argv[2]) == "late" ? QString::fromLocal8Bit(argv[3]) : QString();
    return RunStudio(argc, argv, [&] {
        SetPictureFolder(folder);
        auto* boxes = new QTimer(qApp);
        QObject::connect(boxes, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                std::printf("message box: %s\n", qPrintable(box->text()));
                std::fflush(stdout);
                box->accept();
            }
        });
        boxes->start(20);
        if (!late.isEmpty()) {
            QTimer::singleShot(0, qApp, [late] {
                std::printf("window visible: %d\n",
                            QApplication::topLevelWidgets().size() > 0 &&
                                QApplication::topLevelWidgets().first()->isVisible());
                std::fflush(stdout);
                LoadPicture(late);
            });
        }
    });
}
