/*
 * Builds a time-ordered list of milestone texts from game events and host state, and compares it
 * with a list read from JSON. onEvent() only queues texts; observe() stamps them with its frame,
 * then looks for changes in screens, answers, storage, party and cutscenes against what it kept
 * from earlier frames. Everything found goes through add(), which also stores the screens and may
 * start a script section. The expected list has to be set before frames are observed, because
 * observe() stores the screens at its "by" frames for check() to print.
 */
#include "zendel_run_milestones.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/ginGameInterface.h"
#include "zendel_run_screens.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace ZendelRun
{
namespace
{
constexpr const char* kCreditsScene = "gui_outgame_credits.gui";
// The outcomes a fight's end carries in its second parameter.
constexpr intptr_t kFightWon = 1, kFightLost = 2, kFightLostWithActions = 3;

// An inventory line names its item first ("sword_iron x1 ...").
std::string itemOf(const std::string& line)
{
    const size_t end = line.find_first_of(" \t");
    return end == std::string::npos ? line : line.substr(0, end);
}

void printDump(const std::string& dump)
{
    if (dump.empty())
    {
        std::printf("  (no screen shown)\n");
        return;
    }
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);)
        std::printf("  %s\n", line.c_str());
}
} // namespace

bool Milestones::readExpected(const std::string& path, std::vector<Expected>& expectedList, std::string& why)
{
    std::ifstream file(path);
    if (!file)
    {
        why = "cannot be read";
        return false;
    }
    // Parsing does not throw here: bad JSON comes back as a discarded value, which is no array and
    // fails the test below. Comments in the file are allowed.
    const nlohmann::json list = nlohmann::json::parse(file, nullptr, false, true);
    if (!list.is_array() || list.empty())
    {
        why = "is not a JSON list of milestones";
        return false;
    }
    expectedList.clear();
    for (const nlohmann::json& entry : list)
    {
        Expected expected;
        if (!entry.is_object() || !entry.contains("milestone") || !entry["milestone"].is_string() ||
            entry["milestone"].get<std::string>().empty())
        {
            // One element is stored per entry read, so the size plus one is this entry's place
            // counted from 1: with two stored, the message names entry 3.
            why = "entry " + std::to_string(expectedList.size() + 1) + " has no \"milestone\" text";
            return false;
        }
        expected.text = entry["milestone"].get<std::string>();
        if (entry.contains("by"))
        {
            // The upper bound keeps the frame within a 32-bit long. Without "by" the value stays
            // -1, which check() takes as no deadline.
            if (!entry["by"].is_number_integer() || entry["by"].get<int64_t>() < 0 ||
                entry["by"].get<int64_t>() > 100000000)
            {
                why = "entry " + std::to_string(expectedList.size() + 1) + " has a \"by\" that is not a frame";
                return false;
            }
            expected.by = static_cast<long>(entry["by"].get<int64_t>());
        }
        expectedList.push_back(expected);
    }
    return true;
}

// No frame number is known here, so texts wait in m_posted for the next observe().
void Milestones::onEvent(const ZendelGame::gcoGameEvent& event)
{
    if (event.kind != ZendelGame::gcoGameEventKind::GAMEPLAY)
        return;
    switch (event.code)
    {
    case ZendelGame::gcoGameplayEventCode::FIGHT_END:
        if (event.param1 == kFightWon)
            m_posted.push_back("fight won");
        else if (event.param1 == kFightLost || event.param1 == kFightLostWithActions)
            m_posted.push_back("fight lost");
        break;
    case ZendelGame::gcoGameplayEventCode::QUEST_STATE:
        // The quest's name is the game's while the event is posted.
        if (const char* name = reinterpret_cast<const char*>(event.param0))
            m_posted.push_back("quest " + std::string(name) + " state " + std::to_string(event.param1));
        break;
    default:
        break;
    }
}

void Milestones::add(long frame, const std::string& text)
{
    m_reached.push_back({frame, text});
    m_dumps[frame] = m_host.gui().dump();
    if (m_script && m_script->reached(text, frame))
        std::printf("input:       frame %ld: the script's section after \"%s\" starts\n", frame, text.c_str());
}

