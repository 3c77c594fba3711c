/*
 * Keeps the player accounts in a SQL database and answers the HTTP requests that create, sign in,
 * link, update and show them. Handlers that write parse and check the body first, so bad input
 * throws before anything changes, and then do their writes in one transaction. A handler that
 * opens a session returns an Outcome from that transaction, and Finish tells the replaced devices
 * once it is over. The password handlers hand their slow hashing to Defer and touch the database
 * again in a second callback. Coin changes carry ids, so that one sent again is not counted again.
 * The functions that take a Database argument use no member of the class.
 */
#include "server/Accounts.h"

#include "server/Crypto.h"
#include "server/Log.h"
#include "server/Support.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

namespace Vantoro::Services {

namespace {

// How a player signed in, as the client numbers it.
constexpr int LOGIN_FACEBOOK = 1;
constexpr int LOGIN_GOOGLE = 2;
constexpr int LOGIN_GUEST = 3;
constexpr int LOGIN_EMAIL = 4;
constexpr int LOGIN_APPLE = 5;
constexpr int LOGIN_PLAY_GAMES = 6;

// The identities an account can be found by. A provider's number is the sign-in kind that uses it.
enum class Provider : int {
    // These numbers are stored in identities.provider. SocialSignIn writes the login type itself
    // into that column while the link handlers write the enum's value, so the two numberings must
    // stay equal or accounts would no longer be found.
    Facebook = LOGIN_FACEBOOK,
    Google = LOGIN_GOOGLE,
    Device = LOGIN_GUEST,
    Apple = LOGIN_APPLE,
    PlayGames = LOGIN_PLAY_GAMES,
};

// Bounds of what a request may carry.
constexpr std::size_t MAX_EMAIL = 254;
constexpr std::size_t MAX_PASSWORD = 128;
// Applied when a password is set, in SignUp and SetPassword. SignIn asks just for a non-empty one
// and leaves the rest to the hash check.
constexpr std::size_t MIN_PASSWORD = 6;
// Characters, as the game's name fields count them.
constexpr std::size_t MAX_NAME = 64;
constexpr std::size_t MAX_SOCIAL_ID = 256;
constexpr std::size_t MAX_URL = 1024;
constexpr std::size_t MAX_DEVICE_TOKEN = 256;
constexpr std::size_t MAX_COUNTRY = 64;
constexpr std::size_t MAX_HOST = 255;
// Bounds the number a client may name; whether the account owns that design is checked separately
// in Update.
constexpr std::int64_t MAX_DESIGN = 999;
// The client scales a picture to 256 pixels a side before it sends it; a PNG of that size stays well below this.
constexpr std::size_t MAX_PICTURE = 384 * 1024;
// Twice what the client sends: a picture this size is drawn by every game that shows it, and a larger one (a few
// kilobytes of PNG can say 4096 by 4096) would cost each of them its decoding.
constexpr std::uint32_t MAX_PICTURE_SIDE = 512;
// The client reads coin amounts of a player record as 32-bit numbers.
constexpr std::int64_t MAX_COINS = 2'147'483'647;
// A client sends the changes it has not seen taken: a handful, unless it was cut off for long.
constexpr std::size_t MAX_COIN_CHANGES = 64;
constexpr std::size_t MAX_CHANGE_ID = 64;
// The ids of the latest changes an own record lists, and how many the services remember per account: far more
// than a client ever has outstanding, so an id sent again is always recognised.
constexpr int LISTED_CHANGES = 50;
// ApplyCoinChange forgets an id once the account's version is this far ahead of it. Keep it well
// above LISTED_CHANGES and MAX_COIN_CHANGES, or a change sent again could be counted twice.
constexpr int REMEMBERED_CHANGES = 1000;

// The eight bytes that open every PNG file. A braced list gets no closing zero, so sizeof gives
// exactly 8, which the code below relies on.
const unsigned char PNG_SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Whole seconds since the Unix epoch, as created_at stores them. Two accounts can share a second,
// which is why List sorts by rowid as well.
std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Changes A to Z alone and ignores the locale, so the bytes of UTF-8 characters pass through
// whole.
std::string Lowered(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c); });
    return lower;
}

// The result is a view into the caller's text and must not outlive it. Spaces and tabs go; line
// breaks stay.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// An address of the shape the client's form accepts, in lower case.
std::string Email(const Json& body) {
    // Trimmed and lowered before it is checked, stored or looked up, so that differently typed
    // forms of one address meet the same row of the UNIQUE email column.
    std::string email = Lowered(Trimmed(Text(body, "email", MAX_EMAIL)));
    auto at = email.find('@');
    bool shaped = at != std::string::npos && at > 0 && at == email.rfind('@') && at + 1 < email.size();
    std::string_view domain = shaped ? std::string_view(email).substr(at + 1) : "";
    // The order of the tests matters: front() and back() are undefined on an empty domain, and
    // shaped together with the search for a dot rules that out before they run.
    shaped = shaped && domain.find('.') != std::string_view::npos && domain.front() != '.' && domain.back() != '.' &&
             domain.find("..") == std::string_view::npos &&
             std::all_of(email.begin(), email.end(), [](char c) { return c > ' ' && c < 0x7f; });
    if (!shaped)
        throw BadInput("email is not an e-mail address");
    return email;
}

// Nothing is trimmed here, since a space may belong to the password. The minimum length is left to
// the caller, so signing in does not depend on it.
std::string Password(const Json& body) {
    std::string password = Written(body, "password", MAX_PASSWORD);
    if (password.empty())
        throw BadInput("password is empty");
    return password;
}

std::string Name(const Json& body, const char* key = "name") {
    // Trimmed gives a view into a temporary that dies at the end of this statement, so the result
    // has to be copied into a std::string here. A missing name becomes an empty one.
    std::string name(Trimmed(OptionalWritten(body, key, MAX_NAME).value_or("")));
    if (!IsPlainText(name))
        throw BadInput(std::string(key) + " holds control characters");
    return name;
}

// A missing field and an empty one both come back as "". A caller that must tell them apart, as
// Update does for the country, asks OptionalText first.
std::string PlainText(const Json& body, const char* key, std::size_t maxBytes) {
    std::string text = OptionalText(body, key, maxBytes).value_or("");
    if (!IsPlainText(text))
        throw BadInput(std::string(key) + " holds control characters");
    return text;
}

std::string ImageUrl(const Json& body) {
    std::string url = PlainText(body, "imageUrl", MAX_URL);
    // An empty address is let through and means that the player has no picture elsewhere.
    if (!url.empty() && !url.starts_with("http://") && !url.starts_with("https://"))
        throw BadInput("imageUrl is not an http or https address");
    return url;
}

