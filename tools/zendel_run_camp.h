// The runner's watch over the level's spawn points and the characters they
// spawn: which spawn woke when, where its character walked, the fights the
// game told the host of, the blows each spawned character took (read off
// its "CharacterState"), its death, and the party's experience (what the
// fight gave, pending until the fight banks it, and banked). It only
// reads: through the host's
// scene, the host's record of posted events and the game's editor
// properties.
#pragma once

#include "hostZendel.h"

#include <array>
#include <string>
#include <vector>

namespace ZendelGame
{
class ginGameInterface;
class gcoGameObject;
} // namespace ZendelGame

namespace ZendelRun
{
class CampWatch
{
public:
    CampWatch(ZendelHost::Host& host, ZendelGame::ginGameInterface& game) : m_host(host), m_game(game) {}

    // Finds the level's character spawns (call once the level stands).
    void start();
    // Looks at every spawn and its character after a play frame.
    void observe(long frame);
    // Prints the "spawns:", "fight:", "blow:", "death:" and "reward:" lines.
    void report() const;

private:
    struct Spawned
    {
        std::string spawn;
        std::string actor;
        long wokeAt = -1;
        std::string initiators;
        bool shown = false;
        float life = -1.0f;
        float lifeMax = 0.0f;
        bool dead = false;
        long diedAt = -1;
        std::array<float, 3> firstSeen{};
        std::array<float, 3> last{};
        float walked = 0.0f;
    };
    struct Blow
    {
        long frame;
        std::string target;
        float damage;
        float lifeAfter;
        float lifeMax;
    };
    ZendelGame::gcoGameObject* component(ZendelGame::gcoGameObject* actor, const char* className) const;

    ZendelHost::Host& m_host;
    ZendelGame::ginGameInterface& m_game;
    std::vector<Spawned> m_spawns;
    std::vector<Blow> m_blows;
    std::vector<std::string> m_fightEvents;
    // A party member's experience: at the start, and the most it had
    // pending and banked since.
    struct Member
    {
        std::string name;
        float startExperience = 0.0f;
        // Its life after the last play frame (-1 before the first), so that
        // the blows it takes are reported as the orcs' are.
        float life = -1.0f;
        float pending = 0.0f;
        float experience = 0.0f;
        long pendingAt = -1;
        long bankedAt = -1;
    };
    std::vector<Member> m_party;
    uint64_t m_eventsSeen = 0;
};
} // namespace ZendelRun
