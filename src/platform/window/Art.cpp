/*
 * Turns art files and engine textures into QImages by three routes. ArtCache loads a picture at a
 * rounded size, tints it and keeps it in memory; TextureProvider gives QML a copy of a published
 * texture; DrawnArtProvider keeps drawn pictures on disk and draws one when no matching file is
 * found. A failure travels as a null image, so callers have to test for it.
 */
#include "platform/window/Art.h"

#include "engine/Texture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cmath>
#include <cstring>

namespace Vantoro::Platform {

QImage WithoutUnusedAlpha(QImage image) {
    // The scan below reads rows as 32-bit QRgb values, which fits these two formats; a picture in
    // another format is returned unscanned.
    if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_ARGB32)
        return image;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) != 255)
                return image;
    }
    // Every pixel is opaque, so the pixels are the same without the alpha.
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage TextureImage(const QString& id) {
    // "<id>/<revision>": the revision only makes the address new when the pixels change.
    bool ok = false;
    // For "12/3" the texture id is 12.
    std::uint64_t textureId = id.section('/', 0, 0).toULongLong(&ok);
    if (!ok)
        return {};
    int width = 0, height = 0;
    auto pixels = Texture::Published(textureId, width, height);
    if (!pixels || width <= 0 || height <= 0)
        return {};
    // This QImage just wraps the published bytes, four to a pixel. The copy owns its pixels, so it
    // can outlive the published buffer.
    QImage image(pixels->data(), width, height, width * 4, QImage::Format_RGBA8888);
    return image.copy();
}

QImage TextureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    QImage image = TextureImage(id);
    // Reported before scaling, since Qt asks here for the picture's own size.
    if (size)
        *size = image.size();
    if (!image.isNull() && requestedSize.isValid() && requestedSize.width() > 0 && requestedSize.height() > 0)
        image = image.scaled(requestedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

QImage ArtCache::Load(const QString& source, int width, int height) {
    // The prefix is 16 characters long, so mid(16) leaves "<id>/<revision>".
    if (source.startsWith(QStringLiteral("image://texture/")))
        return TextureImage(source.mid(16)).scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QString path = QDir(assetsFolder).filePath(source);
    if (source.endsWith(QStringLiteral(".svg"))) {
        QSvgRenderer renderer(path);
        if (!renderer.isValid())
            return {};
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        // A new QImage's memory is not initialised, and the drawing may leave parts of it
        // uncovered.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        return WithoutUnusedAlpha(std::move(image));
    }
    QImage image(path);
    return image.isNull() ? image : image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage ArtCache::Picture(const QString& source, int width, int height, QColor tint) {
    // Sizes snap to steps of 8 pixels, so a sprite that grows a little reuses its picture.
    width = std::max(8, (width + 7) / 8 * 8);
    // The integer division rounds up: 45 becomes 52 / 8 * 8 = 48, 48 stays 48, and zero or less
    // becomes 8.
    height = std::max(8, (height + 7) / 8 * 8);
    QString key = QStringLiteral("%1|%2|%3|%4").arg(source).arg(width).arg(height).arg(tint.rgba());
    // A hit does not move its key in order, so the picture dropped first is the one added first,
    // however recently it was used.
    if (auto found = pictures.find(key); found != pictures.end())
        return found->second;
    QImage image = Load(source, width, height);
    if (!image.isNull() && tint != QColor(Qt::white)) {
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.fillRect(image.rect(), tint);
        // Multiply leaves the tint on transparent pixels too, so the untinted picture is loaded
        // again and its alpha cuts the result back to shape.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, Load(source, width, height));
    }
    // A null image is kept as well, so an unreadable source is not tried again until its entry is
    // dropped. A key enters order together with its entry in pictures, which keeps the two in
    // step.
    pictures[key] = image;
    order.push_back(key);
    if (order.size() > CAPACITY) {
        pictures.erase(order.front());
        order.pop_front();
    }
    return image;
}

namespace {

// A drawn picture's file: this header, then the rows as QImage holds them. The source's size and time say whether
// the picture is still the file's.
struct DrawnHeader {
    // The struct goes to disk byte for byte, so a change to its fields needs a new magic;
    // otherwise older files would be misread.
    char magic[8] = {'V', 'D', 'R', 'A', 'W', 'N', '1', 0};
    qint64 sourceBytes = 0;
    qint64 sourceTime = 0;
    qint32 width = 0;
    qint32 height = 0;
    qint32 format = 0;
    qint32 bytesPerLine = 0;
};

DrawnHeader HeaderFor(const QFileInfo& source) {
    DrawnHeader header;
    header.sourceBytes = source.size();
    header.sourceTime = source.lastModified().toMSecsSinceEpoch();
    return header;
}

// Gives the stored picture when every check passes; a null result makes the provider draw it
// afresh.
QImage ReadDrawn(const QString& path, const DrawnHeader& expected) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    DrawnHeader header;
    // The range checks come before the QImage is made, so a damaged header cannot ask for a huge
    // picture or a format Qt does not have.
    if (file.read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header ||
        std::memcmp(header.magic, expected.magic, sizeof header.magic) != 0 ||
        header.sourceBytes != expected.sourceBytes || header.sourceTime != expected.sourceTime || header.width <= 0 ||
        header.height <= 0 || header.width > 8192 || header.height > 8192 || header.format <= QImage::Format_Invalid ||
        header.format >= QImage::NImageFormats)
        return {};
    QImage image(header.width, header.height, static_cast<QImage::Format>(header.format));
    // The rows are read as one block, so the stride must be the one Qt gives this picture now, and
    // the file must hold exactly the header and the pixels.
    if (image.isNull() || image.bytesPerLine() != header.bytesPerLine ||
        file.size() != static_cast<qint64>(sizeof header) + image.sizeInBytes())
        return {};
    if (file.read(reinterpret_cast<char*>(image.bits()), image.sizeInBytes()) != image.sizeInBytes())
        return {};
    return image;
}

void WriteDrawn(const QString& path, DrawnHeader header, const QImage& image) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    header.width = image.width();
    header.height = image.height();
    header.format = image.format();
    header.bytesPerLine = static_cast<qint32>(image.bytesPerLine());
    // Written aside and moved into place, so that two copies of the game starting at once never read half a file.
    QSaveFile file(path);
    // A failed write is not reported: the caller already has the picture, and a later request
    // draws it again.
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    file.commit();
}

} // namespace

