/*
 * Runs one node of a tree of interface states: its phases from inactive through opening, main and
 * closing, its scene, its controls and the resources loaded for that scene. open() starts the
 * path, update() drives it frame by frame, and nextTransitionPhase() picks the phase that follows.
 * A close request sets m_closing down the tree; the states then leave in their own updates, and a
 * parent waits in its last phase until its children report back through advanceTransition. One
 * handle, m_staticResourceRequest, serves both load and unload, so the phase tells which of the
 * two is in flight.
 */
#include "Game/GameGUI/guiState.h"

#include "Common/CommonCore/zdStringUtil.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoLocalizedText.h"
#include "Game/GameGUI/guiChildStateQueue.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiListFocusController.h"
#include "Interfaces/zdiAsyncService.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiZendelInterface.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition guiState::s_classDefinition;
const char* guiState::getRegisteredName() { return "guiState"; }
[[maybe_unused]] static const bool s_registeredGuiState = guiState::s_classDefinition.initAbstract(
    &gcoGameObject::s_classDefinition, sizeof(guiState), &guiState::getRegisteredName);

namespace
{
Zendel::zdiResourceService* stateResources()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getResourceService);
}
Zendel::zdiAsyncService* stateAsync() { return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAsyncService); }

constexpr const char* kResourceContextPrefix = "Gui Static Resources - ";
constexpr int32_t kStateActivationCode = 34;
} // namespace

guiState::guiState(const char* name, int32_t id) : m_name(name), m_id(id) {}

// Children are destroyed with their parent, so a state that must outlive it has to be taken out
// with removeChild first. The focus controller is unlinked at the end but not destroyed.
guiState::~guiState()
{
    for (auto* node = m_children.getHead(); node; node = node->getNext())
        if (guiState* child = node->getValue())
            child->destroy(kDestroyFree);
    m_children.clear();
    if (m_staticResourceContext)
    {
        // In a destructor the call below runs guiState's own version, not an override. The
        // children have already left the list, so they get no unloading notice from here.
        if (m_sceneReady && !m_staticResourceRequest)
        {
            onSceneResourcesUnloading(kStaticResources, m_staticResourceContext);
            if (Zendel::zdiResourceService* service = stateResources())
                m_staticResourceRequest = service->requestUnload(m_staticResourceContext);
        }
        // The request may be the unload just made or one still in flight; it is waited for so that
        // the context is not released under a running request.
        if (Zendel::zdiAsyncService* tasks = stateAsync(); tasks && m_staticResourceRequest)
        {
            tasks->wait(m_staticResourceRequest);
            tasks->release(m_staticResourceRequest);
        }
        m_staticResourceRequest = 0;
        if (Zendel::zdiResourceService* service = stateResources())
            service->releaseResource(m_staticResourceContext);
        m_staticResourceContext = 0;
    }
    unregisterControls();
    if (m_focusController)
    {
        m_focusController->m_heldBy = nullptr;
        if (m_focusController->getOwner() == this)
            m_focusController->setOwner(nullptr);
    }
}

bool guiState::copyInto(gcoGameObject*) const { return false; }

const char* guiState::phaseName(int32_t phase)
{
    static const char* const names[] = {"INACTIVE",
                                        "ENTER",
                                        "MAIN",
                                        "LEAVE",
                                        "WAIT FOR RESOURCE LOADING",
                                        "UNLOAD RESOURCES",
                                        "WAIT CHILDREN DEACTIVATE"};
    return phase >= 0 && phase <= 6 ? names[phase] : "UNKNOWN";
}

// --- virtual operations ---------------------------------------------------------------------

void guiState::load()
{
    loadScene();
    for (auto* node = m_children.getHead(); node; node = node->getNext())
        node->getValue()->load();
    m_loaded = true;
}

void guiState::unload()
{
    for (auto* node = m_children.getHead(); node; node = node->getNext())
        node->getValue()->unload();
    m_loaded = false;
}

// The flag is a snapshot: a scene that becomes ready later needs another call, and until then
// loadStaticResources does nothing for this state.
void guiState::loadScene()
{
    Zendel::zdiGuiService* service = guiGuiService();
    m_sceneReady = m_scene && service && service->isSceneReady(m_scene);
}

