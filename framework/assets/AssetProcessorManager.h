#pragma once
// The table from file extension (exact, case-sensitive) to processor, built from the
// extensions each processor's class declares.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/assets/IAssetProcessor.h"

namespace Framework::AssetManagement {

class AssetProcessorManager {
public:
    using Processors = std::vector<std::shared_ptr<IAssetProcessor>>;

    // For each processor in order, each extension its class declares; an extension declared
    // twice is an argument error (duplicate key).
    explicit AssetProcessorManager(const Processors& processors);

    // A second processor for an extension is an argument error.
    void AddProcessor(const std::string& extension, std::shared_ptr<IAssetProcessor> processor);
    // The processor of the extension, or nullptr.
    IAssetProcessor* GetProcessor(std::string_view extension) const;

    // A diagnostic: logs, in category "AssetProcessorManager", every registered processor
    // class (from the last listed to the first) that declares an extension and has no
    // instance among the given processors.
    static void CheckMissingProcessors(const Processors& processors);

    // The registered class of a processor object (nullptr for a class never registered).
    static const TypeInfo* ClassOf(const IAssetProcessor& processor);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    std::unordered_map<std::string, std::shared_ptr<IAssetProcessor>, Hash, std::equal_to<>> _processors;
};

}  // namespace Framework::AssetManagement
