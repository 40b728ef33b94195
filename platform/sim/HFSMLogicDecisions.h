#pragma once
// The toolkit's logical decisions, which combine other decisions of a graph:
//   "HFSMAndDecision"  "Decisions": true when every one is true (asked in order, stopping
//                      at the first false; true for an empty list)
//   "HFSMOrDecision"   "Decisions": true when one is true (asked in order, stopping at the
//                      first true; false for an empty list)
//   "HFSMNotDecision"  "Decision": true when that one is false
// An empty link is reported by the root of the machine that uses the decision (see
// HFSMRoot); at run time it counts as a decision that is never true.

#include <vector>

#include "platform/sim/AssetRef.h"
#include "platform/sim/HFSMDecision.h"

namespace Lockstep {

// The common part of And and Or: the list of decisions.
class HFSMDecisionList : public HFSMDecision {
public:
    std::vector<AssetLinkT<HFSMDecision>> Decisions;

    void Loaded(const AssetDatabase& database) override;
    std::vector<const HFSMDecision*> Operands(const AssetDatabase& database) const override;

protected:
    // Asks the decisions in order until one answers `answer`; whether one did.
    bool AnyAnswers(bool answer, FrameBase& f, HFSMData* fsm, EntityId e, AIContext& c) const;

private:
    std::vector<const HFSMDecision*> _decisions;
};

class HFSMAndDecision : public HFSMDecisionList {
public:
    bool Decide(FrameBase& f, HFSMData* fsm, EntityId e, AIContext& c) const override;
};

class HFSMOrDecision : public HFSMDecisionList {
public:
    bool Decide(FrameBase& f, HFSMData* fsm, EntityId e, AIContext& c) const override;
};

class HFSMNotDecision : public HFSMDecision {
public:
    AssetLinkT<HFSMDecision> Decision;

    void Loaded(const AssetDatabase& database) override;
    bool Decide(FrameBase& f, HFSMData* fsm, EntityId e, AIContext& c) const override;
    std::vector<const HFSMDecision*> Operands(const AssetDatabase& database) const override;

private:
    const HFSMDecision* _decision = nullptr;
};

}  // namespace Lockstep
