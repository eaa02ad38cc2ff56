#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/device/transport.h"

inline constexpr std::uint16_t kVantorVendor = 0x1818;
inline constexpr std::uint16_t kVantorProduct = 0x0002;
// The firmware release this studio works with; a hub with any other is updated first.
inline constexpr std::int32_t kVantorRelease = 0x0400;

// Whether `device` is a Vantor hub, by its vendor and product id.
bool IsVantorHub(const HidDeviceInfo& device);

// Opens the first hub (IsVantorHub) in enumeration order that no other program holds
// (see hub_lock.h); the handle holds the hub's lock until it is closed. Returns 1 with
// `handle` holding it and `rev` its release number, else 0 with `rev` unchanged. A
// handle held from before is closed as soon as any device is listed, so a link that
// failed never leaks its handle; with no device listed at all `handle` stays as it was.
// `busy`, when given, names the other program holding a hub that was passed over, and
// is cleared when none was.
int GetHandle(HidTransport& transport, std::int32_t& rev, std::unique_ptr<HidDevice>& handle,
              std::string* busy = nullptr);
