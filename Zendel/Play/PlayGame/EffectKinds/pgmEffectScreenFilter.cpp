/*
 * Turns the definition's filter type into two outputs: a mixer state for the sound and a screen
 * filter shown by the effect manager. Both get the same type, read through screenFilterType(), and
 * either is skipped if its singleton doesn't exist. The class registers under
 * pgmEffectEnvironnement and supplies its apply() step.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectScreenFilter.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectScreenFilter.h"
#include "Play/PlayMain/pmaMixerSnapshotManager.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectScreenFilter::s_classDefinition;

const char* pgmEffectScreenFilter::getRegisteredName() { return "EffectScreenFilter"; }

gcoGameObject* pgmEffectScreenFilter::create()
{
    return CommonCore::create<pgmEffectScreenFilter>("PlayGame\\pgmEffectScreenFilter.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectScreenFilterRegistered =
    pgmEffectScreenFilter::s_classDefinition.initWithFactory(
        &pgmEffectEnvironnement::s_classDefinition, sizeof(pgmEffectScreenFilter),
        &pgmEffectScreenFilter::getRegisteredName, &pgmEffectScreenFilter::create);

// Gives NONE for a null definition, so apply() can also be used to clear the filter.
static int32_t screenFilterType(const pliEffect* definition)
{
    const auto* filter = static_cast<const pliEffectScreenFilter*>(definition);
    return filter ? int32_t(filter->filterType) : int32_t(pliLibEScreenFilterType_NONE);
}

void pgmEffectScreenFilter::apply()
{
    const int32_t type = screenFilterType(m_definition);
    if (pmaMixerSnapshotManager* mixer = pmaMixerSnapshotManager::getInstance())
    {
        // Both states go off before one is switched on, so a change from BERSERK to FURTIVE can't
        // leave the two mixes active together. Any other type, NONE included, leaves both off.
        mixer->deactivateState(pmaMixerSnapshotManager::kBerserk);
        mixer->deactivateState(pmaMixerSnapshotManager::kFurtive);
        if (type == pliLibEScreenFilterType_FURTIVE)
            mixer->activateState(pmaMixerSnapshotManager::kFurtive);
        else if (type == pliLibEScreenFilterType_BERSERK)
            mixer->activateState(pmaMixerSnapshotManager::kBerserk);
    }
    // Outside the mixer's test, so the picture changes even when there is no mixer.
    if (pgmEffectManager* manager = pgmEffectManager::getInstanceDirect())
        manager->setScreenFilter(type);
}

void pgmEffectScreenFilter::getDebugText(CommonCore::zdString& out) const
{
    const int32_t type = screenFilterType(m_definition);
    const char* name = "UNKNOWN";
    // Walks to the entry with a null name, which ends the dictionary; without a match the text
    // reads UNKNOWN.
    for (const CommonCore::zdEnumDictionaryEntry* entry = pliLibEScreenFilterTypeEnumDict; entry->name; ++entry)
        if (entry->value == type)
            name = entry->name;
    char text[64];
    std::snprintf(text, sizeof(text), "screenFilter : %s", name);
    out = text;
}
} // namespace ZendelGame
