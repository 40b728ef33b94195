/*
 * Describes the store bundle record to the type model, with its constructor and fields.
 */
#include "framework/data/InAppBundleData.h"

namespace Framework::Data {

void InAppBundleData::Reflect(TypeBuilder<InAppBundleData>& t) {
    // The argument names follow the constructor's parameter order; IsActive is no argument because
    // that constructor sets it to true.
    t.Name("Framework.Data", "InAppBundleData")
        .Constructor<std::optional<std::string>, std::optional<std::string>, bool>(
            {"iOSBundleID", "AndroidBundleID", "isSubscription"})
        .Field("iOSBundleID", &InAppBundleData::iOSBundleID)
        .Field("AndroidBundleID", &InAppBundleData::AndroidBundleID)
        .Field("IsActive", &InAppBundleData::IsActive)
        .Field("IsSubscription", &InAppBundleData::IsSubscription);
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::InAppBundleData)
