/*
 * Turns push messages into popups, room joins and rematch replies. A message's text fields are
 * first read into a record, and one unreadable number drops the whole message. A message that
 * didn't arrive during play is only passed on as an event; the rest are handled by notification
 * type. Challenge and rematch popups run the coin check when accepted, and the answer goes out as
 * an accept, decline or rematch reply. One popup serves all messages, so each showing must reset
 * its listeners, picture and captions.
 */
#include "core/Constants.h"
#include "core/Extensions.h"
#include "core/Player.h"
#include "core/WebService.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "match/GameManager.h"
#include "screens/UiManager.h"
#include "services/social/FriendUiManager.h"

#include <charconv>
#include <limits>

namespace Vantoro {

using Carrom::GameManager;
using Carrom::UiManager;

namespace {

// How long an auto-hiding popup stays, seconds.
constexpr float AUTO_HIDE_SECONDS = 5;

// The values are the numbers found in the message's notificationType field. The enum is unscoped
// so that they can be case labels for the record's plain integer.
enum NotificationType {
    CHALLENGED = 0,
    CHALLENGE_ACCEPTED = 1,
    REMATCH_ASKED = 2,
    REMATCH_ACCEPTED = 3,
    REMATCH_REFUSED = 4,
    SIGNED_IN_ELSEWHERE = 5,
    TOURNAMENT_ENDED = 6,
};

// A decimal integer in the range of T, all of the text; false for anything else.
template <typename T>
bool ReadNumber(const PushData& data, const char* key, T& field) {
    auto found = data.find(key);
    // An absent key is not an error: the field keeps the default from the record. Only a key that
    // is present with bad text makes the read fail.
    if (found == data.end())
        return true;
    const std::string& text = found->second;
    long long value = 0;
    // from_chars skips no leading spaces and takes no plus sign, and it stops at the first
    // character that isn't a digit. Comparing end with the end of the text is therefore what
    // rejects "12a", which would otherwise read as 12. Parsing into a long long first lets the
    // range check see values too big for T: 70000 for a 16-bit port is refused instead of wrapping
    // to 4464.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        value < static_cast<long long>(std::numeric_limits<T>::min()) ||
        value > static_cast<long long>(std::numeric_limits<T>::max()))
        return false;
    field = static_cast<T>(value);
    return true;
}

void ReadText(const PushData& data, const char* key, std::string& field) {
    if (auto found = data.find(key); found != data.end())
        field = found->second;
}

// Null when there is no hub or the hub has no screens, so callers test the result before use.
UiManager* Screens() {
    GameManager* hub = GameManager::Instance;
    return hub ? hub->uiManager : nullptr;
}

} // namespace

std::optional<FriendNotificationData> FriendUiManager::ReadNotification(const PushData& data) {
    FriendNotificationData record;
    ReadText(data, "_id", record.id);
    bool readable = ReadNumber(data, "bet", record.bet);
    ReadText(data, "imageUrl", record.imageUrl);
    ReadText(data, "name", record.playerName);
    ReadText(data, "userName", record.userName);
    ReadText(data, "region", record.region);
    // ReadNumber stands left of && so that it still runs, and fills its field, after an earlier
    // number has failed.
    readable = ReadNumber(data, "port", record.port) && readable;
    readable = ReadNumber(data, "notificationType", record.notificationType) && readable;
    // userId takes the same "userName" key as userName above. ReplyToRematch later sends this
    // value as the opponent's id, while challenges are answered with record.id.
    ReadText(data, "userName", record.userId);
    readable = ReadNumber(data, "themeIndex", record.themeIndex) && readable;
    ReadText(data, "roomId", record.roomId);
    if (!readable)
        return std::nullopt;
    return record;
}

