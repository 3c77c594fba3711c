/*
 * Lays out the pieces, returns coins to free spots and clears the board, all working on
 * carromMenParent and two lists of weak handles, so a piece destroyed elsewhere reads as empty.
 * RingSize and RingSpot give the geometry for both the start pattern and the search for free
 * spots. A return runs as a routine over several frames, so laying out or removing pieces stops it
 * first. The layouts counter lets a delayed removal notice that a newer board has replaced the one
 * it was meant for.
 */
#include "carrom/CarromMenPlacement.h"

#include "carrom/CarromBoard.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Vantoro::Carrom {

namespace {

// Radians, as std::cos and std::sin expect.
constexpr float FULL_TURN = 6.2831855f;
// The outer rings' black coins sit in the hollows between the white ones.
constexpr float HOLLOW = 0.8660254f;
// The pieces lie just above the board's face.
constexpr float PIECE_DEPTH = 0.1f;
// Seconds from the turn's end to the first returned coin.
constexpr Seconds RETURN_DELAY = 0.1;
// Seconds from a match's reset to the removal of its pieces.
constexpr Seconds STOP_DELAY = 2;

} // namespace

// Each shift doubles the ring: with 6 in the first, ring 0 holds 6 and ring 1 holds 12.
int CarromMenPlacement::RingSize(int ring) const {
    return firstLayerMenAmount << ring;
}

Vec3 CarromMenPlacement::RingSpot(int ring, int place) const {
    int count = RingSize(ring);
    float angle = static_cast<float>(place) * (FULL_TURN / static_cast<float>(count));
    // Ring 0 keeps all its coins at full radius; only odd places further out are drawn in. With
    // spacing 0.52, ring 1 place 0 lies 1.04 out, while place 1, at 30 degrees, lies about 0.90
    // out.
    float radius = centerRadius * static_cast<float>(ring + 1) * (ring > 0 && place % 2 ? HOLLOW : 1.0f);
    return {radius * std::cos(angle), radius * std::sin(angle), PIECE_DEPTH};
}

void CarromMenPlacement::PlaceObjects2(int rotation) {
    carromMenList.clear();
    Object* root = carromMenParent ? carromMenParent->Parent() : nullptr;
    if (!root || !makePiece)
        return;
    Object& collection = root->AddChild("CarromMenCollection");
    collection.SetLocalScale({1, 1, 1});
    collection.SetLocalPosition({0, -0.039f, 0});
    collection.SetLocalRotation(glm::angleAxis(glm::radians(static_cast<float>(rotation)), Vec3(0, 1, 0)));
    AddCarromMen(QUEEN_ID, CarromMenColor::RED, makePiece(collection, "Queen", CarromMenColor::RED));
    // The id runs on across rings, so with six coins in the first ring, ring 1 starts at 7.
    for (int ring = 0, id = 1; ring < maxLayers; ++ring)
        for (int place = 0; place < RingSize(ring); ++place) {
            bool white = place % 2 == 0;
            CarromMenColor color = white ? CarromMenColor::WHITE : CarromMenColor::BLACK;
            std::string name = (white ? "WhiteCoin" : "BlackCoin") + std::to_string(ring) + std::to_string(place);
            CarromMenHandler& coin = makePiece(collection, name, color);
            coin.GetObject().SetLocalPosition(RingSpot(ring, place));
            AddCarromMen(id++, color, coin);
        }
    // The list is filled from the collection's children, so a piece is listed only if makePiece
    // attached it directly there.
    for (auto& child : collection.Children())
        if (auto* piece = child->GetComponent<CarromMenHandler>())
            carromMenList.emplace_back(*piece);
}

void CarromMenPlacement::PlaceObjects(int rotation) {
    Log::Info("Placing Carrom Objects!!");
    for (auto& piece : carromMenList)
        if (piece)
            Destroy(piece->GetObject());
    carromMenList.clear();
    carromMenResetList.clear();
    // A return still waiting from the previous board would otherwise go on running against the new
    // one.
    StopRoutine(resetRoutine);
    // Makes a StopGame that is still waiting give up, so it can't remove the pieces laid out
    // below.
    ++layouts;
    Log::Info("Deleted any preloaded Objects!!");
    Object* parent = carromMenParent.Get();
    if (!parent || !makePiece)
        return;
    // Laid out from an unturned parent, the pattern ends at the angle given whatever the last one was: the same
    // angle gives the same board on both phones of a match.
    parent->SetLocalAngleZ(0);

    CarromMenHandler& queen = makePiece(*parent, "Queen", CarromMenColor::RED);
    queen.GetObject().SetLocalRotation(Quat(1, 0, 0, 0));
    queen.GetObject().SetLocalPosition({0, 0, 0});
    queen.carromMen = {QUEEN_ID, CarromMenColor::RED, false};
    carromMenList.emplace_back(queen);

    int id = 1;
    for (int ring = 0; ring < maxLayers; ++ring)
        for (int place = 0; place < RingSize(ring); ++place) {
            bool white = place % 2 == 0;
            CarromMenColor color = white ? CarromMenColor::WHITE : CarromMenColor::BLACK;
            std::string name = (white ? "WhiteCoin" : "BlackCoin") + std::to_string(ring) + std::to_string(place);
            CarromMenHandler& coin = makePiece(*parent, name, color);
            coin.GetObject().SetLocalRotation(Quat(1, 0, 0, 0));
            coin.GetObject().SetPosition(RingSpot(ring, place));
            coin.carromMen = {id++, color, false};
            carromMenList.emplace_back(coin);
        }
    // Turning comes last because the coins are placed by SetPosition, not relative to the parent;
    // the finished pattern then turns as one.
    parent->SetLocalAngleZ(static_cast<float>(rotation));

    int viewer = board ? board->Match().MyIndex() : 0;
    // A second pass, so that each piece is told of the layout only when all of them exist and the
    // pattern has its final angle.
    for (auto& piece : carromMenList)
        if (piece) {
            piece->SetPuckGFX(viewer);
            piece->OnAllPucksPlaced();
        }
    // Having no board counts as a local game, so listeners still hear that the layout is done.
    if (!board || board->IsLocalGame())
        onPlaceObjectsDone.Raise();
    else
        board->Match().PiecesPlaced();
    if (board)
        board->Match().InitializeCoins();
}

