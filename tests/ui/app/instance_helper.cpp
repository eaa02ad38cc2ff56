// Stands in for a studio instance in the single-instance test, so that no real studio
// is ever started or ended by a test run. It takes over the name of its program, user
// and session as the studio does, prints "started" or "refused", and then:
//   newer            ends
//   older            answers newer instances until one asks it to quit, then prints
//                    "quit" and ends
//   older-updating   the same, as an instance in a firmware update: it refuses, and
//                    prints "raised" for each newer one it refused
//   older-offering   as older, with a firmware update offered and nothing sent: it quits
//   hung             never answers
// A number after the mode is how long it waits for an older instance's answer, in ms.
#include "core/device/vantor.h"
#include "core/firmware/hub_set_up.h"
#include "core/firmware/update_flow.h"
#include "ui/app/instance_hand_over.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode != "newer" && mode != "older" && mode != "older-updating" && mode != "older-offering" &&
        mode != "hung")
        return 2;
    const int answer_wait_ms = argc > 2 ? std::atoi(argv[2]) : CInstanceHandOver::kAnswerWaitMs;
    // The studio's rule for its firmware dialog: an update under way holds the studio, an
    // offer does not.
    CHubSetUp set_up(vantor, [](const CHubSetUp::Step&) {});
    CUpdateFlow offer(vantor, "files", set_up);
    const bool updating = mode == "older-updating";
    CInstanceHandOver hand_over(InstanceServerName(), [&] { return updating || offer.UnderWay(); });
    QObject::connect(&hand_over, &CInstanceHandOver::Refused, [] {
        std::puts("raised");
        std::fflush(stdout);
    });
    if (hand_over.TakeOver(answer_wait_ms) == CInstanceHandOver::Outcome::other_is_updating) {
        std::puts("refused");
        return 0;
    }
    std::puts("started");
    std::fflush(stdout);
    if (mode == "hung") {
        pause();
    } else if (mode != "newer") {
        const int status = QCoreApplication::exec();
        std::puts("quit");
        return status;
    }
    return 0;
}
