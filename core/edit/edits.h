#pragma once
// The one way a change reaches the image and the hub. Each edit holds the link's report
// and image locks while it reads the old value, writes the new one and sends the
// report(s) that carry it, so a full read on another thread never lands between the
// write and the send, and no other write fills the report meanwhile. Each returns what
// it changed, to be played backwards (Undo) or forwards again (Redo).
//
// Edits that name no field (an element without that setting, a mode it lacks) change
// nothing, send nothing and return no record. An edit that writes the value already
// held still sends it, as the hub expects from a click, and returns a record that has
// not Changed().
//
// The RPM map, its thresholds and the flash setting stay in the image until the RPM
// editor is left; SendRpm then sends them on a thread of its own, with the pauses the
// hub needs between the map's chunks.
//
// A send that fails keeps its edit in the image and in Pending(): the hub is away or
// did not take it, and the edit waits for the same hub to come back (AfterFullRead).
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <type_traits>

#include "core/device/command_items.h"
#include "core/device/configuration_answers.h"
#include "core/edit/edit_record.h"
#include "core/edit/owner_name.h"
#include "core/edit/pending_edits.h"
#include "core/image/brightness.h"
#include "core/image/flash.h"
#include "core/rpm/grid_cell.h"
#include "core/rpm/threshold_correction.h"

class CVantor;

// Where an edit's reports go: to the hub, or nowhere, for a setup edited as a document
// with no hub behind it, whose image is all there is to change.
enum class EditSink { hub, none };

class CEdits {
public:
    // `link` guards `image` with its locks in either case, and carries the reports when
    // `sink` is the hub.
    CEdits(SVantor_Flash& image, CVantor& link, EditSink sink = EditSink::hub);
    // Waits for an RPM send under way.
    ~CEdits();
    CEdits(const CEdits&) = delete;
    CEdits& operator=(const CEdits&) = delete;

    SVantor_Flash& Image() { return image_; }
    CVantor& Link() { return link_; }
    // Where the edits from now on go: the studio shows a document in the image or the hub
    // again. An RPM send under way is waited for first: it copies the image chunk by
    // chunk, and the image is about to hold something else. With the sink none nothing is
    // sent and nothing joins Pending(); what waits for the hub stays waiting, untouched.
    void SetSink(EditSink sink);
    EditSink Sink() const { return sink_; }

    // Called with every record an edit below makes (Undo and Redo make none), while the
    // edit still holds the locks; the studio's history listens here.
    using Recorder = std::function<void(const EditRecord&)>;
    void SetRecorder(Recorder recorder) { recorder_ = std::move(recorder); }

    // --- sent at once ----------------------------------------------------------------
    // The key of a button or side key (13..22), or of rotary position keyboard_id
    // (0..15) of either switch (23, 24).
    std::optional<EditRecord> SetKey(int index, int keyboard_id, std::uint8_t key);
    // A click on key `code` in a key selector: assigns it, or takes it away again when it
    // is the key assigned. Nothing for a code that is no key of the keypad.
    std::optional<EditRecord> ToggleKey(int index, int keyboard_id, std::uint8_t code);
    // The colour of a button in LED mode led_mode, or of an extra LED (31..34).
    std::optional<EditRecord> SetLedColour(int index, int led_mode, const SLedData& colour);
    // The light switch: off keeps hue and saturation, so on again brings the colour back
    // at full value.
    std::optional<EditRecord> ToggleLight(int index, int led_mode);
    // The blink effect of a round button (13..18) in LED mode 1..3.
    std::optional<EditRecord> SetEffect(int index, int led_mode, std::uint8_t effect);
    EditRecord SetKeypadMode(std::uint8_t mode);
    EditRecord SetBrightness(Brightness which, std::uint8_t level);
    EditRecord SetPowerUpLock(std::uint8_t reset);
    struct OwnerNameEdit {
        // Empty when the name was refused; nothing changed or was sent then.
        std::optional<EditRecord> record;
        OwnerNameProblem problem;
        // The name was longer than the hub keeps and went cut.
        bool cut;
    };
    // The owner's name, cut to what the hub keeps (OwnerNameFrom).
    OwnerNameEdit SetOwnerName(std::string_view name);

