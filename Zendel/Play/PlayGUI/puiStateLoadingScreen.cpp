/*
 * Runs a loading screen from its opening fade to its close. startOpen draws the hints, lays out
 * the title and requests the level's picture, and updateOpening then waits for resources within
 * time limits. While the screen is open, each update advances the picture steps, the hint rotation
 * and the delayed icon; with auto close on, a step counter can also preload the static resources
 * of another state before asking for the close. onClosed posts the stored message and resets the
 * settings made for this opening, so the setters have to be called again before the next one.
 */
#include "Play/PlayGUI/puiStateLoadingScreen.h"

#include "Common/CommonCore/zdRandom.h"
#include "Common/CommonCore/zdStringUtil.h"
#include "Common/CommonCore/zdUniString.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoLocalizedText.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayMain/pmaMixerSnapshotManager.h"
#include "Play/PlayMain/pmaMusicManager.h"

#include <cfloat>
#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateLoadingScreen::s_classDefinition;
const char* puiStateLoadingScreen::getRegisteredName() { return "puiStateLoadingScreen"; }
[[maybe_unused]] static const bool s_registeredPuiStateLoadingScreen =
    puiStateLoadingScreen::s_classDefinition.initAbstract(&puiState::s_classDefinition, sizeof(puiStateLoadingScreen),
                                                          &puiStateLoadingScreen::getRegisteredName);

// Static, so it outlives the screen object: once startOpen has shown the warning and cleared this,
// later openings begin with hints and icon at once.
bool puiStateLoadingScreen::s_autosaveWarningPending = true;

namespace
{
constexpr int32_t kLoadingMixerState = 7;
constexpr int32_t kStateLoadingScreenMenuMixerState = 11;
// Hints, icon and title wait this long after the opening; a hint stays
// between the shortest and the longest time, longer texts longer.
constexpr double kDelayedShow = 8.0;
constexpr float kHintShortest = 7.0f;
constexpr float kHintLongest = 13.0f;
constexpr float kCharactersPerSecond = 19.0f;
constexpr float kArtworkPause = 3.0f;
constexpr uint32_t kStateLoadingScreenDisplayFlag = 0x1000;
constexpr int32_t kFrontOrder = 3;

void fade(float fadeIn, float stay, float fadeOut)
{
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        host->fadeScreen(fadeIn, stay, fadeOut, false, false, nullptr);
}

float stateLoadingScreenGameStep(const gcoFrameData* frame) { return frame ? frame->durations[0] : 0.0f; }

// A null text counts as length 0, which leaves a hint at its shortest time.
int32_t length(const char16_t* text)
{
    int32_t n = 0;
    while (text && text[n])
        ++n;
    return n;
}
} // namespace

puiStateLoadingScreen::puiStateLoadingScreen() : puiState("puiStateLoadingScreen", kId) {}

puiStateLoadingScreen::~puiStateLoadingScreen() = default;

// Without a host or a host clock the time is 0.0.
double puiStateLoadingScreen::hostTime() const
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    const double* time = host ? host->getTime() : nullptr;
    return time ? *time : 0.0;
}

// The result is never null: an index out of range gives an empty string, the same as a slot
// collectHints left empty, so updateHints can read its first character untested.
const char* puiStateLoadingScreen::getChosenHint(int32_t index) const
{
    if (index < 0 || index >= kChosenHintCount)
        return "";
    return m_chosenHints[index];
}

