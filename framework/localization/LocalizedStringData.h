#pragma once
// One key's text in every language (field numbers 1 to 18 in the order of the members), with
// one update date per language that files do not carry.

#include <optional>
#include <string>

#include "framework/data/GameData.h"
#include "framework/data/TypeInstance.h"

namespace Framework::Localization {

class LocalizedStringData : public Data::GameData {
public:
    std::optional<std::string> EN;
    std::optional<std::string> FR;
    std::optional<std::string> DE;
    std::optional<std::string> ES;
    std::optional<std::string> BR;
    std::optional<std::string> IT;
    std::optional<std::string> KR;
    std::optional<std::string> CN;
    std::optional<std::string> JP;
    std::optional<std::string> RU;
    std::optional<std::string> GD;
    std::optional<std::string> TH;
    std::optional<std::string> VI;
    std::optional<std::string> AR;
    std::optional<std::string> IN;
    std::optional<std::string> TR;
    std::optional<std::string> TW;
    std::optional<std::string> NL;

    // Not part of the binary form.
    std::optional<std::string> EN_UpdateDate;
    std::optional<std::string> FR_UpdateDate;
    std::optional<std::string> DE_UpdateDate;
    std::optional<std::string> ES_UpdateDate;
    std::optional<std::string> BR_UpdateDate;
    std::optional<std::string> IT_UpdateDate;
    std::optional<std::string> KR_UpdateDate;
    std::optional<std::string> CN_UpdateDate;
    std::optional<std::string> JP_UpdateDate;
    std::optional<std::string> RU_UpdateDate;
    std::optional<std::string> GD_UpdateDate;
    std::optional<std::string> TH_UpdateDate;
    std::optional<std::string> VI_UpdateDate;
    std::optional<std::string> AR_UpdateDate;
    std::optional<std::string> IN_UpdateDate;
    std::optional<std::string> TR_UpdateDate;
    std::optional<std::string> TW_UpdateDate;
    std::optional<std::string> NL_UpdateDate;

    static void Reflect(TypeBuilder<LocalizedStringData>& t);
};

}  // namespace Framework::Localization

CELLBLOCK_EXTERN_TYPE(::Framework::Localization::LocalizedStringData)
