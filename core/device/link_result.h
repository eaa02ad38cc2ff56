#pragma once
// What one exchange with the hub came to, with what it was about, so a caller can act on
// it and a user can be told in plain words: "no answer to RPM map request 3 of 7", "the
// key could not be sent: Connection timed out".
#include <string>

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
    // What the exchange carried, as a user reads it: "the keys", "RPM map request 3 of 7".
    std::string item;
    // The system's words for a failed transfer, when it gave any.
    std::string reason;

    static LinkResult Done() { return {}; }
    static LinkResult Failed(Kind kind, std::string reason = {}) { return {kind, {}, std::move(reason)}; }

    bool Ok() const { return kind == Kind::done; }
    explicit operator bool() const { return Ok(); }
    // The same result, about `what` unless it names something already.
    LinkResult About(std::string what) &&;
    // One sentence without a full stop, lower case first: "no answer to the keys request".
    std::string Text() const;
};
