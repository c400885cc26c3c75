/*
 * Tests the Player's string commands ("Open", "Play", "Stop", "Close") against files written into
 * a fresh temporary folder for each test. It checks return codes, Error and ErrorMessage, the mode
 * after each command, the codes the Done signal reports, and the measured lengths. Support helpers
 * (ToneWave, MakeWave with a WaveShape, RiffFile and RiffChunk) build the files, so each case
 * changes only one feature of a good file. Several tests queue a call before a command to prove
 * the command returned without running the event loop. QTest::qWaitFor then runs events until Done
 * arrives.
 */
#include "lvxplatform/player.h"

#include "../support/wave_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaObject>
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

// Upper bound for each qWaitFor. A passing wait returns as soon as its condition holds, so this
// only limits how long a stuck player can stall a test.
constexpr int kEventWaitMs = 10000;

// Turns an enum value into the int that Command, Error and PlayerErrorText use, so expectations
// compare like with like.
int Code(PlayerError error) {
    return static_cast<int>(error);
}

// Records what Done reports.
struct DoneLog {
    // The lambda captures this, and the player is the context object, so the connection lasts as
    // long as the player, not the log. A log that dies before the player must have its connection
    // removed first, as StopAndCloseEndAPlayWithoutReachingTheEnd does.
    explicit DoneLog(Player& player) {
        QObject::connect(&player, &Player::Done, &player,
                         [this](NotifyCode code) { codes.push_back(code); });
    }
    int Count(NotifyCode code) const {
        return static_cast<int>(std::count(codes.begin(), codes.end(), code));
    }
    std::vector<NotifyCode> codes;
};

// dir_ is declared before player_, so player_ is destroyed first and its file is gone before the
// temporary folder is removed.
class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // Each test starts with the device type that Open accepts; only
        // OpenNeedsTheWaveAudioDevice changes it.
        player_.SetDeviceType("WaveAudio");
    }
    // A failed write is recorded as a non-fatal failure, and the path is still returned so the
    // test goes on.
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        EXPECT_TRUE(lvx::testing::WriteBytes(path, bytes));
        return path;
    }

    QTemporaryDir dir_;
    Player player_;
};

// The loop walks every code from 0 through NoSound, taking NoSound as the highest. Each code must
// have non-empty text that differs from every earlier one. Numbers above or below that range share
// one fallback text.
TEST(PlayerErrorText, EveryNumberHasItsOwnText) {
    QStringList texts;
    for (int error = 0; error <= Code(PlayerError::NoSound); ++error) {
        SCOPED_TRACE(error);
        const QString text = lvx::media::PlayerErrorText(error);
        EXPECT_FALSE(text.isEmpty());
        EXPECT_FALSE(texts.contains(text));
        texts.push_back(text);
    }
    EXPECT_EQ(lvx::media::PlayerErrorText(999), "Unknown error.");
    EXPECT_EQ(lvx::media::PlayerErrorText(-1), "Unknown error.");
}

// With nothing open, even Close reports NotOpen, while an unknown or empty name reports
// UnknownCommand. Each failure is also what Error and ErrorMessage then return, and none moves the
// mode off NotOpen.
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

