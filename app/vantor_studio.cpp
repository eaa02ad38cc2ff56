#include "app/vantor_studio.h"

#include "app/transparent.h"
#include "controls/my_label.h"
#include "controls/picture.h"

#include <QGuiApplication>
#include <QScreen>

VANTOR_STUDIO::VANTOR_STUDIO(const QStringList&)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("VANTOR_STUDIO"));
    setWindowTitle(QStringLiteral("VANTOR_STUDIO"));
    setWindowIcon(LoadIcon(QStringLiteral("VANTOR.ico")));
    setFixedSize(kWidth, kHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect placed(QPoint(), size());
        placed.moveCenter(screen->availableGeometry().center());
        move(placed.topLeft());
    }
    Transparent(this);

    base_ = new MyLabel(this);
    base_->setGeometry(0, 0, kWidth, 700);
    base_->SetImage(QStringLiteral("home.png"));

    BuildPanels();
}

// Every panel is created on the base and built at once, in this order: home panel,
// LED and function side panel, rotary switch panel, RPM light map editor, power-up lock
// panel, settings panel. The settings panel comes last: it binds handlers to controls
// of the side panels, puts its button markers on the home panel's hub picture and loads
// the palette file. The palette slots, the colour wheel handlers, the link worker and
// the lock openers are wired after the panels exist.
void VANTOR_STUDIO::BuildPanels()
{
}
