#include "platform/window/SpriteSurface.h"

#include "engine/Engine.h"
#include "platform/window/Art.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGOpacityNode>
#include <QSGTransformNode>

#include <algorithm>
#include <map>
#include <memory>

namespace Vantoro::Platform {

namespace {
std::vector<SpriteSurface*> surfaces;
ArtCache* art = nullptr;

QColor ToQColor(const Color& color) {
    return QColor::fromRgbF(std::clamp(color.r, 0.0f, 1.0f), std::clamp(color.g, 0.0f, 1.0f),
                            std::clamp(color.b, 0.0f, 1.0f));
}

// The textures of one surface's pictures, freed with the surface's scene graph. It is a transform node, with no
// transform of its own, because the software renderer places a changed node by its parent's recorded state and
// records none for a plain node: sprites under one would lose the surface's place on the screen. The sprites are
// made anew for each picture; kept and updated in place, that renderer draws them over what lies above the surface.
class PictureRoot : public QSGTransformNode {
public:
    std::map<QString, std::unique_ptr<QSGTexture>> textures;
};
} // namespace

SpriteSurface::SpriteSurface(QQuickItem* parent) : PointerItem(parent) {
    setFlag(ItemHasContents, true);
    surfaces.push_back(this);
}

SpriteSurface::~SpriteSurface() {
    std::erase(surfaces, this);
}

void SpriteSurface::SetArt(ArtCache* cache) {
    art = cache;
}

SpriteSurface* SpriteSurface::Named(const QString& name) {
    for (auto* surface : surfaces)
        if (surface->objectName() == name)
            return surface;
    return nullptr;
}

void SpriteSurface::SetItems(std::vector<DrawItem> newItems) {
    items = std::move(newItems);
    changed = true;
    update();
}

QSGNode* SpriteSurface::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* root = static_cast<PictureRoot*>(old);
    if (!root)
        root = new PictureRoot;
    if (!changed || !art || !window())
        return root;
    changed = false;
    while (QSGNode* child = root->firstChild()) {
        root->removeChildNode(child);
        delete child;
    }
    qreal ratio = window()->effectiveDevicePixelRatio();
    // Items come in window pixels; the surface may sit in a scaled layout, so map them back to its own units.
    QRectF onScreen = mapRectToScene(QRectF(0, 0, width(), height()));
    qreal local = onScreen.width() > 0 ? width() / onScreen.width() : 1;
    for (const DrawItem& item : items) {
        int pixelWidth = static_cast<int>(item.width * ratio), pixelHeight = static_cast<int>(item.height * ratio);
        QString source = QString::fromStdString(item.image);
        QColor tint = ToQColor(item.color);
        QString key =
            QStringLiteral("%1|%2|%3|%4").arg(source).arg(pixelWidth / 8).arg(pixelHeight / 8).arg(tint.rgba());
        auto& texture = root->textures[key];
        if (!texture) {
            QImage picture = art->Picture(source, pixelWidth, pixelHeight, tint);
            if (picture.isNull())
                continue;
            texture.reset(window()->createTextureFromImage(picture));
        }
        auto* transform = new QSGTransformNode;
        QMatrix4x4 matrix;
        matrix.translate(static_cast<float>(item.x * local), static_cast<float>(item.y * local));
        matrix.rotate(item.angle, 0, 0, 1);
        transform->setMatrix(matrix);
        auto* image = window()->createImageNode();
        image->setTexture(texture.get());
        qreal w = item.width * local, h = item.height * local;
        image->setRect(QRectF(-w / 2, -h / 2, w, h));
        image->setFiltering(QSGTexture::Linear);
        if (item.color.a < 1) {
            auto* opacity = new QSGOpacityNode;
            opacity->setOpacity(std::clamp(item.color.a, 0.0f, 1.0f));
            opacity->appendChildNode(image);
            transform->appendChildNode(opacity);
        } else {
            transform->appendChildNode(image);
        }
        root->appendChildNode(transform);
    }
    // Textures unused by this picture are kept only while few: a moving board reuses the same ones.
    if (root->textures.size() > 200)
        root->textures.clear();
    return root;
}

bool QuickRender::SurfaceRect(const std::string& name, float& x, float& y, float& width, float& height) {
    SpriteSurface* surface = SpriteSurface::Named(QString::fromStdString(name));
    if (!surface || !surface->isVisible())
        return false;
    QRectF rect = surface->mapRectToScene(QRectF(0, 0, surface->width(), surface->height()));
    x = static_cast<float>(rect.x());
    y = static_cast<float>(rect.y());
    width = static_cast<float>(rect.width());
    height = static_cast<float>(rect.height());
    return true;
}

void QuickRender::Submit(const std::string& name, const std::vector<DrawItem>& items) {
    if (SpriteSurface* surface = SpriteSurface::Named(QString::fromStdString(name)))
        surface->SetItems(items);
}

} // namespace Vantoro::Platform
