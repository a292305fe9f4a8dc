#pragma once
// gciGameActorIterator: walks the game objects of a cutscene player by
// handle index (the bound handles, then its dialogue's speakers), optionally
// skipping the empty ones. It observes the player: when the player goes the
// iterator ends (no player, index -1) instead of pointing at it.
//
//     for (gciGameActorIterator it(player, true); it.isValid(); it.next())
//         use(it.current());

#include "Game/GameCore/gcoGameActorObserver.h"

namespace ZendelGame
{
class gciGAcCutscenePlayer;
class gcoGameObject;

class gciGameActorIterator : public gcoGameActorObserver
{
public:
    gciGameActorIterator(gciGAcCutscenePlayer* player, bool skipEmpty);
    ~gciGameActorIterator() override;
    gciGameActorIterator(const gciGameActorIterator&) = delete;
    gciGameActorIterator& operator=(const gciGameActorIterator&) = delete;

    bool isValid() const;
    gcoGameObject* current() const;
    void next();
    int32_t getIndex() const { return m_index; }
    gciGAcCutscenePlayer* getPlayer() const { return m_player; }

    void onActorDestroyed(gcoGameActor* actor) override;

private:
    void skip();

    gciGAcCutscenePlayer* m_player = nullptr;
    int32_t m_index = 0;
    bool m_skipEmpty = false;
};
} // namespace ZendelGame
