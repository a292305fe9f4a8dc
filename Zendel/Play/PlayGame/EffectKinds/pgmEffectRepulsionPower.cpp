/*
 * Holds a repulsion level on the subject's movement controller between onStart() and onStop(). The
 * controller is looked up afresh in both, so no pointer to it is kept, and a subject without one
 * is left alone. The level found at the start isn't stored, which is why the stop writes a fixed
 * NORMAL.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectRepulsionPower.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectRepulsionPower.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectRepulsionPower::s_classDefinition;

const char* pgmEffectRepulsionPower::getRegisteredName() { return "EffectRepulsionPower"; }

gcoGameObject* pgmEffectRepulsionPower::create()
{
    return CommonCore::create<pgmEffectRepulsionPower>("PlayGame\\pgmEffectRepulsionPower.cpp", __LINE__);
}

// The initialiser exists for its call: it registers the class while statics are set up. Keep it
// below s_classDefinition, since statics of one source file are initialised in the order they are
// written.
[[maybe_unused]] static const bool s_effectRepulsionPowerRegistered =
    pgmEffectRepulsionPower::s_classDefinition.initWithFactory(
        &pgmEffect::s_classDefinition, sizeof(pgmEffectRepulsionPower), &pgmEffectRepulsionPower::getRegisteredName,
        &pgmEffectRepulsionPower::create);

void pgmEffectRepulsionPower::onStart()
{
    pgmEffect::onStart();
    const auto* definition = static_cast<const pliEffectRepulsionPower*>(m_definition);
    if (pgmGCoMovementController* movement = pgmGetMovementController(m_context ? m_context->getSubject() : nullptr))
        if (definition)
            movement->setRepulsionLevel(int32_t(definition->value));
}

void pgmEffectRepulsionPower::onStop()
{
    // Needs no definition, unlike the start, because the value written is the same for all
    // definitions.
    if (pgmGCoMovementController* movement = pgmGetMovementController(m_context ? m_context->getSubject() : nullptr))
        movement->setRepulsionLevel(pliLibEMovementRepulsionPowerType_NORMAL);
    pgmEffect::onStop();
}

void pgmEffectRepulsionPower::getDebugText(CommonCore::zdString& out) const
{
    const auto* definition = static_cast<const pliEffectRepulsionPower*>(m_definition);
    const char* name = "UNKNOWN";
    const int32_t value = definition ? int32_t(definition->value) : -1;
    // The dictionary ends at the entry with a null name. A value that matches no entry leaves
    // UNKNOWN in place.
    for (const CommonCore::zdEnumDictionaryEntry* entry = pliLibEMovementRepulsionPowerTypeEnumDict; entry->name;
         ++entry)
        if (entry->value == value)
            name = entry->name;
    char text[64];
    std::snprintf(text, sizeof(text), "RepulsionPower = %s", name);
    out = text;
}
} // namespace ZendelGame