QSize DrawnSize(QSize natural, QSize requested) {
    if (natural.isEmpty() || (requested.width() <= 0 && requested.height() <= 0))
        return natural;
    // Art of 400x200 asked for at 100x100 has the scales 0.25 and 0.5, so it is drawn at 200x100.
    // Asked for at 100x0, it is drawn at 100x50.
    double scale = 0;
    if (requested.width() > 0)
        scale = static_cast<double>(requested.width()) / natural.width();
    if (requested.height() > 0)
        scale = std::max(scale, static_cast<double>(requested.height()) / natural.height());
    return {static_cast<int>(std::lround(natural.width() * scale)),
            static_cast<int>(std::lround(natural.height() * scale))};
}

DrawnArtProvider::DrawnArtProvider(QString assetsFolder, QString drawnFolder)
    : QQuickImageProvider(QQuickImageProvider::Image), assetsFolder(std::move(assetsFolder)),
      drawnFolder(std::move(drawnFolder)) {}

QImage DrawnArtProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    QImage image;
    QFileInfo source(QDir(assetsFolder).filePath(id));
    // Only the game's own art, by a path below its folder.
    if (!id.isEmpty() && !QDir::isAbsolutePath(id) && !id.split('/').contains(QStringLiteral("..")) &&
        source.isFile()) {
        // The requested size is part of the name, so one source has a separate file for each size.
        QString drawn =
            QDir(drawnFolder)
                .filePath(QStringLiteral("%1@%2x%3").arg(id).arg(requestedSize.width()).arg(requestedSize.height()));
        // Taken before the art is read, so if the source is replaced meanwhile, the stored stamp
        // no longer matches and the picture is drawn again.
        DrawnHeader header = HeaderFor(source);
        image = ReadDrawn(drawn, header);
        if (image.isNull()) {
            QImageReader reader(source.filePath());
            // Set before reading, so SVG art is rasterised at its final size instead of being
            // scaled afterwards.
            reader.setScaledSize(DrawnSize(reader.size(), requestedSize));
            image = WithoutUnusedAlpha(reader.read());
            if (!image.isNull())
                WriteDrawn(drawn, header, image);
        }
    }
    if (size)
        *size = image.size();
    return image;
}

} // namespace Vantoro::Platform
