#pragma once
// The link worker on the normal simulated hub under a clock that only moves when
// somebody sleeps, with helpers to read back what the hub received.
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/app/link_worker.h"
#include "core/device/command_items.h"
#include "tests/core/device/link_fixture.h"

// Every request the full read sends, in its order (the RPM chunks by number).
struct Request {
    std::uint8_t command;
    std::uint8_t subcommand;
    std::uint32_t arg32b = 0;
    bool operator==(const Request&) const = default;
};

inline std::vector<Request> FullReadRequests()
{
    std::vector<Request> requests = {
        {kRead, item::kHaltechEnable}, {kRead, item::kKey},   {kRead, item::kHEffect},
        {kRead, item::kHled},          {kRead, item::kHMode}, {kRead, item::kRpmInterval},
    };
    for (std::uint32_t chunk = 0; chunk < kRpmChunks; ++chunk)
        requests.push_back({kRead, item::kRpmMap, chunk});
    requests.push_back({kRead, item::kUserName});
    requests.push_back({kRead, item::kDistributor});
    requests.push_back({kRead, item::kLedColourA});
    requests.push_back({kRead, item::kLedColourB});
    requests.push_back({kRead, item::kKeilReset});
    requests.push_back({kIdentify, item::kDeviceId});
    return requests;
}

// The fields of the image a full read fills from the hub (the hub reports the effects
// of the first five buttons only).
inline bool ReadFieldsEqual(const SVantor_Flash& a, const SVantor_Flash& b)
{
    const auto same = [](const auto& x, const auto& y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    for (int k = 0; k < 10; ++k) {
        const auto& x = a.haltech.button[k];
        const auto& y = b.haltech.button[k];
        if (x.key != y.key || !same(x.led, y.led) || (k < 5 && !same(x.effect, y.effect)))
            return false;
    }
    return a.haltech.hmode == b.haltech.hmode && same(a.haltech.extra_led, b.haltech.extra_led) &&
        same(a.rpm_map, b.rpm_map) && same(a.rpm_interval, b.rpm_interval) &&
        same(a.factory.user_name, b.factory.user_name) &&
        same(a.factory.distributor_name, b.factory.distributor_name);
}

class WorkerTest : public LinkTest {
protected:
    std::vector<Request> Requests() const
    {
        std::vector<Request> requests;
        for (const auto& received : hub.Received()) {
            const HidData_t& report = received.report;
            const bool chunked = report.command == kRead && report.subcommand == item::kRpmMap;
            requests.push_back({report.command, report.subcommand, chunked ? report.arg32b : 0u});
        }
        return requests;
    }

    long Count(Request request) const
    {
        const auto requests = Requests();
        return std::count(requests.begin(), requests.end(), request);
    }

    // Full reads the hub has seen begin.
    long FullReads() const { return Count({kRead, item::kKey}); }

    std::atomic<bool> data_ready{false};
    CLinkWorker worker{vantor, flash, data_ready};
};
