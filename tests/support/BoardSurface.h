#pragma once
// The match screen's board surface, which the board's camera draws into: 540 pixels square, its top 210 pixels down
// a 540 × 960 window. Nothing is drawn.

#include "engine/Render.h"

#include <string>
#include <vector>

namespace Vantoro::Testing {

struct BoardSurface : RenderPort {
    bool SurfaceRect(const std::string& surface, float& x, float& y, float& width, float& height) override {
        if (surface != "boardSurface")
            return false;
        x = 0, y = 210, width = 540, height = 540;
        return true;
    }
    void Submit(const std::string&, const std::vector<DrawItem>&) override {}
};

} // namespace Vantoro::Testing
