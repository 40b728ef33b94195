#pragma once
// Where one result stands in its retry policy: the attempts left, the next wait and how the
// wait grows. Every answer counts one attempt (Increment) before anything is decided.

#include <utility>

#include "framework/online/RetryOptions.h"

namespace Framework::Online {

struct RetryStatus {
    RetryStatus() : RetryStatus(RetryOptions::NoRetry()) {}
    explicit RetryStatus(const RetryOptions& options) { Apply(options); }

    // Attempts left.
    int MaxRetries = 0;
    // Seconds.
    float NextRetryDelay = 2.0f;
    RetryOptions::IncrementerType Incrementer;

    void Apply(const RetryOptions& options) {
        MaxRetries = options.MaxRetries;
        NextRetryDelay = options.BaseRetryDelay;
        Incrementer = options.Incrementer;
    }
    // No attempt is left.
    bool Finished() const { return MaxRetries < 1; }
    // One attempt used; the wait grows.
    void Increment() {
        --MaxRetries;
        if (Incrementer) NextRetryDelay = Incrementer(NextRetryDelay);
    }
};

}  // namespace Framework::Online
