#pragma once
// A retry policy: how many attempts an operation may make, the first wait and how each wait
// grows from the one before. Waits are real-time seconds; the request pipeline never waits
// less than one second.
//
//   result.ApplyRetryOptions(RetryOptions::RetryWithDefaults());   // 5 attempts, waits 4, 8, 16, 32 s

#include <functional>

namespace Framework::Online {

struct RetryOptions {
    using IncrementerType = std::function<float(float)>;

    // The wait unchanged.
    static float NoopIncrementer(float delay) { return delay; }
    // Twice the wait.
    static float ExponentialIncrementer(float delay) { return delay * 2.0f; }
    // One second more.
    static float SlowIncrementer(float delay) { return delay + 1.0f; }

    // The number of attempts; 0 or fewer sends once.
    int MaxRetries = 0;
    float BaseRetryDelay = 2.0f;
    IncrementerType Incrementer = ExponentialIncrementer;

    // Each call makes new options.
    static RetryOptions NoRetry() { return {0, 2.0f, ExponentialIncrementer}; }
    static RetryOptions RetryWithDefaults() { return {5, 2.0f, ExponentialIncrementer}; }
    static RetryOptions RetryForever() { return {100000, 30.0f, SlowIncrementer}; }
};

}  // namespace Framework::Online
