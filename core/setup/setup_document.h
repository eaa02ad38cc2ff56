#pragma once
// A setup open as a document: its settings and where they came from, edited through the
// same edit records and undo as the hub, with no hub behind it. Its edits change its own
// image and send nothing; Apply or Load is what takes it to a hub. Save writes it back
// where it came from.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/device/transport.h"
#include "core/device/vantor.h"
#include "core/edit/edits.h"
#include "core/image/flash.h"

struct SetupOrigin {
    enum class Kind {
        file,
        library,
        history,
        // What the hub held when it was opened.
        hub,
    };
    Kind kind;
    // The file it was read from, for a file, a library entry and a history entry.
    std::filesystem::path file{};
    // The hub it came from, when known.
    std::optional<std::uint16_t> hub{};
};

// Why a Save wrote nothing, as data for the studio to word; the document stays unsaved.
struct DocumentSaveProblem {
    enum class Kind {
        none,
        // A history entry is the hub's past, kept as it was: Save as makes a library entry.
        read_only,
        // `file`, for `system` (the system's words; empty when it gave none).
        not_written,
        // The library entry in `file` is gone or no entry any more.
        entry_gone,
    };
    Kind kind = Kind::none;
    std::filesystem::path file{};
    std::string system{};

    bool operator==(const DocumentSaveProblem&) const = default;
};

class CSetupDocument {
public:
    CSetupDocument(const SVantor_Flash& setup, SetupOrigin origin);
    CSetupDocument(const CSetupDocument&) = delete;
    CSetupDocument& operator=(const CSetupDocument&) = delete;

    CEdits& Edits() { return edits_; }
    const SVantor_Flash& Image() const { return image_; }
    const SetupOrigin& Origin() const { return origin_; }
    // Saved somewhere else from now on (Save as).
    void MovedTo(SetupOrigin origin) { origin_ = std::move(origin); }

    // The settings as the screens left them: while the studio shows the document, its
    // screens edit a copy in the studio's image.
    void Update(const SVantor_Flash& image);
    // Its settings differ from what it was opened with or last saved as.
    bool Unsaved() const;
    // Only a file and a library entry are written back.
    bool CanSave() const;
    // Writes the setup over the file it came from, atomically (a power cut leaves the old
    // file or the new one); a library entry keeps its name, note and hub. `release` and
    // `saved` as SetupText takes them.
    DocumentSaveProblem Save(std::int32_t release, const std::string& saved);

private:
    // A bus with no device on it: the link is there for its locks, never opened.
    class CNoBus : public HidTransport {
    public:
        std::vector<HidDeviceInfo> Enumerate() override { return {}; }
        std::unique_ptr<HidDevice> Open(const std::string&) override { return nullptr; }
        bool Refused() const override { return false; }
        void WaitForChange(std::uint32_t) override {}
    };

    SVantor_Flash image_;
    // What the file holds: the image opened, or last saved.
    SVantor_Flash saved_;
    SetupOrigin origin_;
    CNoBus bus_;
    CVantor link_;
    CEdits edits_;
};
