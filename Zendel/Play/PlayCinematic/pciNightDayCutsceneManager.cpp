/*
 * Keeps a world's looping day cutscenes running at a chosen speed and turns their playback time
 * into an hour of the day. Level events arrive in onGameEvent, which loads or collects the listed
 * files' resources and launches the players when the world is entered. After that, update finds
 * the players again by name and hands them to drive, which reads the hour, sets the speed and
 * applies a pending seek. A seek, a pause or a new day length is only stored in a member, so it
 * takes effect at the next update. The property table at the end works through the same public
 * methods.
 */
#include "Play/PlayCinematic/pciNightDayCutsceneManager.h"

#include "Game/GameCinematic/gciCutMiscHelper.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Game/GameCore/gcoResourceContextProxy.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayCinematic/pciCinematicManager.h"

#include <cmath>
#include <cstring>

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kNightDayCutsceneManagerFactoryLine = 13;
constexpr uint32_t kNightDayCutsceneManagerDestroyInstanceLine = 13;

// Level events the manager hears (kind 2): resources are loaded into a
// context, collected into one, the world is entered, the world is left.
constexpr int32_t kLoadResources = 3;
constexpr int32_t kCollectResources = 4;
constexpr int32_t kNightDayCutsceneManagerWorldEntered = 7;
constexpr int32_t kNightDayCutsceneManagerWorldLeft = 8;

constexpr float kDayHours = 24.0f;
// Cutscene time 0 stands for this clock hour.
constexpr float kDawnHour = 6.0f;

// Calls step with each listed file name of the world that is not null,
// and its index.
template <typename Step> void forEachListedFile(Zendel::zdiWorld* world, Step step)
{
    // A null world counts as an empty list. The index passed on is the world's own, not a running
    // count of the names found: with a null name at 1, the step sees 0 and then 2. update relies
    // on this when it hands the index back to the world.
    const int32_t count = world ? world->getNightDayCutsceneCount() : 0;
    for (int32_t i = 0; i < count; ++i)
        if (const char* name = world->getNightDayCutsceneName(i))
            step(i, name);
}
} // namespace

GCO_DEFINE_SINGLETON(pciNightDayCutsceneManager, gcoManager, "NightDayCutsceneManager",
                     "PlayCinematic\\pciNightDayCutsceneManager", kNightDayCutsceneManagerFactoryLine,
                     "PlayCinematic\\pciNightDayCutsceneManager", kNightDayCutsceneManagerDestroyInstanceLine)

bool pciNightDayCutsceneManager::belongsTo(const gciGAcCutscenePlayer& player, const char* fileName)
{
    // The cutscene's name is searched for inside the file name, not the other way round, and case
    // matters. A short name can therefore belong to several listed files.
    const gciCutscene* cutscene = player.getCutscene();
    const char* name = cutscene ? cutscene->getNameText() : nullptr;
    // A cutscene without a name would be found in every file name.
    return name && *name && fileName && std::strstr(fileName, name) != nullptr;
}

gciGAcCutscenePlayer* pciNightDayCutsceneManager::findPlayerOf(const char* fileName)
{
    pciCinematicManager* cinematics = pciCinematicManager::getInstanceGuarded();
    if (!cinematics || !fileName)
        return nullptr;
    for (gciGAcCutscenePlayer* player : cinematics->getCutscenePlayers())
        if (player && belongsTo(*player, fileName))
            return player;
    return nullptr;
}

// m_currentHour counts from dawn, so the sum can pass midnight: 20 hours after dawn gives 26,
// which reads as 2. The comparison is strict, so exactly 18 hours after dawn reads as 24, not 0.
float pciNightDayCutsceneManager::getClockHour() const
{
    const float clock = m_currentHour + kDawnHour;
    return clock > kDayHours ? clock - kDayHours : clock;
}

// The test is a negated greater-than so that NaN fails it too. Infinity is refused because the
// scale 1 / m_dayMinutes in drive would become 0 and freeze the day.
bool pciNightDayCutsceneManager::setDayMinutes(float minutes)
{
    // A day of no length (or a negative one) would give the players an
    // endless or backward speed.
    if (!(minutes > 0.0f) || !std::isfinite(minutes))
        return false;
    m_dayMinutes = minutes;
    return true;
}

