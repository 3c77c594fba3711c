#pragma once
// How an account signs in, as the profile stores it and the sign-in buttons name it.

namespace Vantoro {

enum class SignIn { FACEBOOK = 1, GOOGLE = 2, GUEST = 3, EMAIL = 4, APPLE = 5, LEADERBOARD = 6 };

} // namespace Vantoro
