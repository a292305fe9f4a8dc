#pragma once
// Checks over the module's class registry that every test area linking game
// classes runs against the classes it links (the Game area sees Common and
// Game classes, the Play area every layer).

#include "Common/CommonCore/zdNameHash.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"

#include <map>
#include <string>
#include <vector>

namespace ZendelTest
{
struct ClassNameHashReport
{
    // Named classes seen.
    size_t names = 0;
    // One line per class whose name hashes like another class's.
    std::vector<std::string> collisions;
    // Names that a class shares on purpose with a class it derives from (a
    // play class standing in for its GameCore base under the same name, the
    // later-linked one found first): not collisions.
    std::vector<std::string> overrides;
};

// Class names are found without regard to letter case and hashed by the
// library name hash, which folds case and makes some digits and punctuation
// hash like letters: two classes whose names hash alike cannot both be
// found by name.
inline ClassNameHashReport checkClassNameHashes()
{
    using ZendelGame::gcoGameObjectDefinition;
    ClassNameHashReport report;
    std::map<uint32_t, const gcoGameObjectDefinition*> seen;
    for (auto* record = gcoGameObjectDefinition::getListHead(); record; record = record->getNext())
    {
        const char* name = record->getName();
        if (!name)
            continue;
        ++report.names;
        auto [it, inserted] = seen.emplace(CommonCore::nameHash(name), record);
        if (inserted)
            continue;
        const gcoGameObjectDefinition* other = it->second;
        const std::string otherName = other->getName();
        const bool related = gcoGameObjectDefinition::isKindOfByWalk(record, other) ||
                             gcoGameObjectDefinition::isKindOfByWalk(other, record);
        if (otherName == name && related)
            report.overrides.push_back(name);
        else
            report.collisions.push_back("\"" + std::string(name) + "\" hashes like \"" + otherName + "\"");
    }
    return report;
}
} // namespace ZendelTest
