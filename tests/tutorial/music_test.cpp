#include "tutorial/music.h"

#include "../support/recording_dialogs.h"
#include "../support/wave_file.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMetaObject>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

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

// The box keeps its "Unknown error (" line with the number, and says under
// it what the number means.
TEST_F(MusicTest, AFileThatCannotBePlayedShowsTheErrorBoxWithItsReason) {
    lvx::testing::WaveShape noFormat;
    noFormat.format = false;
    noFormat.samples = lvx::testing::ToneSamples(0.3);
    lvx::testing::WaveShape noSamples;
    struct Case {
        const char* name;
        bool write;
        QByteArray bytes;
        const char* box;
    };
    const Case cases[] = {
        {"missing.wav", false, {}, "Unknown error ( 7).\nThe file was not found."},
        {"empty.wav", true, {}, "Unknown error ( 9).\nThe file is empty."},
        {"garbage.wav", true, QByteArray("Not a sound at all.\n").repeated(50),
         "Unknown error ( 10).\nThe file is not a wave file."},
        {"noformat.wav", true, lvx::testing::MakeWave(noFormat),
         "Unknown error ( 11).\nThe format of the file is not supported."},
        {"nosound.wav", true, lvx::testing::MakeWave(noSamples),
         "Unknown error ( 16).\nThe file holds no sound to play."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs_.boxes.clear();
        const QString path = dir_.filePath(c.name);
        if (c.write) {
            Write(c.name, c.bytes);
        }
        EXPECT_NE(music_.Play_Music(path), 0);
        EXPECT_EQ(state_.MusicFile, path);
        ASSERT_EQ(dialogs_.boxes.size(), 1u);
        EXPECT_EQ(dialogs_.boxes[0].text, QString(c.box));
        EXPECT_EQ(dialogs_.boxes[0].buttons, lvx::forms::MsgButtons::Ok);
        EXPECT_EQ(dialogs_.boxes[0].icon, lvx::forms::MsgIcon::Exclamation);
        EXPECT_EQ(dialogs_.boxes[0].title, "Quarvel");
        EXPECT_FALSE(music_.IsPlaying());
    }
}

// Files that end before they could loop: the empty ones are refused with
// the box at once, without waiting; a file cut to a few milliseconds of
// sound is played once; none starts the device again and again.
TEST_F(MusicTest, FilesWithLittleOrNoSoundNeverSpin) {
    using lvx::testing::WaveShape;
    WaveShape headerOnly; // a data chunk with nothing in it: 44 bytes
    WaveShape dataless;
    dataless.data = false;
    WaveShape cut; // 1000 bytes, claiming two seconds
    cut.samples = lvx::testing::ToneSamples(2.0).left(1000 - 44);
    cut.claimedDataBytes = 2 * lvx::testing::kToneBytesPerSecond;
    struct Case {
        const char* name;
        QByteArray bytes;
        bool refused;
    };
    const Case cases[] = {
        {"header only", lvx::testing::MakeWave(headerOnly), true},
        {"twelve bytes", QByteArray("RIFF\x04\x00\x00\x00WAVE", 12), true},
        {"no data chunk", lvx::testing::MakeWave(dataless), true},
        {"cut to a thousand bytes", lvx::testing::MakeWave(cut), false},
    };
    ASSERT_EQ(lvx::testing::MakeWave(headerOnly).size(), 44);
    ASSERT_EQ(lvx::testing::MakeWave(cut).size(), 1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs_.boxes.clear();
        int ends = 0;
        const QMetaObject::Connection counting =
            QObject::connect(&music_.MMControl1(), &lvx::media::Player::Done, &music_,
                             [&ends](lvx::media::NotifyCode code) {
                                 ends += code == lvx::media::NotifyCode::Successful ? 1 : 0;
                             });
        bool eventsRan = false;
        QMetaObject::invokeMethod(
            &music_, [&eventsRan] { eventsRan = true; }, Qt::QueuedConnection);
        const int error = music_.Play_Music(Write("little.wav", c.bytes));
        EXPECT_FALSE(eventsRan) << "the open waited in the event loop";
        if (c.refused) {
            EXPECT_NE(error, 0);
            EXPECT_EQ(dialogs_.boxes.size(), 1u);
        } else {
            EXPECT_EQ(error, 0);
            ASSERT_TRUE(QTest::qWaitFor([&] { return ends == 1; }, kEventWaitMs));
        }
        // Long enough for several starts again, were there any.
        QTest::qWait(static_cast<int>(4 * tutorial::kShortestLoopMs));
        EXPECT_EQ(ends, c.refused ? 0 : 1);
        EXPECT_FALSE(music_.IsPlaying());
        EXPECT_EQ(dialogs_.boxes.size(), c.refused ? 1u : 0u);
        QObject::disconnect(counting);
        music_.Stop();
    }
}

// A file claiming far more than it holds plays its real sound again and
// again, each time after the whole of it.
TEST_F(MusicTest, AFileClaimingAGigabyteLoopsOnTheSoundItHolds) {
    lvx::testing::WaveShape huge;
    huge.samples = lvx::testing::ToneSamples(0.3);
    huge.claimedDataBytes = 1LL << 30;
    std::vector<qint64> endsAt;
    QElapsedTimer clock;
    QObject::connect(&music_.MMControl1(), &lvx::media::Player::Done, &music_,
                     [&](lvx::media::NotifyCode code) {
                         if (code == lvx::media::NotifyCode::Successful) {
                             endsAt.push_back(clock.elapsed());
                         }
                     });
    clock.start();
    ASSERT_EQ(music_.Play_Music(Write("huge.wav", lvx::testing::MakeWave(huge))), 0);
    EXPECT_EQ(music_.MMControl1().SoundLengthMs(), 300);
    ASSERT_TRUE(QTest::qWaitFor([&] { return endsAt.size() >= 3; }, 3 * kEventWaitMs));
    for (std::size_t k = 1; k < endsAt.size(); ++k) {
        EXPECT_GE(endsAt[k] - endsAt[k - 1], 300) << k;
    }
    EXPECT_TRUE(dialogs_.boxes.empty());
    music_.Stop();
}

// An end reported before the sound's length has passed (as a device may
// report it) does not start the file again at once.
TEST_F(MusicTest, AnEarlyEndWaitsForTheSoundsLength) {
    ASSERT_EQ(music_.Play_Music(Write("tone.wav", lvx::testing::ToneWave(2.0))), 0);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return music_.MMControl1().PositionMs() > 0; }, kEventWaitMs));
    emit music_.MMControl1().Done(lvx::media::NotifyCode::Successful);
    QCoreApplication::processEvents();
    // Started again, the device would be loading a new copy of the file.
    EXPECT_GT(music_.MMControl1().LengthMs(), 0);
    EXPECT_GT(music_.MMControl1().PositionMs(), 0);
    EXPECT_TRUE(music_.IsPlaying());
    music_.Stop();
    EXPECT_FALSE(music_.IsPlaying());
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
    EXPECT_EQ(dialogs_.boxes[0].text, "Unknown error ( 7).\nThe file was not found.");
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
    EXPECT_EQ(dialogs_.boxes[0].text, "Unknown error ( 10).\nThe file is not a wave file.");
    EXPECT_FALSE(music_.IsPlaying());
}

} // namespace
