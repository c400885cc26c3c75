#include "assets/picture_stores.h"

#include "lorvane/templates.h"
#include "store_parts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

namespace lvx::assets {

namespace {

// Nine frames make one full turn, so the nine frames a view shows while it
// turns (1 to 9, or 0 to 8) go once round in equal steps and the rest pose
// is the pose of a full turn.
constexpr double kTurnStepDegrees = 40.0;

// The pictures are 400 pixels wide: balls and bonds drawn to be seen at that
// size, the molecule enlarged from the fit that fills the middle half.
DisplaySetting storeDisplay(int zoomSteps, int ballSizePixels = 7) {
    DisplaySetting d = BallAndStick(3, ballSizePixels);
    d.ZoomSteps = zoomSteps;
    return d;
}

FrameSet turning(MoleculeSource molecule, DisplaySetting display, int count,
                 double startDegrees = 0.0, QSize size = {400, 400}) {
    FrameSet set;
    set.Molecule = std::move(molecule);
    set.Display = display;
    set.Poses = EqualSteps(TurnAxis::Y, kTurnStepDegrees, count, startDegrees);
    set.SizePixels = size;
    set.Variants = Backgrounds::BlackAndWhite;
    return set;
}

FrameSet still(MoleculeSource molecule, DisplaySetting display, QSize size = {400, 400}) {
    FrameSet set = turning(std::move(molecule), display, 1, 0.0, size);
    set.Poses = AtAngles(TurnAxis::Y, {0.0});
    return set;
}

// The text with every atom reflected through the picture's vertical plane
// (x negated): the mirror-image molecule.
std::string mirrored(std::string_view text) {
    constexpr std::size_t kStride = 55;
    constexpr std::size_t kXField = 30;
    constexpr std::size_t kFieldWidth = 8;
    std::string out(text);
    for (std::size_t at = 0; at + kXField + kFieldWidth <= out.size(); at += kStride) {
        const std::string field = out.substr(at + kXField, kFieldWidth);
        char buffer[kFieldWidth + 8];
        std::snprintf(buffer, sizeof buffer, "%8.3f", -std::stod(field));
        out.replace(at + kXField, kFieldWidth, buffer, kFieldWidth);
    }
    return out;
}

std::vector<FrameSet> builtInParts(StoreId id) {
    switch (id) {
    case StoreId::GenAmnCfr_IMGs:
        // The general amino acid as it is at pH 7: NH3+ and COO-.
        return {turning(TemplateMolecule(TemplateId::Generic), storeDisplay(5, 9), 11)};
    case StoreId::Peptide_Bond_IMGs: {
        // Frames 0 and 1 blink the peptide plane off and on; 2 to 11 turn
        // with the plane shown.
        DisplaySetting plain = storeDisplay(5);
        DisplaySetting planes = plain;
        planes.Planes = true;
        return {still(TemplateMolecule(TemplateId::Dipeptide), plain),
                still(TemplateMolecule(TemplateId::Dipeptide), planes),
                turning(TemplateMolecule(TemplateId::Dipeptide), planes, 10, kTurnStepDegrees)};
    }
    case StoreId::Alpha_Helix: {
        DisplaySetting d = storeDisplay(3, 5);
        d.HBonds = true;
        return {turning(TemplateMolecule(TemplateId::Alfa), d, 11)};
    }
    case StoreId::Beta_Strand_IMGs:
        return {turning(TemplateMolecule(TemplateId::Beta), storeDisplay(2, 6), 10)};
    case StoreId::Para_P_B_Strand_IMGs:
    case StoreId::Anti_P_B_Strand_IMGs: {
        const TemplateId sheet =
            id == StoreId::Para_P_B_Strand_IMGs ? TemplateId::Pbs : TemplateId::Apbs;
        DisplaySetting atoms = storeDisplay(3, 5);
        atoms.HBonds = true;
        atoms.HBondsBetweenStrandsOnly = true;
        DisplaySetting cartoon = atoms;
        cartoon.CaTrace = true;
        cartoon.Cartoon = true;
        return {turning(TemplateMolecule(sheet), atoms, 10),
                turning(TemplateMolecule(sheet), cartoon, 10)};
    }
    case StoreId::D_L_Anantiomers_IMGs: {
        const QSize size{304, 225};
        const std::string_view lForm = TplGeneric;
        return {still(TemplateMolecule(TemplateId::Generic), storeDisplay(4, 9), size),
                still(TextMolecule(mirrored(lForm)), storeDisplay(4, 9), size)};
    }
    default:
        return {};
    }
}

// The frames of a list of sets, one after the other.
class PartsMaker {
public:
    explicit PartsMaker(std::vector<FrameSet> parts) {
        for (FrameSet& set : parts) {
            renderers_.emplace_back(std::move(set));
        }
    }

