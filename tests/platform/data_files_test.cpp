#include "lvxplatform/data_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using lvx::DataFiles;

// A program folder and a working folder of their own; the working folder is
// the current one while the test runs.
struct TwoFolders {
    QTemporaryDir program;
    QTemporaryDir working;
    QString savedFolder = QDir::currentPath();
    TwoFolders() { QDir::setCurrent(working.path()); }
    ~TwoFolders() { QDir::setCurrent(savedFolder); }
    static void Write(const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
};

TEST(DataFiles, BesideTheProgramComesFirstThenTheWorkingFolder) {
    enum class Where { Nowhere, Program, Working, Both, FolderBesideProgram };
    struct Case {
        const char* what;
        Where where;
        // Which folder's file is found: 'p', 'w' or none.
        char found;
    };
    constexpr Case kCases[] = {
        {"beside the program only", Where::Program, 'p'},
        {"in the working folder only", Where::Working, 'w'},
        {"in both", Where::Both, 'p'},
        {"in neither", Where::Nowhere, 0},
        {"a folder of that name beside the program", Where::FolderBesideProgram, 'w'},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        TwoFolders t;
        const QString name = QStringLiteral("pp0c.bmp");
        const QString besideProgram = QDir(t.program.path()).filePath(name);
        const QString inWorking = QDir(t.working.path()).filePath(name);
        if (c.where == Where::Program || c.where == Where::Both) {
            TwoFolders::Write(besideProgram);
        }
        if (c.where == Where::Working || c.where == Where::Both ||
            c.where == Where::FolderBesideProgram) {
            TwoFolders::Write(inWorking);
        }
        if (c.where == Where::FolderBesideProgram) {
            ASSERT_TRUE(QDir(t.program.path()).mkdir(name));
        }
        const QString found = DataFiles(t.program.path()).Find(name);
        switch (c.found) {
        case 'p':
            EXPECT_EQ(found, besideProgram);
            break;
        case 'w':
            EXPECT_EQ(found, inWorking);
            break;
        default:
            EXPECT_TRUE(found.isEmpty()) << found.toStdString();
            break;
        }
    }
}

TEST(DataFiles, TheFoldersAreTheProgramsThenTheWorkingFolderOnce) {
    TwoFolders t;
    const DataFiles files(t.program.path());
    EXPECT_EQ(files.Folders(),
              (QStringList{QDir(t.program.path()).absolutePath(), QDir::currentPath()}));
    // Started in its own folder, the program looks there once.
    QDir::setCurrent(t.program.path());
    EXPECT_EQ(files.Folders(), QStringList{QDir(t.program.path()).absolutePath()});
}

TEST(DataFiles, ByDefaultTheProgramFolderIsTheRunningProgramsFolder) {
    TwoFolders t;
    EXPECT_EQ(DataFiles().ProgramFolder(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(DataFiles().Folders().front(), QCoreApplication::applicationDirPath());
}

} // namespace
