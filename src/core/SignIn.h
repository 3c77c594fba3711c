#pragma once
// How an account signs in, as the profile stores it and the sign-in buttons name it, and the kinds of social
// identity an account can be linked with (LEADERBOARD is the Play Games sign-in).

namespace Vantoro {

enum class SignIn { FACEBOOK = 1, GOOGLE = 2, GUEST = 3, EMAIL = 4, APPLE = 5, LEADERBOARD = 6 };

enum class LinkType { FACEBOOK = 1, GOOGLE = 2, APPLE = 3 };

} // namespace Vantoro