void guiState::onMessage(const guiMessage& message)
{
    switch (message.kind)
    {
    case guiMessageKind::HOST_EVENT:
    {
        // param2 holds an address, not a copy, so the event must still exist when the message is
        // handled, also when it was posted for a later update.
        const auto* event = reinterpret_cast<const gcoGameEvent*>(message.param2);
        if (event && event->kind == 3 && (event->code == 9 || event->code == 10))
            startOpenBase();
        break;
    }
    case guiMessageKind::OPEN:
        open();
        break;
    case guiMessageKind::OPEN_CHILD:
    case guiMessageKind::OPEN_CHILDREN:
        // Compares direct children only and does not stop at a match, so two children with the
        // same id would both open. open() ignores a child that is not inactive.
        for (auto* node = m_children.getHead(); node; node = node->getNext())
            if (message.kind == guiMessageKind::OPEN_CHILDREN || node->getValue()->m_id == message.param1)
                node->getValue()->open();
        break;
    case guiMessageKind::CLOSE:
        requestClose();
        break;
    case guiMessageKind::CLOSE_CHILD:
    case guiMessageKind::CLOSE_CHILDREN:
        for (auto* node = m_children.getHead(); node; node = node->getNext())
            if (message.kind == guiMessageKind::CLOSE_CHILDREN || node->getValue()->m_id == message.param1)
                node->getValue()->requestClose();
        break;
    default:
        break;
    }
}

// A closed state drops its messages unless a subclass overrides this, so opening one by message
// goes through its open parent with OPEN_CHILD or OPEN_CHILDREN.
void guiState::onMessageWhileClosed(const guiMessage&) {}

void guiState::onControlActivated(int32_t) {}

void guiState::onControlEvent(Zendel::zdiGuiHandle control, const Zendel::zdiGuiControlEvent* event, int32_t extra)
{
    if (!event)
        return;
    // The focus controller sees the event first, even for a control that this state did not
    // register; the steps below need a registered one.
    if (m_focusController)
        m_focusController->onControlEvent(control, event, extra);
    int32_t id = 0;
    if (!findControlId(control, id))
        return;
    guiControlItem item(control);
    item.onPointerEvent(event->kind);
    if ((event->kind == 4 || event->kind == 5) && event->code == kStateActivationCode)
        onControlActivated(id);
}

void guiState::startOpen() { startOpenBase(); }

// The base does nothing, so a subclass has to call nextTransitionPhase when its opening is over,
// or the state stays in the Enter phase. The same holds for updateClosing and the Leave phase.
void guiState::updateOpening(const gcoFrameData*) {}

void guiState::onOpened() {}

void guiState::updateOpen(const gcoFrameData* frame)
{
    if (m_focusController)
        m_focusController->update(frame);
}

void guiState::startClose() {}

void guiState::updateClosing(const gcoFrameData*) {}

void guiState::onClosed()
{
    if (m_visible && m_scene)
        if (Zendel::zdiGuiService* service = guiGuiService())
            service->showScene(m_scene, false);
}

void guiState::onFrameHook(const gcoFrameData*) {}

void guiState::onInput(const gcoFrameData*) {}

void guiState::resetScreen() {}

// A child calls this from completeClose. Once no child is open, a parent waiting for its children
// closes at once and reports to its own parent, so the end of one leaf's close can close a whole
// chain of waiting states in a single call.
void guiState::advanceTransition(guiState*)
{
    m_childrenIdle = true;
    for (auto* node = m_children.getHead(); node; node = node->getNext())
        if (node->getValue()->isOpen())
        {
            m_childrenIdle = false;
            return;
        }
    if (m_phase == guiPhaseWaitChildrenDeactivate)
        completeClose();
    else if (m_phase == guiPhaseInactive)
        nextTransitionPhase();
}

void guiState::clearChildrenIdle(guiState*) { m_childrenIdle = false; }

void guiState::onChildOpened(guiState*) {}

void guiState::gatherSceneResources(int32_t kind, uint32_t context, uint32_t load, bool recursive)
{
    if (m_scene)
        if (Zendel::zdiGuiService* service = guiGuiService())
            service->addSceneResources(m_scene, kind, context, load);
    if (recursive)
        for (auto* node = m_children.getHead(); node; node = node->getNext())
            node->getValue()->gatherSceneResources(kind, context, load, true);
}

