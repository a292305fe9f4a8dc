#pragma once
// pgmGAcStartPlayer: a start point of the party ("StartPlayer"): where a new
// game or a level change places the party when no saved placement applies.
// Its position, yaw and X axis give the row the party stands in; its engine
// sub-object of kind 18 is handed to the characters' node records as their
// start, and the start point makes one when its engine object has none.

#include "Play/PlayGame/World/pgmWaypoint.h"

namespace ZendelGame
{
class pgmGAcStartPlayer : public pgmWaypoint
{
    GCO_DECLARE_CLASS()

public:
    // The engine sub-object that carries the characters' start.
    static constexpr int32_t kStartNodeKind = 18;

    using pgmWaypoint::pgmWaypoint;
    static gcoGameObject* createWithArg(uintptr_t handle);

    // The actor's part; then the kind-18 sub-object is made when missing.
    void initComponents() override;
};
} // namespace ZendelGame
