#pragma once
// The record a save file holds: the JSON text of the storage's objects, its digest and the
// moment it was set.
//
// JSON form (every member written, nulls included, in this order):
//   {"Content":"[...]","ContentVersion":"D4-1D-...","CreationTime":"2026-03-01T12:00:05.25+01:00"}
// The date is ISO 8601: seconds, a fraction of up to seven digits without trailing zeros
// (none at all when it is zero), then the UTC offset for a local date, "Z" for a UTC one and
// nothing for an unspecified one. Reading applies the members in the order of the text, so
// a "ContentVersion" or "CreationTime" after "Content" replaces what setting Content
// stamped. The digest as it stands in the text is kept apart (StoredContentVersion), so a
// check can compare it with the content whatever the member order.

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/DateTime.h"

namespace Framework::Save {

class SaveInfo {
public:
    const std::optional<std::string>& Content() const { return _content; }
    // Also sets ContentVersion to the content's digest (none for no content) and
    // CreationTime to the local time now.
    void SetContent(std::optional<std::string> content);
    const std::optional<std::string>& ContentVersion() const { return _contentVersion; }
    void SetContentVersion(std::optional<std::string> version) { _contentVersion = std::move(version); }
    const Base::DateTime& CreationTime() const { return _creationTime; }
    void SetCreationTime(const Base::DateTime& time) { _creationTime = time; }
    // Content and digest to none, the time to the zero date.
    void Reset();
    // Becomes the record a new SaveInfo given this content would be (SetContent, no stored
    // digest), in the storage of the texts it held.
    void Renew(std::string_view content);

    // The "ContentVersion" member of the text this record was read from; none when the text
    // had none or the record was not read.
    const std::optional<std::string>& StoredContentVersion() const { return _storedContentVersion; }
    // Whether the stored digest is the digest of Content (false without either).
    bool HasValidDigest() const;

    std::string ToJson() const;
    // The same text into `out`, in its storage; raises as ToJson (a text that is not UTF-8).
    void WriteJson(std::string& out) const;
    // The record of a JSON text; none for "null" or an empty text. A text that is not a JSON
    // object of this shape raises JsonException.
    static std::optional<SaveInfo> FromJson(std::string_view text);

    // The date in the form above.
    static std::string FormatDate(const Base::DateTime& date);

private:
    std::optional<std::string> _content;
    std::optional<std::string> _contentVersion;
    Base::DateTime _creationTime;
    std::optional<std::string> _storedContentVersion;
};

}  // namespace Framework::Save
