#include "lvxplatform/player.h"

#include "../support/wave_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <vector>

namespace {

using lvx::media::NotifyCode;
using lvx::media::Player;
using lvx::media::PlayerError;
using lvx::media::PlayerMode;

constexpr int kEventWaitMs = 10000;

int Code(PlayerError error) {
    return static_cast<int>(error);
}

// Records what Done reports.
struct DoneLog {
    explicit DoneLog(Player& player) {
        QObject::connect(&player, &Player::Done, &player,
                         [this](NotifyCode code) { codes.push_back(code); });
    }
    int Count(NotifyCode code) const {
        return static_cast<int>(std::count(codes.begin(), codes.end(), code));
    }
    std::vector<NotifyCode> codes;
};

class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        player_.SetDeviceType("WaveAudio");
    }
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        EXPECT_TRUE(lvx::testing::WriteBytes(path, bytes));
        return path;
    }

    QTemporaryDir dir_;
    Player player_;
};

TEST(PlayerErrorText, EveryNumberHasItsOwnText) {
    QStringList texts;
    for (int error = 0; error <= Code(PlayerError::DeviceBusy); ++error) {
        SCOPED_TRACE(error);
        const QString text = lvx::media::PlayerErrorText(error);
        EXPECT_FALSE(text.isEmpty());
        EXPECT_FALSE(texts.contains(text));
        texts.push_back(text);
    }
    EXPECT_EQ(lvx::media::PlayerErrorText(999), "Unknown error.");
    EXPECT_EQ(lvx::media::PlayerErrorText(-1), "Unknown error.");
}

TEST_F(PlayerTest, CommandsOnAClosedDeviceFail) {
    struct Case {
        const char* command;
        PlayerError error;
    };
    constexpr Case kCases[] = {
        {"Play", PlayerError::NotOpen},    {"Stop", PlayerError::NotOpen},
        {"Close", PlayerError::NotOpen},   {"Rewind", PlayerError::UnknownCommand},
        {"", PlayerError::UnknownCommand},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(player_.Command(c.command), Code(c.error));
        EXPECT_EQ(player_.Error(), Code(c.error));
        EXPECT_EQ(player_.ErrorMessage(), lvx::media::PlayerErrorText(Code(c.error)));
        EXPECT_EQ(player_.Mode(), PlayerMode::NotOpen);
    }
}

TEST_F(PlayerTest, OpenNeedsTheWaveAudioDevice) {
    struct Case {
        const char* deviceType;
        PlayerError error;
    };
    constexpr Case kCases[] = {
        {"", PlayerError::NoDeviceType},
        {"   ", PlayerError::NoDeviceType},
        {"Sequencer", PlayerError::UnsupportedDevice},
        {"CDAudio", PlayerError::UnsupportedDevice},
        {"waveaudio", PlayerError::None},
        {"WaveAudio", PlayerError::None},
    };
    player_.SetFileName(Write("tone.wav", lvx::testing::ToneWave(0.3)));
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.deviceType);
        player_.SetDeviceType(c.deviceType);
        EXPECT_EQ(player_.Command("Open"), Code(c.error));
        if (c.error == PlayerError::None) {
            EXPECT_EQ(player_.Mode(), PlayerMode::Stopped);
            EXPECT_EQ(player_.Command("Close"), 0);
        }
        EXPECT_EQ(player_.Mode(), PlayerMode::NotOpen);
    }
}

TEST_F(PlayerTest, BadFilesGiveAnErrorAndLeaveTheDeviceUsable) {
    struct Case {
        const char* name;
        QByteArray bytes; // empty name: no file is written
        bool write;
        PlayerError error; // None: any backend error
    };
    QByteArray headerThenJunk("RIFF\x24\x00\x00\x00WAVE", 12);
    headerThenJunk.append(QByteArray(3000, 'x'));
    const Case cases[] = {
        {"missing.wav", {}, false, PlayerError::FileNotFound},
        {"empty.wav", {}, true, PlayerError::FileEmpty},
        {"garbage.wav", QByteArray("This is a note, not a sound.\n").repeated(40), true,
         PlayerError::NotWaveFile},
        {"short.wav", QByteArray("RIFF"), true, PlayerError::NotWaveFile},
        {"junk.wav", headerThenJunk, true, PlayerError::None},
    };
    const QString good = Write("good.wav", lvx::testing::ToneWave(0.3));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir_.filePath(c.name);
        if (c.write) {
            Write(c.name, c.bytes);
        }
        player_.SetFileName(path);
        const int error = player_.Command("Open");
        if (c.error == PlayerError::None) {
            EXPECT_TRUE(error == Code(PlayerError::CannotOpenMedia) ||
                        error == Code(PlayerError::UnsupportedFormat))
                << error;
        } else {
            EXPECT_EQ(error, Code(c.error));
        }
        EXPECT_EQ(player_.Mode(), PlayerMode::NotOpen);
        EXPECT_EQ(player_.Command("Play"), Code(PlayerError::NotOpen));

        player_.SetFileName(good);
        EXPECT_EQ(player_.Command("Open"), 0);
        EXPECT_EQ(player_.Command("Close"), 0);
    }
}

