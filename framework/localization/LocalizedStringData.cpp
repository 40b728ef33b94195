#include "framework/localization/LocalizedStringData.h"

namespace Framework::Localization {

void LocalizedStringData::Reflect(TypeBuilder<LocalizedStringData>& t) {
    t.Name("Framework.Localization", "LocalizedStringData")
        .Base<Data::GameData>()
        .Constructor<>()
        .Field("EN", &LocalizedStringData::EN)
        .Field("FR", &LocalizedStringData::FR)
        .Field("DE", &LocalizedStringData::DE)
        .Field("ES", &LocalizedStringData::ES)
        .Field("BR", &LocalizedStringData::BR)
        .Field("IT", &LocalizedStringData::IT)
        .Field("KR", &LocalizedStringData::KR)
        .Field("CN", &LocalizedStringData::CN)
        .Field("JP", &LocalizedStringData::JP)
        .Field("RU", &LocalizedStringData::RU)
        .Field("GD", &LocalizedStringData::GD)
        .Field("TH", &LocalizedStringData::TH)
        .Field("VI", &LocalizedStringData::VI)
        .Field("AR", &LocalizedStringData::AR)
        .Field("IN", &LocalizedStringData::IN)
        .Field("TR", &LocalizedStringData::TR)
        .Field("TW", &LocalizedStringData::TW)
        .Field("NL", &LocalizedStringData::NL);
}

}  // namespace Framework::Localization

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Localization::LocalizedStringData)
