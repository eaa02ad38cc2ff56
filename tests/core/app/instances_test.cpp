#include "core/app/instances.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
struct FakeProcess {
    std::string dir;       // the entry's name under the fake /proc
    std::string exe;       // where its exe link points; empty for no link
    std::string uid_line;  // the "Uid:" line of its status; empty for no status file
};

// A /proc-like tree in a temporary folder: per process a status file and an exe link.
class FakeProc {
public:
    FakeProc() : root_(fs::temp_directory_path() / ("fake_proc_" + std::to_string(getpid())))
    {
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    ~FakeProc() { fs::remove_all(root_); }

    void Add(const FakeProcess& process)
    {
        const fs::path dir = root_ / process.dir;
        fs::create_directories(dir);
        if (!process.uid_line.empty())
            std::ofstream(dir / "status") << "Name:\tx\nState:\tS\n" << process.uid_line << "\nGid:\t1000\n";
        if (!process.exe.empty())
            fs::create_symlink(process.exe, dir / "exe");
    }
    const fs::path& Root() const { return root_; }

private:
    fs::path root_;
};
}  // namespace

TEST(ListInstances, FindsTheSameProgramOfTheSameUserButNeverItself)
{
    FakeProc proc;
    const FakeProcess processes[] = {
        {"100", "/opt/vantor/vantor_studio", "Uid:\t1000\t1000\t1000\t1000"},
        {"101", "/home/u/build/bin/vantor_studio", "Uid:\t1000\t1000\t1000\t1000"},      // another copy
        {"102", "/opt/vantor/vantor_studio (deleted)", "Uid:\t1000\t1000\t1000\t1000"},  // rebuilt
        {"200", "/opt/vantor/vantor_studio", "Uid:\t1000\t1000\t1000\t1000"},            // this process
        {"300", "/opt/vantor/vantor_studio", "Uid:\t0\t0\t0\t0"},                        // another user
        {"301", "/opt/vantor/vantor_studio", "Uid:\t0\t1000\t1000\t1000"},          // set-uid: real user differs
        {"400", "/opt/vantor/vantor_studio_demo", "Uid:\t1000\t1000\t1000\t1000"},  // same 15-char prefix
        {"401", "/usr/bin/bash", "Uid:\t1000\t1000\t1000\t1000"},
        {"402", "/opt/vantor_studio/other", "Uid:\t1000\t1000\t1000\t1000"},  // name only in the folder
        {"500", "", "Uid:\t1000\t1000\t1000\t1000"},                          // exe unreadable
        {"501", "/opt/vantor/vantor_studio", ""},                             // gone before its status was read
        {"self", "/opt/vantor/vantor_studio", "Uid:\t1000\t1000\t1000\t1000"},
        {"12ab", "/opt/vantor/vantor_studio", "Uid:\t1000\t1000\t1000\t1000"},
    };
    for (const FakeProcess& p : processes)
        proc.Add(p);

    struct Case {
        const char* name;
        std::string program;
        uid_t uid;
        pid_t self;
        std::vector<pid_t> want;
    };
    const Case cases[] = {
        {"the studio", "vantor_studio", 1000, 200, {100, 101, 102}},
        {"the demo is a program of its own", "vantor_studio_demo", 1000, 200, {400}},
        {"root sees its own and a set-uid start by root", "vantor_studio", 0, 999, {300, 301}},
        {"no process of that name", "nothing", 1000, 200, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<pid_t> found = ListInstances(proc.Root(), c.program, c.uid, c.self);
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, c.want);
    }
}

TEST(ListInstances, AMissingProcTreeListsNothing)
{
    EXPECT_TRUE(ListInstances("/nonexistent/proc", "vantor_studio", 1000, 1).empty());
}

TEST(OwnProcessName, IsTheExecutablesFileName)
{
    EXPECT_EQ(OwnProcessName(), "test_instances");
}

TEST(ListInstances, TheRealProcTreeNeverListsTheCaller)
{
    const auto found = ListInstances("/proc", OwnProcessName(), getuid(), getpid());
    EXPECT_EQ(std::count(found.begin(), found.end(), getpid()), 0);
}
