/*
 * Applies a setup to the image, sends it to the hub on a thread of its own and reads it back to
 * compare. The caller starts a load and polls for the result; taking it joins the thread, and
 * until then a further start is refused.
 */
#include "setup/setup_load.h"

#include "app/link_worker.h"
#include "device/vantor.h"
#include "setup/setup_items.h"

#include <utility>

CSetupLoad::CSetupLoad(CVantor& link, SVantor_Flash& image) : link_(link), image_(image)
{}

CSetupLoad::~CSetupLoad()
{
    Stop();
}

bool CSetupLoad::Start(const SVantor_Flash& setup)
{
    if (thread_.joinable() || !link_.opened)
        return false;
    ApplySetup(setup, image_);
    std::vector<SetupStep> plan = SetupPlan(image_);
    sent_ = 0;
    total_ = static_cast<int>(plan.size());
    stop_ = false;
    done_ = false;
    // The thread gets its own copy of the image, so what was meant to be sent is still there to
    // compare with image_ after the read-back.
    thread_ = std::thread(&CSetupLoad::Run, this, std::move(plan), image_);
    return true;
}

void CSetupLoad::Run(std::vector<SetupStep> plan, SVantor_Flash sent)
{
    using Outcome = SetupLoadResult::Outcome;
    if (!RunSetupPlan(link_, plan, sent_, stop_)) {
        result_ = {stop_ ? Outcome::stopped : Outcome::unplugged, {}, {}};
    } else {
        ConfigurationAnswers answers;
        {
            // The check reads like the worker's full read, so the worker stands aside.
            const auto lease = link_.TakeHub();
            if (!stop_)
                answers = ReadConfiguration(link_);
        }
        // Tested before `opened`, so a stop during the read counts as stopped even if the hub has
        // gone too.
        if (stop_) {
            result_ = {Outcome::stopped, {}, {}};
        } else if (!link_.opened) {
            result_ = {Outcome::unplugged, {}, {}};
        } else {
            ItemCheck check = CheckItems(sent, image_, answers);
            result_ = {Outcome::checked, std::move(check.differing), std::move(check.unread)};
        }
    }
    done_ = true;
}

std::optional<SetupLoadResult> CSetupLoad::TakeResult()
{
    if (!thread_.joinable() || !done_)
        return std::nullopt;
    thread_.join();
    return result_;
}

void CSetupLoad::Stop()
{
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
}
