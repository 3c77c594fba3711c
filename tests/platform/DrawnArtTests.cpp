#include "platform/window/Art.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Vantoro::Platform {
namespace {

// Two halves, so that a picture drawn in the wrong shape or from the wrong file shows in its pixels.
QByteArray Halves(const char* left, const char* right) {
    return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\" viewBox=\"0 0 40 20\">") +
           "<rect width=\"20\" height=\"20\" fill=\"" + left + "\"/><rect x=\"20\" width=\"20\" height=\"20\" fill=\"" +
           right + "\"/></svg>";
}

class DrawnArtTest : public ::testing::Test {
protected:
    DrawnArtTest() {
        static int argc = 1;
        static char name[] = "platform_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        QDir().mkpath(Assets() + "/ui");
        Write(Halves("red", "blue"), QDateTime::fromSecsSinceEpoch(1700000000));
    }

    QString Assets() const { return folder.filePath("assets"); }
    QString Drawn() const { return folder.filePath("drawn"); }
    QString Art() const { return Assets() + "/ui/art.svg"; }

    void Write(const QByteArray& svg, const QDateTime& time) {
        QFile file(Art());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(svg);
        file.close();
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    }

    // As the next start of the game asks: a provider of its own over the same folders.
    QImage Request(const QString& id, QSize requested, QSize* size = nullptr) {
        DrawnArtProvider provider(Assets(), Drawn());
        return provider.requestImage(id, size, requested);
    }

    // What Image itself would draw, in the format of the picture it is compared with.
    QImage ReadDirectly(QSize at, const QImage& like) {
        QImageReader reader(Art());
        reader.setScaledSize(at);
        return reader.read().convertToFormat(like.format());
    }

    QTemporaryDir folder;
};

TEST_F(DrawnArtTest, ArtIsDrawnAsImageDrawsItAndReadBackUntilItsFileChanges) {
    QSize size;
    QImage first = Request("ui/art.svg", {100, 100}, &size);
    // Covering a square keeps the art's shape: twice as wide as high.
    ASSERT_EQ(QSize(200, 100), size);
    EXPECT_EQ(ReadDirectly({200, 100}, first), first);

    // The same length and time, other pixels: what comes back is the drawn picture, read, not drawn again.
    Write(Halves("tan", "lime"), QDateTime::fromSecsSinceEpoch(1700000000));
    EXPECT_EQ(first, Request("ui/art.svg", {100, 100}));

    // A file saved since is drawn afresh.
    Write(Halves("tan", "lime"), QDateTime::fromSecsSinceEpoch(1700000600));
    QImage changed = Request("ui/art.svg", {100, 100});
    EXPECT_EQ(ReadDirectly({200, 100}, changed), changed);
    EXPECT_NE(first, changed);

    // Another size is a picture of its own.
    EXPECT_EQ(QSize(80, 40), Request("ui/art.svg", {80, 40}).size());
    EXPECT_EQ(changed, Request("ui/art.svg", {100, 100}));
}

TEST_F(DrawnArtTest, ADamagedDrawnPictureIsDrawnAgainAndNothingOutsideTheArtIsServed) {
    QImage drawn = Request("ui/art.svg", {100, 100});
    ASSERT_FALSE(drawn.isNull());
    QStringList files = QDir(Drawn() + "/ui").entryList(QDir::Files);
    ASSERT_EQ(1, files.size());
    QFile file(Drawn() + "/ui/" + files.front());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(file.size() / 2));
    file.close();
    EXPECT_EQ(drawn, Request("ui/art.svg", {100, 100}));

    QFile::copy(Art(), folder.filePath("outside.svg"));
    for (const char* id : {"../outside.svg", "ui/../../outside.svg", "", "ui/missing.svg"})
        EXPECT_TRUE(Request(id, {100, 100}).isNull()) << id;
    EXPECT_TRUE(Request(folder.filePath("outside.svg"), {100, 100}).isNull());
}

TEST_F(DrawnArtTest, AnOpaquePictureComesWithoutItsAlphaAndOneThatLetsThroughKeepsIt) {
    QImage opaque = Request("ui/art.svg", {40, 20});
    EXPECT_FALSE(opaque.hasAlphaChannel());
    EXPECT_EQ(QColor(Qt::red).rgb(), opaque.pixel(5, 10));

    // Read back from the drawn picture, it is still opaque.
    EXPECT_FALSE(Request("ui/art.svg", {40, 20}).hasAlphaChannel());

    Write(Halves("red", "none"), QDateTime::fromSecsSinceEpoch(1700000900));
    QImage halfClear = Request("ui/art.svg", {40, 20});
    ASSERT_TRUE(halfClear.hasAlphaChannel());
    EXPECT_EQ(0, qAlpha(halfClear.pixel(30, 10)));
    EXPECT_EQ(255, qAlpha(halfClear.pixel(5, 10)));
}

TEST(DrawnSize, KeepsTheArtsShapeAtTheLargerScale) {
    struct Case {
        const char* what;
        QSize natural, requested, drawn;
    };
    const Case CASES[] = {
        {"a backdrop covering a taller box", {540, 960}, {540, 1080}, {608, 1080}},
        {"a logo fitted to its own shape", {600, 440}, {500, 367}, {500, 367}},
        {"a square asked of a wide picture", {40, 20}, {100, 100}, {200, 100}},
        {"only a width", {40, 20}, {80, 0}, {80, 40}},
        {"only a height", {40, 20}, {-1, 60}, {120, 60}},
        {"no size asked", {40, 20}, {-1, -1}, {40, 20}},
        {"a picture of no size", {0, 0}, {100, 100}, {0, 0}},
    };
    for (const Case& item : CASES)
        EXPECT_EQ(item.drawn, DrawnSize(item.natural, item.requested)) << item.what;
}

} // namespace
} // namespace Vantoro::Platform
