// The request and reply commands: reads copy the hub's reply into fixed image fields,
// writes send image fields or arguments and await nothing. Each result names what the
// report carried, so a failure can be told in words.
#include <cstring>
#include <string>

#include "core/device/clock.h"
#include "core/device/command_items.h"
#include "core/device/vantor.h"
#include "core/image/address.h"
#include "core/image/counts.h"
#include "core/image/element.h"
#include "core/image/haltech_profile.h"

namespace {

using namespace item;

// The function tables travel as eight records of table A in two groups (6 + 2) and then
// four records of table B: a 4-byte field of each, payload[4 * i].
template <typename Field> void ForEachFunctionRecord(SVantor_Flash& image, Field field)
{
    // Table A fills payload bytes 0..31 and table B 32..47, so record 2 of table B sits at 32 + 4
    // * 2 = 40. GetLED relies on byte 48 being the first one free.
    for (int i = 0; i < 8; ++i)
        field(image.function_a[i].colour_a, image.function_a[i].colour_b, 4 * i);
    for (int i = 0; i < 4; ++i)
        field(image.function_b[i].colour_a, image.function_b[i].colour_b, 32 + 4 * i);
}

// Turns the 0-based chunk into the 1-based place shown to the user: chunk 0 becomes 1 of 7.
LinkAbout Chunk(LinkItem item, int chunk)
{
    return {item, chunk + 1, kRpmChunks};
}

}  // namespace

// Drains the queue, then sends one request and leaves the waiting to AwaitReply. Without an
// argument, arg32b is left as it stands in out_report.
LinkResult CVantor::Request(std::uint8_t command, std::uint8_t subcommand, std::optional<std::uint32_t> arg32b)
{
    // Reports that queued up before the request would crowd its reply out of the queue.
    if (!Drain())
        return LinkResult::Failed(LinkResult::Kind::read_failed, Failure());
    // Held until Write returns, so the command, the subcommand and the argument go out together
    // and no other sender's fields mix in.
    auto report = LockReport();
    out_report.command = command;
    out_report.subcommand = subcommand;
    if (arg32b)
        out_report.arg32b = *arg32b;
    return Write();
}

// Reads reports until one matches and leaves it in in_report for the caller to copy. Reports that
// do not match are dropped, and after kReplyLimit of them it gives up. A read that yields nothing
// ends the wait as held, not as gave_up.
CVantor::Wait CVantor::AwaitReply(std::uint8_t command, std::uint8_t subcommand,
                                  std::optional<std::uint32_t> arg32b)
{
    for (int passed = 0; passed < kReplyLimit; ++passed) {
        switch (ReadReport(std::nullopt)) {
        case ReadResult::report:
            break;
        case ReadResult::none:
            return Wait::held;
        case ReadResult::failed:
            return Wait::failed;
        }
        // The argument is compared only when the caller gave one: a reply for name 3 is passed
        // over while name 2 is awaited, whereas GetHLED leaves it out to accept whichever part
        // comes next.
        if (in_report.command == command && in_report.subcommand == subcommand &&
            (!arg32b || in_report.arg32b == *arg32b)) {
            replied = true;
            return Wait::reply;
        }
    }
    return Wait::gave_up;
}

// Returns a copy made under the lock, so the caller's text stays intact when failure_ is set again
// later.
std::string CVantor::Failure()
{
    const std::lock_guard io(io_mutex_);
    return failure_;
}

// Turns the outcome of a wait into a LinkResult. Only a failed read carries the failure text; held
// leaves the switch and takes the return at the end.
LinkResult CVantor::Waited(Wait wait)
{
    switch (wait) {
    case Wait::reply:
        return LinkResult::Done();
    case Wait::gave_up:
        return LinkResult::Failed(LinkResult::Kind::no_answer);
    case Wait::failed:
        return LinkResult::Failed(LinkResult::Kind::read_failed, Failure());
    case Wait::held:
        break;
    }
    return LinkResult::Failed(LinkResult::Kind::held);
}

