/*
 * Answers whether the context's world is running a given level and plugs that test into the
 * condition library. A check enters through a small adapter, which passes the real test to the
 * shared cache frame as a lambda. Copy and serialize callbacks move the stored level name between
 * records and archives, and the property table at the end offers the same field to the editor. The
 * name is the kind's single field, so a change to it has to be carried through all of these
 * places.
 */
#include "Play/PlayLibrary/Conditions/pliCommandCondition_CurrentLevel.h"

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdStringUtil.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiWorld.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"

#include <cstring>

namespace ZendelGame
{
namespace
{
// Adapter with the plain function signature that s_definition stores. The cast is unchecked, so
// element must really be of this kind. The lambda captures by reference and is therefore valid
// just while this call runs.
bool commandCondition_CurrentLevelCheckKind(pliConditionCache* cache, const pliCommandCondition* element,
                                            const pliConditionContext& context)
{
    const auto& condition = *static_cast<const pliCommandCondition_CurrentLevel*>(element);
    return pliCommandCondition::checkWithCache(
        cache, context, pliCommandCondition_CurrentLevel::kCacheKeyMode,
        [&] { return pliCommandCondition_CurrentLevel::test(condition, context, cache); });
}

bool commandCondition_CurrentLevelSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_CurrentLevel*>(element);
    // Constructed before the field is handled and alive until the return, so the level name is
    // processed under this version and type name.
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_CurrentLevel::getStaticMetadata(), element));
    pliCommandCondition::serializeText(archive, "Levelname", record.value);
    return true;
}

void commandCondition_CurrentLevelCopyKind(const gliLibInstanciableElt* sourceElement,
                                           gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_CurrentLevel*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_CurrentLevel*>(targetElement);
    target.value.assign(source.value.get());
}

gliLibInstanciableEltDef s_commandCondition_CurrentLevelCallbacks(&commandCondition_CurrentLevelCopyKind,
                                                                  &commandCondition_CurrentLevelSerializeKind, nullptr,
                                                                  nullptr,
                                                                  &pliCommandCondition_CurrentLevel::s_definition);
} // namespace

// constinit rejects an initializer that needs run-time code, so the record is complete before any
// dynamic initialization starts, whichever source file's statics run first.
constinit pliCommandConditionDefinition
    pliCommandCondition_CurrentLevel::s_definition(&pliCommandCondition_CurrentLevel_Metadata::s_instance,
                                                   &commandCondition_CurrentLevelCheckKind);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_CurrentLevel, "isCurrentLevel",
                                  &s_commandCondition_CurrentLevelCallbacks)

bool pliCommandCondition_CurrentLevel::test(const pliCommandCondition_CurrentLevel& condition,
                                            const pliConditionContext& context, pliConditionCache* cache)
{
    Zendel::zdiWorld* world = context.getWorld();
    if (!world)
        return false;
    const char* levelName = world->getFileName();
    // The unmodified name is tried first, so a condition may also store the level with its folders
    // and extension.
    if (CommonCore::zdStringUtil::isEqual(levelName, condition.value))
        return true;
    // strrchr and strlen below need a real string.
    if (!levelName)
        return false;
    // The name is cut at its last '.' first and then reduced to what follows
    // its last separator, so "maps.v2\Town" compares as "maps".
    const char* end = std::strrchr(levelName, '.');
    // Without a dot nothing is cut off, and end falls on the terminator.
    if (!end)
        end = levelName + std::strlen(levelName);
    const char* start = levelName;
    // Leaves start just past the last separator before end. For "maps/Town.lvl" the dot is at 9
    // and the slash at 4, so start becomes 5 and the 4 characters "Town" remain.
    for (const char* at = levelName; at < end; ++at)
    {
        if (*at == '\\' || *at == '/')
            start = at + 1;
    }
    CommonCore::zdString bare;
    // If the shortened name can't be built, the condition counts as not met.
    if (!bare.copy(start, static_cast<uint32_t>(end - start)))
        return false;
    // An empty name is compared as a literal "" instead of going through c_str().
    return CommonCore::zdStringUtil::isEqual(bare.isEmpty() ? "" : bare.c_str(), condition.value);
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_commandCondition_CurrentLevelProperty0("Currentlevel\\LevelName", nullptr,
                                                               gcoPropertyType::TEXT, false);
gcoPropertyDescriptor* const s_commandCondition_CurrentLevelProperties[] = {&s_commandCondition_CurrentLevelProperty0};
// The flag exists for its initializer: the comma expression binds the accessors to the descriptor,
// then yields true. Statics of one source file are initialized in order of definition, so this has
// to stay below the descriptor it fills.
[[maybe_unused]] const bool s_commandCondition_CurrentLevelPropertiesReady =
    (s_commandCondition_CurrentLevelProperty0.value.init(
         &pliLibPropertyAccessor::getText<&pliCommandCondition_CurrentLevel::value>,
         &pliLibPropertyAccessor::setText<&pliCommandCondition_CurrentLevel::value>, 0, 0, 0, nullptr),
     true);
gcoLibPropertyTable s_commandCondition_CurrentLevelPropertyTable("pliCommandCondition_CurrentLevel",
                                                                 &pliCommandCondition_CurrentLevel_Metadata::s_instance,
                                                                 s_commandCondition_CurrentLevelProperties, 1);
} // namespace
} // namespace ZendelGame
