#pragma once
// pliCommandConditionDefinition: the record of one condition kind: its
// element metadata, its name in the "Conditions" dictionary (null for the
// kinds the editor does not offer) and its check. One static record per
// kind, listed in registration order (gliLibInstanciableTypeNode), and kept
// as the EXTRA word of the kind's callback table, through which a condition
// finds its check.

#include "Game/GameLibrary/gliLibInstanciableList.h"

namespace CommonCore
{
class zdLibElementMetadata;
}

namespace ZendelGame
{
class gcoGameObject;
struct pliCommandCondition;
struct pliCommandCondition_Targeted;
class pliConditionCache;
class pliConditionContext;

struct pliCommandConditionDefinition : gliLibInstanciableTypeNode
{
    using Check = bool (*)(pliConditionCache* cache, const pliCommandCondition* condition,
                           const pliConditionContext& context);

    // A targeted kind's question about one actor (pliCommandCondition_Targeted::TestActor).
    using TargetTest = bool (*)(const pliCommandCondition_Targeted& condition, const pliConditionContext& context,
                                gcoGameObject* actor);

    constexpr pliCommandConditionDefinition(CommonCore::zdLibElementMetadata* kindMetadata, Check kindCheck,
                                            bool kindReadsOnly = false, TargetTest kindTargetTest = nullptr)
        : gliLibInstanciableTypeNode{}, metadata(kindMetadata), check(kindCheck), readsOnly(kindReadsOnly),
          targetTest(kindTargetTest)
    {
    }

    CommonCore::zdLibElementMetadata* metadata;
    Check check;
    // The check only reads the game and answers alike however often it is
    // asked: it draws no random number and records nothing. A caller may
    // then ask it once where it would ask it again and again with the same
    // subject (see pliCommandCondition_Set::failsWhateverTarget).
    bool readsOnly;
    // Set when the check is exactly pliCommandCondition_Targeted::checkTargets
    // with this test: the question can then be asked from the condition's
    // selectors kept elsewhere (pliCompactConditionSet) without reading the
    // condition's own fields, which the test receives and reads as it needs.
    TargetTest targetTest;

    // The listed records, in registration order.
    static gliLibInstanciableTypeNode* getTypeNodes();
    // Lists a record under its dictionary name (module load).
    static bool add(pliCommandConditionDefinition& definition, const char* name);

    // The "Conditions" dictionary: "None" 0, the named kinds in registration
    // order from 1, closed by {null, 0}; rebuilt with the other static lists
    // when the game loads its libraries.
    using List = gliLibInstanciableList<pliCommandConditionDefinition, 100>::StaticList;
    static List& getList();
};
} // namespace ZendelGame