// The whole exchange behind the single-reply reads: claim the reading side, request, wait, then
// run store on the payload. Any failure returns before store runs, so the image fields keep their
// old values.
template <typename Store>
LinkResult CVantor::ReadItem(LinkAbout what, std::uint8_t command, std::uint8_t subcommand,
                             std::optional<std::uint32_t> arg32b, Store store)
{
    // Kept until the function returns, so it covers the request, the wait and the copy out of
    // in_report.
    const auto consumer = Consume();
    if (!consumer)
        return LinkResult::Failed(LinkResult::Kind::held).About(what);
    if (LinkResult sent = Request(command, subcommand, arg32b); !sent)
        return std::move(sent).About(what);
    if (LinkResult answer = Waited(AwaitReply(command, subcommand, arg32b)); !answer)
        return std::move(answer).About(what);
    // Locked only once the reply is in, so the image stays free for others during the wait. Store
    // runs under this lock and must not take it again.
    const auto image = LockImage();
    store(in_report.payload);
    return LinkResult::Done();
}

// The shared path of the writes: fill puts the item's fields into out_report, and Write sends it
// without awaiting a reply. Fill runs with both the report and the image locked, so it may read
// image_ directly.
template <typename Fill> LinkResult CVantor::Send(LinkAbout what, std::uint8_t subcommand, Fill fill)
{
    auto report = LockReport();
    {
        // The image is locked after the report and released before Write, so a slow transfer does
        // not hold it up. Keep this order: no function here takes the report lock while holding
        // the image, which would risk a deadlock.
        const auto image = LockImage();
        out_report.command = kWrite;
        out_report.subcommand = subcommand;
        fill(out_report);
    }
    return Write().About(what);
}

// Reads the function colours in two exchanges under one claim on the reading side. If the second
// fails, the A colours and brightnesses from the first stay in the image. brightness_read is set
// to true after the first and is not cleared here, so the caller must start it at false.
LinkResult CVantor::GetLED(bool* brightness_read)
{
    const LinkAbout first{LinkItem::function_colours_request};
    const auto consumer = Consume();
    if (!consumer)
        return LinkResult::Failed(LinkResult::Kind::held).About(first);
    if (LinkResult sent = Request(kRead, kLedColourA); !sent)
        return std::move(sent).About(first);
    if (LinkResult answer = Waited(AwaitReply(kRead, kLedColourA)); !answer)
        return std::move(answer).About(first);
    {
        const auto image = LockImage();
        ForEachFunctionRecord(image_, [&](SLedData& colour_a, SLedData&, int at) {
            std::memcpy(&colour_a, in_report.payload + at, sizeof colour_a);
        });
        // The twelve colour records take 12 * 4 = 48 bytes, which puts the two brightnesses at 48
        // and 49.
        image_.led_brightness = in_report.payload[48];
        image_.button_brightness = in_report.payload[49];
    }
    if (brightness_read)
        *brightness_read = true;

    const LinkAbout second{LinkItem::second_function_colours_request};
    LinkResult sent;
    {
        auto report = LockReport();
        // Only the item changes; the group is set again in case a write came in between.
        out_report.command = kRead;
        out_report.subcommand = kLedColourB;
        sent = Write();
    }
    if (!sent)
        return std::move(sent).About(second);
    if (LinkResult answer = Waited(AwaitReply(kRead, kLedColourB)); !answer)
        return std::move(answer).About(second);
    // Taken again for the second half, since the first lock ended before the second request went
    // out. Between the two, others can see new A colours beside old B colours.
    const auto image = LockImage();
    ForEachFunctionRecord(image_, [&](SLedData&, SLedData& colour_b, int at) {
        std::memcpy(&colour_b, in_report.payload + at, sizeof colour_b);
    });
    return LinkResult::Done();
}

// One reply brings all four function tables, in an order of its own: table A, then d, c and last
// table B.
LinkResult CVantor::GetFunction()
{
    return ReadItem({LinkItem::function_tables_request}, kRead, kFunction, {},
                    [this](const std::uint8_t* payload) {
                        // Table A takes bytes 0..31, d 32..33, c 34..37 and table B 38..45. Unlike
                        // the colours, table B has 2 bytes a record here, so its record 3 is at 38
                        // + 2 * 3 = 44.
                        for (int i = 0; i < 8; ++i)
                            std::memcpy(image_.function_a[i].function, payload + 4 * i, 4);
                        std::memcpy(image_.function_d, payload + 32, 2);
                        std::memcpy(image_.function_c, payload + 34, 4);
                        for (int i = 0; i < 4; ++i)
                            std::memcpy(image_.function_b[i].function, payload + 38 + 2 * i, 2);
                    });
}