void puiStateLoadingScreen::load()
{
    // Done before the scene is loaded, so the room is there even when load returns early.
    for (guiDynamicResource& artwork : m_artworks)
        artwork.reserve(1, kArtworkNameRoom);
    Zendel::zdiGuiService* service = loadOwnScene(kSceneFile);
    if (!service)
        return;
    const Zendel::zdiGuiHandle root = service->findControlDeep("scn_loading", m_scene);
    // If scn_loading is not found, the searches below start from the scene itself.
    const Zendel::zdiGuiHandle parent = root ? root : m_scene;
    m_artworkGroup = service->findControlDeep("grp_artworks", parent);
    m_titleScene = service->findControlDeep("sce_loading_title", parent);
    m_titleLabel = service->findControlDeep("lab_loading_title", parent);
    m_hintScene = service->findControlDeep("sce_loading_hint", parent);
    m_hintLabel = service->findControlDeep("lab_loading_hint_desc", parent);
    m_warningScene = service->findControlDeep("sce_autosave_warning", parent);
    m_loadingIcon = service->findControlDeep("sce_loading_icon", parent);
    const Zendel::zdiGuiHandle grim = service->findControlDeep("ctrl_loading_grim", parent);
    const Zendel::zdiGuiHandle saving = service->findControlDeep("ctl_autosave_anim", parent);
    for (Zendel::zdiGuiHandle front : {m_titleLabel, m_hintScene, m_warningScene, grim, saving})
        if (front)
            service->setDisplayOrder(front, kFrontOrder);
    m_loadingAnimation = grim ? service->getContentControl(grim) : 0;
    m_savingAnimation = saving ? service->getContentControl(saving) : 0;
    for (const char* name : {"ctrl_background_filter", "sce_loading", "grp_artworks"})
        if (Zendel::zdiGuiHandle control = service->findControlDeep(name, parent))
            service->setFlags(control, kStateLoadingScreenDisplayFlag, 1, 1);
    // The state is made visible but its scene stays hidden until onOpened, so nothing of it shows
    // during the opening wait.
    setVisible(true);
    service->setVisible(m_scene, false);
    guiState::load();
}

void puiStateLoadingScreen::setLevelName(const char* levelName)
{
    // The old name goes first, so a null or empty argument leaves no name, and the argument must
    // not point into the current one.
    m_levelName.destroy();
    if (!levelName || !*levelName)
        return;
    m_levelName = levelName;
    // The name without its extension names the picture and the title key.
    const char* text = m_levelName.c_str();
    const char* dot = nullptr;
    // A dot counts only if no path separator follows it: "a.b/c" stays whole, while "a.b/c.d"
    // becomes "a.b/c".
    for (const char* c = text; c && *c; ++c)
        if (*c == '.')
            dot = c;
        else if (*c == '/' || *c == '\\')
            dot = nullptr;
    // text points into the characters of m_levelName, so it must not be used after this
    // assignment.
    if (dot)
        m_levelName = CommonCore::zdString(text, static_cast<uint32_t>(dot - text));
}

void puiStateLoadingScreen::setAutoClose(bool autoClose)
{
    // Once switched on, auto close can't be withdrawn by a later call with false; onClosed
    // switches it off.
    if (!m_autoClose)
        m_autoClose = autoClose;
}

void puiStateLoadingScreen::setCloseMessage(const guiMessage& message)
{
    // The first message wins. Kind 0 stands for none, so later calls are ignored until onClosed
    // has put an empty message back.
    if (m_closeMessage.kind == 0)
        m_closeMessage = message;
}

void puiStateLoadingScreen::setBackgroundToLoad(int32_t stateId)
{
    // Auto close has to be on before this call, and the close steps must not have begun. A
    // background already asked for is not replaced.
    if (m_autoClose && m_closeStep == 0 && m_backgroundId == 0)
        m_backgroundId = stateId;
}

void puiStateLoadingScreen::collectHints()
{
    m_hintCount = 0;
    for (char* chosen : m_chosenHints)
        chosen[0] = 0;
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!host)
        return;
    // Hints are counted by asking for their keys from 0 up to the first one missing, so a gap ends
    // the list: with 0, 1 and 3 present the count is 2.
    for (;; ++m_hintCount)
    {
        char key[kHintKeyRoom];
        std::snprintf(key, sizeof(key), "#GUI_OUTGAME_HINT%d_DESC", m_hintCount);
        if (!host->hasLocalizedText(key))
            break;
    }
    const int32_t count = m_hintCount;
    // The count is kept even when hints are off; the chosen keys then stay empty.
    if (!m_hintsEnabled || count == 0)
        return;
    // Ten draws, each tried up to five times to differ from the ones before;
    // with fewer hints than draws, repeats are bound to come.
    int32_t drawn[kChosenHintCount] = {};
    for (int32_t i = 0; i < kChosenHintCount; ++i)
    {
        int32_t index = 0;
        for (int32_t attempt = 0; attempt < 5; ++attempt)
        {
            index = CommonCore::randomDraw() % count;
            bool repeated = false;
            for (int32_t j = 0; j < i; ++j)
                repeated = repeated || drawn[j] == index;
            if (!repeated)
                break;
        }
        drawn[i] = index;
        std::snprintf(m_chosenHints[i], kHintKeyRoom, "#GUI_OUTGAME_HINT%d_DESC", index);
    }
}