    Frame Render(int index) {
        for (MoleculeFrames& part : renderers_) {
            if (index < part.Count()) {
                return part.Render(index);
            }
            index -= part.Count();
        }
        return {};
    }

private:
    std::vector<MoleculeFrames> renderers_;
};

} // namespace

std::optional<StoreId> StoreByName(std::string_view name) {
    const auto row = std::find_if(kStoreSpecs.begin(), kStoreSpecs.end(),
                                  [name](const StoreSpec& s) { return s.name == name; });
    if (row == kStoreSpecs.end()) {
        return std::nullopt;
    }
    return row->id;
}

std::vector<FrameSet> StoreParts(StoreId id) {
    const StoreSpec& entry = SpecOf(id);
    switch (entry.kind) {
    case StoreKind::AminoAcid:
        return {turning(ResidueMolecule(entry.residue), storeDisplay(4), entry.frames)};
    case StoreKind::BuiltIn:
        return builtInParts(id);
    case StoreKind::Schematic:
        return SchematicStoreParts(id);
    }
    return {};
}

FrameMaker MakeStoreFrames(StoreId id) {
    auto maker = std::make_shared<PartsMaker>(StoreParts(id));
    return [maker](int index) { return maker->Render(index); };
}

// Deflating at the fastest level packs these pictures nearly as small as the
// best level does, in half the time.
constexpr int kPackLevel = 1;

PackedImage::PackedImage(const QImage& image)
    : size_(image.size()), format_(image.format()), bytesPerLine_(image.bytesPerLine()),
      colours_(image.colorTable()) {
    if (!image.isNull()) {
        bits_ =
            qCompress(image.constBits(), static_cast<qsizetype>(image.sizeInBytes()), kPackLevel);
        // The deflated bytes come in a buffer of the picture's own size.
        bits_.squeeze();
    }
}

QImage PackedImage::Unpacked() const {
    if (bits_.isEmpty()) {
        return {};
    }
    const QByteArray bits = qUncompress(bits_);
    QImage image(size_, format_);
    if (image.bytesPerLine() != bytesPerLine_ || image.sizeInBytes() != bits.size()) {
        return {};
    }
    std::memcpy(image.bits(), bits.constData(), static_cast<std::size_t>(bits.size()));
    image.setColorTable(colours_);
    return image;
}

PictureStore::PictureStore(StoreId id, FrameMakerFactory factory, Making making)
    : id_(id), factory_(std::move(factory)), making_(making),
      frames_(static_cast<std::size_t>(SpecOf(id).frames)) {}

void PictureStore::make(std::size_t k) {
    if (!maker_) {
        maker_ = factory_(id_);
    }
    const Frame made = maker_(static_cast<int>(k));
    frames_[k] = PackedFrame{PackedImage(made.Black), PackedImage(made.White)};
    ++madeCount_;
    if (Complete()) {
        // Every frame is kept: the molecules and pictures they were drawn
        // from are needed no more.
        maker_ = nullptr;
    }
}

const PictureStore::PackedFrame* PictureStore::frame(int k) {
    if (k < 0 || k >= Count()) {
        return nullptr;
    }
    const auto at = static_cast<std::size_t>(k);
    if (!frames_[at]) {
        if (making_ == Making::WholeStore) {
            for (std::size_t j = 0; j < frames_.size(); ++j) {
                if (!frames_[j]) {
                    make(j);
                }
            }
        } else {
            make(at);
        }
    }
    return &*frames_[at];
}

QImage PictureStore::ImageA(int k) {
    const PackedFrame* f = frame(k);
    return f != nullptr ? f->Black.Unpacked() : QImage();
}

QImage PictureStore::ImageB(int k) {
    const PackedFrame* f = frame(k);
    return f != nullptr ? f->White.Unpacked() : QImage();
}

bool PictureStore::IsMade(int k) const {
    return k >= 0 && k < Count() && frames_[static_cast<std::size_t>(k)].has_value();
}

void PictureStore::MakeNext() {
    const auto next = std::find_if(frames_.begin(), frames_.end(),
                                   [](const std::optional<PackedFrame>& f) { return !f; });
    if (next != frames_.end()) {
        make(static_cast<std::size_t>(next - frames_.begin()));
    }
}

qsizetype PictureStore::PackedBytes() const {
    qsizetype bytes = 0;
    for (const std::optional<PackedFrame>& f : frames_) {
        if (f) {
            bytes += f->Black.PackedBytes() + f->White.PackedBytes();
        }
    }
    return bytes;
}

PictureStores::PictureStores(Making making)
    : PictureStores([](StoreId id) { return MakeStoreFrames(id); }, making) {}

PictureStores::PictureStores(FrameMakerFactory factory, Making making) : making_(making) {
    stores_.reserve(kStoreCount);
    const Making each = making == Making::RestWhenIdle ? Making::PerFrame : making;
    for (const StoreSpec& entry : kStoreSpecs) {
        stores_.emplace_back(entry.id, factory, each);
    }
    // A zero interval fires once the events waiting have been handled: one
    // frame (a few milliseconds) at a time, so input is never kept waiting.
    idle_.setInterval(0);
    QObject::connect(&idle_, &QTimer::timeout, [this] { makeOneWhenIdle(); });
}

QImage PictureStores::Image(StoreId id, int k, bool white) {
    PictureStore& store = Store(id);
    QImage image = store.Image(k, white);
    if (making_ == Making::RestWhenIdle && store.MadeCount() > 0 && !store.Complete() &&
        std::find(pending_.begin(), pending_.end(), id) == pending_.end()) {
        pending_.push_back(id);
        idle_.start();
    }
    return image;
}

void PictureStores::makeOneWhenIdle() {
    while (!pending_.empty() && Store(pending_.front()).Complete()) {
        pending_.erase(pending_.begin());
    }
    if (pending_.empty()) {
        idle_.stop();
        return;
    }
    Store(pending_.front()).MakeNext();
}

} // namespace lvx::assets
