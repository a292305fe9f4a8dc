// The runner's watch over the in-game screens while the session plays, as a
// player sees them: every screen the host shows is dumped when it first comes
// up (and the fight's texts again after each new skill), the interaction
// prompts offered and the dialogue's subtitles and answer lists as they
// change (with the answer chosen), the
// skills the controlled hero launches, the game's time scale (the tactical
// pause), the loot the game reports and what the party's inventory gains
// and gives up (and the trader's, once a trade is launched), the game types
// entered; the book's pages, its boxes and the tutorial boxes each time they
// come up, the lines a page shows anew while
// it stays up, and the pages again once a box they asked is answered.
// It only reads: the host's screens (its dump and shown controls), the host's
// record of posted events and time scales, and the game's editor properties.
#pragma once

#include "hostZendel.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace ZendelGame
{
class ginGameInterface;
class gcoGameObject;
} // namespace ZendelGame

namespace ZendelRun
{
// The item lines of a named object's "Inventory" in the active world, as its
// editor properties give them, and the party's (the game state's); none
// without one.
std::vector<std::string> inventoryLinesOf(ZendelHost::Host& host, ZendelGame::ginGameInterface& game,
                                          const char* owner);
std::vector<std::string> partyInventoryLines(ZendelHost::Host& host, ZendelGame::ginGameInterface& game);
// The answers of a dialogue's answer list in the host's dump, in order, and
// the index of the one with the focus (-1 when none has it).
std::vector<std::string> shownAnswers(const std::string& dump, int& focused);

class ScreenMoments
{
public:
    ScreenMoments(ZendelHost::Host& host, ZendelGame::ginGameInterface& game) : m_host(host), m_game(game) {}

    // Takes what stands before the first play frame (call once the level
    // runs), for the party member the host's input goes to.
    void start(const std::string& hero);
    // Looks at the screens and the game after a play frame.
    void observe(long frame);
    // Prints what it saw with the screens' dumps, in frame order; a play
    // frame is the input script's frame less the offset.
    void report(long scriptOffset) const;

    // A shown scene of the host's dump: its header line and its controls.
    struct Block
    {
        std::string key;
        std::vector<std::string> lines;
    };
    static std::vector<Block> blocks(const std::string& dump);

private:
    // Notes what a posted event tells (the pause, the dialogue's end, loot,
    // a trade, the game type).
    void observeEvent(long frame, const ZendelGame::gcoGameEvent& event);
    ZendelGame::gcoGameObject* component(const char* objectName, const char* className) const;
    std::string shownText(const char* control) const;
    std::vector<std::string> inventoryLines(const char* owner) const;
    // Notes what the owner's inventory gained and gave up since it was
    // known, and keeps it.
    void watchInventory(long frame, const char* owner, const std::string& whose, std::vector<std::string>& known);
    void note(long frame, const std::string& text, const std::vector<std::string>& dump = {});
    void watchDialogue(long frame, const std::string& dump);
    void watchSkill(long frame);

    ZendelHost::Host& m_host;
    ZendelGame::ginGameInterface& m_game;
    std::string m_hero;
    std::vector<std::string> m_lines;
    // Scene keys dumped once, and those shown after the last frame.
    std::set<std::string> m_dumped;
    std::set<std::string> m_shown;
    // A new skill was launched: the screens that come up next are dumped
    // again (the texts it raises over its target).
    bool m_redumpNext = false;
    std::set<std::string> m_redumped;
    std::string m_risingTexts;
    std::string m_quickInfo;
    std::string m_prompts;
    std::string m_subtitle;
    std::vector<std::string> m_answers;
    int m_focusedAnswer = -1;
    int32_t m_skillState = 0;
    std::string m_skill;
    std::string m_lastLaunched;
    bool m_pauseShown = false;
    bool m_boxShown = false;
    // The book's pages as they last stood, by scene key.
    std::map<std::string, std::vector<std::string>> m_pages;
    long m_pauseEndedAt = -1;
    float m_timeScale = 1.0f;
    size_t m_timeScalesSeen = 0;
    uint64_t m_eventsSeen = 0;
    std::vector<std::string> m_inventory;
    // The trader a dialogue line last launched a trade with, and his goods.
    std::string m_trader;
    std::vector<std::string> m_traderInventory;
};
} // namespace ZendelRun
