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

// Serves "image://drawn/<path below assets/>": art drawn at the size it is shown at, the pixels Image itself would
// draw, and kept in a folder of drawn pictures so that the next start reads them instead of drawing them again. It
// is for the first screen, whose art would otherwise hold back the first frame (the splash's backdrop costs some
// 40 ms to draw and about one to read). A picture is drawn afresh once its file changes.
class DrawnArtProvider : public QQuickImageProvider {
public:
    DrawnArtProvider(QString assetsFolder, QString drawnFolder);
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QString assetsFolder;
    QString drawnFolder;
};

// The picture as it is when some pixel lets what is under it show; otherwise without its alpha channel, so that the
// renderer takes it for opaque and leaves undrawn whatever it covers.
QImage WithoutUnusedAlpha(QImage image);

// The pixel size Image draws art of its natural size at when asked for `requested`, keeping its shape: the larger
// of the two scales, so that a cropped picture covers its box and a fitted one is not drawn smaller than shown. A
// side of zero or less follows the other; with neither, the natural size.
QSize DrawnSize(QSize natural, QSize requested);

} // namespace Vantoro::Platform