void Milestones::watchAnswers(long frame, const std::string& dump)
{
    int focused = -1;
    const std::vector<std::string> answers = shownAnswers(dump, focused);
    // The choice is inferred: when the list goes, the answer focused in the previous dump counts
    // as chosen. With "Yes" and "No" shown and index 1 focused, an empty list next frame gives
    // "No".
    if (answers.empty() && !m_answers.empty() && m_focusedAnswer >= 0 &&
        m_focusedAnswer < static_cast<int>(m_answers.size()))
        add(frame, "dialogue answer \"" + m_answers[static_cast<size_t>(m_focusedAnswer)] + "\"");
    m_answers = answers;
    m_focusedAnswer = answers.empty() ? -1 : focused;
}

void Milestones::watchParty(long frame, const Party& party)
{
    // The party as it stood when first seen is where play starts from:
    // what it brought along is no gain.
    if (m_partySeen)
    {
        // Only names are compared, so "sword_iron x1" turning into "sword_iron x2" is no gain.
        // m_items is replaced each time, so an item lost and found again counts anew.
        for (const std::string& line : party.items)
        {
            const std::string item = itemOf(line);
            if (std::none_of(m_items.begin(), m_items.end(),
                             [&item](const std::string& held) { return itemOf(held) == item; }))
                add(frame, "item gained " + item);
        }
        for (const auto& [name, level] : party.levels)
        {
            auto known = m_levels.find(name);
            if (known != m_levels.end() && level > known->second)
                add(frame, "level " + std::to_string(level) + " for " + name);
        }
    }
    m_partySeen = true;
    m_items = party.items;
    // Keeps the highest level ever seen, also across loads: after level 5, loading a save at level
    // 4 and reaching 5 again adds no second milestone.
    for (const auto& [name, level] : party.levels)
        m_levels[name] = std::max(level, m_levels.count(name) ? m_levels[name] : level);
}

void Milestones::watchCrossings(long frame, const Party& party)
{
    for (const ZendelHost::CrossController* controller : m_host.scene().crossControllers())
    {
        size_t& seen = m_crossingsSeen[controller->handle()];
        const auto& finished = controller->finished();
        // seen refers to the map's own counter, 0 for a new controller, so each finished crossing
        // is consumed once, including those skipped because an object is gone or the crosser is
        // not in the party.
        for (; seen < finished.size(); ++seen)
        {
            ZendelHost::EngineObject* crosser = m_host.scene().object(finished[seen].crosser);
            ZendelHost::EngineObject* object = m_host.scene().objectByHandle(controller->owner());
            if (!crosser || !object)
                continue;
            const std::string who = crosser->name();
            if (std::any_of(party.levels.begin(), party.levels.end(),
                            [&who](const auto& member) { return member.first == who; }))
                add(frame, "crossed " + object->name());
        }
    }
}

void Milestones::watchCutscenes(long frame)
{
    for (int32_t type = 0; type < 3; ++type)
    {
        const char* name = nullptr;
        if (!m_game.getCinematicSlot(type, nullptr, nullptr, &name))
            name = nullptr;
        const std::string playing = name ? name : "";
        std::string& last = m_cutscenes[type];
        // A slot that keeps its cutscene adds nothing. An empty slot clears the kept name, so the
        // same cutscene counts again when it is played later.
        if (!playing.empty() && playing != last)
            add(frame, "cutscene " + playing);
        last = playing;
    }
}

