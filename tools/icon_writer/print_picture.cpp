// Writes the peptide's fixed picture for printing, "pp0c.bmp": the first
// frame of the peptide-bond store on the white background, as the tutorial
// shows it. Usage: lvx_print_picture_writer <file>
#include "assets/picture_stores.h"

#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lvx_print_picture_writer <file>\n");
        return 2;
    }
    // Painted on an image in memory: a build step needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    lvx::assets::PictureStores stores;
    const QImage& frame = stores.Image(lvx::assets::StoreId::Peptide_Bond_IMGs, 0, true);
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (frame.isNull() || !frame.convertToFormat(QImage::Format_RGB888).save(path, "BMP")) {
        std::fprintf(stderr, "lvx_print_picture_writer: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
