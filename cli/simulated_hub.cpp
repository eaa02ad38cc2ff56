/*
 * Lets a simulated hub keep its settings from one run to the next. Its whole flash image lies in
 * one file as raw bytes: OpenSimulatedHub starts the hub from it, or from the demo image when it
 * cannot be used, and KeepSimulatedHub writes it back. SimulatedHubFile works out a place for that
 * file from the environment.
 */
#include "cli/simulated_hub.h"

#include <cerrno>
#include <cstdlib>
#include <span>
#include <string>
#include <system_error>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "cli/utf8_path.h"
#include "core/colour/block_file.h"
#include "core/image/flash.h"
#include "sim/sim_firmware.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "simulated-hub.image";

// The folder is the user's alone: made 0700 where it is missing, and refused when it is
// another user's or not a folder (a link put there by someone else included).
std::error_code OwnFolder(const fs::path& folder)
{
#ifdef _WIN32
    std::error_code error;
    fs::create_directories(folder, error);
    return error;
#else
    // The user's cache folder above it may be missing on a fresh account.
    std::error_code error;
    // Only the parent is made here; the last folder is left to mkdir, which can give it mode 0700
    // from the start.
    fs::create_directories(folder.parent_path(), error);
    if (error)
        return error;
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return {errno, std::generic_category()};
    struct stat held {};
    // lstat looks at a link itself, so a link to a folder fails the S_ISDIR test; stat would
    // follow it.
    if (::lstat(folder.c_str(), &held) != 0)
        return {errno, std::generic_category()};
    if (!S_ISDIR(held.st_mode) || held.st_uid != ::getuid())
        return std::make_error_code(std::errc::permission_denied);
    // Tests the group and other bits: 0755 & 0077 leaves 0055, so the mode is set to 0700.
    if ((held.st_mode & 0077) != 0 && ::chmod(folder.c_str(), 0700) != 0)
        return {errno, std::generic_category()};
    return {};
#endif
}

}  // namespace

fs::path SimulatedHubFile()
{
    const auto variable = [](const char* name) -> fs::path {
        const char* value = std::getenv(name);
        return value && *value ? PathFromUtf8(value) : fs::path();
    };
#ifdef _WIN32
    const fs::path base = variable("LOCALAPPDATA");
#else
    fs::path base = variable("XDG_RUNTIME_DIR");
    if (base.empty())
        base = variable("XDG_CACHE_HOME");
    if (base.empty() && !variable("HOME").empty())
        base = variable("HOME") / ".cache";
#endif
    // With no variable set the path stays empty, instead of becoming a relative one in the current
    // folder.
    return base.empty() ? fs::path() : base / "vantorctl" / kFileName;
}

std::unique_ptr<SimHub> OpenSimulatedHub(const fs::path& file)
{
    SimConfig config;
    config.image = SimDemoImage();
    config.live_demo = true;
    SimDemoFirmware(config, false);
    std::error_code error;
    // A missing file sets error, and one of another size cannot be this image; either way the demo
    // image stays.
    if (!file.empty() && fs::file_size(file, error) == sizeof(SVantor_Flash) && !error) {
        SVantor_Flash kept{};
        // A short read leaves config.image as it was, so kept and demo bytes never mix.
        if (ReadBlockFile(file, std::as_writable_bytes(std::span(&kept, 1))) == sizeof kept)
            config.image = kept;
    }
    return std::make_unique<SimHub>(config);
}

bool KeepSimulatedHub(const SimHub& hub, const fs::path& file, std::ostream& err)
{
    const SVantor_Flash image = hub.Image();
    std::error_code error = OwnFolder(file.parent_path());
    // Should errno be 0 after a failed write, EIO keeps the error from counting as success.
    if (!error && !WriteBlockFile(file, std::as_bytes(std::span(&image, 1))))
        error = {errno != 0 ? errno : EIO, std::generic_category()};
    if (!error)
        return true;
    err << "vantorctl: the simulated hub's settings are not kept for the next call: " << Utf8Name(file)
        << " cannot be written (" << error.message() << ")\n";
    return false;
}
