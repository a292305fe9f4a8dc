/*
 * Runs the interface's state tree and message pool for the game and exposes a debug switch and a
 * state search as properties. requestStartupResources starts the loading of two screens and
 * waitStartupResources waits for the same two, so the request comes first. openInterface opens the
 * top state and posts the first screen switch to the pool, which update runs once a frame after
 * input and states. Game events take another way in: onGameEvent filters them and sends the chosen
 * ones to the states at once through the pool. Most steps do nothing while the top state does not
 * exist.
 */
#include "Play/PlayGUI/puiGuiManager.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Game/GameGUI/guiStateTop.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGUI/puiStateTop.h"

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kGuiManagerFactoryLine = 13;
constexpr uint32_t kGuiManagerDestroyInstanceLine = 13;

constexpr int32_t kStartScreen = 11;
constexpr int32_t kOutgameBackground = 25;
constexpr int32_t kGuiManagerSwitchScreen = 9;
} // namespace

GCO_DEFINE_SINGLETON(puiGuiManager, gcoManager, "GuiManager", "PlayGUI\\puiGuiManager", kGuiManagerFactoryLine,
                     "PlayGUI\\puiGuiManager", kGuiManagerDestroyInstanceLine)

// --- the property table "GuiManager"
struct puiGuiManagerProperties
{
    static bool getDebugDraw(bool* out, gcoGameObject** object, int32_t)
    {
        // An object that is not a GUI manager, or a null output, answers false and leaves the
        // output untouched. The other accessors keep the same rule.
        puiGuiManager* manager = gcoInstanceAs<puiGuiManager>(object);
        if (!manager || !out)
            return false;
        *out = manager->m_debugDraw;
        return true;
    }
    static bool setDebugDraw(gcoGameObject** object, const bool* value, int32_t)
    {
        puiGuiManager* manager = gcoInstanceAs<puiGuiManager>(object);
        if (!manager || !value)
            return false;
        manager->m_debugDraw = *value;
        return true;
    }
    static bool getFindId(int32_t* out, gcoGameObject** object, int32_t)
    {
        puiGuiManager* manager = gcoInstanceAs<puiGuiManager>(object);
        if (!manager || !out)
            return false;
        *out = manager->m_foundStateId;
        return true;
    }
    static bool setFindId(gcoGameObject** object, const int32_t* value, int32_t)
    {
        puiGuiManager* manager = gcoInstanceAs<puiGuiManager>(object);
        if (!manager || !value)
            return false;
        // Writing the property runs the search, whose result is then read through
        // "STATES\FoundState". An id of -1 also answers true, though it changes nothing.
        manager->findStateById(*value);
        return true;
    }
    static bool getFound(gcoGameObject** out, gcoGameObject** object, int32_t)
    {
        puiGuiManager* manager = gcoInstanceAs<puiGuiManager>(object);
        if (!manager || !out)
            return false;
        *out = manager->m_foundState;
        return true;
    }
    static gcoPropertyDescriptor debugDraw()
    {
        gcoPropertyDescriptor descriptor("GUI\\StateInfoDebugDraw", nullptr, gcoPropertyType::BOOL, false);
        descriptor.value.init(&getDebugDraw, &setDebugDraw, 0, 0, 0, nullptr);
        return descriptor;
    }
    static gcoPropertyDescriptor findId()
    {
        gcoPropertyDescriptor descriptor("STATES\\FindStateById", nullptr, gcoPropertyType::INT, false);
        descriptor.value.init(&getFindId, &setFindId, 0, 0, 0, nullptr);
        return descriptor;
    }
    static gcoPropertyDescriptor found()
    {
        gcoPropertyDescriptor descriptor("STATES\\FoundState", nullptr, gcoPropertyType::OBJECT, false);
        // A null setter makes the property read-only; the cast gives the bare null the setter's
        // signature.
        descriptor.value.init(&getFound,
                              static_cast<bool (*)(gcoGameObject**, gcoGameObject* const*, int32_t)>(nullptr), 0, 0, 0,
                              nullptr);
        return descriptor;
    }
};

