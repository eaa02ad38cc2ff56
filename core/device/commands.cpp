// The request and reply commands: reads copy the hub's reply into fixed image fields,
// writes send image fields or arguments and await nothing.
#include <cstring>

#include "core/device/clock.h"
#include "core/device/command_items.h"
#include "core/device/vantor.h"
#include "core/image/address.h"
#include "core/image/element.h"
#include "core/image/haltech_profile.h"

namespace {

using namespace item;

constexpr int kNames = 28;
// A name fits in one report, as 50 of the 52 payload bytes.
constexpr int kNameBytes = 50;

// The function tables travel as eight records of table A in two groups (6 + 2) and then
// four records of table B: a 4-byte field of each, payload[4 * i].
template <typename Field> void ForEachFunctionRecord(SVantor_Flash& image, Field field)
{
    // Table A fills bytes 0..31 and table B bytes 32..47, so function_b[3] sits at 44. In GetLED's
    // first reply the two brightnesses follow at 48 and 49.
    for (int i = 0; i < 8; ++i)
        field(image.function_a[i].colour_a, image.function_a[i].colour_b, 4 * i);
    for (int i = 0; i < 4; ++i)
        field(image.function_b[i].colour_a, image.function_b[i].colour_b, 32 + 4 * i);
}

}  // namespace

// Sends one read request; the caller then collects the answer with AwaitReply. False means that
// draining or writing failed, so there is no reply to wait for.
bool CVantor::Request(std::uint8_t command, std::uint8_t subcommand, std::optional<std::uint32_t> arg32b)
{
    // Reports that queued up before the request would crowd its reply out of the queue.
    if (!Drain())
        return false;
    // Held until Write returns, so that filling the report and sending it stay one step and no
    // other sender's fields get mixed in.
    auto report = LockReport();
    out_report.command = command;
    out_report.subcommand = subcommand;
    if (arg32b)
        out_report.arg32b = *arg32b;
    return Write();
}

// Reads up to kReplyLimit reports and passes over those that answer something else. A match stays
// in in_report for the caller to copy. A Read that fails ends the wait at once as failed, while
// gave_up means that reports kept coming but none matched; GetHLED treats the two differently.
CVantor::Wait CVantor::AwaitReply(std::uint8_t command, std::uint8_t subcommand,
                                  std::optional<std::uint32_t> arg32b)
{
    for (int passed = 0; passed < kReplyLimit; ++passed) {
        if (!Read())
            return Wait::failed;
        // With arg32b given, the reply must repeat it: a late reply for name 2 is not taken for
        // name 3.
        if (in_report.command == command && in_report.subcommand == subcommand &&
            (!arg32b || in_report.arg32b == *arg32b)) {
            replied = true;
            return Wait::reply;
        }
    }
    return Wait::gave_up;
}

// The common path of the single-reply reads: request, await, then let `store` copy the payload
// into the image. On failure `store` is not called and the image keeps its old values. The
// consumer is held until the copy is done, because the next Read would overwrite in_report.
template <typename Store>
bool CVantor::ReadItem(std::uint8_t command, std::uint8_t subcommand, std::optional<std::uint32_t> arg32b,
                       Store store)
{
    const auto consumer = Consume();
    if (!consumer)
        return false;
    if (!Request(command, subcommand, arg32b) || AwaitReply(command, subcommand, arg32b) != Wait::reply)
        return false;
    // Locked only once the reply is here, so nobody waits for the image while the hub answers.
    const auto image = LockImage();
    store(in_report.payload);
    return true;
}

// The common path of the writes: `fill` adds the arguments and payload after the group and item
// are set. True says only that Write succeeded, not that the hub acted on it. The report lock is
// taken before the image lock; keep that order in new code, since taking them the other way round
// elsewhere could deadlock.
template <typename Fill> bool CVantor::Send(std::uint8_t subcommand, Fill fill)
{
    auto report = LockReport();
    {
        // This lock ends before Write, so the image is free while the report goes out, yet the
        // copied fields belong together.
        const auto image = LockImage();
        out_report.command = kWrite;
        out_report.subcommand = subcommand;
        fill(out_report);
    }
    return Write();
}

