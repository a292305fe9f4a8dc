/*
 * Shows session actor 0 as a model the player can turn, drawn through a GUI view placed in the
 * parent scene. Loading creates the view, opening ties it to the session's world, and setCharacter
 * places the model, camera and lights with the model hidden. While open, each update advances the
 * equipment load, reveals the model once a shown loading label can go, applies the pose when the
 * character reports itself loaded, and renders. Input and control events both end in turn(),
 * sharing the step time stored by onInput. Closing asks for an equipment reload and is held back
 * until that load is finished.
 */
#include "Play/PlayGUI/puiStateCharacterPreview.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Interfaces/zdiAnimationService.h"
#include "Interfaces/zdiDeviceService.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiParameterService.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiWorldService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Actions/pgmAnimationRequest.h"
#include "Play/PlayGame/Characters/pgmGAcHUDCharacter.h"
#include "Play/PlayGame/Items/pgmEquipmentWeapon.h"
#include "Play/PlayGame/Items/pgmGCoPlayerEquipment.h"
#include "Play/PlayLibrary/Bodies/pliCharacterPreview.h"
#include "Play/PlayLibrary/Bodies/pliCharacterPreviewLibrary.h"
#include "Play/PlayMain/pmaGameSessionScope.h"

#include <cstring>
#include "Play/PlayGUI/puiCommandInput.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateCharacterPreview::s_classDefinition;
const char* puiStateCharacterPreview::getRegisteredName() { return "puiStateCharacterPreview"; }
[[maybe_unused]] static const bool s_registeredPuiStateCharacterPreview =
    puiStateCharacterPreview::s_classDefinition.initAbstract(
        &puiState::s_classDefinition, sizeof(puiStateCharacterPreview), &puiStateCharacterPreview::getRegisteredName);

namespace
{
constexpr int32_t kPreviewLeft = 98;
constexpr int32_t kPreviewRight = 99;
constexpr int32_t kPointerPressed = 1;
constexpr int32_t kPointerDrag = 3;
constexpr int32_t kMainWeaponSlot = 8;
constexpr int32_t kOffHandSlot = 9;
constexpr int32_t kSyringeSlot = 10;
// Values handed to pgmEquipmentWeapon::setMode by applyPose.
constexpr uint32_t kHiddenMode = 3;
constexpr uint32_t kSheathedMode = 2;
constexpr uint32_t kDrawnMode = 1;
constexpr int32_t kLoopedPlayMode = 2;

Zendel::zdiSceneService* stateCharacterPreviewSceneService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
}

pgmGCoPlayerEquipment* stateCharacterPreviewEquipmentOf(const pgmGAcHUDCharacter* character)
{
    return character ? pgmGCoPlayerEquipment::castFrom(character->getEquipment()) : nullptr;
}

// Steps the preview character's equipment load; true when nothing is
// pending (or there is nothing to load).
bool stepEquipmentLoad(const pgmGAcHUDCharacter* character)
{
    pgmGCoPlayerEquipment* equipment = stateCharacterPreviewEquipmentOf(character);
    return !equipment || equipment->updateLoading();
}
} // namespace

puiStateCharacterPreview::puiStateCharacterPreview(Zendel::zdiGuiHandle parentScene)
    : puiState("puiStateCharacterPreview", kId), m_parentScene(parentScene)
{
}

// The view lives as long as this object; onClosed only detaches the world from it.
puiStateCharacterPreview::~puiStateCharacterPreview()
{
    m_idlePoseName.release();
    m_weaponPoseName.release();
    if (m_view)
        if (Zendel::zdiGuiService* service = guiGuiService())
            service->releaseView(m_view);
}

// Takes the caller's scope instead of opening one, so the scope is still alive while the caller
// uses the pointer. Callers must expect null.
pgmGAcHUDCharacter* puiStateCharacterPreview::previewCharacter(const pmaGameSessionScope& scope)
{
    return gcoInstanceAs<pgmGAcHUDCharacter>(scope.getSessionActor(0));
}

// Without a GUI service nothing is set up, and guiState::load() is not reached either.
void puiStateCharacterPreview::load()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    m_scene = service->findControl("view_character", m_parentScene);
    service->prepareScene(m_scene);
    m_view = service->createView(m_parentScene, "view_character");
    if (m_scene)
        service->registerState(this, m_scene);
    resetScreen();
    setSceneInt(false);
    // The result may be ignored here, because applyPose calls this again before it uses a name.
    keepPoseNames();
    guiState::load();
}