// Sends one of the two brightnesses from the image: mode 1 the LED brightness, mode 0 the button
// brightness. Any other mode is refused before a report is touched.
LinkResult CVantor::SetBrightness(int mode)
{
    if (mode != 0 && mode != 1)
        return LinkResult::Failed(LinkResult::Kind::invalid).About({LinkItem::brightness});
    return Send({LinkItem::brightness}, kBrightness, [&](HidData_t& out) {
        out.arg16 = static_cast<std::uint16_t>(mode);
        out.payload[0] = mode == 1 ? image_.led_brightness : image_.button_brightness;
    });
}

LinkResult CVantor::GetCar()
{
    return ReadItem({LinkItem::car_request}, kRead, kCar, {},
                    [this](const std::uint8_t* payload) { image_.car = payload[0]; });
}

// Sends the argument, not image_.car, and leaves the image as it is. Only the low 8 bits of index
// travel.
LinkResult CVantor::SetCar(int index)
{
    return Send({LinkItem::car}, kCar, [&](HidData_t& out) { out.payload[0] = static_cast<std::uint8_t>(index); });
}

LinkResult CVantor::GetName(int index)
{
    // Checked first because index also picks the row of image_.names that the reply is copied
    // into.
    if (index < 0 || index >= kNames)
        return LinkResult::Failed(LinkResult::Kind::invalid).About({LinkItem::name_request});
    // The index goes out in arg32b and must come back in the reply, so a late answer for another
    // name is not stored in this row.
    return ReadItem({LinkItem::name_request}, kRead, kName, static_cast<std::uint32_t>(index),
                    [&](const std::uint8_t* payload) { std::memcpy(image_.names[index], payload, kNameBytes); });
}

// Sends the name as it stands in the image, so an edit has to be stored there before the call.
LinkResult CVantor::SetName(int index)
{
    if (index < 0 || index >= kNames)
        return LinkResult::Failed(LinkResult::Kind::invalid).About({LinkItem::name});
    return Send({LinkItem::name}, kName, [&](HidData_t& out) {
        out.arg32b = static_cast<std::uint32_t>(index);
        std::memcpy(out.payload, image_.names[index], kNameBytes);
    });
}

LinkResult CVantor::GetCan()
{
    return ReadItem({LinkItem::can_request}, kRead, kCan, {},
                    [this](const std::uint8_t* payload) { image_.can = payload[0]; });
}

// Like SetCar, sends the low byte of the argument and leaves image_.can alone.
LinkResult CVantor::SetCAN(int index)
{
    return Send({LinkItem::can_setting}, kCan,
                [&](HidData_t& out) { out.payload[0] = static_cast<std::uint8_t>(index); });
}

// Reads one chunk of the map; the whole map takes a call for each index 0..6, and a failed chunk
// leaves its own entries unchanged.
LinkResult CVantor::GetRpm(int index)
{
    if (index < 0 || index >= kRpmChunks)
        return LinkResult::Failed(LinkResult::Kind::invalid).About(Chunk(LinkItem::rpm_map_request, index));
    return ReadItem(Chunk(LinkItem::rpm_map_request, index), kRead, kRpmMap, static_cast<std::uint32_t>(index),
                    [&](const std::uint8_t* payload) {
                        // Chunk 1 fills entries 13..25. The last, chunk 6, starts at 13 * 6 = 78
                        // and copies 12 colours, ending exactly at entry 89; a fixed 13 would
                        // write past the map.
                        std::memcpy(&image_.rpm_map[kRpmChunkColours * index], payload,
                                    sizeof(SLedData) * RpmChunkColours(index));
                    });
}

LinkResult CVantor::SetRpm(int index)
{
    if (index < 0 || index >= kRpmChunks)
        return LinkResult::Failed(LinkResult::Kind::invalid).About(Chunk(LinkItem::rpm_map_chunk, index));
    return Send(Chunk(LinkItem::rpm_map_chunk, index), kRpmMap, [&](HidData_t& out) {
        out.arg32b = static_cast<std::uint32_t>(index);
        // The same slice as in GetRpm, so a chunk read and written back lands on the same entries.
        std::memcpy(out.payload, &image_.rpm_map[kRpmChunkColours * index],
                    sizeof(SLedData) * RpmChunkColours(index));
    });
}

