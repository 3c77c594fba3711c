/*
 * Keeps one process-wide table of layer names that the other functions read and write. Number
 * scans it from layer 0 up, and Mask turns the numbers it finds into bits.
 */
#include "engine/Layers.h"

#include <array>

namespace Vantoro::Layers {

namespace {

std::array<std::string, LAYER_COUNT>& Table() {
    static std::array<std::string, LAYER_COUNT> names = [] {
        std::array<std::string, LAYER_COUNT> initial;
        initial[0] = "Default";
        return initial;
    }();
    return names;
}

} // namespace

void Name(int layer, std::string name) {
    if (layer < 0 || layer >= LAYER_COUNT)
        return;
    auto& names = Table();
    // Clearing comes before the assignment, so a non-empty name sits on one layer at most and
    // giving a layer its present name again leaves it in place.
    if (!name.empty())
        for (auto& other : names)
            if (other == name)
                other.clear();
    names[layer] = std::move(name);
}

int Number(std::string_view name) {
    if (name.empty())
        return -1;
    auto& names = Table();
    for (int layer = 0; layer < LAYER_COUNT; ++layer)
        if (names[layer] == name)
            return layer;
    return -1;
}

const std::string& NameOf(int layer) {
    static const std::string none;
    return layer >= 0 && layer < LAYER_COUNT ? Table()[layer] : none;
}

LayerMask Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    // An unknown name gives -1, for which Bit returns 0.
    for (auto name : names)
        mask |= Bit(Number(name));
    return mask;
}

} // namespace Vantoro::Layers