// Copies only a name that is still null, so calling it for each pose costs two checks once both
// are kept. A failed first copy returns before the second is tried; the next call starts with the
// missing one.
bool puiStateCharacterPreview::keepPoseNames()
{
    if (m_idlePoseName.isNull() && !m_idlePoseName.assign(kIdleAnimation))
        return false;
    return !m_weaponPoseName.isNull() || m_weaponPoseName.assign(kWeaponAnimation);
}

// Keeps the handles so that onControlEvent can tell the two buttons apart by comparing them.
void puiStateCharacterPreview::setTurnButtons(Zendel::zdiGuiHandle left, Zendel::zdiGuiHandle right)
{
    m_leftButton = left;
    m_rightButton = right;
    registerControl(left, 0);
    registerControl(right, 0);
}

void puiStateCharacterPreview::startOpen()
{
    guiState::startOpen();
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    const Zendel::zdiGuiHandle group = service->findControl("grp_control_plat", m_parentScene);
    // The label is looked for only when its group exists. Without it the handle stays as it was,
    // which is why the other methods test it before use.
    if (const Zendel::zdiGuiHandle label = group ? service->findControl("lab_book_loading", group) : 0)
    {
        m_loadingLabel = guiControlItem(label);
        service->setText(label, "#GUI_OUTGAME_MENU_LOAD_LOADING", 0);
        service->setVisible(label, false);
    }
    const pmaGameSessionScope scope;
    // Without a session level the view gets no world and the screen stays open with nothing to
    // render.
    if (Zendel::zdiWorldSession* level = scope.getSessionLevel())
    {
        service->setViewWorld(m_view, level->getRoot(), 0, 0);
        setSceneInt(true);
    }
}

void puiStateCharacterPreview::render(const gcoFrameData* frame, bool fromOpen)
{
    const pmaGameSessionScope scope;
    Zendel::zdiWorldSession* level = scope.getSessionLevel();
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!level || !host)
        return;
    // Works on a copy because the caller's frame is const and may be null; null gives a zeroed
    // frame. The changes below therefore never reach other users of the frame.
    gcoFrameData copy = frame ? *frame : gcoFrameData{};
    copy.skipWork = 0;
    // In the open state the preview turns by the game step.
    if (fromOpen)
        copy.durations[1] = copy.durations[0];
    host->renderCharacterPreview(level->getWorld(), &copy);
}

// Takes a single update, whether or not the equipment has finished loading; updateOpen carries on
// with the load. The inner block ends the session scope before the phase changes.
void puiStateCharacterPreview::updateOpening(const gcoFrameData* frame)
{
    {
        const pmaGameSessionScope scope;
        if (pgmGAcHUDCharacter* character = previewCharacter(scope))
        {
            stepEquipmentLoad(character);
            render(frame, false);
        }
    }
    nextTransitionPhase();
}

void puiStateCharacterPreview::updateOpen(const gcoFrameData* frame)
{
    puiState::updateOpen(frame);
    const pmaGameSessionScope scope;
    pgmGAcHUDCharacter* character = previewCharacter(scope);
    Zendel::zdiGuiService* service = guiGuiService();
    // Stepped on every open update, with or without a label to show. A missing character or
    // missing equipment counts as loaded.
    const bool loaded = stepEquipmentLoad(character);
    const Zendel::zdiGuiHandle label = m_loadingLabel.getHandle();
    if (!loaded)
    {
        // The label's visibility also serves as the memory that a load was under way: the branch
        // below runs only while it is visible, so the model is revealed once per load and not on
        // each frame.
        if (label && service && !service->isVisible(label))
            service->setVisible(label, true);
    }
    else if (label && service && service->isVisible(label))
    {
        service->setVisible(label, false);
        Zendel::zdiEngineObject* object = character ? character->getEngineObject() : nullptr;
        Zendel::zdiSceneService* scene = stateCharacterPreviewSceneService();
        // With no character chosen the model is not revealed, even though its load has finished.
        if (m_characterIndex != kNoCharacter && object && scene)
            scene->setNodeVisible(object->getSceneNode(), true);
    }
    if (!character || !character->getEngineObject())
        return;
    // The loaded flag is used up here: the pose is applied once, then the flag is cleared so that
    // the animation is not started again on each frame.
    if (character->isLoaded())
    {
        applyPose();
        character->setLoaded(false);
    }
    render(frame, true);
}

void puiStateCharacterPreview::startClose()
{
    // setCharacter ignores an index equal to the current one, so without this reset choosing the
    // same character at the next opening would set up nothing.
    m_characterIndex = kNoCharacter;
    // Allows updateClosing one new reload request for this closing.
    m_reloadAsked = false;
    puiState::startClose();
}

