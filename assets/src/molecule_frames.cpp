#include "assets/molecule_frames.h"

#include "lorvane/blank_canvas.h"
#include "lorvane/builder.h"
#include "lorvane/host.h"
#include "lorvane/model.h"
#include "lorvane/parse.h"
#include "lorvane/styled_render.h"
#include "lorvane/templates.h"
#include "lorvane/transform.h"
#include "lorvane/view_control.h"
#include "lvxplatform/raster_canvas.h"
#include "schematic_canvas.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lvx::assets {

namespace {

std::int16_t flag(bool on) {
    return on ? 1 : 0;
}

void applyDisplay(MoleculeModel& m, const DisplaySetting& d) {
    SetStyleFlags(m.Flags, {.BallsOn = flag(d.Balls),
                            .CaTraceOn = flag(d.CaTrace),
                            .RibbonOn = flag(d.Ribbon),
                            .CartoonOn = flag(d.Cartoon),
                            .PlanesOn = flag(d.Planes)});
    m.Flags.HBondsOn = flag(d.HBonds);
    m.Flags.LabelsOn = flag(d.Labels);
    m.Display.LineWidth = static_cast<std::int16_t>(d.LineWidthPixels);
    m.Display.BallSize = static_cast<std::int16_t>(d.BallSizePixels);
}

// The size bar's steps, one at a time, as the viewer zooms; a style's points
// go with the atoms.
void zoomSteps(MoleculeModel& m, ViewHost& host, int steps, StyledMolecule* style) {
    const double step = steps < 0 ? -1.0 : 1.0;
    for (int k = 0; k < std::abs(steps); ++k) {
        m.View.SizeValue = step;
        m.View.SizePrev = step;
        ZoomMolecule(m, host);
        if (style != nullptr) {
            TransformStyledPoints(m, *style);
        }
    }
}

// Each atom's strand, by atom index: the lowest index of the piece of the
// molecule its covalent bonds reach.
std::vector<int> strandOfEachAtom(const MoleculeModel& m) {
    const auto count = static_cast<std::size_t>(AtomLoopBound(m.Atoms));
    std::vector<std::size_t> parent(count + 1);
    for (std::size_t i = 0; i <= count; ++i) {
        parent[i] = i;
    }
    auto root = [&parent](std::size_t i) {
        while (parent[i] != i) {
            i = parent[i];
        }
        return i;
    };
    for (int k = 1; k <= m.Bonds.BondCount; ++k) {
        const auto a = static_cast<std::size_t>(m.Bonds.BondA[k]);
        const auto b = static_cast<std::size_t>(m.Bonds.BondB[k]);
        if (a >= 1 && a <= count && b >= 1 && b <= count) {
            const std::size_t ra = root(a);
            const std::size_t rb = root(b);
            parent[std::max(ra, rb)] = std::min(ra, rb);
        }
    }
    std::vector<int> strand(count + 1);
    for (std::size_t i = 0; i <= count; ++i) {
        strand[i] = static_cast<int>(root(i));
    }
    return strand;
}

// Keeps, in their order, the hydrogen bonds that join two strands.
void keepHBondsBetweenStrands(MoleculeModel& m) {
    const std::vector<int> strand = strandOfEachAtom(m);
    const auto strandOf = [&strand](int atom) {
        return atom >= 0 && static_cast<std::size_t>(atom) < strand.size()
                   ? strand[static_cast<std::size_t>(atom)]
                   : -1;
    };
    HBondList& h = m.HBonds;
    std::int16_t kept = 0;
    for (int k = 1; k <= h.HBondCount; ++k) {
        const std::int16_t a = h.HBondA[k];
        const std::int16_t b = h.HBondB[k];
        if (strandOf(a) != strandOf(b)) {
            ++kept;
            h.HBondA[kept] = a;
            h.HBondB[kept] = b;
        }
    }
    for (int k = kept + 1; k <= h.HBondCount; ++k) {
        h.HBondA[k] = 0;
        h.HBondB[k] = 0;
    }
    h.HBondCount = kept;
}

void setAxis(ViewTransform& v, TurnAxis axis) {
    v.AxisX = flag(axis == TurnAxis::X);
    v.AxisY = flag(axis == TurnAxis::Y);
    v.AxisZ = flag(axis == TurnAxis::Z);
}

} // namespace