void Milestones::observe(long frame, const Party* party)
{
    m_lastFrame = frame;
    // Queued events go in before this frame's screen and storage changes. check() depends on the
    // order of m_reached, so moving this changes which lists pass.
    for (const std::string& text : m_posted)
        add(frame, text);
    m_posted.clear();

    const std::string top = m_host.gui().topScene();
    if (top != m_top)
    {
        if (m_creditsUp && top != kCreditsScene)
            add(frame, "credits rolled");
        m_creditsUp = top == kCreditsScene || (m_creditsUp && top.empty());
        if (!top.empty())
            add(frame, "screen " + top);
        m_top = top;
    }
    watchAnswers(frame, m_host.gui().dump());

    // What the host's storage did: a save written, a slot read; a slot read
    // is loaded once a session plays in a level again.
    const auto& storage = m_host.saves().history();
    for (; m_storageSeen < storage.size(); ++m_storageSeen)
    {
        const ZendelHost::SaveService::Operation& operation = storage[m_storageSeen];
        if (operation.write && operation.slot >= 0)
            add(frame, "save slot " + std::to_string(operation.slot));
        else if (!operation.write && operation.result == 0)
        {
            m_loadingSlot = operation.slot;
            m_loaded = operation;
        }
    }
    const bool active =
        m_game.isGameSessionActive() && m_host.worlds().getActiveWorld() != 0 && m_host.async().queuedCount() == 0;
    // The load is dated by the frame play is active, not by the read: slot 2 read at frame 500
    // with play active from 620 gives "load slot 2" at 620.
    if (m_loadingSlot >= 0 && active)
    {
        add(frame, "load slot " + std::to_string(m_loadingSlot));
        m_loadingSlot = -1;
        m_loadedFresh = true;
    }
    // Makes the party seen next a new starting point, so what a loaded save brings along is not
    // reported as gained.
    if (!active)
        m_partySeen = false;
    else if (party)
    {
        watchParty(frame, *party);
        watchCrossings(frame, *party);
    }
    if (active)
        watchCutscenes(frame);
    else
        for (std::string& last : m_cutscenes)
            last.clear();

    // Stores the screens at a deadline even when nothing was reached then. emplace leaves a dump
    // that add() already made for this frame.
    for (const Expected& expected : m_expected)
        if (expected.by == frame)
            m_dumps.emplace(frame, m_host.gui().dump());
}

void Milestones::report() const
{
    for (const Reached& milestone : m_reached)
        std::printf("milestone:   frame %ld: %s\n", milestone.frame, milestone.text.c_str());
}

bool Milestones::check() const
{
    bool ok = true;
    size_t next = 0;
    long lastFrame = -1;
    // A missed entry does not move next, so later ones are still searched from the same place.
    // With A at 100 and C at 300 reached, and A, B and C by 250 expected, A passes, B is not
    // reached and C is late.
    for (const Expected& expected : m_expected)
    {
        size_t found = next;
        while (found < m_reached.size() && m_reached[found].text != expected.text)
            ++found;
        const bool reached = found < m_reached.size();
        const bool inTime = reached && (expected.by < 0 || m_reached[found].frame <= expected.by);
        if (reached && inTime)
        {
            next = found + 1;
            lastFrame = m_reached[found].frame;
            continue;
        }
        ok = false;
        // The screens as they stood when the milestone was due: at its
        // frame, else where the path last got to.
        const long at = expected.by >= 0 ? std::min(expected.by, m_lastFrame) : lastFrame;
        if (reached)
            std::printf("milestone:   LATE %s: frame %ld, expected by frame %ld\n", expected.text.c_str(),
                        m_reached[found].frame, expected.by);
        else if (expected.by >= 0)
            std::printf("milestone:   NOT REACHED %s (expected by frame %ld)\n", expected.text.c_str(), expected.by);
        else
            std::printf("milestone:   NOT REACHED %s (after frame %ld)\n", expected.text.c_str(), lastFrame);
        std::printf("  screens at frame %ld:\n", at);
        // Picks the latest dump at or before that frame: with dumps at 100 and 300 and a frame of
        // 250, upper_bound gives 300 and the step back gives 100. With none that early, an empty
        // dump is printed.
        auto dump = m_dumps.upper_bound(at);
        if (dump != m_dumps.begin())
            printDump(std::prev(dump)->second);
        else
            printDump(std::string());
        if (reached)
            next = found + 1;
    }
    return ok;
}
} // namespace ZendelRun
