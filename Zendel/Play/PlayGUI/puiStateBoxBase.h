#pragma once
// puiStateBoxBase: the base of the screens that show one info message of the
// info-message library in a box scene of its own (the manual's pages, the
// tutorial boxes). It loads the scene the message names, writes the message's
// title and description into the box's labels, and fills the scene's key
// labels with "@KEY(COMMAND)" tokens that the host shows as the keys bound
// now; both again whenever the input device changes (host event {3, 9/10}).

#include "Common/CommonCore/zdString.h"
#include "Game/GameGUI/guiControlItem.h"
#include "Play/PlayGUI/puiListFocusController.h"
#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
struct pliInfoMessage;

class puiStateBoxBase : public puiState
{
    GCO_DECLARE_CLASS()

public:
    puiStateBoxBase(const pliInfoMessage* message, const char* name, int32_t id);

    void load() override;
    void onMessage(const guiMessage& message) override;
    void startOpen() override;
    virtual void loadBoxScene();

    void setBoxTexts();
    void bindKeyLabels();

    const char* getInfoMessageName() const { return m_infoMessageName.c_str() ? m_infoMessageName.c_str() : ""; }
    int32_t getMessageType() const { return m_messageType; }
    const guiControlItem& getTitleLabel() const { return m_titleLabel; }
    const guiControlItem& getTextLabel() const { return m_textLabel; }

protected:
    CommonCore::zdString m_infoMessageName;
    CommonCore::zdString m_sceneFile;
    int32_t m_messageType = 0;
    Zendel::zdiGuiHandle m_infoBoxControl = 0;
    guiControlItem m_titleLabel;
    guiControlItem m_textLabel;
    guiControlItem m_extraItem1;
    guiControlItem m_extraItem2;
    puiListFocusController m_boxFocusController;
};
} // namespace ZendelGame
