#pragma once
// guiState: a node of the interface's state tree, a screen or a panel of one.
// It owns at most one scene of the host's GUI service, registers the scene's
// controls it reacts to, may use a list focus controller, and holds its
// children in order (the order of input, update, message delivery and
// lookup). Every state runs the same transition: a machine of seven phases
// that calls the state's hooks, waits for the state's own condition (the
// state calls nextTransitionPhase when its animation has ended), releases the
// scene's static resources and waits for its children before it counts as
// closed. A state is never copied (copyInto answers false).

#include "Common/CommonCore/zdList.h"
#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameObject.h"
#include "Game/GameGUI/guiControlItem.h"
#include "Game/GameGUI/guiMessage.h"
#include "Interfaces/zdiGuiService.h"

namespace ZendelGame
{
struct gcoFrameData;
class guiListFocusController;
class guiChildStateQueue;

enum guiEPhase : int32_t
{
    guiPhaseInactive = 0,
    guiPhaseEnter = 1,
    guiPhaseMain = 2,
    guiPhaseLeave = 3,
    guiPhaseWaitResourceLoading = 4,
    guiPhaseUnloadResources = 5,
    guiPhaseWaitChildrenDeactivate = 6,
};

// The framework's message kinds.
struct guiMessageKind
{
    enum : int32_t
    {
        HOST_EVENT = 1,
        OPEN = 2,
        OPEN_CHILD = 3,
        OPEN_CHILDREN = 4,
        CLOSE = 5,
        CLOSE_CHILD = 6,
        CLOSE_CHILDREN = 7,
    };
};

class guiState : public gcoGameObject, public Zendel::zdiGuiEventTarget
{
    GCO_DECLARE_CLASS()

public:
    // The only resource kind the states use for their static resources.
    static constexpr int32_t kStaticResources = 2;

    struct ControlEntry
    {
        guiControlItem item;
        int32_t id = 0;
    };

    guiState(const char* name, int32_t id);
    ~guiState() override;

    bool copyInto(gcoGameObject* target) const override;

    // --- virtual operations of a state
    virtual void load();
    virtual void unload();
    virtual void loadScene();
    virtual void onMessage(const guiMessage& message);
    virtual void onMessageWhileClosed(const guiMessage& message);
    virtual void onControlActivated(int32_t controlId);
    void onControlEvent(Zendel::zdiGuiHandle control, const Zendel::zdiGuiControlEvent* event, int32_t extra) override;
    virtual void startOpen();
    virtual void updateOpening(const gcoFrameData* frame) = 0;
    virtual void onOpened();
    virtual void updateOpen(const gcoFrameData* frame) = 0;
    virtual void startClose();
    virtual void updateClosing(const gcoFrameData* frame) = 0;
    virtual void onClosed();
    virtual void onFrameHook(const gcoFrameData* frame);
    virtual void onInput(const gcoFrameData* frame);
    virtual void resetScreen();
    virtual void advanceTransition(guiState* child);
    virtual void clearChildrenIdle(guiState* child);
    virtual void onChildOpened(guiState* child);
    virtual void gatherSceneResources(int32_t kind, uint32_t context, uint32_t load, bool recursive);
    virtual void onSceneResourcesLoaded(int32_t kind, uint32_t context);
    virtual void onSceneResourcesUnloading(int32_t kind, uint32_t context);
    virtual void navigate(guiChildStateQueue& queue, int32_t childId);
    virtual void bindControls();

    // --- tree
    void addChild(guiState* state);
    void removeChild(guiState* state);
    guiState* getParent() const { return m_parent; }
    const CommonCore::zdList<guiState*>& getChildren() const { return m_children; }
    guiState* findDirectChildById(int32_t id) const;
    guiState* findChildById(int32_t id) const;
    guiState* findChildByName(const char* name) const;

    // --- opening and closing
    // 0 and nothing when the state is already open; 1 otherwise.
    int32_t open();
    void requestClose();
    void setVisible(bool visible);
    bool isVisible() const { return m_visible; }
    void setSceneInt(bool visible);
    bool isSceneVisible() const;
    // Shows or hides the scene file the state loaded (not a control bound
    // in another state's scene): a page that loads its own file is drawn
    // only while its file is shown.
    void showOwnScene(bool shown);
    void bindSceneByName(Zendel::zdiGuiHandle parentScene, const char* name);
    void nextTransitionPhase();
    int32_t getPhase() const { return m_phase; }
    bool isOpen() const { return m_phase != guiPhaseInactive; }
    bool isMain() const { return m_phase == guiPhaseMain; }
    bool isOpening() const { return m_phase == guiPhaseEnter; }
    bool isClosingOrAfter() const { return m_phase >= guiPhaseLeave; }
    bool isClosing() const { return m_closing; }
    bool isLoaded() const { return m_loaded; }
    bool isSceneReadyFlag() const { return m_sceneReady; }
    bool areChildrenIdle() const { return m_childrenIdle; }
    static const char* phaseName(int32_t phase);

