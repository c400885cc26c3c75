#include "assets/molecule_frames.h"

#include "lorvane/builder.h"
#include "lorvane/host.h"
#include "lorvane/model.h"
#include "lorvane/parse.h"
#include "lorvane/templates.h"
#include "lorvane/transform.h"
#include "lorvane/view_control.h"
#include "lvxplatform/raster_canvas.h"
#include "schematic_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace lvx::assets {

namespace {

constexpr OleColour kBlack = rgbColour(0, 0, 0);
constexpr OleColour kWhite = rgbColour(255, 255, 255);

std::int16_t flag(bool on) {
    return on ? 1 : 0;
}

void applyDisplay(MoleculeModel& m, const DisplaySetting& d) {
    m.Flags.BallsOn = flag(d.Balls);
    m.Flags.CaTraceOn = flag(d.CaTrace);
    m.Flags.RibbonOn = flag(d.Ribbon);
    m.Flags.CartoonOn = flag(d.Cartoon);
    m.Flags.PlanesOn = flag(d.Planes);
    m.Flags.HBondsOn = flag(d.HBonds);
    m.Flags.LabelsOn = flag(d.Labels);
    m.Display.LineWidth = static_cast<std::int16_t>(d.LineWidthPixels);
    m.Display.BallSize = static_cast<std::int16_t>(d.BallSizePixels);
}

// The size bar's steps, one at a time, as the viewer zooms.
void zoomSteps(MoleculeModel& m, ViewHost& host, int steps) {
    const double step = steps < 0 ? -1.0 : 1.0;
    for (int k = 0; k < std::abs(steps); ++k) {
        m.View.SizeValue = step;
        m.View.SizePrev = step;
        ZoomMolecule(m, host);
    }
}

// The turn and scale that took the loaded records to the current view
// coordinates, found by superposing the two, and the engine's fit after it.
detail::SchematicProjection projectionOf(const MoleculeModel& m) {
    const AtomTable& a = m.Atoms;
    std::vector<Point3> model;
    std::vector<Point3> view;
    for (int i = 1; i <= a.AtomCount; ++i) {
        model.push_back({a.ModelX[i], a.ModelY[i], a.ModelZ[i]});
        view.push_back({a.ViewX[i], a.ViewY[i], a.ViewZ[i]});
    }
    auto spread = [](const std::vector<Point3>& points) {
        Point3 c;
        for (const Point3& p : points) {
            c = c + p;
        }
        c = (1.0 / static_cast<double>(points.size())) * c;
        double sum = 0.0;
        for (const Point3& p : points) {
            sum += geom::dot(p - c, p - c);
        }
        return std::sqrt(sum);
    };
    detail::SchematicProjection projection;
    const double modelSpread = model.empty() ? 0.0 : spread(model);
    projection.Scale = modelSpread > 0.0 ? spread(view) / modelSpread : 1.0;
    for (Point3& p : model) {
        p = projection.Scale * p;
    }
    if (model.size() >= 3) {
        projection.Turn = geom::superpose(model, view);
    }
    projection.ViewCentre = {m.Ext.MinX, m.Ext.MinY, m.Ext.MinZ};
    projection.PixelsPerViewUnit = m.View.FitScale * m.View.HalfWidth;
    projection.HalfWidth = m.View.HalfWidth;
    projection.HalfHeight = m.View.HalfHeight;
    return projection;
}

void setAxis(ViewTransform& v, TurnAxis axis) {
    v.AxisX = flag(axis == TurnAxis::X);
    v.AxisY = flag(axis == TurnAxis::Y);
    v.AxisZ = flag(axis == TurnAxis::Z);
}

} // namespace

MoleculeSource TemplateMolecule(std::string_view name) {
    return {MoleculeKind::Template, std::string(name), false, std::nullopt};
}

MoleculeSource ResidueMolecule(std::string_view code) {
    return {MoleculeKind::Residue, std::string(code), false, std::nullopt};
}

MoleculeSource TextMolecule(std::string_view text) {
    return {MoleculeKind::Text, std::string(text), false, std::nullopt};
}

MoleculeSource SchematicMolecule(SchematicModel model) {
    std::string records = AtomRecords(model);
    return {MoleculeKind::Text, std::move(records), false, std::move(model)};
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

// The model, its picture and the view coordinates of the loaded, zoomed pose.
struct MoleculeFrames::Scene {
    explicit Scene(QSize size) : canvas(size.width(), size.height()), host(canvas) {}

    // The model holds the full atom table: too large for the stack.
    std::unique_ptr<MoleculeModel> model = std::make_unique<MoleculeModel>();
    RasterCanvas canvas;
    CanvasHost host;
    std::vector<Point3> loadedPose;
};

MoleculeFrames::MoleculeFrames(FrameSet set) : set_(std::move(set)) {}
MoleculeFrames::~MoleculeFrames() = default;
MoleculeFrames::MoleculeFrames(MoleculeFrames&&) noexcept = default;
MoleculeFrames& MoleculeFrames::operator=(MoleculeFrames&&) noexcept = default;

int MoleculeFrames::Count() const {
    return static_cast<int>(set_.Poses.AnglesDegrees.size());
}

void MoleculeFrames::Load() {
    scene_ = std::make_unique<Scene>(set_.SizePixels);
    MoleculeModel& m = *scene_->model;
    ViewHost& host = scene_->host;
    StoreTemplates(m.Templates);
    m.View.HalfWidth = static_cast<std::int16_t>(set_.SizePixels.width() / 2);
    m.View.HalfHeight = static_cast<std::int16_t>(set_.SizePixels.height() / 2);
    applyDisplay(m, set_.Display);
    m.Flags.DnaRule = flag(set_.Molecule.DnaRule);
    scene_->canvas.SetBackColour(kBlack);
    m.Flags.MolReady = 1;
    const MoleculeSource& source = set_.Molecule;
    switch (source.Kind) {
    case MoleculeKind::Template:
        m.Text.MolText = std::string(FindTemplate(m.Templates, source.Value));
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
    zoomSteps(m, host, set_.Display.ZoomSteps);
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
    MoleculeModel& m = *scene_->model;
    RasterCanvas& canvas = scene_->canvas;
    AtomTable& a = m.Atoms;
    for (int i = 1; i <= a.AtomCount; ++i) {
        const Point3& p = scene_->loadedPose[static_cast<std::size_t>(i - 1)];
        a.ViewX[i] = p.X;
        a.ViewY[i] = p.Y;
        a.ViewZ[i] = p.Z;
    }
    setAxis(m.View, set_.Poses.Axis);
    m.View.RotAngle = set_.Poses.AnglesDegrees[static_cast<std::size_t>(index)];
    canvas.SetBackColour(kBlack);
    RotateMolecule(m, scene_->host);
    Frame frame;
    if (set_.Molecule.Schematic) {
        const detail::SchematicProjection projection = projectionOf(m);
        frame.Black =
            detail::PaintSchematic(*set_.Molecule.Schematic, projection, set_.SizePixels, false);
        if (set_.Variants == Backgrounds::BlackAndWhite) {
            frame.White =
                detail::PaintSchematic(*set_.Molecule.Schematic, projection, set_.SizePixels, true);
        }
        return frame;
    }
    frame.Black = canvas.Image().copy();
    if (set_.Variants == Backgrounds::BlackAndWhite) {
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
