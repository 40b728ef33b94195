#include "framework/diagnostics/debug/InspectorAnnotations.h"

#include "framework/diagnostics/debug/attributes/ButtonAttribute.h"
#include "framework/diagnostics/debug/attributes/CanEditAttribute.h"
#include "framework/diagnostics/debug/attributes/ConditionalHelpBoxAttribute.h"
#include "framework/diagnostics/debug/attributes/ConditionalHideAttribute.h"
#include "framework/diagnostics/debug/attributes/EnumFlagAttribute.h"
#include "framework/diagnostics/debug/attributes/ExpandableAttribute.h"
#include "framework/diagnostics/debug/attributes/MinMaxSliderAttribute.h"
#include "framework/diagnostics/debug/attributes/ReadOnlyAttribute.h"
#include "framework/diagnostics/debug/attributes/ResourcesValidatorAttribute.h"

namespace Framework::Diagnostics {

namespace {

std::string AnnotationCondition(const std::string& source, bool inverse) {
    return (inverse ? "while " : "unless ") + source;
}

const char* HelpBoxSeverity(ConditionalHelpBoxAttribute::MessageType type) {
    switch (type) {
        case ConditionalHelpBoxAttribute::MessageType::Info: return "Info";
        case ConditionalHelpBoxAttribute::MessageType::Warning: return "Warning";
        case ConditionalHelpBoxAttribute::MessageType::Error: return "Error";
        case ConditionalHelpBoxAttribute::MessageType::None: break;
    }
    return "None";
}

}  // namespace

std::vector<std::string> InspectorAnnotations(const MemberInfo& member) {
    std::vector<std::string> words;
    for (const Any& a : member.Attributes()) {
        if (a.TryGet<ReadOnlyAttribute>()) {
            words.emplace_back("read-only");
        } else if (a.TryGet<CanEditAttribute>()) {
            words.emplace_back("editable");
        } else if (const auto* button = a.TryGet<ButtonAttribute>()) {
            words.push_back("button " + button->methodName + (button->mini ? ", mini" : ""));
        } else if (const auto* hide = a.TryGet<ConditionalHideAttribute>()) {
            words.push_back(std::string(hide->HideInInspector ? "hidden " : "disabled ") +
                            AnnotationCondition(hide->ConditionalSourceField, hide->Inverse));
        } else if (const auto* help = a.TryGet<ConditionalHelpBoxAttribute>()) {
            words.push_back(std::string(HelpBoxSeverity(help->type)) + " box " +
                            AnnotationCondition(help->ConditionalSourceField, help->Inverse) + ": " + help->messageText);
        } else if (const auto* flags = a.TryGet<EnumFlagAttribute>()) {
            words.push_back(flags->enumName ? "flags " + *flags->enumName : std::string("flags"));
        } else if (const auto* expandable = a.TryGet<ExpandableAttribute>()) {
            words.emplace_back(expandable->alwaysExpanded ? "always expanded" : "expandable");
        } else if (const auto* slider = a.TryGet<MinMaxSliderAttribute>()) {
            words.push_back("range " + Any(slider->min).ToString() + " to " + Any(slider->max).ToString() +
                            (slider->useSlider ? ", slider" : ""));
        } else if (const auto* resource = a.TryGet<ResourcesValidatorAttribute>()) {
            words.push_back(resource->pathPrefix.empty() ? std::string("resource") : "resource under " + resource->pathPrefix);
        }
    }
    return words;
}

}  // namespace Framework::Diagnostics
