// Writes the programs' desktop icons, drawn by the same code as their window
// icons, as <folder>/lorvane-<size>.png and <folder>/quarvel-<size>.png.
// Usage: lvx_icon_writer <folder> <size>...
#include "assets/icons.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

bool writeIcon(const QDir& folder, const char* program, int sizePixels, const QImage& image) {
    const QString path =
        folder.filePath(QStringLiteral("%1-%2.png").arg(QLatin1String(program)).arg(sizePixels));
    if (image.size() != QSize(sizePixels, sizePixels) || !image.save(path, "PNG")) {
        std::fprintf(stderr, "lvx_icon_writer: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: lvx_icon_writer <folder> <size>...\n");
        return 2;
    }
    // The icons are painted on images in memory: a build step needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "lvx_icon_writer: cannot make %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    for (int i = 2; i < argc; ++i) {
        bool isNumber = false;
        const int size = QString::fromLatin1(argv[i]).toInt(&isNumber);
        if (!isNumber || size < 16 || size > 1024) {
            std::fprintf(stderr, "lvx_icon_writer: not an icon size: %s\n", argv[i]);
            return 2;
        }
        ok = writeIcon(folder, "lorvane", size, lvx::assets::ViewerIconImage(size)) && ok;
        ok = writeIcon(folder, "quarvel", size, lvx::assets::TutorialIconImage(size)) && ok;
    }
    return ok ? 0 : 1;
}