// An empty id is refused because it would act as a key like any other: all who sent none would
// land in the same account.
std::string SocialId(const Json& body) {
    std::string id = PlainText(body, "socialId", MAX_SOCIAL_ID);
    if (id.empty())
        throw BadInput("socialId is empty");
    return id;
}

Provider LinkedProvider(const Json& body) {
    // The client numbers the kinds it links with apart from its sign-in kinds.
    switch (Integer(body, "accountLinkType", 1, 3)) {
    case 1: return Provider::Facebook;
    case 2: return Provider::Google;
    default: return Provider::Apple;
    }
}

// Guards the Host header before PictureUrl builds a link from it. Colons and brackets are let in
// for ports and IPv6 addresses; the characters are checked, not the shape.
bool IsHost(std::string_view host) {
    return !host.empty() && host.size() <= MAX_HOST && std::all_of(host.begin(), host.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
               c == ':' || c == '[' || c == ']';
    });
}

// The client's level rule, in single precision as the client computes it.
int Level(std::int64_t experience) {
    // Negative experience counts as 0, which keeps the root real. Level 1 starts at 0 points,
    // level 2 at 50 (root of 5625 is 75, and 100 / 50 = 2) and level 3 at 150.
    float points = float(std::max<std::int64_t>(experience, 0));
    // The f suffixes keep the whole sum in float. In double a value close to a level's threshold
    // could round to the other side and disagree with the client.
    return int(std::floor((std::sqrt(100.0f * points + 625.0f) + 25.0f) / 50.0f));
}

// The refusal of a sign-in into an account that is not active.
std::optional<Response> Unavailable(AccountState state) {
    // An empty result means the account may be used. State reports a missing row as Deleted, so an
    // account that is gone is refused here too.
    if (state == AccountState::Banned)
        return Refused(403, "this account is banned", Reason::BANNED);
    if (state == AccountState::Deleted)
        return Refused(403, "this account was deleted", Reason::DELETED);
    return std::nullopt;
}

// The CRC-32 that PNG and zlib use, one table lookup per byte. The text "123456789" gives
// 0xCBF43926, a handy check after any change.
std::uint32_t Crc32(std::string_view bytes) {
    // Built once, on the first call; C++ makes other threads wait until a static local is ready.
    static const auto TABLE = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            // Entry n holds what eight single-bit steps make of the byte n, so the loop below can
            // take a whole byte at a time.
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        return table;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char byte : bytes)
        crc = TABLE[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Reads four bytes without a bounds check, so the caller must know that at + 4 lies within bytes.
// 00 00 00 0D gives 13. Without the unsigned cast, a byte above 0x7F would be sign-extended and
// spoil the higher bits.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t k = 0; k < 4; ++k)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + k]);
    return value;
}

// The chunks after the signature, each with its checksum: IHDR first, of at most MAX_PICTURE_SIDE a side, IEND
// last, nothing after it. What every game that shows the picture would otherwise find out for itself.
void CheckPng(std::string_view png) {
    // PictureBytes has already compared the signature, so the text holds at least these 8 bytes
    // and the subtraction below cannot wrap.
    std::size_t at = sizeof PNG_SIGNATURE;
    bool first = true;
    for (;;) {
        // A chunk without data takes 12 bytes: 4 of length, 4 of type and 4 of checksum. Since at
        // never passes the end, size minus at stays a true remainder.
        if (png.size() - at < 12)
            throw BadInput("profileAvatar ends inside a PNG chunk");
        std::uint32_t length = BigEndian(png, at);
        // Compared with what is left instead of added to at first, so a huge length from the file
        // cannot overflow. Past this test the sums with length stay within the picture.
        if (length > png.size() - at - 12)
            throw BadInput("profileAvatar ends inside a PNG chunk");
        std::string_view typeAndData = png.substr(at + 4, 4 + length);
        // A PNG checksum covers the type and the data but not the length, and stands right behind
        // the data.
        if (Crc32(typeAndData) != BigEndian(png, at + 8 + length))
            throw BadInput("profileAvatar has a PNG chunk whose checksum fails");
        std::string_view type = typeAndData.substr(0, 4);
        if (first) {
            // The header's data is 13 bytes long, and testing that first is what makes the two
            // reads of width and height below safe to do in place.
            if (type != "IHDR" || length != 13)
                throw BadInput("profileAvatar does not start with its PNG header");
            // Width and height are the first two numbers of the header's data, which starts 8
            // bytes into the chunk.
            std::uint32_t width = BigEndian(png, at + 8), height = BigEndian(png, at + 12);
            if (width == 0 || height == 0 || width > MAX_PICTURE_SIDE || height > MAX_PICTURE_SIDE)
                throw BadInput("profileAvatar is larger than " + std::to_string(MAX_PICTURE_SIDE) + " pixels a side");
            first = false;
        }
        // Steps to the next chunk: from 8, past a 13-byte header, to 33. Each pass moves on by at
        // least 12, so the loop ends at IEND or with a refusal.
        at += 12 + length;
        if (type == "IEND") {
            if (at != png.size())
                throw BadInput("profileAvatar goes on after its PNG end");
            return;
        }
    }
}

// The picture of a profile update: PNG bytes as an array of numbers.
std::optional<std::string> PictureBytes(const Json& body) {
    // A missing or null field gives nullopt, which leaves the stored picture alone. An empty array
    // is a different matter and is refused as no PNG.
    auto field = body.find("profileAvatar");
    if (field == body.end() || field->is_null())
        return std::nullopt;
    if (!field->is_array())
        throw BadInput("profileAvatar is not an array of bytes");
    // Counted before any byte is copied, so an oversized array costs no second buffer.
    if (field->size() > MAX_PICTURE)
        throw BadInput("profileAvatar is too large");
    std::string bytes;
    bytes.reserve(field->size());
    for (const Json& value : *field) {
        // Integers from 2^63 up turn negative when read as 64-bit signed, so the test against 0
        // refuses them as well. Fractions, even 1.0, are no integers to the JSON library.
        if (!value.is_number_integer() || value.get<std::int64_t>() < 0 || value.get<std::int64_t>() > 255)
            throw BadInput("profileAvatar is not an array of bytes");
        bytes += char(value.get<int>());
    }
    // The size is tested first because std::equal reads eight bytes whatever the text holds.
    if (bytes.size() < sizeof PNG_SIGNATURE || !std::equal(std::begin(PNG_SIGNATURE), std::end(PNG_SIGNATURE),
                                                           reinterpret_cast<const unsigned char*>(bytes.data())))
        throw BadInput("profileAvatar is not a PNG picture");
    CheckPng(bytes);
    return bytes;
}

