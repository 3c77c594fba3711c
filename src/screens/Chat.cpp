/*
 * Sends the phrases and emojis a player picks and shows them, like those received, as bubbles that
 * hide after a short wait. The entry methods choose a place and pass the number to ShowChatText or
 * ShowChatEmoji, which use the match's room or, on the one-against-one result screen, a socket
 * callback. Whatever is drawn here goes through ShowChatbox, which checks the numbers, fills the
 * bubble and starts HideChatbox. The two display slots have one hide timer each, shared by all
 * places.
 */
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "match/GameManager.h"
#include "screens/UiManager.h"
#include "services/social/OpponentProfile.h"

#include <string>

namespace Vantoro::Carrom {

namespace {

// How long a bubble stays up.
constexpr Seconds BUBBLE_TIME = 4;

} // namespace

// The HUD pair leaves the chat by a navigation event, while the result screens hide their own chat
// view.
void UiManager::ShowHUDChatText(int index) {
    ShowChatText(index, ChatBoxLocation::HUD);
    GetEngine().Views().Send(Constants::SHOW_HUD_GE);
}

void UiManager::ShowHUDChatEmoji(int index) {
    ShowChatEmoji(index, ChatBoxLocation::HUD);
    GetEngine().Views().Send(Constants::SHOW_HUD_GE);
}

void UiManager::ShowOneVOneChatText(int index) {
    ShowChatText(index, ChatBoxLocation::ONE_VS_ONE_WIN_SCREEN);
    winningScreenUI.chatView.Hide();
}

void UiManager::ShowOneVOneChatEmoji(int index) {
    ShowChatEmoji(index, ChatBoxLocation::ONE_VS_ONE_WIN_SCREEN);
    winningScreenUI.chatView.Hide();
}

void UiManager::ShowTournamentWinChatText(int index) {
    ShowChatText(index, ChatBoxLocation::TOURNAMENT_WIN_SCREEN);
    tournamentWinScreenUI.chatView.Hide();
}

void UiManager::ShowTournamentWinChatEmoji(int index) {
    ShowChatEmoji(index, ChatBoxLocation::TOURNAMENT_WIN_SCREEN);
    tournamentWinScreenUI.chatView.Hide();
}

// The one-against-one result screen talks over the socket server, since the room may be gone by then; the others
// go through the match's room.
void UiManager::ShowChatText(int index, ChatBoxLocation location) {
    // A false answer from RelayChat means the room did not take the phrase, so it is drawn locally
    // for the player's own seat; after a true one nothing is drawn here.
    if (location == ChatBoxLocation::ONE_VS_ONE_WIN_SCREEN)
        CmdShowChat(index, true);
    else if (!Match().RelayChat(index, true, location))
        ShowChatbox(Match().MyIndex(), true, index, location);
}

void UiManager::ShowChatEmoji(int index, ChatBoxLocation location) {
    if (location == ChatBoxLocation::ONE_VS_ONE_WIN_SCREEN)
        CmdShowChat(index, false);
    else if (!Match().RelayChat(index, false, location))
        ShowChatbox(Match().MyIndex(), false, index, location);
}

void UiManager::CmdShowChat(int index, bool isText) {
    // The callback may be unset; the player's own bubble, in slot 0, appears either way.
    if (sendChatToServer)
        sendChatToServer(index, isText);
    ShowChatbox(0, isText, index, ChatBoxLocation::ONE_VS_ONE_WIN_SCREEN);
}

// Anyone online may send anyone a phrase: only the player just played is heard, and only on the result screen.
void UiManager::OnSocketChatMessageReceived(int index, bool isText, const std::string& from) {
    if (!winningScreenUI.winningScreenView.IsActiveView())
        return;
    std::string opponent = OpponentId();
    // With no known opponent everything is dropped; otherwise an empty sender would match an empty
    // id.
    if (opponent.empty() || from != opponent)
        return;
    ShowChatbox(1, isText, index, ChatBoxLocation::ONE_VS_ONE_WIN_SCREEN);
}

std::string UiManager::OpponentId() const {
    // A missing profile or a blank id in it falls back to the separately kept chatOpponentId.
    if (opponentProfile)
        if (std::string id = Trim(opponentProfile->playerInfo._id); !id.empty())
            return id;
    return chatOpponentId;
}

void UiManager::OpenResultChat() {
    winningScreenUI.chatView.Show();
}

void UiManager::ShowResultChat(int index, bool isText) {
    GameManager* hub = GameManager::Instance;
    bool tournament = hub && hub->isTournamentGame;
    if (tournament && isText)
        ShowTournamentWinChatText(index);
    else if (tournament)
        ShowTournamentWinChatEmoji(index);
    else if (isText)
        ShowOneVOneChatText(index);
    else
        ShowOneVOneChatEmoji(index);
}

// The HUD and the tournament's result screen name the sender by seat; the one-against-one result screen by display
// slot. A phrase or emoji number outside the lists of its place is dropped.
void UiManager::ShowChatbox(int playerIndex, bool isText, int index, ChatBoxLocation chatLocation) {
    int slot = chatLocation == ChatBoxLocation::ONE_VS_ONE_WIN_SCREEN ? playerIndex : Match().GetUiIndex(playerIndex);
    auto place = static_cast<std::size_t>(chatLocation);
    // Negative numbers must be refused before the casts to size_t below, which would turn them
    // into huge indexes; the later checks test only the upper end.
    if (slot < 0 || slot > 1 || place >= chatBubbles.size() || index < 0)
        return;
    std::string content;
    // The HUD reads a different phrase list from the result screens, so a number is checked
    // against the list it is read from.
    if (isText && chatLocation == ChatBoxLocation::HUD) {
        if (index >= static_cast<int>(Constants::CHAT_TEXT_MESSAGES.size()))
            return;
        content = Constants::CHAT_TEXT_MESSAGES[static_cast<std::size_t>(index)];
    } else if (isText) {
        if (index >= static_cast<int>(Constants::CHAT_TEXT_MESSAGES_WITHOUT_BRINGUPVOICECHAT.size()))
            return;
        content = Constants::CHAT_TEXT_MESSAGES_WITHOUT_BRINGUPVOICECHAT[static_cast<std::size_t>(index)];
    } else {
        if (index >= static_cast<int>(chatEmojiImages.size()))
            return;
        content = chatEmojiImages[static_cast<std::size_t>(index)];
    }

    ChatBubbles& bubbles = chatBubbles[place].bothPlayerChatBubbles[static_cast<std::size_t>(slot)];
    // A slot shows either its phrase or its emoji, so showing one switches the other off.
    if (isText) {
        bubbles.textBubble.chatText.SetText(content);
        bubbles.textBubble.bubble.SetActive(true);
        bubbles.emojiBubble.bubble.SetActive(false);
    } else {
        bubbles.textBubble.bubble.SetActive(false);
        bubbles.emojiBubble.chatImage.SetText(content);
        bubbles.emojiBubble.bubble.SetActive(true);
    }
    PlayerHudInfoUI& box = hUDScreenUI.playerHudInfoUIs[static_cast<std::size_t>(slot)];
    box.chatText.SetActive(isText);
    box.chatEmoji.SetActive(!isText);
    Match().PlaySfx(ScreenSound::chatPopup, false);

    // A reference, so that the new timer replaces the stored one. Left running, a timer from
    // second 0 would hide at second 4 a bubble refreshed at second 3; restarted, it hides at
    // second 7.
    RoutineHandle& hide = slot == 0 ? myChatCoroutine : opponentChatCoroutine;
    StopRoutine(hide);
    hide = StartRoutine(HideChatbox(slot, chatLocation));
}

// The indexes are used unchecked, so they must have passed ShowChatbox. Both bubbles are hidden,
// whichever was up.
Routine UiManager::HideChatbox(int index, ChatBoxLocation chatLocation) {
    co_await Vantoro::Wait(BUBBLE_TIME);
    ChatBubbles& bubbles =
        chatBubbles[static_cast<std::size_t>(chatLocation)].bothPlayerChatBubbles[static_cast<std::size_t>(index)];
    bubbles.textBubble.bubble.SetActive(false);
    bubbles.emojiBubble.bubble.SetActive(false);
}

} // namespace Vantoro::Carrom