void guiState::onSceneResourcesLoaded(int32_t kind, uint32_t context)
{
    if (m_scene)
        if (Zendel::zdiGuiService* service = guiGuiService())
            service->setSceneResourcesLoaded(m_scene, kind, context);
    // The same flag decided whether the children's resources were gathered, so it must not change
    // between load and unload, or the notices would go to other states than the resources came
    // from.
    if (m_shareResourcesWithChildren)
        for (auto* node = m_children.getHead(); node; node = node->getNext())
            node->getValue()->onSceneResourcesLoaded(kind, context);
}

void guiState::onSceneResourcesUnloading(int32_t kind, uint32_t context)
{
    if (m_scene)
        if (Zendel::zdiGuiService* service = guiGuiService())
            service->setSceneResourcesUnloading(m_scene, kind, context);
    if (m_shareResourcesWithChildren)
        for (auto* node = m_children.getHead(); node; node = node->getNext())
            node->getValue()->onSceneResourcesUnloading(kind, context);
}

void guiState::navigate(guiChildStateQueue& queue, int32_t childId) { queue.navigateTo(this, childId); }

void guiState::bindControls() {}

// --- tree -----------------------------------------------------------------------------------

void guiState::addChild(guiState* state)
{
    if (!state || !m_children.pushBack(state))
        return;
    state->m_parent = this;
}

// Detaches without destroying: the caller has to look after the state from here on, as the
// parent's destructor no longer reaches it.
void guiState::removeChild(guiState* state)
{
    if (state && m_children.removeValue(state))
        state->m_parent = nullptr;
}

guiState* guiState::findDirectChildById(int32_t id) const
{
    for (auto* node = m_children.getHead(); node; node = node->getNext())
        if (node->getValue()->m_id == id)
            return node->getValue();
    return nullptr;
}

// Depth-first: a match below the first child wins over a direct child later in the list.
// findDirectChildById avoids this where ids repeat deeper in the tree.
guiState* guiState::findChildById(int32_t id) const
{
    for (auto* node = m_children.getHead(); node; node = node->getNext())
    {
        guiState* child = node->getValue();
        if (child->m_id == id)
            return child;
        if (guiState* found = child->findChildById(id))
            return found;
    }
    return nullptr;
}

guiState* guiState::findChildByName(const char* name) const
{
    if (!name)
        return nullptr;
    for (auto* node = m_children.getHead(); node; node = node->getNext())
    {
        guiState* child = node->getValue();
        if (CommonCore::zdStringUtil::compare(child->getName(), name) == 0)
            return child;
        if (guiState* found = child->findChildByName(name))
            return found;
    }
    return nullptr;
}

// --- opening and closing --------------------------------------------------------------------

int32_t guiState::open()
{
    // A state that is still closing is not inactive either, so opening it again is refused with 0
    // until its close has completed.
    if (m_phase != guiPhaseInactive)
        return 0;
    m_closing = false;
    nextTransitionPhase();
    if (m_visible && m_scene)
        if (Zendel::zdiGuiService* service = guiGuiService())
            service->showScene(m_scene, true);
    loadStaticResources(kStaticResources, nullptr);
    // The parent may hold m_childrenIdle from an earlier close; left set, it would let the parent
    // finish closing while this state is open.
    if (m_parent)
        m_parent->clearChildrenIdle(this);
    return 1;
}

// Marks the subtree without changing phases: a marked state acts on m_closing in its own update.
// The walk does not go below a child that is closed.
void guiState::markOpenDescendantsClosing()
{
    for (auto* node = m_children.getHead(); node; node = node->getNext())
    {
        guiState* child = node->getValue();
        if (child->isOpen())
        {
            child->m_closing = true;
            child->markOpenDescendantsClosing();
        }
    }
}

// A request made during Enter is held: update() tests m_closing in Main, so the state finishes
// opening first and then leaves, possibly in the same frame.
void guiState::requestClose()
{
    if (!isOpen())
        return;
    m_closing = true;
    markOpenDescendantsClosing();
}

// On a closed state just the flag changes, and the next open() applies it.
void guiState::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    if (isOpen() && m_scene)
        if (Zendel::zdiGuiService* service = guiGuiService())
            service->showScene(m_scene, visible);
    m_visible = visible;
}

