// The floor the studio's cold start is measured against: a bare Qt Widgets program that
// shows one frameless 1200 x 900 window with the studio's background picture and a line
// of CJK text, and prints the monotonic time in microseconds once its first paint is
// drawn, then quits.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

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
        QPainter(this).drawPixmap(0, 0, QPixmap(QStringLiteral(PICTURES_DIR "/home.png")));
        if (painted_)
            return;
        painted_ = true;
        QTimer::singleShot(0, [] {
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::printf(
                "%lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }

private:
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
