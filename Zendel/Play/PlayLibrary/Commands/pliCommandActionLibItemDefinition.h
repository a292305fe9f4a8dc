#pragma once
// pliCommandActionLibItemDefinition: the record of one command kind: its
// element metadata, its short name in the "Actions" dictionary, its execute
// operation and the pass of list execution it runs in (0, or 1 for the
// commands that must come after every other command of a list). One static
// record per kind, listed in registration order and kept as the EXTRA word
// of the kind's callback table, through which a command finds it.

#include "Game/GameLibrary/gliLibInstanciableList.h"

namespace CommonCore
{
class zdLibElementMetadata;
}

namespace ZendelGame
{
struct pliCommandActionLibItem;
class pliCommandContext;

struct pliCommandActionLibItemDefinition : gliLibInstanciableTypeNode
{
    using Execute = bool (*)(const pliCommandActionLibItem* command, const pliCommandContext& context);

    constexpr pliCommandActionLibItemDefinition(CommonCore::zdLibElementMetadata* kindMetadata, Execute kindExecute,
                                                uint32_t kindPass)
        : gliLibInstanciableTypeNode{}, metadata(kindMetadata), execute(kindExecute), pass(kindPass)
    {
    }

    CommonCore::zdLibElementMetadata* metadata;
    Execute execute;
    uint32_t pass;

    static gliLibInstanciableTypeNode* getTypeNodes();
    // Lists a record under its short name (module load).
    static bool add(pliCommandActionLibItemDefinition& definition, const char* name);

    // The "Actions" dictionary: "None" 0, the kinds in registration order
    // from 1, closed by {null, 0}; every entry reads "None" until the game
    // rebuilds its static lists when it loads the libraries.
    using List = gliLibInstanciableList<pliCommandActionLibItemDefinition, 50>::StaticList;
    static List& getList();
};
} // namespace ZendelGame
