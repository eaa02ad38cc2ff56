#pragma once
// What one exchange with the hub came to, with what it was about, so a caller can act on
// it and a user can be told in plain words: "no answer to RPM map request 3 of 7", "the
// key could not be sent: Connection timed out".
#include <string>

// What an exchange carried: a request for a setting, a write of one, a reply, or a step of
// a longer course.
enum class LinkItem {
    hub,  // nothing more precise is known
    function_colours_request,
    second_function_colours_request,
    function_tables_request,
    brightness,
    car_request,
    car,
    name_request,
    name,
    can_request,
    can_setting,
    rpm_map_request,  // counted
    rpm_map_chunk,    // counted
    rpm_thresholds_request,
    rpm_thresholds,
    owner_name_request,
    owner_name,
    distributor_request,
    distributor,
    power_up_lock_request,
    power_up_lock,
    keys_request,
    key,
    led_colours_request,
    led_colours_reply,  // counted
    led_colour,
    blink_effects_request,
    blink_effect,
    keypad_mode_request,
    keypad_mode,
    haltech_switch_request,
    haltech_switch,
    identification_request,
    haltech_reset_write,  // counted
    rest_of_setup,
    set_up_after_update,
};

struct LinkAbout {
    LinkItem item = LinkItem::hub;
    // For a counted item: which one, from 1, of how many.
    int number = 0;
    int count = 0;

    bool operator==(const LinkAbout&) const = default;
};

// What `about` names, as the log and vantorctl say it: "the keys request", "RPM map
// request 3 of 7".
std::string LinkAboutText(const LinkAbout& about);

struct LinkResult {
    enum class Kind {
        done,
        // No hub was open when the exchange began.
        no_hub,
        // The report did not go out; the link is closed since.
        write_failed,
        // Waiting for the reply, the link failed (the hub went away); it is closed since.
        read_failed,
        // The hub sent other reports and never this one's reply.
        no_answer,
        // The reply came but cannot be what was asked for.
        bad_reply,
        // Another thread took the hub meanwhile (a firmware update, a setup load, closing).
        held,
        // Nothing was sent: the request names nothing the hub has (a chunk or mode out of range).
        invalid,
    };

    Kind kind = Kind::done;
    // What the exchange carried; the hub itself until a command says more.
    LinkAbout about;
    // The system's words for a failed transfer, when it gave any.
    std::string reason;

    static LinkResult Done() { return {}; }
    static LinkResult Failed(Kind kind, std::string reason = {}) { return {kind, {}, std::move(reason)}; }

    bool Ok() const { return kind == Kind::done; }
    explicit operator bool() const { return Ok(); }
    // The same result, about `what` unless it names something already.
    LinkResult About(LinkAbout what) &&;
    // One sentence without a full stop, lower case first, for the log and vantorctl: "no
    // answer to the keys request".
    std::string Text() const;
};