void CarromMenPlacement::AddCarromMenToResetList(CarromMenHandler& piece) {
    Weak<CarromMenHandler> handle(piece);
    if (std::find(carromMenResetList.begin(), carromMenResetList.end(), handle) == carromMenResetList.end())
        carromMenResetList.push_back(handle);
}

void CarromMenPlacement::RemoveCarromMenFromResetList(CarromMenHandler& piece) {
    std::erase(carromMenResetList, Weak<CarromMenHandler>(piece));
}

void CarromMenPlacement::ResetCarromMen() {
    // Handles of destroyed pieces go first; otherwise a list holding nothing else would still
    // start a return.
    std::erase_if(carromMenResetList, [](const Weak<CarromMenHandler>& piece) { return !piece; });
    if (carromMenResetList.empty())
        return;
    // The list is emptied only when a return finishes, so restarting one midway covers every piece
    // still listed, along with those just added.
    StopRoutine(resetRoutine);
    resetRoutine = StartRoutine(ResetCarromMenCoroutine());
}

Routine CarromMenPlacement::ResetCarromMenCoroutine() {
    co_await Wait(RETURN_DELAY);
    // A copy, because the list can change between frames while piece i must stay matched to spot
    // i.
    std::vector<Weak<CarromMenHandler>> pieces = carromMenResetList;
    std::vector<Vec3> spots = GetEmptyArea(static_cast<int>(pieces.size()));
    for (std::size_t i = 0; i < pieces.size() && i < spots.size(); ++i) {
        // The piece may have been destroyed during an earlier frame's pause; its spot is then left
        // unused.
        if (CarromMenHandler* piece = pieces[i].Get()) {
            Object& object = piece->GetObject();
            if (auto* body = piece->Body()) {
                body->SetSimulated(true);
                // Clears the motion left from before the piece was taken off, so it comes back at
                // rest.
                body->SetVelocity({0, 0});
                body->SetAngularVelocity(0);
            }
            object.SetLocalRotation(Quat(1, 0, 0, 0));
            object.SetActive(true);
            object.SetLocalPosition(spots[i]);
            piece->ResetCarromMen();
        }
        co_await NextFrame();
    }
    Log::Info("<color=red>RESET CARROMMEN DONE</color>");
    carromMenResetList.clear();
    if (board)
        board->Screens().UpdateScore();
}

bool CarromMenPlacement::IsFree(Vec3 localSpot) const {
    Object* parent = carromMenParent.Get();
    if (!parent || !board)
        return true;
    // A spot against a cushion or under the waiting striker is no better than one on a coin.
    LayerMask taken = Layers::Bit(board->layers.carromMen) | Layers::Bit(board->layers.carromBoard) |
                      Layers::Bit(board->layers.striker);
    // The physics query works in world coordinates, while spots are given in the parent's frame,
    // which may be turned. At spacing 0.52 the circle tested has radius 0.26.
    Vec3 world = parent->TransformPoint(localSpot);
    return !GetEngine().Physics2D().OverlapCircle({world.x, world.y}, centerRadius * 0.5f, taken);
}

std::vector<Vec3> CarromMenPlacement::GetEmptyArea(int count) const {
    // Without coins in the first ring every ring would be empty, and the search below would never
    // end.
    std::vector<Vec3> spots;
    if (count <= 0 || firstLayerMenAmount < 1)
        return spots;
    Vec3 centre{0, 0, PIECE_DEPTH};
    if (IsFree(centre))
        spots.push_back(centre);
    // Not limited by maxLayers: when the start pattern's spots are taken, the search goes on
    // outwards. With the defaults, ring 2 offers 24 places.
    for (int ring = 0; static_cast<int>(spots.size()) < count; ++ring)
        for (int place = 0; place < RingSize(ring) && static_cast<int>(spots.size()) < count; ++place)
            if (Vec3 spot = RingSpot(ring, place); IsFree(spot))
                spots.push_back(spot);
    return spots;
}

Routine CarromMenPlacement::StopGame() {
    // This local hides the member of the same name and holds a layout number, not the board. If it
    // is 3 here and PlaceObjects makes it 4 during the wait, nothing is removed.
    int board = layouts;
    co_await Wait(STOP_DELAY);
    if (board == layouts)
        RemoveObjects();
}

void CarromMenPlacement::RemoveObjects() {
    // Goes by the parent's children rather than the list, so pieces that were never listed are
    // removed too, as is any other child.
    if (Object* parent = carromMenParent.Get())
        for (auto& child : parent->Children()) {
            if (auto* piece = child->GetComponent<CarromMenHandler>())
                piece->RemoveReferences();
            Destroy(*child);
        }
    StopRoutine(resetRoutine);
    carromMenResetList.clear();
    carromMenList.clear();
    Log::Info("DONE DESTROYING OBJECTS");
}

void CarromMenPlacement::OnTurnEnd() {
    for (auto& piece : carromMenList)
        if (piece)
            piece->OnTurnEnd();
}

} // namespace Vantoro::Carrom
