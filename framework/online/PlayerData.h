#pragma once
// A player's record in two halves: the private record, and the public one that others may
// read, made from it before each upload. Written as the player's object "player" (so at
// ObjectStorage::MakePath(profile id, "player")).
//
//   struct Profile : PublicProfileProvider<PublicProfile> { ... };
//   PlayerData<Profile, PublicProfile> data;
//   data.PrivateData = profile;
//   data.Upload();

#include <optional>
#include <type_traits>

#include "framework/data/KeyedRecordFormatter.h"
#include "framework/online/ObjectStorage.h"
#include "framework/online/PublicProfileProvider.h"

namespace Framework::Online {

template <class TPriv, class TPub>
    requires std::is_base_of_v<PublicProfileProvider<TPub>, TPriv>
struct PlayerData {
    std::optional<TPriv> PrivateData;
    std::optional<TPub> PublicData;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("private", &PlayerData::PrivateData), Key("public", &PlayerData::PublicData));
    }

    // The public record made anew from the private one, when there is one.
    void BeforeUpload() {
        if (PrivateData) PublicData = PrivateData->GeneratePublicData();
    }

    // Only while online access is on and an object storage is registered: BeforeUpload, then
    // a copy of this record is written as the player's object "player" by a routine on the
    // object storage. Nothing reports back.
    void Upload() {
        if (!ObjectStorage::Available()) return;
        ObjectStorage* storage = ObjectStorage::Instance();
        BeforeUpload();
        storage->StartCoroutine(storage->PutPlayerObject<PlayerData>("player", *this, nullptr));
    }
};

}  // namespace Framework::Online
