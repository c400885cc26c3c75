#include "viewer/export.h"

#include "lorvane/render.h"
#include "lvxplatform/capture.h"
#include "viewer/palette.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWidget>

#include <utility>

namespace lvx::viewer {

namespace {

bool EndsWithRule(const QString& name, int length, const QString& ending) {
    if (name.size() < length) {
        return false;
    }
    return name.right(length).toLower() == ending || name.at(name.size() - length) == u'.';
}

// Whether a cleaned absolute path lies below a cleaned absolute folder.
bool LiesInside(const QString& path, const QString& folder) {
    return path.startsWith(folder.endsWith(u'/') ? folder : folder + u'/');
}

} // namespace

QString FileEnding(ExportFormat format) {
    switch (format) {
    case ExportFormat::Gif:
        return QStringLiteral(".gif");
    case ExportFormat::Jpeg:
        return QStringLiteral(".jpg");
    case ExportFormat::Bmp:
        return QStringLiteral(".bmp");
    }
    return {};
}

QString NameBoxTitle(ExportFormat format) {
    switch (format) {
    case ExportFormat::Gif:
        return QStringLiteral("Output GIF format");
    case ExportFormat::Jpeg:
        return QStringLiteral("Output JPEG format");
    case ExportFormat::Bmp:
        return QStringLiteral("Output BMP format");
    }
    return {};
}

QString ApplyNameRule(const QString& typed, ExportFormat format) {
    const qsizetype start = typed.lastIndexOf(u'/') + 1;
    const QString folder = typed.left(start);
    const QString own = typed.mid(start);
    if (EndsWithRule(own, 4, FileEnding(format))) {
        return folder + own.left(own.size() - 4);
    }
    if (format == ExportFormat::Jpeg && EndsWithRule(own, 5, QStringLiteral(".jpeg"))) {
        return folder + own.left(own.size() - 5);
    }
    return typed;
}

std::optional<QString> FileInFolder(const QString& folder, const QString& fileName) {
    if (fileName.contains(QChar(u'\0'))) {
        return std::nullopt;
    }
    const QString base = QDir::cleanPath(QDir(folder).absolutePath());
    const QString path = QDir::cleanPath(QDir(base).absoluteFilePath(fileName));
    if (!LiesInside(path, base)) {
        return std::nullopt;
    }
    // The file is written in place of a plain file only: a link would have
    // the export write wherever it points.
    const QFileInfo file(path);
    if (file.isSymLink() || (file.exists() && !file.isFile())) {
        return std::nullopt;
    }
    // A folder on the way may itself be a link out of the folder.
    const QString canonicalBase = QFileInfo(base).canonicalFilePath();
    const QString canonicalParent = QFileInfo(file.absolutePath()).canonicalFilePath();
    if (!canonicalBase.isEmpty() && !canonicalParent.isEmpty() &&
        canonicalParent != canonicalBase && !LiesInside(canonicalParent, canonicalBase)) {
        return std::nullopt;
    }
    return path;
}

QString NotAcceptedMessage(const QString& name) {
    return "'" + name + "'" + " not accepted as a file name, try again";
}

QString NotWrittenMessage(const QString& path) {
    return "'" + QDir::toNativeSeparators(path) + "' could not be written";
}

QString SavedElsewhereMessage(const QString& path) {
    return "The program's folder cannot be written.\nThe picture was saved as '" +
           QDir::toNativeSeparators(path) + "'";
}

QString NotFinishedMessage(const QString& path) {
    return "The animation was stopped before its last frame: '" + QDir::toNativeSeparators(path) +
           "' was not written";
}

std::vector<OleColour> KeptPictureColours() {
    std::vector<OleColour> kept;
    auto keep = [&kept](OleColour colour) {
        for (OleColour c : kept) {
            if (c == colour) {
                return;
            }
        }
        kept.push_back(colour);
    };
    for (const ElementStyleRow& row : ElementStyle) {
        keep(row.LineColour);
        keep(row.BallFill);
    }
    for (const PaletteSwatch& swatch : kPaletteSwatches) {
        keep(swatch.Colour);
    }
    const ColourState defaults;
    keep(defaults.LabelColour);
    keep(defaults.PlaneColour);
    keep(defaults.MolColour);
    keep(kBlack);
    keep(kWhite);
    return kept;
}

imaging::Palette PicturePalette() {
    const std::vector<OleColour> kept = KeptPictureColours();
    std::vector<std::uint32_t> ole(kept.begin(), kept.end());
    // Far fewer than 256 colours: the palette always exists.
    return imaging::Palette::FromKeptOleColours(ole).value_or(imaging::Palette());
}

ExportCommands::ExportCommands(Parts parts)
    : parts_(std::move(parts)), wait_([](int seconds) { capture::WaitSeconds(seconds); }) {}

const imaging::Palette& ExportCommands::Palette() const {
    if (!palette_) {
        palette_ = PicturePalette();
    }
    return *palette_;
}

QString ExportCommands::OutputFolder() const {
    return outputFolder_.isEmpty() ? QCoreApplication::applicationDirPath() : outputFolder_;
}

QString ExportCommands::PicturesFolder() const {
    return picturesFolder_.isEmpty()
               ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
               : picturesFolder_;
}

// A program installed for every user lies in a folder its users cannot write.
ExportCommands::Destination ExportCommands::destination() const {
    const QString program = OutputFolder();
    const QFileInfo info(program);
    if (info.isDir() && info.isWritable()) {
        return {program, false};
    }
    const QString pictures = PicturesFolder();
    if (pictures.isEmpty() || !QDir().mkpath(pictures)) {
        return {program, false};
    }
    return {pictures, true};
}

// --- What is saved -----------------------------------------------------------------------

// The pairs the stereo and D/L buttons show; the D/L stereo arrangement of the
// hidden button is saved as the picture.
bool ExportCommands::pairShown() const {
    const PairMode pair = parts_.model.Display.Pair();
    return pair == PairMode::StereoPair || pair == PairMode::DLPair;
}

PictureSource ExportCommands::Source(bool recordingGif) const {
    if (!recordingGif && parts_.ramachandranWindow && parts_.ramachandranWindow() != nullptr) {
        return PictureSource::Ramachandran;
    }
    if (pairShown()) {
        return PictureSource::PairPanel;
    }
    return PictureSource::Picture1;
}

QImage ExportCommands::pairPanelPicture() {
    // The panel lies directly on the client area; its place in twips is its
    // place in pixels times 15.
    const QRect r = parts_.P_Sterio.geometry();
    constexpr int t = forms::kTwipsPerPixel;
    return capture::CaptureWindowPictureTwips(&parts_.client, r.x() * t, r.y() * t, r.width() * t,
                                              r.height() * t);
}

QImage ExportCommands::ramachandranPicture(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
    wait_(0);
    // The wait lets events run: the plot may have been closed meanwhile, or
    // closed and chosen again, which deletes the window and makes a new one.
    // What is shown now is saved; the window asked for is not touched again.
    QWidget* shown = parts_.ramachandranWindow ? parts_.ramachandranWindow() : nullptr;
    if (shown == nullptr) {
        return pairShown() ? pairPanelPicture() : parts_.picture1();
    }
    auto* form = qobject_cast<forms::FormWindow*>(shown);
    return capture::CaptureFormClient(form != nullptr ? &form->Client() : shown);
}

QImage ExportCommands::SourcePicture(PictureSource source) {
    switch (source) {
    case PictureSource::Ramachandran:
        if (QWidget* w = parts_.ramachandranWindow ? parts_.ramachandranWindow() : nullptr) {
            return ramachandranPicture(*w);
        }
        break;
    case PictureSource::PairPanel:
        return pairPanelPicture();
    case PictureSource::Picture1:
        break;
    }
    return parts_.picture1();
}

// --- Saving -----------------------------------------------------------------------------

void ExportCommands::beginBusy() {
    ++busy_;
    parts_.setPointer(forms::MousePointer::Hourglass);
}

void ExportCommands::endBusy() {
    if (busy_ > 0) {
        --busy_;
    }
    if (busy_ == 0) {
        parts_.setPointer(forms::MousePointer::Default);
    }
}

void ExportCommands::failed(const QString& message) {
    parts_.setPointer(forms::MousePointer::Default);
    parts_.dialogs.MsgBox(&parts_.window, message, forms::MsgButtons::Ok, forms::MsgIcon::None,
                          QString::fromLatin1(kProgramTitle));
}

void ExportCommands::sayWhere(const QString& path) {
    parts_.dialogs.MsgBox(&parts_.window, SavedElsewhereMessage(path), forms::MsgButtons::Ok,
                          forms::MsgIcon::Information, QString::fromLatin1(kProgramTitle));
}

Status ExportCommands::write(const QImage& picture, const QString& path, Kind kind) {
    if (kind == Kind::Bmp) {
        return imaging::WriteBmp(path, picture);
    }
    const imaging::Depth depth =
        kind == Kind::Jpeg ? imaging::Depth::Rgb24 : imaging::Depth::Palette8;
    imaging::Image image;
    Status status = imaging::MakeImage(picture, depth, Palette(), image);
    if (!status) {
        return status;
    }
    return kind == Kind::Jpeg ? imaging::WriteJpeg(path, image, imaging::kJpegQuality)
                              : imaging::WriteGif(path, image);
}

std::optional<ExportCommands::Target> ExportCommands::target(const QString& name,
                                                             ExportFormat format) {
    const Destination to = destination();
    const std::optional<QString> path = FileInFolder(to.folder, name + FileEnding(format));
    if (!path) {
        failed(NotAcceptedMessage(name));
        return std::nullopt;
    }
    return Target{*path, to.elsewhere};
}

bool ExportCommands::save(const QImage& picture, const QString& name, Kind kind) {
    const ExportFormat format = kind == Kind::Jpeg  ? ExportFormat::Jpeg
                                : kind == Kind::Bmp ? ExportFormat::Bmp
                                                    : ExportFormat::Gif;
    const std::optional<Target> to = target(name, format);
    if (!to) {
        return false;
    }
    if (!write(picture, to->path, kind)) {
        failed(NotWrittenMessage(to->path));
        return false;
    }
    if (to->elsewhere) {
        sayWhere(to->path);
    }
    return true;
}

// --- The recording ------------------------------------------------------------------------

bool ExportCommands::recordFrame(const QImage& picture, const QString& name, bool firstFrame) {
    if (firstFrame || !recorded_) {
        recorded_.reset();
        const std::optional<Target> to = target(name, ExportFormat::Gif);
        if (!to) {
            return false;
        }
        // Nothing is written before the last frame: a folder that cannot take
        // the file is said now, not after the whole turn.
        const QFileInfo folder(QFileInfo(to->path).absolutePath());
        if (!folder.isDir() || !folder.isWritable()) {
            failed(NotWrittenMessage(to->path));
            return false;
        }
        recorded_ = RecordedAnimation{{}, name, to->path};
    }
    imaging::Image image;
    Status status = imaging::MakeImage(picture, imaging::Depth::Palette8, Palette(), image);
    if (status) {
        status = recorded_->frames.Append(image);
    }
    if (!status) {
        failed(NotWrittenMessage(recorded_->path));
        return false;
    }
    return true;
}

void ExportCommands::finishRecording() {
    if (!recorded_) {
        return;
    }
    const RecordedAnimation recorded = std::move(*recorded_);
    recorded_.reset();
    beginBusy();
    // Decided again as it is written: the folder may have changed meanwhile.
    const std::optional<Target> to = target(recorded.name, ExportFormat::Gif);
    if (!to) {
        busy_ = 0;
        return;
    }
    if (!recorded.frames.Write(to->path)) {
        busy_ = 0;
        failed(NotWrittenMessage(to->path));
        return;
    }
    if (to->elsewhere) {
        sayWhere(to->path);
    }
    endBusy();
}

void ExportCommands::endRecording() {
    parts_.model.Animation.Recording = RecordingState::Off;
    recorded_.reset();
    // A recording still waiting for the rotation must not start it instead.
    if (parts_.model.View.AutoRotate == 1) {
        parts_.autoRotateClick();
    }
}

void ExportCommands::endRecordingEarly() {
    parts_.model.Animation.Recording = RecordingState::Off;
    if (!recorded_) {
        return;
    }
    const QString path = recorded_->path;
    recorded_.reset();
    parts_.dialogs.MsgBox(&parts_.window, NotFinishedMessage(path), forms::MsgButtons::Ok,
                          forms::MsgIcon::None, QString::fromLatin1(kProgramTitle));
}

void ExportCommands::EndRecordingForNewView() {
    if (parts_.model.Animation.Recording != RecordingState::On || !recorded_) {
        return;
    }
    // The rotation the recording turned stops first: the message is read over
    // a still picture.
    if (parts_.model.View.AutoRotate == 1) {
        parts_.autoRotateClick();
    }
    endRecordingEarly();
}

// --- The Export menu ----------------------------------------------------------------------

void ExportCommands::S_Gif_Click() {
    auto& a = parts_.model.Animation;
    beginBusy();
    const bool recording = a.Recording == RecordingState::On;
    // The first frame of a recording asks for the name; the later ones go to
    // the same file.
    const bool firstFrame = recording && a.FrameCount == 0;
    QString typed;
    if (!recording || firstFrame) {
        typed = parts_.dialogs.InputBox(&parts_.window, QString::fromLatin1(kFileNamePrompt),
                                        NameBoxTitle(ExportFormat::Gif), QString());
        a.FrameFileName = typed.toStdString();
    } else {
        typed = QString::fromStdString(a.FrameFileName);
    }
    if (typed.isEmpty() && recording) {
        endRecording();
    }
    const QString name = ApplyNameRule(typed, ExportFormat::Gif);
    if (!name.isEmpty()) {
        const QImage picture = SourcePicture(Source(recording));
        const bool ok =
            recording ? recordFrame(picture, name, firstFrame) : save(picture, name, Kind::Gif);
        if (!ok) {
            busy_ = 0;
            // Every later frame would fail the same way: one message is enough.
            if (recording) {
                endRecording();
            }
            return;
        }
    }
    endBusy();
}

void ExportCommands::S_AnGif_Click() {
    auto& a = parts_.model.Animation;
    // A recording under way gives way to the new one.
    endRecordingEarly();
    a.FrameCount = 0;
    a.Recording = RecordingState::On;
    parts_.autoRotateClick();
}

void ExportCommands::S_JPG_Click() {
    beginBusy();
    endRecordingEarly();
    const QString typed =
        parts_.dialogs.InputBox(&parts_.window, QString::fromLatin1(kFileNamePrompt),
                                NameBoxTitle(ExportFormat::Jpeg), QString());
    const QString name = ApplyNameRule(typed, ExportFormat::Jpeg);
    if (!name.isEmpty() && !save(SourcePicture(Source(false)), name, Kind::Jpeg)) {
        busy_ = 0;
        return;
    }
    endBusy();
}

void ExportCommands::S_bmp_Click() {
    beginBusy();
    const QString typed =
        parts_.dialogs.InputBox(&parts_.window, QString::fromLatin1(kFileNamePrompt),
                                NameBoxTitle(ExportFormat::Bmp), QString());
    const QString name = ApplyNameRule(typed, ExportFormat::Bmp);
    if (!name.isEmpty() && !save(SourcePicture(Source(false)), name, Kind::Bmp)) {
        busy_ = 0;
        return;
    }
    endBusy();
}

void ExportCommands::P_Sterio_Click() {
    SaveStereoPanelTest();
}

void ExportCommands::SaveStereoPanelTest() {
    wait_(0);
    // No prompt and no hourglass; a file that cannot be written says so.
    static_cast<void>(save(pairPanelPicture(), QString::fromLatin1(kPanelTestName), Kind::Gif));
}

// --- The auto-rotation tick ---------------------------------------------------------------

void ExportCommands::RecordingTick() {
    auto& a = parts_.model.Animation;
    if (a.Recording == RecordingState::Off) {
        return;
    }
    if (a.FrameCount >= kRecordingEndTick) {
        parts_.autoRotateClick();
        a.FrameCount = 0;
        a.Recording = RecordingState::Off;
        finishRecording();
        return;
    }
    if (a.FrameCount % 2 == 0) {
        S_Gif_Click();
    }
    ++a.FrameCount;
}

} // namespace lvx::viewer
