/*
 * Switches inverse kinematics on or off for the actor bound to the key. A trigger finds the actor,
 * asks the animation service for its animation handle and passes IKEnable on for all bones; a skip
 * takes the same path. The rest registers the class, copies and serializes the one flag and shows
 * it to the editor.
 */
#include "Play/PlayCinematic/pciKeyActEnableIK.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiAnimationService.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
gcoGameObjectDefinition pciKeyActEnableIK::s_classDefinition;

const char* pciKeyActEnableIK::getRegisteredName() { return "KeyActEnableIK"; }

gcoGameObject* pciKeyActEnableIK::create()
{
    return CommonCore::create<pciKeyActEnableIK>("PlayCinematic\\pciKeyActEnableIK", __LINE__);
}

[[maybe_unused]] static const bool s_keyActEnableIKRegistered = pciKeyActEnableIK::s_classDefinition.initWithFactory(
    &gciKeyAction::s_classDefinition, sizeof(pciKeyActEnableIK), &pciKeyActEnableIK::getRegisteredName,
    &pciKeyActEnableIK::create);

// The action key's fields are copied first. A target of another class gets only those, and the
// copy still counts as successful.
bool pciKeyActEnableIK::copyInto(gcoGameObject* target) const
{
    if (!gciKeyAction::copyInto(target))
        return false;
    if (pciKeyActEnableIK* copy = gcoInstanceAs<pciKeyActEnableIK>(target))
        copy->IKEnable = IKEnable;
    return true;
}

bool pciKeyActEnableIK::serialize(Zendel::zdiArchive& archive)
{
    {
        // IKEnable has been there since version 1, so it is read without looking at the stored
        // version. A field added later would need such a test.
        gcoArchiveVersion version(archive, 1, "KeyActEnableIK");
        archive.serializeBool("IKEnable", IKEnable);
    }
    return gciKeyAction::serialize(archive);
}

void pciKeyActEnableIK::getDisplayColor(float color[4]) const
{
    color[0] = 1.0f;
    color[1] = 0.5f;
    color[2] = 0.0f;
    color[3] = 0.9f;
}

bool pciKeyActEnableIK::trigger(gciGAcCutscenePlayer*, gciBoundObject bound)
{
    gcoGameActor* actor = findBoundActor(bound);
    // The service is looked up at each trigger and may be missing, in which case the key has no
    // effect.
    Zendel::zdiAnimationService* animation = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAnimationService);
    // The handle belongs to the actor's engine object, so an actor without one is left alone. It
    // is fetched anew each time and not kept.
    if (actor && animation && actor->getEngineObject())
        animation->setIKEnabled(animation->getAnimationHandle(actor->getEngineObject()), "ALL", IKEnable);
    return false;
}

namespace
{
using KeyActEnableIKKey = pciKeyActEnableIK;
// The editor knows the field as IKActive, while the archive stores it as IKEnable. Renaming one
// doesn't rename the other.
gcoPropertyDescriptor s_keyActEnableIKDescriptors[] = {
    gcoDescribeProperty("CUTSCENE\\IKActive", gcoPropertyType::BOOL,
                        &gciGetKeyField<KeyActEnableIKKey, KeyActEnableIKKey, bool, &KeyActEnableIKKey::IKEnable>,
                        &gciSetKeyField<KeyActEnableIKKey, KeyActEnableIKKey, bool, &KeyActEnableIKKey::IKEnable>),
};
constexpr uint32_t kKeyActEnableIKPropertyCount =
    sizeof(s_keyActEnableIKDescriptors) / sizeof(s_keyActEnableIKDescriptors[0]);
// Must stay between the array it points into and the table that takes its items.
gcoDescriptorPointers<kKeyActEnableIKPropertyCount> s_keyActEnableIKDescriptorList(s_keyActEnableIKDescriptors);
gcoPropertyTable s_keyActEnableIKPropertyTable("KeyActEnableIK", &KeyActEnableIKKey::s_classDefinition,
                                               s_keyActEnableIKDescriptorList.items, kKeyActEnableIKPropertyCount);
} // namespace
} // namespace ZendelGame