// Needs two replies, so it can't use ReadItem, and it keeps one consumer over both. The result
// speaks for the first reply alone: if the second fails, the call still returns true, with
// colour_a and the brightnesses new and colour_b as it was.
bool CVantor::GetLED()
{
    const auto consumer = Consume();
    if (!consumer)
        return false;
    if (!Request(kRead, kLedColourA) || AwaitReply(kRead, kLedColourA) != Wait::reply)
        return false;
    {
        const auto image = LockImage();
        ForEachFunctionRecord(image_, [&](SLedData& colour_a, SLedData&, int at) {
            std::memcpy(&colour_a, in_report.payload + at, sizeof colour_a);
        });
        image_.led_brightness = in_report.payload[48];
        image_.button_brightness = in_report.payload[49];
    }

    bool sent = false;
    {
        auto report = LockReport();
        // Only the item changes; the group is set again in case a write came in between.
        out_report.command = kRead;
        out_report.subcommand = kLedColourB;
        sent = Write();
    }
    if (sent && AwaitReply(kRead, kLedColourB) == Wait::reply) {
        const auto image = LockImage();
        ForEachFunctionRecord(image_, [&](SLedData&, SLedData& colour_b, int at) {
            std::memcpy(&colour_b, in_report.payload + at, sizeof colour_b);
        });
    }
    return true;
}

// The payload holds function_a at 0..31, function_d at 32..33, function_c at 34..37 and function_b
// at 38..45; note that d comes before c.
bool CVantor::GetFunction()
{
    return ReadItem(kRead, kFunction, {}, [this](const std::uint8_t* payload) {
        for (int i = 0; i < 8; ++i)
            std::memcpy(image_.function_a[i].function, payload + 4 * i, 4);
        std::memcpy(image_.function_d, payload + 32, 2);
        std::memcpy(image_.function_c, payload + 34, 4);
        for (int i = 0; i < 4; ++i)
            std::memcpy(image_.function_b[i].function, payload + 38 + 2 * i, 2);
    });
}

// Mode 1 sends the LED brightness and mode 0 the button brightness, with the mode in arg16. Other
// modes are refused before anything is sent.
bool CVantor::SetBrightness(int mode)
{
    if (mode != 0 && mode != 1)
        return false;
    return Send(kBrightness, [&](HidData_t& out) {
        out.arg16 = static_cast<std::uint16_t>(mode);
        out.payload[0] = mode == 1 ? image_.led_brightness : image_.button_brightness;
    });
}

bool CVantor::GetCar()
{
    return ReadItem(kRead, kCar, {}, [this](const std::uint8_t* payload) { image_.car = payload[0]; });
}

// Sends the argument and leaves image_.car alone, unlike SetName, which sends what the image
// holds. SetCAN, SetHMode and SetHaltechEnable work the same way, so the caller keeps the image in
// step.
bool CVantor::SetCar(int index)
{
    return Send(kCar, [&](HidData_t& out) { out.payload[0] = static_cast<std::uint8_t>(index); });
}

bool CVantor::GetName(int index)
{
    if (index < 0 || index >= kNames)
        return false;
    // The index travels as arg32b and the reply has to carry it too, which ties the text to the
    // right slot.
    return ReadItem(kRead, kName, static_cast<std::uint32_t>(index),
                    [&](const std::uint8_t* payload) { std::memcpy(image_.names[index], payload, kNameBytes); });
}

bool CVantor::SetName(int index)
{
    if (index < 0 || index >= kNames)
        return false;
    return Send(kName, [&](HidData_t& out) {
        out.arg32b = static_cast<std::uint32_t>(index);
        std::memcpy(out.payload, image_.names[index], kNameBytes);
    });
}

bool CVantor::GetCan()
{
    return ReadItem(kRead, kCan, {}, [this](const std::uint8_t* payload) { image_.can = payload[0]; });
}

bool CVantor::SetCAN(int index)
{
    return Send(kCan, [&](HidData_t& out) { out.payload[0] = static_cast<std::uint8_t>(index); });
}

bool CVantor::GetRpm(int index)
{
    if (index < 0 || index >= kRpmChunks)
        return false;
    return ReadItem(kRead, kRpmMap, static_cast<std::uint32_t>(index), [&](const std::uint8_t* payload) {
        // The last chunk is shorter: chunk 6 starts at entry 78 and carries 12 colours, up to
        // entry 89. Copying 13 there would run past the end of the map.
        std::memcpy(&image_.rpm_map[kRpmChunkColours * index], payload, sizeof(SLedData) * RpmChunkColours(index));
    });
}

// Sends one chunk from the image and does not pause here, so the caller leaves kRpmChunkPauseMs
// between chunks.
bool CVantor::SetRpm(int index)
{
    if (index < 0 || index >= kRpmChunks)
        return false;
    return Send(kRpmMap, [&](HidData_t& out) {
        out.arg32b = static_cast<std::uint32_t>(index);
        std::memcpy(out.payload, &image_.rpm_map[kRpmChunkColours * index],
                    sizeof(SLedData) * RpmChunkColours(index));
    });
}

