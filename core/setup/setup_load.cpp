/*
 * Sends a setup to the hub on a thread of its own, then reads the settings back to compare them.
 * Both ways to start end in Begin, which changes the image, builds the plan from the result and
 * starts Run; Run sends the plan, reads back and fills result_, setting done_ last. The caller
 * polls TakeResult, which joins the thread once done_ is set. Until that or Stop has joined it, a
 * further start is refused, so Begin does not rewrite members that Run is using. The counters and
 * flags both threads touch meanwhile are atomic.
 */
#include "core/setup/setup_load.h"

#include "core/device/image_access.h"
#include "core/device/read_sequences.h"
#include "core/device/vantor.h"
#include "core/edit/edits.h"
#include "core/edit/setup_items.h"
#include "core/log/log.h"

#include <algorithm>
#include <cstring>
#include <utility>

CSetupLoad::CSetupLoad(CEdits& edits) : edits_(edits)
{}

CSetupLoad::~CSetupLoad()
{
    // A std::thread still joinable when destroyed ends the program, so the load is stopped and
    // joined first.
    Stop();
}

bool CSetupLoad::Start(const SVantor_Flash& setup)
{
    if (thread_.joinable() || !edits_.Link().opened)
        return false;
    Begin(setup, false);
    return true;
}

CSetupLoad::Apply CSetupLoad::StartDifferences(const SVantor_Flash& setup)
{
    if (thread_.joinable() || !edits_.Link().opened)
        return Apply::refused;
    const SVantor_Flash held = ImageCopy(edits_.Link(), edits_.Image());
    // The setup is tried on a copy first, so when no planned stretch differs, the image, Record
    // and CutShort stay as they were.
    SVantor_Flash wanted = held;
    ::ApplySetup(setup, wanted);
    ApplyOwner(setup, wanted);
    if (DifferencePlan(held, wanted).empty())
        return Apply::nothing_to_send;
    Begin(setup, true);
    return Apply::started;
}

void CSetupLoad::Begin(const SVantor_Flash& setup, bool only_differences)
{
    cut_short_.reset();
    started_.before = ImageCopy(edits_.Link(), edits_.Image());
    // Runs on the caller's thread before ApplySetup touches the image, and has returned before the
    // first write goes out.
    if (before_send)
        before_send(started_.before);
    record_ = edits_.ApplySetup(
        setup, only_differences ? CEdits::SetupParts::settings_and_owner : CEdits::SetupParts::settings);
    // The plan, the check and CutShort all use the image as it stands after the edit, not `setup`
    // itself.
    const SVantor_Flash sent = ImageCopy(edits_.Link(), edits_.Image());
    started_.setup = sent;
    started_.hub = edits_.Pending().Hub();
    std::vector<SetupStep> plan = only_differences ? DifferencePlan(started_.before, sent) : SetupPlan(sent);
    checked_.reset();
    if (only_differences)
        checked_ = DifferingSettings(started_.before, sent);
    sent_ = 0;
    read_ = 0;
    read_over_ = false;
    total_ = static_cast<int>(plan.size());
    stop_ = false;
    done_ = false;
    thread_ = std::thread(&CSetupLoad::Run, this, std::move(plan), sent);
}

void CSetupLoad::Run(const std::vector<SetupStep>& plan, SVantor_Flash sent)
{
    using Outcome = SetupLoadResult::Outcome;
    CVantor& link = edits_.Link();
    if (LinkResult plan_run = RunSetupPlan(link, plan, sent_, stop_); !plan_run) {
        if (!stop_)
            Log(LogCategory::setup, LogLevel::warning, "the setup load stopped: " + plan_run.Text());
        result_ = {stop_ ? Outcome::stopped : Outcome::unplugged, {}, {}, std::move(plan_run)};
    } else {
        HubRead read;
        {
            // The check reads like the worker's full read, so the worker stands aside.
            const auto lease = link.TakeHub();
            // A stop that came in before the lease was held skips the read back.
            if (!stop_) {
                read = RunRead(link, edits_.Image(), SettingsRead(), [this](const ReadStep&) { ++read_; });
                read_over_ = true;
            }
        }
        const ConfigurationAnswers& answers = read.answers;
        if (stop_) {
            result_ = {Outcome::stopped, {}, {}};
        } else if (!link.opened) {
            // When the read recorded no failure of its own, the closed link is reported as no_hub.
            result_ = {Outcome::unplugged,
                       {},
                       {},
                       read.failures.empty() ? LinkResult::Failed(LinkResult::Kind::no_hub)
                                             : read.failures.front()};
        } else {
            const auto image = link.LockImage();
            ItemCheck check = CheckItems(sent, edits_.Image(), answers);
            if (checked_) {
                // The owner is compared byte by byte, and only if it was among the differing
                // items; one the hub did not answer for counts as unread, not differing.
                if (const SetupItem& owner = OwnerItem();
                    std::find(checked_->begin(), checked_->end(), owner.name) != checked_->end()) {
                    if (!owner.answered(answers))
                        check.unread.push_back(owner.name);
                    else if (std::memcmp(ImageBytes(sent) + owner.offset,
                                         ImageBytes(edits_.Image()) + owner.offset, owner.size) != 0)
                        check.differing.push_back(owner.name);
                }
                const auto unchecked = [this](const std::string& name) {
                    return std::find(checked_->begin(), checked_->end(), name) == checked_->end();
                };
                std::erase_if(check.differing, unchecked);
                std::erase_if(check.unread, unchecked);
            }
            Log(LogCategory::setup,
                check.differing.empty() && check.unread.empty() ? LogLevel::info : LogLevel::warning,
                "setup loaded: " + std::to_string(check.differing.size()) + " settings differ on the hub, " +
                    std::to_string(check.unread.size()) + " were not answered when read back");
            result_ = {Outcome::checked, std::move(check.differing), std::move(check.unread), {}, answers};
        }
    }
    done_ = true;
}

int CSetupLoad::Percent() const
{
    const int reads = static_cast<int>(SettingsRead().size());
    const int steps = total_ + reads;
    // The read back is told of each step as it begins: the ones before it are done.
    const int read = read_over_ ? reads : std::max(0, read_ - 1);
    // With all 40 steps sent, 10 reads to do and the third just begun, this gives 100 * (40 + 2) /
    // 50 = 84.
    return steps > 0 ? 100 * (sent_ + read) / steps : 0;
}

std::optional<SetupLoadResult> CSetupLoad::TakeResult()
{
    if (!thread_.joinable() || !done_)
        return std::nullopt;
    thread_.join();
    if (result_.outcome == SetupLoadResult::Outcome::unplugged) {
        cut_short_ = started_;
        // A hub lost during the read back leaves `sent` equal to `total`.
        cut_short_->sent = sent_;
        cut_short_->total = total_;
    }
    return result_;
}

void CSetupLoad::Stop()
{
    // The thread is joined without its result being taken, so a later TakeResult returns empty.
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
}
