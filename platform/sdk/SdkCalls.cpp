/*
 * Keeps an ordered call log behind one mutex. Readers get copies, so they can go through a result
 * while other threads add or clear calls.
 */
#include "platform/sdk/SdkCalls.h"

namespace Sdk {

void SdkCalls::Add(std::string name, std::vector<std::string> args) {
    std::lock_guard guard(_lock);
    _calls.push_back({std::move(name), std::move(args)});
}

std::vector<SdkCall> SdkCalls::All() const {
    std::lock_guard guard(_lock);
    return _calls;
}

std::vector<std::string> SdkCalls::Names() const {
    std::lock_guard guard(_lock);
    std::vector<std::string> names;
    names.reserve(_calls.size());
    for (const SdkCall& call : _calls) names.push_back(call.name);
    return names;
}

// Gives an empty list for an operation that was not called, so check the size before indexing.
std::vector<SdkCall> SdkCalls::Of(const std::string& name) const {
    std::lock_guard guard(_lock);
    std::vector<SdkCall> calls;
    for (const SdkCall& call : _calls)
        if (call.name == name) calls.push_back(call);
    return calls;
}

void SdkCalls::Clear() {
    std::lock_guard guard(_lock);
    _calls.clear();
}

}  // namespace Sdk
