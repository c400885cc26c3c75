#include "tutorial/music.h"

#include "../support/recording_dialogs.h"
#include "../support/wave_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using lvx::media::PlayerError;
using lvx::media::PlayerMode;

constexpr int kEventWaitMs = 10000;

TEST(UnknownErrorText, LeavesAPlaceForTheSign) {
    struct Case {
        int number;
        const char* text;
    };
    constexpr Case kCases[] = {
        {7, "Unknown error ( 7)."},          {263, "Unknown error ( 263)."},
        {0, "Unknown error ( 0)."},          {-5, "Unknown error (-5)."},
        {-32768, "Unknown error (-32768)."},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(tutorial::UnknownErrorText(c.number), QString(c.text));
    }
}

TEST(MusicPathOf, PutsOneSeparatorBetweenFolderAndFile) {
    EXPECT_EQ(tutorial::MusicPathOf("/home/student/music", "tune.wav"),
              "/home/student/music/tune.wav");
    EXPECT_EQ(tutorial::MusicPathOf("/", "tune.wav"), "/tune.wav");
    EXPECT_EQ(tutorial::MusicPathOf("/media/disk/", "tune.wav"), "/media/disk/tune.wav");
}

class MusicTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        EXPECT_TRUE(lvx::testing::WriteBytes(path, bytes));
        return path;
    }

    QTemporaryDir dir_;
    tutorial::ProgramState state_;
    lvx::testing::RecordingDialogs dialogs_;
    tutorial::MusicPlayer music_{state_, dialogs_};
};

TEST_F(MusicTest, AFileThatCannotBePlayedShowsTheErrorBox) {
    struct Case {
        const char* name;
        bool write;
        QByteArray bytes;
        PlayerError error;
    };
    const Case cases[] = {
        {"missing.wav", false, {}, PlayerError::FileNotFound},
        {"empty.wav", true, {}, PlayerError::FileEmpty},
        {"garbage.wav", true, QByteArray("Not a sound at all.\n").repeated(50),
         PlayerError::NotWaveFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs_.boxes.clear();
        const QString path = dir_.filePath(c.name);
        if (c.write) {
            Write(c.name, c.bytes);
        }
        const int number = static_cast<int>(c.error);
        EXPECT_EQ(music_.Play_Music(path), number);
        EXPECT_EQ(state_.MusicFile, path);
        ASSERT_EQ(dialogs_.boxes.size(), 1u);
        EXPECT_EQ(dialogs_.boxes[0].text, "Unknown error ( " + QString::number(number) + ").");
        EXPECT_EQ(dialogs_.boxes[0].buttons, lvx::forms::MsgButtons::Ok);
        EXPECT_EQ(dialogs_.boxes[0].icon, lvx::forms::MsgIcon::Exclamation);
        EXPECT_EQ(dialogs_.boxes[0].title, "Quarvel");
        EXPECT_FALSE(music_.IsPlaying());
    }
}

TEST_F(MusicTest, AfterAFailureTheNextFilePlays) {
    EXPECT_NE(music_.Play_Music(dir_.filePath("missing.wav")), 0);
    ASSERT_EQ(dialogs_.boxes.size(), 1u);
    EXPECT_EQ(music_.Play_Music(Write("tone.wav", lvx::testing::ToneWave(0.3))), 0);
    EXPECT_TRUE(music_.IsPlaying());
    EXPECT_EQ(dialogs_.boxes.size(), 1u);
    music_.Stop();
    EXPECT_FALSE(music_.IsPlaying());
}

TEST_F(MusicTest, TheMusicStartsAgainAtTheEndUntilStopped) {
    int ends = 0;
    QObject::connect(&music_.MMControl1(), &lvx::media::Player::Done, &music_,
                     [&](lvx::media::NotifyCode code) {
                         ends += code == lvx::media::NotifyCode::Successful ? 1 : 0;
                     });
    ASSERT_EQ(music_.Play_Music(Write("tone.wav", lvx::testing::ToneWave(0.3))), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ends >= 2 && music_.IsPlaying(); }, 3 * kEventWaitMs));
    EXPECT_TRUE(dialogs_.boxes.empty());

    music_.Stop();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(music_.IsPlaying());
    EXPECT_EQ(music_.MMControl1().Mode(), PlayerMode::NotOpen);
}

TEST_F(MusicTest, AFileThatVanishesWhilePlayingIsReportedOnceAtTheEnd) {
    const QString path = Write("tone.wav", lvx::testing::ToneWave(0.3));
    ASSERT_EQ(music_.Play_Music(path), 0);
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs_.boxes.empty(); }, kEventWaitMs));
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs_.boxes.size(), 1u);
    EXPECT_EQ(dialogs_.boxes[0].text,
              "Unknown error ( " + QString::number(static_cast<int>(PlayerError::FileNotFound)) +
                  ").");
    EXPECT_FALSE(music_.IsPlaying());
}

TEST_F(MusicTest, StopWhenNothingPlaysDoesNothing) {
    music_.Stop();
    EXPECT_FALSE(music_.IsPlaying());
    EXPECT_TRUE(dialogs_.boxes.empty());
}

TEST_F(MusicTest, ChooseAndPlayJoinsTheFolderAndStartsTheFile) {
    Write("tune.wav", lvx::testing::ToneWave(2.0));
    music_.Choose_And_Play(dir_.path() + "/", "tune.wav");
    EXPECT_EQ(state_.MusicFile, dir_.filePath("tune.wav"));
    EXPECT_TRUE(music_.IsPlaying());
    EXPECT_TRUE(dialogs_.boxes.empty());
    music_.Stop();
}

TEST_F(MusicTest, ChooseAndPlayOfABadFileShowsOneBox) {
    Write("bad.wav", QByteArray("no sound here"));
    music_.Choose_And_Play(dir_.path(), "bad.wav");
    ASSERT_EQ(dialogs_.boxes.size(), 1u);
    EXPECT_EQ(dialogs_.boxes[0].text,
              "Unknown error ( " + QString::number(static_cast<int>(PlayerError::NotWaveFile)) +
                  ").");
    EXPECT_FALSE(music_.IsPlaying());
}

} // namespace
