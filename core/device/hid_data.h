#pragma once
// One report as the studio holds it. On the wire a report id byte 0 comes first and only
// bytes 0..63 travel, so a command carries at most 52 payload bytes; payload[52] is never
// sent and never filled from the hub.
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct HidData_t {
    std::uint8_t command;
    std::uint8_t subcommand;
    std::uint16_t arg16;
    std::uint32_t arg32a;
    std::uint32_t arg32b;
    std::uint8_t payload[53];
};
#pragma pack(pop)

static_assert(sizeof(HidData_t) == 65);
static_assert(offsetof(HidData_t, command) == 0);
static_assert(offsetof(HidData_t, subcommand) == 1);
static_assert(offsetof(HidData_t, arg16) == 2);
static_assert(offsetof(HidData_t, arg32a) == 4);
static_assert(offsetof(HidData_t, arg32b) == 8);
static_assert(offsetof(HidData_t, payload) == 12);

// Report bytes after the report id, and the part of them that is payload.
inline constexpr std::size_t kReportBytes = 64;
inline constexpr std::size_t kWireBytes = kReportBytes + 1;
inline constexpr std::size_t kPayloadBytes = kReportBytes - offsetof(HidData_t, payload);
static_assert(kPayloadBytes == 52);

// Command groups.
inline constexpr std::uint8_t kFirmware = 16;
inline constexpr std::uint8_t kRead = 17;
inline constexpr std::uint8_t kWrite = 18;
inline constexpr std::uint8_t kLiveInput = 19;
inline constexpr std::uint8_t kIdentify = 20;
