#pragma once
// A wait for another thread that offers nothing to wait on: polls `condition`, yielding
// in between, until it holds or `limit` of real time has passed. The limit only ends a
// test that would otherwise hang (the caller fails it with its own message); a test that
// passes never comes near it, so nothing here times the code.
#include <chrono>
#include <thread>

template <typename Condition>
bool Eventually(Condition condition, std::chrono::seconds limit = std::chrono::seconds(60))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::yield();
    }
    return true;
}
