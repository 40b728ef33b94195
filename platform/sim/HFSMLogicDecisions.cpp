/*
 * Combines decisions with and, or and not. Loading resolves the links to pointers once, and Decide
 * then uses those cached pointers, so Loaded must run before the first Decide.
 */
#include "platform/sim/HFSMLogicDecisions.h"

#include "platform/sim/AssetDatabase.h"

namespace Lockstep {

namespace {

std::vector<const HFSMDecision*> ResolveDecisions(const std::vector<AssetLinkT<HFSMDecision>>& links, const AssetDatabase& database) {
    std::vector<const HFSMDecision*> decisions;
    decisions.reserve(links.size());
    for (const AssetLinkT<HFSMDecision>& link : links) {
        // A null result is kept, so that the list matches the links one for one.
        decisions.push_back(link.Instance(database));
    }
    return decisions;
}

bool Ask(const HFSMDecision* decision, FrameBase& f, HFSMData* fsm, EntityId e, AIContext& c) {
    return decision != nullptr && decision->Decide(f, fsm, e, c);
}

}  // namespace

void HFSMDecisionList::Loaded(const AssetDatabase& database) { _decisions = ResolveDecisions(Decisions, database); }

// Resolves from the links again instead of reading the cache, so the answer does not depend on
// Loaded having run.
std::vector<const HFSMDecision*> HFSMDecisionList::Operands(const AssetDatabase& database) const {
    return ResolveDecisions(Decisions, database);
}

bool HFSMDecisionList::AnyAnswers(bool answer, FrameBase& f, HFSMData* fsm, EntityId e, AIContext& c) const {
    for (const HFSMDecision* decision : _decisions) {
        if (Ask(decision, f, fsm, e, c) == answer) {
            return true;
        }
    }
    return false;
}

// True when no operand answers false: for true, false, true the search stops at the second, and
// the third is never asked.
bool HFSMAndDecision::Decide(FrameBase& f, HFSMData* fsm, EntityId e, AIContext& c) const { return !AnyAnswers(false, f, fsm, e, c); }

bool HFSMOrDecision::Decide(FrameBase& f, HFSMData* fsm, EntityId e, AIContext& c) const { return AnyAnswers(true, f, fsm, e, c); }

void HFSMNotDecision::Loaded(const AssetDatabase& database) { _decision = Decision.Instance(database); }

// An unresolved operand counts as false, so the negation is true.
bool HFSMNotDecision::Decide(FrameBase& f, HFSMData* fsm, EntityId e, AIContext& c) const {
    return !Ask(_decision, f, fsm, e, c);
}

std::vector<const HFSMDecision*> HFSMNotDecision::Operands(const AssetDatabase& database) const {
    return {Decision.Instance(database)};
}

}  // namespace Lockstep