LinkResult CVantor::GetRpmInterval()
{
    return ReadItem({LinkItem::rpm_thresholds_request}, kRead, kRpmInterval, {},
                    [this](const std::uint8_t* payload) {
                        // The 20 bytes are copied raw at the field's offset in the image, while
                        // byte 20 has a field of its own. SetRpmInterval must keep the same split.
                        std::memcpy(ImageBytes(image_) + offsetof(SVantor_Flash, rpm_interval), payload, 20);
                        image_.rpm_interval_extra = payload[20];
                    });
}

LinkResult CVantor::SetRpmInterval()
{
    return Send({LinkItem::rpm_thresholds}, kRpmInterval, [&](HidData_t& out) {
        std::memcpy(out.payload, ImageBytes(image_) + offsetof(SVantor_Flash, rpm_interval), 20);
        out.payload[20] = image_.rpm_interval_extra;
    });
}

LinkResult CVantor::GetUserNameBlock()
{
    // The length comes from the image field, so resizing user_name changes how much of the payload
    // is taken here and sent in SetUserName.
    return ReadItem({LinkItem::owner_name_request}, kRead, kUserName, {}, [this](const std::uint8_t* payload) {
        std::memcpy(image_.factory.user_name, payload, sizeof image_.factory.user_name);
    });
}

LinkResult CVantor::SetUserName()
{
    return Send({LinkItem::owner_name}, kUserName, [&](HidData_t& out) {
        std::memcpy(out.payload, image_.factory.user_name, sizeof image_.factory.user_name);
    });
}

LinkResult CVantor::GetDistributor()
{
    return ReadItem({LinkItem::distributor_request}, kRead, kDistributor, {}, [this](const std::uint8_t* payload) {
        std::memcpy(image_.factory.distributor_name, payload, sizeof image_.factory.distributor_name);
    });
}

LinkResult CVantor::SetDistributor()
{
    return Send({LinkItem::distributor}, kDistributor, [&](HidData_t& out) {
        std::memcpy(out.payload, image_.factory.distributor_name, sizeof image_.factory.distributor_name);
    });
}

LinkResult CVantor::GetKeilReset()
{
    return ReadItem({LinkItem::power_up_lock_request}, kRead, kKeilReset, {},
                    [this](const std::uint8_t* payload) { image_.keil_reset = payload[0]; });
}

// Takes its value from the image, unlike SetCar or SetHMode, so image_.keil_reset has to be set
// before the call.
LinkResult CVantor::SetKeilReset()
{
    return Send({LinkItem::power_up_lock}, kKeilReset,
                [&](HidData_t& out) { out.payload[0] = image_.keil_reset; });
}

LinkResult CVantor::GetKey()
{
    // One byte for each button in order; the extra keys follow directly, from payload[kButtons].
    return ReadItem({LinkItem::keys_request}, kRead, kKey, {}, [this](const std::uint8_t* payload) {
        for (int k = 0; k < kButtons; ++k)
            image_.haltech.button[k].key = payload[k];
        std::memcpy(image_.haltech.key_extra, payload + kButtons, sizeof image_.haltech.key_extra);
    });
}

// The parameters are not in wire order: index goes into arg16, keyboard_id into payload[0] and
// function into payload[1]. The image is not updated.
LinkResult CVantor::SetKey(int function, int index, int keyboard_id)
{
    return Send({LinkItem::key}, kKey, [&](HidData_t& out) {
        out.arg16 = static_cast<std::uint16_t>(index);
        out.payload[0] = static_cast<std::uint8_t>(keyboard_id);
        out.payload[1] = static_cast<std::uint8_t>(function);
    });
}

