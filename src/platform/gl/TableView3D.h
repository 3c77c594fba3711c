#pragma once
// The 3D drawing port on OpenGL: a QML item, TableView3D, that draws what the engine's cameras for its surface see
// (meshes, lines, text on quads, ball shadows) straight into the window, inside its own rectangle, before the
// scene graph draws the screens over it. A framebuffer of its own would cost a whole screen of texturing more each
// frame on a software rasteriser. It exists only where the scene graph runs on OpenGL; the software renderer has
// no GL to offer. Presses on it are the player's finger on the table.

#include "engine/Render3D.h"
#include "platform/window/PointerItem.h"

#include <QPointer>
#include <QQuickItem>
#include <QRect>

#include <memory>
#include <vector>

namespace Vantoro::Platform {

class GlRenderer;

class TableView3D : public PointerItem {
    Q_OBJECT
public:
    explicit TableView3D(QQuickItem* parent = nullptr);
    ~TableView3D() override;

    void SetFrame(std::shared_ptr<const Frame3D> frame);
    // An item under the view, hidden while a camera draws here and shown again when none does.
    void Cover(QQuickItem* item);
    std::shared_ptr<const Frame3D> CurrentFrame() const { return frame; }
    static TableView3D* Named(const QString& name);
    // Frames drawn so far, for the benchmark.
    static std::uint64_t FramesDrawn();

private:
    void Attach(QQuickWindow* window);
    // On the scene graph's side: take the frame and the rectangle, then draw them in the window's render pass.
    void Synchronize();
    void Paint();
    void Release();

    std::shared_ptr<const Frame3D> frame, drawn;
    QRect area;
    // The surface's item may name a control, cueGoesUnder, that the cue passes under: the cue is drawn only to the
    // right of that control's right edge while the control shows. In framebuffer pixels, 0 for no cut.
    float cueCut = 0;
    std::vector<QPointer<QQuickItem>> covered;
};

class GlRender3D : public Render3DPort {
public:
    void Submit(const Frame3D& frame) override;
    bool SurfaceRect(const std::string& surface, float& x, float& y, float& width, float& height) override;
};

// Registers the QML type (import Vantoro 1.0: TableView3D).
void RegisterTableView3D();

} // namespace Vantoro::Platform
