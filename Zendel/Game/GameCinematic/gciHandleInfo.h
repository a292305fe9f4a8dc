#pragma once
// gciHandleInfo: one object that a cutscene animates or reads, by kind
// (HandleType), parent handle (EngineResID, -1 none; for an engine object
// found by name, unused) and name (Str1). With CreateInstance the player
// creates the object (of the game class Str2) instead of finding it; a
// handle removed in the editor (ToDestroy) and everything below it bind
// nothing. Section "HandleInfo" version 2.

#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoGameObject.h"

namespace ZendelGame
{
class gciHandleInfo : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    enum HandleType : int32_t
    {
        SELF = 0,
        ENGINE_OBJECT = 1,
        ENGINE_COMPONENT = 2,
        ENGINE_PROPERTY = 3,
        ENGINE_PROPERTY_OBJ = 4,
        GAME_ACTOR = 5,
        GAME_COMPONENT = 6,
        GAME_PROPERTY = 7,
        GAME_PROPERTY_OBJ = 8,
    };

    static gcoGameObject* create();
    // The names' room goes back to the spares serving play when it came
    // from them (see gciPlayerSpares::keepNameRoom).
    ~gciHandleInfo() override;

    // Copies nothing: a handle record is design data the editor rebuilds.
    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;

    // Equal kind, parent and name (a null name is the empty one).
    bool isSameHandle(const gciHandleInfo& other) const;
    bool isSameHandle(int32_t handleType, int32_t engineResId, const char* name) const;

    int32_t HandleType = SELF;
    int32_t EngineResID = -1;
    CommonCore::zdString Str1;
    CommonCore::zdString Str2;
    bool CreateInstance = false;
    bool ToDestroy = false;
};
} // namespace ZendelGame