    // --- held until the RPM editor is left -------------------------------------------
    // Value `value` into every cell of `cells`, hue and saturation kept.
    EditRecord SetRpmValue(CellRange cells, std::uint8_t value);
    // Hue and saturation into every cell of `cells`, values kept.
    EditRecord SetRpmColour(CellRange cells, std::uint16_t hue, std::uint8_t sat);
    // The whole map at once (the editor's Undo).
    EditRecord SetRpmMap(std::span<const SLedData, std::extent_v<decltype(SVantor_Flash::rpm_map)>> map);
    struct ThresholdEdit {
        EditRecord record;
        // Every box held a number, so the thresholds may be sent.
        bool complete;
    };
    // The threshold boxes' texts into the thresholds, as StoreThresholds takes them.
    ThresholdEdit SetThresholds(std::span<const std::string, kThresholdBoxes> texts);
    EditRecord SetFlashLevel(std::uint8_t level);
    // Sends the map chunk by chunk, then the thresholds with the flash setting when
    // `thresholds` says so, away from the calling thread. A send still under way is
    // waited for first, so the hub gets them in order.
    void SendRpm(bool thresholds);
    // Returns once the reports of SendRpm are out.
    void WaitForSends();

    // --- a whole setup ---------------------------------------------------------------
    // Every setting a setup file carries into the image, and with `owner` its owner's
    // name too (an Apply; a Load leaves the hub's); the setup load's write plan sends them.
    enum class SetupParts { settings, settings_and_owner };
    EditRecord ApplySetup(const SVantor_Flash& setup, SetupParts parts = SetupParts::settings);

    // A keypad mode above B and a flash setting above 10, which no screen can show,
    // become B and 10 in the image; the hub gets them with its next write of that
    // setting. Nothing is sent and nothing recorded.
    void LimitToShown();

    // Writes `before` (Undo) or `after` (Redo) of `record` into the image and sends what
    // the edit sent; RPM and setup records are only written, for the Load that sends a
    // setup step again. That Load sends no owner's name, so the owner an Apply's record
    // carries is sent here when it changes what the image holds.
    void Undo(const EditRecord& record);
    void Redo(const EditRecord& record);

    // The edits the hub has not taken yet.
    const CPendingEdits& Pending() const { return pending_; }
    // Called after every change of Pending(), on the thread that changed it (an RPM
    // send runs on its own). Set before the first edit.
    void OnPendingChanged(std::function<void()> changed) { pending_.changed = std::move(changed); }
    struct PendingOutcome {
        // Written into the image again and sent (what fails again waits again).
        std::vector<PendingEdit> replayed;
        // Made on another hub, or on none known: gone from the image with the read.
        std::vector<PendingEdit> dropped;
    };
    // After a full read of the hub with this identification has filled the image. When
    // the waiting edits were made on this very hub, each is written into the image again,
    // in order, and sent; the RPM map and thresholds go out as SendRpm sends them.
    // Otherwise they are dropped: another hub's setup is no place for them.
    PendingOutcome AfterFullRead(std::optional<std::uint16_t> identity);
    // Sends every waiting edit again, as AfterFullRead does for the same hub, and returns
    // once the RPM send is out too; what fails again waits again. Nothing with the sink
    // none: the image is not the hub's to write them into.
    void SendPending();
    // Drops every waiting edit: a firmware update has reset the hub they were made on.
    std::vector<PendingEdit> DropPending();

    // Which settings of the image the hub answered for in its last read, or took since
    // whole from an edit: the others hold what the studio had, not what the hub holds.
    // Set and read on the thread that edits.
    void Mirror(const ConfigurationAnswers& answers) { answers_ = answers; }
    const ConfigurationAnswers& Mirrored() const { return answers_; }

private:
    // `record` handed to the recorder.
    EditRecord Made(EditRecord record);
    void Play(const EditRecord& record, const std::vector<std::uint8_t>& bytes);
    // `change` applied to every cell of `cells` that lies on the grid, as one map edit.
    template <typename Change> EditRecord EditCells(CellRange cells, Change change);
    // The report(s) an edit of this kind sends for what the image now holds, and the
    // record's wait for the hub begun or ended by how that went.
    LinkResult Send(const EditRecord& record);
    // The RPM map (and the thresholds with the flash setting) as they stand in the image,
    // as records that wait for the hub.
    void RpmWaits(bool thresholds, const LinkResult& why);
    std::vector<PendingEdit> Replay(std::vector<PendingEdit> edits);

    SVantor_Flash& image_;
    CVantor& link_;
    EditSink sink_;
    Recorder recorder_;
    CPendingEdits pending_;
    // Until a hub is read nothing of the image is the hub's.
    ConfigurationAnswers answers_{};
    std::thread rpm_send_;
};
