#pragma once
// The reflection modules of the save tests. A module stays registered for the whole process,
// so a type detector over every module would also see the classes of the tests that ran
// before in the same run, with their storage declarations and game logics (two tests both
// declaring a storage "Profile", say). A test registers its module with AddTestModule, and
// DetectorLeavingOutOtherTests gives a detector without the other tests' modules.

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/AssemblyDetector.h"
#include "core/util/TypeDetector.h"
#include "core/util/TypeRegistry.h"

namespace SaveTests {

// The names given to AddTestModule so far, in order.
inline std::vector<std::string>& TestModuleNames() {
    static std::vector<std::string> names;
    return names;
}

inline Framework::Module& AddTestModule(const std::string& name) {
    std::vector<std::string>& names = TestModuleNames();
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    return Framework::TypeRegistry::Instance().AddModule(name);
}

// A detector over the modules registered so far (a detector keeps the list it was made with)
// but the test modules not in `own`; with no such module, over every module.
inline std::shared_ptr<Framework::Reflection::TypeDetector> DetectorLeavingOutOtherTests(
    std::initializer_list<std::string_view> own) {
    using namespace Framework::Reflection;
    std::vector<std::string> others;
    for (const std::string& name : TestModuleNames())
        if (std::find(own.begin(), own.end(), name) == own.end()) others.push_back(name);
    auto modules = others.empty() ? std::make_shared<AssemblyDetector>()
                                  : std::make_shared<AssemblyDetector>(&others, nullptr);
    return std::make_shared<TypeDetector>(std::move(modules));
}

}  // namespace SaveTests
