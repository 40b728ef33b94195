#pragma once
// The store product identifiers of a bundle on the two stores. There is no parameterless
// constructor; the type model makes an empty one (see Empty).

#include <optional>
#include <string>

#include "core/util/Registration.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Data {

class InAppBundleData {
public:
    std::optional<std::string> iOSBundleID;
    std::optional<std::string> AndroidBundleID;
    bool IsActive = false;
    bool IsSubscription = false;

    // Active.
    InAppBundleData(std::optional<std::string> iosId, std::optional<std::string> androidId, bool isSubscription)
        : iOSBundleID(std::move(iosId)), AndroidBundleID(std::move(androidId)), IsActive(true),
          IsSubscription(isSubscription) {}

    // Every member empty: null identifiers, false flags.
    static InAppBundleData Empty() { return InAppBundleData(); }

    // The iOS identifier.
    const std::optional<std::string>& DefaultBundleID() const { return iOSBundleID; }

    static void Reflect(TypeBuilder<InAppBundleData>& t);

private:
    InAppBundleData() = default;
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::InAppBundleData)
