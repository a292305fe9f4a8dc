/*
 * Keeps a player's post-processors and routes each applied key pair to the one bound to the
 * parameter written. A report starts from the parameter's handle, goes through that handle to the
 * handle of the owning object, and is matched by kind, path and owner type against the bindings.
 * Post-processors are owned, while bindings only point at them, so the two lists are emptied
 * together. The enabled flag gates look-ups, reports and the end-of-frame pass, but not adding,
 * binding or debug text.
 */
#include "Game/GameCinematic/gciTrackPostProcessorSet.h"

#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCinematic/gciKeyInterpolation.h"
#include "Game/GameCinematic/gciTrackPostProcessor.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"

#include <cstring>
#include <utility>

namespace ZendelGame
{
gciTrackPostProcessorSet::~gciTrackPostProcessorSet() { clear(); }

bool gciTrackPostProcessorSet::add(gciTrackPostProcessor* processor)
{
    if (!processor)
        return false;
    // From here the set is responsible for the object in either case: a caller that gets false for
    // a non-null pointer must not use it again.
    if (m_processors.pushBack(processor))
        return true;
    processor->destroy(gcoGameObject::kDestroyFree);
    return false;
}

gciTrackPostProcessor* gciTrackPostProcessorSet::findByClass(const gcoGameObjectDefinition* processorClass) const
{
    if (!m_enabled)
        return nullptr;
    // Derived classes match as well, so with several candidates the one added first wins.
    for (gciTrackPostProcessor* processor : m_processors)
        if (processor && processor->isKindOf(processorClass))
            return processor;
    return nullptr;
}

bool gciTrackPostProcessorSet::bind(gciTrackPostProcessor* processor, const char* typeName, const char* path,
                                    bool engine)
{
    // Only missing values are refused. The processor is not checked for being in the set, nor the
    // type name for being known, and a repeated binding is stored again without effect, as look-up
    // takes the first match.
    if (!processor || !typeName || !*typeName || !path || !*path)
        return false;
    Binding binding;
    binding.processor = processor;
    binding.typeName = typeName;
    binding.path = path;
    binding.engine = engine;
    return m_bindings.pushBack(binding);
}

bool gciTrackPostProcessorSet::bindParameter(gciTrackPostProcessor* processor, const char* typeName, const char* path)
{
    return bind(processor, typeName, path, false);
}

bool gciTrackPostProcessorSet::bindEngineParameter(gciTrackPostProcessor* processor, const char* typeName,
                                                   const char* path)
{
    return bind(processor, typeName, path, true);
}

gciTrackPostProcessor* gciTrackPostProcessorSet::findByParameter(const gciGAcCutscenePlayer* player,
                                                                 int32_t handleIndex) const
{
    const gciCutscene* cutscene = player ? player->getCutscene() : nullptr;
    const gciHandleInfo* handle = cutscene ? cutscene->getHandleInfo(handleIndex) : nullptr;
    if (!m_enabled || !handle)
        return nullptr;
    // Only the two property kinds name a parameter; any other handle has no post-processor.
    const bool engine = handle->HandleType == gciHandleInfo::ENGINE_PROPERTY;
    if (!engine && handle->HandleType != gciHandleInfo::GAME_PROPERTY)
        return nullptr;
    // strcmp must not be given a null pointer, so a handle without text is compared as an empty
    // one.
    const char* path = handle->Str1.c_str() ? handle->Str1.c_str() : "";
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    // EngineResID of a parameter's handle is the index of its owner's handle. For a game parameter
    // at handle 7 whose EngineResID is 3, the owner is the game object of handle 3.
    const gcoGameObject* owner = engine ? nullptr : player->getGameObjectOfHandle(handle->EngineResID);
    const auto engineOwner = static_cast<Zendel::zdiHandle>(player->getBoundObject(handle->EngineResID));
    for (const Binding& binding : m_bindings)
    {
        // The kind must agree as well as the path, since a game class and an engine node type may
        // have parameters of the same path. The owner's type is looked up only for bindings that
        // pass both tests.
        if (binding.engine != engine || std::strcmp(binding.path, path) != 0)
            continue;
        // Without a scene service no engine binding matches, and without an owner object no game
        // binding does. Derived game classes are accepted by name, so a binding to a base class
        // serves them too.
        const bool ofType =
            engine ? scene && scene->isNodeOfType(engineOwner, binding.typeName)
                   : owner && gcoGameObjectDefinition::isKindOfByName(owner->getClassDefinition(), binding.typeName);
        if (ofType)
            return binding.processor;
    }
    return nullptr;
}

// Stricter than findByParameter, which needs only the handle's description: here the parameter and
// its owner must also be bound in the player, and a property service must exist for the kind. When
// a condition fails, the report is dropped silently.
void gciTrackPostProcessorSet::dispatchTrack(gciGAcCutscenePlayer* player, gciTrack* track, int32_t handleIndex,
                                             gciBoundObject bound, const gciKeyPair& pair, const float* from,
                                             const float* to)
{
    const gciCutscene* cutscene = player ? player->getCutscene() : nullptr;
    const gciHandleInfo* handle = cutscene && handleIndex != -1 ? cutscene->getHandleInfo(handleIndex) : nullptr;
    if (!m_enabled || !handle)
        return;
    if (handle->HandleType != gciHandleInfo::ENGINE_PROPERTY && handle->HandleType != gciHandleInfo::GAME_PROPERTY)
        return;
    // The parameter and its object must both be bound.
    if (!player->getBoundObject(handleIndex) || !player->getBoundObject(handle->EngineResID) ||
        !gciKeyInterpolation::getPropertyServiceForHandleType(handle->HandleType))
        return;
    if (gciTrackPostProcessor* processor = findByParameter(player, handleIndex))
        processor->processTrack(player, track, handleIndex, bound, pair, from, to);
}

void gciTrackPostProcessorSet::endFrame(gciGAcCutscenePlayer* player)
{
    if (!m_enabled)
        return;
    // Count and entry are read anew at each step, so a post-processor added during the pass is
    // still served in it.
    for (int32_t i = 0; i < m_processors.getCount(); ++i)
        if (m_processors[i])
            m_processors[i]->endFrame(player);
}

void gciTrackPostProcessorSet::drawDebugText(gciGAcCutscenePlayer* player, float x, float* y)
{
    constexpr float kGrey = 220.0f / 255.0f;
    if (Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService))
        draw->drawScreenText(x, *y, kGrey, kGrey, kGrey, 1.0f, "PostProcessors : %d", m_processors.getCount());
    *y += gciTrackPostProcessor::kDebugLineHeight;
    // All share one row counter. Starting from 100, the heading stands at 100 and the first
    // post-processor at 120; if that draws two lines, the next begins at 160.
    for (gciTrackPostProcessor* processor : m_processors)
        if (processor)
            processor->drawDebugText(player, x + 20.0f, y);
}

void gciTrackPostProcessorSet::clear()
{
    for (gciTrackPostProcessor* processor : m_processors)
        if (processor)
            processor->destroy(gcoGameObject::kDestroyFree);
    // The bindings still point at the objects just destroyed, so they have to go in the same call.
    m_processors.clear();
    m_bindings.clear();
}

bool gciTrackPostProcessorSet::exchangeRoom(gciTrackPostProcessorSet& other)
{
    // Contents never change hands, only the capacity of the lists. The enabled flag stays with
    // each set.
    if (!isEmpty() || !other.isEmpty())
        return false;
    std::swap(m_processors, other.m_processors);
    std::swap(m_bindings, other.m_bindings);
    return true;
}

bool gciTrackPostProcessorSet::reserve(int32_t processors, int32_t bindings)
{
    // When the second request fails, the room made by the first is kept, so false does not mean
    // that nothing changed.
    return m_processors.reserve(processors) && m_bindings.reserve(bindings);
}
} // namespace ZendelGame
