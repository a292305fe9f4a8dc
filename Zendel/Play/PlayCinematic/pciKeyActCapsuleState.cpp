#include "Play/PlayCinematic/pciKeyActCapsuleState.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"

namespace ZendelGame
{
gcoGameObjectDefinition pciKeyActCapsuleState::s_classDefinition;

const char* pciKeyActCapsuleState::getRegisteredName() { return "KeyActCapsuleState"; }

gcoGameObject* pciKeyActCapsuleState::create()
{
    return CommonCore::create<pciKeyActCapsuleState>("PlayCinematic\\pciKeyActCapsuleState", __LINE__);
}

[[maybe_unused]] static const bool s_registered = pciKeyActCapsuleState::s_classDefinition.initWithFactory(
    &gciKeyAction::s_classDefinition, sizeof(pciKeyActCapsuleState), &pciKeyActCapsuleState::getRegisteredName,
    &pciKeyActCapsuleState::create);

const CommonCore::zdEnumDictionaryEntry pciKeyActCapsuleState::kStateTypes[] = {
    {"NONE", NONE},
    {"COLLISION", COLLISION},
    {"COLLISION_WITH_CHARACTERS", COLLISION_WITH_CHARACTERS},
    {"GRAVITY", GRAVITY},
    {"COLLISION_WITH_GAMEPLAY", COLLISION_WITH_GAMEPLAY},
    {nullptr, NONE}};

bool pciKeyActCapsuleState::copyInto(gcoGameObject* target) const
{
    if (!gciKeyAction::copyInto(target))
        return false;
    if (pciKeyActCapsuleState* copy = gcoInstanceAs<pciKeyActCapsuleState>(target))
    {
        copy->StateType = StateType;
        copy->StateValue = StateValue;
    }
    return true;
}

bool pciKeyActCapsuleState::serialize(Zendel::zdiArchive& archive)
{
    {
        gcoArchiveVersion version(archive, 1, "KeyActCapsuleState");
        archive.serializeEnum("StateType", StateType, kStateTypes);
        archive.serializeBool("StateValue", StateValue);
    }
    return gciKeyAction::serialize(archive);
}

void pciKeyActCapsuleState::getDisplayColor(float color[4]) const
{
    color[0] = 1.0f;
    color[1] = 0.5f;
    color[2] = 0.0f;
    color[3] = 0.9f;
}

bool pciKeyActCapsuleState::trigger(gciGAcCutscenePlayer*, gciBoundObject bound)
{
    pgmGCoMovementController* movement = pgmGetMovementController(findBoundActor(bound));
    return movement && movement->setCapsuleState(StateType, StateValue);
}

// --- the property table: the key's fields for the editor.
namespace
{
using Key = pciKeyActCapsuleState;
gcoPropertyDescriptor s_descriptors[] = {
    gcoDescribeProperty("CUTSCENE\\Type", gcoPropertyType::ENUM, &gciGetKeyField<Key, Key, int32_t, &Key::StateType>,
                        &gciSetKeyField<Key, Key, int32_t, &Key::StateType>, Key::kStateTypes),
    gcoDescribeProperty("CUTSCENE\\Active", gcoPropertyType::BOOL, &gciGetKeyField<Key, Key, bool, &Key::StateValue>,
                        &gciSetKeyField<Key, Key, bool, &Key::StateValue>),
};
constexpr uint32_t kPropertyCount = sizeof(s_descriptors) / sizeof(s_descriptors[0]);
gcoDescriptorPointers<kPropertyCount> s_descriptorList(s_descriptors);
gcoPropertyTable s_propertyTable("KeyActCapsuleState", &Key::s_classDefinition, s_descriptorList.items, kPropertyCount);
} // namespace
} // namespace ZendelGame