TEST_F(PlayerTest, NoFileNameAFolderAndAPipeAreRefused) {
    player_.SetFileName("");
    EXPECT_EQ(player_.Command("Open"), Code(PlayerError::NoFileName));
    player_.SetFileName(dir_.path());
    EXPECT_EQ(player_.Command("Open"), Code(PlayerError::FileNotReadable));
    // Reading a pipe with no writer would block, so it is refused unread.
    const QString pipe = dir_.filePath("pipe.wav");
    ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    player_.SetFileName(pipe);
    EXPECT_EQ(player_.Command("Open"), Code(PlayerError::FileNotReadable));
}

TEST_F(PlayerTest, OpenTwiceIsRefusedUntilClosed) {
    player_.SetFileName(Write("tone.wav", lvx::testing::ToneWave(0.3)));
    ASSERT_EQ(player_.Command("Open"), 0);
    EXPECT_EQ(player_.Command("Open"), Code(PlayerError::AlreadyOpen));
    EXPECT_EQ(player_.Mode(), PlayerMode::Stopped);
    EXPECT_EQ(player_.Command("close"), 0);
    EXPECT_EQ(player_.Command("OPEN"), 0);
}

TEST_F(PlayerTest, APlayReachesTheEndAndPlaysAgain) {
    DoneLog log(player_);
    player_.SetFileName(Write("tone.wav", lvx::testing::ToneWave(0.3)));
    ASSERT_EQ(player_.Command("Open"), 0);
    ASSERT_EQ(player_.Command("Play"), 0);
    EXPECT_EQ(player_.Mode(), PlayerMode::Playing);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.codes.empty(); }, kEventWaitMs));
    EXPECT_EQ(log.codes, std::vector{NotifyCode::Successful});
    EXPECT_EQ(player_.Mode(), PlayerMode::Stopped);

    ASSERT_EQ(player_.Command("Play"), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.codes.size() == 2; }, kEventWaitMs));
    EXPECT_EQ(log.Count(NotifyCode::Successful), 2);
}

TEST_F(PlayerTest, TheDoneHandlerMayReopenAndReplay) {
    int ends = 0;
    QObject::connect(&player_, &Player::Done, &player_, [&](NotifyCode code) {
        if (code != NotifyCode::Successful) {
            return;
        }
        ++ends;
        if (ends < 3) {
            player_.Command("Close");
            player_.Command("Open");
            player_.Command("Play");
        }
    });
    player_.SetFileName(Write("tone.wav", lvx::testing::ToneWave(0.3)));
    ASSERT_EQ(player_.Command("Open"), 0);
    ASSERT_EQ(player_.Command("Play"), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ends == 3; }, 3 * kEventWaitMs));
    EXPECT_EQ(player_.Error(), 0);
}

TEST_F(PlayerTest, StopAndCloseEndAPlayWithoutReachingTheEnd) {
    for (const char* command : {"Stop", "Close"}) {
        SCOPED_TRACE(command);
        DoneLog log(player_);
        player_.SetFileName(Write("long.wav", lvx::testing::ToneWave(5.0)));
        ASSERT_EQ(player_.Command("Open"), 0);
        ASSERT_EQ(player_.Command("Play"), 0);
        EXPECT_EQ(player_.Command(command), 0);
        EXPECT_NE(player_.Mode(), PlayerMode::Playing);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !log.codes.empty(); }, kEventWaitMs));
        EXPECT_EQ(log.codes, std::vector{NotifyCode::Aborted});
        player_.Command("Close");
        QObject::disconnect(&player_, &Player::Done, nullptr, nullptr);
    }
}

TEST_F(PlayerTest, StopWhenStoppedDoesNothing) {
    DoneLog log(player_);
    player_.SetFileName(Write("tone.wav", lvx::testing::ToneWave(0.3)));
    ASSERT_EQ(player_.Command("Open"), 0);
    EXPECT_EQ(player_.Command("Stop"), 0);
    EXPECT_EQ(player_.Mode(), PlayerMode::Stopped);
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.codes.empty());
}

TEST_F(PlayerTest, TheThemeTuneOpensAndPlays) {
    QString path = qEnvironmentVariable("LVX_THEME_WAV");
    if (path.isEmpty()) {
        path = QDir(QCoreApplication::applicationDirPath())
                   .filePath("../../tutorial/quarvel-theme.wav");
    }
    player_.SetFileName(path);
    ASSERT_EQ(player_.Command("Open"), 0) << path.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player_.LengthMs() > 0; }, kEventWaitMs));
    EXPECT_GE(player_.LengthMs(), 8000);
    EXPECT_LE(player_.LengthMs(), 15000);
    ASSERT_EQ(player_.Command("Play"), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return player_.PositionMs() > 0; }, kEventWaitMs));
    EXPECT_EQ(player_.Mode(), PlayerMode::Playing);
    EXPECT_EQ(player_.Command("Stop"), 0);
    EXPECT_EQ(player_.Command("Close"), 0);
    EXPECT_EQ(player_.LengthMs(), 0);
}

} // namespace
