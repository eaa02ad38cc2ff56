#pragma once
// One run of a vantorctl command: its options, its console, the link and image it acts
// on, and the hub it chose. Finding the hubs, choosing one and opening it happen here,
// so every command refuses alike when there is none, several, or one held by the studio.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/console.h"
#include "core/device/transport.h"
#include "core/image/flash.h"

class CVantor;

struct Options {
    // A hub's path or identification (hex), for when several are plugged in.
    std::optional<std::string> hub;
    bool quiet = false;
    bool json = false;
};

// What a hub says of itself when it is opened for a moment.
struct HubFacts {
    enum class Access { open, busy, refused, broken };
    HidDeviceInfo info;
    Access access = Access::broken;
    // For busy: the program holding it.
    std::string busy_with;
    std::optional<std::uint16_t> id;
    std::string owner;
};

// The release as the hub reports it, "0x0400", for scripts.
std::string ReleaseText(std::int32_t release);
// The release as the studio shows it, with the hub's number beside it: "V4 (0x0400)".
std::string ReleaseWords(std::int32_t release);
// The identification as backups name it, "2A01"; "-" for none.
std::string IdText(std::optional<std::uint16_t> id);

class CSession {
public:
    // Finds the hubs on `bus` and acts on `image` through a link of its own.
    CSession(Console& console, Options options, HidTransport& bus, SVantor_Flash& image);
    ~CSession();
    CSession(const CSession&) = delete;
    CSession& operator=(const CSession&) = delete;

    Console& Io() { return console_; }
    const Options& Opts() const { return options_; }
    // The link to the hub Open opened; only after Open returned kDone.
    CVantor& Link();
    SVantor_Flash& Image() { return image_; }

    // A message on standard error, unless --quiet.
    void Say(const std::string& text);
    // An error on standard error (also with --quiet); returns `code`.
    int Fail(int code, const std::string& text);

    // The hubs on the bus, in enumeration order.
    std::vector<HidDeviceInfo> ListedHubs();
    // Opens `hub` for a moment and asks its identification and owner.
    HubFacts Probe(const HidDeviceInfo& hub);
    // Opens the one hub the command acts on: the one --hub names, else the only one
    // there is. Refuses a hub that runs another firmware release than this program
    // works with unless `any_release`. kDone or the exit code, the message said.
    int Open(bool any_release = false);
    // Reads what the commands show and change: identification, the configuration as
    // the studio reads it, the brightnesses and the power-up lock. kDone or kFailed.
    int ReadHub();
    // The path of the hub Open opened.
    const std::string& Path() const { return path_; }

private:
    // One hub alone on a link of its own, opened if it would open.
    struct HubAlone;

    std::optional<HidDeviceInfo> Chosen(const std::vector<HidDeviceInfo>& hubs, int& code);

    Console& console_;
    Options options_;
    SVantor_Flash& image_;
    HidTransport& bus_;
    // The hub Open opened.
    std::unique_ptr<HubAlone> chosen_;
    std::string path_;
};

// One line of `vantorctl list`: path, release, identification and owner, tab-separated,
// or what keeps the hub from being opened.
std::string HubLine(const HubFacts& facts);

// The studio's words for a hub it may not open.
extern const char* const kPermissionHint;
