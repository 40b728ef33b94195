#pragma once
// Window layout files (".qrw", ".protoqrw"): decodes the file as the list of its windows'
// root records and registers them with the window manager (replacing registered windows of
// the same ids); the list is the loaded object. A decoding failure, or a window manager
// that does not exist yet, fails the load, and nothing of the file is registered.

#include <string>

#include "framework/assets/FileExtensionAttribute.h"
#include "framework/assets/IAssetProcessor.h"
#include "framework/data/TypeInstance.h"
#include "framework/data/proto/ProtobufSerializer.h"

namespace Framework::QuorWin {

class GUIProcessor : public AssetManagement::IAssetProcessor {
public:
    Any Process(const std::string& id, const Any& source) override;

    static void Reflect(TypeBuilder<GUIProcessor>& t);

private:
    Data::ProtobufSerializer serializer;
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::GUIProcessor)
