#pragma once
// The editor annotations of a member, as the inspector's text form shows them: one phrase per
// annotation, in the order they were attached:
//
//   ReadOnlyAttribute             "read-only"
//   CanEditAttribute              "editable"
//   ButtonAttribute               "button OpenDoor" ("button OpenDoor, mini" when mini)
//   ConditionalHideAttribute      "hidden unless damages" ("disabled unless" without
//                                 HideInInspector, "while" in place of "unless" when Inverse)
//   ConditionalHelpBoxAttribute   "Warning box unless flag: careful" (the same condition words)
//   EnumFlagAttribute             "flags" ("flags Areas" with its name)
//   ExpandableAttribute           "expandable" ("always expanded")
//   MinMaxSliderAttribute         "range 0 to 500, slider" (", slider" only with useSlider)
//   ResourcesValidatorAttribute   "resource" ("resource under UI/" with a prefix)
//
// Other attributes give nothing.

#include <string>
#include <vector>

#include "core/util/MemberInfo.h"

namespace Framework::Diagnostics {

std::vector<std::string> InspectorAnnotations(const MemberInfo& member);

}  // namespace Framework::Diagnostics
