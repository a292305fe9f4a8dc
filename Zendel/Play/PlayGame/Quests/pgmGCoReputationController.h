#pragma once
// pgmGCoReputationController: the reputations of the game (a float per group
// name) and the attitudes of characters towards the player (a float per
// attitude type and character). A component of the GameState actor.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameComponent.h"

namespace ZendelGame
{
class pgmGCoReputationController : public gcoGameComponent
{
    GCO_DECLARE_CLASS()

public:
    struct Reputation
    {
        CommonCore::zdString name;
        float value = 0.0f;
    };
    // One (value, type) pair per attitude type the character received, in
    // the order the types first appeared.
    struct AttitudeValue
    {
        float value = 0.0f;
        int32_t type = 0;
    };
    struct Attitude
    {
        CommonCore::zdString charName;
        CommonCore::zdVector<AttitudeValue> values;
    };

    using gcoGameComponent::gcoGameComponent;
    static gcoGameObject* createWithArg(uintptr_t id);

    // Adds the value, creating the reputation when absent. False for a null
    // name or a refused block.
    bool addReputation(const char* name, float value);
    // Adds the value to that attitude of the character, creating the entries
    // when absent. False for a null name or a refused block.
    bool addAttitude(const char* charName, int32_t type, float value);
    // The reputation's value; 0 for a null name or an unknown one.
    float getReputation(const char* name) const;
    // With an entry for the name: whether its dominant type is `type`. The
    // dominant type comes from a walk over the pairs in order from the best
    // value 0 with type 0 (NEUTRAL): a pair whose value is at least the best
    // so far takes its place. Without entry (or for a null name): whether
    // type is NEUTRAL.
    bool hasDominantAttitude(const char* charName, int32_t type) const;
    // The dominant type as above (0 without entry).
    int32_t getDominantAttitude(const char* charName) const;

private:
    const Attitude* findAttitude(const char* charName) const;

    CommonCore::zdVector<Reputation> m_reputations;
    CommonCore::zdVector<Attitude> m_attitudes;
};
} // namespace ZendelGame
