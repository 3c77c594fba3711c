// Checks that Qt draws every picture in the assets folder: `svgcheck DIR`.
//
// Qt's SVG renderer reads only SVG Tiny 1.2 and quietly drops much of the rest: a clip path, a mask, a filter, a
// pattern or a style sheet simply vanishes, and a radial gradient without its centre and radius comes out wrong. So a
// picture that looks right in a browser can be broken in the game. This program fails, naming the file, when a
// picture uses one of those, when Qt complains while reading it, or when it paints nothing at all.

#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cstdio>

namespace {

QStringList complaints;

void Collect(QtMsgType, const QMessageLogContext&, const QString& message) {
    complaints << message;
}

// What Qt ignores, found in the text, since it ignores it without a word.
QStringList UnsupportedMarkup(const QString& text) {
    QStringList found;
    const char* elements[] = {"clipPath", "mask", "filter", "pattern", "style", "foreignObject", "image"};
    for (const char* e : elements) {
        if (text.contains(QRegularExpression(QStringLiteral("<%1[\\s>/]").arg(QLatin1String(e)))))
            found << QStringLiteral("<%1>").arg(QLatin1String(e));
    }
    if (text.contains(QRegularExpression(QStringLiteral("\\sstyle="))))
        found << QStringLiteral("style attribute");
    const QRegularExpression radial(QStringLiteral("<radialGradient\\b[^>]*>"));
    for (auto it = radial.globalMatch(text); it.hasNext();) {
        const QString tag = it.next().captured(0);
        if (tag.contains(QLatin1String("xlink:href")))
            continue;
        for (const char* a : {" cx=", " cy=", " r="}) {
            if (!tag.contains(QLatin1String(a)))
                found << QStringLiteral("radialGradient without%1").arg(a);
        }
    }
    return found;
}

bool PaintsSomething(QSvgRenderer& renderer) {
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: svgcheck DIR\n");
        return 2;
    }
    int checked = 0, failed = 0;
    QDirIterator files(QString::fromLocal8Bit(argv[1]), {QStringLiteral("*.svg")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QStringList problems = UnsupportedMarkup(QString::fromUtf8(file.readAll()));
        complaints.clear();
        qInstallMessageHandler(Collect);
        QSvgRenderer renderer(path);
        const bool valid = renderer.isValid();
        const bool painted = valid && PaintsSomething(renderer);
        qInstallMessageHandler(nullptr);
        problems << complaints;
        if (!valid)
            problems << QStringLiteral("Qt cannot read it");
        else if (!painted)
            problems << QStringLiteral("it paints nothing");
        ++checked;
        if (!problems.isEmpty()) {
            ++failed;
            std::fprintf(stderr, "%s:\n  %s\n", qPrintable(path), qPrintable(problems.join(QStringLiteral("\n  "))));
        }
    }
    std::printf("%d pictures checked, %d with problems\n", checked, failed);
    return failed == 0 && checked > 0 ? 0 : 1;
}