// Sends one request and collects up to three replies in any order, storing each part as it comes.
// A missing or odd part does not stop the others from being kept. On a failed or held wait it
// returns at once, with arrived left unwritten and the parts stored so far still in the image.
LinkResult CVantor::GetHLED(HledParts* arrived)
{
    const LinkAbout what{LinkItem::led_colours_request};
    const auto consumer = Consume();
    if (!consumer)
        return LinkResult::Failed(LinkResult::Kind::held).About(what);
    if (LinkResult sent = Request(kRead, kHled); !sent)
        return std::move(sent).About(what);
    // Copies the full colour sets of count buttons, starting at button first. The caller must hold
    // the image lock.
    const auto copy_buttons = [this](const std::uint8_t* from, int first, int count) {
        for (int k = 0; k < count; ++k)
            std::memcpy(image_.haltech.button[first + k].led, from + sizeof(SHButtonData::led) * k,
                        sizeof(SHButtonData::led));
    };
    HledParts came{};
    LinkResult result;
    // One request, three replies; each carries its part number in arg32b.
    for (int wait = 0; wait < kHledParts; ++wait) {
        // No argument is given to match, so any part is accepted. Each reply uses up one wait,
        // even a repeated one: parts 0, 0, 2 end the loop with part 1 missing.
        const Wait waited = AwaitReply(kRead, kHled);
        if (waited == Wait::failed || waited == Wait::held)
            return Waited(waited).About(what);
        if (waited == Wait::gave_up)
            continue;
        const std::uint32_t part = in_report.arg32b;
        // Must come before part is used as an index into came. The error is kept while the
        // remaining waits go on.
        if (part >= kHledParts) {
            result = LinkResult::Failed(LinkResult::Kind::bad_reply).About(what);
            continue;
        }
        came[part] = true;
        const auto image = LockImage();
        const std::uint8_t* payload = in_report.payload;
        switch (part) {
        case 0:
            // Three buttons fill bytes 0..47, and the 4 bytes left of the 52 hold button 3's first
            // colour. Part 1 brings that colour again with the rest of button 3, so either part is
            // enough for it.
            copy_buttons(payload, 0, 3);
            std::memcpy(&image_.haltech.button[3].led[0], payload + 48, sizeof(SLedData));
            break;
        case 1:
            copy_buttons(payload, 3, 3);
            std::memcpy(&image_.haltech.button[6].led[0], payload + 48, sizeof(SLedData));
            break;
        default:
            // Only two buttons are left, so the extra LEDs start at 2 * 16 = 32.
            copy_buttons(payload, 6, 2);
            std::memcpy(image_.haltech.extra_led, payload + 32, sizeof image_.haltech.extra_led);
            break;
        }
    }
    if (arrived)
        *arrived = came;
    // Reports the first missing part only, counted from 1: a lost part 1 reads as 2 of 3. An
    // earlier bad_reply is not overwritten, because result is then already a failure.
    for (int part = 0; part < kHledParts; ++part) {
        if (!came[part] && result)
            result = LinkResult::Failed(LinkResult::Kind::no_answer)
                         .About({LinkItem::led_colours_reply, part + 1, kHledParts});
    }
    return result;
}

LinkResult CVantor::SetHLED(int index, int led_mode)
{
    // Null means that the index and mode name no colour. The pointer leads into image_, and the
    // colour itself is read in fill, under the image lock, so the value sent is the current one.
    const SLedData* colour = HledColour(image_, index, led_mode);
    if (!colour)
        return LinkResult::Failed(LinkResult::Kind::invalid).About({LinkItem::led_colour});
    return Send({LinkItem::led_colour}, kHled, [&](HidData_t& out) {
        out.arg16 = static_cast<std::uint16_t>(index);
        out.arg32a = static_cast<std::uint32_t>(led_mode);
        std::memcpy(out.payload, colour, sizeof *colour);
    });
}

LinkResult CVantor::GetHEffect()
{
    // Covers only the first kReadEffectButtons buttons, kEffectModes bytes each, so button k
    // starts at kEffectModes * k.
    return ReadItem({LinkItem::blink_effects_request}, kRead, kHEffect, {}, [this](const std::uint8_t* payload) {
        for (int k = 0; k < kReadEffectButtons; ++k)
            std::memcpy(image_.haltech.button[k].effect, payload + kEffectModes * k, kEffectModes);
    });
}