void puiStateLoadingScreen::layoutTitle()
{
    // Set before any early return, so that the picture is shown even without a title.
    // runArtworkStep does nothing until this is on.
    m_artworksEnabled = true;
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !m_titleLabel)
        return;
    if (m_levelName.isEmpty())
    {
        service->setVisible(m_titleLabel, false);
        return;
    }
    service->setVisible(m_titleLabel, true);
    CommonCore::zdString key("#MAP_");
    // A copy is put in upper case because m_levelName is still needed as it stands for the
    // picture's file name. A level "castle" gets the key "#MAP_CASTLE".
    CommonCore::zdString upper(m_levelName);
    CommonCore::zdStringUtil::toUpper(upper);
    key += upper.c_str();
    service->setText(m_titleLabel, key.c_str(), 1);
    // The text may take several lines and the widest decides. It can only be measured once setText
    // has put it in the label.
    float extent = 0.0f;
    for (int32_t line = 0; line < service->getTextLineCount(m_titleLabel); ++line)
        if (service->getTextLineWidth(m_titleLabel, line) > extent)
            extent = service->getTextLineWidth(m_titleLabel, line);
    // The margin from the title scene to its main text is kept on the right too.
    float margin = 0.0f;
    const Zendel::zdiGuiHandle related = m_titleScene ? service->getContentControl(m_titleScene) : 0;
    if (const Zendel::zdiGuiHandle main = related ? service->findControlDeep("lab_main_text", related) : 0)
    {
        float position[3] = {};
        service->getPosition(main, position);
        margin = position[0];
    }
    const float needed = extent + margin;
    const Zendel::zdiGuiHandle underline = service->findControlDeep("scn_underline", m_scene);
    // With an underline 600 wide, a title whose text and margin reach 300 takes the long line and
    // a narrower one the short line. If the underline is not found, the short line is used.
    const bool wide = underline && needed >= service->getWidth(underline) * 0.5f;
    if (Zendel::zdiGuiHandle longLine = service->findControlDeep("scn_underline_long", m_scene))
        service->setVisible(longLine, wide);
    if (Zendel::zdiGuiHandle shortLine = service->findControlDeep("scn_underline_short", m_scene))
        service->setVisible(shortLine, !wide);
    service->setSize(m_titleLabel, needed, service->getHeight(m_titleLabel));
}

