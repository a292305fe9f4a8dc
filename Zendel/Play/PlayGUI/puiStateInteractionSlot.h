#pragma once
// puiStateInteractionSlot: one prompt of the interaction prompts: its control,
// the interaction it shows and whether its text must be rebuilt (bit 0 of
// the change flags; -1 forces a rebuild). How a prompt binds its controls,
// measures its margins and lays out its text is its kind's.

#include "Game/GameGUI/guiControlItem.h"
#include "Play/PlayGame/World/pgmInteraction.h"

namespace ZendelGame
{
class puiStateInteractionSlot : public guiControlItem
{
public:
    puiStateInteractionSlot() = default;
    puiStateInteractionSlot(const puiStateInteractionSlot&) = delete;
    puiStateInteractionSlot& operator=(const puiStateInteractionSlot&) = delete;
    ~puiStateInteractionSlot() override = default;

    // Finds the prompt's control under the container and what it holds; the
    // key text is the command tag of its button (empty for none).
    virtual void bind(const char* controlName, Zendel::zdiGuiHandle container, const char16_t* keyText) = 0;
    // Measures the margins the text is laid out within.
    virtual void measure() = 0;
    // Shows the text and sizes the prompt around it.
    virtual void setText(const char16_t* text) = 0;

    const pgmInteractionRef& getInteraction() const { return m_interaction; }
    void setInteraction(const pgmInteractionRef& reference) { m_interaction = reference; }
    bool hasInteraction() const { return m_interaction.controller != nullptr && m_interaction.index >= 0; }
    void clearInteraction() { m_interaction = kEmptyReference; }
    int32_t getChangeFlags() const { return m_changeFlags; }
    void setChangeFlags(int32_t flags) { m_changeFlags = flags; }

    static constexpr pgmInteractionRef kEmptyReference = {nullptr, -1};

protected:
    int32_t m_changeFlags = -1;
    pgmInteractionRef m_interaction = kEmptyReference;
};
} // namespace ZendelGame
