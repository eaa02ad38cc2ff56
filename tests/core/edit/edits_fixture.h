#pragma once
// The edit layer on the normal simulated hub, the image starting as the hub holds it so
// that every later difference is an edit's.
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

#include "core/device/command_items.h"
#include "core/edit/edits.h"
#include "tests/core/device/link_fixture.h"

class EditsTest : public LinkTest {
protected:
    void SetUp() override
    {
        LinkTest::SetUp();
        Connect();
        flash = hub.Image();
    }

    void TearDown() override
    {
        edits.WaitForSends();
        LinkTest::TearDown();
    }

    std::vector<HidData_t> Writes()
    {
        edits.WaitForSends();
        std::vector<HidData_t> writes = WriteReports(hub);
        hub.ClearReceived();
        return writes;
    }

    ::testing::AssertionResult HubMatchesImage()
    {
        const SVantor_Flash held = hub.Image();
        if (std::memcmp(&held, &flash, sizeof flash) == 0)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the hub holds another image";
    }

    CEdits edits{flash, vantor};
};