bool CVantor::GetRpmInterval()
{
    return ReadItem(kRead, kRpmInterval, {}, [this](const std::uint8_t* payload) {
        // Copied by byte offset, so this relies on the 20 image bytes from rpm_interval onwards
        // matching the wire order. SetRpmInterval mirrors it, and both keep byte 20 for the extra
        // field.
        std::memcpy(ImageBytes(image_) + offsetof(SVantor_Flash, rpm_interval), payload, 20);
        image_.rpm_interval_extra = payload[20];
    });
}

bool CVantor::SetRpmInterval()
{
    return Send(kRpmInterval, [&](HidData_t& out) {
        std::memcpy(out.payload, ImageBytes(image_) + offsetof(SVantor_Flash, rpm_interval), 20);
        out.payload[20] = image_.rpm_interval_extra;
    });
}

bool CVantor::GetUserNameBlock()
{
    return ReadItem(kRead, kUserName, {}, [this](const std::uint8_t* payload) {
        std::memcpy(image_.factory.user_name, payload, sizeof image_.factory.user_name);
    });
}

bool CVantor::SetUserName()
{
    return Send(kUserName, [&](HidData_t& out) {
        std::memcpy(out.payload, image_.factory.user_name, sizeof image_.factory.user_name);
    });
}

bool CVantor::GetDistributor()
{
    return ReadItem(kRead, kDistributor, {}, [this](const std::uint8_t* payload) {
        std::memcpy(image_.factory.distributor_name, payload, sizeof image_.factory.distributor_name);
    });
}

bool CVantor::SetDistributor()
{
    return Send(kDistributor, [&](HidData_t& out) {
        std::memcpy(out.payload, image_.factory.distributor_name, sizeof image_.factory.distributor_name);
    });
}

bool CVantor::GetKeilReset()
{
    return ReadItem(kRead, kKeilReset, {},
                    [this](const std::uint8_t* payload) { image_.keil_reset = payload[0]; });
}

bool CVantor::SetKeilReset()
{
    return Send(kKeilReset, [&](HidData_t& out) { out.payload[0] = image_.keil_reset; });
}

bool CVantor::GetKey()
{
    return ReadItem(kRead, kKey, {}, [this](const std::uint8_t* payload) {
        for (int k = 0; k < 10; ++k)
            image_.haltech.button[k].key = payload[k];
        std::memcpy(image_.haltech.key_extra, payload + 10, sizeof image_.haltech.key_extra);
    });
}

// The payload order is the reverse of the parameters: keyboard_id goes first, then function. The
// image's keys are not changed.
bool CVantor::SetKey(int function, int index, int keyboard_id)
{
    return Send(kKey, [&](HidData_t& out) {
        out.arg16 = static_cast<std::uint16_t>(index);
        out.payload[0] = static_cast<std::uint8_t>(keyboard_id);
        out.payload[1] = static_cast<std::uint8_t>(function);
    });
}

// True once at least one reply came. `arrived` is only ever set here, not cleared, so pass it in
// all false. If a later wait fails the call returns false, but the parts already stored stay in
// the image and stay marked.
bool CVantor::GetHLED(HledParts* arrived)
{
    const auto consumer = Consume();
    if (!consumer)
        return false;
    if (!Request(kRead, kHled))
        return false;
    const auto copy_buttons = [this](const std::uint8_t* from, int first, int count) {
        for (int k = 0; k < count; ++k)
            std::memcpy(image_.haltech.button[first + k].led, from + 16 * k, 16);
    };
    bool any = false;
    // One request, three replies; each carries its part number in arg32b.
    for (int wait = 0; wait < 3; ++wait) {
        const Wait result = AwaitReply(kRead, kHled);
        if (result == Wait::failed)
            return false;
        // Giving up uses one of the three waits but does not end the read, as a later part may
        // still come.
        if (result == Wait::gave_up)
            continue;
        any = true;
        // Taken anew for each reply and released at the end of the pass, so the next wait runs
        // without it.
        const auto image = LockImage();
        const std::uint8_t* payload = in_report.payload;
        if (arrived && in_report.arg32b < kHledParts)
            (*arrived)[in_report.arg32b] = true;
        switch (in_report.arg32b) {
        case 0:
            copy_buttons(payload, 0, 3);
            // Three buttons of 16 bytes end at 48, which leaves room for one colour of the next
            // button. Part 1 brings button 3 in full.
            std::memcpy(&image_.haltech.button[3].led[0], payload + 48, sizeof(SLedData));
            break;
        case 1:
            copy_buttons(payload, 3, 3);
            std::memcpy(&image_.haltech.button[6].led[0], payload + 48, sizeof(SLedData));
            break;
        case 2:
            copy_buttons(payload, 6, 2);
            std::memcpy(image_.haltech.extra_led, payload + 32, sizeof image_.haltech.extra_led);
            break;
        default:
            break;
        }
    }
    return any;
}