MoleculeSource TemplateMolecule(TemplateId id) {
    MoleculeSource source;
    source.Kind = MoleculeKind::Template;
    source.Template = id;
    return source;
}

MoleculeSource ResidueMolecule(std::string_view code) {
    MoleculeSource source;
    source.Kind = MoleculeKind::Residue;
    source.Value = std::string(code);
    return source;
}

MoleculeSource TextMolecule(std::string_view text) {
    MoleculeSource source;
    source.Value = std::string(text);
    return source;
}

MoleculeSource SchematicMolecule(const SchematicModel& model) {
    MoleculeSource source = TextMolecule(AtomRecords(model));
    source.Style = StyleOf(model);
    return source;
}

DisplaySetting Wireframe() {
    DisplaySetting d;
    d.Balls = false;
    d.LineWidthPixels = 1;
    return d;
}

DisplaySetting Sticks() {
    DisplaySetting d;
    d.Balls = false;
    d.LineWidthPixels = 3;
    return d;
}

DisplaySetting BallAndStick(int lineWidthPixels, int ballSizePixels) {
    DisplaySetting d;
    d.Balls = true;
    d.LineWidthPixels = lineWidthPixels;
    d.BallSizePixels = ballSizePixels;
    return d;
}

PoseList EqualSteps(TurnAxis axis, double stepDegrees, int count, double startDegrees) {
    PoseList poses{axis, {}};
    for (int k = 0; k < count; ++k) {
        poses.AnglesDegrees.push_back(startDegrees + stepDegrees * k);
    }
    return poses;
}

PoseList AtAngles(TurnAxis axis, std::vector<double> anglesDegrees) {
    return {axis, std::move(anglesDegrees)};
}

// The model, the canvas its frames are drawn on and the view coordinates of
// the loaded, zoomed pose. The engine's styles draw on the raster canvas
// through the host; a styled molecule's frames are drawn on the schematic
// canvas, and the host's drawing on the way to the loaded pose is discarded.
struct MoleculeFrames::Scene {
    Scene(QSize size, bool styled)
        : raster(styled ? nullptr : std::make_unique<RasterCanvas>(size.width(), size.height())),
          schematic(styled ? std::make_unique<detail::SchematicCanvas>(size.width(), size.height())
                           : nullptr),
          discarding(size.width(), size.height()),
          host(raster ? static_cast<Canvas&>(*raster) : static_cast<Canvas&>(discarding)) {}

    // Its tables hold this molecule's atoms only: a few kilobytes.
    MoleculeModel model;
    std::unique_ptr<RasterCanvas> raster;
    std::unique_ptr<detail::SchematicCanvas> schematic;
    // Takes what the load and zoom routines draw on their way to the loaded
    // pose of a styled molecule.
    BlankCanvas discarding;
    CanvasHost host;
    std::vector<Point3> loadedPose;
    // The style with its points in the loaded, zoomed pose.
    StyledMolecule loadedStyle;
};

MoleculeFrames::MoleculeFrames(FrameSet set) : set_(std::move(set)) {}
MoleculeFrames::~MoleculeFrames() = default;
MoleculeFrames::MoleculeFrames(MoleculeFrames&&) noexcept = default;
MoleculeFrames& MoleculeFrames::operator=(MoleculeFrames&&) noexcept = default;

int MoleculeFrames::Count() const {
    return static_cast<int>(set_.Poses.AnglesDegrees.size());
}