void puiStateCharacterPreview::updateClosing(const gcoFrameData*)
{
    setSceneInt(false);
    const pmaGameSessionScope scope;
    pgmGAcHUDCharacter* character = previewCharacter(scope);
    pgmGCoPlayerEquipment* equipment = stateCharacterPreviewEquipmentOf(character);
    // With no equipment there is no load to wait for, so the phase must advance here or closing
    // would never end.
    if (!equipment)
    {
        nextTransitionPhase();
        return;
    }
    // The models are loaded again for the next opening; closing waits for
    // the load under way.
    if (!m_reloadAsked)
    {
        equipment->requestReload();
        m_reloadAsked = true;
    }
    // Polled from the frame of the request onwards, so closing may end in that same frame.
    if (equipment->updateLoading())
        nextTransitionPhase();
}

void puiStateCharacterPreview::onClosed()
{
    resetScreen();
    // Undoes the setViewWorld call of startOpen, so the closed view no longer refers to the
    // session's world.
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->clearViewWorld(m_view);
    puiState::onClosed();
}

// Called at load as well, before startOpen has found the label, hence the check of its handle.
void puiStateCharacterPreview::resetScreen()
{
    if (Zendel::zdiGuiService* service = guiGuiService(); service && m_loadingLabel.getHandle())
        service->setVisible(m_loadingLabel.getHandle(), false);
    setSceneInt(false);
}

// The index only tells whether the choice changed; the preview settings are found by the name of
// the session's character. It is stored before the later checks, so a repeated call with the same
// index returns at once even if the first one stopped early.
void puiStateCharacterPreview::setCharacter(int32_t index)
{
    if (index == m_characterIndex)
        return;
    m_characterIndex = index;
    const pmaGameSessionScope scope;
    if (!scope.getSessionLevel() || index == kNoCharacter)
        return;
    Zendel::zdiSceneService* scene = stateCharacterPreviewSceneService();
    pgmGAcHUDCharacter* character = previewCharacter(scope);
    Zendel::zdiEngineObject* object = character ? character->getEngineObject() : nullptr;
    if (!scene || !object)
        return;
    // Hidden while it is being set up; updateOpen makes the node visible again when the loading
    // label goes away.
    scene->setNodeVisible(object->getSceneNode(), false);
    const pliCharacterPreview* preview = pliCharacterPreviewLibrary::findPreview(character->getCharacterName().c_str());
    Zendel::zdiHandle cameraHandle = 0;
    scope.getGuiCamera(&cameraHandle);
    Zendel::zdiEngineObject* camera = cameraHandle ? scene->getObjectLink(cameraHandle) : nullptr;
    // Without settings or a camera the model stays hidden and its pose, camera and lights are left
    // as they were.
    if (!preview || !camera)
        return;
    applyPose();
    const pliCamera& settings = *preview->camera.get();
    // Starts from the authored angle and drops earlier turning by the player: a rotateCharacterZ
    // of 30 gives -30 about the third axis.
    m_angles[0] = 0.0f;
    m_angles[1] = 0.0f;
    m_angles[2] = -settings.rotateCharacterZ;
    object->setRotation(m_angles);
    const float rotation[3] = {settings.rotation.x, settings.rotation.y, settings.rotation.z};
    const float position[3] = {settings.position.x, settings.position.y, settings.position.z};
    camera->setRotation(rotation);
    camera->setPosition(position);
    Zendel::zdiParameterService* parameters = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getParameterService);
    if (parameters)
        parameters->setFloat(camera->getId(), "FieldOfView", settings.FOV);
    // The session holds a pair of lights, matched by index with the preview's definitions. If
    // either side is missing, only that light is skipped.
    for (int32_t i = 0; i < 2; ++i)
    {
        Zendel::zdiHandle light = 0;
        scope.getSessionActorPair(&light, i);
        const pliPreviewLight* definition = preview->lights.at(uint32_t(i));
        if (!light || !definition)
            continue;
        const float at[3] = {definition->position.x, definition->position.y, definition->position.z};
        scene->setAttachBone(light, at);
        if (parameters)
        {
            // Scales colours from 0-255 to 0-1, so 255 becomes 1 and 51 becomes 0.2; the intensity
            // is passed on unscaled.
            const float color[3] = {definition->color.x / 255.0f, definition->color.y / 255.0f,
                                    definition->color.z / 255.0f};
            parameters->setColor(light, "Color", color);
            parameters->setFloat(light, "Intensity", definition->intensity);
        }
        scene->setLightEnabled(light, true);
    }
}

