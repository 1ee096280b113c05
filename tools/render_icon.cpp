// Renders an SVG picture into PNG files: the package's fixed-size icons, and the pictures of builds
// without Qt Svg, come from the SVGs. An .ico output holds one PNG image for each size given.
// Usage: vr_render_icon INPUT.svg SIZE[,SIZE...] OUTPUT.png|OUTPUT.ico
// A SIZE is N (square) or WxH; a .png output takes one size.

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>

namespace {

QSize ParseSize(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('x'));
    if (parts.size() > 2) return {};
    bool okW = false;
    bool okH = true;
    const int w = parts[0].toInt(&okW);
    const int h = parts.size() == 2 ? parts[1].toInt(&okH) : w;
    if (!okW || !okH || w <= 0 || h <= 0 || w > 1024 || h > 1024) return {};
    return {w, h};
}

QByteArray RenderPng(QSvgRenderer& renderer, QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// An icon directory whose images are stored as PNG, as Windows takes them since Vista.
QByteArray IcoFile(const QList<QSize>& sizes, const QList<QByteArray>& images) {
    QByteArray ico;
    QDataStream out(&ico, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(sizes.size());
    quint32 offset = 6 + 16 * sizes.size();
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        // 256 is written as 0.
        out << quint8(sizes[i].width() & 0xFF) << quint8(sizes[i].height() & 0xFF) << quint8(0) << quint8(0)
            << quint16(1) << quint16(32) << quint32(images[i].size()) << offset;
        offset += images[i].size();
    }
    for (const QByteArray& image : images)
        out.writeRawData(image.constData(), int(image.size()));
    return ico;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s INPUT.svg SIZE[,SIZE...] OUTPUT.png|OUTPUT.ico\n", argv[0]);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    const QString output = QString::fromLocal8Bit(argv[3]);
    const bool ico = output.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive);
    QList<QSize> sizes;
    for (const QString& text : QString::fromLatin1(argv[2]).split(QLatin1Char(',')))
        sizes << ParseSize(text);
    const bool sizesOk = !sizes.contains(QSize()) && (ico ? sizes.size() <= 16 : sizes.size() == 1) &&
                         (!ico || std::all_of(sizes.begin(), sizes.end(), [](QSize s) {
                             return s.width() == s.height() && s.width() <= 256;
                         }));
    if (!renderer.isValid() || !sizesOk) {
        std::fprintf(stderr, "%s: cannot render %s at %s px\n", argv[0], argv[1], argv[2]);
        return 1;
    }
    QList<QByteArray> images;
    for (QSize size : sizes)
        images << RenderPng(renderer, size);
    QFile file(output);
    const QByteArray bytes = ico ? IcoFile(sizes, images) : images.constFirst();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[3]);
        return 1;
    }
    return 0;
}
