#include "framework/save/SaveInfo.h"

#include "core/util/HashHelper.h"
#include "framework/save/SaveDataJson.h"
#include "framework/save/internal/Utf8JsonString.h"
#include "framework/util/IsoDateTime.h"
#include "framework/util/JsonConverter.h"
#include "framework/util/JsonException.h"
#include "platform/base/Clock.h"

namespace Framework::Save {

namespace {

std::optional<std::string> TextMember(const Json& value, const char* name) {
    if (value.is_null()) return std::nullopt;
    if (!value.is_string()) throw JsonException(std::string("SaveInfo: ") + name + " is not a text");
    return value.get<std::string>();
}

// The record through the JSON library: for a text that is not UTF-8, whose error it raises.
std::string TreeText(const std::optional<std::string>& content, const std::optional<std::string>& version,
                     const Base::DateTime& time) {
    Json json = Json::object();
    json["Content"] = content ? Json(*content) : Json(nullptr);
    json["ContentVersion"] = version ? Json(*version) : Json(nullptr);
    json["CreationTime"] = SaveInfo::FormatDate(time);
    return json.dump();
}

// False (and `out` as it was) for a text that is not UTF-8.
bool AppendMember(std::string& out, const std::optional<std::string>& value) {
    if (value) return Internal::AppendUtf8JsonString(out, *value);
    out += "null";
    return true;
}

}  // namespace

void SaveInfo::Renew(std::string_view content) {
    if (_content) {
        _content->assign(content);
    } else {
        _content.emplace(content);
    }
    if (!_contentVersion) _contentVersion.emplace();
    HashHelper::WriteMD5Hash(*_contentVersion, *_content);
    _creationTime = Base::Clock::Now();
    _storedContentVersion.reset();
}

void SaveInfo::SetContent(std::optional<std::string> content) {
    _content = std::move(content);
    _contentVersion = _content ? std::optional<std::string>(HashHelper::ComputeMD5Hash(*_content)) : std::nullopt;
    _creationTime = Base::Clock::Now();
}

void SaveInfo::Reset() {
    _content.reset();
    _contentVersion.reset();
    _creationTime = Base::DateTime();
}

bool SaveInfo::HasValidDigest() const {
    return _content && _storedContentVersion && HashHelper::ComputeMD5Hash(*_content) == *_storedContentVersion;
}

std::string SaveInfo::FormatDate(const Base::DateTime& date) { return FormatIsoDateTimeWithKind(date); }

std::string SaveInfo::ToJson() const {
    std::string out;
    WriteJson(out);
    return out;
}

void SaveInfo::WriteJson(std::string& out) const {
    out.assign("{\"Content\":");
    bool utf8 = AppendMember(out, _content);
    out += ",\"ContentVersion\":";
    utf8 = utf8 && AppendMember(out, _contentVersion);
    if (!utf8) {
        out = TreeText(_content, _contentVersion, _creationTime);
        return;
    }
    out += ",\"CreationTime\":\"";
    AppendIsoDateTimeWithKind(out, _creationTime);  // digits and signs only
    out += "\"}";
}

std::optional<SaveInfo> SaveInfo::FromJson(std::string_view text) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
    const Json json = SaveDataJson::Parse(text);
    if (json.is_null()) return std::nullopt;
    if (!json.is_object()) throw JsonException("SaveInfo: the record is not a JSON object");
    SaveInfo info;
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& key = it.key();
        if (key == "Content") {
            info.SetContent(TextMember(it.value(), "Content"));
        } else if (key == "ContentVersion") {
            info._contentVersion = TextMember(it.value(), "ContentVersion");
            info._storedContentVersion = info._contentVersion;
        } else if (key == "CreationTime") {
            const std::optional<std::string> date = TextMember(it.value(), "CreationTime");
            if (!date) throw JsonException("SaveInfo: CreationTime is null");
            const std::optional<Base::DateTime> parsed = ParseIsoDateTimeWithKind(*date);
            if (!parsed) throw JsonException("SaveInfo: CreationTime '" + *date + "' is not a date");
            info._creationTime = *parsed;
        }
    }
    return info;
}

}  // namespace Framework::Save
