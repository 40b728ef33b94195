#pragma once
// The completion callback of a queued asset request, and its three forms.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/assets/LoadAssetResult.h"

namespace Framework::AssetManagement {

class IAssetHandler {
public:
    virtual ~IAssetHandler() = default;
    virtual void InvokeLoadCallback(const LoadAssetResult& result) = 0;
};

// Calls its callback when one is set.
class AssetHandler : public IAssetHandler {
public:
    using Callback = std::function<void(const LoadAssetResult&)>;
    explicit AssetHandler(Callback callback) : LoadCallback(std::move(callback)) {}
    void InvokeLoadCallback(const LoadAssetResult& result) override {
        if (LoadCallback) LoadCallback(result);
    }
    Callback LoadCallback;
};

// Calls its callback with the result and the object that made the request. (The typed
// form of AssetHandler: C++ cannot give a class and a class template one name.)
template <class T>
class ReferencingAssetHandler : public IAssetHandler {
public:
    using Callback = std::function<void(const LoadAssetResult&, const T&)>;
    explicit ReferencingAssetHandler(Callback callback) : LoadCallback(std::move(callback)) {}
    ReferencingAssetHandler(Callback callback, T referencingObject)
        : LoadCallback(std::move(callback)), _referencingObject(std::move(referencingObject)), _hasReference(true) {}
    void InvokeLoadCallback(const LoadAssetResult& result) override {
        if (LoadCallback) LoadCallback(result, _referencingObject);
    }
    // The referencing object's text, "" without one.
    std::string ToString() const {
        if (!_hasReference) return "";
        if constexpr (std::is_convertible_v<T, std::string>) {
            return std::string(_referencingObject);
        } else {
            return Any(_referencingObject).ToString();
        }
    }
    Callback LoadCallback;

private:
    T _referencingObject{};
    bool _hasReference = false;
};

// Calls each of its callbacks (copied at construction) in order.
class MultiCastAssetHandler : public IAssetHandler {
public:
    using Callback = AssetHandler::Callback;
    explicit MultiCastAssetHandler(std::vector<Callback> callbacks) : _callbacks(std::move(callbacks)) {}
    void InvokeLoadCallback(const LoadAssetResult& result) override {
        for (const Callback& c : _callbacks)
            if (c) c(result);
    }

private:
    std::vector<Callback> _callbacks;
};

}  // namespace Framework::AssetManagement
