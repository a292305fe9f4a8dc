#pragma once
// pgmGAcPlaceable ("Placeable", abstract): the base of the objects a level
// designer places and players use (chests, doors, crossings and other
// props). It adds no data of its own; its design section only marks the
// kind in level files.

#include "Game/GameCore/gcoGameActor.h"

namespace ZendelGame
{
class pgmGAcPlaceable : public gcoGameActor
{
    GCO_DECLARE_CLASS()

public:
    using gcoGameActor::gcoGameActor;

    // --- overrides
    bool copyInto(gcoGameObject* target) const override;
    // Design data: section "Placeable" version 1 (no field), then the
    // actor's section.
    bool serialize(Zendel::zdiArchive& archive) override;
    // The actor's own behaviour.
    void applyEnabled(bool enabled) override;
};
} // namespace ZendelGame
