#pragma once
// Which hub a backup belongs to: the identification the hub answers GetID with. A hub
// that does not answer shares one backup with every other such hub.
#include <cstdint>
#include <optional>
#include <string>

class CVantor;
struct SVantor_Flash;

// Asks the hub for its identification with the hub held (the worker stands aside for
// the exchange). `image` is the link's image, where the answer lands. Empty when the hub
// did not answer.
std::optional<std::uint16_t> ReadHubIdentity(CVantor& link, const SVantor_Flash& image);

// "last-setup-2A01.json" for the hub that answered 0x2A01, "last-setup.json" without one.
std::string BackupFileName(std::optional<std::uint16_t> identity);
// The same for the setup kept from before the hub's last firmware update:
// "previous-setup-2A01.json", "previous-setup.json".
std::string PreviousBackupFileName(std::optional<std::uint16_t> identity);