bool Contains(const std::string& list, std::int64_t value) {
    // With exceptions turned off, text that is not JSON gives a discarded value, which is no
    // array, so the answer is false. For "[0,1]" the value 1 is found and 2 is not.
    Json parsed = Json::parse(list, nullptr, false);
    return parsed.is_array() && std::any_of(parsed.begin(), parsed.end(), [value](const Json& entry) {
               return entry.is_number_integer() && entry.get<std::int64_t>() == value;
           });
}

// A user name made from the player's name: its letters and digits, and a number that makes it unique.
std::string UserNameBase(std::string_view name, std::string_view fallback) {
    // Keeps the first 12 ASCII letters and digits, in lower case: "Zoë B. 7" gives "zob7". A name
    // with none of them, such as one in another script, gives the fallback unchanged.
    std::string base;
    for (char c : name)
        if (((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) && base.size() < 12)
            base += c;
    return base.empty() ? std::string(fallback) : Lowered(base);
}

} // namespace

// What a request did: its reply, and the devices whose sessions it replaced, to be told once it is committed.
struct Accounts::Outcome {
    // A refusal fills in the response alone. The list of replaced devices is then empty and Finish
    // has nobody to tell.
    Response response;
    std::string userId;
    // The device that is signing in now, which Finish leaves out when it sends its notices.
    std::string deviceToken;
    std::vector<std::string> replaced;
};

// fallbackHost goes into picture links when a request's host does not pass IsHost.
Accounts::Accounts(Database& database, Sessions& sessions, Push& push)
    : database(database), sessions(sessions), push(push), fallbackHost("127.0.0.1") {}

// Can run on each start, as tables that exist are left alone. The key of identities leads an
// identity to one account, and its UNIQUE pair allows an account one identity per provider; the
// link handlers and Merge count on both. SQLite lets many rows have a NULL email in spite of
// UNIQUE, which accounts without an address need. The bought_ columns hold JSON arrays as text.
// SQLite acts on ON DELETE CASCADE just where the connection has foreign keys switched on.
void Accounts::CreateTables(Database& database) {
    database.Script(R"(
        CREATE TABLE IF NOT EXISTS users (
            id TEXT PRIMARY KEY,
            user_name TEXT NOT NULL UNIQUE CHECK (user_name <> ''),
            name TEXT NOT NULL,
            email TEXT UNIQUE,
            password_hash TEXT,
            login_type INTEGER NOT NULL,
            image_url TEXT NOT NULL DEFAULT '',
            country TEXT NOT NULL DEFAULT '',
            experience INTEGER NOT NULL DEFAULT 0,
            games_played INTEGER NOT NULL DEFAULT 0,
            games_won INTEGER NOT NULL DEFAULT 0,
            win_streak INTEGER NOT NULL DEFAULT 0,
            best_win_streak INTEGER NOT NULL DEFAULT 0,
            current_gold INTEGER NOT NULL,
            total_gold INTEGER NOT NULL,
            current_striker INTEGER NOT NULL DEFAULT 0,
            current_puck INTEGER NOT NULL DEFAULT 0,
            bought_strikers TEXT NOT NULL DEFAULT '[0]',
            bought_pucks TEXT NOT NULL DEFAULT '[0,1]',
            current_cue INTEGER NOT NULL DEFAULT 0,
            bought_cues TEXT NOT NULL DEFAULT '[0]',
            best_tournament_rank INTEGER NOT NULL DEFAULT 0,
            last_tournament_rank INTEGER NOT NULL DEFAULT 0,
            tournaments_played INTEGER NOT NULL DEFAULT 0,
            tournaments_won INTEGER NOT NULL DEFAULT 0,
            picture_version INTEGER NOT NULL DEFAULT 0,
            coins_version INTEGER NOT NULL DEFAULT 0,
            state INTEGER NOT NULL DEFAULT 0,
            created_at INTEGER NOT NULL
        );
        CREATE TABLE IF NOT EXISTS identities (
            provider INTEGER NOT NULL,
            social_id TEXT NOT NULL,
            user_id TEXT NOT NULL REFERENCES users (id) ON DELETE CASCADE,
            PRIMARY KEY (provider, social_id),
            UNIQUE (user_id, provider)
        );
        CREATE TABLE IF NOT EXISTS coin_changes (
            user_id TEXT NOT NULL REFERENCES users (id) ON DELETE CASCADE,
            change_id TEXT NOT NULL,
            amount INTEGER NOT NULL,
            version INTEGER NOT NULL,
            PRIMARY KEY (user_id, change_id)
        );
        CREATE INDEX IF NOT EXISTS coin_changes_by_version ON coin_changes (user_id, version);
        CREATE TABLE IF NOT EXISTS pictures (
            user_id TEXT PRIMARY KEY REFERENCES users (id) ON DELETE CASCADE,
            png BLOB NOT NULL
        );
    )");
    // A data folder from before the balance had versions.
    auto versioned = database.Select("SELECT 1 FROM pragma_table_info('users') WHERE name = 'coins_version'");
    // CREATE TABLE IF NOT EXISTS adds no columns to a table that is there, so this one is added by
    // hand. The query comes first because adding a column twice is an error.
    if (!versioned.Next())
        database.Script("ALTER TABLE users ADD COLUMN coins_version INTEGER NOT NULL DEFAULT 0;");
}

// No list and an empty list mean different things to Update: without one it takes the balance the
// client sent, with an empty one it ignores that balance and changes nothing.
std::optional<std::vector<Accounts::CoinChange>> Accounts::ReadCoinChanges(const Json& body) {
    auto field = body.find("coinChanges");
    if (field == body.end() || field->is_null())
        return std::nullopt;
    if (!field->is_array() || field->size() > MAX_COIN_CHANGES)
        throw BadInput("coinChanges is not a short list");
    std::vector<CoinChange> changes;
    for (const Json& entry : *field) {
        if (!entry.is_object())
            throw BadInput("a coin change is not an object");
        // A negative amount is coins spent, a positive one coins gained.
        CoinChange change{Text(entry, "id", MAX_CHANGE_ID), Integer(entry, "amount", -MAX_COINS, MAX_COINS)};
        // The id is half of the key that stops a change from counting twice. The same id twice in
        // one list is no error here: ApplyCoinChange takes the first and skips the second.
        if (change.id.empty() || !std::all_of(change.id.begin(), change.id.end(), [](char c) {
                return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '_';
            }))
            throw BadInput("a coin change's id is not letters and digits");
        changes.push_back(std::move(change));
    }
    return changes;
}

// Answers for remembered changes; an id that ApplyCoinChange has since deleted counts as new
// again.
bool Accounts::CoinChangeTaken(Database& database, const std::string& userId, std::string_view id) {
    auto row = database.Select("SELECT 1 FROM coin_changes WHERE user_id = ? AND change_id = ?", userId, id);
    return row.Next();
}

