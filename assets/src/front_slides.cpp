#include "assets/front_slides.h"

#include <array>
#include <utility>

namespace lvx::assets {

namespace {

// A built-in molecule, or an amino acid the residue builder grows.
struct ViewerSlide {
    MoleculeKind Kind;
    TemplateId Template;
    const char* ResidueCode;
    double TurnDegrees;
};

constexpr ViewerSlide Built(TemplateId id, double turnDegrees) {
    return {MoleculeKind::Template, id, "", turnDegrees};
}

constexpr ViewerSlide Grown(const char* code, double turnDegrees) {
    return {MoleculeKind::Residue, TemplateId::Backbone, code, turnDegrees};
}

constexpr std::array<ViewerSlide, kFrontSlideCount> kProteinSlides{{
    Built(TemplateId::Alfa, 20),
    Grown("TRP", 30),
    Built(TemplateId::Beta, 70),
    Grown("PHE", 60),
    Built(TemplateId::Pbs, 40),
    Built(TemplateId::Dipeptide, 30),
    Grown("HIS", 45),
    Built(TemplateId::Apbs, 100),
    Grown("TYR", 0),
    Built(TemplateId::Alfb, 200),
}};

constexpr std::array<ViewerSlide, kFrontSlideCount> kDnaSlides{{
    Built(TemplateId::Dna3, 0),
    Built(TemplateId::A, 30),
    Built(TemplateId::S1Dna, 60),
    Built(TemplateId::BaseG, 0),
    Built(TemplateId::Dna3, 90),
    Built(TemplateId::NucleosideC, 20),
    Built(TemplateId::S2Dna, 120),
    Built(TemplateId::T, 40),
    Built(TemplateId::Deoxyribose, 0),
    Built(TemplateId::Dna3, 180),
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
    set.Molecule = slide.Kind == MoleculeKind::Template ? TemplateMolecule(slide.Template)
                                                        : ResidueMolecule(slide.ResidueCode);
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
