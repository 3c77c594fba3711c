#include "platform/window/Art.h"

#include "engine/Texture.h"

#include <QDir>
#include <QPainter>
#include <QSvgRenderer>

namespace Vantoro::Platform {

QImage TextureImage(const QString& id) {
    // "<id>/<revision>": the revision only makes the address new when the pixels change.
    bool ok = false;
    std::uint64_t textureId = id.section('/', 0, 0).toULongLong(&ok);
    if (!ok)
        return {};
    int width = 0, height = 0;
    auto pixels = Texture::Published(textureId, width, height);
    if (!pixels || width <= 0 || height <= 0)
        return {};
    QImage image(pixels->data(), width, height, width * 4, QImage::Format_RGBA8888);
    return image.copy();
}

QImage TextureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    QImage image = TextureImage(id);
    if (size)
        *size = image.size();
    if (!image.isNull() && requestedSize.isValid() && requestedSize.width() > 0 && requestedSize.height() > 0)
        image = image.scaled(requestedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

QImage ArtCache::Load(const QString& source, int width, int height) {
    if (source.startsWith(QStringLiteral("image://texture/")))
        return TextureImage(source.mid(16)).scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QString path = QDir(assetsFolder).filePath(source);
    if (source.endsWith(QStringLiteral(".svg"))) {
        QSvgRenderer renderer(path);
        if (!renderer.isValid())
            return {};
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        return image;
    }
    QImage image(path);
    return image.isNull() ? image : image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage ArtCache::Picture(const QString& source, int width, int height, QColor tint) {
    // Sizes snap to steps of 8 pixels, so a sprite that grows a little reuses its picture.
    width = std::max(8, (width + 7) / 8 * 8);
    height = std::max(8, (height + 7) / 8 * 8);
    QString key = QStringLiteral("%1|%2|%3|%4").arg(source).arg(width).arg(height).arg(tint.rgba());
    if (auto found = pictures.find(key); found != pictures.end())
        return found->second;
    QImage image = Load(source, width, height);
    if (!image.isNull() && tint != QColor(Qt::white)) {
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.fillRect(image.rect(), tint);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, Load(source, width, height));
    }
    pictures[key] = image;
    order.push_back(key);
    if (order.size() > CAPACITY) {
        pictures.erase(order.front());
        order.pop_front();
    }
    return image;
}

} // namespace Vantoro::Platform