void puiStateLoadingScreen::startOpen()
{
    Zendel::zdiGuiService* service = guiGuiService();
    const int32_t platform = service ? service->getPlatform() : 0;
    // The shortest opening is as long as the fade-in below, so the screen doesn't open before the
    // fade is complete. A missing service counts as platform 0 and gets the longer limit.
    m_minOpenTime = 0.3f;
    m_maxOpenTime = platform == 0 ? 3.0f : 1.0f;
    // The fade has practically no end of its own; onOpened replaces it with a fade-out.
    fade(0.3f, FLT_MAX, 0.0f);
    m_artworkStep = 0;
    m_hintIndex = 0;
    collectHints();
    layoutTitle();
    m_openTime = hostTime();
    // Step 0 runs now so that the picture can load during the opening wait. It must follow
    // layoutTitle, which switches the artworks on, and it uses no frame, so null will do.
    runArtworkStep(nullptr);
    // The warning takes the place of hints, icon and title, which updateOpen brings in later.
    // Platform 0 skips it and leaves the flag pending.
    if (s_autosaveWarningPending && platform != 0)
    {
        s_autosaveWarningPending = false;
        m_hintShown = m_iconShown = false;
        m_warningShown = true;
        if (service && m_warningScene)
            service->setText(service->findControlDeep("lab_autosave_warning_desc", m_warningScene),
                             platform == 1 ? "#GUI_LOADING_AUTOSAVE_WARNING_PS3" : "#GUI_LOADING_AUTOSAVE_WARNING", 0);
    }
    else
    {
        m_hintShown = m_iconShown = true;
        m_warningShown = false;
    }
    if (service)
    {
        service->setVisible(m_hintScene, m_hintShown);
        service->setVisible(m_loadingIcon, m_iconShown);
        // The title has no flag of its own: it follows the icon's, here and in updateOpen.
        service->setVisible(m_titleScene, m_iconShown);
        service->setVisible(m_warningScene, m_warningShown);
        service->playAnimation(m_loadingAnimation, "Start_Loading", 1.0f);
        service->playAnimation(m_savingAnimation, "Start_Saving", 1.0f);
    }
    if (pmaMixerSnapshotManager* mixer = pmaMixerSnapshotManager::getInstance())
        mixer->deactivateState(kLoadingMixerState);
    if (pmaMusicManager* music = pmaMusicManager::getInstance())
        music->clearCurrentMusic();
    puiStateTop* top = puiStateTop::getInstance();
    if (top && top->getMenuPauseCount() > 0)
        top->requestMenuPause(false, true, 0);
    guiState::startOpen();
}

// Advances at most one step per call: 0 picks the picture and requests it, 1 waits for it, 2
// starts the transition, 3 waits for its end and drops the outgoing picture. Step 4 has no case
// and rests until startOpen goes back to 0, so each opening makes one picture change.
void puiStateLoadingScreen::runArtworkStep(const gcoFrameData* frame)
{
    if (!m_artworksEnabled)
        return;
    Zendel::zdiGuiService* service = guiGuiService();
    Zendel::zdiResourceService* resources = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getResourceService);
    char name[96];
    switch (m_artworkStep)
    {
    case 0:
        // A level "castle" asks for img_load_castle.pgz, then for the default picture. If neither
        // file exists the artworks are switched off, and later calls return at once.
        std::snprintf(name, sizeof(name), "img_load_%s.pgz", getLevelName());
        if (!m_levelName.isEmpty() && resources && resources->fileExists(name))
            m_artworks[1].addName(name);
        else if (resources && resources->fileExists("img_load_screen_default.pgz"))
            m_artworks[1].addName("img_load_screen_default.pgz");
        else
            m_artworksEnabled = false;
        if (m_artworksEnabled)
            m_artworks[1].load();
        m_currentArtwork = 0;
        m_nextArtwork = 1;
        m_artworkStep = 1;
        break;
    case 1:
        // onClosed leaves the wait at 0, and the test below wants it negative, so one update with
        // a positive time step is enough. poll is not called before the wait is over.
        m_artworkWait -= stateLoadingScreenGameStep(frame);
        if (m_artworkWait < 0.0f && m_artworks[m_nextArtwork].poll())
            m_artworkStep = 2;
        break;
    case 2:
        if (service)
        {
            // After step 0 this gives "Start_0_to_1", and the loaded picture goes to
            // ctrl_artwork1.
            std::snprintf(name, sizeof(name), "Start_%d_to_%d", m_currentArtwork, m_nextArtwork);
            service->playAnimation(m_artworkGroup, name, 1.0f);
            std::snprintf(name, sizeof(name), "ctrl_artwork%d", m_nextArtwork);
            service->setControlImage(service->findControlDeep(name, m_scene), m_artworks[m_nextArtwork].getContext());
        }
        m_artworkStep = 3;
        break;
    case 3:
        // The outgoing picture may still be on screen while the animation plays, so it is kept
        // until the end.
        if (service && service->isAnimationPlaying(m_artworkGroup))
            break;
        m_artworkStep = 4;
        if (service)
        {
            std::snprintf(name, sizeof(name), "ctrl_artwork%d", m_currentArtwork);
            service->clearImage(service->findControlDeep(name, m_scene));
        }
        m_artworkWait = kArtworkPause;
        // Unloaded only after its control has let go of the image above.
        m_artworks[m_currentArtwork].unload(false);
        break;
    default:
        break;
    }
}

