#pragma once
// gciSkipInfo: where an animated object's object stands when its cutscene is
// skipped (position and engine orientation angles), recorded by the editor
// and applied by the player's jump to the end. Section "SkipInfo" version 1.

#include "Common/CommonCore/zdVec3.h"
#include "Game/GameCore/gcoGameObject.h"
#include "Interfaces/zdiSceneTypes.h"

namespace ZendelGame
{
class gciSkipInfo : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    static gcoGameObject* create();
    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;

    // Writes the place onto the engine object of the handle; false when the
    // host has no such object.
    virtual bool apply(Zendel::zdiHandle engineObject);
    // Takes the engine object's current place; false when there is none.
    bool createFromObject(Zendel::zdiHandle engineObject);

    CommonCore::zdVec3 Position;
    CommonCore::zdVec3 Orientation;
};
} // namespace ZendelGame
