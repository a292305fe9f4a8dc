/*
 * Turns a cutscene key into one call on a character's movement controller, carrying which capsule
 * state to change and the value to give it. These two fields are the key's whole data: copyInto,
 * serialize and the property table each handle both, so a new field has to be added to all three.
 * One name table serves the archive and the editor alike, which keeps the names in both the same.
 */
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

[[maybe_unused]] static const bool s_keyActCapsuleStateRegistered =
    pciKeyActCapsuleState::s_classDefinition.initWithFactory(
        &gciKeyAction::s_classDefinition, sizeof(pciKeyActCapsuleState), &pciKeyActCapsuleState::getRegisteredName,
        &pciKeyActCapsuleState::create);

// Pairs each name with its enum value, GRAVITY with 3 for instance. The table is handed over
// without a count, so the entry with the null name marks its end and new states belong before it.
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
    // A target of another class skips this block but still reports success, since the base part
    // was copied.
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
        // The inner braces end the version object's lifetime before the base class serializes its
        // own part. Both fields are read whatever the stored version is.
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
    // Without a movement controller the result is false and nothing is called; otherwise it is
    // whatever the controller answers. A key with GRAVITY and false calls setCapsuleState(3,
    // false).
    return movement && movement->setCapsuleState(StateType, StateValue);
}

// --- the property table: the key's fields for the editor.
namespace
{
using KeyActCapsuleStateKey = pciKeyActCapsuleState;
// The accessors are template instances bound to a member pointer, so no getter or setter is
// written by hand. The value type given there must match the field: int32_t for StateType, which
// is stored as a plain integer, and bool for StateValue. Only the enum property needs the name
// table.
gcoPropertyDescriptor s_keyActCapsuleStateDescriptors[] = {
    gcoDescribeProperty(
        "CUTSCENE\\Type", gcoPropertyType::ENUM,
        &gciGetKeyField<KeyActCapsuleStateKey, KeyActCapsuleStateKey, int32_t, &KeyActCapsuleStateKey::StateType>,
        &gciSetKeyField<KeyActCapsuleStateKey, KeyActCapsuleStateKey, int32_t, &KeyActCapsuleStateKey::StateType>,
        KeyActCapsuleStateKey::kStateTypes),
    gcoDescribeProperty(
        "CUTSCENE\\Active", gcoPropertyType::BOOL,
        &gciGetKeyField<KeyActCapsuleStateKey, KeyActCapsuleStateKey, bool, &KeyActCapsuleStateKey::StateValue>,
        &gciSetKeyField<KeyActCapsuleStateKey, KeyActCapsuleStateKey, bool, &KeyActCapsuleStateKey::StateValue>),
};
// Derived from the array, two descriptors at present, and used for both the pointer list and the
// table, so a descriptor added above is counted without further edits.
constexpr uint32_t kKeyActCapsuleStatePropertyCount =
    sizeof(s_keyActCapsuleStateDescriptors) / sizeof(s_keyActCapsuleStateDescriptors[0]);
gcoDescriptorPointers<kKeyActCapsuleStatePropertyCount>
    s_keyActCapsuleStateDescriptorList(s_keyActCapsuleStateDescriptors);
// Must stay below the descriptors and the pointer list: statics of one source file are initialised
// in order of definition, and this constructor is given both the list and its count.
gcoPropertyTable s_keyActCapsuleStatePropertyTable("KeyActCapsuleState", &KeyActCapsuleStateKey::s_classDefinition,
                                                   s_keyActCapsuleStateDescriptorList.items,
                                                   kKeyActCapsuleStatePropertyCount);
} // namespace
} // namespace ZendelGame
