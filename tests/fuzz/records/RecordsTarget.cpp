// The replies of the REST services as the game reads them: the first byte picks the record, the rest is the reply's
// body. A record that reads must write itself back to a text that reads as the same record, and every reply must
// pass through the transfer's outcome without harm.

#include "../Input.h"
#include "core/PlayerProfileData.h"
#include "core/WebService.h"
#include "engine/Http.h"
#include "engine/Record.h"
#include "match/GetPlayerInfo.h"
#include "match/MatchRecords.h"
#include "match/RoomData.h"
#include "meta/store/StoreRecords.h"
#include "meta/tournaments/TournamentRecords.h"
#include "services/accounts/SignInRecords.h"
#include "services/messaging/FirebaseHandler.h"
#include "services/messaging/RemoteValuesManager.h"
#include "services/social/FriendRecords.h"
#include "services/social/MessageHandler.h"
#include "services/social/SocketManager.h"

namespace Vantoro::Fuzz {
namespace {

template <typename T>
void ReadBack(std::string_view body) {
    auto record = ReadRecord<T>(body);
    if (!record)
        return;
    std::string once = ToText(*record);
    auto again = ReadRecord<T>(once);
    Expect(again.has_value(), "a record's own text reads as no record");
    Expect(ToText(*again) == once, "a record read from its own text changes");
}

using Reader = void (*)(std::string_view body);

constexpr Reader READERS[] = {
    ReadBack<APIResponse>,
    ReadBack<ResponseBody>,
    ReadBack<SignInCallBack>,
    ReadBack<SessionVerify>,
    ReadBack<CheckLinkWithSocial>,
    ReadBack<PlayerProfileData>,
    ReadBack<Carrom::GetPlayerInfo>,
    ReadBack<Carrom::MatchmakingResponse>,
    ReadBack<Carrom::RoomData>,
    ReadBack<AllMessagesReply>,
    ReadBack<GetAdminDetailReply>,
    ReadBack<BillboardMessageInfo>,
    ReadBack<SocketRecievedMessage>,
    ReadBack<SearchFriendResults>,
    ReadBack<AddFriendCallback>,
    ReadBack<DeleteFriendCallback>,
    ReadBack<AcceptChallengeCallback>,
    ReadBack<SupscriptionCallBack>,
    ReadBack<GameUpdateValues>,
    ReadBack<Carrom::GetTournamentCallback>,
    ReadBack<Carrom::GetPlayerTournamentsCallback>,
    ReadBack<Carrom::GetLeaderBoardCallBack>,
    ReadBack<Carrom::UserInfoAfterEnd>,
    ReadBack<Carrom::TournamentRules>,
    ReadBack<Carrom::PucksListInfo>,
    ReadBack<Carrom::StoreReply>,
};

} // namespace

void Records(Bytes bytes) {
    Input input(bytes);
    std::uint8_t choice = input.Byte();
    std::uint8_t status = input.Byte();
    std::string_view body = input.Rest();

    auto json = Json::Parse(body);
    if (json) {
        std::string once = json->Dump();
        auto again = Json::Parse(once);
        Expect(again.has_value(), "JSON's own text does not parse");
        Expect(again->Dump() == once, "JSON read from its own text changes");
    }
    READERS[choice % std::size(READERS)](body);

    // The status byte: transport failures, every class of status, and a few that are read for their reason.
    HttpResponse response;
    response.transportOk = status != 0;
    response.status = status < 8 ? 401 : 100 + status * 2;
    response.body = std::string(body);
    auto [ok, text] = WebService::Outcome("http://services.test/v1/x?q=1", response);
    Expect(!ok || text == body, "a successful transfer hands on another body");
}

} // namespace Vantoro::Fuzz
