/*
 * Translates between configuration reports and the flash image. SimAnswerRead builds the replies
 * to a read from the image, and SimApplyWrite puts a write's payload into it. Neither keeps state
 * between calls, and both use the same layouts for names, RPM chunks and intervals, so what is
 * written there reads back unchanged. Requests they do not know, or whose index is out of range,
 * give an empty result or leave the image alone.
 */
#include "sim/sim_protocol.h"

#include <algorithm>
#include <cstring>

#include "core/device/command_items.h"

namespace {

// Everything but the code starts at zero, so unused payload bytes go out as 0. The request's index
// is not copied; items that have one set arg32b themselves.
HidData_t Reply(const HidData_t& request)
{
    HidData_t reply{};
    reply.command = request.command;
    reply.subcommand = request.subcommand;
    return reply;
}

// There is no bounds check here: the caller keeps at + length within the payload.
void Put(HidData_t& reply, std::size_t at, const void* from, std::size_t length)
{
    std::memcpy(reply.payload + at, from, length);
}

// Fills bytes 0..47: function_a takes 4 bytes each from 0, function_b from 32, so function_b[2]
// lands at 40. `field` must return a reference into the image, since its address is taken; hence
// the explicit return types of the lambdas passed in.
template <typename Field> void PutFunctionColours(HidData_t& reply, const SVantor_Flash& image, Field field)
{
    for (int i = 0; i < 8; ++i)
        Put(reply, 4 * i, &field(image.function_a[i]), 4);
    for (int i = 0; i < 4; ++i)
        Put(reply, 32 + 4 * i, &field(image.function_b[i]), 4);
}

// A button's four colours take 16 bytes, so parts 0 and 1 hold three whole buttons and, at 48, the
// first colour of the next one. That colour is sent again at the start of the following part:
// button 3's is at 48 in part 0 and at 0 in part 1.
HidData_t HledPart(const SVantor_Flash& image, const HidData_t& request, std::uint32_t part)
{
    HidData_t reply = Reply(request);
    reply.arg32b = part;
    const auto& button = image.haltech.button;
    switch (part) {
    case 0:
        for (int k = 0; k < 3; ++k)
            Put(reply, 16 * k, button[k].led, 16);
        Put(reply, 48, &button[3].led[0], 4);
        break;
    case 1:
        for (int k = 0; k < 3; ++k)
            Put(reply, 16 * k, button[3 + k].led, 16);
        Put(reply, 48, &button[6].led[0], 4);
        break;
    case 2:
        for (int k = 0; k < 2; ++k)
            Put(reply, 16 * k, button[6 + k].led, 16);
        Put(reply, 32, image.haltech.extra_led, 16);
        break;
    default:
        // hled_parts can name a part that does not exist; its reply keeps that number and carries
        // filler instead of colours.
        std::fill_n(reply.payload, kPayloadBytes, 0xEE);
        break;
    }
    return reply;
}

}  // namespace

// An empty result means the hub does not answer. Only kHled gives several replies, one for each
// entry of hled_parts in that order, so a caller can leave parts out, repeat or reorder them.
std::vector<HidData_t> SimAnswerRead(const SVantor_Flash& image, const HidData_t& request,
                                     const std::vector<std::uint32_t>& hled_parts)
{
    const std::uint8_t* bytes = ImageBytes(image);
    HidData_t reply = Reply(request);
    if (request.command == kIdentify) {
        if (request.subcommand != item::kDeviceId)
            return {};
        Put(reply, 0, bytes + offsetof(SVantor_Flash, device_id), 2);
        return {reply};
    }
    if (request.command != kRead)
        return {};
    switch (request.subcommand) {
    case item::kLedColourA:
        PutFunctionColours(reply, image, [](const auto& record) -> const SLedData& { return record.colour_a; });
        reply.payload[48] = image.led_brightness;
        reply.payload[49] = image.button_brightness;
        break;
    case item::kLedColourB:
        PutFunctionColours(reply, image, [](const auto& record) -> const SLedData& { return record.colour_b; });
        break;
    case item::kFunction:
        // The payload order is function_a at 0..31, function_d at 32, function_c at 34 and
        // function_b from 38 in steps of 2, so function_b[3] is at 44.
        for (int i = 0; i < 8; ++i)
            Put(reply, 4 * i, image.function_a[i].function, 4);
        Put(reply, 32, image.function_d, 2);
        Put(reply, 34, image.function_c, 4);
        for (int i = 0; i < 4; ++i)
            Put(reply, 38 + 2 * i, image.function_b[i].function, 2);
        break;
    case item::kCar:
        reply.payload[0] = image.car;
        break;
    case item::kName:
        if (request.arg32b >= 28)
            return {};
        // Echoing the index lets the reader tell which of the 28 names this is.
        reply.arg32b = request.arg32b;
        Put(reply, 0, image.names[request.arg32b], 50);
        break;
    case item::kCan:
        reply.payload[0] = image.can;
        break;
    case item::kRpmMap: {
        if (request.arg32b >= std::uint32_t{kRpmChunks})
            return {};
        const int chunk = static_cast<int>(request.arg32b);
        reply.arg32b = request.arg32b;
        // The chunk's start is a multiple of kRpmChunkColours, while RpmChunkColours gives the
        // number of colours it carries; any rest of the payload stays 0.
        Put(reply, 0, &image.rpm_map[kRpmChunkColours * chunk], sizeof(SLedData) * RpmChunkColours(chunk));
        break;
    }
    case item::kRpmInterval:
        // The 20 bytes are copied by offset as one run, and the extra byte follows at 20.
        Put(reply, 0, bytes + offsetof(SVantor_Flash, rpm_interval), 20);
        reply.payload[20] = image.rpm_interval_extra;
        break;
    case item::kUserName:
        Put(reply, 0, image.factory.user_name, 50);
        break;
    case item::kDistributor:
        Put(reply, 0, image.factory.distributor_name, 50);
        break;
    case item::kKeilReset:
        reply.payload[0] = image.keil_reset;
        break;
    case item::kKey:
        // The ten keys fill bytes 0..9, and key_extra follows at 10..25.
        for (int k = 0; k < 10; ++k)
            reply.payload[k] = image.haltech.button[k].key;
        Put(reply, 10, image.haltech.key_extra, 16);
        break;
    case item::kHled: {
        std::vector<HidData_t> parts;
        for (const std::uint32_t part : hled_parts)
            parts.push_back(HledPart(image, request, part));
        return parts;
    }
    case item::kHEffect:
        // The hub also sends button 5's effects; the studio takes buttons 0..4.
        for (int k = 0; k < 6; ++k)
            Put(reply, 3 * k, image.haltech.button[k].effect, 3);
        break;
    case item::kHMode:
        reply.payload[0] = image.haltech.hmode;
        break;
    case item::kHaltechEnable:
        reply.payload[0] = image.haltech.haltech_enable;
        break;
    default:
        return {};
    }
    return {reply};
}

