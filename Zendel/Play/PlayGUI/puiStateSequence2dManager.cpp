/*
 * Keeps a screen for each usable entry of the picture-sequence library and plays them as game
 * events ask. load() or a library event builds the entries, the name registry and the child
 * screens; an announced library change tears them all down first. play() makes a screen current
 * and lets m_queue order the close of the old one and the opening of the new one, which
 * updateOpen() drives. Ended sentences are counted from each start, and skip() turns that count
 * into a page.
 */
#include "Play/PlayGUI/puiStateSequence2dManager.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdFileName.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoLibraryEvent.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayGUI/puiStateSequence2d.h"
#include "Play/PlayLibrary/Dialogs/pliSequence2dLibrary.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateSequence2dManager::s_classDefinition;
const char* puiStateSequence2dManager::getRegisteredName() { return "puiStateSequence2dManager"; }
[[maybe_unused]] static const bool s_registeredPuiStateSequence2dManager =
    puiStateSequence2dManager::s_classDefinition.initAbstract(
        &puiState::s_classDefinition, sizeof(puiStateSequence2dManager), &puiStateSequence2dManager::getRegisteredName);

namespace
{
constexpr const char* kStateSequence2dManagerSourcePath = "PlayGUI\\puiStateSequence2dManager";
// The lines this class's allocations report to the host allocator.
constexpr uint32_t kEntriesLine = 20;
constexpr uint32_t kStateSequence2dManagerEntryLine = 21;
constexpr uint32_t kScreenLine = 22;
// Only the sentences of cinematic dialogues move the pages on.
constexpr int32_t kCinematicDialog = 0;
} // namespace

puiStateSequence2dManager::puiStateSequence2dManager() : puiState("puiStateSequence2dManager", kId) {}

// The screens go with the children (the base destructor); the entries here.
puiStateSequence2dManager::~puiStateSequence2dManager()
{
    // The queue points at screens and the registry at entries, so both are emptied before anything
    // they refer to is destroyed.
    m_queue.clear(false);
    m_registry.clear();
    for (int32_t i = 0; i < m_entryCount; ++i)
        CommonCore::destroy(m_entries[i], kStateSequence2dManagerSourcePath, kStateSequence2dManagerEntryLine);
    CommonCore::memoryFree(m_entries, kStateSequence2dManagerSourcePath, kEntriesLine);
    m_entries = nullptr;
    m_entryCount = 0;
}

// loadNow is for a library event, where the new screens must load themselves here. load() passes
// false and runs the base load afterwards. An empty library leaves m_entries null, so a later call
// can still build.
void puiStateSequence2dManager::buildRegistry(bool loadNow)
{
    const uint32_t count = pliSequence2dLibrary::getSequenceCount();
    if (count == 0)
        return;
    m_entries = static_cast<puiStateSequence2dEntry**>(
        CommonCore::memoryAlloc(static_cast<uint32_t>(count * sizeof(puiStateSequence2dEntry*)),
                                kStateSequence2dManagerSourcePath, kEntriesLine, nullptr));
    if (!m_entries)
        return;
    // Counts slots, not screens: with five sequences of which one has no id, this is 5 and that
    // slot stays null. Loops over m_entries must expect such gaps.
    m_entryCount = static_cast<int32_t>(count);
    for (uint32_t j = 0; j < count; ++j)
    {
        m_entries[j] = nullptr;
        const pliSequence2d* sequence = pliSequence2dLibrary::getSequence(j);
        const char* id = sequence ? sequence->getId() : nullptr;
        if (!id || !id[0])
            continue;
        auto* entry = CommonCore::create<puiStateSequence2dEntry>(kStateSequence2dManagerSourcePath,
                                                                  kStateSequence2dManagerEntryLine, id);
        if (!entry)
            continue;
        // Stored before the screen is made, so that an entry whose screen can't be created is
        // still freed with the others. It is not registered then, and findSequence() does not
        // return it.
        m_entries[j] = entry;
        entry->m_screen = CommonCore::create<puiStateSequence2d>(kStateSequence2dManagerSourcePath, kScreenLine, id);
        if (!entry->m_screen)
            continue;
        m_registry.insert(entry);
        addChild(entry->m_screen);
        if (loadNow)
            entry->m_screen->load();
    }
}

// The library is about to change: every screen goes, the one on screen too.
void puiStateSequence2dManager::unregisterAll()
{
    if (m_current)
        m_current->requestClose();
    // Cleared before the screens are destroyed, since later events would otherwise reach a dead
    // screen through it.
    m_current = nullptr;
    // The queue would keep pointers to the screens destroyed below.
    m_queue.clear(false);
    m_registry.clear();
    for (int32_t i = 0; i < m_entryCount; ++i)
    {
        puiStateSequence2dEntry* entry = m_entries[i];
        if (!entry)
            continue;
        if (entry->m_screen)
        {
            // Taken out of the tree first, so the parent keeps no pointer to a destroyed child.
            removeChild(entry->m_screen);
            entry->m_screen->destroy(kDestroyFree);
        }
        CommonCore::destroy(entry, kStateSequence2dManagerSourcePath, kStateSequence2dManagerEntryLine);
    }
    CommonCore::memoryFree(m_entries, kStateSequence2dManagerSourcePath, kEntriesLine);
    // A null array is what tells load() and the library event that nothing is registered.
    m_entries = nullptr;
    m_entryCount = 0;
    // The children that were still closing are gone: whether the rest are
    // idle is known again.
    guiState::advanceTransition(nullptr);
}

