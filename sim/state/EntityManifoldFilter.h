#pragma once
// IEntityManifoldFilter: a system may filter the contacts the physics step finds before any
// callback or resolution (false drops the contact). The frame hands the physics the first
// system of its list that implements it, else a DummyManifoldFilter that keeps every
// contact.

#include "platform/sim/PhysicsContact2D.h"

namespace Match {

class Frame;

class IEntityManifoldFilter {
public:
    virtual ~IEntityManifoldFilter() = default;
    virtual bool Filter(Frame& f, Lockstep::StaticContact2D& contact) = 0;
    virtual bool Filter(Frame& f, Lockstep::DynamicContact2D& contact) = 0;
};

class DummyManifoldFilter : public IEntityManifoldFilter {
public:
    bool Filter(Frame&, Lockstep::StaticContact2D&) override { return true; }
    bool Filter(Frame&, Lockstep::DynamicContact2D&) override { return true; }
};

}  // namespace Match
