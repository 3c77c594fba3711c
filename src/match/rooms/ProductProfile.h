#pragma once
// The directory's records of things a player can buy: a kind of product with its defaults, and one product of the
// store with its picture. The store screens keep their own records; these are for a game whose store the engine
// would list.

#include "engine/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantoro {
class Texture;
}

namespace Vantoro::Carrom {
class StoreProduct;
}

namespace Vantoro::NetworkManagement {

enum class LoginedState;
enum class PurchasedState;
class ProductProfile;

using LoginHandler = std::function<void(LoginedState)>;
using PurchasedHandler = std::function<void(const ProductProfile&, PurchasedState)>;

struct DefaultProductProfile {
    std::string name;
    std::int32_t price = 0;
    std::shared_ptr<Texture> icon;
    std::vector<Weak<Object>> sources;
};

class ProductType {
public:
    bool updateIcon = false;
    std::string type = "Product type";
    // Its name in the database; the first letter of "Batabase" is written as a Cyrillic capital VE where it is
    // stored, and this is its look-alike.
    std::string nameInBatabase;
    bool isRealMoney = false;
    bool oneTimeBought = false;
    std::int32_t maxCount = 0;
    // Art below assets/.
    std::string icon;
    std::vector<DefaultProductProfile> defaultProducts;

    // The first of the list of that type, or none.
    static const ProductType* GetProductTypeByType(std::string_view type, const std::vector<ProductType>& list) {
        for (const ProductType& product : list)
            if (product.type == type)
                return &product;
        return nullptr;
    }
};

class ProductProfile {
public:
    Carrom::StoreProduct* data = nullptr;
    std::shared_ptr<Texture> icon;

    // Keeps the old icon when there is no new one.
    void SetIcon(std::shared_ptr<Texture> picture) {
        if (picture)
            icon = std::move(picture);
    }
};

} // namespace Vantoro::NetworkManagement