// Empty or blank device types count as missing, other names are unsupported, and matching ignores
// case. A case that opens is closed at once, so the last check holds for every case and each case
// starts closed.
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
        PlayerError error;
    };
    // The explicit length keeps the embedded zero bytes that the literal holds. The appended 3000
    // bytes are the only content after the form type.
    QByteArray headerThenJunk("RIFF\x24\x00\x00\x00WAVE", 12);
    headerThenJunk.append(QByteArray(3000, 'x'));
    using lvx::testing::RiffChunk;
    using lvx::testing::RiffFile;
    // Both are well-formed RIFF containers, so refusing them depends on the form type, not merely
    // on the RIFF tag.
    const QByteArray webp =
        RiffFile("WEBP", RiffChunk("VP8L", QByteArray("\x2f\x3f\xc0\x0f\x00\x07\x10\x11", 8)));
    const QByteArray avi = RiffFile(
        "AVI ", RiffChunk("LIST", QByteArray("hdrl") + RiffChunk("avih", QByteArray(56, '\0'))));
    lvx::testing::WaveShape soundChunks;
    soundChunks.form = "AVI ";
    soundChunks.samples = lvx::testing::ToneSamples(0.3);
    const Case cases[] = {
        {"missing.wav", {}, false, PlayerError::FileNotFound},
        {"empty.wav", {}, true, PlayerError::FileEmpty},
        {"garbage.wav", QByteArray("This is a note, not a sound.\n").repeated(40), true,
         PlayerError::NotWaveFile},
        {"short.wav", QByteArray("RIFF"), true, PlayerError::NotWaveFile},
        // RIFF files of other kinds: a picture, a film, and a sound's own
        // chunks under another form type.
        {"picture.wav", webp, true, PlayerError::NotWaveFile},
        {"film.wav", avi, true, PlayerError::NotWaveFile},
        {"film.aud", lvx::testing::MakeWave(soundChunks), true, PlayerError::NotWaveFile},
        // Its first "chunk" runs past the end: no sound is found in it.
        {"junk.wav", headerThenJunk, true, PlayerError::NoSound},
    };
    // Written once and reopened after every bad case, to show that a failed Open left nothing
    // behind.
    const QString good = Write("good.wav", lvx::testing::ToneWave(0.3));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The path is built even when nothing is written, so "missing.wav" names a file that does
        // not exist.
        const QString path = dir_.filePath(c.name);
        if (c.write) {
            Write(c.name, c.bytes);
        }
        player_.SetFileName(path);
        EXPECT_EQ(player_.Command("Open"), Code(c.error));
        EXPECT_EQ(player_.Mode(), PlayerMode::NotOpen);
        EXPECT_EQ(player_.Command("Play"), Code(PlayerError::NotOpen));

        player_.SetFileName(good);
        EXPECT_EQ(player_.Command("Open"), 0);
        EXPECT_EQ(player_.Command("Close"), 0);
    }
}

