#pragma once
// pliDialogNodeText: a line of a dialogue: the localisation key of its text
// (its voice is the sound event named by the key without its first
// character, in the dialogue's voice bank), a plain sample for the tools, the
// speaker's tag, the camera and its target (empty or "NONE": the speaker's
// default camera and the line's speaker), actions replacing the speaker's
// defaults when not empty, a cutscene that plays with it, the commands run
// when it starts and the conditions that must all hold to enter it.
//
// Choice, Proposition and Alternative are lines of the same layout; only
// their type tells the dialogue player how to walk on.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNode.h"

namespace ZendelGame
{
class gcoGameObject;
class gcoGameComponent;

#define pliDialogNodeText_FIELDS(F)                                                                                    \
    F(12, text, zdLibString, Required)                                                                                 \
    F(16, text_sample, zdLibString, Required)                                                                          \
    F(20, speaker, zdLibString, Required)                                                                              \
    F(24, speakerTarget, zdLibString, Optional, "")                                                                    \
    F(28, listenerTarget, zdLibString, Optional, "")                                                                   \
    F(32, annotate, zdLibString, Optional, "")                                                                         \
    F(36, cutscene, zdLibString, Optional, "")                                                                         \
    F(40, camera, zdLibString, Optional, "NONE")                                                                       \
    F(44, cameraTarget, zdLibString, Optional, "")                                                                     \
    F(48, talk, zdLibString, Optional, "")                                                                             \
    F(52, listen, zdLibString, Optional, "")                                                                           \
    F(56, idle, zdLibString, Optional, "")                                                                             \
    F(60, lipSynch, zdLibString, Optional, "")                                                                         \
    F(64, actions, zdLibPtrArray<pliCommandActionLibItem>)                                                             \
    F(72, conditions, zdLibPtrArray<pliCommandCondition>)
ZD_LIB_DERIVED_TYPE(pliDialogNodeText, pliDialogNode, 80);
struct pliDialogNodeText : pliDialogNodeText_Base
{
    // The node when it is a line of any kind, else null.
    static const pliDialogNodeText* fromNode(const pliDialogNode* node);

    // Whether the line's conditions all hold (an empty list holds) for the
    // subject, with the node key (character, dialogue and child path) as the
    // context's text parameter. False for a null subject or node.
    static bool checkConditions(gcoGameObject* subject, gcoGameComponent* subjectComponent, const pliDialogNode* node,
                                const char* nodeKey);
    // The attitude type of the line's first AddAttitude command, or 0.
    static int32_t findAttitudeType(const pliDialogNodeText* node);
};

} // namespace ZendelGame