void MoleculeFrames::Load() {
    const MoleculeSource& source = set_.Molecule;
    scene_ = std::make_unique<Scene>(set_.SizePixels, source.Style.has_value());
    MoleculeModel& m = scene_->model;
    ViewHost& host = scene_->host;
    StoreTemplates(m.Templates);
    m.View.HalfWidth = static_cast<std::int16_t>(set_.SizePixels.width() / 2);
    m.View.HalfHeight = static_cast<std::int16_t>(set_.SizePixels.height() / 2);
    applyDisplay(m, set_.Display);
    m.Flags.DnaRule = flag(set_.Molecule.DnaRule);
    host.Picture1().SetBackColour(kBlack);
    m.Flags.MolReady = 1;
    switch (source.Kind) {
    case MoleculeKind::Template:
        m.Text.MolText = std::string(TemplateText(m.Templates, source.Template));
        LoadMolecule(m, host);
        break;
    case MoleculeKind::Residue:
        m.Text.MolText = std::string(TplBackbone);
        LoadMolecule(m, host);
        BuildResidue(m, host, source.Value);
        break;
    case MoleculeKind::Text:
        m.Text.MolText = source.Value;
        LoadMolecule(m, host);
        break;
    }
    if (set_.Display.HBondsBetweenStrandsOnly) {
        keepHBondsBetweenStrands(m);
    }
    StyledMolecule* style = nullptr;
    if (source.Style) {
        scene_->loadedStyle = *source.Style;
        style = &scene_->loadedStyle;
    }
    zoomSteps(m, host, set_.Display.ZoomSteps, style);
    const AtomTable& a = m.Atoms;
    scene_->loadedPose.clear();
    for (int i = 1; i <= a.AtomCount; ++i) {
        scene_->loadedPose.push_back({a.ViewX[i], a.ViewY[i], a.ViewZ[i]});
    }
}

Frame MoleculeFrames::Render(int index) {
    if (index < 0 || index >= Count()) {
        return {};
    }
    if (!scene_) {
        Load();
    }
    MoleculeModel& m = scene_->model;
    AtomTable& a = m.Atoms;
    for (int i = 1; i <= a.AtomCount; ++i) {
        const Point3& p = scene_->loadedPose[static_cast<std::size_t>(i - 1)];
        a.ViewX[i] = p.X;
        a.ViewY[i] = p.Y;
        a.ViewZ[i] = p.Z;
    }
    setAxis(m.View, set_.Poses.Axis);
    m.View.RotAngle = set_.Poses.AnglesDegrees[static_cast<std::size_t>(index)];
    const bool both = set_.Variants == Backgrounds::BlackAndWhite;
    Frame frame;
    if (scene_->schematic) {
        StyledMolecule style = scene_->loadedStyle;
        TurnView(m);
        TransformStyledPoints(m, style);
        ProjectView(m);
        detail::SchematicCanvas& canvas = *scene_->schematic;
        canvas.SetBackColour(kBlack);
        DrawStyledMolecule(m, style, canvas);
        frame.Black = canvas.Image().copy();
        if (both) {
            canvas.SetBackColour(kWhite);
            DrawStyledMolecule(m, style, canvas);
            frame.White = canvas.Image().copy();
        }
        return frame;
    }
    RasterCanvas& canvas = *scene_->raster;
    canvas.SetBackColour(kBlack);
    RotateMolecule(m, scene_->host);
    frame.Black = canvas.Image().copy();
    if (both) {
        // The same pose drawn again: only the back colour and the labels change.
        const OleColour labels = m.Colours.LabelColour;
        m.Colours.LabelColour = kBlack;
        canvas.SetBackColour(kWhite);
        ProjectAndDraw(m, scene_->host);
        frame.White = canvas.Image().copy();
        m.Colours.LabelColour = labels;
        canvas.SetBackColour(kBlack);
    }
    return frame;
}

const MoleculeModel* MoleculeFrames::Model() const {
    return scene_ ? &scene_->model : nullptr;
}

std::vector<Frame> MoleculeFrames::RenderAll() {
    std::vector<Frame> frames;
    frames.reserve(static_cast<std::size_t>(Count()));
    for (int k = 0; k < Count(); ++k) {
        frames.push_back(Render(k));
    }
    return frames;
}

std::vector<Frame> RenderFrames(const FrameSet& set) {
    return MoleculeFrames(set).RenderAll();
}

Frame RenderFrame(const FrameSet& set, int index) {
    return MoleculeFrames(set).Render(index);
}

std::vector<QImage> BlackImages(const std::vector<Frame>& frames) {
    std::vector<QImage> images;
    images.reserve(frames.size());
    std::transform(frames.begin(), frames.end(), std::back_inserter(images),
                   [](const Frame& f) { return f.Black; });
    return images;
}

} // namespace lvx::assets