std::int64_t Accounts::Balance(Database& database, const std::string& userId) {
    auto row = database.Select("SELECT current_gold FROM users WHERE id = ?", userId);
    // An unknown account has a balance of 0 and is not an error.
    return row.Next() ? row.Int(0) : 0;
}

// Returns false and changes nothing when the id was taken before. The statements belong together,
// so call it inside a transaction, as Update does: a balance raised without its id recorded would
// be raised again on the next try. With 100 coins, a change of -150 leaves 0 and the total as it
// was; one of +50 adds 50 to both.
bool Accounts::ApplyCoinChange(Database& database, const std::string& userId, const CoinChange& change) {
    if (CoinChangeTaken(database, userId, change.id))
        return false;
    // A debit beyond the balance empties it: the client checked the balance it knew, and nothing goes below 0.
    database.Run("UPDATE users SET current_gold = min(?, max(0, current_gold + ?)), "
                 "total_gold = total_gold + max(0, ?), coins_version = coins_version + 1 WHERE id = ?",
                 MAX_COINS, change.amount, change.amount, userId);
    // Comes after the UPDATE so that it reads the version just raised. Selecting from users also
    // means that an unknown account gets no row. The amount is stored as sent, even where the
    // balance could not cover it.
    database.Run("INSERT INTO coin_changes (user_id, change_id, amount, version) "
                 "SELECT id, ?, ?, coins_version FROM users WHERE id = ?",
                 change.id, change.amount, userId);
    // At version 1005 the rows up to version 5 go and 6 to 1005 stay, so an account keeps at most
    // 1000.
    database.Run("DELETE FROM coin_changes WHERE user_id = ? AND version <= "
                 "(SELECT coins_version FROM users WHERE id = ?) - ?",
                 userId, userId, REMEMBERED_CHANGES);
    return true;
}

void Accounts::Register(Router& router) {
    // The helper captures by reference, which is fine while Register runs. The handler inside it
    // outlives this call, so it takes copies of this and of the method pointer, and the object
    // must live as long as the router uses it.
    auto post = [&](const char* path, Response (Accounts::*handler)(const Request&)) {
        router.Add(
            "POST", path,
            [this, handler](const Request& request, std::string_view) { return (this->*handler)(request); },
            SMALL_BODY);
    };
    post("/v1/auth/register", &Accounts::SignUp);
    post("/v1/auth/login", &Accounts::SignIn);
    post("/v1/auth/socialLogin", &Accounts::SocialSignIn);
    post("/v1/auth/verifySession", &Accounts::Verify);
    post("/v1/auth/checkSocialAccount", &Accounts::CheckLink);
    post("/v1/auth/linkSocialAccount", &Accounts::Link);
    post("/v1/auth/forgot_password", &Accounts::ForgotPassword);
    // The one route with the larger body limit, since the picture arrives as a JSON array of
    // numbers and takes several characters a byte.
    router.Add(
        "PUT", "/v1/auth/update_user", [this](const Request& request, std::string_view) { return Update(request); },
        PICTURE_BODY);
    router.Add(
        "GET", "/v1/game/get_user_data/{}",
        [this](const Request& request, std::string_view id) { return PlayerRecord(request, id); }, SMALL_BODY);
    router.Add(
        "GET", "/v1/avatar/{}", [this](const Request&, std::string_view id) { return Picture(id); }, SMALL_BODY);
}

// ---- Signing in

Response Accounts::SignUp(const Request& request) {
    Json body = ParseObject(request.body);
    std::string email = Email(body);
    std::string password = Password(body);
    // Counted in characters and not in bytes, so that accented letters do not make a short
    // password look long enough.
    if (Characters(password) < MIN_PASSWORD)
        throw BadInput("password is shorter than 6 characters");
    std::string deviceToken = PlainText(body, "deviceToken", MAX_DEVICE_TOKEN);
    std::string name = Name(body);
    // Called for its check alone; the value is not kept.
    OptionalInteger(body, "deviceType", 0, 255);
    // Hashing takes its tenth of a second on a worker, not on the thread that serves everyone.
    auto hash = std::make_shared<std::string>();
    // The first callback fills the hash and the second reads it, so they share it through a
    // pointer. The other values are captured by copy because this function has returned by the
    // time the callbacks run.
    return Defer(
        {}, [hash, password] { *hash = Crypto::HashPassword(password); },
        [this, hash, email, deviceToken, name, request] {
            return Finish(database.Transaction([&]() -> Outcome {
                // Looked up in the transaction that writes the address and not before the hashing,
                // during which another sign-up could take it.
                auto taken = database.Select("SELECT 1 FROM users WHERE email = ?", email);
                if (taken.Next())
                    return {Refused(409, "this e-mail is already registered", Reason::EMAIL_TAKEN)};
                // Without a name, the part before the @ shapes the user name: "ann.lee" becomes
                // "annlee" and a number.
                std::string id = Create(name, LOGIN_EMAIL, "", email.substr(0, email.find('@')));
                // Create sets neither address nor password. Both follow in the same transaction,
                // so no half-made account is ever committed.
                database.Run("UPDATE users SET email = ?, password_hash = ? WHERE id = ?", email, *hash, id);
                auto opened = sessions.Open(id, deviceToken);
                return {JsonReply(SignedIn(id, opened.token, request)), id, deviceToken,
                        std::move(opened.replacedDevices)};
            }));
        });
}

Response Accounts::SignIn(const Request& request) {
    Json body = ParseObject(request.body);
    std::string email = Email(body);
    std::string password = Password(body);
    std::string deviceToken = PlainText(body, "deviceToken", MAX_DEVICE_TOKEN);
    OptionalInteger(body, "deviceType", 0, 255);

    std::string id, hash;
    {
        auto found = database.Select("SELECT id, password_hash FROM users WHERE email = ?", email);
        // An account without a password leaves id and hash empty and is then answered just like an
        // unknown address.
        if (found.Next() && !found.IsNull(1)) {
            id = found.Text(0);
            hash = found.Text(1);
        }
    }
    // An e-mail without an account is checked against a hash of nothing, so that its answer takes as long.
    auto matched = std::make_shared<bool>(false);
    // NOBODY is hashed on the first check and reused after that. VerifyPassword has to stand
    // before the test for an empty hash: the other way round, && would skip the slow part and the
    // answer would come sooner for unknown addresses.
    auto check = [matched, hash, password] {
        static const std::string NOBODY = Crypto::HashPassword(Crypto::NewToken());
        *matched = Crypto::VerifyPassword(hash.empty() ? NOBODY : hash, password) && !hash.empty();
    };
    // The first argument is a wait that depends on the address and the sender; the Failed and
    // Succeeded calls below report back to the same throttle.
    return Defer(throttle.Wait(email, request.address), check, [this, matched, id, email, deviceToken, request] {
        // Only the holder of the password learns that the account is banned or deleted.
        if (!*matched) {
            throttle.Failed(email, request.address);
            return Refused(401, "wrong e-mail or password", Reason::BAD_CREDENTIALS);
        }
        throttle.Succeeded(email);
        return Finish(database.Transaction([&]() -> Outcome {
            // The state is read here, in the transaction that opens the session, because it may
            // have changed while the password was being checked.
            if (auto refusal = Unavailable(State(database, id)))
                return {std::move(*refusal)};
            auto opened = sessions.Open(id, deviceToken);
            return {JsonReply(SignedIn(id, opened.token, request)), id, deviceToken, std::move(opened.replacedDevices)};
        }));
    });
}

