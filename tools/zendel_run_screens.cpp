#include "zendel_run_screens.h"

#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/ginGameInterface.h"
#include "Interfaces/zdiPropertyInterface.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchTrade.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace ZendelRun
{
namespace
{
std::string narrow(const char16_t* text)
{
    std::string out;
    for (; text && *text; ++text)
        out.push_back(*text < 128 ? static_cast<char>(*text) : '?');
    return out;
}

std::string trimmed(const std::string& line)
{
    const size_t first = line.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : line.substr(first);
}

// The quoted text of a dump line, "" when it has none.
std::string quoted(const std::string& line)
{
    const size_t open = line.find('"');
    const size_t close = open == std::string::npos ? open : line.find('"', open + 1);
    return close == std::string::npos ? std::string() : line.substr(open + 1, close - open - 1);
}

// The answers' scene: its buttons in order, each with its text.
constexpr const char* kAnswerButton = "btn_dialog_answer_";
// The frames a skill chosen on the tactical pause's wheel takes to start
// once the pause has closed.
constexpr long kWheelLaunchFrames = 10;

// The game types a game state enters, by number.
const char* gameTypeName(intptr_t type)
{
    static const char* const kNames[] = {"NOT_INITIALIZED", "EXPLORE", "WALKOVER", "FIGHT", "CUTSCENE", "MENU"};
    return type >= 0 && type < 6 ? kNames[type] : "UNKNOWN";
}

// The book's pages, the boxes they ask with and the tutorial boxes change
// while the player works in them: each is dumped every time it comes up,
// not only the first.
bool dumpedEachTime(const std::string& key)
{
    for (const char* file : {"gui_ingame_book", "gui_ingame_inventory", "gui_map_", "gui_message_box", "gui_tutorial"})
        if (key.rfind(file, 0) == 0)
            return true;
    return false;
}

// Besides those, the fight display's shortcut row is watched for the lines
// it shows anew (a skill bound on the tactical pause's wheel).
bool watchedForChanges(const std::string& key)
{
    return dumpedEachTime(key) || key.find("/scn_fight_Hero_actions ") != std::string::npos;
}
} // namespace

std::vector<ScreenMoments::Block> ScreenMoments::blocks(const std::string& dump)
{
    // A scene's header names its file and its order; the scene is known by
    // its file and its first control, since one file holds several scenes.
    std::vector<Block> found;
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);)
    {
        if (line.rfind("scene ", 0) == 0)
        {
            found.push_back(Block{line.substr(6, line.find(" (order") - 6), {line}});
            continue;
        }
        if (found.empty())
            continue;
        Block& block = found.back();
        if (block.lines.size() == 1)
            block.key += " " + trimmed(line).substr(0, trimmed(line).find(" ["));
        block.lines.push_back(line);
    }
    return found;
}

