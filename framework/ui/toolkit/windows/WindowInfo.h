#pragma once
// The window registry's record of one window: its root layout record, its name (the
// record's Id) and the layout file it came from. Each opening builds a fresh window from
// the record with GetCopy.

#include <memory>
#include <optional>
#include <string>

#include "framework/ui/toolkit/model/QRWContainerModel.h"

namespace Framework::QuorWin {

class QRWContainer;

class WindowInfo {
public:
    // Only the name, no record.
    explicit WindowInfo(std::optional<std::string> id) : _id(std::move(id)) {}
    // The record and its Id; an absent record is an ArgumentNullException naming "window".
    explicit WindowInfo(std::shared_ptr<QRWContainerModel> window, std::optional<std::string> origin = std::nullopt);

    const std::shared_ptr<QRWContainerModel>& Window() const { return _model; }
    const std::optional<std::string>& Id() const { return _id; }
    const std::optional<std::string>& Origin() const { return _origin; }

    // A new window instance built from the record, its own root window. A record whose
    // element is not a container is an InvalidCastException.
    std::shared_ptr<QRWContainer> GetCopy() const;

    // Sets the record's hierarchy path (its Id, after parentHierarchy and "." when that is
    // not empty) and, for a container record, its children's below it.
    static void BakeModelHierarchy(QRWElementModel& record, const std::optional<std::string>& parentHierarchy);
    // The first record of the tree (depth first) with a value that building its element
    // would refuse (an anchor text that names no anchor), described with its hierarchy path
    // and the value: "element 'Sample.status' has an unknown anchor 'Lefx'"; absent when
    // every record is sound.
    static std::optional<std::string> FindBadValue(const QRWElementModel& record,
                                                   const std::optional<std::string>& parentHierarchy);

private:
    std::shared_ptr<QRWContainerModel> _model;
    std::optional<std::string> _id;
    std::optional<std::string> _origin;
};

}  // namespace Framework::QuorWin
