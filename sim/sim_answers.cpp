/*
 * Decides what the simulated hub does with one report that reached it at `at`, in microseconds.
 * Firmware commands go to the configured handler, writes change the image without a reply, and
 * other commands are answered from the image after the configured delay.
 */
#include "sim/sim_protocol.h"
#include "sim/sim_state.h"

void SimHub::State::Answer(const HidData_t& request, std::uint64_t at)
{
    const std::uint16_t code = SimCode(request.command, request.subcommand);
    if (request.command == kFirmware) {
        if (!config.firmware)
            return;
        const SimFirmwareAnswer answer = config.firmware(request);
        const std::uint64_t reply_at = at + std::uint64_t{config.reply_delay_ms} * kUsPerMs;
        for (const auto& reply : answer.replies)
            Send(reply_at, reply);
        if (answer.release)
            config.release = *answer.release;
        if (answer.restart) {
            Unplug();
            // The restart counts from the request's arrival, not from the replies.
            replug_at_us = at + std::uint64_t{config.restart_ms} * kUsPerMs;
        }
        return;
    }
    if (request.command == kWrite) {
        SimApplyWrite(config.image, request);
        return;
    }
    // A silenced command gets no strays either.
    if (config.silent.count(code))
        return;
    std::uint64_t delay = config.reply_delay_ms;
    if (const auto extra = config.delay_ms.find(code); extra != config.delay_ms.end())
        delay += extra->second;
    // A general delay of 2 ms and 5 ms extra for this command put the reply 7 ms after `at`.
    const std::uint64_t reply_at = at + delay * kUsPerMs;
    if (const auto strays = config.stray_before.find(code); strays != config.stray_before.end()) {
        for (const auto& stray : strays->second)
            Send(reply_at, stray);
    }
    for (const auto& reply : SimAnswerRead(config.image, request, config.hled_parts))
        Send(reply_at, reply);
}
