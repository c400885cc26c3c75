#include "assets/front_slides.h"

#include "lorvane/templates.h"

#include <gtest/gtest.h>

namespace lvx::assets {
namespace {

int litPixels(const QImage& image) {
    int lit = 0;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            lit += (image.pixel(x, y) & 0xFFFFFF) != 0 ? 1 : 0;
        }
    }
    return lit;
}

TEST(ViewerFrontSlides, TenDrawnMoleculesPerShowEachItsOwn) {
    const std::vector<QImage> protein = ViewerFrontSlides(ViewerSlideShow::Protein);
    const std::vector<QImage> dna = ViewerFrontSlides(ViewerSlideShow::Dna);
    ASSERT_EQ(protein.size(), std::size_t{kFrontSlideCount});
    ASSERT_EQ(dna.size(), std::size_t{kFrontSlideCount});
    for (int i = 0; i < kFrontSlideCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(protein[i].size(), QSize(kFrontSlideSizePixels, kFrontSlideSizePixels));
        EXPECT_EQ(dna[i].size(), QSize(kFrontSlideSizePixels, kFrontSlideSizePixels));
        EXPECT_GT(litPixels(protein[i]), 80);
        EXPECT_GT(litPixels(dna[i]), 80);
        EXPECT_NE(protein[i], dna[i]);
        if (i > 0) {
            EXPECT_NE(protein[i], protein[i - 1]);
            EXPECT_NE(dna[i], dna[i - 1]);
        }
    }
}

TEST(ViewerFrontSlides, EachSlideIsOneEnlargedPoseOfItsMolecule) {
    const FrameSet set = ViewerFrontSlide(ViewerSlideShow::Protein, 1);
    EXPECT_EQ(set.Molecule.Kind, MoleculeKind::Residue);
    EXPECT_EQ(set.Molecule.Value, "TRP");
    EXPECT_EQ(set.Poses.AnglesDegrees, std::vector<double>{30.0});
    EXPECT_GT(set.Display.ZoomSteps, 0);
    EXPECT_EQ(RenderFrame(set, 0).Black, ViewerFrontSlides(ViewerSlideShow::Protein)[1]);
}

TEST(TurningSlides, ProteinSlidesAreTurningEngineDrawings) {
    const std::vector<QImage> slides = TurningSlides(TextMolecule(TplDipeptide));
    ASSERT_EQ(slides.size(), std::size_t{kFrontSlideCount});
    for (std::size_t k = 0; k < slides.size(); ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(slides[k].size(), QSize(kFrontSlideSizePixels, kFrontSlideSizePixels));
        EXPECT_GT(litPixels(slides[k]), 50);
        if (k > 0) {
            EXPECT_NE(slides[k], slides[k - 1]);
        }
    }
}

TEST(TurningSlides, TenPosesThirtySixDegreesApartAboutTheVerticalAxis) {
    const FrameSet set = TurningSlideSet(TemplateMolecule(TemplateId::Alfa));
    EXPECT_EQ(set.Poses.Axis, TurnAxis::Y);
    ASSERT_EQ(set.Poses.AnglesDegrees.size(), std::size_t{kFrontSlideCount});
    for (int k = 0; k < kFrontSlideCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_DOUBLE_EQ(set.Poses.AnglesDegrees[static_cast<std::size_t>(k)], 36.0 * k);
    }
    // A full turn comes back to the first pose.
    FrameSet round = set;
    round.Poses = AtAngles(TurnAxis::Y, {0.0, 360.0});
    const std::vector<Frame> frames = RenderFrames(round);
    EXPECT_EQ(frames[0].Black, frames[1].Black);
}

} // namespace
} // namespace lvx::assets
