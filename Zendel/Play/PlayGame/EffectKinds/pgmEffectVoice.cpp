/*
 * Works out which voice bank and sound event a voice line means for its subject, and leaves the
 * playing to the sound base. bindContainer looks up the bank and keeps it in m_voiceBank;
 * chooseEvent later gives out that bank's file and lets resolveLine turn the definition's line
 * name into an event. Without a bank the binding fails, and chooseEvent refuses as well.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectVoice.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/World/pgmGAcInteractiveObject.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Dialogs/pliDialog.h"
#include "Play/PlayLibrary/Dialogs/pliDialogLibrary.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNodeText.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectVoice.h"
#include "Play/PlayLibrary/World/pliInteractiveObject.h"
#include "Play/PlayLibrary/Sound/pliSoundSettings.h"
#include "Play/PlayLibrary/Sound/pliVoiceBank.h"
#include <cstring>

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectVoice::s_classDefinition;

const char* pgmEffectVoice::getRegisteredName() { return "EffectVoice"; }

gcoGameObject* pgmEffectVoice::create()
{
    return CommonCore::create<pgmEffectVoice>("PlayGame\\pgmEffectVoice.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectVoiceRegistered =
    pgmEffectVoice::s_classDefinition.initWithFactory(&pgmEffectAttached::s_classDefinition, sizeof(pgmEffectVoice),
                                                      &pgmEffectVoice::getRegisteredName, &pgmEffectVoice::create);

namespace
{
const char* const kSpecialDialogCharacter = "@DLG_SPECIAL";

// The game-actor definition of a character or an interactive object.
const pliGameActor* voiceActorDefinition(gcoGameActor* subject)
{
    if (pgmGAcCharacter* character = pgmGAcCharacter::fromActor(subject))
        return character->getCharacterElement();
    if (subject && subject->isKindOf(&pgmGAcInteractiveObject::s_classDefinition))
        return static_cast<pgmGAcInteractiveObject*>(subject)->getDefinition();
    return nullptr;
}
} // namespace

bool pgmEffectVoice::bindContainer(pgmEffectSet* parent, pgmEffectInstanceContext* context)
{
    const bool bound = pgmEffectSoundBase::bindContainer(parent, context);
    m_voiceBank = nullptr;
    // The chain from actor to sound settings to voice bank may break at any link; the bank is then
    // null and the binding fails even if the base succeeded.
    const pliGameActor* actor = voiceActorDefinition(context ? context->getSubject() : nullptr);
    const pliSoundSettings* settings = actor ? actor->soundSettings.get() : nullptr;
    m_voiceBank = settings ? settings->voiceBank.get() : nullptr;
    return bound && m_voiceBank != nullptr;
}

// The whole name is stored as the event first, so an early return keeps it as a direct event name.
// For Guard\Greeting the backslash is at index 5, giving the dialog character Guard and the dialog
// Greeting; a name without a backslash, or starting with one, is not split.
void pgmEffectVoice::resolveLine(const char* soundname, const gcoGameActor* subject, CommonCore::zdString& event)
{
    event = soundname ? soundname : "";
    const char* slash = soundname ? std::strchr(soundname, '\\') : nullptr;
    if (!slash || slash == soundname)
        return;
    CommonCore::zdString characterName(soundname, uint32_t(slash - soundname));
    const char* dialogName = slash + 1;
    // If the subject is no character or has no special dialog set, the placeholder itself stays as
    // the character name for the lookup.
    if (std::strcmp(characterName.c_str(), kSpecialDialogCharacter) == 0)
    {
        const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(const_cast<gcoGameActor*>(subject)); // only read
        const pliCharacter* element = character ? character->getCharacterElement() : nullptr;
        if (element && !element->specialDialog.isEmpty())
            characterName = element->specialDialog.c_str();
    }
    if (characterName.isEmpty() || !dialogName[0])
        return;
    const pliDialog* dialog = pliDialogLibrary::findDialog(characterName.c_str(), dialogName);
    // Just the first child node counts; when it is not a text node, the event remains the full
    // name with its backslash.
    const pliDialogNode* first = dialog ? dialog->childNodes.at(0) : nullptr;
    if (!first || !first->isKindOf(pliDialogNodeText::getStaticMetadata()))
        return;
    // A text of #HELLO gives the event HELLO. An empty text is kept as it is, since text + 1 would
    // point past its terminator.
    const char* text = static_cast<const pliDialogNodeText*>(first)->text.c_str();
    // The line's key carries a leading marker that is not part of the event.
    event = text[0] ? text + 1 : text;
}

const char* pgmEffectVoice::getLineName() const
{
    const auto* definition = static_cast<const pliEffectVoice*>(m_definition);
    return definition ? definition->soundname.c_str() : "";
}

bool pgmEffectVoice::isInterruption() const
{
    const auto* definition = static_cast<const pliEffectVoice*>(m_definition);
    return definition && definition->interruption;
}

// On false, bank and event are left untouched. On true, bank points into the voice bank's own file
// string, so it depends on that bank staying alive.
bool pgmEffectVoice::chooseEvent(const gcoGameActor& subject, const char*& bank, CommonCore::zdString& event) const
{
    if (!m_voiceBank || subject.getHandle() == 0)
        return false;
    bank = m_voiceBank->file.c_str();
    resolveLine(getLineName(), &subject, event);
    return true;
}

const char* pgmEffectVoice::getBankName() const { return m_voiceBank ? m_voiceBank->file.c_str() : ""; }
} // namespace ZendelGame
