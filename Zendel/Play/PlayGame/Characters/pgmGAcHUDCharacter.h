#pragma once
// pgmGAcHUDCharacter: the character model the interface screens show (the
// equipment and character screens), "HudCharacter". A plain game actor with
// a graphic controller (no look-at) and the player's equipment, no character
// logic: it shows the character definition of its character name with the
// equipment worn. Its loaded flag turns true with the first equipment change
// after its components are made; the screens read and reset it. Nothing of
// it is saved.

#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoGameActor.h"

namespace ZendelGame
{
class gcoGameComponent;
class pgmGCoGraphicController;
struct pliCharacter;
struct pliCharacterPreview;
struct pliGameActor;

class pgmGAcHUDCharacter : public gcoGameActor
{
    GCO_DECLARE_CLASS()

public:
    using gcoGameActor::gcoGameActor;
    static gcoGameObject* createWithArg(uintptr_t handle);

    // --- overrides
    // Level-object and actor parts, then the character name.
    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive&) override { return true; }
    // The graphic controller (model flag on, look-at off) and the equipment,
    // then the definition and preview of the character name; not loaded.
    void initComponents() override;
    // Library unloading (4, 0) drops the definition, loading (4, 1) reloads
    // it and the model; an equipment change (5, 27) marks it loaded and
    // rebuilds the model.
    void onGameEvent(const gcoGameEvent* event) override;

    // The definition when the element is a character definition (else
    // null); the graphic controller gets the element itself and keeps room
    // for building its model at the changes of what is worn.
    virtual void setCharacterElement(const pliGameActor* element);
    const pliCharacter* getDefinition() const { return m_definition; }

    const CommonCore::zdString& getCharacterName() const { return m_characterName; }
    bool setCharacterName(const char* name);
    gcoGameComponent* getEquipment() const { return m_equipment; }
    pgmGCoGraphicController* getGraphicController() const { return m_graphicController; }
    const pliCharacterPreview* getPreview() const { return m_preview; }
    bool isLoaded() const { return m_loaded; }
    void setLoaded(bool loaded) { m_loaded = loaded; }
    // The definition and the preview of the character name again.
    void reloadDefinition();
    // The scene model and the model instance again.
    void refreshModel();

private:
    const pliCharacter* m_definition = nullptr;
    gcoGameComponent* m_equipment = nullptr;
    pgmGCoGraphicController* m_graphicController = nullptr;
    CommonCore::zdString m_characterName;
    const pliCharacterPreview* m_preview = nullptr;
    bool m_loaded = false;
};
} // namespace ZendelGame
