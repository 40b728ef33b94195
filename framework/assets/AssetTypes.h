#pragma once
// Lists the library's registered classes (the processor interface, the extension attribute
// and the processors) in the framework's module "CalderFramework", once.

namespace Framework::AssetManagement {

class AssetTypes {
public:
    static void Register();
};

}  // namespace Framework::AssetManagement