// Mode goes into payload[0] and effect into payload[1], the reverse of the parameter order; index
// picks the target through arg16.
LinkResult CVantor::SetHEffect(int effect, int index, int mode)
{
    return Send({LinkItem::blink_effect}, kHEffect, [&](HidData_t& out) {
        out.arg16 = static_cast<std::uint16_t>(index);
        out.payload[0] = static_cast<std::uint8_t>(mode);
        out.payload[1] = static_cast<std::uint8_t>(effect);
    });
}

LinkResult CVantor::GetHMode()
{
    return ReadItem({LinkItem::keypad_mode_request}, kRead, kHMode, {},
                    [this](const std::uint8_t* payload) { image_.haltech.hmode = payload[0]; });
}

LinkResult CVantor::SetHMode(int index)
{
    return Send({LinkItem::keypad_mode}, kHMode,
                [&](HidData_t& out) { out.payload[0] = static_cast<std::uint8_t>(index); });
}

LinkResult CVantor::GetHaltechEnable()
{
    return ReadItem({LinkItem::haltech_switch_request}, kRead, kHaltechEnable, {},
                    [this](const std::uint8_t* payload) { image_.haltech.haltech_enable = payload[0]; });
}

LinkResult CVantor::SetHaltechEnable(int index)
{
    return Send({LinkItem::haltech_switch}, kHaltechEnable,
                [&](HidData_t& out) { out.payload[0] = static_cast<std::uint8_t>(index); });
}

LinkResult CVantor::GetID()
{
    // The item number equals that of kLedColourA, so only the group kIdentify tells the two
    // replies apart; AwaitReply compares both.
    return ReadItem({LinkItem::identification_request}, kIdentify, kDeviceId, {},
                    [this](const std::uint8_t* payload) {
                        std::memcpy(ImageBytes(image_) + offsetof(SVantor_Flash, device_id), payload, 2);
                    });
}

// Writes the whole Haltech profile one item at a time: button keys, rotary positions, extra LEDs,
// button LEDs, then the keypad mode. The first failure ends it, and what was already sent or put
// into the image is not rolled back.
LinkResult CVantor::SetHaltechAll()
{
    constexpr int kExtraLedMode = 12;
    // Has to match the loops below, with the 1 for the closing mode write; otherwise the place in
    // a failure message is wrong.
    constexpr int kWrites =
        kButtons + kRotarySwitches * kRotaryPositions + kExtraLeds + kLedButtons * kLedModes + 1;
    int written = 0;
    // Every write names its place in the sequence, so a failure says how far it got.
    const auto sent = [&](LinkResult result, std::uint32_t pause_ms) {
        // Counted before the result is labelled, so the first write is number 1 and a failing
        // write reports its own place. The pause follows failed writes as well.
        ++written;
        TheClock().SleepMs(pause_ms);
        return std::move(result).About({LinkItem::haltech_reset_write, written, kWrites});
    };
    for (int i = 0; i < kButtons; ++i) {
        if (LinkResult result = sent(SetKey(i, kFirstButton + i, 0), kKeyPauseMs); !result)
            return result;
    }
    for (int j = 0; j < kRotarySwitches * kRotaryPositions; ++j) {
        if (LinkResult result = sent(SetKey(j, kLeftRotarySwitch, j), kKeyPauseMs); !result)
            return result;
    }
    for (int e = 0; e < kExtraLeds; ++e) {
        {
            // SetHLED sends the colour from the image, so white is stored first. The lock ends
            // before the call because Send takes it itself.
            const auto image = LockImage();
            image_.haltech.extra_led[e] = kProfileWhite;
        }
        if (LinkResult result = sent(SetHLED(*LedNumber(kFirstExtraLed + e), kExtraLedMode), kLedPauseMs); !result)
            return result;
    }
    {
        // All button colours are put into the image in one step, and the loops then send them
        // button by button, mode by mode.
        const auto image = LockImage();
        ApplyProfileButtonLeds(image_);
    }
    for (int k = 0; k < kLedButtons; ++k) {
        for (int m = 0; m < kLedModes; ++m) {
            if (LinkResult result = sent(SetHLED(k, m), kLedPauseMs); !result)
                return result;
        }
    }
    {
        const auto image = LockImage();
        // SetHMode sends only its argument, so the image is set to the same 0 here to stay in step
        // with the hub.
        image_.haltech.hmode = 0;
    }
    return sent(SetHMode(0), kSettingPauseMs);
}