void pciNightDayCutsceneManager::launch(Zendel::zdiWorld* world)
{
    // Stored before the check below, so that reload can still launch this world if the cinematic
    // manager is absent now. A null world clears it, and reload then does nothing.
    m_launchedWorld = world;
    pciCinematicManager* cinematics = pciCinematicManager::getInstanceGuarded();
    if (!world || !cinematics)
        return;
    forEachListedFile(world,
                      [&](int32_t, const char* name)
                      {
                          // Keeps a repeated launch, such as one from reload, from starting a
                          // second player for the same file.
                          if (findPlayerOf(name))
                              return;
                          pciCutscenePlayParams params;
                          params.Loop = true;
                          cinematics->playCutscene(world, name, params);
                      });
}

void pciNightDayCutsceneManager::reload()
{
    if (m_launchedWorld)
        launch(m_launchedWorld);
}

void pciNightDayCutsceneManager::drive(gciGAcCutscenePlayer& player)
{
    player.setForceInterpolation(true);
    // One cutscene second is 24 / 60 = 0.4 hours, so time 45 gives 18 hours after dawn. This is
    // read before a seek moves the player, so the member still holds the old hour when the call
    // ends.
    m_currentHour = player.getCurrentTime() * kDayHours / kDaySeconds;
    // At scale 1 the 60 cutscene seconds take one real minute, so the reciprocal stretches them:
    // 15 minutes gives about 0.067 and a day of 900 seconds. Demo mode is tested first and so
    // overrides a pause.
    float scale = 1.0f / m_dayMinutes;
    if (m_demoMode)
        scale = kDemoTimeScale;
    else if (m_paused)
        scale = 0.0f;
    player.setTimeScale(scale);
    if (m_seekHour >= 0.0f)
    {
        // The inverse of the hour computed above. Hours before dawn come out negative and fmod
        // keeps the sign, hence the correction: hour 3 gives -7.5, then 52.5. A value of 30 gives
        // 60, which wraps to 0.
        float time = std::fmod((m_seekHour - kDawnHour) * kDaySeconds / kDayHours, kDaySeconds);
        if (time < 0.0f)
            time += kDaySeconds;
        player.setCurrentTime(time);
    }
}

void pciNightDayCutsceneManager::update(Zendel::zdiWorld* world)
{
    // Leaving early skips the reset at the end, so a requested seek stays pending until an update
    // gets past this check.
    pciCinematicManager* cinematics = pciCinematicManager::getInstanceGuarded();
    if (!world || !cinematics)
        return;
    const bool restart = world->isNightDayRestartRequested();
    forEachListedFile(world,
                      [&](int32_t index, const char* name)
                      {
                          for (gciGAcCutscenePlayer* player : cinematics->getCutscenePlayers())
                          {
                              if (!player || !belongsTo(*player, name))
                                  continue;
                              if (!restart)
                              {
                                  drive(*player);
                                  // Leaves the lambda only: this file's other players are not
                                  // driven, and the next listed file follows. A restart does not
                                  // return here and so goes through all matching players.
                                  return;
                              }
                              world->setNightDayCutsceneActive(index, false);
                              player->setLoop(false);
                              player->requestStop();
                          }
                      });
    if (restart)
        world->setNightDayRestartRequested(false);
    // Cleared after the loop and not in drive, because the players of several files have to
    // receive the same seek.
    m_seekHour = -1.0f;
}

void pciNightDayCutsceneManager::onGameEvent(const gcoGameEvent* event)
{
    if (!event || event->kind != gcoGameEventKind::LEVEL)
        return;
    auto* world = reinterpret_cast<Zendel::zdiWorld*>(event->param0);
    if (!world)
        return;
    const auto context = static_cast<uint32_t>(event->param2);
    switch (event->code)
    {
    case kLoadResources:
        if (Zendel::zdiResourceService* resources =
                Zendel::zdiHostService(&Zendel::zdiZendelInterface::getResourceService))
            forEachListedFile(world, [&](int32_t, const char* name) { resources->loadByName(context, name); });
        break;
    case kCollectResources:
    {
        // One proxy serves all the listed files. The braces around this case are required: without
        // them the later labels would jump past its initialisation, which C++ rejects.
        gcoResourceContextProxy proxy(context);
        forEachListedFile(world, [&](int32_t, const char* name)
                          { gciCutMiscHelper::collectCutsceneResources(&proxy, world, name); });
        break;
    }
    case kNightDayCutsceneManagerWorldEntered:
        launch(world);
        break;
    case kNightDayCutsceneManagerWorldLeft:
        // The world may go after it is left: a reload must not reach it.
        if (world == m_launchedWorld)
            m_launchedWorld = nullptr;
        break;
    default:
        break;
    }
}

