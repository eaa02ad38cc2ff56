#pragma once
// Names a parameterised test's case after its `name`, as a test name may be written:
// "0x0300, back as 2" runs as .../0x0300_back_as_2.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

template <typename Case> std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    std::string name;
    for (const char c : std::string(info.param.name)) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}
