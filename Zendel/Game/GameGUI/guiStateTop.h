#pragma once
// guiStateTop: the root of the interface's state tree. Messages are
// delivered from it and the GUI manager updates it every frame. The single
// instance is made by the game's top state (registered as "StateTop" with
// this class's hooks); getInstance answers null while the host reports
// itself invalid.

#include "Game/GameCore/gcoSingleton.h"
#include "Game/GameGUI/guiState.h"

namespace ZendelGame
{
class guiStateTop : public guiState
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON_BASE(guiStateTop)

public:
    explicit guiStateTop(const char* name = "guiStateTop", int32_t id = 1) : guiState(name, id) {}

    bool copyInto(gcoGameObject* target) const override;
    void updateOpening(const gcoFrameData* frame) override;
    void updateOpen(const gcoFrameData* frame) override;
    void updateClosing(const gcoFrameData* frame) override;
};
} // namespace ZendelGame