Response Accounts::SocialSignIn(const Request& request) {
    Json body = ParseObject(request.body);
    std::string socialId = SocialId(body);
    // The range admits 1 to 6 and the next test takes out e-mail, which leaves exactly the numbers
    // that Provider knows.
    int loginType = int(Integer(body, "loginType", LOGIN_FACEBOOK, LOGIN_PLAY_GAMES));
    if (loginType == LOGIN_EMAIL)
        throw BadInput("an e-mail account signs in with its password");
    std::string name = Name(body);
    std::string imageUrl = ImageUrl(body);
    std::string deviceToken = PlainText(body, "deviceToken", MAX_DEVICE_TOKEN);
    OptionalInteger(body, "deviceType", 0, 255);

    return Finish(database.Transaction([&]() -> Outcome {
        std::string id;
        {
            auto found = database.Select("SELECT user_id FROM identities WHERE provider = ? AND social_id = ?",
                                         loginType, socialId);
            if (found.Next())
                id = found.Text(0);
        }
        // The name and the picture address shape a new account alone. A returning player's profile
        // stays as it is, whatever this request says.
        if (id.empty()) {
            id = Create(name, loginType, imageUrl, loginType == LOGIN_GUEST ? "guest" : "player");
            // Written in the same transaction as the account. Without this row the next sign-in
            // would not find the account and would make another.
            database.Run("INSERT INTO identities (provider, social_id, user_id) VALUES (?, ?, ?)", loginType, socialId,
                         id);
        } else if (auto refusal = Unavailable(State(database, id))) {
            return {std::move(*refusal)};
        }
        auto opened = sessions.Open(id, deviceToken);
        return {JsonReply(SignedIn(id, opened.token, request)), id, deviceToken, std::move(opened.replacedDevices)};
    }));
}

// The token comes in the body and goes back unchanged, with a fresh copy of the user. No new
// session is opened, so no other device is replaced.
Response Accounts::Verify(const Request& request) {
    Json body = ParseObject(request.body);
    std::string token = Text(body, "sessionToken", MAX_DEVICE_TOKEN);
    auto checked = sessions.Check(token);
    // Check yields either the reason why the session is over or the caller it belongs to.
    if (auto* reason = std::get_if<std::string_view>(&checked))
        return Refused(401, "this session is over", *reason);
    return JsonReply(SignedIn(std::get<Caller>(checked).userId, token, request));
}

// The answer is the same whether or not the e-mail has an account, so that nobody learns which addresses play.
Response Accounts::ForgotPassword(const Request& request) {
    Json body = ParseObject(request.body);
    // Email lets no spaces or control characters through, so the address stays one word in the log
    // line and in the command it suggests.
    std::string email = Email(body);
    auto found = database.Select("SELECT 1 FROM users WHERE email = ?", email);
    // No mail leaves this machine: the operator answers with a new password.
    if (found.Next())
        Log("a password reset was asked for " + email + "; answer it with: services set-password " + email + " NEW");
    return Accepted("the password reset was passed to the operator");
}

// ---- Linking a social identity to the signed-in account

Response Accounts::CheckLink(const Request& request) {
    // Links a free identity at once, but never merges. If another account has the identity, the
    // reply is a 409 with that account's experience, and nothing changes; merging is left to Link.
    auto caller = sessions.Authenticate(request);
    if (auto* refusal = std::get_if<Response>(&caller))
        return std::move(*refusal);
    // A reference into caller, which lives until the function returns, and the transaction below
    // runs before that.
    const std::string& self = std::get<Caller>(caller).userId;
    Json body = ParseObject(request.body);
    Provider provider = LinkedProvider(body);
    std::string socialId = SocialId(body);
    // Checked and then dropped: linking does not rename the account.
    Name(body);
    std::string imageUrl = ImageUrl(body);

    return database.Transaction([&]() -> Response {
        std::string owner;
        {
            auto found = database.Select("SELECT user_id FROM identities WHERE provider = ? AND social_id = ?",
                                         int(provider), socialId);
            if (found.Next())
                owner = found.Text(0);
        }
        // A free identity leaves owner empty, which never equals an account's id. Linking what is
        // linked already simply succeeds.
        if (owner == self)
            return JsonReply(SignedIn(self, request.authorization, request));
        if (!owner.empty()) {
            if (auto refusal = Unavailable(State(database, owner)))
                return std::move(*refusal);
            auto experience = database.Select("SELECT experience FROM users WHERE id = ?", owner);
            // The row is there: State would have reported a missing one as Deleted, and the
            // refusal above would have returned.
            experience.Next();
            return Refused(409, "this identity has a profile of its own", Reason::NONE, experience.Int(0));
        }
        auto other =
            database.Select("SELECT 1 FROM identities WHERE user_id = ? AND provider = ?", self, int(provider));
        if (other.Next())
            return Refused(403, "this account is linked to another identity of that kind");
        // Neither constraint of the table can fail here: the identity was found to have no owner,
        // and this account to hold none of that provider.
        database.Run("INSERT INTO identities (provider, social_id, user_id) VALUES (?, ?, ?)", int(provider), socialId,
                     self);
        // Fills an empty picture address and never overwrites one the player has.
        database.Run("UPDATE users SET image_url = ? WHERE id = ? AND image_url = ''", imageUrl, self);
        return JsonReply(SignedIn(self, request.authorization, request));
    });
}