void puiStateSequence2dManager::load()
{
    // A library event may have built the entries already; building again would overwrite the array
    // and lose the first set.
    if (!m_entries)
        buildRegistry(false);
    puiState::load();
}

// Handles events for both the open and the closed manager; `open` matters just for counting
// sentences. Library events end here whatever their code, and those naming another file are
// ignored.
void puiStateSequence2dManager::onGameEvent(const gcoGameEvent& event, bool open)
{
    if (event.kind == gcoGameEventKind::LIBRARY)
    {
        if (!gcoEventNamesFile(event, pliSequence2dLibrary::kFileName))
            return;
        if (event.code == 0 && event.param1 == 0)
            unregisterAll();
        else if (event.code == 1)
        {
            // A reload that was not announced still leaves one screen per entry.
            if (m_entries)
                unregisterAll();
            buildRegistry(true);
        }
        return;
    }
    if (event.kind != gcoGameEventKind::GAMEPLAY)
        return;
    // What param0 holds depends on the code: the sequence's name here, the dialogue player object
    // at the end of a sentence.
    if (event.code == gcoGameplayEventCode::SEQUENCE_2D_START)
        play(reinterpret_cast<const char*>(event.param0));
    else if (event.code == gcoGameplayEventCode::DIALOG_FINISHED)
    {
        // The end of a dialogue of whatever type drops what is queued and closes the current
        // picture.
        m_queue.clear(true);
        if (m_current)
            m_current->requestClose();
        m_current = nullptr;
    }
    else if (event.code == gcoGameplayEventCode::DIALOG_END_SENTENCE && open && m_current)
    {
        const pciGacDialogPlayer* player =
            pciGacDialogPlayer::fromObject(reinterpret_cast<gcoGameObject*>(event.param0));
        if (player && player->getDialogType() == kCinematicDialog)
            ++m_sentencesEnded;
    }
}

void puiStateSequence2dManager::onMessage(const guiMessage& message)
{
    if (message.kind == guiMessageKind::HOST_EVENT && message.param2)
        onGameEvent(*reinterpret_cast<const gcoGameEvent*>(message.param2), true);
    puiState::onMessage(message);
}

void puiStateSequence2dManager::onMessageWhileClosed(const guiMessage& message)
{
    if (message.kind == guiMessageKind::HOST_EVENT && message.param2)
        onGameEvent(*reinterpret_cast<const gcoGameEvent*>(message.param2), false);
}

// Makes the named sequence current. An unknown name still closes the picture on screen but puts
// nothing in its place.
void puiStateSequence2dManager::play(const char* name)
{
    puiStateSequence2d* screen = findSequence(name);
    if (m_current && m_current != screen)
        m_current->requestClose();
    if (!screen)
        return;
    if (screen == m_current)
    {
        screen->restart();
        // Pages are numbered from the start of the sequence, so the count starts over with it.
        m_sentencesEnded = 0;
        return;
    }
    // Rebuilds the queue for this request alone. With A on screen and B asked for, it holds A to
    // close, then B to open, so the two don't overlap.
    m_queue.clear(true);
    if (m_current)
        m_queue.push(m_current, false);
    // A sequence asked for again while it still closes opens once it has closed.
    if (screen->isOpen())
        m_queue.push(screen, false);
    // Changed at once, before the old screen has gone, so sentences and skips already apply to the
    // new sequence.
    m_current = screen;
    m_queue.push(screen, true);
    m_sentencesEnded = 0;
}

puiStateSequence2d* puiStateSequence2dManager::findSequence(const char* name) const
{
    puiStateSequence2dEntry* entry = m_registry.find(name);
    return entry ? entry->m_screen : nullptr;
}

void puiStateSequence2dManager::skip()
{
    // After two ended sentences this asks for page 3. The count itself is left alone, so a second
    // skip within the same sentence asks for the same page.
    if (m_current)
        m_current->skipTo(m_sentencesEnded + 1);
}

void puiStateSequence2dManager::startOpen() { puiState::startOpen(); }

void puiStateSequence2dManager::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

// Nothing is announced: the manager is no screen of its own.
void puiStateSequence2dManager::onOpened() {}

void puiStateSequence2dManager::updateOpen(const gcoFrameData* frame)
{
    // Requests queued by play() move on from here, so this must run on each open update.
    m_queue.update();
    puiState::updateOpen(frame);
}

void puiStateSequence2dManager::startClose() { setSceneInt(false); }

void puiStateSequence2dManager::updateClosing(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateSequence2dManager::onClosed() { setSceneInt(false); }

void puiStateSequence2dManager::advanceTransition(guiState* child)
{
    puiState::advanceTransition(child);
    // Forgetting the finished screen makes a later play() of the same name go through the queue
    // instead of restart(). A screen that play() has already replaced no longer matches, so its
    // end leaves the new one current.
    if (child && child == m_current)
        m_current = nullptr;
}
} // namespace ZendelGame
