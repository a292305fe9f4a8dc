/*
 * Turns the host's game events into the life of one level script at a time: created on load,
 * activated, updated, and destroyed when its world ends. Events write the requested flags, and
 * applyActivation compares them with the applied flags, calls the script on a change and then
 * copies them over. Level start and end are applied at once, while session start and stop wait for
 * the next update. The script gets each event after the manager has acted on it.
 */
#include "Play/PlayScript/pscLevelManager.h"

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdStringUtil.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoResourceContextProxy.h"
#include "Interfaces/zdiWorld.h"
#include "Play/PlayScript/pscLevel.h"

#include <cstring>

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kLevelManagerFactoryLine = 42;
constexpr uint32_t kLevelManagerDestroyInstanceLine = 13;

// Passed with one of the line numbers below at each creation and release, so the allocator can
// tell the sites apart.
constexpr const char* kLevelManagerSource = "PlayScript\\pscLevelManager";
constexpr uint32_t kPlainScriptLine = 236;
constexpr uint32_t kNoFactoryLine = 240;
constexpr uint32_t kFactoryFailedLine = 244;
constexpr uint32_t kNotAScriptLine = 249;
constexpr uint32_t kDestroyScriptLine = 261;

// The host's level events (kind 2) this manager follows.
constexpr int32_t kEventLevelLoaded = 0;
constexpr int32_t kEventLevelResources = 4;
constexpr int32_t kEventLevelStarted = 7;
constexpr int32_t kEventLevelEnded = 8;

// Interface and game-session worlds have no script.
bool isScriptlessLevel(const char* name)
{
    // Matches anywhere in the name, not only at its start.
    return std::strstr(name, "_gamesession") != nullptr || std::strstr(name, "level_gui") != nullptr;
}

// For level events param0 carries the world pointer as an integer.
Zendel::zdiWorld* eventWorld(const gcoGameEvent* event) { return reinterpret_cast<Zendel::zdiWorld*>(event->param0); }
} // namespace

GCO_DEFINE_SINGLETON(pscLevelManager, gcoManager, "ScriptLevelManager", "PlayScript\\pscLevelManager",
                     kLevelManagerFactoryLine, "PlayScript\\pscLevelManager", kLevelManagerDestroyInstanceLine)

pscLevelManager::~pscLevelManager()
{
    destroyLevelScript(m_script);
    m_script = nullptr;
}

void pscLevelManager::onGameEvent(const gcoGameEvent* event)
{
    if (!event)
        return;
    if (event->kind == gcoGameEventKind::LEVEL)
    {
        Zendel::zdiWorld* world = eventWorld(event);
        switch (event->code)
        {
        case kEventLevelLoaded:
            // A load event that arrives while a script exists is ignored, so the first world keeps
            // it until its own end.
            if (!m_script && world)
            {
                const char* name = world->getName();
                if (name && !isScriptlessLevel(name))
                {
                    m_script = createLevelScript(world);
                    m_scriptWorld = world;
                }
            }
            break;
        case kEventLevelResources:
            if (m_script)
            {
                // param2 carries the handle of the resource context, narrowed to 32 bits.
                gcoResourceContextProxy proxy(static_cast<uint32_t>(event->param2));
                m_script->gatherResources(proxy, world);
            }
            break;
        case kEventLevelStarted:
            m_requestedFlags |= kLevelStarted;
            applyActivation(world);
            break;
        case kEventLevelEnded:
            // The flag is cleared and applied before the destruction below, so an active script
            // gets its deactivate call while it still exists. This happens for the end of any
            // world; only the destruction checks which one.
            m_requestedFlags &= ~kLevelStarted;
            applyActivation(world);
            // Leaving another world (the session's, when its level is
            // entered) does not end this level's script.
            if (!world || world == m_scriptWorld)
            {
                destroyLevelScript(m_script);
                m_script = nullptr;
                m_scriptWorld = nullptr;
            }
            break;
        default:
            break;
        }
    }
    else if (event->kind == gcoGameEventKind::GAMEPLAY)
    {
        // Applied by the next update.
        if (event->code == gcoGameplayEventCode::SESSION_START)
            m_requestedFlags |= kSessionRunning;
        else if (event->code == gcoGameplayEventCode::SESSION_STOP)
            m_requestedFlags &= ~kSessionRunning;
    }
    // Because this comes last, a script created by the load event also receives that event, and
    // one destroyed by the end event does not.
    if (m_script)
        m_script->onGameEvent(event);
}

void pscLevelManager::applyActivation(Zendel::zdiWorld* world)
{
    const bool wasActive = (m_appliedFlags & kActiveMask) == kActiveMask;
    const bool isActive = (m_requestedFlags & kActiveMask) == kActiveMask;
    // The change is used up even without a script, so a script has to exist before the flags
    // become active to get its activate call. Example: applied 2 and requested 6 activate it;
    // applied 6 and requested 4 deactivate it.
    if (wasActive && !isActive && m_script)
        m_script->deactivate(world);
    if (isActive && !wasActive && m_script)
        m_script->activate(world);
    m_appliedFlags = m_requestedFlags;
}

void pscLevelManager::update(Zendel::zdiWorld* world, const gcoFrameData* frameData)
{
    if (m_requestedFlags != m_appliedFlags)
        applyActivation(world);
    if (isScriptActive() && m_script)
        m_script->update(world, frameData);
}

pscLevel* pscLevelManager::createLevelScript(Zendel::zdiWorld* world)
{
    if (!world)
        return nullptr;
    CommonCore::zdString name("Script_");
    name += world->getName();
    CommonCore::zdStringUtil::removeExtension(name);

    gcoGameObjectDefinition* record = gcoGameObjectDefinition::findByName(name.c_str());
    // The exact name wins; otherwise a class registered under a shorter name can serve a group of
    // levels, as "Script_lvl4" does.
    if (!record)
        record = gcoGameObjectDefinition::findByNamePrefix(name.c_str());
    if (!record)
        return CommonCore::create<pscLevel>(kLevelManagerSource, kPlainScriptLine);
    if (!record->hasFactory())
        return CommonCore::create<pscLevel>(kLevelManagerSource, kNoFactoryLine);
    gcoGameObject* object = record->create();
    if (!object)
        return CommonCore::create<pscLevel>(kLevelManagerSource, kFactoryFailedLine);
    if (auto* script = gcoInstanceAs<pscLevel>(object))
        return script;
    // A class of that name that is not a level script: the level has none.
    object->destroy(0);
    CommonCore::memoryFree(object, kLevelManagerSource, kNotAScriptLine);
    return nullptr;
}

void pscLevelManager::destroyLevelScript(pscLevel* script)
{
    if (!script)
        return;
    // Teardown and release are separate steps. The pointer is passed by value, so the callers
    // reset m_script themselves.
    script->destroy(0);
    CommonCore::memoryFree(script, kLevelManagerSource, kDestroyScriptLine);
}
} // namespace ZendelGame