namespace
{
// The descriptors stand before the table because objects in one source file are initialised in
// order, so they are complete when the table's constructor runs. The 3 passed to the table has to
// match the array's length.
gcoPropertyDescriptor s_debugDraw = puiGuiManagerProperties::debugDraw();
gcoPropertyDescriptor s_findStateById = puiGuiManagerProperties::findId();
gcoPropertyDescriptor s_foundState = puiGuiManagerProperties::found();
gcoPropertyDescriptor* const s_guiManagerProperties[] = {&s_debugDraw, &s_findStateById, &s_foundState};
gcoPropertyTable s_guiManagerPropertyTable("GuiManager", &puiGuiManager::s_classDefinition, s_guiManagerProperties, 3);
} // namespace

void puiGuiManager::findStateById(int32_t id)
{
    // -1 keeps the previous id and result.
    if (id == -1)
        return;
    m_foundStateId = id;
    guiStateTop* top = guiStateTop::getInstance();
    // A failed search stores null but keeps the id, so the id alone does not tell that a state was
    // found. The pointer is the result at the time of the search and is not looked up again on
    // reading.
    m_foundState = top ? top->findChildById(id) : nullptr;
}

void puiGuiManager::loadInterface()
{
    if (guiStateTop* top = guiStateTop::getInstance())
        top->load();
}

// The top state opens and the start screen is asked for: the first switch of
// the front-end screens, delivered in the first frame.
void puiGuiManager::openInterface()
{
    guiStateTop* top = guiStateTop::getInstance();
    if (!top)
        return;
    top->open();
    // The message is addressed to the top state, with the start screen's id as its first argument.
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->postMessage(top->getId(), kGuiManagerSwitchScreen, kStartScreen, 0, 0);
}

void puiGuiManager::requestStartupResources()
{
    guiStateTop* top = guiStateTop::getInstance();
    if (!top)
        return;
    // A state that is not in the tree is passed over, and the other one is still requested.
    for (int32_t id : {kOutgameBackground, kStartScreen})
        if (guiState* state = top->findChildById(id))
            state->loadStaticResources(guiState::kStaticResources, nullptr);
}

void puiGuiManager::waitStartupResources()
{
    guiStateTop* top = guiStateTop::getInstance();
    if (!top)
        return;
    // The same ids as in the request, so that neither screen's load is left unawaited.
    for (int32_t id : {kOutgameBackground, kStartScreen})
        if (guiState* state = top->findDirectChildById(id))
            state->waitStaticLoad();
}

void puiGuiManager::update(const gcoFrameData* frameData)
{
    // Comes before the test for the top state, so the host's GUI begins its frame even when there
    // is no tree to update.
    if (Zendel::zdiGuiService* gui = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getGuiService))
        gui->beginFrame();
    guiStateTop* top = guiStateTop::getInstance();
    if (!top)
        return;
    // Missing frame data counts as not streaming. The flag is passed on before input and update,
    // so both run with this frame's value.
    puiStateTop::followStreamingFlag(top, frameData && frameData->streaming);
    top->dispatchInput(frameData);
    top->update(frameData);
    // Runs after input and update, so that messages posted by them are already in the pool.
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->update();
    // Drawn last, so it shows the states as they are after the frame's messages. The flag is set
    // through "GUI\StateInfoDebugDraw".
    if (m_debugDraw)
    {
        float y = 20.0f;
        top->drawDebug(frameData, 20.0f, y);
    }
}

void puiGuiManager::onGameEvent(const gcoGameEvent* event)
{
    if (!event)
        return;
    // Kinds 4 and 5 pass with any code; kinds 2 and 3 depend on it. Code 9 passes for kind 3 but
    // not for kind 2, while code 7 passes for both.
    const int32_t kind = event->kind;
    const int32_t code = event->code;
    const bool forwarded =
        kind == 4 || kind == 5 || (kind == 2 && (code == 7 || code == 8)) || (kind == 3 && code >= 7 && code <= 10);
    if (!forwarded)
        return;
    // The event travels as a pointer packed into an integer argument and is not copied here, so it
    // must stay alive until the receivers have read it.
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->sendMessageToAll(1, 0, reinterpret_cast<intptr_t>(event), 0);
}
} // namespace ZendelGame