void FriendUiManager::OnFirebaseMessageReceived(const PushData& data, bool inGameMessage) {
    auto read = ReadNotification(data);
    if (!read) {
        Log::Warning("A push message with an unreadable number was ignored");
        return;
    }
    const FriendNotificationData record = *read;
    // Only an accepted challenge uses this room: its OK button raises it through onRecievedGame.
    // The two users are this account and the sender's id.
    Carrom::RoomData room;
    room.roomId = record.roomId;
    room.mode = static_cast<int>(Carrom::GAME_MODE::PLAY_WITH_FRIENDS);
    room.themeIndex = record.themeIndex;
    room.users = {Carrom::Player::PlayerData().playerServerId, record.id};

    if (!inGameMessage) {
        OnAppOpenedThroughNotification(record);
        return;
    }
    UiManager* screens = Screens();
    // A challenge or a rematch names its table; one that names none is not answered with a stake nobody knows.
    bool knownTable = screens && record.bet >= 0 && record.bet < static_cast<int>(screens->themeData.size());
    switch (record.notificationType) {
    case CHALLENGED:
        if (!knownTable)
            return;
        // The buttons are pressed long after this call has returned, so the lambdas hold their own
        // copy of the record.
        ShowNotification(
            record.playerName, Constants::HAS_CHALLENGED_STRING,
            [this, record] {
                // Accepting is not final: with too few coins TryAndPlayGame takes the second
                // callback, and the challenge is declined just as if the player had pressed the
                // decline button.
                TryAndPlayGame(
                    record.bet, record.id, [this, record] { AcceptChallenge(record.id); },
                    [this, record] { DeclineChallenge(record.id); });
            },
            [this, record] { DeclineChallenge(record.id); }, Constants::LOCAL_ACCEPT_STRING,
            Constants::LOCAL_DECLINE_STRING, false, record.imageUrl);
        break;
    case CHALLENGE_ACCEPTED:
        ShowNotification(
            record.playerName, Constants::HAS_ACCEPTED_CHALLENGE, [room] { onRecievedGame.Raise(room); }, {},
            Constants::LOCAL_PLAY_NOW_STRING, "", false, record.imageUrl);
        break;
    case REMATCH_ASKED:
        if (!knownTable)
            return;
        // screens can't be null here, because knownTable is false without it.
        screens->winningScreenUI.rematchButton.SetInteractable(false);
        ShowNotification(
            record.playerName, Constants::REMATCH_RECIEVED_MESSAGE,
            [this, record] {
                TryAndPlayGame(
                    record.bet, record.id, [this, record] { ReplyToRematch(true, record.userId); },
                    [this, record] { ReplyToRematch(false, record.userId); });
            },
            [this, record] { ReplyToRematch(false, record.userId); }, Constants::LOCAL_PLAY_STRING,
            Constants::LOCAL_DECLINE_STRING, true, record.imageUrl);
        break;
    case REMATCH_ACCEPTED:
        ShowNotification(record.playerName, Constants::REMATCH_ACCEPTED_MESSAGE, {}, {}, "OK", "", true,
                         record.imageUrl);
        // The hub gets a pointer to a local record, valid only until this call returns.
        if (GameManager* hub = GameManager::Instance)
            hub->RematchResponse(true, &record);
        break;
    case REMATCH_REFUSED: RejectFriendChallenge(record.playerName, &record); break;
    case SIGNED_IN_ELSEWHERE:
        // The id must be this account's own. The empty test matters because an empty id would
        // otherwise equal an empty playerServerId and raise the event for nobody in particular.
        if (!record.id.empty() && record.id == Carrom::Player::PlayerData().playerServerId)
            WebService::onRequestInvalid.Raise("-1");
        break;
    case TOURNAMENT_ENDED:
        ShowNotification(Constants::TOURNAMENT_ENDED_TITLE, Constants::TOURNAMENT_ENDED_MESSAGE, {}, {}, "Ok", "",
                         false, "");
        break;
    default: break;
    }
}

