#include "meta/store/InGameStoreHandler.h"

#include "core/Constants.h"
#include "core/Player.h"
#include "core/WebService.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "engine/Vendors.h"
#include "match/GameManager.h"
#include "screens/UiManager.h"
#include "services/accounts/SignInManager.h"

namespace Vantoro::Carrom {

namespace {

void Loader(bool show) {
    if (UiManager* ui = GameManager::Screens())
        ui->ToggleLoading(show);
}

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

void InGameStoreHandler::GetPucksList() {
    WebService* client = WebService::Instance;
    if (!client)
        return;
    Weak<InGameStoreHandler> self(this);
    client->SendRequest(
        GetPucksUrl(), "",
        [self](bool ok, const std::string& text) {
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
        [self](bool ok, const std::string& text) {
            auto reply = ok ? ReadRecord<PucksListInfo>(text) : std::nullopt;
            if (self && reply && reply->data)
                self->onGetStrikersList.Raise(*reply->data);
        },
        "GET", true);
}

void InGameStoreHandler::PurchasePuck(int productId, std::function<void(bool, int)> answer) {
    Purchase(ItemType::PUCK, productId, std::move(answer));
}

void InGameStoreHandler::PurchaseStriker(int productId, std::function<void(bool, int)> answer) {
    Purchase(ItemType::STRIKER, productId, std::move(answer));
}

void InGameStoreHandler::Purchase(ItemType kind, int productId, std::function<void(bool, int)> answer) {
    bool puck = kind == ItemType::PUCK;
    (puck ? tempPuckPurchased : tempStrikerPurchased) = productId;
    Loader(true);
    WebService* client = WebService::Instance;
    if (!client) {
        Loader(false);
        return;
    }
    std::string body = puck ? ToText(PurchasePuckInfo{productId}) : ToText(PurchaseStrikerInfo{productId});
    Weak<InGameStoreHandler> self(this);
    client->SendRequest(
        puck ? PurchasePuckUrl() : PurchaseStrikerUrl(), body,
        [self, puck, productId, answer = std::move(answer)](bool ok, const std::string& text) {
            Loader(false);
            if (!self)
                return;
            bool bought = Accepted(ok, text);
            if (bought)
                (puck ? self->tempPuckPurchased : self->tempStrikerPurchased) = -1;
            if (answer)
                answer(bought, productId);
            (puck ? self->onPuckPurchaseComplete : self->onStrikerPurchaseComplete).Raise(bought, productId);
        },
        "POST", true);
}

void InGameStoreHandler::SendProfile(std::int64_t gold, int striker, int puck, std::function<void(bool)> done) {
    GameManager* hub = GameManager::Instance;
    if (!hub || !hub->signInManager) {
        if (done)
            done(false);
        return;
    }
    Carrom::UpdateUserDetails body(Player::PlayerData());
    body.currentGold = gold;
    body.currentStriker = striker;
    body.currentPuck = puck;
    Weak<InGameStoreHandler> self(this);
    hub->signInManager->UpdateUser(ToText(body), [self, done = std::move(done)](bool ok, const std::string& text) {
        if (self && done)
            done(Accepted(ok, text));
    });
}

void InGameStoreHandler::Select(const PuckData& item, ItemType kind) {
    const PlayerData& player = Player::PlayerData();
    bool striker = kind == ItemType::STRIKER;
    int chosen = item.type;
    SendProfile(player.CurrentGold(), striker ? chosen : player.currentStriker,
                striker ? player.currentCarromMen : chosen, [this, striker, chosen](bool ok) {
                    if (!ok) {
                        Loader(false);
                        return;
                    }
                    PlayerData& profile = Player::PlayerData();
                    (striker ? profile.currentStriker : profile.currentCarromMen) = chosen;
                    Player::Save();
                    onUpdateUserDetials.Raise();
                });
}

void InGameStoreHandler::UpdateUserDetails(const PuckData& item, ItemType kind, std::function<void(bool)> done) {
    const PlayerData& player = Player::PlayerData();
    bool striker = kind == ItemType::STRIKER;
    std::int64_t gold = player.CurrentGold() - item.price;
    int chosen = item.type;
    SendProfile(gold, striker ? chosen : player.currentStriker, striker ? player.currentCarromMen : chosen,
                [this, striker, chosen, gold, done = std::move(done)](bool ok) {
                    if (ok) {
                        // The back end has the new balance and the item now; so does this phone, whatever the
                        // record read that follows brings.
                        PlayerData& profile = Player::PlayerData();
                        profile.SetCurrentGold(gold);
                        auto& owned = striker ? profile.boughtStrikers : profile.boughtCarromMen;
                        if (std::find(owned.begin(), owned.end(), chosen) == owned.end())
                            owned.push_back(chosen);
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

void InGameStoreHandler::BuyCoinPack(int pack) {
    const VendorPorts* kits = GetEngine().GetPorts().vendors;
    BillingPort* billing = kits ? kits->billing : nullptr;
    if (pack < 0 || pack >= static_cast<int>(inAppProductIds.size()) || !billing)
        return;
    Weak<InGameStoreHandler> self(this);
    std::string product = inAppProductIds[static_cast<std::size_t>(pack)];
    billing->Purchase(product, [self, pack](const PurchaseResult& result) {
        if (!self)
            return;
        if (result.outcome == VendorOutcome::Success)
            self->InAppItemPurchased(pack);
        else if (result.outcome == VendorOutcome::Failed)
            self->OnFailedPurchase(result.productId, result.error);
    });
}

std::int64_t InGameStoreHandler::PendingCoinPacks() const {
    return ParseInt(GetEngine().Prefs().GetString(std::string(PENDING_COIN_PACKS), "0")).value_or(0);
}

void InGameStoreHandler::InAppItemPurchased(int id) {
    if (id < 0 || id >= static_cast<int>(inAppPurchasesPriceList.size()))
        return;
    // Kept first, so that a paid pack survives a failed upload and the app's end alike.
    std::int64_t pending = PendingCoinPacks() + inAppPurchasesPriceList[static_cast<std::size_t>(id)];
    GetEngine().Prefs().SetString(std::string(PENDING_COIN_PACKS), std::to_string(pending));
    CreditPendingCoinPacks();
}

void InGameStoreHandler::CreditPendingCoinPacks() {
    std::int64_t pending = PendingCoinPacks();
    if (pending <= 0 || crediting)
        return;
    crediting = true;
    const PlayerData& player = Player::PlayerData();
    std::int64_t gold = player.CurrentGold() + pending;
    Weak<InGameStoreHandler> self(this);
    SendProfile(gold, player.currentStriker, player.currentCarromMen, [self, pending](bool ok) {
        if (!self)
            return;
        self->crediting = false;
        if (!ok) {
            if (UiManager* ui = GameManager::Screens())
                ui->popup.Show("Coins on the way",
                               "Your coins are paid for and will be added as soon as the game can reach the server.");
            return;
        }
        PlayerData& profile = Player::PlayerData();
        profile.SetCurrentGold(profile.CurrentGold() + pending);
        Player::Save();
        std::int64_t left = self->PendingCoinPacks() - pending;
        self->GetEngine().Prefs().SetString(std::string(PENDING_COIN_PACKS),
                                            std::to_string(std::max<std::int64_t>(0, left)));
        if (UiManager* ui = GameManager::Screens())
            ui->UpdateUserCoins();
        // A pack paid for while this one was on its way.
        if (left > 0)
            self->CreditPendingCoinPacks();
    });
}

void InGameStoreHandler::OnFailedPurchase(const std::string&, const std::string&) {
    if (UiManager* ui = GameManager::Screens())
        ui->popup.Show(Constants::LOCAL_OOPS_STRING, "Purchase Failed!!!");
}

} // namespace Vantoro::Carrom
