/*
 * Fetches the item lists, buys items for game coins, puts items in use and credits coin packs
 * bought for money. Purchases and paid packs are written to the coin ledger before a request
 * leaves, and a failed request is repeated once. An item purchase runs from Purchase through
 * SendPurchase to Finish, which tells the caller and the listeners. Changes of the items in use
 * and coin credits both go through SendProfile, which uploads the whole profile. Replies may
 * arrive late, so the request callbacks hold the handler weakly.
 */
#include "meta/store/InGameStoreHandler.h"

#include "core/Player.h"
#include "core/WebService.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "engine/Vendors.h"
#include "match/GameManager.h"
#include "screens/UiManager.h"
#include "services/accounts/CoinLedger.h"
#include "services/accounts/SignInManager.h"

#include <algorithm>

namespace Vantoro::Carrom {

namespace {

// Does nothing when there is no screen manager.
void Loader(bool show) {
    if (UiManager* ui = GameManager::Screens())
        ui->ToggleLoading(show);
}

// True takes all three: the request went through, the reply could be read and its status is true.
bool Accepted(bool ok, const std::string& text) {
    auto reply = ok ? ReadRecord<StoreReply>(text) : std::nullopt;
    return reply && reply->status;
}

} // namespace

std::string InGameStoreHandler::PurchasePuckUrl() const {
    return Format("{0}/{1}", serverUrl, purchasePuckUrl);
}
std::string InGameStoreHandler::PurchaseStrikerUrl() const {
    return Format("{0}/{1}", serverUrl, purchaseStrikerUrl);
}
std::string InGameStoreHandler::GetStrikersUrl() const {
    return Format("{0}/{1}", serverUrl, getStrikersUrl);
}
std::string InGameStoreHandler::GetPucksUrl() const {
    return Format("{0}/{1}", serverUrl, getPucksUrl);
}

// The list travels by event, not by return value. A failed request or a reply without data raises
// nothing, so listeners hear only of a list that arrived.
void InGameStoreHandler::GetPucksList() {
    WebService* client = WebService::Instance;
    if (!client)
        return;
    Weak<InGameStoreHandler> self(this);
    client->SendRequest(
        GetPucksUrl(), "",
        [self](bool ok, std::string text) {
            auto reply = ok ? ReadRecord<PucksListInfo>(text) : std::nullopt;
            if (self && reply && reply->data)
                self->onGetPucksList.Raise(*reply->data);
        },
        "GET", true);
}

void InGameStoreHandler::GetStrikersList() {
    WebService* client = WebService::Instance;
    if (!client)
        return;
    Weak<InGameStoreHandler> self(this);
    client->SendRequest(
        GetStrikersUrl(), "",
        [self](bool ok, std::string text) {
            // Strikers come in the same reply form as pucks, hence the shared record type.
            auto reply = ok ? ReadRecord<PucksListInfo>(text) : std::nullopt;
            if (self && reply && reply->data)
                self->onGetStrikersList.Raise(*reply->data);
        },
        "GET", true);
}

void InGameStoreHandler::PurchasePuck(int productId, int price, Answer answer) {
    Purchase(ItemType::PUCK, productId, price, std::move(answer));
}

void InGameStoreHandler::PurchaseStriker(int productId, int price, Answer answer) {
    Purchase(ItemType::STRIKER, productId, price, std::move(answer));
}

// Without a web service, a sign-in manager or an account, the outcome is NotMade and the answer
// runs before this method returns, so a caller must be ready for it at once.
void InGameStoreHandler::Purchase(ItemType kind, int productId, int price, Answer answer) {
    (kind == ItemType::PUCK ? tempPuckPurchased : tempStrikerPurchased) = productId;
    Loader(true);
    const std::string& account = SignInManager::TempPlayer().playerServerId;
    GameManager* hub = GameManager::Instance;
    if (!WebService::Instance || !hub || !hub->signInManager || account.empty()) {
        Finish(kind, productId, PurchaseOutcome::NotMade, answer);
        return;
    }
    // Kept before it leaves: a kill right after finds it, and the next record says how it ended.
    std::string purchaseId =
        CoinLedger(GetEngine().Prefs()).AddPurchase(account, static_cast<int>(kind), productId, price).id;
    SendPurchase(kind, productId, price, std::move(purchaseId), std::move(answer), true);
}

// Sends one attempt. The purchase id stays the same in the repeat, while the body is built anew
// and so carries the coin changes the ledger holds by then.
void InGameStoreHandler::SendPurchase(ItemType kind, int productId, int price, std::string purchaseId, Answer answer,
                                      bool again) {
    bool puck = kind == ItemType::PUCK;
    // A copy, not a reference: the reply must be booked to the account that paid, even if another
    // player has signed in meanwhile.
    const std::string account = SignInManager::TempPlayer().playerServerId;
    CoinLedger ledger(GetEngine().Prefs());
    std::vector<CoinLedger::Carried> carried = ledger.ToCarry(account);
    // Remembers which coin changes this very body carries, so that the record in the reply can be
    // matched with them.
    std::vector<std::string> delivered;
    for (const CoinLedger::Carried& change : carried)
        delivered.push_back(change.id);
    std::string body = puck ? ToText(PurchasePuckInfo{productId, purchaseId, price, carried})
                            : ToText(PurchaseStrikerInfo{productId, purchaseId, price, carried});
    std::uint64_t sentAs = ledger.Sending();
    Weak<InGameStoreHandler> self(this);
    WebService::Instance->SendRequest(
        puck ? PurchasePuckUrl() : PurchaseStrikerUrl(), body,
        [self, kind, productId, price, account, purchaseId, delivered, sentAs, again,
         answer = std::move(answer)](bool ok, std::string text) {
            if (!self)
                return;
            auto reply = ok ? ReadRecord<PurchaseReply>(text) : std::nullopt;
            if (!reply) {
                // It may have been made, or not. Sent again under the same name, it is made once either way;
                // when that fails too, the next record that can be had settles it.
                if (again) {
                    // The false passed here ends the chain, so a purchase is sent at most twice.
                    self->SendPurchase(kind, productId, price, purchaseId, answer, false);
                    return;
                }
                // The entry is marked and not dropped, since the outcome is still open.
                CoinLedger(self->GetEngine().Prefs()).PurchaseFailed(account, purchaseId);
                self->Finish(kind, productId, PurchaseOutcome::Unsettled, answer);
                return;
            }
            GameManager* hub = GameManager::Instance;
            SignInManager* accounts = hub ? hub->signInManager : nullptr;
            // Done before the status is looked at, so a refusal that brings a record updates the
            // profile as well.
            if (reply->data.user && accounts)
                accounts->TakeOwnRecord(*reply->data.user, sentAs, delivered);
            // Any readable reply, even a refusal, settles the purchase, so its entry goes. Kept,
            // it would stand as an open purchase.
            CoinLedger(self->GetEngine().Prefs()).DropPurchase(account, purchaseId);
            if (!reply->status) {
                self->Finish(kind, productId, PurchaseOutcome::Refused, answer);
                return;
            }
            // Applied only if the loaded profile still belongs to the paying account; otherwise
            // another player would get the item and pay for it.
            if (!reply->data.user && Player::PlayerData().playerServerId == account) {
                // A back end that charges nothing for a purchase: the profile update that follows pays with the
                // balance it sends.
                PlayerData& profile = Player::PlayerData();
                auto& owned = kind == ItemType::STRIKER ? profile.boughtStrikers : profile.boughtCarromMen;
                // The item may be owned already, for example when a gift is asked for again, and
                // must not be listed twice.
                if (std::find(owned.begin(), owned.end(), productId) == owned.end())
                    owned.push_back(productId);
                profile.SetCurrentGold(profile.CurrentGold() - price);
                Player::Save();
            }
            self->Finish(kind, productId, PurchaseOutcome::Bought, answer);
        },
        "POST", true);
}

// Hides the loader, then calls the caller's answer and after it raises the event for the other
// listeners, who learn only whether the item was bought. The remembered product id is reset to -1
// on success alone; after any other outcome it stays.
void InGameStoreHandler::Finish(ItemType kind, int productId, PurchaseOutcome outcome, const Answer& answer) {
    Loader(false);
    bool puck = kind == ItemType::PUCK;
    bool bought = outcome == PurchaseOutcome::Bought;
    if (bought)
        (puck ? tempPuckPurchased : tempStrikerPurchased) = -1;
    if (answer)
        answer(outcome, productId);
    (puck ? onPuckPurchaseComplete : onStrikerPurchaseComplete).Raise(bought, productId);
}

// Uploads a copy of the profile with the given striker and puck, so the profile itself is
// unchanged until a caller's callback sets it. With no sign-in manager, done gets false at once.
// If the handler is gone when the reply comes, done is not called.
void InGameStoreHandler::SendProfile(int striker, int puck, std::function<void(bool)> done) {
    GameManager* hub = GameManager::Instance;
    if (!hub || !hub->signInManager) {
        if (done)
            done(false);
        return;
    }
    Carrom::UpdateUserDetails body(Player::PlayerData());
    body.currentStriker = striker;
    body.currentPuck = puck;
    Weak<InGameStoreHandler> self(this);
    hub->signInManager->UpdateUser(ToText(body), [self, done = std::move(done)](bool ok, std::string text) {
        if (self && done)
            done(Accepted(ok, text));
    });
}

// One slot changes and the other is sent as it is: choosing striker 4 with puck 2 in use sends 4
// and 2.
void InGameStoreHandler::Select(const PuckData& item, ItemType kind) {
    const PlayerData& player = Player::PlayerData();
    bool striker = kind == ItemType::STRIKER;
    int chosen = item.type;
    SendProfile(striker ? chosen : player.currentStriker, striker ? player.currentCarromMen : chosen,
                [this, striker, chosen](bool ok) {
                    if (!ok) {
                        Loader(false);
                        return;
                    }
                    // The profile is fetched again when the reply comes, and changed and saved
                    // only after the back end has accepted.
                    PlayerData& profile = Player::PlayerData();
                    (striker ? profile.currentStriker : profile.currentCarromMen) = chosen;
                    Player::Save();
                    onUpdateUserDetials.Raise();
                });
}

// Differs from Select in that it refreshes the coins shown and reports the result to done, on
// failure too; it leaves the loader to the caller.
void InGameStoreHandler::UpdateUserDetails(const PuckData& item, ItemType kind, std::function<void(bool)> done) {
    const PlayerData& player = Player::PlayerData();
    bool striker = kind == ItemType::STRIKER;
    int chosen = item.type;
    SendProfile(striker ? chosen : player.currentStriker, striker ? player.currentCarromMen : chosen,
                [this, striker, chosen, done = std::move(done)](bool ok) {
                    if (ok) {
                        // The back end has the item in use now; so does this phone, whatever the record read that
                        // follows brings.
                        PlayerData& profile = Player::PlayerData();
                        (striker ? profile.currentStriker : profile.currentCarromMen) = chosen;
                        Player::Save();
                        if (UiManager* ui = GameManager::Screens())
                            ui->UpdateUserCoins();
                        onUpdateUserDetials.Raise();
                    }
                    if (done)
                        done(ok);
                });
}

// The pack is an index into the product ids here and into the coin amounts in InAppItemPurchased,
// so both lists must keep the same order.
void InGameStoreHandler::BuyCoinPack(int pack) {
    const VendorPorts* kits = GetEngine().GetPorts().vendors;
    BillingPort* billing = kits ? kits->billing : nullptr;
    if (pack < 0 || pack >= static_cast<int>(inAppProductIds.size()) || !billing)
        return;
    Weak<InGameStoreHandler> self(this);
    std::string product = inAppProductIds[static_cast<std::size_t>(pack)];
    billing->Purchase(product, [self, pack](PurchaseResult result) {
        if (!self)
            return;
        // Outcomes other than success and failure pass without a message.
        if (result.outcome == VendorOutcome::Success)
            self->InAppItemPurchased(pack);
        else if (result.outcome == VendorOutcome::Failed)
            self->OnFailedPurchase(result.productId, result.error);
    });
}

// Counts just the signed-in account's paid packs, not its other pending changes.
std::int64_t InGameStoreHandler::PendingCoinPacks() const {
    CoinLedger ledger(GetEngine().Prefs());
    return ledger.PendingFor(SignInManager::TempPlayer().playerServerId, CoinLedger::COIN_PACK);
}

void InGameStoreHandler::InAppItemPurchased(int id) {
    // Tested again because the amounts are a separate list, which may be shorter than the product
    // ids.
    if (id < 0 || id >= static_cast<int>(inAppPurchasesPriceList.size()))
        return;
    // In the ledger first, so that a paid pack survives a failed upload, the game's end and a logout alike; the
    // profile shows it at once, as the upload will make it so.
    std::int64_t coins = inAppPurchasesPriceList[static_cast<std::size_t>(id)];
    CoinLedger ledger(GetEngine().Prefs());
    ledger.Add(SignInManager::TempPlayer().playerServerId, coins, CoinLedger::COIN_PACK);
    PlayerData& profile = Player::PlayerData();
    profile.SetCurrentGold(profile.CurrentGold() + coins);
    Player::Save();
    if (UiManager* ui = GameManager::Screens())
        ui->UpdateUserCoins();
    CreditPacks();
}

// Sends the profile with its items unchanged, simply to deliver the pending coins. The repeat
// passes false, so it happens once.
void InGameStoreHandler::CreditPacks(bool again) {
    const PlayerData& player = Player::PlayerData();
    Weak<InGameStoreHandler> self(this);
    SendProfile(player.currentStriker, player.currentCarromMen, [self, again](bool ok) {
        if (!self)
            return;
        // Sent again at once: a change the back end took already is taken once.
        if (!ok && again) {
            self->CreditPacks(false);
            return;
        }
        UiManager* ui = GameManager::Screens();
        if (!ui)
            return;
        ui->UpdateUserCoins();
        // Said only while it is so: the ledger still holds a pack the back end has not been seen to take.
        if (self->PendingCoinPacks() > 0)
            ui->popup.Show("Coins on the way",
                           "Your coins are paid for and kept on this phone. They will be added to your account as "
                           "soon as the game can reach the server.");
    });
}

// Delivers what the ledger still holds for the signed-in account. The loaded profile must belong
// to that account, or the owed coins would be added to someone else's balance.
void InGameStoreHandler::SettleCoins() {
    CoinLedger ledger(GetEngine().Prefs());
    const std::string& account = SignInManager::TempPlayer().playerServerId;
    if (account.empty() || Player::PlayerData().playerServerId != account)
        return;
    // Packs owed by an earlier version of the game, which kept them as one stored figure: paid, so never dropped.
    Settings& prefs = GetEngine().Prefs();
    // A missing or unreadable figure counts as 0. If the ledger does not know the account yet, the
    // figure stays stored for a later call.
    if (std::int64_t owed = ParseInt(prefs.GetString(std::string(OLD_PENDING_COIN_PACKS), "0")).value_or(0);
        owed > 0 && ledger.Known(account)) {
        ledger.Add(account, owed, CoinLedger::COIN_PACK);
        // Deleted once the amount is in the ledger; left in place, it would be added again at the
        // next call.
        prefs.DeleteKey(std::string(OLD_PENDING_COIN_PACKS));
        prefs.Save();
        PlayerData& profile = Player::PlayerData();
        profile.SetCurrentGold(profile.CurrentGold() + owed);
        Player::Save();
    }
    // With nothing pending, no request is made.
    if (!ledger.Pending(account))
        return;
    const PlayerData& player = Player::PlayerData();
    // The result is ignored and no message appears; the coins shown are refreshed either way.
    SendProfile(player.currentStriker, player.currentCarromMen, [](bool) {
        if (UiManager* ui = GameManager::Screens())
            ui->UpdateUserCoins();
    });
}

// The product and the error text are not used: the player sees the same message for each failure.
void InGameStoreHandler::OnFailedPurchase(const std::string&, const std::string&) {
    if (UiManager* ui = GameManager::Screens())
        ui->popup.Show("Oops!", "Purchase Failed!!!");
}

} // namespace Vantoro::Carrom