Response Accounts::Link(const Request& request) {
    auto caller = sessions.Authenticate(request);
    if (auto* refusal = std::get_if<Response>(&caller))
        return std::move(*refusal);
    // The survivor may be another account than the caller's. With keepLinkedData the account that
    // already has the identity stays and the caller's is merged into it; without it the caller's
    // stays.
    const std::string self = std::get<Caller>(caller).userId;
    Json body = ParseObject(request.body);
    Provider provider = LinkedProvider(body);
    std::string socialId = SocialId(body);
    Name(body);
    std::string imageUrl = ImageUrl(body);
    bool keepLinked = OptionalFlag(body, "keepLinkedData").value_or(false);
    std::string deviceToken = PlainText(body, "deviceToken", MAX_DEVICE_TOKEN);
    OptionalInteger(body, "deviceType", 0, 255);

    return Finish(database.Transaction([&]() -> Outcome {
        std::string owner;
        {
            auto found = database.Select("SELECT user_id FROM identities WHERE provider = ? AND social_id = ?",
                                         int(provider), socialId);
            if (found.Next())
                owner = found.Text(0);
        }
        bool hasOther = false;
        {
            auto other = database.Select("SELECT social_id FROM identities WHERE user_id = ? AND provider = ?", self,
                                         int(provider));
            // Holding this very identity does not count as holding another one.
            hasOther = other.Next() && other.Text(0) != socialId;
        }
        // The account the player goes on with. It changes only if two accounts are merged.
        std::string kept = self;
        if (owner.empty()) {
            if (hasOther)
                return {Refused(403, "this account is linked to another identity of that kind")};
            database.Run("INSERT INTO identities (provider, social_id, user_id) VALUES (?, ?, ?)", int(provider),
                         socialId, self);
        } else if (owner != self) {
            // Checked before the merge, so a banned account cannot be revived, or swallowed, by
            // linking to it.
            if (auto refusal = Unavailable(State(database, owner)))
                return {std::move(*refusal)};
            // Keeping this account means taking the identity over, which it can't while it holds another one.
            if (!keepLinked && hasOther)
                return {Refused(403, "this account is linked to another identity of that kind")};
            kept = keepLinked ? owner : self;
            // With caller A and owner B, keepLinkedData gives Merge(A, B) and the session opens on
            // B; otherwise it is Merge(B, A) and stays on A.
            Merge(keepLinked ? self : owner, kept);
        }
        database.Run("UPDATE users SET image_url = ? WHERE id = ? AND image_url = ''", imageUrl, kept);
        // Opened after the merge, which may have deleted the account the caller came in with.
        auto opened = sessions.Open(kept, deviceToken);
        return {JsonReply(SignedIn(kept, opened.token, request)), kept, deviceToken, std::move(opened.replacedDevices)};
    }));
}

// Moves what leads into one account over to another and deletes the first. Must run inside the
// caller's transaction and with two different ids, as the last statement would otherwise delete
// the account to be kept. Coins, experience, match figures and bought designs are not added up:
// the kept account's own stand.
void Accounts::Merge(const std::string& dropped, const std::string& kept) {
    // Collected first and updated afterwards, so that the query does not walk over rows that are
    // changing under it.
    std::vector<std::pair<int, std::string>> identities;
    {
        auto rows = database.Select("SELECT provider, social_id FROM identities WHERE user_id = ?", dropped);
        while (rows.Next())
            identities.emplace_back(int(rows.Int(0)), rows.Text(1));
    }
    // Where the kept account already has an identity of that provider, the UNIQUE pair makes the
    // update fail and OR IGNORE skips it. The row stays with the dropped account and is left to
    // the cascade.
    for (const auto& [provider, socialId] : identities)
        database.Run("UPDATE OR IGNORE identities SET user_id = ? WHERE provider = ? AND social_id = ?", kept, provider,
                     socialId);

    std::optional<std::string> email, hash;
    {
        auto row = database.Select("SELECT email, password_hash FROM users WHERE id = ?", dropped);
        if (row.Next() && !row.IsNull(0)) {
            email = row.Text(0);
            hash = row.IsNull(1) ? std::nullopt : std::optional(row.Text(1));
        }
    }
    if (email) {
        // The address must leave the old row before the new one gets it, because the column is
        // UNIQUE. A kept account with an address of its own keeps that and its password, and the
        // dropped one's are lost.
        database.Run("UPDATE users SET email = NULL WHERE id = ?", dropped);
        database.Run("UPDATE users SET email = ?, password_hash = ? WHERE id = ? AND email IS NULL", email, hash, kept);
    }

    // If the kept account has a picture, its primary key makes this a no-op and its own picture
    // stays. A picture that does move raises the version, without which PictureUrl would not link
    // to it.
    if (database.Run("UPDATE OR IGNORE pictures SET user_id = ? WHERE user_id = ?", kept, dropped) > 0)
        database.Run("UPDATE users SET picture_version = picture_version + 1 WHERE id = ?", kept);
    database.Run("UPDATE users SET image_url = (SELECT image_url FROM users WHERE id = ?) "
                 "WHERE id = ? AND image_url = ''",
                 dropped, kept);
    // Has to come before the DELETE, while the sessions' account still exists, so that they go on
    // under the kept one.
    sessions.Reassign(dropped, kept);
    // Last, because deleting the row also removes what still refers to it through the cascading
    // tables.
    database.Run("DELETE FROM users WHERE id = ?", dropped);
}

// ---- The profile and the player records

Response Accounts::Update(const Request& request) {
    auto caller = sessions.Authenticate(request);
    if (auto* refusal = std::get_if<Response>(&caller))
        return std::move(*refusal);
    const std::string& self = std::get<Caller>(caller).userId;
    Json body = ParseObject(request.body);

    // An empty name keeps the one the account has.
    std::optional<std::string> name;
    // The first call finds out whether a name was sent, the second trims and checks it. A name of
    // spaces alone comes out empty and changes nothing.
    if (OptionalWritten(body, "name", MAX_NAME))
        if (std::string given = Name(body); !given.empty())
            name = given;
    auto coins = OptionalInteger(body, "currentGold", 0, MAX_COINS);
    auto changes = ReadCoinChanges(body);
    auto striker = OptionalInteger(body, "currentStriker", 0, MAX_DESIGN);
    auto puck = OptionalInteger(body, "currentPuck", 0, MAX_DESIGN);
    std::optional<std::string> country;
    // Unlike the name, an empty country counts as sent and clears the stored one.
    if (OptionalText(body, "country", MAX_COUNTRY))
        country = PlainText(body, "country", MAX_COUNTRY);
    // The services' own figures: their kind is checked, their values are not taken.
    for (const char* key : {"experience", "gamesPlayed", "gamesWon", "winStreak", "totalGold"})
        OptionalInteger(body, key, INT64_MIN, INT64_MAX);
    auto picture = PictureBytes(body);

    // All input has been read by now, so a bad field cannot leave a half-made update. For a whole
    // balance, with 100 stored: 130 adds 30 to the total and 1 to the version, 80 leaves the total
    // alone, and 100 changes nothing. SQL works out the right-hand sides from the old row, so the
    // order within SET does not matter.
    database.Transaction([&] {
        if (name)
            database.Run("UPDATE users SET name = ? WHERE id = ?", *name, self);
        // The total counts every coin the account ever gained. A client that sends its changes has its whole
        // balance ignored: the changes are what it did.
        if (changes)
            for (const CoinChange& change : *changes)
                ApplyCoinChange(database, self, change);
        else if (coins)
            database.Run("UPDATE users SET total_gold = total_gold + max(0, ? - current_gold), current_gold = ?, "
                         "coins_version = coins_version + (current_gold <> ?) WHERE id = ?",
                         *coins, *coins, *coins, self);
        auto owned = database.Select("SELECT bought_strikers, bought_pucks FROM users WHERE id = ?", self);
        owned.Next();
        // A design the account does not own is passed over without an error; the reply shows the
        // client which one is still in use.
        if (striker && Contains(owned.Text(0), *striker))
            database.Run("UPDATE users SET current_striker = ? WHERE id = ?", *striker, self);
        if (puck && Contains(owned.Text(1), *puck))
            database.Run("UPDATE users SET current_puck = ? WHERE id = ?", *puck, self);
        if (country)
            database.Run("UPDATE users SET country = ? WHERE id = ?", *country, self);
        if (picture) {
            database.Run("INSERT INTO pictures (user_id, png) VALUES (?, ?) "
                         "ON CONFLICT (user_id) DO UPDATE SET png = excluded.png",
                         self, Blob{*picture});
            // Raised with each upload, as the version is part of the picture's link and a client
            // would otherwise go on showing its cached copy.
            database.Run("UPDATE users SET picture_version = picture_version + 1 WHERE id = ?", self);
        }
    });
    // Read back after the transaction, so the client sees what was stored and not what it asked
    // for.
    return Accepted("profile updated", User(self, request, true));
}

