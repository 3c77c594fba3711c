/*
 * Draws the catalogue as tiles and carries a tap on a tile to the handler and back to the screen.
 * Lists reach StoreUIManager through the handler's events while it is enabled, and a routine turns
 * each list into StoreProduct tiles a few per frame. A bought item goes from the tile to the
 * handler, back as an answer, and on to a profile update; the update event then fetches the own
 * record, stores it and asks for a fresh list. Tiles hold no ownership of their own: they read it
 * from the player's profile, so the profile must be current before they are redrawn. The handler's
 * hasChangedSomething decides whether a list that arrives for an already built grid is used.
 */
#include "meta/store/StoreUIManager.h"

#include "core/Extensions.h"
#include "core/Player.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "match/GameManager.h"
#include "meta/Amounts.h"
#include "meta/PlayerRecord.h"
#include "meta/store/InGameStoreHandler.h"
#include "screens/UiManager.h"
#include "services/accounts/SignInManager.h"

#include <algorithm>
#include <cmath>

namespace Vantoro::Carrom {

namespace {

void Loader(bool show) {
    if (UiManager* ui = GameManager::Screens())
        ui->ToggleLoading(show);
}

void Popup(std::string_view title, std::string_view body) {
    if (UiManager* ui = GameManager::Screens())
        ui->popup.Show(title, body);
}

// The slot of a kind in tiles, fillRoutine and builtFor. Tiles() in the header and the two list
// handlers write the same 0 and 1 out by hand, so the numbers must stay in step.
int Index(ItemType kind) {
    return kind == ItemType::PUCK ? 0 : 1;
}

} // namespace

// A deflection of 2 with a maximum of 8 gives 0.75; 10 with 8 gives -0.25, which is clamped to 0.
float StoreProduct::AccuracyBar(float deflection, float maximum) {
    // Written as a negation so that a NaN maximum lands here too, together with zero and negative
    // ones.
    if (!(maximum > 0))
        return deflection > 0 ? 0.0f : 1.0f;
    float bar = 1 - deflection / maximum;
    // A NaN deflection would pass through clamp unchanged, so it is turned into an empty bar
    // first.
    return std::isfinite(bar) ? std::clamp(bar, 0.0f, 1.0f) : 0.0f;
}

// MyData and type must be set before SetCurrentState, which reads both. A name that is just the
// kind's own word, in any case of letters, is shown as blank.
void StoreProduct::FillData(const PuckData& item, const std::string& picture, ItemType kind) {
    std::string lower = item.name;
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char can hold in names outside ASCII.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    uiReferences.itemName.SetText(lower == "striker" || lower == "puck" ? std::string() : item.name);
    uiReferences.itemImage.SetSource(picture);
    uiReferences.itemCost.SetText(WithThousands(item.price));
    MyData = item;
    type = kind;
    SetCurrentState();
}

// Works the tile's state out afresh from the profile, so it can be called at any time after
// FillData. With designs 0 and 2 owned and 2 current, tile 2 glows as in use, tile 0 offers the
// choice and tile 1 the purchase. A current design that is not among the owned ones still shows
// the purchase button.
void StoreProduct::SetCurrentState() {
    GameManager* hub = GameManager::Instance;
    bool bars = false;
    // The item's type comes from the catalogue and is used as an index into the accuracy table, so
    // a striker the table does not reach gets no bars instead of a read past the end.
    if (type == ItemType::STRIKER && hub && hub->strikerAccuracyInfo && MyData.type >= 0 &&
        MyData.type < static_cast<int>(hub->strikerAccuracyInfo->data.size())) {
        const StrikerAccuracyInfo& info = *hub->strikerAccuracyInfo;
        const StrikerProperties& p = info.data[static_cast<std::size_t>(MyData.type)];
        uiReferences.directionAccuracySlider.Set(
            "fill", static_cast<double>(AccuracyBar(p.directionDeflectionPercentage, info.maxDirectionOffsetError)));
        uiReferences.forceAccuracySlider.Set(
            "fill", static_cast<double>(AccuracyBar(p.forceDeflectionPercentage, info.maxForceOffsetError)));
        bars = true;
    }
    uiReferences.accuracySliderGO.SetActive(bars);

    const PlayerData& player = Player::PlayerData();
    const auto& owned = type == ItemType::STRIKER ? player.boughtStrikers : player.boughtCarromMen;
    bool own = std::find(owned.begin(), owned.end(), MyData.type) != owned.end();
    bool current = (type == ItemType::STRIKER ? player.currentStriker : player.currentCarromMen) == MyData.type;
    uiReferences.purchaseButtonGO.SetActive(!own);
    uiReferences.glow.SetActive(own && current);
    uiReferences.inUseImageGO.SetActive(own && current);
    uiReferences.selectButtonGO.SetActive(own && !current);
    // A free item is taken as it is chosen.
    uiReferences.purchaseButtonGO.Set("free", MyData.price == 0);
}

// The flag goes up before anything is sent, since OnGetPucksList and OnGetStrikersList drop a list
// for a built grid while it is down. It is raised even if the question is then answered with No.
void StoreProduct::Purchase() {
    if (store && store->handler)
        store->handler->hasChangedSomething = true;
    if (MyData.price == 0) {
        BuyProduct();
        return;
    }
    UiManager* ui = GameManager::Screens();
    if (!ui)
        return;
    // The question can outlast the tile, because a new list destroys the tiles while the popup is
    // open; a Yes then does nothing.
    Weak<StoreProduct> self(this);
    ui->popup.Show(
        "Store", "Do you want to get this item?", PopUpType::OkCancel,
        [self] {
            if (self)
                self->BuyProduct();
        },
        {}, "Yes", "No");
}

// The balance is compared only now, after the question, so it is the one at the moment of the Yes.
// A balance equal to the price is enough.
void StoreProduct::BuyProduct() {
    if (Player::PlayerData().CurrentGold() < MyData.price) {
        Popup("Oops!", "You do not have enough coins to complete this purchase.");
        return;
    }
    if (!store || !store->handler)
        return;
    Weak<StoreProduct> self(this);
    auto answer = [self](PurchaseOutcome outcome, int id) {
        if (self)
            self->OnPurchaseComplete(outcome, id);
    };
    if (type == ItemType::STRIKER)
        store->handler->PurchaseStriker(MyData.type, MyData.price, answer);
    else
        store->handler->PurchasePuck(MyData.type, MyData.price, answer);
}

// Runs for each outcome. The tiles and the coin display are refreshed first, so that they follow
// the profile even when the purchase was refused or is still unsettled.
void StoreProduct::OnPurchaseComplete(PurchaseOutcome outcome, int id) {
    if (id != MyData.type)
        return;
    // The purchase's own record (when it came) has given the profile its balance and items already.
    if (store)
        store->RefreshTiles();
    if (UiManager* ui = GameManager::Screens())
        ui->UpdateUserCoins();
    if (outcome != PurchaseOutcome::Bought) {
        Loader(false);
        if (outcome == PurchaseOutcome::Refused)
            Popup("Oops!", "There waas an error buying this product. Please try again later.");
        else if (outcome == PurchaseOutcome::NotMade)
            Popup("Oops!", "The purchase did not go through, and no coins were taken. Please try again.");
        else
            Popup("Purchase not confirmed",
                  "The server could not be reached to confirm this purchase. The game asks again as soon as it can "
                  "reach it: the price is taken only if the item is yours.");
        return;
    }
    Loader(true);
    // Only a failed update takes the loader down here. After a good one it stays up until Fill has
    // put the new tiles in place. The callback captures nothing, so it does not depend on this
    // tile still existing.
    store->handler->UpdateUserDetails(MyData, type, [](bool updated) {
        if (!updated)
            Loader(false);
    });
}

void StoreProduct::Select() {
    if (!store || !store->handler)
        return;
    Loader(true);
    store->handler->hasChangedSomething = true;
    store->handler->Select(MyData, type);
}

// The view's node was made through the UI port and does not go away with the tile's object, so it
// is released here; Clear relies on this.
void StoreProduct::OnDestroy() {
    if (UiPort* ui = GetEngine().GetPorts().ui; ui && uiReferences.tile)
        ui->Release(uiReferences.tile.Node());
}

// The callbacks hold a bare this, so they may live only as long as the subscriptions in
// whileEnabled, which OnDisable clears. Lists that arrive while the screen is disabled are not
// seen.
void StoreUIManager::OnEnable() {
    if (!handler)
        return;
    whileEnabled += handler->onGetPucksList.Add([this](const std::vector<PuckData>& list) { OnGetPucksList(list); });
    whileEnabled +=
        handler->onGetStrikersList.Add([this](const std::vector<PuckData>& list) { OnGetStrikersList(list); });
    whileEnabled += handler->onUpdateUserDetials.Add([this] { OnUpdateUserDetails(); });
}

void StoreUIManager::OnDisable() {
    whileEnabled.Clear();
}

void StoreUIManager::Open() {
    storeView.Show();
    ResetToggleList();
    if (!handler)
        return;
    handler->SettleCoins();
    // Both lists are requested although one tab shows, because OnToggleClicked only switches
    // visibility and loads nothing.
    handler->GetPucksList();
    handler->GetStrikersList();
}

// An unchanged grid is kept, which spares a rebuild on each visit. It is rebuilt when something
// was bought or chosen, when it is empty, or when it was built for another player.
void StoreUIManager::OnGetPucksList(const std::vector<PuckData>& list) {
    const std::string& player = Player::PlayerData().playerServerId;
    if (handler && !handler->hasChangedSomething && !tiles[0].empty() && builtFor[0] == player)
        return;
    pucksList = list;
    builtFor[0] = player;
    PopulateItems(list, ItemType::PUCK);
}

void StoreUIManager::OnGetStrikersList(const std::vector<PuckData>& list) {
    const std::string& player = Player::PlayerData().playerServerId;
    if (handler && !handler->hasChangedSomething && !tiles[1].empty() && builtFor[1] == player)
        return;
    strikersList = list;
    builtFor[1] = player;
    PopulateItems(list, ItemType::STRIKER);
}

// The record arrives later, by which time the screen may be gone, hence the weak reference.
void StoreUIManager::OnUpdateUserDetails() {
    const std::string& id = Player::PlayerData().playerServerId;
    Weak<StoreUIManager> self(this);
    FetchPlayerRecord(id, [self](bool ok, const GetPlayerInfo& record) {
        if (!self)
            return;
        Loader(true);
        if (!ok) {
            Loader(false);
            // The profile already holds what the update sent: the tiles show it.
            self->RefreshTiles();
            return;
        }
        self->ApplyRecord(record);
    });
}

// The order matters: the profile takes the designs in use, then the balance and items, and is
// saved before a list is requested, because the new tiles read their state from it. Only the tab
// in sight is reloaded.
void StoreUIManager::ApplyRecord(const GetPlayerInfo& record) {
    PlayerData& player = Player::PlayerData();
    player.currentCarromMen = record.currentPuck;
    player.currentStriker = record.currentStriker;
    // The balance and the items through the coin ledger, which knows what is still on its way.
    if (GameManager* hub = GameManager::Instance; hub && hub->signInManager)
        hub->signInManager->TakeOwnRecord(record);
    Player::Save();
    if (UiManager* ui = GameManager::Screens())
        ui->UpdateUserDetails();
    if (!handler)
        return;
    if (pucksParent.IsActive())
        handler->GetPucksList();
    else
        handler->GetStrikersList();
}

// Updates buttons and marks in place, without a request; names, prices and pictures stay as
// FillData left them.
void StoreUIManager::RefreshTiles() {
    for (auto& kind : tiles)
        for (Object* tile : kind)
            if (auto* product = tile->GetComponent<StoreProduct>())
                product->SetCurrentState();
}

// The pointers are dropped together with the objects, since RefreshTiles walks this list and must
// not meet a destroyed tile.
void StoreUIManager::Clear(ItemType kind) {
    for (Object* tile : tiles[Index(kind)])
        Destroy(*tile);
    tiles[Index(kind)].clear();
}

void StoreUIManager::PopulateItems(std::vector<PuckData> list, ItemType kind) {
    // A fill still under way is stopped before the clearing; otherwise it would go on adding tiles
    // of the old list among the new ones.
    StopRoutine(fillRoutine[Index(kind)]);
    Clear(kind);
    fillRoutine[Index(kind)] = StartRoutine(Fill(std::move(list), kind));
}

// Takes the list by value because the routine runs on over later frames, when the event's own list
// may no longer exist. It pauses after every third tile: seven items pause after the third and the
// sixth.
Routine StoreUIManager::Fill(std::vector<PuckData> list, ItemType kind) {
    std::stable_sort(list.begin(), list.end(), [](const PuckData& a, const PuckData& b) { return a.type < b.type; });
    const std::vector<std::string>& sprites = kind == ItemType::STRIKER ? strikerSprites : puckSprites;
    UiPort* ui = GetEngine().GetPorts().ui;
    Widget parent = kind == ItemType::STRIKER ? strikersParent : pucksParent;
    for (std::size_t n = 0; n < list.size(); ++n) {
        if (!ui || !itemPrefab || !parent)
            break;
        UiNode node = ui->Instantiate(itemPrefab.Node(), parent.Node());
        // Leaving the loop early still reaches the end of the routine, so the loader comes down
        // even when no tile could be made.
        if (!node)
            break;
        Object& tile = GetObject().GetScene()->CreateObject(std::to_string(n));
        tile.SetParent(&GetObject(), false);
        auto& product = tile.AddComponent<StoreProduct>();
        product.store = this;
        StoreProductUI& refs = product.uiReferences;
        refs.tile = Widget(node, "storeTile");
        refs.itemImage = Widget::Require<Image>(node, "itemImage");
        refs.itemName = Widget::Require<Label>(node, "itemName");
        refs.itemCost = Widget::Require<Label>(node, "itemCost");
        refs.purchaseButtonGO = Widget::Require<Button>(node, "purchaseButton");
        refs.selectButtonGO = Widget::Require<Button>(node, "selectButton");
        refs.inUseImageGO = Widget::Require<Widget>(node, "inUseImage");
        refs.accuracySliderGO = Widget::Require<Widget>(node, "accuracySlider");
        refs.directionAccuracySlider = Widget::Require<Widget>(node, "directionAccuracySlider");
        refs.forceAccuracySlider = Widget::Require<Widget>(node, "forceAccuracySlider");
        refs.glow = Widget::Require<Widget>(node, "glow");
        Weak<StoreProduct> weak(product);
        refs.purchaseButtonGO.AddListener([weak] {
            if (weak)
                weak->Purchase();
        });
        refs.selectButtonGO.AddListener([weak] {
            if (weak)
                weak->Select();
        });
        // Named by kind and number, so that each tile's buttons can be told apart.
        std::string suffix = (kind == ItemType::STRIKER ? "Striker" : "Puck") + std::to_string(list[n].type);
        refs.tile.Set("objectName", "tile" + suffix);
        refs.purchaseButtonGO.Set("objectName", "buy" + suffix);
        refs.selectButtonGO.Set("objectName", "select" + suffix);
        // The picture goes by position after the sort, not by the item's type. With four sprites
        // and six items, the last two tiles get a random one of the four, which can differ after a
        // rebuild.
        std::string picture =
            n < sprites.size() ? sprites[n]
            : sprites.empty()
                ? std::string()
                : sprites[static_cast<std::size_t>(Extensions::ran.Range(0, static_cast<int>(sprites.size())))];
        product.FillData(list[n], picture, kind);
        // Recorded before the pause below, so that a Clear in between finds this tile.
        tiles[Index(kind)].push_back(&tile);
        if (n % 3 == 2)
            co_await NextFrame();
    }
    Loader(false);
}

// An id outside the tab list hides every tab and leaves all toggles unchecked.
void StoreUIManager::OnToggleClicked(int id) {
    shownTab = id;
    for (int i = 0; i < static_cast<int>(tabDataList.size()); ++i) {
        bool on = i == id;
        tabDataList[static_cast<std::size_t>(i)].tabList.SetActive(on);
        tabDataList[static_cast<std::size_t>(i)].tabToggle.Set("checked", on);
    }
}

void StoreUIManager::ResetToggleList() {
    OnToggleClicked(0);
}

} // namespace Vantoro::Carrom
