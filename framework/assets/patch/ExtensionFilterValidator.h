#pragma once
// Holds for installed files of one extension: the first parameter, a text, equals it.

#include <any>
#include <optional>
#include <span>
#include <string>

#include "framework/assets/patch/IPatchFilterValidator.h"

namespace Framework::Patch {

class ExtensionFilterValidator final : public IPatchFilterValidator {
public:
    explicit ExtensionFilterValidator(std::string extension) : Extension(std::move(extension)) {}

    const std::optional<std::string>& Id() const override { return _id; }
    void SetId(std::optional<std::string> id) { _id = std::move(id); }
    void Reset() override {}
    bool Validate(std::span<const std::any> parameters) override {
        if (parameters.empty()) return false;
        const auto* text = std::any_cast<std::string>(&parameters[0]);
        return text != nullptr && *text == Extension;
    }

    std::string Extension;

private:
    std::optional<std::string> _id;
};

}  // namespace Framework::Patch