void puiStateLoadingScreen::updateOpening(const gcoFrameData* frame)
{
    m_minOpenTime -= stateLoadingScreenGameStep(frame);
    m_maxOpenTime -= stateLoadingScreenGameStep(frame);
    // An idle request lets the screen open once the shortest time is over. A request still running
    // holds it back only up to the longest time, 3.0 on platform 0 and 1.0 elsewhere.
    if ((isResourceRequestIdle() && m_minOpenTime < 0.0f) || m_maxOpenTime < 0.0f)
        nextTransitionPhase();
}

void puiStateLoadingScreen::onOpened()
{
    // Ends the fade held since startOpen while the scene, hidden until now, is shown beneath it.
    fade(0.0f, 0.0f, 0.3f);
    if (Zendel::zdiGuiService* service = guiGuiService())
    {
        service->setVisible(m_scene, true);
        service->playAnimation(m_scene, "EndOpen", 1.0f);
    }
    if (pmaMixerSnapshotManager* mixer = pmaMixerSnapshotManager::getInstance())
        mixer->activateState(kStateLoadingScreenMenuMixerState, "loading");
    puiState::onOpened();
}

void puiStateLoadingScreen::updateHints(const gcoFrameData* frame, double elapsed)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!m_hintsEnabled || !service)
        return;
    // Reached only when the warning took the hint's place at the opening; the first hint then
    // follows in this same call.
    if (!m_hintShown)
    {
        if (elapsed <= kDelayedShow)
            return;
        m_hintShown = true;
        service->setVisible(m_hintScene, true);
        service->playAnimation(m_hintScene, "Show", 1.0f);
    }
    m_hintTime -= stateLoadingScreenGameStep(frame);
    if (m_hintTime > 0.0f)
        return;
    // Set before the key is looked at, so an empty slot also uses up the shortest time instead of
    // being tried again at each update.
    m_hintTime = kHintShortest;
    const char* key = getChosenHint(m_hintIndex);
    if (*key && CommonCore::zdStringUtil::compare(key, "#EMPTY") != 0)
    {
        service->setVisible(m_hintLabel, true);
        service->setText(m_hintLabel, key, 1);
        // Only the text's length is needed: it is read where the host keeps it.
        bool found = false;
        // At 19 characters per second, 190 characters give 10. A text of 95 would give 5 and is
        // raised to 7; one of 380 would give 20 and is cut to 13.
        const float forText = static_cast<float>(length(gcoHostLocalizedText(key, found))) / kCharactersPerSecond;
        m_hintTime = forText > kHintShortest ? (forText < kHintLongest ? forText : kHintLongest) : kHintShortest;
    }
    else
        service->setVisible(m_hintLabel, false);
    // After the last chosen hint the round starts again at the first.
    m_hintIndex = (m_hintIndex + 1) % kChosenHintCount;
}