void guiState::setSceneInt(bool visible)
{
    if (m_scene)
        if (Zendel::zdiGuiService* service = guiGuiService())
            service->setVisible(m_scene, visible);
}

void guiState::showOwnScene(bool shown)
{
    if (m_scene)
        if (Zendel::zdiGuiService* service = guiGuiService())
            service->showScene(m_scene, shown);
}

Zendel::zdiGuiService* guiState::loadOwnScene(const char* fileName, const char* bodyName)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return nullptr;
    m_scene = service->loadScene(fileName);
    return prepareOwnScene(service, bodyName);
}

Zendel::zdiGuiService* guiState::loadOwnSubScene(const char* fileName, const char* sceneName)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return nullptr;
    m_scene = service->loadSubScene(fileName, sceneName);
    return prepareOwnScene(service, nullptr);
}

Zendel::zdiGuiService* guiState::loadHeldOrOwnScene(const char* fileName)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return nullptr;
    m_scene = service->loadSceneAlt(fileName);
    if (!m_scene)
        m_scene = service->loadScene(fileName);
    return prepareOwnScene(service, nullptr);
}

Zendel::zdiGuiService* guiState::loadOwnSceneReadyFirst(const char* fileName)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return nullptr;
    m_scene = service->loadScene(fileName);
    loadScene();
    return prepareOwnScene(service, nullptr);
}

Zendel::zdiGuiService* guiState::prepareOwnScene(Zendel::zdiGuiService* service, const char* bodyName)
{
    service->prepareScene(m_scene);
    if (!m_scene)
        return nullptr;
    if (bodyName)
        if (const Zendel::zdiGuiHandle body = service->findControlDeep(bodyName, m_scene))
            for (uint32_t flag : kBodyDisplayFlags)
                service->setFlags(body, flag, 1, 0);
    return service;
}

bool guiState::isSceneVisible() const
{
    Zendel::zdiGuiService* service = guiGuiService();
    return m_scene && service && service->isVisible(m_scene);
}

void guiState::bindSceneByName(Zendel::zdiGuiHandle parentScene, const char* name)
{
    if (Zendel::zdiGuiService* service = guiGuiService())
        m_scene = service->findControl(name, parentScene);
}

void guiState::completeClose()
{
    // Inactive must be set before the parent is told, because advanceTransition asks the children,
    // this one included, whether they are still open.
    m_phase = guiPhaseInactive;
    m_closing = false;
    if (m_parent)
        m_parent->advanceTransition(this);
}

void guiState::nextTransitionPhase()
{
    switch (m_phase)
    {
    case guiPhaseInactive:
        m_phase = guiPhaseEnter;
        startOpen();
        return;
    case guiPhaseEnter:
        // onOpened and the parent's onChildOpened run while the phase is still Enter; a phase
        // changed inside them is overwritten by Main below.
        onOpened();
        if (m_parent)
            m_parent->onChildOpened(this);
        m_phase = guiPhaseMain;
        return;
    case guiPhaseMain:
        m_phase = guiPhaseLeave;
        startClose();
        return;
    case guiPhaseLeave:
        onClosed();
        markOpenDescendantsClosing();
        if (!m_sceneReady)
        {
            if (!m_children.isEmpty())
                m_phase = guiPhaseWaitChildrenDeactivate;
            else
                completeClose();
            return;
        }
        // A load is still running: the unload shares its handle, so it has to wait until
        // pollStaticLoad clears it. With no request pending, control falls into the next case and
        // asks for the unload in the same call.
        if (m_staticResourceRequest)
        {
            m_phase = guiPhaseWaitResourceLoading;
            return;
        }
        [[fallthrough]];
    case guiPhaseWaitResourceLoading:
        if (m_sceneReady && m_staticResourceContext)
        {
            if (m_staticResourceRequest)
            {
                m_phase = guiPhaseUnloadResources;
                return;
            }
            onSceneResourcesUnloading(kStaticResources, m_staticResourceContext);
            if (Zendel::zdiResourceService* service = stateResources())
                m_staticResourceRequest = service->requestUnload(m_staticResourceContext);
            if (m_staticResourceRequest)
            {
                m_phase = guiPhaseUnloadResources;
                return;
            }
        }
        [[fallthrough]];
    case guiPhaseUnloadResources:
        if (!m_children.isEmpty())
            m_phase = guiPhaseWaitChildrenDeactivate;
        else
            completeClose();
        return;
    case guiPhaseWaitChildrenDeactivate:
        completeClose();
        return;
    default:
        return;
    }
}

