// The files a program ships beside itself (the tutorial's theme tune and the
// peptide's picture for printing). They are looked for beside the program
// first, since a start from the desktop menu chooses some other working
// folder, and then in the working folder.
#pragma once

#include <QString>
#include <QStringList>

namespace lvx {

class DataFiles {
public:
    // Beside the running program: QCoreApplication::applicationDirPath(),
    // so the application must exist.
    DataFiles();
    // Beside a program in that folder, for tests.
    explicit DataFiles(QString programFolder);

    const QString& ProgramFolder() const { return programFolder_; }
    // The folders looked in, in order: the program's folder, then the working
    // folder as it is now (left out when it is the program's folder).
    QStringList Folders() const;
    // The full path of the first readable file of that name in Folders(), or
    // an empty text when none holds one.
    QString Find(const QString& name) const;

private:
    QString programFolder_;
};

} // namespace lvx