Response Accounts::PlayerRecord(const Request& request, std::string_view id) {
    auto caller = sessions.Authenticate(request);
    if (auto* refusal = std::get_if<Response>(&caller))
        return std::move(*refusal);
    std::string wanted(id);
    // The shape of the id is tested before the database is asked. Deleted and unknown players get
    // the same answer, while a banned one can still be seen.
    if (!IsId(wanted) || State(database, wanted) == AccountState::Deleted)
        return Refused(404, "no such player");
    // Asking for one's own id gives the full record, with the address, identities and coin
    // changes.
    Json user = User(wanted, request, wanted == std::get<Caller>(caller).userId);
    if (user.is_null())
        return Refused(404, "no such player");

    // The record is flat: the envelope's fields, then the player's, in the order the client declares them.
    Json record = Envelope(200, "player record", true);
    // Reading a missing key from a non-const JSON object would add it as null, so a key listed
    // here must also be set in User.
    for (const char* key : {"_id",
                            "experience",
                            "level",
                            "gamesPlayed",
                            "gamesWon",
                            "winStreak",
                            "bestWinStreak",
                            "currentGold",
                            "totalGold",
                            "bet",
                            "port",
                            "gameServerIp",
                            "name",
                            "imageUrl",
                            "userName",
                            "email",
                            "deviceId",
                            "googleId",
                            "facebookId",
                            "country",
                            "currentStriker",
                            "currentPuck",
                            "boughtStriker",
                            "boughtPucks",
                            "bestTournamentRank",
                            "lastTournamentRank",
                            "tournamentsPlayed",
                            "tournamentsWon"})
        record[key] = user[key];
    // User sets these two for the owner alone. The test with contains keeps them from turning up
    // as null in other players' records.
    for (const char* key : {"coinsVersion", "coinChanges"})
        if (user.contains(key))
            record[key] = user[key];
    return JsonReply(record);
}

Response Accounts::Picture(std::string_view id) {
    auto row = database.Select("SELECT png FROM pictures WHERE user_id = ?", id);
    // An account whose picture is just an address stored in image_url has no row here.
    if (!row.Next())
        return Failed(404, "no picture");
    Response response;
    response.contentType = "image/png";
    response.body = row.Text(0);
    // Each new picture gets a new link, so a picture never changes under its link.
    response.headers.emplace_back("Cache-Control", "public, max-age=86400");
    return response;
}

// Builds the one description of a player that the replies share, or null if the account does not
// exist. With own false, the address and the identities are blank and the coin changes are left
// out.
Json Accounts::User(const std::string& userId, const Request& request, bool own) {
    // The columns are read by position below, so a new one belongs at the end of the list; put
    // anywhere else, it would shift the numbers after it.
    auto row = database.Select(
        "SELECT id, email, login_type, user_name, image_url, name, experience, games_played, games_won, win_streak, "
        "current_gold, total_gold, best_win_streak, country, current_striker, current_puck, bought_strikers, "
        "bought_pucks, best_tournament_rank, last_tournament_rank, tournaments_played, tournaments_won, current_cue, "
        "bought_cues, picture_version, coins_version FROM users WHERE id = ?",
        userId);
    if (!row.Next())
        return nullptr;
    // Indexed by provider number, 1 to 6, with slot 0 unused. A provider numbered 7 or more would
    // need a larger array and wider bounds below.
    std::string identity[7];
    {
        auto identities = database.Select("SELECT provider, social_id FROM identities WHERE user_id = ?", userId);
        while (identities.Next())
            if (identities.Int(0) >= 0 && identities.Int(0) < 7)
                identity[identities.Int(0)] = identities.Text(1);
    }
    // Another player's record shows no way into the account.
    auto privately = [own](std::string text) { return own ? text : std::string(); };
    std::string imageUrl = PictureUrl(request, userId, row.Text(4), row.Int(24));
    // Stored text that is not a JSON array is shown as an empty list, so the client gets an array
    // in any case.
    auto list = [](const std::string& text) {
        Json parsed = Json::parse(text, nullptr, false);
        return parsed.is_array() ? parsed : Json::array();
    };

    Json user;
    user["_id"] = row.Text(0);
    user["email"] = privately(row.Text(1));
    user["loginType"] = row.Int(2);
    user["deviceId"] = privately(identity[int(Provider::Device)]);
    user["googleId"] = privately(identity[int(Provider::Google)]);
    user["facebookId"] = privately(identity[int(Provider::Facebook)]);
    user["userName"] = row.Text(3);
    user["imageUrl"] = imageUrl;
    user["name"] = row.Text(5);
    user["experience"] = row.Int(6);
    user["level"] = Level(row.Int(6));
    user["gamesPlayed"] = row.Int(7);
    user["gamesWon"] = row.Int(8);
    user["winStreak"] = row.Int(9);
    user["currentGold"] = row.Int(10);
    // The stored total has no upper limit, as ApplyCoinChange caps the balance alone, so it is cut
    // to the client's 32-bit range here.
    user["totalGold"] = std::min(row.Int(11), MAX_COINS);
    user["bestWinStreak"] = row.Int(12);
    user["country"] = row.Text(13);
    // No match is running on a game server for anyone: the services hold no game servers.
    user["gameServerIp"] = "";
    user["port"] = "0";
    user["bet"] = 0;
    user["currentStriker"] = row.Int(14);
    user["currentPuck"] = row.Int(15);
    user["boughtStriker"] = list(row.Text(16));
    user["boughtPucks"] = list(row.Text(17));
    user["bestTournamentRank"] = row.Int(18);
    user["lastTournamentRank"] = row.Int(19);
    user["tournamentsPlayed"] = row.Int(20);
    user["tournamentsWon"] = row.Int(21);
    user["currentCue"] = row.Int(22);
    user["boughtCues"] = list(row.Text(23));
    if (own) {
        user["coinsVersion"] = row.Int(25);
        // The newest 50 ids, latest first, from which the client can tell which of its changes
        // have been taken.
        Json taken = Json::array();
        auto changes =
            database.Select("SELECT change_id FROM coin_changes WHERE user_id = ? ORDER BY version DESC LIMIT ?",
                            userId, LISTED_CHANGES);
        while (changes.Next())
            taken.push_back(changes.Text(0));
        user["coinChanges"] = std::move(taken);
    }
    return user;
}