// Also runs on its own from onMessage, so bindControls may be called more than once in one opening
// and has to cope with that.
void guiState::startOpenBase()
{
    bindControls();
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    if (service->getInputDevice() == 0)
    {
        if (m_focusController)
            for (int32_t i = 0; i < m_focusController->getItemCount(); ++i)
                m_focusController->getItem(i).setFocused(false);
        for (ControlEntry& entry : m_controls)
            entry.item.setFocused(false);
    }
    if (m_buttonCount <= 0 || !m_scene)
        return;
    const Zendel::zdiGuiHandle group = service->findControlDeep(m_buttonGroupName.c_str(), m_scene);
    char name[64];
    // The animation is chosen by the number of buttons: three buttons play nb_button_3, so the
    // scene must supply one for the counts in use.
    std::snprintf(name, sizeof(name), "nb_button_%d", m_buttonCount);
    service->playAnimation(group, name, 1.0f);
    if (!m_fitButtonGroup || !group)
        return;
    std::snprintf(name, sizeof(name), "%s0", m_buttonPrefix.c_str() ? m_buttonPrefix.c_str() : "");
    const Zendel::zdiGuiHandle first = service->findControlDeep(name, group);
    std::snprintf(name, sizeof(name), "%s%d", m_buttonPrefix.c_str() ? m_buttonPrefix.c_str() : "", m_buttonCount - 1);
    const Zendel::zdiGuiHandle last = service->findControlDeep(name, group);
    float firstPosition[3];
    float lastPosition[3];
    float groupSize[2];
    service->getPosition(first, firstPosition);
    service->getPosition(last, lastPosition);
    service->getSize(group, groupSize);
    // The first button's y serves as the margin at both ends. With first y 10, last y 90 and last
    // height 30, need is 130; in a group 200 high the offset is 35, so the group shrinks to 130
    // and its y grows by 35, half of the height taken off.
    const float need = lastPosition[1] + service->getHeight(last) + firstPosition[1];
    const float offset = (groupSize[1] - need) * 0.5f;
    service->setSize(group, groupSize[0], need);
    float groupPosition[3];
    service->getPosition(group, groupPosition);
    groupPosition[1] += offset;
    service->setPosition3(group, groupPosition);
}

// --- per-frame traversals -------------------------------------------------------------------

void guiState::update(const gcoFrameData* frame)
{
    // Closing children go before this state and the others after it, so a child that completes its
    // close here can let this state finish in the same frame. The next node is taken first because
    // an update may change the list.
    if (isOpen())
        for (auto* node = m_children.getHead(); node;)
        {
            auto* next = node->getNext();
            if (node->getValue()->m_closing)
                node->getValue()->update(frame);
            node = next;
        }
    // Loops so that a phase change takes effect in this frame: an opening that ends goes on to
    // Main, and a pending close goes on to Leave and its first updateClosing. From Leave on, one
    // pass is made per frame.
    for (;;)
    {
        const int32_t phase = m_phase;
        if (phase == guiPhaseEnter)
        {
            pollStaticLoad();
            updateOpening(frame);
            if (m_phase == guiPhaseEnter)
                break;
            continue;
        }
        if (phase == guiPhaseMain)
        {
            pollStaticLoad();
            if (m_closing)
                nextTransitionPhase();
            else
                updateOpen(frame);
            if (m_phase == guiPhaseMain)
                break;
            continue;
        }
        if (phase == guiPhaseLeave)
        {
            pollStaticLoad();
            updateClosing(frame);
        }
        else if (phase == guiPhaseWaitResourceLoading)
        {
            if (m_sceneReady)
                pollStaticLoad();
            // The request is 0 once the load has ended, failed loads included, so a failure does
            // not hold up the close.
            if (!m_staticResourceRequest)
                nextTransitionPhase();
        }
        else if (phase == guiPhaseUnloadResources)
        {
            if (m_sceneReady)
                pollStaticUnload();
            if (!m_staticResourceRequest)
                nextTransitionPhase();
        }
        else if (phase == guiPhaseWaitChildrenDeactivate)
        {
            if (m_childrenIdle)
                nextTransitionPhase();
        }
        break;
    }
    // Tested again because the step above may have closed this state. A child marked closing by
    // that step is skipped here and first updated as a closing child in the next frame.
    if (isOpen())
        for (auto* node = m_children.getHead(); node;)
        {
            auto* next = node->getNext();
            if (!node->getValue()->m_closing)
                node->getValue()->update(frame);
            node = next;
        }
}

