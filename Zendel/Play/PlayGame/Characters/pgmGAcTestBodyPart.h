#pragma once
// pgmGAcTestBodyPart: an editor test actor ("TestBodyPart") that loads a
// game-actor definition by its tag ("imperium_1h_1" at first) and shows its
// model and body, nothing else: a movement controller and a graphic
// controller, no character logic. Editor property "TESTBODYPART\CharacterTag".

#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoGameActor.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
class pgmGCoGraphicController;
struct pliGameActor;

class pgmGAcTestBodyPart : public gcoGameActor
{
    GCO_DECLARE_CLASS()

public:
    explicit pgmGAcTestBodyPart(const char* label = nullptr);
    static gcoGameObject* createWithArg(uintptr_t handle);
    // A test actor on a new engine object of that name in the world, with
    // its components, resources and model, enabled; null when an object of
    // that name exists or the engine refuses.
    static pgmGAcTestBodyPart* create(Zendel::zdiWorld* world, const char* name);

    // --- overrides
    bool copyInto(gcoGameObject* target) const override;
    // The movement and graphic controllers.
    void initComponents() override;
    // The definition of the tag, and its resources with its animations.
    void collectResources(CommonCore::zdResourceHandler& handler) override;
    // The model of the definition; true.
    bool applyResources() override;

    const CommonCore::zdString& getCharacterTag() const { return m_tag; }
    // Stores the tag, finds its definition, loads its resources at once and
    // shows its model.
    bool setCharacterTag(const char* tag);
    const pliGameActor* getDefinition() const { return m_definition; }
    pgmGCoGraphicController* getGraphicController() const;

private:
    CommonCore::zdString m_tag;
    const pliGameActor* m_definition = nullptr;
};
} // namespace ZendelGame
