#pragma once
// The result of one backend operation: the HTTP status of its answer (or a code the
// operation sets itself), the answer's bytes, the decoded data and a callback run when the
// operation finishes. Made by the caller (or by the operation when the caller gives none)
// and handed to exactly one operation.

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace Framework::Online {

template <class T>
class OperationResult {
public:
    using CallbackType = std::function<void(OperationResult&)>;

    OperationResult() = default;
    explicit OperationResult(CallbackType callback) : Callback(std::move(callback)) {}
    OperationResult(std::int64_t code, T data) : Code(code), Data(std::move(data)) {}
    virtual ~OperationResult() = default;

    // 0 while nothing has set it; the HTTP status of the last answer after a request (0 when
    // no answer came).
    std::int64_t Code = 0;
    // The body of the last answer, as received.
    std::vector<std::uint8_t> ResponseData;
    // The decoded answer; none until the operation succeeds.
    std::optional<T> Data;
    // Run once by Finish.
    CallbackType Callback;

    bool Successful() const { return Code == 200; }
    bool Unavailable() const { return Code == 502 || Code == 503; }
    bool ClientError() const { return Code >= 400 && Code <= 499; }
    bool ServerError() const { return Code >= 500 && Code <= 599; }
    bool HasData() const { return Data.has_value(); }

    void Reset() {
        Code = 0;
        ResponseData.clear();
        Data.reset();
        Callback = nullptr;
    }
    void ForceSuccess() { Code = 200; }
    // The end of the operation for the caller: runs the callback when there is one.
    void Finish() {
        if (Callback) Callback(*this);
    }
    void Finish(std::int64_t code, T data) {
        Code = code;
        Data = std::move(data);
        Finish();
    }
};

}  // namespace Framework::Online
