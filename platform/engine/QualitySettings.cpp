/*
 * Holds the quality level names, the index in force and a record of switches in one shared state
 * that is changed without a lock. SetNames and SetQualityLevel both move the index, but only the
 * latter counts as a switch.
 */
#include "platform/engine/QualitySettings.h"

#include <utility>

#include "platform/base/Exception.h"

namespace Engine {

namespace {

struct QualityState {
    std::vector<std::string> names{"Low", "Medium", "High"};
    // An index into `names`; 2 is "High".
    int current = 2;
    int switches = 0;
    bool lastExpensive = false;
    int asyncUploadTimeSlice = 2;
};

QualityState& SharedQualityState() {
    static QualityState state;
    return state;
}

}  // namespace

const std::vector<std::string>& QualitySettings::names() { return SharedQualityState().names; }

void QualitySettings::SetNames(std::vector<std::string> names) {
    QualityState& state = SharedQualityState();
    state.names = std::move(names);
    // Three names give 2 and an empty list gives -1.
    state.current = static_cast<int>(state.names.size()) - 1;
}

int QualitySettings::GetQualityLevel() { return SharedQualityState().current; }

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    QualityState& state = SharedQualityState();
    // Checked before anything changes, so a refused index leaves the level and the count as they
    // were. Without names every index is refused.
    if (index < 0 || index >= static_cast<int>(state.names.size()))
        throw Base::ArgumentOutOfRangeException("index", "There is no quality level " + std::to_string(index) + ".");
    state.current = index;
    // Choosing the level already in force counts too.
    ++state.switches;
    state.lastExpensive = applyExpensiveChanges;
}

int QualitySettings::switchCount() { return SharedQualityState().switches; }

bool QualitySettings::lastSwitchAppliedExpensiveChanges() { return SharedQualityState().lastExpensive; }

int QualitySettings::asyncUploadTimeSlice() { return SharedQualityState().asyncUploadTimeSlice; }

void QualitySettings::SetAsyncUploadTimeSlice(int milliseconds) { SharedQualityState().asyncUploadTimeSlice = milliseconds; }

void QualitySettings::Reset() { SharedQualityState() = QualityState{}; }

}  // namespace Engine
