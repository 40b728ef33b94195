/*
 * Turns the bytes of a layout asset into root records, hands them to the window manager under the
 * asset's id and returns the same list to the loader. Reflect ties the processor to its file
 * extensions.
 */
#include "framework/ui/toolkit/GUIProcessor.h"

#include "framework/assets/ProcessorHelper.h"
#include "framework/data/proto/ProtoException.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"

namespace Framework::QuorWin {

Any GUIProcessor::Process(const std::string& id, const Any& source) {
    const std::vector<std::uint8_t> bytes = AssetManagement::ProcessorHelper::GetBytes(source);
    std::string error;
    std::shared_ptr<QRWWindowManager::WindowList> windows = serializer.ReadList<QRWContainerModel>(bytes, &error);
    // A null list signals the decoding failure, and error then carries its reason.
    if (!windows) throw Data::ProtoException(error);
    QRWWindowManager* manager = QRWWindowManager::Instance();
    if (!manager) throw Base::InvalidOperationException("No window manager to register the windows of " + id);
    // Registration follows both checks, so neither throw can leave windows registered.
    manager->RegisterWindow(*windows, id);
    return Any::Shared(windows);
}

void GUIProcessor::Reflect(TypeBuilder<GUIProcessor>& t) {
    t.Name("Framework.QuorWin", "GUIProcessor")
        .Implements<AssetManagement::IAssetProcessor>()
        .Constructor<>()
        .TypeAttribute(AssetManagement::FileExtensionAttribute::Make({".qrw", ".protoqrw"}));
}

}  // namespace Framework::QuorWin

CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::GUIProcessor)
