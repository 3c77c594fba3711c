#pragma once
// The layout of the board's pieces: the start pattern of every match, the return of coins to free spots after a
// turn, and the removal of every piece when a match is reset.
//
// The start pattern is the queen at the centre and rings of coins around her: the first ring holds
// firstLayerMenAmount coins, each next ring twice as many, centerRadius apart. Colours alternate round each ring,
// white first, so that six in the first of two rings give nine of each colour; in the outer rings the black coins
// sit in the hollows between the white ones, √3/2 as far out. The pattern turns with the pieces' parent by the
// whole angle the match draws. Pieces are named by ring and place ("Queen", "WhiteCoin00", "BlackCoin111"),
// which is how the two phones of a match name the same piece, and numbered in layout order (the queen 0).
//
// A returned coin goes to the first free spot of the same rings, the centre first; a spot is free when no piece
// overlaps a circle of half the ring spacing about it. Every spot of a return is chosen before any piece moves.

#include "carrom/CarromMenHandler.h"
#include "engine/Event.h"
#include "engine/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace Vantoro::Carrom {

class CarromBoard;

class CarromMenPlacement : public Component {
public:
    // Raised when a board on one phone is laid out; online the match is told instead (BoardLink::PiecesPlaced).
    Event<> onPlaceObjectsDone;

    // Set with the scene.
    CarromBoard* board = nullptr;
    // Every piece is a child of this object, whose own parent is the board.
    Weak<Object> carromMenParent;
    // Makes one piece under the parent: its body, collider, pictures and sounds. The scene's recipe.
    std::function<CarromMenHandler&(Object& parent, const std::string& name, CarromMenColor color)> makePiece;
    int firstLayerMenAmount = 6;
    int maxLayers = 2;
    // Board units between the rings; at least a coin's diameter.
    float centerRadius = 0.52f;

    // Every piece laid out, the queen first, and the pieces waiting to go back on the board.
    std::vector<Weak<CarromMenHandler>> carromMenList;
    std::vector<Weak<CarromMenHandler>> carromMenResetList;

    // Lays out the start pattern at once, turned by a whole number of degrees.
    virtual void PlaceObjects(int rotation);
    // Appends the piece unless it is listed already.
    virtual void AddCarromMenToResetList(CarromMenHandler& piece);
    void RemoveCarromMenFromResetList(CarromMenHandler& piece);
    // Puts the listed pieces back on free spots of the board, one a frame; nothing when none is listed.
    virtual void ResetCarromMen();
    // count free spots in the pieces' parent's frame, the centre first, then ring after ring.
    std::vector<Vec3> GetEmptyArea(int count) const;
    // Two seconds after a match is reset, removes every piece, unless a newer board has been laid out since.
    virtual Routine StopGame();
    void RemoveObjects();
    // The match's turn end reaches every piece here.
    void OnTurnEnd();

    // A second set-up that nothing in the game uses: the whole set made at once in a collection of its own under
    // the board, laid flat below the cloth and turned about the board's normal axis, then listed.
    void PlaceObjects2(int rotation);
    static void AddCarromMen(int id, CarromMenColor colorType, CarromMenHandler& cmh) {
        cmh.SetValues({id, colorType, false});
    }
    void SpawnObject() {}
    bool CheckForPrefab() const { return false; }
    bool VerifyCanSpawn() const { return true; }

private:
    Routine ResetCarromMenCoroutine();
    // The spot of ring j, place i, and its ring's size.
    Vec3 RingSpot(int ring, int place) const;
    int RingSize(int ring) const;
    bool IsFree(Vec3 localSpot) const;

    RoutineHandle resetRoutine;
    // Counts the boards laid out, so that a late stop knows whether its board is still the one on the table.
    int layouts = 0;
};

} // namespace Vantoro::Carrom