// The shared reply of signing up, signing in, verifying and linking. Call it after the writes of
// the request, since it reads the user from the database.
Json Accounts::SignedIn(const std::string& userId, const std::string& token, const Request& request) {
    Json data;
    data["user"] = User(userId, request, true);
    data["sessionToken"] = token;
    Json reply = Envelope(200, "signed in", true);
    reply["data"] = std::move(data);
    return reply;
}

// The argument is the finished transaction's result, so a rolled-back request never gets here and
// nobody is told of a session that was not replaced.
Response Accounts::Finish(Outcome outcome) {
    // The device that lost its session hears it at once, as a phone would from its messaging service.
    for (const auto& device : outcome.replaced) {
        // Signing in again on the same device replaces its own session, which is no news to it. An
        // empty token gives no device to send to.
        if (device.empty() || device == outcome.deviceToken)
            continue;
        // The new session already stands, so a notice that fails is logged and the player still
        // gets the reply.
        try {
            push.SendToDevice(device, {{"notificationType", "5"}, {"_id", outcome.userId}});
        } catch (const std::exception& failure) {
            Log(std::string("could not tell a replaced device: ") + failure.what());
        }
    }
    return std::move(outcome.response);
}

// Makes the bare account and returns its id. The caller adds the address or identity by which it
// can be found again, and must do so in the same transaction.
std::string Accounts::Create(std::string_view name, int loginType, std::string_view imageUrl,
                             std::string_view fallbackName) {
    std::string id = Crypto::NewId();
    // The inner call cleans the fallback too, as it may be the front of an e-mail address. If
    // neither it nor the name has a usable letter or digit, the base is "player".
    std::string base = UserNameBase(name, UserNameBase(fallbackName, "player"));
    std::string userName;
    for (int attempt = 0; userName.empty(); ++attempt) {
        // Four digits while they are plenty, then six, then an id nobody else has.
        std::string candidate = attempt < 20   ? base + std::to_string(1000 + Crypto::Uniform(9000))
                                : attempt < 40 ? base + std::to_string(100000 + Crypto::Uniform(900000))
                                               : base + id;
        // The UNIQUE user_name would make the insert fail on a name in use, so each candidate is
        // looked up first and the loop goes on until one is free.
        auto taken = database.Select("SELECT 1 FROM users WHERE user_name = ?", candidate);
        if (!taken.Next())
            userName = candidate;
    }
    // Other players' screens show the name alone, so nobody goes without one.
    database.Run("INSERT INTO users (id, user_name, name, login_type, image_url, current_gold, total_gold, created_at) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                 id, userName, name.empty() ? std::string_view(userName) : name, loginType, imageUrl, STARTING_COINS,
                 STARTING_COINS, Now());
    // Comes after the insert, so that the id passed on already has its row.
    Support::Welcome(database, id);
    return id;
}

std::string Accounts::PictureUrl(const Request& request, const std::string& userId, std::string_view stored,
                                 std::int64_t version) const {
    // Version 0 means that no picture was ever uploaded here, and the address from the sign-in
    // provider is used. From 1 on, an uploaded picture wins over it.
    if (version <= 0)
        return std::string(stored);
    // The link uses the host the client itself reached this server by; one that fails IsHost is
    // replaced.
    std::string host = IsHost(request.host) ? request.host : fallbackHost;
    return "http://" + host + "/v1/avatar/" + userId + "?v=" + std::to_string(version);
}

// ---- The operator's side

std::optional<std::string> Accounts::Find(Database& database, std::string_view who) {
    // Ids and user names must match exactly, while an address is trimmed and lowered as it was
    // when stored. Generated user names hold no @, so they cannot be mistaken for an address.
    auto found = database.Select("SELECT id FROM users WHERE id = ? OR user_name = ? OR email = ?", who, who,
                                 Lowered(Trimmed(who)));
    if (found.Next())
        return found.Text(0);
    return std::nullopt;
}

AccountState Accounts::State(Database& database, const std::string& userId) {
    auto row = database.Select("SELECT state FROM users WHERE id = ?", userId);
    // A missing row counts as Deleted, so callers need no separate test for an account that is
    // gone.
    return row.Next() ? AccountState(row.Int(0)) : AccountState::Deleted;
}

void Accounts::SetState(Database& database, const std::string& userId, AccountState state) {
    // An id without an account matches no row and changes nothing.
    database.Run("UPDATE users SET state = ? WHERE id = ?", int(state), userId);
}

void Accounts::SetPassword(Database& database, const std::string& userId, std::string_view password) {
    // The same limits in characters as at sign-up, checked before the costly hash.
    if (Characters(password) < MIN_PASSWORD || Characters(password) > MAX_PASSWORD)
        throw BadInput("a password has 6 to 128 characters");
    auto row = database.Select("SELECT email FROM users WHERE id = ?", userId);
    // SignIn finds accounts by address, so a password on an account without one could never be
    // used.
    if (!row.Next() || row.IsNull(0))
        throw BadInput("this account signs in without a password");
    // Hashed on the calling thread, which waits for it, unlike the hashing in SignUp.
    database.Run("UPDATE users SET password_hash = ? WHERE id = ?", Crypto::HashPassword(password), userId);
}

std::vector<Accounts::Summary> Accounts::List(Database& database) {
    std::vector<Summary> accounts;
    // Oldest first, with rowid as the tie-breaker for accounts of the same second. Banned and
    // deleted accounts are listed too, and a missing address becomes an empty text.
    auto rows = database.Select(
        "SELECT id, user_name, name, coalesce(email, ''), state, current_gold FROM users ORDER BY created_at, rowid");
    while (rows.Next())
        accounts.push_back(
            {rows.Text(0), rows.Text(1), rows.Text(2), rows.Text(3), AccountState(rows.Int(4)), rows.Int(5)});
    return accounts;
}

} // namespace Vantoro::Services
