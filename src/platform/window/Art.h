#pragma once
// Pictures for the screen: SVG art rasterised at the size it is drawn (so it is sharp at any size), PNG and JPEG
// files, and the engine's textures. Rasterised pictures are kept in a small cache keyed by source and pixel size.

#include <QImage>
#include <QQuickImageProvider>
#include <QString>

#include <list>
#include <unordered_map>

namespace Vantoro::Platform {

class ArtCache {
public:
    explicit ArtCache(QString assetsFolder) : assetsFolder(std::move(assetsFolder)) {}
    // The picture at about this many pixels, multiplied by the tint; a null image when it cannot be read.
    QImage Picture(const QString& source, int width, int height, QColor tint = Qt::white);

private:
    QImage Load(const QString& source, int width, int height);

    static constexpr std::size_t CAPACITY = 256;
    QString assetsFolder;
    std::list<QString> order;
    std::unordered_map<QString, QImage> pictures;
};

// Serves "image://texture/<id>/<revision>" from the engine's published textures.
class TextureProvider : public QQuickImageProvider {
public:
    TextureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

QImage TextureImage(const QString& id);

} // namespace Vantoro::Platform
