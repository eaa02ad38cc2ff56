#pragma once
// The bar at the top of the right column while a setup document is open: what is open,
// with a mark while it holds unsaved edits, which of the document and the hub the screens
// edit, and its buttons: Save, the switch between the document and the hub (with a hub
// connected), and Close. With no hub it says so quietly, in place of the connecting
// screen that would cover the document, and offers the library, where another entry opens.
// With no hub and no document it offers to open a setup file or a library entry as one.
#include <QObject>
#include <QString>

class MyLabel;
class QWidget;

class CDocumentBar : public QObject {
    Q_OBJECT
public:
    static constexpr int kLeft = 795;
    static constexpr int kTop = 82;
    static constexpr int kWidth = 397;
    static constexpr int kHeight = 46;

    // Built hidden on `parent`, under the panels built after it: a panel in front covers
    // the bar rather than the bar a part of the panel.
    explicit CDocumentBar(QWidget* parent);

    // The document named `name` is open; `hub` a hub is connected; `editing_document`
    // the screens show the document rather than the hub.
    void Show(const QString& name, bool unsaved, bool hub, bool editing_document);
    // No document is open and no hub is connected: a setup file may be opened.
    void ShowNoHub();
    // No document is open and a hub is connected: nothing to show.
    void HideForHub();
    bool Shown() const;
    // What the last Show was told of the hub.
    bool HubShown() const { return hub_; }

    // A button: its face, and its text on it.
    struct Button {
        MyLabel* back = nullptr;
        MyLabel* text = nullptr;
    };

    // The bar itself; its name with the mark, the line under it; the buttons.
    MyLabel* base = nullptr;
    MyLabel* name = nullptr;
    MyLabel* mark = nullptr;
    MyLabel* note = nullptr;
    Button save;
    Button switch_to;
    Button close;
    Button open_file;
    Button library;

signals:
    void SaveChosen();
    void SwitchChosen();
    void CloseChosen();
    void OpenFileChosen();
    void LibraryChosen();

private:
    // Until the first report says otherwise, a hub may be there: the bar stays hidden.
    bool hub_ = true;
    Button MakeButton(const QString& text, void (CDocumentBar::*chosen)());
    // The buttons from the right edge leftwards, each as wide as its text, and the name
    // elided to the room left of them.
    void Lay(const QString& shown_name);
};
