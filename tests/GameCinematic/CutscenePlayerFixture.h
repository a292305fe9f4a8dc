#pragma once
// A world of the registered classes with the game-actor manager, an empty
// cutscene and a cutscene player around the world's "Player" object, for the
// tests of the player, its cameras, helpers and post-processors. As in the
// engine, a game actor goes with its engine object. A test fixture fills the
// cutscene and loads it into the player; it may name the world and make the
// player of a class of its own.

#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCore/gcoRegisterClass.h"
#include "support/HostFixture.h"

namespace ZendelTest
{
class CutscenePlayerTest : public HostTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The name of the world made (a level file's name).
    virtual const char* worldName() const { return "studio.zle"; }

    ZendelGame::gcoRegisterClass registration;
    ZendelHost::World* world = nullptr;
    ZendelGame::gciGAcCutscenePlayer* player = nullptr;
    ZendelGame::gciCutscene* cutscene = nullptr;
};
} // namespace ZendelTest
