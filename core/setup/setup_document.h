#pragma once
// A setup open as a document: its settings and where they came from, edited through the
// same edit records and undo as the hub, with no hub behind it. Its edits change its own
// image and send nothing; Apply or Load is what takes it to a hub.
#include <cstdint>
#include <filesystem>
#include <optional>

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
    SetupOrigin origin_;
    CNoBus bus_;
    CVantor link_;
    CEdits edits_;
};
