/*
 * Base behaviour of a tutorial message in the queue: it finds its library message and keeps the
 * quest tied to it in step with showing and hiding. Only the message id is stored and the message
 * is looked up at each call, so no pointer into the library is held across a reload. Showing moves
 * an active quest to success, and hiding unfinished moves it back.
 */
#include "Play/PlayGUI/puiTutoStackable.h"

#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayLibrary/Quests/pliInfoMessage.h"
#include "Play/PlayLibrary/Quests/pliInfoMessageLibrary.h"

namespace ZendelGame
{
namespace
{
pgmGCoQuestController* tutoStackableQuestLog()
{
    pgmGAcGameState* gameState = puiGetGameState();
    return gameState ? gameState->getQuestController() : nullptr;
}

const char* tutoStackableQuestOf(const pliInfoMessage* message)
{
    const char* quest = message ? message->quest.get() : nullptr;
    return quest && quest[0] ? quest : nullptr;
}
} // namespace

puiTutoStackable::puiTutoStackable(const pliInfoMessage* message) : m_messageId(message ? message->getId() : "") {}

const pliInfoMessage* puiTutoStackable::getMessage() const
{
    return pliInfoMessageLibrary::findInfoMessage(getMessageId());
}

int32_t puiTutoStackable::getQuestState() const
{
    const char* quest = tutoStackableQuestOf(getMessage());
    const pgmGCoQuestController* quests = quest ? tutoStackableQuestLog() : nullptr;
    // -1 stands for no message, no quest or no quest controller.
    return quests ? quests->getQuestState(quest) : -1;
}

void puiTutoStackable::setQuestState(uint32_t state) const
{
    const char* quest = tutoStackableQuestOf(getMessage());
    if (pgmGCoQuestController* quests = quest ? tutoStackableQuestLog() : nullptr)
        quests->setQuestState(quest, state);
}

// Plain messages have nothing of their own to make.
void puiTutoStackable::createState(puiStateTutorialInfoBoxManager&, bool) {}

void puiTutoStackable::destroyState(puiStateTutorialInfoBoxManager&) {}

void puiTutoStackable::show()
{
    if (getQuestState() == static_cast<int32_t>(kQuestActive))
        setQuestState(kQuestSuccess);
}

void puiTutoStackable::hide(bool done)
{
    // Without this step back the manager's showNext() would find the quest at success and drop the
    // message it had just put back at the front.
    if (!done && getQuestState() == static_cast<int32_t>(kQuestSuccess))
        setQuestState(kQuestActive);
}

void puiTutoStackable::onNewMessageQueued() {}
} // namespace ZendelGame