std::vector<std::string> inventoryLinesOf(ZendelHost::Host& host, ZendelGame::ginGameInterface& game, const char* owner)
{
    std::vector<std::string> lines;
    ZendelHost::World* world = host.worlds().find(host.worlds().getActiveWorld());
    ZendelHost::EngineObject* object = world ? host.scene().find(*world, owner) : nullptr;
    ZendelGame::gcoGameObject* bound = object ? object->getGameObject() : nullptr;
    ZendelGame::gcoGameComponent* inventory = nullptr;
    if (bound && game.isGameActor(bound))
        game.findActorComponent(&inventory, static_cast<ZendelGame::gcoGameActor*>(bound), "Inventory");
    Zendel::zdiPropertyInterface* properties = game.getPropertyInterface();
    if (!properties || !inventory)
        return lines;
    const int32_t count = properties->getInt(inventory, "ITEMS\\ItemCount");
    for (int32_t i = 0; i < count && i < 64; ++i)
    {
        char line[96] = "";
        const std::string name = "ITEM\\Item" + std::to_string(i);
        if (properties->getText(line, sizeof(line), inventory, name.c_str()) && line[0])
            lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> partyInventoryLines(ZendelHost::Host& host, ZendelGame::ginGameInterface& game)
{
    return inventoryLinesOf(host, game, "GameState");
}

std::vector<std::string> shownAnswers(const std::string& dump, int& focused)
{
    std::vector<std::string> answers;
    focused = -1;
    for (const ScreenMoments::Block& block : ScreenMoments::blocks(dump))
    {
        if (block.key.find("grp_dialog_answer") == std::string::npos)
            continue;
        for (size_t i = 0; i < block.lines.size(); ++i)
        {
            const std::string line = trimmed(block.lines[i]);
            if (line.rfind(kAnswerButton, 0) != 0)
                continue;
            if (line.find("(focused)") != std::string::npos || line.find(" highlight") != std::string::npos)
                focused = static_cast<int>(answers.size());
            const std::string text = i + 1 < block.lines.size() ? quoted(block.lines[i + 1]) : std::string();
            answers.push_back(text);
        }
    }
    return answers;
}

ZendelGame::gcoGameObject* ScreenMoments::component(const char* objectName, const char* className) const
{
    ZendelHost::World* world = m_host.worlds().find(m_host.worlds().getActiveWorld());
    ZendelHost::EngineObject* object = world ? m_host.scene().find(*world, objectName) : nullptr;
    ZendelGame::gcoGameObject* bound = object ? object->getGameObject() : nullptr;
    ZendelGame::gcoGameComponent* found = nullptr;
    if (bound && m_game.isGameActor(bound))
        m_game.findActorComponent(&found, static_cast<ZendelGame::gcoGameActor*>(bound), className);
    return found;
}

std::string ScreenMoments::shownText(const char* control) const
{
    const Zendel::zdiGuiHandle shown = m_host.gui().findShown(control);
    return shown ? narrow(m_host.gui().getText(shown)) : std::string();
}

std::vector<std::string> ScreenMoments::inventoryLines(const char* owner) const
{
    return inventoryLinesOf(m_host, m_game, owner);
}

void ScreenMoments::watchInventory(long frame, const char* owner, const std::string& whose,
                                   std::vector<std::string>& known)
{
    const std::vector<std::string> inventory = inventoryLines(owner);
    if (inventory == known)
        return;
    std::string gained;
    for (const std::string& line : inventory)
        if (std::find(known.begin(), known.end(), line) == known.end())
            gained += (gained.empty() ? "" : ", ") + line;
    if (!gained.empty())
        note(frame, whose + " inventory now holds " + gained);
    // And what it gave up (a line whose count changed is given up and
    // gained again with its new count).
    std::string lost;
    for (const std::string& line : known)
        if (std::find(inventory.begin(), inventory.end(), line) == inventory.end())
            lost += (lost.empty() ? "" : ", ") + line;
    if (!lost.empty())
        note(frame, whose + " inventory no longer holds " + lost);
    known = inventory;
}

void ScreenMoments::note(long frame, const std::string& text, const std::vector<std::string>& dump)
{
    char head[32];
    std::snprintf(head, sizeof(head), "frame %ld: ", frame);
    m_lines.push_back(head + text);
    for (const std::string& line : dump)
        m_lines.push_back("  " + line);
}

void ScreenMoments::start(const std::string& hero)
{
    m_hero = hero;
    m_lines.clear();
    m_dumped.clear();
    m_shown.clear();
    for (const Block& block : blocks(m_host.gui().dump()))
        m_shown.insert(block.key);
    m_eventsSeen = m_host.postedEventCount();
    m_timeScalesSeen = m_host.timeScales().size();
    m_inventory = inventoryLines("GameState");
}

void ScreenMoments::watchDialogue(long frame, const std::string& dump)
{
    // The subtitles: the speaker's name and the line, each time it changes.
    const std::string subtitle = shownText("lab_dialog_text_bot");
    if (subtitle != m_subtitle && !subtitle.empty())
    {
        const std::string speaker = shownText("lab_dialog_char_name");
        note(frame, "subtitle " + (speaker.empty() ? std::string() : speaker + ": ") + "\"" + subtitle + "\"");
    }
    m_subtitle = subtitle;

    // The answer list: the answers offered, the one that has the focus, and
    // the one it held when the list went (the one chosen).
    int focused = -1;
    const std::vector<std::string> answers = shownAnswers(dump, focused);
    if (answers != m_answers && !answers.empty())
    {
        std::string offered;
        for (size_t i = 0; i < answers.size(); ++i)
            offered += (i ? ", " : "") + std::to_string(i + 1) + " \"" + answers[i] + "\"";
        note(frame, "answers offered: " + offered);
    }
    if (!answers.empty() && focused != m_focusedAnswer && focused >= 0)
        note(frame, "answer " + std::to_string(focused + 1) + " has the focus");
    if (answers.empty() && !m_answers.empty())
        note(frame, m_focusedAnswer >= 0 && m_focusedAnswer < static_cast<int>(m_answers.size())
                        ? "answer chosen: " + std::to_string(m_focusedAnswer + 1) + " \"" +
                              m_answers[static_cast<size_t>(m_focusedAnswer)] + "\""
                        : std::string("the answers went without a focused answer"));
    m_answers = answers;
    m_focusedAnswer = answers.empty() ? -1 : focused;
}

void ScreenMoments::watchSkill(long frame)
{
    // The hero's skill controller leaving its idle state starts a skill:
    // the one it names then.
    Zendel::zdiPropertyInterface* properties = m_game.getPropertyInterface();
    ZendelGame::gcoGameObject* skills = component(m_hero.c_str(), "PlaySkillController");
    char name[96] = "";
    int32_t state = 0;
    if (!properties || !skills || !properties->getEnum(skills, "SKILL\\State", &state) ||
        !properties->getText(name, sizeof(name), skills, "SKILL\\Skill"))
        return;
    const std::string skill = std::strcmp(name, "---") == 0 ? std::string() : std::string(name);
    // A skill starts when the controller leaves its idle state, or when it
    // names another skill than the one it ran.
    if (!skill.empty() && state != 0 && (m_skillState == 0 || skill != m_skill))
    {
        // The wheel's launch ends the pause: the skill starts as it closes.
        const bool fromWheel = m_pauseShown || (m_pauseEndedAt >= 0 && frame - m_pauseEndedAt <= kWheelLaunchFrames);
        note(frame, m_hero + " launches " + skill + (fromWheel ? " (chosen on the tactical pause's wheel)" : ""));
        m_pauseEndedAt = -1;
        if (skill != m_lastLaunched)
        {
            m_redumpNext = true;
            m_redumped.clear();
        }
        m_lastLaunched = skill;
    }
    m_skillState = state;
    m_skill = skill;
}

void ScreenMoments::observeEvent(long frame, const ZendelGame::gcoGameEvent& event)
{
    if (event.kind != ZendelGame::gcoGameEventKind::GAMEPLAY)
        return;
    switch (event.code)
    {
    case ZendelGame::gcoGameplayEventCode::GAME_ACTIVE_PAUSE_START:
        note(frame, "the tactical pause starts");
        break;
    case ZendelGame::gcoGameplayEventCode::GAME_ACTIVE_PAUSE_STOP:
        note(frame, "the tactical pause ends");
        m_pauseEndedAt = frame;
        break;
    case ZendelGame::gcoGameplayEventCode::DIALOG_FINISHED:
        note(frame, "the dialogue is finished");
        break;
    case ZendelGame::gcoGameplayEventCode::PLAYER_RECEIVE_LOOT:
        note(frame, "loot received");
        break;
    case ZendelGame::gcoGameplayEventCode::TRADE_LAUNCHED:
        if (event.param0)
        {
            const auto* trade = reinterpret_cast<const ZendelGame::pliComAction_LaunchTrade*>(event.param0);
            const char* trader = trade->traderName.get();
            m_trader = trader ? trader : "";
            m_traderInventory = inventoryLines(m_trader.c_str());
            std::string goods;
            for (const std::string& line : m_traderInventory)
                goods += (goods.empty() ? "" : ", ") + line;
            note(frame, "a trade with " + m_trader + " is launched; he holds " +
                            (goods.empty() ? std::string("nothing") : goods));
        }
        break;
    case ZendelGame::gcoGameplayEventCode::GAME_TYPE_START:
        note(frame, std::string("the game type is now ") + gameTypeName(event.param1));
        break;
    default:
        break;
    }
}

void ScreenMoments::observe(long frame)
{
    // Events the game posted: the pause, the dialogue's end, loot.
    m_host.forEachPostedEvent(m_eventsSeen, [&](const ZendelGame::gcoGameEvent& event) { observeEvent(frame, event); });
    // The time scale the frame ends with (a scale set and reset within the
    // frame is no change).
    const auto& scales = m_host.timeScales();
    if (m_timeScalesSeen < scales.size() && scales.back() != m_timeScale)
    {
        m_timeScale = scales.back();
        char text[64];
        std::snprintf(text, sizeof(text), "time runs at %.2f", static_cast<double>(m_timeScale));
        note(frame, text);
    }
    m_timeScalesSeen = scales.size();

    // Each scene when it first comes up; after a new skill, the scenes that
    // come up next once more.
    // One dump serves the frame's scenes and its dialogue: nothing between
    // them changes the interface.
    const std::string dump = m_host.gui().dump();
    const std::vector<Block> scenes = blocks(dump);
    std::set<std::string> shown;
    bool pause = false;
    for (const Block& block : scenes)
    {
        shown.insert(block.key);
        pause = pause || block.key.find("gui_ingame_active_pause") != std::string::npos;
        // A scene with nothing visible in it is not dumped.
        const bool appeared = !m_shown.count(block.key) && block.lines.size() > 1;
        std::string content;
        for (const std::string& line : block.lines)
            content += line + "\n";
        // The texts rising over the fight's characters come and go inside
        // a scene that stays up: each new text is shown.
        const bool risingText = block.key.find("damage_info") != std::string::npos &&
                                content.find('"') != std::string::npos && content != m_risingTexts;
        if (block.key.find("damage_info") != std::string::npos)
            m_risingTexts = content;
        // The quick-info banner shows one message after the other.
        if (block.key.find("gui_ingame_quick_infos") != std::string::npos && content != m_quickInfo)
        {
            m_quickInfo = content;
            std::vector<std::string> texts;
            for (const std::string& line : block.lines)
                if (line.find('"') != std::string::npos)
                    texts.push_back(line);
            if (!texts.empty())
                note(frame, "the quick-info banner shows a message", texts);
        }
        // The interaction prompts, each time the ones offered change.
        if (block.key.find("gui_ingame_interaction") != std::string::npos)
        {
            std::string prompts;
            for (const std::string& line : block.lines)
                if (trimmed(line).rfind("lab_interaction [label] \"", 0) == 0)
                    prompts += (prompts.empty() ? "" : ", ") + trimmed(line).substr(24);
            if (prompts != m_prompts && !prompts.empty())
                note(frame, "the interaction prompts offer " + prompts);
            m_prompts = prompts;
        }
        if (risingText)
        {
            // Only the texts (the rows of the fighters without one are many).
            std::vector<std::string> texts;
            for (const std::string& line : block.lines)
                if (line.find('"') != std::string::npos)
                    texts.push_back(line);
            note(frame, "texts rise over the fight", texts);
        }
        else if (!m_dumped.count(block.key) && block.lines.size() > 1)
        {
            m_dumped.insert(block.key);
            note(frame, "screen " + block.key + " comes up", block.lines);
        }
        else if (appeared && dumpedEachTime(block.key))
            note(frame, "screen " + block.key + " comes up again", block.lines);
        else if (appeared && m_redumpNext && !m_redumped.count(block.key))
        {
            m_redumped.insert(block.key);
            note(frame, "screen " + block.key + " comes up after " + m_lastLaunched, block.lines);
        }
        else if (watchedForChanges(block.key) && block.lines.size() > 1 && m_pages.count(block.key) &&
                 m_pages[block.key] != block.lines)
        {
            // A page changes under the player's keys (a tab, a focus, a
            // list), the fight's shortcut row with a new binding: the lines
            // it did not show when it was last seen.
            std::vector<std::string> changed;
            for (const std::string& line : block.lines)
                if (std::find(m_pages[block.key].begin(), m_pages[block.key].end(), line) == m_pages[block.key].end())
                    changed.push_back(line);
            if (!changed.empty())
                note(frame, "screen " + block.key + " changes", changed);
        }
        if (watchedForChanges(block.key) && block.lines.size() > 1)
            m_pages[block.key] = block.lines;
    }
    // A box answered changes the page that asked it (an item made or worn,
    // a feat bought, a skill learnt): the book's scenes still up are
    // dumped again as the box goes.
    const bool box = shown.count("gui_message_box.gui scn_box") != 0;
    if (m_boxShown && !box)
        for (const Block& block : scenes)
            if (dumpedEachTime(block.key) && block.lines.size() > 1 && m_shown.count(block.key))
                note(frame, "screen " + block.key + " after the box", block.lines);
    m_boxShown = box;
    m_shown = shown;
    m_pauseShown = pause;
    watchDialogue(frame, dump);
    watchSkill(frame);

    // What the party's inventory gained and gave up, and the trader's
    // while a trade is on.
    watchInventory(frame, "GameState", "the party's", m_inventory);
    if (!m_trader.empty())
        watchInventory(frame, m_trader.c_str(), m_trader + "'s", m_traderInventory);
}

void ScreenMoments::report(long scriptOffset) const
{
    std::printf("moments:     the in-game screens over the play frames (a play frame is the input script's frame "
                "less %ld)\n",
                scriptOffset);
    for (const std::string& line : m_lines)
        std::printf("  %s\n", line.c_str());
}
} // namespace ZendelRun