void puiStateLoadingScreen::updateOpen(const gcoFrameData* frame)
{
    runArtworkStep(frame);
    // Counted from startOpen, so the opening wait is part of the delay before icon, title and
    // hints appear.
    const double elapsed = (frame ? frame->time : hostTime()) - m_openTime;
    updateHints(frame, elapsed);
    Zendel::zdiGuiService* service = guiGuiService();
    if (!m_iconShown && elapsed > kDelayedShow && service)
    {
        m_iconShown = true;
        for (Zendel::zdiGuiHandle shown : {m_loadingIcon, m_titleScene})
        {
            service->setVisible(shown, true);
            service->playAnimation(shown, "Show", 1.0f);
        }
    }
    // The warning leaves at the same limit at which the icon and title come in.
    if (m_warningShown && elapsed > kDelayedShow)
    {
        m_warningShown = false;
        if (service)
            service->playAnimation(m_warningScene, "Hide", 1.0f);
    }
    if (m_autoClose)
    {
        puiStateTop* top = puiStateTop::getInstance();
        // The steps are separate tests, not alternatives, so one update can run from 0 to the
        // close request when there is no background to load. Step 3 matches none of them, which
        // keeps the request from being repeated.
        if (m_closeStep == 0 && m_endDone)
            m_closeStep = 1;
        if (m_closeStep == 1)
        {
            // A background id that names no state is skipped.
            guiState* background = m_backgroundId && top ? top->findChildById(m_backgroundId) : nullptr;
            // The id is kept between updates, not the pointer: step 2 looks the state up again
            // each time and goes on to the close if it is no longer found.
            m_loadingBackgroundId = background ? m_backgroundId : 0;
            m_backgroundId = 0;
            if (background)
                background->loadStaticResources(kStaticResources, &m_backgroundResources);
            m_closeStep = 2;
        }
        if (m_closeStep == 2)
        {
            // The background's own poll takes the request's answer.
            guiState* background = m_loadingBackgroundId && top ? top->findChildById(m_loadingBackgroundId) : nullptr;
            if (background)
                background->pollStaticLoad();
            if (!background || background->isResourceRequestIdle())
            {
                m_backgroundResources = 0;
                m_loadingBackgroundId = 0;
                m_closeStep = 3;
                requestClose();
            }
        }
    }
    puiState::updateOpen(frame);
}

void puiStateLoadingScreen::startClose()
{
    puiState::startClose();
    fade(0.0f, 1.0f, 0.5f);
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->playAnimation(m_scene, "Close", 1.0f);
}

void puiStateLoadingScreen::updateClosing(const gcoFrameData*)
{
    Zendel::zdiGuiService* service = guiGuiService();
    // The phase is held until the Close animation has ended; without a service it goes on at once.
    if (service && service->isAnimationPlaying(m_scene))
        return;
    if (service)
    {
        service->releaseControl(m_loadingAnimation);
        service->releaseControl(m_savingAnimation);
    }
    nextTransitionPhase();
}

void puiStateLoadingScreen::onClosed()
{
    // Posted before the reset below, which would otherwise wipe the message.
    if (m_closeMessage.kind != 0)
        if (guiMessagesPool* pool = guiMessagesPool::getInstance())
            pool->postMessageRecord(m_closeMessage);
    Zendel::zdiGuiService* service = guiGuiService();
    if (service)
    {
        // Both controls let go of their images before the resources behind them are unloaded.
        service->clearImage(service->findControlDeep("ctrl_artwork0", m_scene));
        service->clearImage(service->findControlDeep("ctrl_artwork1", m_scene));
    }
    for (guiDynamicResource& artwork : m_artworks)
        if (artwork.getContext() && artwork.poll())
            artwork.unload(true);
    // Back to the values the setters test for, so the next opening can be given a new message,
    // auto close and background. Whatever is set before this point is lost, and hints are on again
    // unless switched off anew.
    m_closeMessage = guiMessage();
    m_hintTime = 0.0f;
    m_artworkWait = 0.0f;
    m_autoClose = false;
    m_endDone = false;
    m_backgroundId = 0;
    m_loadingBackgroundId = 0;
    m_closeStep = 0;
    m_currentArtwork = 0;
    m_nextArtwork = 0;
    m_artworksEnabled = false;
    m_levelName.destroy();
    m_hintsEnabled = true;
    puiState::onClosed();
    if (service)
        service->setVisible(m_scene, false);
    if (pmaMixerSnapshotManager* mixer = pmaMixerSnapshotManager::getInstance())
        mixer->deactivateState(kStateLoadingScreenMenuMixerState);
}

void puiStateLoadingScreen::resetScreen()
{
    // Only the scene is hidden; the phase, the settings and the loaded pictures stay as they are.
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setVisible(m_scene, false);
}
} // namespace ZendelGame
