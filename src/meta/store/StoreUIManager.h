#pragma once
// The store screen: two tabs, puck designs and strikers, each a grid of tiles, three to a row; and the coin packs.
// A tile shows its item's picture, name and price, the striker's accuracy bars, and a button for what can be done
// with it: buy it (with a question first, unless it is free), choose it, or nothing when it is in use. Not enough
// coins is said before any request. After a purchase or a choice the own record is read again and the tiles are
// rebuilt from fresh lists.
//
// Tiles are copies of the view's tile template, each with its StoreProduct on an object of its own.

#include "engine/Object.h"
#include "engine/Views.h"
#include "engine/Widgets.h"
#include "meta/store/InGameStoreHandler.h"
#include "meta/store/StoreRecords.h"

#include <optional>
#include <string>
#include <vector>

namespace Vantoro::Carrom {

class InGameStoreHandler;
class StoreUIManager;
struct GetPlayerInfo;

struct StoreProductUI {
    Widget tile;
    Image itemImage;
    Label itemName;
    Label itemCost;
    Button purchaseButtonGO;
    Button selectButtonGO;
    Widget inUseImageGO;
    Widget accuracySliderGO;
    Widget directionAccuracySlider;
    Widget forceAccuracySlider;
    Widget glow;
};

class StoreProduct : public Component {
public:
    ItemType type = ItemType::PUCK;
    StoreProductUI uiReferences;
    PuckData MyData;
    StoreUIManager* store = nullptr;

    void FillData(const PuckData& item, const std::string& picture, ItemType kind);
    void SetCurrentState();
    void Purchase();
    void Select();
    void BuyProduct();
    void OnDestroy() override;

    // An accuracy bar: 1 - deflection / maximum, within 0..1; a bar with no room for error (0/0) is full.
    static float AccuracyBar(float deflection, float maximum);

private:
    void OnPurchaseComplete(PurchaseOutcome outcome, int id);
};

struct TabData {
    Button tabToggle;
    Widget tabList;
};

class StoreUIManager : public Component {
public:
    // Set with the scene.
    InGameStoreHandler* handler = nullptr;
    View storeView;
    std::vector<std::string> puckSprites;
    std::vector<std::string> strikerSprites;
    Widget pucksParent;
    Widget strikersParent;
    Widget itemPrefab;
    std::vector<TabData> tabDataList;

    std::vector<PuckData> strikersList;
    std::vector<PuckData> pucksList;

    void OnEnable() override;
    void OnDisable() override;

    // The store button: the view, the first tab and its list.
    void Open();
    void OnGetPucksList(const std::vector<PuckData>& list);
    void OnGetStrikersList(const std::vector<PuckData>& list);
    void OnUpdateUserDetails();
    void OnToggleClicked(int id);
    void ResetToggleList();
    void PopulateItems(std::vector<PuckData> list, ItemType kind);
    void RefreshTiles();

    const std::vector<Object*>& Tiles(ItemType kind) const { return tiles[kind == ItemType::PUCK ? 0 : 1]; }

private:
    Routine Fill(std::vector<PuckData> list, ItemType kind);
    void Clear(ItemType kind);
    void ApplyRecord(const GetPlayerInfo& record);

    Subscriptions whileEnabled;
    RoutineHandle fillRoutine[2];
    int shownTab = 0;
    // The player the tiles were built for: another one (after a logout) rebuilds them.
    std::string builtFor[2];
    std::vector<Object*> tiles[2];
};

} // namespace Vantoro::Carrom
