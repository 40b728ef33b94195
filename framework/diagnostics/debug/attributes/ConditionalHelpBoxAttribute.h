#pragma once
// Editor annotation: a message box with `messageText` at the severity `type` next to the
// field while the condition holds (as for ConditionalHideAttribute).

#include <cstdint>
#include <string>

#include "core/util/Attribute.h"
#include "core/util/Registration.h"
#include "framework/diagnostics/debug/attributes/AttributeUsage.h"

namespace Framework::Diagnostics {

class ConditionalHelpBoxAttribute final : public Attribute {
public:
    enum class MessageType : std::int32_t { None = 0, Info = 1, Warning = 2, Error = 3 };

    static constexpr AttributeUsage Usage = ConditionAnnotation;

    ConditionalHelpBoxAttribute(std::string _conditionalSourceField, std::string _helpMessage, MessageType _type,
                                bool _inverse)
        : ConditionalSourceField(std::move(_conditionalSourceField)),
          Inverse(_inverse),
          messageText(std::move(_helpMessage)),
          type(_type) {}

    const std::string ConditionalSourceField;
    std::string ConditionalSourceField2;
    bool InverseSourceField2 = false;
    const bool Inverse;
    std::string messageText;
    MessageType type;

    static void Reflect(TypeBuilder<ConditionalHelpBoxAttribute>& t) {
        t.Name("Framework.Diagnostics", "ConditionalHelpBoxAttribute").Base<Attribute>().Sealed();
    }
};

}  // namespace Framework::Diagnostics
