#pragma once
// What OperationResult and ProcessResult share: code, answer bytes, data, callback and retry
// status, with their predicates and the end of the operation. Self is the result class the
// callback is given.

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "framework/online/RetryOptions.h"
#include "framework/online/RetryStatus.h"

namespace Framework::Online::Internal {

// The console warning of an operation that ended without using its retry policy.
void WarnUnusedRetryPolicy();

template <class Self, class T>
class ResultState {
public:
    using CallbackType = std::function<void(Self&)>;

    // The options every new result starts from: no retries.
    static RetryOptions defaultRetryOptions() { return RetryOptions::NoRetry(); }

    ResultState() : Retry(defaultRetryOptions()) {}
    explicit ResultState(CallbackType callback) : Callback(std::move(callback)), Retry(defaultRetryOptions()) {}
    ResultState(std::int64_t code, T data) : Code(code), Data(std::move(data)), Retry(defaultRetryOptions()) {}
    virtual ~ResultState() = default;

    // 0 while nothing has set it; the HTTP status of the last answer after a request (0 when
    // no answer came), or a code the operation sets itself.
    std::int64_t Code = 0;
    // The body of the last answer, as received.
    std::vector<std::uint8_t> ResponseData;
    // The decoded answer; none until the operation succeeds.
    std::optional<T> Data;
    // Run once by Finish.
    CallbackType Callback;
    RetryStatus Retry;

    bool Successful() const { return Code == 200; }
    bool Unavailable() const { return Code == 502 || Code == 503; }
    bool ClientError() const { return Code >= 400 && Code <= 499; }
    bool ServerError() const { return Code >= 500 && Code <= 599; }
    bool HasData() const { return Data.has_value(); }

    // Clears code, bytes, data and callback; the retry status stays.
    void Reset() {
        Code = 0;
        ResponseData.clear();
        Data.reset();
        Callback = nullptr;
    }
    void ApplyRetryOptions(const RetryOptions& options) { Retry.Apply(options); }
    // The code of one answer: one attempt counted.
    void IncrementWithCode(std::int64_t code) {
        Code = code;
        Retry.Increment();
    }

    // The end of the operation for the caller. A failed operation whose policy still had
    // attempts left warns that the policy went unused; then the callback runs.
    void Finish() {
        if (!Successful() && !Retry.Finished()) WarnUnusedRetryPolicy();
        if (Callback) Callback(static_cast<Self&>(*this));
    }
    void Finish(std::int64_t code, T data) {
        Code = code;
        Data = std::move(data);
        Finish();
    }
};

}  // namespace Framework::Online::Internal
