#pragma once
// pciGacDialogPlayer: the actor that plays a dialogue ("DialogPlayer"). So
// far it carries what conditions read: its node walker. Dialogue nodes
// record their Once states under the level name "DIALOG_LEVEL_STATE.zle".

#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayCinematic/pciDialogNodeWalker.h"
#include "Play/PlayLibrary/pliDialogNodeText.h"

namespace ZendelGame
{
class pciGacDialogPlayer : public gcoGameActor
{
    GCO_DECLARE_CLASS()

public:
    explicit pciGacDialogPlayer(const char* label = nullptr) : gcoGameActor(label), m_walker(this) {}
    static gcoGameObject* createWithArg(uintptr_t handle);

    // The object when it is a dialogue player, else null.
    static pciGacDialogPlayer* fromObject(gcoGameObject* object);

    // The streaming scheduler the dialogue holds (0 for none). Setting
    // another releases the one held through the host's resource service.
    void setStreamingScheduler(uint32_t handle);
    uint32_t getStreamingScheduler() const { return m_streamingScheduler; }

    // The level to go to once the dialogue ends (a level change asked for
    // during the dialogue); an empty name when none.
    void setPendingLevel(const char* levelFileName, const char* startPoint);
    const char* getPendingLevel() const { return m_pendingLevel.c_str() ? m_pendingLevel.c_str() : ""; }
    const char* getPendingStart() const { return m_pendingStart.c_str() ? m_pendingStart.c_str() : ""; }

    // Whether the game is autosaved once the dialogue ends (a checkpoint
    // reached during the dialogue).
    void setSaveAtEnd(bool on) { m_saveAtEnd = on; }
    bool isSaveAtEnd() const { return m_saveAtEnd; }

    // The node the dialogue stands at (a definition of the loaded dialogue
    // library; null before the first and after the last).
    void setCurrentNode(const pliDialogNode* node) { m_currentNode = node; }
    const pliDialogNode* getCurrentNode() const { return m_currentNode; }
    // The current node when it is a line (of any kind), else null.
    const pliDialogNodeText* getCurrentNodeText() const { return pliDialogNodeText::fromNode(m_currentNode); }

    pciDialogNodeWalker& getNodeWalker() { return m_walker; }
    const pciDialogNodeWalker& getNodeWalker() const { return m_walker; }

private:
    pciDialogNodeWalker m_walker;
    uint32_t m_streamingScheduler = 0;
    bool m_saveAtEnd = false;
    CommonCore::zdString m_pendingLevel;
    CommonCore::zdString m_pendingStart;
    const pliDialogNode* m_currentNode = nullptr;
};
} // namespace ZendelGame
