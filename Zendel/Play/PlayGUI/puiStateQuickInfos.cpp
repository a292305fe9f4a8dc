/*
 * Shows the game state's queued quick infos one at a time on a banner. updateOpen takes the head
 * of the queue at IDLE, and the banner then runs through ENTERING, SHOWN and LEAVING back to IDLE.
 * Messages to this state can park it, which hides the scene until it is unparked. An info leaves
 * the queue when its display time is over, not when it appears, so parking or a reset before that
 * point does not lose it.
 */
#include "Play/PlayGUI/puiStateQuickInfos.h"

#include "Common/CommonCore/zdStringUtil.h"
#include "Common/CommonCore/zdUniString.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGUI/puiComposedText.h"
#include "Play/PlayGUI/puiReplaceValueTags.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayLibrary/Quests/pliInfoMessage.h"
#include "Play/PlayLibrary/Quests/pliInfoMessageLibrary.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateQuickInfos::s_classDefinition;
const char* puiStateQuickInfos::getRegisteredName() { return "puiStateQuickInfos"; }
[[maybe_unused]] static const bool s_registeredPuiStateQuickInfos = puiStateQuickInfos::s_classDefinition.initAbstract(
    &puiState::s_classDefinition, sizeof(puiStateQuickInfos), &puiStateQuickInfos::getRegisteredName);

namespace
{
// Only these two visuals stretch their gradients to the text.
constexpr const char* kStretchedVisuals[] = {"XuiLabel_quick_info_simple", "XuiLabel_quick_info_points"};

// The host's text of a key, read where the host keeps it, with whether the
// host has it; null without a host or key.
const char16_t* localized(const char* key, bool& found)
{
    // Set before the early return, since callers test found before they use the text.
    found = false;
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!host || !key || !key[0])
        return nullptr;
    return host->getLocalizedText(key, found);
}

// Puts a space between parts but none at the front, so a missing first part leaves no gap.
void appendSeparated(puiComposedText& text, const char16_t* part, uint32_t length)
{
    if (text.len() > 0)
        text.add(u' ');
    text.add(part, length);
}
} // namespace

puiStateQuickInfos::puiStateQuickInfos() : puiState("puiStateQuickInfos", kId) {}

void puiStateQuickInfos::load()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    if (loadOwnScene(kSceneFile))
    {
        // The banner handle is needed by resetScreen on the next line. A scene that fails to load
        // skips both, yet the state itself still counts as loaded through the base call.
        m_banner.setHandle(service->findControl("scn_main", m_scene));
        resetScreen();
    }
    guiState::load();
}

// The scene is shown without the state's visible mark: the banner takes no
// input, so the in-game root keeps reading the book and pause keys.
void puiStateQuickInfos::showScene(bool shown)
{
    if (Zendel::zdiGuiService* service = guiGuiService(); service && m_scene)
        service->showScene(m_scene, shown);
}

// Shared by the open and closed message paths, so m_parked is up to date whenever the state opens.
void puiStateQuickInfos::handleMessage(const guiMessage& message)
{
    if (message.kind == kPark)
        m_parked = true;
    else if (message.kind == kUnpark)
        m_parked = false;
    else if (message.kind == guiMessageKind::HOST_EVENT && message.param2)
    {
        // For host events param2 carries the address of the event, which is why a zero is ruled
        // out first.
        const auto* event = reinterpret_cast<const gcoGameEvent*>(message.param2);
        // A session starting or stopping, or the game ending, drops the banner on show. The parked
        // mark is left as it was.
        if (event->kind == gcoGameEventKind::GAMEPLAY &&
            (event->code == gcoGameplayEventCode::SESSION_START || event->code == gcoGameplayEventCode::SESSION_STOP ||
             event->code == gcoGameplayEventCode::GAME_OVER))
            resetScreen();
    }
}

void puiStateQuickInfos::onMessage(const guiMessage& message)
{
    handleMessage(message);
    puiState::onMessage(message);
}

// Parking is followed while closed too: the last of 94 and 95 decides.
void puiStateQuickInfos::onMessageWhileClosed(const guiMessage& message) { handleMessage(message); }

void puiStateQuickInfos::startOpen()
{
    puiState::startOpen();
    showScene(true);
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setVisible(m_banner.getHandle(), true);
}