// Files that say they are sound but hold none, or describe it so that the
// backend cannot play it, are refused by "Open" itself, before any backend
// sees them, and so at once.
TEST_F(PlayerTest, FilesWithoutPlayableSoundAreRefusedAtOnce) {
    using lvx::testing::WaveShape;
    const QByteArray samples = lvx::testing::ToneSamples(0.3);
    // Starts from a default WaveShape holding the 0.3 s tone, applies one change and builds the
    // file. The auto parameter lets each case pass its own lambda.
    const auto shape = [&samples](auto change) {
        WaveShape s;
        s.samples = samples;
        change(s);
        return lvx::testing::MakeWave(s);
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        PlayerError error;
    };
    const Case cases[] = {
        {"header only", QByteArray("RIFF\x04\x00\x00\x00WAVE", 12), PlayerError::NoSound},
        {"no data chunk", shape([](WaveShape& s) { s.data = false; }), PlayerError::NoSound},
        {"an empty data chunk", shape([](WaveShape& s) { s.samples.clear(); }),
         PlayerError::NoSound},
        {"less than one sample", shape([](WaveShape& s) { s.samples = QByteArray(1, 'x'); }),
         PlayerError::NoSound},
        {"a data chunk claiming more than is there", shape([](WaveShape& s) {
             // No samples at all while the header claims 1 << 30 bytes: the claim alone does not
             // count as sound.
             s.samples.clear();
             s.claimedDataBytes = 1 << 30;
         }),
         PlayerError::NoSound},
        {"no format chunk", shape([](WaveShape& s) { s.format = false; }),
         PlayerError::UnsupportedFormat},
        {"data before the format", shape([](WaveShape& s) { s.dataBeforeFormat = true; }),
         PlayerError::UnsupportedFormat},
        {"a cut format chunk", shape([](WaveShape& s) { s.formatLength = 8; }),
         PlayerError::UnsupportedFormat},
        {"no channels", shape([](WaveShape& s) { s.channels = 0; }),
         PlayerError::UnsupportedFormat},
        {"a compressed format", shape([](WaveShape& s) { s.formatTag = 0x55; }),
         PlayerError::UnsupportedFormat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player_.SetFileName(Write("bad.wav", c.bytes));
        bool eventsRan = false;
        // A queued call runs only when events are processed. If eventsRan is still false after
        // Open, Open did not spin the event loop.
        QMetaObject::invokeMethod(
            &player_, [&eventsRan] { eventsRan = true; }, Qt::QueuedConnection);
        EXPECT_EQ(player_.Command("Open"), Code(c.error));
        EXPECT_FALSE(eventsRan) << "Open waited in the event loop";
        EXPECT_EQ(player_.Mode(), PlayerMode::NotOpen);
        // A refused file leaves no length behind.
        EXPECT_EQ(player_.SoundLengthMs(), 0);
        // Runs the queued lambda now, while the eventsRan it refers to still exists. Leaving it
        // queued would let it write to a variable from a finished iteration.
        QCoreApplication::processEvents();
    }
}

// The length of the sound is that of the bytes the file holds, whatever its
// header claims.
TEST_F(PlayerTest, TheSoundLengthIsThatOfTheSamplesThere) {
    struct Case {
        const char* name;
        double seconds;
        long long claimedBytes; // -1: the samples' own length
        qint64 lengthMs;
    };
    // "cut short" holds 0.3 s of samples but claims two seconds of bytes, giving 300 ms. "claiming
    // a gigabyte" holds 0.5 s and gives 500. A claim larger than the bytes present does not
    // lengthen the sound.
    constexpr Case kCases[] = {
        {"a whole file", 0.5, -1, 500},
        {"cut short", 0.3, 2 * lvx::testing::kToneBytesPerSecond, 300},
        {"claiming a gigabyte", 0.5, 1LL << 30, 500},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        lvx::testing::WaveShape shape;
        shape.samples = lvx::testing::ToneSamples(c.seconds);
        shape.claimedDataBytes = c.claimedBytes;
        player_.SetFileName(Write("tone.wav", lvx::testing::MakeWave(shape)));
        ASSERT_EQ(player_.Command("Open"), 0);
        EXPECT_EQ(player_.SoundLengthMs(), c.lengthMs);
        EXPECT_EQ(player_.Command("Close"), 0);
        // Close resets the length to 0.
        EXPECT_EQ(player_.SoundLengthMs(), 0);
    }
}

// A good file is handed to the backend, which loads it in the background:
// "Open" returns without waiting for it, and a "Play" sent at once starts
// when it has loaded.
TEST_F(PlayerTest, OpenNeverWaitsForTheBackend) {
    // Play is accepted while the backend is still loading, and the mode is Playing at once.
    DoneLog log(player_);
    player_.SetFileName(Write("tone.wav", lvx::testing::ToneWave(0.3)));
    bool eventsRan = false;
    QMetaObject::invokeMethod(
        &player_, [&eventsRan] { eventsRan = true; }, Qt::QueuedConnection);
    ASSERT_EQ(player_.Command("Open"), 0);
    ASSERT_EQ(player_.Command("Play"), 0);
    EXPECT_FALSE(eventsRan) << "Open or Play waited in the event loop";
    EXPECT_EQ(player_.Mode(), PlayerMode::Playing);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.codes.empty(); }, kEventWaitMs));
    // Comparing against a one-element vector also checks that Done fired exactly once.
    EXPECT_EQ(log.codes, std::vector{NotifyCode::Successful});
}

// A load that does not finish within the open timeout closes the device and
// is reported once, as a failure with its number.
TEST_F(PlayerTest, ALoadThatTakesTooLongIsReportedAsAFailure) {
    DoneLog log(player_);
    // With a zero timeout the load is expected to miss it, so the timeout path is taken.
    player_.SetOpenTimeoutMs(0);
    player_.SetFileName(Write("tone.wav", lvx::testing::ToneWave(0.3)));
    ASSERT_EQ(player_.Command("Open"), 0);
    ASSERT_EQ(player_.Command("Play"), 0);
    // Open and Play both returned 0, so the timeout shows up only later, through Done, Error and
    // the mode.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.codes.empty(); }, kEventWaitMs));
    EXPECT_EQ(log.codes, std::vector{NotifyCode::Failure});
    EXPECT_EQ(player_.Error(), Code(PlayerError::OpenTimedOut));
    EXPECT_EQ(player_.Mode(), PlayerMode::NotOpen);
    // The device is usable again.
    player_.SetOpenTimeoutMs(lvx::media::kDefaultOpenTimeoutMs);
    EXPECT_EQ(player_.Command("Open"), 0);
    EXPECT_EQ(player_.Command("Close"), 0);
}

