// The Export menu of the main window: what the viewer shows saved as a GIF
// picture, an animated GIF of one turn, a JPEG or a BMP picture, in the
// program's folder (or, when that folder cannot be written, the user's
// pictures folder) under a name the user types; and the pair panel's own
// click, which saves it as test.gif. The main window owns one and connects its
// menu, the pair panel and the auto-rotation tick to these handlers.
#pragma once

#include "lorvane/model.h"
#include "lvxplatform/forms.h"
#include "lvxplatform/imaging.h"
#include "viewer/lorvane_layout.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace lvx::viewer {

enum class ExportFormat { Gif, Jpeg, Bmp };

inline constexpr const char* kFileNamePrompt = "Type in file name";
// The name of the file a click on the pair panel writes.
inline constexpr const char* kPanelTestName = "test";
// A recording saves a frame on the even ticks 0 to 34 and ends at this tick.
inline constexpr std::int16_t kRecordingEndTick = 35;

// ".gif", ".jpg" or ".bmp".
QString FileEnding(ExportFormat format);
// The title of the name box: "Output GIF format", "Output JPEG format" or
// "Output BMP format".
QString NameBoxTitle(ExportFormat format);
// The typed name without the ending the file will get: a name of four or more
// characters loses its last four when they are the format's ending (in any
// case) or begin with a dot; for JPEG, a name that rule leaves alone loses a
// last five that are ".jpeg" or begin with a dot. With a "/" in it the rule
// looks at what follows the last one, the file's own name.
QString ApplyNameRule(const QString& typed, ExportFormat format);
// The file a name (its ending included) gives in a folder, decided by the
// final path: none when that path leaves the folder (also through a link to a
// folder elsewhere), holds a NUL, or names a link or anything but a plain file.
std::optional<QString> FileInFolder(const QString& folder, const QString& fileName);
// "'" + name + "' not accepted as a file name, try again": a name refused.
QString NotAcceptedMessage(const QString& name);
// A file that could not be written, and where it was to go.
QString NotWrittenMessage(const QString& path);
// Where a picture went when the program's folder cannot be written.
QString SavedElsewhereMessage(const QString& path);
// A recording ended before its last frame, and the file it did not write.
QString NotFinishedMessage(const QString& path);

// The colours the GIF palette keeps exactly: the element colours, the 33
// swatches, the default label, plane and trace colours, black and white,
// each once.
std::vector<OleColour> KeptPictureColours();
// Those colours, then an even colour cube and a grey ramp.
imaging::Palette PicturePalette();

// What an export saves.
enum class PictureSource { Ramachandran, PairPanel, Picture1 };

class ExportCommands {
public:
    struct Parts {
        MoleculeModel& model;
        forms::Dialogs& dialogs;
        // The main window: the parent of the boxes.
        QWidget& window;
        // Its client area, where the pair panel lies.
        QWidget& client;
        forms::ThreedPanel& P_Sterio;
        // Picture1's current image.
        std::function<QImage()> picture1;
        // The Ramachandran window while it is on the screen (shown and not
        // minimised), else null.
        std::function<QWidget*()> ramachandranWindow;
        // P_Auto_Rotate.Click: starts or stops the auto-rotation.
        std::function<void()> autoRotateClick;
        std::function<void(forms::MousePointer)> setPointer;
    };

    explicit ExportCommands(Parts parts);

    // The Export menu
    void S_Gif_Click();
    void S_AnGif_Click();
    void S_JPG_Click();
    void S_bmp_Click();
    // A click on the pair panel's own surface.
    void P_Sterio_Click();
    void SaveStereoPanelTest();

    // The recording step of one auto-rotation tick, before the turn: a frame
    // on the even ticks, the end of the recording at tick 35, when its file is
    // written.
    void RecordingTick();
    // A molecule choice or a Reset: a recording that has frames ends there,
    // since its next frames would show another molecule or jump to the reset
    // view. Its rotation stops, its file is not written and the user is told
    // once. One armed without a frame yet records what is shown when it starts.
    void EndRecordingForNewView();

    // The folder the files go to: the program's folder unless a test chose another.
    QString OutputFolder() const;
    void SetOutputFolder(const QString& folder) { outputFolder_ = folder; }
    // Where they go instead when that folder cannot be written: the user's
    // pictures folder unless a test chose another.
    QString PicturesFolder() const;
    void SetPicturesFolder(const QString& folder) { picturesFolder_ = folder; }
    // A wait before a window's pixels are read (capture::WaitSeconds unless a
    // test chose another).
    void SetWait(std::function<void(int)> wait) { wait_ = std::move(wait); }

    // What an export would save now (recording: a GIF frame during a recording).
    PictureSource Source(bool recordingGif) const;
    // The picture of that source, as the screen shows it.
    QImage SourcePicture(PictureSource source);
    // Built the first time a picture needs it, not at start-up.
    const imaging::Palette& Palette() const;

private:
    enum class Kind { Gif, Jpeg, Bmp };

    // A folder files are written to, and whether it is not the program's.
    struct Destination {
        QString folder;
        bool elsewhere = false;
    };
    // The file a name gives now, and whether it is not in the program's folder.
    struct Target {
        QString path;
        bool elsewhere = false;
    };

    // The animation being recorded: its frames, kept until the last one so
    // that its file is written once, whole, the name typed and the file that
    // name gave at frame 0.
    struct RecordedAnimation {
        imaging::GifAnimation frames;
        QString name;
        QString path;
    };

    bool pairShown() const;
    QImage pairPanelPicture();
    QImage ramachandranPicture(QWidget& window);
    Destination destination() const;
    // The file name + ending gives now; none after the message that refuses
    // the name.
    std::optional<Target> target(const QString& name, ExportFormat format);
    // Writes the picture under name + ending; false after the one message that
    // says why not: the name refused, or the file not written.
    bool save(const QImage& picture, const QString& name, Kind kind);
    Status write(const QImage& picture, const QString& path, Kind kind);
    void failed(const QString& message);
    // A file saved in the pictures folder, said where.
    void sayWhere(const QString& path);
    // Frame 0 of a recording: where its file will go and the first frame; a
    // later frame: one more. False after the one message that says why not.
    bool recordFrame(const QImage& picture, const QString& name, bool firstFrame);
    // The last frame is in: the file written, under the name as it is decided
    // now.
    void finishRecording();
    // The end of a recording before its last frame, after a message that said
    // why: no more frames, none kept, and the rotation it started stops.
    void endRecording();
    // A recording ended by another command: its frames are dropped, and when
    // there were any the user is told that its file was not written.
    void endRecordingEarly();
    void beginBusy();
    void endBusy();

    Parts parts_;
    mutable std::optional<imaging::Palette> palette_;
    QString outputFolder_;
    QString picturesFolder_;
    std::function<void(int)> wait_;
    std::optional<RecordedAnimation> recorded_;
    // Exports under way (one can run inside another while a wait lets events
    // run); the hourglass shows while any is.
    int busy_ = 0;
};

} // namespace lvx::viewer
