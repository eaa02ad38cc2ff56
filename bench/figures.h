#pragma once
// The figures a timing benchmark prints from its samples: median, 99th percentile, worst.
#include <algorithm>
#include <vector>

struct Figures {
    double median;
    double p99;
    double worst;
};

inline Figures Summary(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values[values.size() * 99 / 100], values.back()};
}
