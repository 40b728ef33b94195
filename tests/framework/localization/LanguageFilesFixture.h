#pragma once
// Language files in a temporary streaming folder, bound in the configuration, and a provider
// of its own over them for each test.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/app/SystemCore.h"
#include "framework/data/proto/ProtobufSerializer.h"
#include "framework/localization/LocalizationModule.h"
#include "framework/localization/LocalizationProviderOptimized.h"
#include "framework/localization/LocalizedStringDataOptimized.h"
#include "tests/framework/assets/AssetsFixture.h"

namespace LocalizationTests {

using Entries = std::vector<std::pair<std::string, std::string>>;

class LanguageFilesTest : public AssetsTests::AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        Framework::Localization::RegisterLocalizationModule();
        savedBindings = Framework::SystemCore::config().QrdBindings;
    }
    void TearDown() override {
        Framework::SystemCore::config().QrdBindings = savedBindings;
        AssetsTest::TearDown();
    }

    // The configuration lists these files under the localization binding, after an earlier
    // localization binding that the later one replaces and a binding of another class.
    static void BindFiles(std::vector<std::string> files) {
        using Binding = Framework::SystemConfiguration::QrdBinding;
        using Framework::Localization::LocalizationProviderOptimized;
        Framework::SystemCore::config().QrdBindings = std::vector<Binding>{
            {LocalizationProviderOptimized::BindingClass, {"Wrong/Localization/Texts.qrd"}},
            {"Framework.Data.ABTestingDataManager", {"Data/ABTestingData.qrd"}},
            {LocalizationProviderOptimized::BindingClass, std::move(files)},
        };
    }
    // The bytes of a language file: `records` records holding the entries (none: records
    // without a map), the later ones with other texts.
    static std::vector<std::uint8_t> FileBytes(const std::optional<Entries>& entries, int records = 1) {
        using Framework::Localization::LocalizedStringDataOptimized;
        std::vector<std::shared_ptr<LocalizedStringDataOptimized>> list;
        for (int i = 0; i < records; ++i) {
            auto record = std::make_shared<LocalizedStringDataOptimized>();
            if (entries) {
                record->Values.emplace();
                for (const auto& [key, text] : *entries) record->Values->Add(key, text + (i > 0 ? " (later record)" : ""));
            }
            list.push_back(record);
        }
        return *Framework::Data::ProtobufSerializer().Write(Framework::Any(list));
    }
    void WriteFile(const std::string& path, const std::optional<Entries>& entries, int records = 1) {
        Write(streaming, path, FileBytes(entries, records));
    }

    std::optional<std::vector<Framework::SystemConfiguration::QrdBinding>> savedBindings;
};

}  // namespace LocalizationTests
