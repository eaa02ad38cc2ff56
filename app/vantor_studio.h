#pragma once
// The studio's one main window: borderless, a fixed 1200 x 900 client area, centred,
// see-through wherever it shows the key colour (transparent.h). The base label carries
// the home picture and is the parent of every panel.
#include <QStringList>
#include <QWidget>

class MyLabel;

class VANTOR_STUDIO : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 1200;
    static constexpr int kHeight = 900;

    // Builds the whole window; throws MissingPicture (controls/picture.h) when a picture
    // file is missing. The arguments are accepted and not used.
    explicit VANTOR_STUDIO(const QStringList& args = {});

    // 1200 x 700 at (0, 0); the band below it shows the key colour and so is see-through.
    MyLabel* Base() const { return base_; }

private:
    void BuildPanels();

    MyLabel* base_ = nullptr;
};
