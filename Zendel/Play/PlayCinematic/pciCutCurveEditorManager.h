#pragma once
// The curve-editor manager: the editor's support for cutscene curves.
//
// A singleton of the game data object (registered name "pciCutCurveEditorManager").

#include "Game/GameCore/gcoSingleton.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
struct gcoFrameData;

class pciCutCurveEditorManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pciCutCurveEditorManager)

public:
    pciCutCurveEditorManager() = default;

    // The frame's curve-editor pass; nothing without a world.
    virtual void update(const gcoFrameData* frameData, Zendel::zdiWorld* world);
};
} // namespace ZendelGame