// Opening and closing have no animation of their own; Enter and Leave belong to the single
// messages.
void puiStateQuickInfos::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateQuickInfos::onOpened() { puiState::onOpened(); }

void puiStateQuickInfos::startClose() { puiState::startClose(); }

void puiStateQuickInfos::updateClosing(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateQuickInfos::onClosed()
{
    puiState::onClosed();
    resetScreen();
}

void puiStateQuickInfos::onInput(const gcoFrameData*) {}

// Hides the scene but marks the banner visible, because LEAVING ends with the banner hidden. Going
// to IDLE does not touch the queue: a message cut off while entering or shown is still at the head
// and starts from the beginning, while one already leaving has been removed.
void puiStateQuickInfos::resetScreen()
{
    puiState::resetScreen();
    showScene(false);
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setVisible(m_banner.getHandle(), true);
    m_step = IDLE;
}

bool puiStateQuickInfos::isBannerAnimating() const
{
    Zendel::zdiGuiService* service = guiGuiService();
    return service && service->isAnimationPlaying(service->getContentControl(m_banner.getHandle()));
}

// Joins up to three parts in a fixed order: the description, locParam and textParam. A description
// "Found", a locParam "Rope" unknown to the host and a textParam "x2" give "Found Rope x2".
// Integer parameters are filled in only when the host has the description's text.
void puiStateQuickInfos::composeText(const pgmQuickInfo& info, const pliInfoMessage& message,
                                     puiComposedText& text) const
{
    bool found = false;
    const char16_t* description = localized(message.description.get(), found);
    if (found)
        puiComposeValueTags(text, description, info.intParams.begin(), uint32_t(info.intParams.getCount()));
    else
        text.add(description);
    const char* locParam = info.locParam.c_str();
    if (locParam && locParam[0])
    {
        Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
        const char16_t* part = nullptr;
        bool partFound = false;
        // The host is asked whether it has the key first, so an unknown one goes straight to the
        // plain text below.
        if (host && host->hasLocalizedText(locParam))
            part = localized(locParam, partFound);
        if (partFound)
            appendSeparated(text, part, CommonCore::zdUniString::textLength(part));
        else
        {
            // A parameter the host has no text for is shown as it is.
            puiComposedText narrow;
            narrow.addNarrow(locParam);
            appendSeparated(text, narrow.c_str(), narrow.len());
        }
    }
    if (!info.textParam.isEmpty())
        appendSeparated(text, info.textParam.c_str(), info.textParam.len());
}

// The gradients of the two stretched visuals follow the widest line of the
// text: they grow (or shrink) by how much it differs from the label's
// authored width, towards the left.
void puiStateQuickInfos::fitGradients(Zendel::zdiGuiHandle content, const char16_t* text)
{
    Zendel::zdiGuiService* service = guiGuiService();
    const Zendel::zdiGuiHandle label = service->findControl("lab_desc", content);
    float widest = 0.0f;
    const char16_t* start = text;
    // Cuts the text at each newline and stops after the terminator, where start becomes null. For
    // "ab\ncde" it measures "ab" and then "cde". A null text skips the loop and leaves the widest
    // line at 0.
    for (const char16_t* cursor = start; start; ++cursor)
    {
        if (*cursor != u'\n' && *cursor != 0)
            continue;
        puiComposedText line;
        line.add(start, static_cast<uint32_t>(cursor - start));
        service->setTextWide(label, line.shown());
        const float width = service->getTextLineWidth(label, 0);
        widest = width > widest ? width : widest;
        start = *cursor ? cursor + 1 : nullptr;
    }
    // Measuring has overwritten the label, so the whole text must be put back here.
    service->setTextWide(label, text ? text : u"");
    // With a widest line of 60 and a base width of 50, delta is 10: an image 200 wide by its base
    // becomes 210 and its x drops by 10. A line narrower than the base makes delta negative and
    // reverses both.
    const float delta = widest - service->getBaseWidth(label);
    for (const char* name : {"img_gradientup", "img_gradientdown"})
    {
        const Zendel::zdiGuiHandle image = service->findControl(name, content);
        if (!image)
            continue;
        service->setSize(image, service->getBaseWidth(image) + delta, service->getHeight(image));
        float position[3];
        service->getPosition(image, position);
        position[0] -= delta;
        service->setPosition3(image, position);
    }
}

// Fills the banner for one info and starts its entrance. The service is used without a test, so
// the caller must have checked it, as updateOpen does.
void puiStateQuickInfos::startMessage(const pgmQuickInfo& info, const pliInfoMessage& message)
{
    Zendel::zdiGuiService* service = guiGuiService();
    puiComposedText text;
    composeText(info, message, text);
    // This time runs down only in SHOWN, so the entrance does not use any of it up.
    m_remaining = message.minDispTime;
    if (!m_parked)
        service->setVisible(m_banner.getHandle(), true);
    char visual[128];
    const char* suffix = message.guiVisual.get();
    // A suffix "quick_info_simple" gives "XuiLabel_quick_info_simple", the first of the stretched
    // visuals. Names longer than 127 characters are cut, and a null suffix leaves just the prefix.
    std::snprintf(visual, sizeof(visual), "XuiLabel_%s", suffix ? suffix : "");
    service->setVisual(m_banner.getHandle(), visual);
    // Looked up after the visual is set, because the labels and the animation below are searched
    // for inside this content.
    const Zendel::zdiGuiHandle content = service->getContentControl(m_banner.getHandle());
    service->setTextWide(service->findControl("lab_desc", content), text.shown());
    for (const char* stretched : kStretchedVisuals)
        if (CommonCore::zdStringUtil::compare(visual, stretched) == 0)
            fitGradients(content, text.c_str());
    bool found = false;
    // subTitle is a key for lab_subtitle, and an unknown key leaves that label alone. subTitleText
    // is finished text and goes to lab_title without a lookup.
    const char16_t* subtitle = info.subTitle.isEmpty() ? nullptr : localized(info.subTitle.c_str(), found);
    if (found)
        service->setTextWide(service->findControl("lab_subtitle", content), subtitle);
    if (!info.subTitleText.isEmpty())
        service->setTextWide(service->findControlDeep("lab_title", content), info.subTitleText.c_str());
    service->playAnimation(content, "Enter", 1.0f);
    m_step = ENTERING;
}

void puiStateQuickInfos::updateOpen(const gcoFrameData* frame)
{
    puiState::updateOpen(frame);
    Zendel::zdiGuiService* service = guiGuiService();
    pgmGAcGameState* gameState = puiGetGameState();
    if (!service || !gameState)
        return;
    const Zendel::zdiGuiHandle content = service->getContentControl(m_banner.getHandle());
    switch (m_step)
    {
    case IDLE:
    {
        const auto* head = gameState->getQuickInfos().getHead();
        // A cutscene holds back new messages only; one that has already started runs on to its
        // end.
        if (!head || gameState->getGameType() == pgmGAcGameState::CUTSCENE)
            break;
        const pgmQuickInfo& info = head->getValue();
        if (const pliInfoMessage* message = pliInfoMessageLibrary::findInfoMessage(info.infoMessageId.c_str()))
            startMessage(info, *message);
        else
            // A message the library no longer knows (an older save) would
            // block every message behind it: it goes unseen.
            gameState->popQuickInfo();
        break;
    }
    case ENTERING:
        // Parking is tested before the animation, so a message can be parked halfway through its
        // entrance.
        if (m_parked)
            m_step = PARKED;
        else if (!isBannerAnimating())
            m_step = SHOWN;
        break;
    case SHOWN:
        if (m_parked)
        {
            m_step = PARKED;
            break;
        }
        // A missing frame takes nothing off. With a display time of 3 and 0.5 per update, the
        // banner leaves on the sixth update.
        m_remaining -= frame ? frame->durations[1] : 0.0f;
        if (m_remaining <= 0.0f)
        {
            service->playAnimation(content, "Leave", 1.0f);
            m_step = LEAVING;
            // Removed as soon as the leaving starts, so a reset during the animation does not show
            // the same message again.
            gameState->popQuickInfo();
        }
        break;
    case LEAVING:
        if (!isBannerAnimating())
        {
            // Hidden until startMessage shows the banner again for the next info.
            service->setVisible(m_banner.getHandle(), false);
            m_step = IDLE;
        }
        break;
    // m_remaining is not touched here. A message of 3 that was parked after 1 plays its entrance
    // again and then stays for the remaining 2.
    case PARKED:
        if (m_parked)
            showScene(false);
        else
        {
            showScene(true);
            service->playAnimation(content, "Enter", 1.0f);
            m_step = ENTERING;
        }
        break;
    default:
        break;
    }
}
} // namespace ZendelGame
