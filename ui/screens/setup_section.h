#pragma once
// The setup file section of the power-up lock panel: "Save setup" writes every setting
// of the image to a file, "Load setup" checks a file whole, puts it into the image and
// sends it to the hub with a progress bar, then reads the hub back and says whether all
// of it arrived. The sending runs away from the UI thread, so the window stays live.
// "Print / Save as PDF" puts the setup sheet of what the studio shows on paper or into a
// PDF file. Below it the connected hub's setup history, newest first, whose entries
// Restore sends the same way and Compare sets beside the hub.
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

#include "core/setup/setup_history.h"
#include "core/setup/setup_load.h"

class CEdits;
class CVantor;
class MyLabel;
class QTreeWidget;
class QMouseEvent;
class QPrinter;
class QWidget;
struct SVantor_Flash;

class Csetup_section : public QObject {
    Q_OBJECT
public:
    Csetup_section(SVantor_Flash& image, CEdits& edits);

    // Set before Set(): the lock panel's base.
    QWidget* parent = nullptr;
    // l[1] heading, l[2] its line of explanation, l[3] and l[4] the Save and Load
    // buttons with their texts l[5] and l[6], l[7] the progress track with its fill
    // l[8], l[9] the message line; l[10] the history's heading, l[11] its line of
    // explanation, l[12] the Restore button with its text l[13], l[14] why the history
    // cannot be kept, beside its heading; l[15] the setup sheet's button beside Load with
    // its text l[16]; l[17] the history's Compare under Restore with its text l[18]; l[19]
    // the percentage beside the progress track, of the settings sent and read back.
    MyLabel* l[20] = {};
    // The history's entries, one a row in the order of `history`: when, what made it,
    // how many settings changed.
    QTreeWidget* entries = nullptr;
    // The connected hub's entries, newest first; empty while no hub is known.
    std::function<std::vector<HistoryEntry>()> history;
    // Lists what the history entry `setup`, named `name`, would change on the hub.
    std::function<void(const SVantor_Flash& setup, const QString& name)> compare;

    // The file dialogs, in the studio's look and starting in `folder`; tests give their
    // own. An empty path means cancelled.
    std::function<QString(const QString& folder)> ask_save_path;
    std::function<QString(const QString& folder)> ask_load_path;

    // Where the setup sheet goes, asked under its button; the PDF's file dialog (an empty
    // path means cancelled) and the print dialog (false means cancelled). Tests give their
    // own.
    enum class SheetOutput { none, pdf, printer };
    std::function<SheetOutput()> ask_sheet_output;
    std::function<QString(const QString& folder)> ask_sheet_path;
    std::function<bool(QPrinter& printer)> ask_printer;
    // The studio's setup sheet of the setup it shows: written to a PDF file whole or not at
    // all (false when it could not be), or printed (false when the printer did not start).
    std::function<bool(const QString& path)> save_sheet;
    std::function<bool(QPrinter& printer)> print_sheet;
    // Whether the screens show the hub; a Load or an Apply, which write the hub, are
    // refused while they show a setup document instead. Unset: always.
    std::function<bool()> showing_hub;

    void Set();

    void OnSave(QWidget* sender, QMouseEvent* event);
    void OnLoad(QWidget* sender, QMouseEvent* event);
    void OnRestore(QWidget* sender, QMouseEvent* event);
    void OnCompare(QWidget* sender, QMouseEvent* event);
    void OnSheet(QWidget* sender, QMouseEvent* event);
    // What a Load plays: a setup of its own, or the undo or redo of an earlier Load, whose
    // messages say so.
    enum class Replay { none, undo, redo };
    // Loads an already checked setup, as Load does after its file dialog; `sent_as` is
    // what the entry kept of the hub's answer is given.
    void Load(const SVantor_Flash& setup, HistoryCause sent_as = HistoryCause::restore,
              Replay replay = Replay::none);
    // As Load, but sends only the settings in which `setup` differs from the hub, and says
    // so when the hub holds all of it already. `ended` is called with how it ended: how
    // many settings were sent and read back, or why it stopped or sent nothing.
    void Apply(const SVantor_Flash& setup, std::function<void(const QString& ended)> ended = {});
    // What the last Load that was read back whole sent, for the history; empty when it
    // was cut short.
    std::optional<HistoryCause> LastSent() const { return sent_as_; }
    // Lists the entries again.
    void ShowHistory();
    // Says why the history cannot be kept; empty hides it.
    void ShowHistoryProblem(const QString& shown);
    bool Loading() const { return load_.Running(); }
    // The last Load, when the hub went away part way through it (CSetupLoad::CutShort).
    const std::optional<CutShortLoad>& CutShort() const { return load_.CutShort(); }
    void ForgetCutShort() { load_.ForgetCutShort(); }
    // Called with the setup a Load replaces, before the Load sends anything.
    void KeepReplaced(std::function<void(const SVantor_Flash& replaced)> keep)
    {
        load_.before_send = std::move(keep);
    }
    // The message line's text.
    QString Message() const;

signals:
    // A Load is over and the image holds what the hub holds: screens refresh from it.
    void Loaded();

private:
    void Say(const QString& text);
    // Says why nothing is sent while the screens show a document.
    bool ShowsDocument();
    void ShowProgress();
    void StartProgress();
    void ShowProgressAt(int percent);
    void Finish(const SetupLoadResult& result);
    // What a Load read back says, `findings` naming what the hub holds otherwise.
    static QString LoadedText(Replay replay, const QString& findings);
    void SaveSheet();
    void PrintSheet();

    // The chosen history entry's setup over the image, or empty after saying why with
    // `not_read`.
    std::optional<SVantor_Flash> ChosenEntry(const QString& refused, const char* not_read);

    std::vector<HistoryEntry> shown_entries_;
    std::optional<HistoryCause> sent_as_;
    // The running Apply's caller, told how it ended.
    std::function<void(const QString& ended)> apply_ended_;
    Replay replay_ = Replay::none;
    // Whether the file of the Load running had its rows put in order of their thresholds.
    bool rows_ordered_ = false;
    // Where the last file was saved or loaded: every file dialog starts there, the home
    // folder until then.
    QString folder_;
    SVantor_Flash& image_;
    CEdits& edits_;
    CVantor& link_;
    CSetupLoad load_;
    QTimer progress_timer_;
};