// Writes are not answered from here; the effect shows only in the image, and so in later reads.
void SimApplyWrite(SVantor_Flash& image, const HidData_t& request)
{
    if (request.command != kWrite)
        return;
    std::uint8_t* bytes = ImageBytes(image);
    const std::uint8_t* payload = request.payload;
    auto& haltech = image.haltech;
    switch (request.subcommand) {
    case item::kBrightness:
        // arg16 picks the brightness: 1 for the LEDs, 0 for the buttons. Other values change
        // nothing.
        if (request.arg16 == 1)
            image.led_brightness = payload[0];
        else if (request.arg16 == 0)
            image.button_brightness = payload[0];
        break;
    case item::kCar:
        image.car = payload[0];
        break;
    case item::kName:
        if (request.arg32b < 28)
            std::memcpy(image.names[request.arg32b], payload, 50);
        break;
    case item::kCan:
        image.can = payload[0];
        break;
    case item::kRpmMap:
        // The range check comes before the cast and the indexing, so a bad chunk number never
        // reaches the map.
        if (request.arg32b < std::uint32_t{kRpmChunks}) {
            const int chunk = static_cast<int>(request.arg32b);
            std::memcpy(&image.rpm_map[kRpmChunkColours * chunk], payload,
                        sizeof(SLedData) * RpmChunkColours(chunk));
        }
        break;
    case item::kRpmInterval:
        std::memcpy(bytes + offsetof(SVantor_Flash, rpm_interval), payload, 20);
        image.rpm_interval_extra = payload[20];
        break;
    case item::kUserName:
        std::memcpy(image.factory.user_name, payload, 50);
        break;
    case item::kDistributor:
        std::memcpy(image.factory.distributor_name, payload, 50);
        break;
    case item::kKeilReset:
        image.keil_reset = payload[0];
        break;
    case item::kKey:
        // arg16 13..22 stands for buttons 0..9, so 15 sets button[2].key. For 23 and 24 payload[0]
        // is instead the index into key_extra, and both values write to the same 16 entries. The
        // new key is in payload[1] either way.
        if (request.arg16 >= 13 && request.arg16 <= 22)
            haltech.button[request.arg16 - 13].key = payload[1];
        else if ((request.arg16 == 23 || request.arg16 == 24) && payload[0] < 16)
            haltech.key_extra[payload[0]] = payload[1];
        break;
    case item::kHled:
        // One write sets one colour, unlike the read, which sends them in bulk: arg16 is the
        // button and arg32a the colour. From 18 to 21 arg16 selects an extra LED and arg32a is not
        // looked at, so 20 sets extra_led[2].
        if (request.arg16 < 8 && request.arg32a < 4)
            std::memcpy(&haltech.button[request.arg16].led[request.arg32a], payload, 4);
        else if (request.arg16 >= 18 && request.arg16 <= 21)
            std::memcpy(&haltech.extra_led[request.arg16 - 18], payload, 4);
        break;
    case item::kHEffect:
        // Effects count from 1 in the report: arg16 = 4 with payload 2, 7 sets button[4].effect[1]
        // to 7. A payload[0] of 0 is rejected, as it would index before the array.
        if (request.arg16 < 10 && payload[0] >= 1 && payload[0] <= 3)
            haltech.button[request.arg16].effect[payload[0] - 1] = payload[1];
        break;
    case item::kHMode:
        haltech.hmode = payload[0];
        break;
    case item::kHaltechEnable:
        haltech.haltech_enable = payload[0];
        break;
    default:
        break;
    }
}
