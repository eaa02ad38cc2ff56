#include "core/setup/hub_identity.h"

#include <cstdio>

#include "core/device/vantor.h"

std::optional<std::uint16_t> ReadHubIdentity(CVantor& link, const SVantor_Flash& image)
{
    const auto lease = link.TakeHub();
    if (!link.GetID())
        return std::nullopt;
    // A copy first: the packed field may lie at an odd address, where no reference to it
    // may bind.
    const std::uint16_t identity = image.device_id;
    return identity;
}

namespace {
std::string FileName(const char* stem, std::optional<std::uint16_t> identity)
{
    std::string name = stem;
    if (identity) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "-%04X", unsigned{*identity});
        name += hex;
    }
    return name + ".json";
}
}  // namespace

std::string BackupFileName(std::optional<std::uint16_t> identity)
{
    return FileName("last-setup", identity);
}

std::string PreviousBackupFileName(std::optional<std::uint16_t> identity)
{
    return FileName("previous-setup", identity);
}
