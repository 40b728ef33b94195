#pragma once
// The base of every game-data record: a string ID that identifies the record within its
// record type (absent when never set). Records are held by std::shared_ptr.

#include <optional>
#include <span>
#include <string>

#include "core/util/Registration.h"
#include "framework/data/TypeInstance.h"
#include "framework/data/ProxyWrapper.h"

namespace Framework::Data {

class GameData : public ProxyWrapper {
public:
    std::optional<std::string> ID;

    // The record's short class name, " - ", then the ID ("SoundData - s1"; "SoundData - "
    // without an ID).
    virtual std::string ToString() const;

    // The short name of the record's own class.
    std::string ClassName() const;

    static void Reflect(TypeBuilder<GameData>& t);

protected:
    GameData() = default;
    GameData(std::span<const TypeInfo* const> parameterTypes, std::span<const Any> parameters)
        : ProxyWrapper(parameterTypes, parameters) {}
    GameData(const GameData&) = default;
    GameData& operator=(const GameData&) = default;
    // Pure: GameData itself is never made.
    ~GameData() override = 0;
};

}  // namespace Framework::Data

CELLBLOCK_EXTERN_TYPE(::Framework::Data::GameData)