// Sets the weapon modes first, then starts the matching looped animation. Called when a character
// is set and again when it reports itself loaded.
void puiStateCharacterPreview::applyPose()
{
    const pmaGameSessionScope scope;
    pgmGAcHUDCharacter* character = previewCharacter(scope);
    pgmGCoPlayerEquipment* equipment = stateCharacterPreviewEquipmentOf(character);
    Zendel::zdiEngineObject* object = character ? character->getEngineObject() : nullptr;
    if (!equipment || !object)
        return;
    const char* animation = kIdleAnimation;
    // Without a main weapon the idle animation is used whatever m_pose says, and the other two
    // slots are not touched. A pose other than 0 or 1 also gives idle and leaves the main weapon's
    // mode as it is.
    if (pgmEquipmentWeapon* main = equipment->getWeapon(kMainWeaponSlot))
    {
        for (int32_t slot : {kOffHandSlot, kSyringeSlot})
            if (pgmEquipmentWeapon* other = equipment->getWeapon(slot))
                other->setMode(kHiddenMode, false);
        if (m_pose == 0)
            main->setMode(kSheathedMode, false);
        else if (m_pose == 1)
        {
            main->setMode(kDrawnMode, false);
            animation = kWeaponAnimation;
        }
    }
    Zendel::zdiAnimationService* animations = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAnimationService);
    if (!animations)
        return;
    pgmAnimationRequest request;
    // Clears every byte first, so whatever init does not set is zero and not left over from the
    // stack.
    std::memset(&request, 0, sizeof(request));
    pgmAnimationRequest::init(request);
    // The request's name must lie in the host's memory: the names kept
    // since the screen loaded (copied now when that failed).
    if (!keepPoseNames())
        return;
    // Compares addresses, not text. This works because animation is only ever set to one of the
    // two constants.
    request.animationName.set(animation == kWeaponAnimation ? m_weaponPoseName.get() : m_idlePoseName.get());
    request.mode = kLoopedPlayMode;
    // The cast requires pgmAnimationRequest to keep the same layout as the host's
    // zdiAnimationRequest; a change to one must be made in both.
    animations->findAnimation(object, reinterpret_cast<const Zendel::zdiAnimationRequest*>(&request));
}

// Adds to the stored angle and sets the whole rotation again: -30 turned by 5 gives -25. The angle
// is not wrapped, and nothing changes while no character is chosen.
void puiStateCharacterPreview::turn(float degrees)
{
    const pmaGameSessionScope scope;
    pgmGAcHUDCharacter* character = previewCharacter(scope);
    Zendel::zdiEngineObject* object = character ? character->getEngineObject() : nullptr;
    if (!scope.getSessionLevel() || m_characterIndex == kNoCharacter || !object)
        return;
    m_angles[2] += degrees;
    object->setRotation(m_angles);
}

void puiStateCharacterPreview::onInput(const gcoFrameData* frame)
{
    // Kept for onControlEvent, which receives no frame of its own. A null frame gives 0, so
    // nothing turns.
    m_step = frame ? frame->durations[0] : 0.0f;
    // Scaling by the step keeps the speed independent of the frame rate: a turn speed of 90 with a
    // step of 0.02 gives 1.8 degrees. If both commands are held, left wins.
    const float amount = static_cast<float>(m_turnSpeed) * m_step;
    if (puiIsCommandPressed(kPreviewLeft))
        turn(-amount);
    else if (puiIsCommandPressed(kPreviewRight))
        turn(amount);
}

void puiStateCharacterPreview::onControlEvent(Zendel::zdiGuiHandle control, const Zendel::zdiGuiControlEvent* event,
                                              int32_t extra)
{
    if (!event || event->value == 0)
        return;
    const float amount = static_cast<float>(m_turnSpeed) * m_step;
    // The check for a nonzero control keeps an event without one from matching a button handle
    // that is itself 0.
    if (event->kind == kPointerPressed && control && (control == m_leftButton || control == m_rightButton))
        turn(control == m_leftButton ? -amount : amount);
    else if (event->kind == kPointerDrag)
    {
        // The drag distance is read from the pointer device, since the event is used only for its
        // kind and value.
        Zendel::zdiDeviceService* devices = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDeviceService);
        Zendel::zdiPointerDevice* device = devices ? devices->getDevice(Zendel::zdiDevicePointer, 0) : nullptr;
        Zendel::zdiPointer* pointer = device ? device->getPointer() : nullptr;
        Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
        if (!pointer || !host)
            return;
        float movement[2] = {0.0f, 0.0f};
        pointer->getMovement(movement[0], movement[1]);
        // Converts the movement to GUI units before it is used as a factor. Only the horizontal
        // part counts: with an amount of 1.8, a movement of -3 turns by -5.4, the same direction
        // as the left button.
        host->screenToGui(movement);
        if (movement[0] != 0.0f)
            turn(amount * movement[0]);
    }
    (void)extra;
}
} // namespace ZendelGame