    // --- per-frame traversals, from the top state
    void update(const gcoFrameData* frame);
    void dispatchInput(const gcoFrameData* frame);
    using gcoGameObject::drawDebug;
    void drawDebug(const gcoFrameData* frame, float x, float& y);

    // --- controls
    bool registerControl(Zendel::zdiGuiHandle handle, int32_t id);
    // Room for n controls, kept through unregisterControls: a state that
    // binds its controls at each opening reserves when it loads.
    bool reserveControls(int32_t n) { return m_controls.reserve(n); }
    bool registerControlByName(const char* name, Zendel::zdiGuiHandle parent, int32_t id);
    bool findControlId(Zendel::zdiGuiHandle handle, int32_t& id) const;
    void unregisterControls();
    const CommonCore::zdVector<ControlEntry>& getControls() const { return m_controls; }
    void setFocusController(guiListFocusController* controller);
    guiListFocusController* getFocusController() const { return m_focusController; }
    bool addFocusItem(const guiControlItem& item, int32_t id);
    guiControlItem addMenuButton(const char* textKey, int32_t id);
    void clearMenuButtons();
    void setButtonColumn(const char* prefix, const char* groupName, bool fit);
    int32_t getButtonCount() const { return m_buttonCount; }

    // --- scene and static resources
    Zendel::zdiGuiHandle getScene() const { return m_scene; }
    void setScene(Zendel::zdiGuiHandle scene) { m_scene = scene; }
    int32_t getId() const { return m_id; }
    const char* getName() const { return m_name.c_str() ? m_name.c_str() : ""; }
    // Starts the load of the static resources; the request's handle goes to
    // outRequest when given.
    void loadStaticResources(int32_t kind, uint32_t* outRequest);
    void pollStaticLoad();
    void waitStaticLoad();
    void pollStaticUnload();
    void waitStaticUnload();
    bool isResourceRequestIdle() const { return m_staticResourceRequest == 0; }
    uint32_t getStaticResourceContext() const { return m_staticResourceContext; }
    void setShareResourcesWithChildren(bool share) { m_shareResourcesWithChildren = share; }

protected:
    // The display flags a page gives the body of its scene (the host draws
    // the body by them), set with (flag, 1, 0).
    static constexpr uint32_t kBodyDisplayFlags[] = {0x2000, 0x4000};

    // Loads the state's own scene from a ".gui" file into the state and
    // prepares it (the host wants every load prepared, one that gave no scene
    // too). With a body name, that control of the scene takes the body
    // display flags. Answers the GUI service while the scene is there; null
    // without a GUI service or when the file gave no scene, where a screen
    // that cannot do without its scene stops.
    Zendel::zdiGuiService* loadOwnScene(const char* fileName, const char* bodyName = nullptr);
    // The same for the named sub-scene of a ".gui" file, taken as a scene of
    // its own.
    Zendel::zdiGuiService* loadOwnSubScene(const char* fileName, const char* sceneName);
    // The same, asking the host's second loader first for a scene it already
    // holds and reading the file only when it holds none.
    Zendel::zdiGuiService* loadHeldOrOwnScene(const char* fileName);
    // The same as loadOwnScene for a state that takes the scene-ready flag
    // (loadScene) between the load and the prepare.
    Zendel::zdiGuiService* loadOwnSceneReadyFirst(const char* fileName);

    // The base part of the start of opening: controls bound, focus marks by
    // input device, button column laid out. Runs again when the input device
    // changes.
    void startOpenBase();
    // Each open descendant gets closing set.
    void markOpenDescendantsClosing();
    void completeClose();

    Zendel::zdiGuiHandle m_scene = 0;
    CommonCore::zdString m_name;
    int32_t m_id = 0;
    int32_t m_phase = guiPhaseInactive;
    guiState* m_parent = nullptr;
    CommonCore::zdList<guiState*> m_children;
    bool m_visible = false;
    bool m_closing = false;
    bool m_childrenIdle = true;
    bool m_loaded = false;
    bool m_sceneReady = false;
    guiListFocusController* m_focusController = nullptr;
    CommonCore::zdVector<ControlEntry> m_controls;
    CommonCore::zdString m_buttonPrefix;
    CommonCore::zdString m_buttonGroupName;
    bool m_fitButtonGroup = false;
    int32_t m_buttonCount = 0;
    uint32_t m_staticResourceContext = 0;
    uint32_t m_staticResourceRequest = 0;
    bool m_shareResourcesWithChildren = false;

private:
    // Prepares the scene just loaded into m_scene and flags its body.
    Zendel::zdiGuiService* prepareOwnScene(Zendel::zdiGuiService* service, const char* bodyName);
};
} // namespace ZendelGame
