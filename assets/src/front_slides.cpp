#include "assets/front_slides.h"

#include <array>
#include <utility>

namespace lvx::assets {

namespace {

struct ViewerSlide {
    MoleculeKind Kind;
    const char* Name; // template name or residue code
    double TurnDegrees;
};

constexpr std::array<ViewerSlide, kFrontSlideCount> kProteinSlides{{
    {MoleculeKind::Template, "Alfa", 20},
    {MoleculeKind::Residue, "TRP", 30},
    {MoleculeKind::Template, "Beta", 70},
    {MoleculeKind::Residue, "PHE", 60},
    {MoleculeKind::Template, "Pbs", 40},
    {MoleculeKind::Template, "Dipeptide", 30},
    {MoleculeKind::Residue, "HIS", 45},
    {MoleculeKind::Template, "Apbs", 100},
    {MoleculeKind::Residue, "TYR", 0},
    {MoleculeKind::Template, "Alfb", 200},
}};

constexpr std::array<ViewerSlide, kFrontSlideCount> kDnaSlides{{
    {MoleculeKind::Template, "Dna3", 0},
    {MoleculeKind::Template, "A", 30},
    {MoleculeKind::Template, "S1Dna", 60},
    {MoleculeKind::Template, "BaseG", 0},
    {MoleculeKind::Template, "Dna3", 90},
    {MoleculeKind::Template, "NucleosideC", 20},
    {MoleculeKind::Template, "S2Dna", 120},
    {MoleculeKind::Template, "T", 40},
    {MoleculeKind::Template, "Deoxyribose", 0},
    {MoleculeKind::Template, "Dna3", 180},
}};

// The box shows a slide at a quarter of its size: thick bonds stay visible.
DisplaySetting slideDisplay(int zoomSteps) {
    DisplaySetting d = BallAndStick(4, 5);
    d.ZoomSteps = zoomSteps;
    return d;
}

// The fit fills only the middle half; the viewer's slides are enlarged by
// four steps of the size bar, about one and a half times.
constexpr int kViewerSlideZoomSteps = 4;
constexpr double kTurningStepDegrees = 36.0;

constexpr QSize kSlideSize{kFrontSlideSizePixels, kFrontSlideSizePixels};

} // namespace

FrameSet ViewerFrontSlide(ViewerSlideShow show, int index) {
    const auto& table = show == ViewerSlideShow::Protein ? kProteinSlides : kDnaSlides;
    const ViewerSlide& slide = table.at(static_cast<std::size_t>(index));
    FrameSet set;
    set.Molecule = {slide.Kind, slide.Name, false};
    set.Display = slideDisplay(kViewerSlideZoomSteps);
    set.Poses = AtAngles(TurnAxis::Y, {slide.TurnDegrees});
    set.SizePixels = kSlideSize;
    return set;
}

std::vector<QImage> ViewerFrontSlides(ViewerSlideShow show) {
    std::vector<QImage> slides;
    for (int k = 0; k < kFrontSlideCount; ++k) {
        slides.push_back(RenderFrame(ViewerFrontSlide(show, k), 0).Black);
    }
    return slides;
}

FrameSet TurningSlideSet(MoleculeSource molecule) {
    FrameSet set;
    set.Molecule = std::move(molecule);
    set.Display = slideDisplay(0);
    set.Poses = EqualSteps(TurnAxis::Y, kTurningStepDegrees, kFrontSlideCount);
    set.SizePixels = kSlideSize;
    return set;
}

std::vector<QImage> TurningSlides(MoleculeSource molecule) {
    return BlackImages(RenderFrames(TurningSlideSet(std::move(molecule))));
}

} // namespace lvx::assets
