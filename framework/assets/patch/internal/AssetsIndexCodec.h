#pragma once
// The readers and writers of the asset index's messages (the layout is in PatchModule.h).
// Malformed data throws ProtoException.

#include "framework/assets/patch/AssetsIndexTable.h"
#include "framework/assets/patch/PackageInfo.h"
#include "framework/assets/patch/PatchModule.h"
#include "framework/data/proto/ProtoReader.h"
#include "framework/data/proto/ProtoWriter.h"

namespace Framework::Patch::Internal {

void WritePackageInfo(const PackageInfo& p, Data::ProtoWriter& w);
void ReadPackageInfo(PackageInfo& p, Data::ProtoReader& r);
void WritePackageEntry(const PackageEntry& e, Data::ProtoWriter& w);
void ReadPackageEntry(PackageEntry& e, Data::ProtoReader& r);
void WriteAssetsIndexTable(const AssetsIndexTable& t, Data::ProtoWriter& w);
void ReadAssetsIndexTable(AssetsIndexTable& t, Data::ProtoReader& r);

}  // namespace Framework::Patch::Internal
