// The floor the studio's cold start is measured against: a bare Qt Widgets program that
// shows one frameless 1200 x 900 window with the studio's background picture and a line
// of CJK text, and prints the monotonic time in microseconds once its first paint is
// drawn, then quits.
#include "bench/first_paint.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {

class BareWindow final : public QWidget {
public:
    BareWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    {
        setFixedSize(1200, 900);
        auto* text = new QLabel(QStringLiteral("当前按钮设置 Current button setup"), this);
        text->setFont(QFont(QStringLiteral("Noto Sans CJK SC"), 12));
        text->move(40, 720);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).drawPixmap(0, 0, picture_);
        if (!painted_) {
            painted_ = true;
            ReportFirstPaintAndQuit();
        }
    }

private:
    QPixmap picture_{QStringLiteral(PICTURES_DIR "/home.png")};
    bool painted_ = false;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BareWindow window;
    window.show();
    return app.exec();
}
