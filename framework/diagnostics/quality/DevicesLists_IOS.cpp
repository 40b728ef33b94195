/*
 * Defines the constant fragment tables that QualitySettingsManager::ChooseQualityLevelIOS
 * searches.
 */
#include "framework/diagnostics/quality/DevicesLists_IOS.h"

namespace Framework::Diagnostics {

// "iphone1" is also part of "iphone10,3", so this list must be searched after veryHighQuality,
// whose "iphone10" then decides.
const std::array<std::string_view, 9> DevicesLists_IOS::lowQuality = {
    "ipad1", "ipad2", "iphone1", "iphone2", "iphone3", "iphone4", "iphone5", "iPhone7,1", "iPhone7,2"};

const std::array<std::string_view, 6> DevicesLists_IOS::normalQuality = {"ipad3",   "ipad4",   "ipad5,1",
                                                                         "ipad5,2", "iPad5,3", "iPad5,4"};

const std::array<std::string_view, 8> DevicesLists_IOS::veryHighQuality = {
    "ipad7", "ipad8", "iPad11", "iphone8", "iphone9", "iphone10", "iphone11", "iphone12"};

}  // namespace Framework::Diagnostics
