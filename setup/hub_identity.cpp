/*
 * Asks the hub for its identity and derives the backup's file name from it.
 */
#include "setup/hub_identity.h"

#include <cstdio>

#include "device/vantor.h"

std::optional<std::uint16_t> ReadHubIdentity(CVantor& link, const SVantor_Flash& image)
{
    const auto lease = link.TakeHub();
    if (!link.GetID())
        return std::nullopt;
    return image.device_id;
}

std::string BackupFileName(std::optional<std::uint16_t> identity)
{
    if (!identity)
        return "last-setup.json";
    char name[32];
    // Four hex digits, zero-padded: 0x2A01 gives last-setup-2A01.json.
    std::snprintf(name, sizeof name, "last-setup-%04X.json", unsigned{*identity});
    return name;
}