// Input goes to the deepest visible open states: a menu with a visible dialog open below it does
// not get onInput itself. Visible open siblings are served one after another, in list order.
void guiState::dispatchInput(const gcoFrameData* frame)
{
    bool anyVisible = false;
    for (auto* node = m_children.getHead(); node; node = node->getNext())
    {
        guiState* child = node->getValue();
        if (child->m_visible && child->isOpen())
        {
            child->dispatchInput(frame);
            anyVisible = true;
        }
    }
    if (anyVisible)
        return;
    if (isOpen())
        for (auto* node = m_children.getHead(); node; node = node->getNext())
            node->getValue()->dispatchInput(frame);
    if (m_phase == guiPhaseMain && !m_closing)
        onInput(frame);
}

// x is passed by value and y by reference, so depth indents while the rows keep moving down: an
// open state at (10, 10) with two open, childless children draws them at (40, 30) and (40, 50).
void guiState::drawDebug(const gcoFrameData* frame, float x, float& y)
{
    if (!isOpen())
        return;
    if (Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService))
        draw->drawScreenText(x, y, 200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f,
                             "-|St '%s', ID '%i', Stage:'%s' |", getName(), m_id, phaseName(m_phase));
    y += 20.0f;
    for (auto* node = m_children.getHead(); node; node = node->getNext())
        node->getValue()->drawDebug(frame, x + 30.0f, y);
}

// --- controls -------------------------------------------------------------------------------

bool guiState::registerControl(Zendel::zdiGuiHandle handle, int32_t id)
{
    if (!handle)
        return false;
    ControlEntry entry;
    entry.item.setHandle(handle);
    entry.id = id;
    if (!m_controls.pushBack(entry))
        return false;
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->registerState(this, handle);
    return true;
}

bool guiState::registerControlByName(const char* name, Zendel::zdiGuiHandle parent, int32_t id)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !service->hasControl(name, parent))
        return false;
    const Zendel::zdiGuiHandle handle = service->findControl(name, parent);
    return handle && registerControl(handle, id);
}

// The first entry wins if a handle was registered twice under different ids.
bool guiState::findControlId(Zendel::zdiGuiHandle handle, int32_t& id) const
{
    for (const ControlEntry& entry : m_controls)
        if (entry.item.getHandle() == handle)
        {
            id = entry.id;
            return true;
        }
    return false;
}

// The service was given this state's address along with the handles, so the destructor calls this
// to withdraw them before the object is gone.
void guiState::unregisterControls()
{
    if (Zendel::zdiGuiService* service = guiGuiService())
        for (const ControlEntry& entry : m_controls)
            service->unregisterState(this, entry.item.getHandle());
    m_controls.clear();
}

void guiState::setFocusController(guiListFocusController* controller)
{
    if (m_focusController && m_focusController->m_heldBy == this)
        m_focusController->m_heldBy = nullptr;
    m_focusController = controller;
    if (controller)
    {
        controller->m_heldBy = this;
        controller->setOwner(this);
    }
}

bool guiState::addFocusItem(const guiControlItem& item, int32_t id)
{
    return m_focusController && m_focusController->addItem(item, id);
}

void guiState::setButtonColumn(const char* prefix, const char* groupName, bool fit)
{
    m_buttonPrefix = prefix;
    m_buttonGroupName = groupName;
    m_fitButtonGroup = fit;
}

