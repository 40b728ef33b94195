#pragma once
// The window registry's record of one window: its root layout record and its name (the
// record's Id).

#include <memory>
#include <optional>
#include <string>

#include "framework/ui/toolkit/model/QRWContainerModel.h"

namespace Framework::QuorWin {

class WindowInfo {
public:
    // Only the name, no record.
    explicit WindowInfo(std::optional<std::string> id) : _id(std::move(id)) {}
    // The record and its Id; an absent record is an ArgumentNullException naming "window".
    explicit WindowInfo(std::shared_ptr<QRWContainerModel> window);

    const std::shared_ptr<QRWContainerModel>& Window() const { return _model; }
    const std::optional<std::string>& Id() const { return _id; }

private:
    std::shared_ptr<QRWContainerModel> _model;
    std::optional<std::string> _id;
};

}  // namespace Framework::QuorWin