TEST_F(PlayerTest, NoFileNameAFolderAndAPipeAreRefused) {
    player_.SetFileName("");
    EXPECT_EQ(player_.Command("Open"), Code(PlayerError::NoFileName));
    // A folder exists but is not a readable file, so it gets FileNotReadable rather than
    // FileNotFound.
    player_.SetFileName(dir_.path());
    EXPECT_EQ(player_.Command("Open"), Code(PlayerError::FileNotReadable));
    // Reading a pipe with no writer would block, so it is refused unread.
    const QString pipe = dir_.filePath("pipe.wav");
    // ASSERT stops the test if the pipe cannot be made, since the next check would be meaningless
    // without it.
    ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    player_.SetFileName(pipe);
    EXPECT_EQ(player_.Command("Open"), Code(PlayerError::FileNotReadable));
}

TEST_F(PlayerTest, OpenTwiceIsRefusedUntilClosed) {
    player_.SetFileName(Write("tone.wav", lvx::testing::ToneWave(0.3)));
    ASSERT_EQ(player_.Command("Open"), 0);
    // The second Open fails but leaves the first one open and Stopped. The lowercase and uppercase
    // commands after it show that command names ignore case.
    EXPECT_EQ(player_.Command("Open"), Code(PlayerError::AlreadyOpen));
    EXPECT_EQ(player_.Mode(), PlayerMode::Stopped);
    EXPECT_EQ(player_.Command("close"), 0);
    EXPECT_EQ(player_.Command("OPEN"), 0);
}

// After reaching the end the mode is back to Stopped, and a second Play with no reopen plays
// again. The second wait counts two reports in total.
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

// The Done handler closes, reopens and plays again from inside the signal, twice, so three plays
// end successfully. The return codes inside the handler are ignored. The Error check at the end,
// and reaching ends == 3 within three waits' time, are the only checks on them.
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
    // The 5 s tone is long enough that Stop or Close arrives well before the end, so Done must
    // report Aborted.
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
        // In the "Close" iteration the device is already closed, so this call's result is not
        // checked.
        player_.Command("Close");
        // The log is destroyed at the end of the iteration, and its lambda captures it. Removing
        // every Done connection keeps a later emission from writing to a dead log.
        QObject::disconnect(&player_, &Player::Done, nullptr, nullptr);
    }
}

// Stop on an open player that is not playing returns 0 and reports nothing.
TEST_F(PlayerTest, StopWhenStoppedDoesNothing) {
    DoneLog log(player_);
    player_.SetFileName(Write("tone.wav", lvx::testing::ToneWave(0.3)));
    ASSERT_EQ(player_.Command("Open"), 0);
    EXPECT_EQ(player_.Command("Stop"), 0);
    EXPECT_EQ(player_.Mode(), PlayerMode::Stopped);
    // Lets any Done posted to the event loop arrive before the log is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.codes.empty());
}

// The file comes from LVX_THEME_WAV, or else from a path relative to the test binary's folder.
TEST_F(PlayerTest, TheThemeTuneOpensAndPlays) {
    QString path = qEnvironmentVariable("LVX_THEME_WAV");
    if (path.isEmpty()) {
        path = QDir(QCoreApplication::applicationDirPath())
                   .filePath("../../tutorial/quarvel-theme.wav");
    }
    player_.SetFileName(path);
    ASSERT_EQ(player_.Command("Open"), 0) << path.toStdString();
    // LengthMs only becomes positive once the backend has loaded the file, so it is waited for
    // before the 8 to 15 second bounds are checked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return player_.LengthMs() > 0; }, kEventWaitMs));
    EXPECT_GE(player_.LengthMs(), 8000);
    EXPECT_LE(player_.LengthMs(), 15000);
    ASSERT_EQ(player_.Command("Play"), 0);
    // A position above zero shows that playback really advances, not just that the mode says
    // Playing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return player_.PositionMs() > 0; }, kEventWaitMs));
    EXPECT_EQ(player_.Mode(), PlayerMode::Playing);
    EXPECT_EQ(player_.Command("Stop"), 0);
    EXPECT_EQ(player_.Command("Close"), 0);
    // Close resets LengthMs to 0 as well.
    EXPECT_EQ(player_.LengthMs(), 0);
}

} // namespace
