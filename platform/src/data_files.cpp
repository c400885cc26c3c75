#include "lvxplatform/data_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <utility>

namespace lvx {

DataFiles::DataFiles() : DataFiles(QCoreApplication::applicationDirPath()) {}

DataFiles::DataFiles(QString programFolder)
    : programFolder_(QDir(std::move(programFolder)).absolutePath()) {}

QStringList DataFiles::Folders() const {
    QStringList folders{programFolder_};
    const QString working = QDir::currentPath();
    if (QFileInfo(working) != QFileInfo(programFolder_)) {
        folders << working;
    }
    return folders;
}

QString DataFiles::Find(const QString& name) const {
    for (const QString& folder : Folders()) {
        const QFileInfo file(QDir(folder), name);
        if (file.isFile() && file.isReadable()) {
            return file.absoluteFilePath();
        }
    }
    return {};
}

} // namespace lvx
