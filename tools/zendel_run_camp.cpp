/*
 * Samples the level's spawns, their characters and the party frame by frame and turns the
 * differences between samples into a printed record. start() fixes which spawns and members are
 * watched and takes the baseline, so it must run before the first observe(); nothing joins those
 * lists later. observe() compares life, experience and position with the values kept in Spawned
 * and Member, logs what changed, then overwrites them. Objects are looked up again by name on each
 * call, so no engine pointer is held between frames.
 */
#include "zendel_run_camp.h"

#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/ginGameInterface.h"
#include "Interfaces/zdiPropertyInterface.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace ZendelRun
{
namespace
{
// Returns null for any other code, which is how observe() leaves the remaining gameplay events out
// of m_fightEvents.
const char* fightEventName(int32_t code)
{
    switch (code)
    {
    case ZendelGame::gcoGameplayEventCode::FIGHT_ENGAGED:
        return "engaged";
    case ZendelGame::gcoGameplayEventCode::FIGHT_DISENGAGED:
        return "disengaged";
    case ZendelGame::gcoGameplayEventCode::FIGHT_END:
        return "ended";
    default:
        return nullptr;
    }
}
} // namespace

// A null actor gives null, so callers can test only the result. The downcast is unchecked:
// whatever is passed has to be an actor.
ZendelGame::gcoGameObject* CampWatch::component(ZendelGame::gcoGameObject* actor, const char* className) const
{
    ZendelGame::gcoGameComponent* found = nullptr;
    if (actor)
        m_game.findActorComponent(&found, static_cast<ZendelGame::gcoGameActor*>(actor), className);
    return found;
}

// Can be called again for another level. The lists are emptied and the event count taken before
// the world is looked up, so without an active world the watch is simply empty.
void CampWatch::start()
{
    m_spawns.clear();
    m_blows.clear();
    m_fightEvents.clear();
    m_party.clear();
    m_eventsSeen = m_host.postedEventCount();
    ZendelHost::World* world = m_host.worlds().find(m_host.worlds().getActiveWorld());
    if (!world)
        return;
    for (Zendel::zdiEngineId id : world->objects())
    {
        ZendelHost::EngineObject* object = m_host.scene().object(id);
        ZendelGame::gcoGameObject* bound = object ? object->getGameObject() : nullptr;
        const char* className = bound ? m_game.getObjectName(bound) : nullptr;
        if (className && std::strcmp(className, "SpawnCharacter") == 0)
        {
            Spawned spawned;
            spawned.spawn = object->name();
            m_spawns.push_back(spawned);
        }
        if (className && std::strcmp(className, "PlayPlayer") == 0)
        {
            Member member;
            member.name = object->name();
            Zendel::zdiPropertyInterface* properties = m_game.getPropertyInterface();
            // Both values start equal, so only experience that rises after this point counts as
            // banked.
            if (ZendelGame::gcoGameObject* state = component(bound, "CharacterState"); state && properties)
                member.startExperience = member.experience = properties->getFloat(state, "JAUGES\\ExperiencePoint");
            m_party.push_back(member);
        }
    }
}

void CampWatch::observe(long frame)
{
    Zendel::zdiPropertyInterface* properties = m_game.getPropertyInterface();
    ZendelHost::World* world = m_host.worlds().find(m_host.worlds().getActiveWorld());
    if (!properties || !world)
        return;
    m_host.forEachPostedEvent(m_eventsSeen,
                              [&](const ZendelGame::gcoGameEvent& event)
                              {
                                  if (event.kind == ZendelGame::gcoGameEventKind::GAMEPLAY)
                                      if (const char* name = fightEventName(event.code))
                                          m_fightEvents.push_back(std::string(name) + "@" + std::to_string(frame));
                              });
    for (Member& member : m_party)
    {
        ZendelHost::EngineObject* object = m_host.scene().find(*world, member.name);
        ZendelGame::gcoGameObject* state = object ? component(object->getGameObject(), "CharacterState") : nullptr;
        if (!state)
            continue;
        const float life = properties->getFloat(state, "JAUGES\\LifePoint");
        // A life of -1 means no reading yet, so the first one only sets the baseline. After that a
        // fall is one blow: from 50 to 42.5 gives 7.5 damage. Hits and healing between two calls
        // show only as their net change.
        if (member.life >= 0.0f && life < member.life)
            m_blows.push_back(Blow{frame, member.name, member.life - life, life,
                                   properties->getFloat(state, "ATTRIBUTES\\LIFE_MAX")});
        member.life = life;
        const float pending = properties->getFloat(state, "JAUGES\\IntermediateExperience");
        const float experience = properties->getFloat(state, "JAUGES\\ExperiencePoint");
        // Keeps the highest pending amount and its frame: readings of 0, 40, 100 and 0 leave 100,
        // so the reward can still be reported after the gauge has dropped.
        if (pending > member.pending)
        {
            member.pending = pending;
            member.pendingAt = frame;
        }
        if (experience > member.experience)
            member.bankedAt = frame;
        member.experience = experience;
    }
    for (Spawned& spawned : m_spawns)
    {
        ZendelHost::EngineObject* object = m_host.scene().find(*world, spawned.spawn);
        ZendelGame::gcoGameObject* spawn = object ? object->getGameObject() : nullptr;
        if (!spawn)
            continue;
        const bool shown = properties->getBool(spawn, "SPAWN\\Spawned");
        // wokeAt is set once, so the initiators are collected a single time even if the spawn is
        // hidden and shown again.
        if (shown && spawned.wokeAt < 0)
        {
            spawned.wokeAt = frame;
            const char* kinds[] = {"Trigger", "Zone", "Distance", "Squad"};
            // With a zone "gate" and a squad "orcs" set and the other two "NONE", the text becomes
            // "Zone gate, Squad orcs". If it stays empty, report() prints "by hand".
            for (const char* kind : kinds)
            {
                const std::string property = std::string("SPAWN\\Initiator") + kind;
                char text[64] = {};
                if (properties->getText(text, sizeof(text), spawn, property.c_str()) &&
                    std::strcmp(text, "NONE") != 0 && text[0] != 0)
                    spawned.initiators += std::string(spawned.initiators.empty() ? "" : ", ") + kind + " " + text;
            }
        }
        spawned.shown = shown;
        char actorName[128] = {};
        properties->getText(actorName, sizeof(actorName), spawn, "ACTOR\\ActorName");
        ZendelHost::EngineObject* body = actorName[0] ? m_host.scene().find(*world, actorName) : nullptr;
        ZendelGame::gcoGameObject* actor = body ? body->getGameObject() : nullptr;
        if (!actor)
            continue;
        {
            spawned.actor = body->name();
            const std::array<float, 3> at{body->getPosition()[0], body->getPosition()[1], body->getPosition()[2]};
            // All zeros in firstSeen stands for not seen yet. The first shown position goes there
            // and adds no distance; later ones add the step over the first two coordinates, so
            // (10, 10) to (13, 14) adds 5.
            if (shown && spawned.walked == 0.0f && spawned.firstSeen == std::array<float, 3>{})
                spawned.firstSeen = at;
            else if (shown)
                spawned.walked += std::hypot(at[0] - spawned.last[0], at[1] - spawned.last[1]);
            // Updated while hidden too, so the step after a reappearance is measured from where
            // the body last stood, not from where it was last shown.
            spawned.last = at;
        }
        ZendelGame::gcoGameObject* state = component(actor, "CharacterState");
        if (!state)
            continue;
        const float life = properties->getFloat(state, "JAUGES\\LifePoint");
        spawned.lifeMax = properties->getFloat(state, "ATTRIBUTES\\LIFE_MAX");
        if (spawned.life >= 0.0f && life < spawned.life)
            m_blows.push_back(Blow{frame, spawned.actor, spawned.life - life, life, spawned.lifeMax});
        // A death needs a positive life in the previous reading, so a character first read at 0 is
        // not counted. The flag keeps diedAt at the first death.
        if (life <= 0.0f && spawned.life > 0.0f && !spawned.dead)
        {
            spawned.dead = true;
            spawned.diedAt = frame;
        }
        spawned.life = life;
    }
}

void CampWatch::report() const
{
    for (const Spawned& spawned : m_spawns)
    {
        if (spawned.wokeAt < 0)
        {
            std::printf("  spawn:     %s asleep (%s not shown)\n", spawned.spawn.c_str(),
                        spawned.actor.empty() ? "no character" : spawned.actor.c_str());
            continue;
        }
        std::printf("  spawn:     %s woke at frame %ld (%s): %s shown at (%.0f, %.0f), walked %.0f to (%.0f, %.0f), "
                    "life %.2f/%.2f%s\n",
                    spawned.spawn.c_str(), spawned.wokeAt,
                    spawned.initiators.empty() ? "by hand" : spawned.initiators.c_str(), spawned.actor.c_str(),
                    spawned.firstSeen[0], spawned.firstSeen[1], spawned.walked, spawned.last[0], spawned.last[1],
                    spawned.life, spawned.lifeMax, spawned.dead ? ", dead" : "");
    }
    std::string fights;
    for (const std::string& event : m_fightEvents)
        fights += " " + event;
    // Each entry was added with a space in front; the + 1 steps over the first one and is reached
    // only when the text is not empty.
    std::printf("  fight:     %s\n", fights.empty() ? "none" : fights.c_str() + 1);
    for (const Blow& blow : m_blows)
        std::printf("  blow:      frame %ld: %s takes %.2f damage, life %.2f/%.2f\n", blow.frame, blow.target.c_str(),
                    blow.damage, blow.lifeAfter, blow.lifeMax);
    for (const Spawned& spawned : m_spawns)
        if (spawned.dead)
            std::printf("  death:     %s at frame %ld\n", spawned.actor.c_str(), spawned.diedAt);
    for (const Member& member : m_party)
    {
        if (member.pendingAt < 0 && member.bankedAt < 0)
            continue;
        std::printf("  reward:    %s xp %.0f -> %.0f", member.name.c_str(), member.startExperience, member.experience);
        if (member.pendingAt >= 0)
            std::printf(", %.0f pending at frame %ld", member.pending, member.pendingAt);
        if (member.bankedAt >= 0)
            std::printf(", banked at frame %ld", member.bankedAt);
        std::printf("\n");
    }
}
} // namespace ZendelRun
