/*
 * Directs the gaze of the character bound to the key. Trigger and skip share apply, which finds
 * the character and its target and sets both with the speed factor; a skip also forces the look at
 * once. Stopping sets the neutral state instead of restoring an earlier one. Target and CoefSpeed
 * are copied, serialized by version and described to the editor, the speed with a range.
 */
#include "Play/PlayCinematic/pciKeyChaLookAt.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"

#include <bit>

namespace ZendelGame
{
gcoGameObjectDefinition pciKeyChaLookAt::s_classDefinition;

const char* pciKeyChaLookAt::getRegisteredName() { return "KeyChaLookAt"; }

gcoGameObject* pciKeyChaLookAt::create()
{
    return CommonCore::create<pciKeyChaLookAt>("PlayCinematic\\pciKeyChaLookAt", __LINE__);
}

[[maybe_unused]] static const bool s_keyChaLookAtRegistered =
    pciKeyChaLookAt::s_classDefinition.initWithFactory(&gciKeyAction::s_classDefinition, sizeof(pciKeyChaLookAt),
                                                       &pciKeyChaLookAt::getRegisteredName, &pciKeyChaLookAt::create);

bool pciKeyChaLookAt::copyInto(gcoGameObject* target) const
{
    if (!gciKeyAction::copyInto(target))
        return false;
    // Only a target of this class receives the two fields; another class gets the action key's
    // part alone and still answers true.
    if (pciKeyChaLookAt* copy = gcoInstanceAs<pciKeyChaLookAt>(target))
    {
        copy->Target = Target;
        copy->CoefSpeed = CoefSpeed;
    }
    return true;
}

bool pciKeyChaLookAt::serialize(Zendel::zdiArchive& archive)
{
    {
        gcoArchiveVersion version(archive, 2, "KeyChaLookAt");
        // Writing counts as version 2, so both fields are stored. Reading version 1 yields Target
        // only, and CoefSpeed keeps its value, 1.0 in a fresh key.
        const uint32_t stored = archive.isReading() ? version.getStoredVersion() : 2;
        if (stored >= 1)
            archive.serializeString("Target", Target);
        if (stored >= 2)
            archive.serializeFloat("CoefSpeed", CoefSpeed);
    }
    return gciKeyAction::serialize(archive);
}

void pciKeyChaLookAt::getDisplayColor(float color[4]) const
{
    color[0] = 1.0f;
    color[1] = 0.8f;
    color[2] = 0.0f;
    color[3] = 0.9f;
}

// Answers false only when the bound actor is missing or isn't a character.
bool pciKeyChaLookAt::apply(gciBoundObject bound, bool immediate)
{
    pgmGAcCharacter* character = pgmGAcCharacter::fromActor(findBoundActor(bound));
    if (!character)
        return false;
    // The name is looked up at each call, in the character's own world, so Target may name an
    // actor that appears after loading. An empty name skips the lookup and passes null.
    gcoGameActor* target = Target.isEmpty() ? nullptr : pgmFindGameActor(character->getWorld(), Target.c_str());
    // Speed and target are set before forceLookAt, which has to act on the new target and not on
    // the previous one.
    character->setLookAtSpeedFactorAndActor(CoefSpeed, target);
    if (immediate)
        character->forceLookAt();
    return true;
}

bool pciKeyChaLookAt::onStop(gciGAcCutscenePlayer*, gciBoundObject bound)
{
    pgmGAcCharacter* character = pgmGAcCharacter::fromActor(findBoundActor(bound));
    if (!character)
        return false;
    // Factor 1.0 and no actor, whatever the look was before this key. Forcing it avoids a slow
    // turn back after a rewind.
    character->setLookAtSpeedFactorAndActor(1.0f, nullptr);
    character->forceLookAt();
    return true;
}

namespace
{
using KeyChaLookAtKey = pciKeyChaLookAt;
// Goes through the virtual getTarget, so a derived key can answer differently and null never
// reaches the editor from here.
bool keyChaLookAtGetTarget(const char** out, gcoGameObject** object, int32_t)
{
    const KeyChaLookAtKey* key = gcoInstanceAs<KeyChaLookAtKey>(object);
    if (!key || !out)
        return false;
    *out = key->getTarget();
    return true;
}
bool keyChaLookAtSetTarget(gcoGameObject** object, const char* value, int32_t)
{
    KeyChaLookAtKey* key = gcoInstanceAs<KeyChaLookAtKey>(object);
    if (!key || !value)
        return false;
    // setTarget stores the name unchecked; whether such an actor exists shows only when the key is
    // applied.
    key->setTarget(value);
    return true;
}
gcoPropertyDescriptor speedDescriptor()
{
    gcoPropertyDescriptor descriptor =
        gcoDescribeProperty("CUTSCENE\\CoefSpeed", gcoPropertyType::FLOAT,
                            &gciGetKeyField<KeyChaLookAtKey, KeyChaLookAtKey, float, &KeyChaLookAtKey::CoefSpeed>,
                            &gciSetKeyField<KeyChaLookAtKey, KeyChaLookAtKey, float, &KeyChaLookAtKey::CoefSpeed>);
    // A float range is kept as the bits of its bounds.
    descriptor.value.minimum = std::bit_cast<uint32_t>(0.001f);
    // The bits are needed because an ordinary conversion would store the integer 100000, which
    // read back as a float is a tiny number, and would turn 0.001 into 0. As bits, 100000.0f is
    // 0x47C35000. The range lives in the descriptor only: serialize doesn't apply it.
    descriptor.value.maximum = std::bit_cast<uint32_t>(100000.0f);
    return descriptor;
}
gcoPropertyDescriptor s_keyChaLookAtDescriptors[] = {
    gcoDescribeProperty("CUTSCENE\\Target", gcoPropertyType::TEXT, &keyChaLookAtGetTarget, &keyChaLookAtSetTarget),
    speedDescriptor(),
};
constexpr uint32_t kKeyChaLookAtPropertyCount =
    sizeof(s_keyChaLookAtDescriptors) / sizeof(s_keyChaLookAtDescriptors[0]);
// Points into the array above, which therefore has to be defined first.
gcoDescriptorPointers<kKeyChaLookAtPropertyCount> s_keyChaLookAtDescriptorList(s_keyChaLookAtDescriptors);
gcoPropertyTable s_keyChaLookAtPropertyTable("KeyChaLookAt", &KeyChaLookAtKey::s_classDefinition,
                                             s_keyChaLookAtDescriptorList.items, kKeyChaLookAtPropertyCount);
} // namespace
} // namespace ZendelGame
