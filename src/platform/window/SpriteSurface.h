#pragma once
// A QML item that shows what an engine camera sees: the sprites of a flat scene, drawn as image nodes (which the
// software renderer keeps too). It is also where the world's pointer input comes from: presses on it are the
// player's finger on the board, while controls above it keep their own presses. A surface that no camera draws
// into is only that: a place to press, such as the whole of the match screen around the board, so that a finger
// pulling the striker back may run off the board. A press it loses to anything else ends as a release.

#include "engine/Render.h"
#include "platform/window/PointerItem.h"

#include <vector>

namespace Vantoro::Platform {

class ArtCache;

class SpriteSurface : public PointerItem {
    Q_OBJECT
public:
    explicit SpriteSurface(QQuickItem* parent = nullptr);
    ~SpriteSurface() override;

    void SetItems(std::vector<DrawItem> items);
    static SpriteSurface* Named(const QString& name);
    static void SetArt(ArtCache* art);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    std::vector<DrawItem> items;
    bool changed = false;
};

class QuickRender : public RenderPort {
public:
    bool SurfaceRect(const std::string& surface, float& x, float& y, float& width, float& height) override;
    void Submit(const std::string& surface, const std::vector<DrawItem>& items) override;
};

} // namespace Vantoro::Platform
