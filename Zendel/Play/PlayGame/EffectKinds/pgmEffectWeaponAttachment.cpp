/*
 * Puts the weapon in a chosen slot of the subject into the mode the definition gives, and holds it
 * there. apply does the work: onStart calls it once, and update calls it again on later frames
 * while the effect runs, looking up the character, slot and weapon afresh each time. notify writes
 * the hand and mode to the debug log when the start is reported.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectWeaponAttachment.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdEnumDictionary.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayGame/Items/pgmEquipmentWeapon.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Items/pgmGCoEquipment.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectWeaponAttachment.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectWeaponAttachment::s_classDefinition;

const char* pgmEffectWeaponAttachment::getRegisteredName() { return "EffectWeaponAttachment"; }

gcoGameObject* pgmEffectWeaponAttachment::create()
{
    return CommonCore::create<pgmEffectWeaponAttachment>("PlayGame\\pgmEffectWeaponAttachment.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectWeaponAttachmentRegistered =
    pgmEffectWeaponAttachment::s_classDefinition.initWithFactory(
        &pgmEffect::s_classDefinition, sizeof(pgmEffectWeaponAttachment), &pgmEffectWeaponAttachment::getRegisteredName,
        &pgmEffectWeaponAttachment::create);

namespace
{
// The equipment slot of the weapon a hand names (-1: none).
int32_t weaponAttachmentSlot(int32_t hand)
{
    // Main and off hand map to the equipment's slot constants, the other three to fixed slot
    // numbers. An unlisted hand gives -1, which apply tests for before asking for a weapon.
    switch (hand)
    {
    case pliLibEWeaponHand_MAIN:
        return pgmGCoEquipment::kSlotMainHand;
    case pliLibEWeaponHand_OFF:
        return pgmGCoEquipment::kSlotOffHand;
    case pliLibEWeaponHand_GLOVE:
        return 15; // WEA_FIST
    case pliLibEWeaponHand_SYRINGE:
        return 10; // WEA_SYRINGE
    case pliLibEWeaponHand_BOOK:
        return 12; // WEA_BOOK
    default:
        return -1;
    }
}

const char* weaponAttachmentName(const CommonCore::zdEnumDictionaryEntry* names, int32_t value)
{
    const char* name = CommonCore::findEnumNameByValue(names, value);
    // The fallback keeps a null pointer from reaching the %s in notify, which snprintf does not
    // allow.
    return name ? name : "UNKNOWN";
}
} // namespace

bool pgmEffectWeaponAttachment::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffect::bindDefinition(definition);
    m_flags |= kFlagStopSelf;
    return bound;
}

void pgmEffectWeaponAttachment::apply()
{
    const auto* definition = static_cast<const pliEffectWeaponAttachment*>(m_definition);
    pgmGAcCharacter* character = pgmGAcCharacter::fromActor(m_context ? m_context->getSubject() : nullptr);
    // Without a definition or a character the effect asks to stop. A missing weapon is different:
    // the effect goes on, and a weapon equipped later gets the mode at a following update.
    if (!definition || !character)
    {
        requestStop(kStopOwnDuration);
        return;
    }
    const int32_t slot = weaponAttachmentSlot(definition->hand);
    pgmGCoEquipment* equipment = character->getEquipment();
    pgmEquipmentWeapon* weapon = equipment && slot >= 0 ? equipment->getWeapon(slot) : nullptr;
    if (weapon)
        weapon->setMode(uint32_t(int32_t(definition->mode)), false);
}

void pgmEffectWeaponAttachment::onStart()
{
    pgmEffect::onStart();
    apply();
    // A negative duration means a single application: the mode is set above, then the stop is
    // asked for.
    if (m_definition && m_definition->duration < 0.0f)
        requestStop(kStopOwnDuration);
}

void pgmEffectWeaponAttachment::update(const gcoFrameData* frame)
{
    // Read before the base update, which may change the state. If the effect starts during that
    // call, onStart has already applied the mode, and the false value here avoids a second
    // application in the same frame.
    const bool wasRunning = m_state == kStarted;
    pgmEffect::update(frame);
    // Kept against other changes of the mode while the effect lasts.
    if (wasRunning && m_state == kStarted && m_requestedState != kEnded)
        apply();
}

void pgmEffectWeaponAttachment::notify(uint32_t event, int32_t depth)
{
    pgmEffect::notify(event, depth);
    const auto* definition = static_cast<const pliEffectWeaponAttachment*>(m_definition);
    pgmEffectManager* manager = pgmEffectManager::getInstanceDirect();
    if (event != kEventStarts || !(m_eventMask & event) || depth < 0 || !definition || !manager)
        return;
    // snprintf cuts a line longer than 127 characters and still terminates it.
    char line[128];
    std::snprintf(line, sizeof(line), "weaponAttachment - hand:%s   mode:%s",
                  weaponAttachmentName(pliLibEWeaponHandEnumDict, definition->hand),
                  weaponAttachmentName(pliLibEEquipmentModeEnumDict, definition->mode));
    manager->getDebugLog().add(line);
}
} // namespace ZendelGame