bool CVantor::SetHLED(int index, int led_mode)
{
    // Finds where the colour lives and refuses an index and mode that have none. The bytes
    // themselves are read inside `fill`, under the image lock.
    const SLedData* colour = HledColour(image_, index, led_mode);
    if (!colour)
        return false;
    return Send(kHled, [&](HidData_t& out) {
        out.arg16 = static_cast<std::uint16_t>(index);
        out.arg32a = static_cast<std::uint32_t>(led_mode);
        std::memcpy(out.payload, colour, sizeof *colour);
    });
}

bool CVantor::GetHEffect()
{
    return ReadItem(kRead, kHEffect, {}, [this](const std::uint8_t* payload) {
        for (int k = 0; k < 5; ++k)
            std::memcpy(image_.haltech.button[k].effect, payload + 3 * k, 3);
    });
}

// The mode goes in byte 0 and the effect in byte 1; both come from the arguments, not from the
// image.
bool CVantor::SetHEffect(int effect, int index, int mode)
{
    return Send(kHEffect, [&](HidData_t& out) {
        out.arg16 = static_cast<std::uint16_t>(index);
        out.payload[0] = static_cast<std::uint8_t>(mode);
        out.payload[1] = static_cast<std::uint8_t>(effect);
    });
}

bool CVantor::GetHMode()
{
    return ReadItem(kRead, kHMode, {}, [this](const std::uint8_t* payload) { image_.haltech.hmode = payload[0]; });
}

bool CVantor::SetHMode(int index)
{
    return Send(kHMode, [&](HidData_t& out) { out.payload[0] = static_cast<std::uint8_t>(index); });
}

bool CVantor::GetHaltechEnable()
{
    return ReadItem(kRead, kHaltechEnable, {},
                    [this](const std::uint8_t* payload) { image_.haltech.haltech_enable = payload[0]; });
}

bool CVantor::SetHaltechEnable(int index)
{
    return Send(kHaltechEnable, [&](HidData_t& out) { out.payload[0] = static_cast<std::uint8_t>(index); });
}

bool CVantor::GetID()
{
    return ReadItem(kIdentify, kDeviceId, {}, [this](const std::uint8_t* payload) {
        std::memcpy(ImageBytes(image_) + offsetof(SVantor_Flash, device_id), payload, 2);
    });
}

// Sends a whole set of defaults: keys, rotary switch, extra LEDs, button LEDs, then the mode.
// Results are ignored, so one failed send does not stop the rest. The pauses hold the calling
// thread for 350 ms plus 80 ms for each profile LED button.
void CVantor::SetHaltechAll()
{
    constexpr int kExtraLedMode = 12;
    for (int i = 0; i < 10; ++i) {
        SetKey(i, kFirstButton + i, 0);
        TheClock().SleepMs(10);
    }
    for (int j = 0; j < 16; ++j) {
        // Position j gets function j and keyboard id j, all under the one index: j = 5 sends 5 and
        // 5.
        SetKey(j, kLeftRotarySwitch, j);
        TheClock().SleepMs(10);
    }
    for (int e = 0; e < 4; ++e) {
        {
            // The colour has to be in the image first, because SetHLED sends what it finds there.
            // The lock ends before that call, since Send locks the image again.
            const auto image = LockImage();
            image_.haltech.extra_led[e] = kProfileWhite;
        }
        SetHLED(18 + e, kExtraLedMode);
        TheClock().SleepMs(20);
    }
    {
        const auto image = LockImage();
        ApplyProfileButtonLeds(image_);
    }
    for (int k = 0; k < kProfileLedButtons; ++k) {
        for (int m = 0; m < 4; ++m) {
            SetHLED(k, m);
            TheClock().SleepMs(20);
        }
    }
    {
        const auto image = LockImage();
        image_.haltech.hmode = 0;
    }
    SetHMode(0);
    TheClock().SleepMs(10);
}