// --- the property table "NightDayCutsceneManager": the debug menu's day.
namespace
{
using NightDayCutsceneManagerManager = pciNightDayCutsceneManager;

template <typename Value, Value (NightDayCutsceneManagerManager::*Get)() const>
bool nightDayCutsceneManagerGetValue(Value* out, gcoGameObject** object, int32_t)
{
    const NightDayCutsceneManagerManager* manager = gcoInstanceAs<NightDayCutsceneManagerManager>(object);
    if (!manager || !out)
        return false;
    *out = (manager->*Get)();
    return true;
}
// No range is checked here, so Seek takes any float: a negative one cancels a pending seek, and
// one above 24 wraps in drive.
template <typename Value, void (NightDayCutsceneManagerManager::*Set)(Value)>
bool nightDayCutsceneManagerSetValue(gcoGameObject** object, const Value* value, int32_t)
{
    NightDayCutsceneManagerManager* manager = gcoInstanceAs<NightDayCutsceneManagerManager>(object);
    if (!manager || !value)
        return false;
    (manager->*Set)(*value);
    return true;
}
bool setDayMinutes(gcoGameObject** object, const float* value, int32_t)
{
    NightDayCutsceneManagerManager* manager = gcoInstanceAs<NightDayCutsceneManagerManager>(object);
    return manager && value && manager->setDayMinutes(*value);
}
// Writing the clock moves the day to that hour at the next update, as a
// seek does.
bool setClock(gcoGameObject** object, const float* value, int32_t)
{
    // The range test is negated as a whole so that NaN is refused. Both 0 and 24 are accepted, and
    // both lead to cutscene time 45.
    NightDayCutsceneManagerManager* manager = gcoInstanceAs<NightDayCutsceneManagerManager>(object);
    if (!manager || !value || !(*value >= 0.0f && *value <= kDayHours))
        return false;
    manager->setSeekHour(*value);
    return true;
}
bool readsFalse(bool* out, gcoGameObject** object, int32_t)
{
    if (!gcoInstanceAs<NightDayCutsceneManagerManager>(object) || !out)
        return false;
    *out = false;
    return true;
}
// Works as a button: the written value is not looked at, so writing false reloads as well.
bool pressReload(gcoGameObject** object, const bool* value, int32_t)
{
    NightDayCutsceneManagerManager* manager = gcoInstanceAs<NightDayCutsceneManagerManager>(object);
    if (!manager || !value)
        return false;
    manager->reload();
    return true;
}

// Statics of one source file are initialised from top to bottom, so the descriptors have to stay
// above the pointer list and the table that are built on them.
gcoPropertyDescriptor s_nightDayDescriptors[] = {
    gcoDescribeProperty("NightDay\\Time", gcoPropertyType::FLOAT,
                        &nightDayCutsceneManagerGetValue<float, &NightDayCutsceneManagerManager::getClockHour>,
                        &setClock),
    gcoDescribeProperty("NightDay\\Seek", gcoPropertyType::FLOAT,
                        &nightDayCutsceneManagerGetValue<float, &NightDayCutsceneManagerManager::getSeekHour>,
                        &nightDayCutsceneManagerSetValue<float, &NightDayCutsceneManagerManager::setSeekHour>),
    gcoDescribeProperty("NightDay\\Duration", gcoPropertyType::FLOAT,
                        &nightDayCutsceneManagerGetValue<float, &NightDayCutsceneManagerManager::getDayMinutes>,
                        &setDayMinutes),
    gcoDescribeProperty("NightDay\\Paused", gcoPropertyType::BOOL,
                        &nightDayCutsceneManagerGetValue<bool, &NightDayCutsceneManagerManager::isPaused>,
                        &nightDayCutsceneManagerSetValue<bool, &NightDayCutsceneManagerManager::setPaused>),
    gcoDescribeProperty("NightDay\\DemoMode", gcoPropertyType::BOOL,
                        &nightDayCutsceneManagerGetValue<bool, &NightDayCutsceneManagerManager::isDemoMode>,
                        &nightDayCutsceneManagerSetValue<bool, &NightDayCutsceneManagerManager::setDemoMode>),
    gcoDescribeProperty("NightDay\\Reload", gcoPropertyType::BOOL, &readsFalse, &pressReload),
};
constexpr uint32_t kNightDayPropertyCount = sizeof(s_nightDayDescriptors) / sizeof(s_nightDayDescriptors[0]);
gcoDescriptorPointers<kNightDayPropertyCount> s_nightDayDescriptorList(s_nightDayDescriptors);
gcoPropertyTable s_nightDayPropertyTable("NightDayCutsceneManager", &pciNightDayCutsceneManager::s_classDefinition,
                                         s_nightDayDescriptorList.items, kNightDayPropertyCount);
} // namespace
} // namespace ZendelGame
