// The runner's milestones: the steps of a playthrough as the host sees them,
// each with the input script's frame it happened at. A milestone is one line
// of text:
//   screen NAME              the interface's top scene became NAME
//   fight won | fight lost   the game told the host a fight ended so
//   item gained ID           the party's inventory got an item it had none of
//   quest NAME state N       the game told the host a quest changed state
//   dialogue answer "TEXT"   the answer list went with that answer focused
//   level N for NAME         a party member reached a new level
//   save slot N              the host stored a save in slot N
//   load slot N              the host read slot N and a session played it
//   credits rolled           the credits screen came up and went
//   crossed NAME             the engine's crossing of the object NAME (a
//                            window) carried a party member to its far side
//   cutscene NAME            the game session began to play the cutscene
//                            NAME of its level (a cinematic, free-camera or
//                            ambiance cutscene)
// It only reads: the host's screens, the events the game posts (seen as
// they are posted, while what they point at lives), the host's storage log,
// the crossings its cross controllers played, the game's editor properties
// and what the game says plays in its cinematic slots.
//
// A list of expected milestones (a JSON file: a list of entries
// {"milestone": TEXT, "by": FRAME}, "by" optional) is checked in order:
// each must be reached after the one before it, and by its frame when given.
#pragma once

#include "hostZendel.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ZendelGame
{
struct gcoGameEvent;
class ginGameInterface;
} // namespace ZendelGame

namespace ZendelRun
{
class Milestones
{
public:
    struct Reached
    {
        long frame;
        std::string text;
    };
    struct Expected
    {
        std::string text;
        long by = -1;
    };
    // What the party holds and each member's level, read from the game
    // after a frame (the runner's session knows how).
    struct Party
    {
        std::vector<std::string> items;
        std::vector<std::pair<std::string, int32_t>> levels;
    };

    Milestones(ZendelHost::Host& host, ZendelGame::ginGameInterface& game) : m_host(host), m_game(game) {}

    // Reads an expected list; false with the reason.
    static bool readExpected(const std::string& path, std::vector<Expected>& expected, std::string& why);
    void setExpected(std::vector<Expected> expected) { m_expected = std::move(expected); }
    // The input script whose sections wait for the milestones (none: null).
    void setScript(ZendelHost::InputScript* script) { m_script = script; }
    bool hasExpected() const { return !m_expected.empty(); }

    // An event as the game posts it (from the host's event relay).
    void onEvent(const ZendelGame::gcoGameEvent& event);
    // After a frame: what the host shows and stores, and the party.
    void observe(long frame, const Party* party);

    const std::vector<Reached>& reached() const { return m_reached; }
    // The storage read of the load reached at the last frame observed, once
    // (null when none).
    const ZendelHost::SaveService::Operation* takeLoaded()
    {
        const bool fresh = m_loadedFresh;
        m_loadedFresh = false;
        return fresh ? &m_loaded : nullptr;
    }
    // What the host's storage did until now is none of the player's doing.
    void skipStorage() { m_storageSeen = m_host.saves().history().size(); }
    // The "milestone:" lines.
    void report() const;
    // Prints each expected milestone not reached (in order, or by its
    // frame) with the screens the host showed at its frame; false when any.
    bool check() const;

private:
    void add(long frame, const std::string& text);
    void watchAnswers(long frame, const std::string& dump);
    void watchParty(long frame, const Party& party);
    void watchCrossings(long frame, const Party& party);
    void watchCutscenes(long frame);

    ZendelHost::Host& m_host;
    ZendelGame::ginGameInterface& m_game;
    ZendelHost::InputScript* m_script = nullptr;
    std::vector<Expected> m_expected;
    std::vector<Reached> m_reached;
    // The host's dump at the frame of each milestone and each "by" frame.
    std::map<long, std::string> m_dumps;
    long m_lastFrame = -1;
    std::vector<std::string> m_posted;
    std::string m_top;
    bool m_creditsUp = false;
    size_t m_storageSeen = 0;
    // A slot read and not yet played by a session.
    int32_t m_loadingSlot = -1;
    ZendelHost::SaveService::Operation m_loaded;
    bool m_loadedFresh = false;
    std::vector<std::string> m_answers;
    int m_focusedAnswer = -1;
    bool m_partySeen = false;
    std::vector<std::string> m_items;
    std::map<std::string, int32_t> m_levels;
    // The crossings of each cross controller already looked at.
    // Keyed by the controller's handle: a controller goes with its object and
    // a later one may take its address, but handles are never reused.
    std::map<Zendel::zdiHandle, size_t> m_crossingsSeen;
    // The cutscene each cinematic slot (0 to 2) played at the last frame.
    std::string m_cutscenes[3];
};
} // namespace ZendelRun
