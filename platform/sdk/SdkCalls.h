#pragma once
// The record of the calls made on one SDK stand-in: each call's operation name and its
// arguments as texts, in the order the calls were made. Thread-safe.
//
//   sdk.Calls().Names();                 // {"Init", "StartSession", "LogEvent"}
//   sdk.Calls().Of("LogEvent")[0].args;  // {"Loading End", "{}"}

#include <mutex>
#include <string>
#include <vector>

namespace Sdk {

struct SdkCall {
    std::string name;
    std::vector<std::string> args;
};

class SdkCalls {
public:
    void Add(std::string name, std::vector<std::string> args = {});
    std::vector<SdkCall> All() const;
    std::vector<std::string> Names() const;
    // The calls of one operation, in order.
    std::vector<SdkCall> Of(const std::string& name) const;
    void Clear();

private:
    mutable std::mutex _lock;
    std::vector<SdkCall> _calls;
};

}  // namespace Sdk
