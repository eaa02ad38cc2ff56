#pragma once
// The power-up lock panel: whether the states that buttons of the hub latch are reset
// when the hub is powered up again or survive it. A choice is written into the image and
// sent to the hub at once. The main window opens the panel; its back arrow closes it.
// Below the choice it carries the setup file section with the library beside it, and in
// its bottom corner "Copy diagnostics", which puts what a report needs on the clipboard.
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <functional>

#include "ui/screens/library_section.h"
#include "ui/screens/setup_section.h"

class CEdits;
class MyLabel;
class QMouseEvent;
class QWidget;
struct SVantor_Flash;

class Clock_panel : public QObject {
    Q_OBJECT
public:
    Clock_panel(SVantor_Flash& image, CEdits& edits);

    // Set by the main window before Set(): its base label (1200 x 700).
    QWidget* parent = nullptr;
    MyLabel* base = nullptr;
    // limage[0] settings icon, limage[1] back arrow, limage[2] marker of "Reset",
    // limage[3] marker of "Keep".
    MyLabel* limage[4] = {};
    // ltext[0] title, ltext[1] the setting's caption, ltext[2] "Reset", ltext[3] "Keep".
    MyLabel* ltext[4] = {};
    Csetup_section setup;
    // Set up by the main window before Set(): its folder and the setup it shows.
    Clibrary_section library;
    // Set by the main window before the first click on it: the text Copy diagnostics puts
    // on the clipboard.
    std::function<QString()> diagnostics;
    // "Copy diagnostics" and its confirmation beside it, shown for a few seconds after a click.
    MyLabel* copy_diagnostics = nullptr;
    MyLabel* copied = nullptr;

    // Builds the panel hidden, with "Reset" marked.
    void Set();
    // Marks "Reset" for 1 and "Keep" for 0; any other value changes nothing.
    void Update(int reset);
    // What the image holds, when the hub answered for it; else neither choice marked and
    // a line saying the hub did not say.
    void ShowHeld(int reset, bool read);
    // The line ShowHeld shows beside the choices.
    const MyLabel* UnreadLine() const { return unread_; }

    void Reset(QWidget* sender, QMouseEvent* event);
    void Preserve(QWidget* sender, QMouseEvent* event);
    void HideBase(QWidget* sender, QMouseEvent* event);
    void CopyDiagnostics(QWidget* sender, QMouseEvent* event);

private:
    void Choose(int reset);
    void BuildDiagnostics();

    // Beside the choices while the hub has not said which it holds.
    MyLabel* unread_ = nullptr;
    QPixmap marked_;
    QPixmap unmarked_;
    CEdits& edits_;
    QTimer copied_shown_;
};