guiControlItem guiState::addMenuButton(const char* textKey, int32_t id)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!m_scene || !service)
        return guiControlItem();
    char name[64];
    // m_buttonCount is the index of the next button: with prefix btn_ the first call looks for
    // btn_0, the third for btn_2. A missing control returns early without counting, so the next
    // call tries the same name again.
    std::snprintf(name, sizeof(name), "%s%d", m_buttonPrefix.c_str() ? m_buttonPrefix.c_str() : "", m_buttonCount);
    const Zendel::zdiGuiHandle group = service->findControlDeep(m_buttonGroupName.c_str(), m_scene);
    const Zendel::zdiGuiHandle parent = group ? group : m_scene;
    if (!service->hasControl(name, parent))
        return guiControlItem();
    guiControlItem item(service->findControl(name, parent));
    addFocusItem(item, id);
    // The host keeps its own copy of the text it is shown.
    bool found = false;
    const char16_t* text = gcoHostLocalizedText(textKey, found);
    item.setTextWide(text ? text : u"");
    item.setVisible(true);
    item.setEnabled(true);
    ++m_buttonCount;
    return item;
}

// Numbering starts again at 0 for the next addMenuButton; the button controls already shown are
// not hidden here.
void guiState::clearMenuButtons()
{
    m_buttonCount = 0;
    if (m_focusController)
        m_focusController->clear();
}

// --- static resources -----------------------------------------------------------------------

void guiState::loadStaticResources(int32_t kind, uint32_t* outRequest)
{
    Zendel::zdiResourceService* service = stateResources();
    // One context at a time: closing keeps it until the unload has been polled to its end, and a
    // second call before that starts nothing.
    if (!m_sceneReady || m_staticResourceContext || !service)
        return;
    // The context's name composed on the stack: a screen that opens again
    // costs no block for it (a name too long for the buffer is built aside).
    char local[256];
    const char* stateName = getName();
    const int written = std::snprintf(local, sizeof(local), "%s%s", kResourceContextPrefix, stateName);
    CommonCore::zdString built;
    // snprintf returns the full length it needed: the prefix has 23 characters, so names up to 232
    // fit with the terminator in 256, and a longer one is built in the string instead of being
    // cut.
    if (written < 0 || static_cast<size_t>(written) >= sizeof(local))
    {
        built = kResourceContextPrefix;
        built += stateName;
    }
    m_staticResourceContext = service->createContext(built.isEmpty() ? local : built.c_str());
    if (!m_staticResourceContext)
        return;
    uint32_t load = 0;
    service->beginLoad(&load, m_staticResourceContext);
    gatherSceneResources(kind, m_staticResourceContext, load, m_shareResourcesWithChildren);
    service->endLoad(load);
    m_staticResourceRequest = service->requestLoad(m_staticResourceContext, 0);
    if (outRequest)
        *outRequest = m_staticResourceRequest;
}

void guiState::pollStaticLoad()
{
    Zendel::zdiAsyncService* tasks = stateAsync();
    if (!m_staticResourceContext || !m_staticResourceRequest || !tasks || !tasks->isDone(m_staticResourceRequest))
        return;
    // The result is read before the release, as the handle is not to be used afterwards. Clearing
    // the handle marks the request finished whether or not the load succeeded; only a result of 0
    // is announced.
    const int32_t result = tasks->getResult(m_staticResourceRequest);
    tasks->release(m_staticResourceRequest);
    m_staticResourceRequest = 0;
    if (result == 0)
        onSceneResourcesLoaded(kStaticResources, m_staticResourceContext);
}

void guiState::waitStaticLoad()
{
    Zendel::zdiAsyncService* tasks = stateAsync();
    if (m_staticResourceContext && m_staticResourceRequest && tasks)
        tasks->wait(m_staticResourceRequest);
    // The poll does the bookkeeping; the wait alone would leave the handle set and the loaded
    // notice unsent.
    pollStaticLoad();
}

void guiState::pollStaticUnload()
{
    Zendel::zdiAsyncService* tasks = stateAsync();
    if (!m_staticResourceContext || !m_staticResourceRequest || !tasks || !tasks->isDone(m_staticResourceRequest))
        return;
    // The finished request is dropped before its context; zeroing the context below is what lets
    // loadStaticResources start again at the next open.
    tasks->release(m_staticResourceRequest);
    m_staticResourceRequest = 0;
    if (Zendel::zdiResourceService* service = stateResources())
        service->releaseResource(m_staticResourceContext);
    m_staticResourceContext = 0;
}

void guiState::waitStaticUnload()
{
    Zendel::zdiAsyncService* tasks = stateAsync();
    if (m_staticResourceContext && m_staticResourceRequest && tasks)
        tasks->wait(m_staticResourceRequest);
    pollStaticUnload();
}
} // namespace ZendelGame
