/*
 * Describes a trail model for the graphic-model base and checks its name against the running
 * action. getModelDescription fills in the file and the two node names; notify writes the file
 * held in m_description to the debug log and, at a start, compares it with the name
 * getExpectedFile builds. A mismatch is just logged, and the description keeps its file.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectTrail.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Effects/pgmActionEffectLifeController.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayLibrary/Actions/pliActionInfo.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectTrail.h"

#include <cstring>

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectTrail::s_classDefinition;

const char* pgmEffectTrail::getRegisteredName() { return "EffectTrail"; }

gcoGameObject* pgmEffectTrail::create()
{
    return CommonCore::create<pgmEffectTrail>("PlayGame\\pgmEffectTrail.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectTrailRegistered =
    pgmEffectTrail::s_classDefinition.initWithFactory(&pgmEffectGraphicModel::s_classDefinition, sizeof(pgmEffectTrail),
                                                      &pgmEffectTrail::getRegisteredName, &pgmEffectTrail::create);

namespace
{
// Where a trail hangs and the skeleton it follows.
constexpr const char* kTrailNode = "Bip01_Neck-node";
constexpr const char* kTrailReference = "CHA";
// Race, specifier and sex qualify the action's name.
constexpr uint32_t kTrailNameFlags = 7;
} // namespace

// Clearing first means that a refused case (no definition, a subject that is no character, a
// character without its element) leaves an empty description rather than old values.
void pgmEffectTrail::getModelDescription(pgmEffectModelDescription& out) const
{
    out.clear();
    const auto* definition = static_cast<const pliEffectTrail*>(m_definition);
    const auto* character = gcoInstanceAs<pgmGAcCharacter>(m_context ? m_context->getSubject() : nullptr);
    if (!definition || !character || !character->getCharacterElement())
        return;
    out.setModelFile(definition->filename.c_str());
    out.attachNode = kTrailNode;
    out.referenceNode = kTrailReference;
}

uint32_t pgmEffectTrail::getTargetFlags() const { return kTargetLauncher; }

// An action whose qualified name comes out as sword_hit gives fxm_trail_sword_hit.pgz. The early
// returns come before out is written, so the result must be checked before out is read.
bool pgmEffectTrail::getExpectedFile(CommonCore::zdString& out) const
{
    const pgmActionEffectLifeController* life = m_context ? m_context->findActionLifeController() : nullptr;
    const auto* character = gcoInstanceAs<pgmGAcCharacter>(m_context ? m_context->getSubject() : nullptr);
    if (!life || !life->actionData || !character)
        return false;
    CommonCore::zdString name;
    if (!pliCharacter::buildQualifiedName(name, life->actionData->id_action.getName(), character->getCharacterElement(),
                                          kTrailNameFlags))
        return false;
    return out.format("fxm_trail_%s.pgz", name.c_str());
}

// The base is told first, whatever the event. Logging then needs the event's bit in m_eventMask, a
// depth of zero or more, and a start or a stop; the file name is logged for both, the warning at a
// start.
void pgmEffectTrail::notify(uint32_t event, int32_t depth)
{
    pgmEffectGraphicModel::notify(event, depth);
    if (!(m_eventMask & event) || depth < 0 || (event != kEventStarts && event != kEventStops))
        return;
    pgmEffectManager* manager = pgmEffectManager::getInstanceDirect();
    if (!manager)
        return;
    CommonCore::zdString line;
    line.format("trail %s", m_description.getModelFile());
    manager->getDebugLog().add(line.c_str());
    CommonCore::zdString expected;
    // A description without a model file counts as an empty name, which differs from the expected
    // one and so is warned about. The comparison is case-sensitive.
    if (event == kEventStarts && getExpectedFile(expected) &&
        std::strcmp(expected.c_str(), m_description.hasModelFile() ? m_description.getModelFile() : "") != 0)
    {
        line.format("trail WARNING : name should be %s", expected.c_str());
        manager->getDebugLog().add(line.c_str());
    }
}

void pgmEffectTrail::getDebugText(CommonCore::zdString& out) const
{
    out.format("TRAIL : %s", m_description.getModelFile());
}
} // namespace ZendelGame
