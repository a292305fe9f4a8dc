/*
 * Keeps a table of on/off slots and sends the snapshot of the highest active one to the host's
 * mixer. Switching a slot edits the table and then runs recompute, which compares the winner with
 * what was applied last and either returns, applies it or marks it pending. The per-frame update
 * retries a pending change and, when the debug switch is on, draws the whole table. That switch is
 * also reachable as a bool property.
 */
#include "Play/PlayMain/pmaMixerSnapshotManager.h"

#include "Common/CommonCore/zdStringUtil.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiZendelInterface.h"

#include <cstdio>

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kMixerSnapshotManagerFactoryLine = 14;
constexpr uint32_t kMixerSnapshotManagerDestroyInstanceLine = 34;
} // namespace

GCO_DEFINE_SINGLETON(pmaMixerSnapshotManager, gcoManager, "MixerSnapshotManager", "PlayMain\\pmaSnapshotMixerManager",
                     kMixerSnapshotManagerFactoryLine, "playmain\\pmaSnapshotMixerManager",
                     kMixerSnapshotManagerDestroyInstanceLine)

// --- the property table "MixerSnapshotManager": the debug display switch.
struct pmaMixerSnapshotManagerProperties
{
    static bool get(bool* out, gcoGameObject** object, int32_t)
    {
        pmaMixerSnapshotManager* manager = gcoInstanceAs<pmaMixerSnapshotManager>(object);
        if (!manager || !out)
            return false;
        *out = manager->m_debugDraw != 0;
        return true;
    }

    // Only stores the flag; the display appears or goes with the next update, which reads it every
    // frame.
    static bool set(gcoGameObject** object, const bool* value, int32_t)
    {
        pmaMixerSnapshotManager* manager = gcoInstanceAs<pmaMixerSnapshotManager>(object);
        if (!manager || !value)
            return false;
        manager->m_debugDraw = *value ? 1 : 0;
        return true;
    }

    static gcoPropertyDescriptor debugDraw()
    {
        gcoPropertyDescriptor descriptor("SOUND\\SnapshotInfoDebugDraw", nullptr, gcoPropertyType::BOOL, false);
        descriptor.value.init(&get, &set, 0, 0, 0, nullptr);
        return descriptor;
    }
};

namespace
{
gcoPropertyDescriptor s_debugDrawProperty = pmaMixerSnapshotManagerProperties::debugDraw();
gcoPropertyDescriptor* const s_mixerSnapshotManagerProperties[] = {&s_debugDrawProperty};
gcoPropertyTable s_mixerSnapshotManagerPropertyTable("MixerSnapshotManager",
                                                     &pmaMixerSnapshotManager::s_classDefinition,
                                                     s_mixerSnapshotManagerProperties, 1);

// Accepts 1 to 11. Leaving out 0 keeps the fallback slot on, and the upper bound keeps a caller's
// index inside m_states.
bool isSwitchable(int32_t index) { return index >= 1 && index < pmaMixerSnapshotManager::kStateCount; }

const char* const kDebugFormat = "%-25s %-15s %20s";
} // namespace

// The order is the priority and must match the slot enum in the header, since callers index by it.
// Each row gives the snapshot first, then the label: slot 3 applies "stealth" but is shown as
// "furtive". Only slot 0 starts on, and nothing is sent to the host here.
pmaMixerSnapshotManager::pmaMixerSnapshotManager()
    : m_states{
          {"default", "default", 1},          {"default", "explore", 0},   {"fight", "fight", 0},
          {"stealth", "furtive", 0},          {"berserk", "berserk", 0},   {"low_life", "low_life", 0},
          {"active_pause", "activePause", 0}, {"cutscene", "cutScene", 0}, {"voice", "voice", 0},
          {"sequence_2d", "sequence_2d", 0},  {"video", "video", 0},       {"default", "menu", 0},
      }
{
}

bool pmaMixerSnapshotManager::copyInto(gcoGameObject*) const { return false; }

void pmaMixerSnapshotManager::activateState(int32_t index, const char* snapshot)
{
    if (isSwitchable(index))
    {
        m_states[index].active = 1;
        // With a null name the slot keeps the one it holds, which may come from an earlier call,
        // as switching off does not touch it.
        if (snapshot)
            m_states[index].snapshot = snapshot;
    }
    recompute();
}

void pmaMixerSnapshotManager::deactivateState(int32_t index)
{
    if (isSwitchable(index))
        m_states[index].active = 0;
    recompute();
}

int32_t pmaMixerSnapshotManager::getHighestActiveIndex() const
{
    // Searching from the top lets the first hit win: with slots 0, 1 and 6 on, the answer is 6.
    for (int32_t index = kStateCount - 1; index >= 0; --index)
        if (m_states[index].active)
            return index;
    return 0;
}

void pmaMixerSnapshotManager::recompute()
{
    const int32_t index = getHighestActiveIndex();
    const char* name = m_states[index].snapshot;
    // Both parts matter. The same slot can carry a new name, which must be sent, and a move from
    // slot 1 to slot 11 is sent as well although both may name "default".
    if (index == m_currentIndex && CommonCore::zdStringUtil::compare(name, m_currentSnapshot) == 0)
        return;
    // Recorded as applied only once the host took it; until then the change
    // waits for a frame with a valid host.
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!host)
    {
        // Only the need is noted, not the name. The retry looks for the highest slot afresh, so
        // several switches made without a host end in one change, to the mix wanted by then.
        m_pending = 1;
        return;
    }
    host->applyMixerSnapshot(name, kFadeSeconds);
    m_pending = 0;
    m_currentIndex = index;
    m_currentSnapshot = name;
}

void pmaMixerSnapshotManager::update(const gcoFrameData*)
{
    // Comes before the debug check so that a waiting change is retried with the display off too.
    if (m_pending)
        recompute();

    if (!m_debugDraw)
        return;
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    if (!draw)
        return;

    draw->drawScreenText(20.0f, 20.0f, 0.0f, 1.0f, 0.0f, 1.0f, "Current snapshot: '%s' ", getCurrentSnapshot());

    char line[1024];
    // The heading and the rows share one format, so their columns line up: two left-aligned ones
    // of 25 and 15 characters, then a right-aligned one of 20.
    std::snprintf(line, sizeof(line), kDebugFormat, "In game state", "Snapshot name", "State activated");
    draw->drawScreenText(20.0f, 45.0f, 0.0f, 0.5f, 0.0f, 1.0f, "%s", line);
    draw->drawScreenText(20.0f, 60.0f, 0.0f, 0.5f, 0.0f, 1.0f, "%s",
                         "-------------------------------------------------------------");

    for (int32_t index = 0; index < kStateCount; ++index)
    {
        const State& state = m_states[index];
        std::snprintf(line, sizeof(line), kDebugFormat, state.stateName, state.snapshot,
                      state.active ? "SET" : "UNSET");
        // Rows follow the rule drawn at 60 in steps of 15: slot 0 lies at 75 and slot 11 at 240.
        const float y = 75.0f + 15.0f * static_cast<float>(index);
        if (state.active)
            draw->drawScreenText(20.0f, y, 0.0f, 0.5f, 0.0f, 1.0f, "%s", line);
        else
            draw->drawScreenText(20.0f, y, 0.5f, 0.0f, 0.0f, 1.0f, "%s", line);
    }
}
} // namespace ZendelGame
