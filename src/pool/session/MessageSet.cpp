/*
 * Holds the table of known peer messages and the checks that measure an incoming message against
 * it. A caller finds the spec by name and route, then passes it with the arguments to
 * AcceptPayload, which compares kinds and numbers before it touches links.
 */
#include "pool/session/MessageSet.h"

#include <cmath>

namespace Cuewright {

namespace {

using K = ArgKind;

// NaN and infinity fail, in a lone float or in any component of a vector or rotation. Ints, bools
// and texts pass.
bool Finite(const Arg& arg) {
    if (auto* f = std::get_if<float>(&arg))
        return std::isfinite(*f);
    if (auto* v = std::get_if<glm::vec3>(&arg))
        return std::isfinite(v->x) && std::isfinite(v->y) && std::isfinite(v->z);
    if (auto* q = std::get_if<glm::quat>(&arg))
        return std::isfinite(q->x) && std::isfinite(q->y) && std::isfinite(q->z) && std::isfinite(q->w);
    return true;
}

// Compares the variant's index with the enum's value, so ArgKind and the alternatives of Arg must
// stay in the same order: Text is 3, and std::string is alternative 3.
bool OfKind(const Arg& arg, ArgKind kind) {
    return static_cast<int>(arg.index()) == static_cast<int>(kind);
}

} // namespace

const std::vector<MessageSpec>& Messages() {
    // After the kinds come ownNumber and links, both counted from 0 within the payload.
    // CheckPlayers has 2 and {3}: its third argument must be the sender's number and its fourth is
    // a link.
    static const std::vector<MessageSpec> set = {
        {"OnChangeQueue", Route::ToPartner, {K::Bool}},
        {"ReadyToPlay", Route::ToPartner, {}},
        {"SetPrizeToOther", Route::ToPartner, {K::Int}},
        {"SetCoinsToOther", Route::ToPartner, {K::Int}},
        {"SetHighScoreToOther", Route::ToPartner, {K::Int}},
        {"SendShotCurrentTime", Route::ToPartner, {K::Float}},
        {"SetErrorText", Route::ToPartner, {K::Text}},
        {"SetMoveInTable", Route::ToPartner, {}},
        {"OnChanghAllIsSleeping", Route::ToPartner, {}},
        {"ActivateMenuButtons", Route::ToPartner, {}},
        {"WantToPlayAgain", Route::ToPartner, {}},
        {"OnOtherForceDisconnected", Route::ToPartner, {}},
        {"ShowOtherMessage", Route::ToPartner, {K::Text}},
        {"OnSelectBall", Route::ToPartner, {K::Vector}},
        {"OnUnselectBall", Route::ToPartner, {}},
        {"SetOnMoveBall", Route::ToPartner, {K::Vector}},
        {"ForceSetBallMove", Route::ToPartner, {K::Int, K::Vector}},
        {"OnPlayBallAudio", Route::ToPartner, {K::Int, K::Float}},
        {"SendCueControl", Route::ToPartner, {K::Rotation, K::Vector, K::Vector, K::Float}},
        {"SetBodyesPositions", Route::ToPartner, {K::Text}},
        {"ForceSetNetworkParameters", Route::ToPartner, {K::Int, K::Float, K::Vector, K::Vector}},
        {"SetNetworkParameters", Route::ToPartner, {K::Int, K::Float, K::Vector, K::Vector}},
        {"OnShotCue", Route::ToPartner, {}},
        {"ShotBall", Route::ToPartner, {K::Vector, K::Vector, K::Vector, K::Vector, K::Text}},
        {"SendOnTriggerEnter", Route::ToPartner, {K::Int, K::Float, K::Float, K::Int}},
        {"CheckPlayers", Route::ToServer, {K::Text, K::Int, K::Int, K::Text}, 2, {3}},
        {"OnClientStartPlay", Route::ToServer, {K::Int, K::Bool}, 0},
        {"OnClientShot", Route::ToServer, {K::Int}, 0},
        {"OnClientWon", Route::ToServer, {K::Int}, 0},
        {"SetCoinsToPlayerClient", Route::ToServer, {K::Int, K::Int}, 0},
        {"SetMyNetworkPlayerClient", Route::FromServer, {K::Int}},
        {"SetPlayerParameters",
         Route::FromServer,
         {K::Bool, K::Bool, K::Int, K::Int, K::Int, K::Int, K::Text, K::Text, K::Text, K::Text},
         -1,
         {8, 9}},
        {"StartGame", Route::FromServer, {}},
        {"DeletePlayerClient", Route::FromServer, {}},
        {"OnSendCoinsToOtherFromServerClient", Route::FromServer, {K::Int}},
    };
    return set;
}

// Both name and route must match, so a listed name arriving from the wrong direction gives null.
// The pointer stays valid, since the table is static and const.
const MessageSpec* FindMessage(std::string_view name, Route route) {
    for (auto& spec : Messages())
        if (spec.name == name && spec.route == route)
            return &spec;
    return nullptr;
}

bool IsWebLink(std::string_view link) {
    return link.rfind("https://", 0) == 0 || link.rfind("http://", 0) == 0;
}

// May alter the payload, but only when it returns true: every refusal comes before the first link
// is cleared.
bool AcceptPayload(const MessageSpec& spec, std::vector<Arg>& payload) {
    if (payload.size() != spec.payload.size())
        return false;
    for (std::size_t i = 0; i < payload.size(); ++i)
        if (!OfKind(payload[i], spec.payload[i]) || !Finite(payload[i]))
            return false;
    // The size and kinds have been checked by now, so a listed index is in range and holds text.
    for (int index : spec.links)
        if (auto* link = std::get_if<std::string>(&payload[index]); link && !IsWebLink(*link))
            link->clear();
    return true;
}

} // namespace Cuewright