// Each call overwrites the single popup, so a new message replaces one still on screen.
void FriendUiManager::ShowNotification(std::string_view title, std::string_view body,
                                       std::function<void()> okButtonCallback,
                                       std::function<void()> cancelButtonCallback, std::string_view okButtonText,
                                       std::string_view cancelButtonText, bool autoHidePopup,
                                       const std::string& profileImageUrl) {
    NotificationUI& popup = notificationUI;
    popup.title.SetText(title);
    popup.body.SetText(body);
    for (const Button* button : {&popup.okButton, &popup.cancelButton}) {
        // Without this, a button would still run the callback of an earlier popup, such as
        // accepting an old challenge. HidePopup is then added to both buttons, ahead of the
        // caller's own callback, so either button closes the popup.
        button->RemoveAllListeners();
        button->AddListener([this] { HidePopup(); });
    }
    // Without a default of the scene's, the view's own face shows, and never an earlier sender's picture.
    popup.avatar.SetSource(NotificationUIDefaultProfilePic);
    if (!profileImageUrl.empty())
        if (UiManager* screens = Screens()) {
            // The picture may arrive after this component is gone; the weak reference lets the
            // callback notice that and stop.
            Weak<FriendUiManager> self(this);
            screens->GetProfilePic(
                profileImageUrl, {},
                [self](bool ok, const std::string& picture, const std::string&) {
                    if (!ok || !self)
                        return;
                    std::unique_ptr<Texture> cropped = Extensions::GetCroppedImage(picture);
                    if (!cropped)
                        return;
                    self->NotificationUIDefaultProfilePic = self->notificationUI.avatar.Source();
                    // The member takes ownership before the avatar is given the texture, so the
                    // picture outlives this callback. Replacing it releases the component's hold
                    // on the previous one.
                    self->notificationPicture = std::move(cropped);
                    self->notificationUI.avatar.SetTexture(*self->notificationPicture);
                },
                "");
        }
    // An OK that only closes still shows when it has a caption: a popup that doesn't hide by itself needs a way out.
    popup.okButton.SetActive(static_cast<bool>(okButtonCallback) || !okButtonText.empty());
    if (okButtonCallback)
        popup.okButton.AddListener(std::move(okButtonCallback));
    // Unlike OK, a caption alone doesn't show this button; it needs a callback.
    popup.cancelButton.SetActive(static_cast<bool>(cancelButtonCallback));
    if (cancelButtonCallback)
        popup.cancelButton.AddListener(std::move(cancelButtonCallback));
    popup.okButtonText.SetText(okButtonText);
    popup.cancelButtonText.SetText(cancelButtonText);
    popup.notificationView.Show();
    // The timer is never cancelled: a later popup is hidden when this one's time is up.
    if (autoHidePopup)
        StartRoutine(HideAfter(AUTO_HIDE_SECONDS));
}

// The wait holds no reference to a particular popup; it simply hides whatever is showing when it
// ends.
Routine FriendUiManager::HideAfter(float seconds) {
    co_await Wait(seconds);
    HidePopup();
}

void FriendUiManager::HidePopup() {
    notificationUI.notificationView.Hide();
}

// notifData is handed on without being read, so it is RematchResponse that receives it, null or
// not.
void FriendUiManager::RejectFriendChallenge(const std::string& playerName, const FriendNotificationData* notifData) {
    ShowNotification(playerName, Constants::REMATCH_REJECTED_MESSAGE, {}, {}, "OK", "", true, "");
    if (GameManager* hub = GameManager::Instance)
        hub->RematchResponse(false, notifData);
}

// Without a hub no reply is sent, and the caller isn't told.
void FriendUiManager::ReplyToRematch(bool Accepted, const std::string& OpponentID) {
    if (GameManager* hub = GameManager::Instance)
        hub->SendRematchReply(Accepted, OpponentID);
}

// Runs at most one of the callbacks, and does so before returning. The id parameter is unused.
void FriendUiManager::TryAndPlayGame(int bet, const std::string&, const std::function<void()>& onHaveEnoughCoins,
                                     const std::function<void()>& onNotEnoughCoins) {
    UiManager* screens = Screens();
    // bet is an index into themeData, not a sum of coins. With 4 tables, 0 to 3 are valid; for -1
    // or 4 neither callback runs.
    if (!screens || bet < 0 || bet >= static_cast<int>(screens->themeData.size()))
        return;
    const Carrom::ThemeData& table = screens->themeData[static_cast<std::size_t>(bet)];
    // Having exactly the fee is enough: with a fee of 500, 500 coins play and 499 don't. Nothing
    // is deducted here.
    if (Carrom::Player::PlayerData().CurrentGold() < table.themeEntryFee) {
        // The refusal goes out before the coins popup is shown, so the opponent's answer doesn't
        // wait for the player to close it.
        if (onNotEnoughCoins)
            onNotEnoughCoins();
        screens->popup.Show(Constants::LOCAL_OOPS_STRING, Constants::POPUP_NOT_ENOUGH_GOLD_GAME_MESSAGE, PopUpType::Ok,
                            {}, {}, "OK", "Cancel");
        return;
    }
    if (onHaveEnoughCoins)
        onHaveEnoughCoins();
}

// Listeners receive a reference to the caller's record, so one that acts on it later must keep a
// copy.
void FriendUiManager::OnAppOpenedThroughNotification(const FriendNotificationData& notificationData) {
    onAppOpenedThroughNotification.Raise(notificationData);
}

} // namespace Vantoro
