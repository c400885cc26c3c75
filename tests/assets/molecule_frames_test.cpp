#include "assets/molecule_frames.h"

#include "lorvane/templates.h"

#include <QColor>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace lvx::assets {
namespace {

constexpr QRgb kBlackPixel = 0xFF000000;
constexpr QRgb kWhitePixel = 0xFFFFFFFF;

int countUnlike(const QImage& image, QRgb background) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += image.pixel(x, y) != background ? 1 : 0;
        }
    }
    return n;
}

FrameSet dipeptideSet(Backgrounds variants) {
    FrameSet set;
    set.Molecule = TemplateMolecule(TemplateId::Dipeptide);
    set.Display = BallAndStick(3, 4);
    set.Poses = EqualSteps(TurnAxis::Y, 30.0, 6);
    set.SizePixels = QSize(200, 160);
    set.Variants = variants;
    return set;
}

TEST(MoleculeFrames, GivesOneFrameOfTheSizeAskedForPerPose) {
    struct Case {
        const char* name;
        FrameSet set;
        int frames;
    };
    FrameSet residue = dipeptideSet(Backgrounds::BlackAndWhite);
    residue.Molecule = ResidueMolecule("TRP");
    residue.Poses = AtAngles(TurnAxis::X, {0.0, 45.0, 90.0});
    residue.SizePixels = QSize(120, 120);
    FrameSet text = dipeptideSet(Backgrounds::BlackOnly);
    text.Molecule = TextMolecule(TplBaseG);
    text.Poses = EqualSteps(TurnAxis::Z, 10.0, 1);
    text.SizePixels = QSize(64, 48);
    const Case cases[] = {
        {"template", dipeptideSet(Backgrounds::BlackAndWhite), 6},
        {"residue", residue, 3},
        {"text", text, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Frame> frames = RenderFrames(c.set);
        ASSERT_EQ(static_cast<int>(frames.size()), c.frames);
        for (const Frame& f : frames) {
            EXPECT_EQ(f.Black.size(), c.set.SizePixels);
            EXPECT_GT(countUnlike(f.Black, kBlackPixel), 50);
            if (c.set.Variants == Backgrounds::BlackAndWhite) {
                EXPECT_EQ(f.White.size(), c.set.SizePixels);
            } else {
                EXPECT_TRUE(f.White.isNull());
            }
        }
    }
}

TEST(MoleculeFrames, WhiteVariantShowsTheMoleculeWhereTheBlackOneDoes) {
    const std::vector<Frame> frames = RenderFrames(dipeptideSet(Backgrounds::BlackAndWhite));
    for (std::size_t k = 0; k < frames.size(); ++k) {
        SCOPED_TRACE(k);
        const QImage& black = frames[k].Black;
        const QImage& white = frames[k].White;
        int coloured = 0;
        int moved = 0;
        int strange = 0;
        for (int y = 0; y < black.height(); ++y) {
            for (int x = 0; x < black.width(); ++x) {
                const QRgb b = black.pixel(x, y);
                const QRgb w = white.pixel(x, y);
                // Coloured atoms and bonds look the same on either background.
                if (b != kBlackPixel && b != kWhitePixel) {
                    ++coloured;
                    moved += w != b ? 1 : 0;
                }
                // On white only black outlines and hydrogen lines are added.
                if (w != kWhitePixel && w != b && w != kBlackPixel) {
                    ++strange;
                }
            }
        }
        EXPECT_GT(coloured, 200);
        EXPECT_EQ(moved, 0);
        EXPECT_EQ(strange, 0);
    }
}

TEST(MoleculeFrames, ConsecutiveFramesShowTheMoleculeTurning) {
    const std::vector<Frame> frames = RenderFrames(dipeptideSet(Backgrounds::BlackAndWhite));
    for (std::size_t k = 1; k < frames.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NE(frames[k].Black, frames[k - 1].Black);
        EXPECT_NE(frames[k].White, frames[k - 1].White);
    }
}

TEST(MoleculeFrames, AFrameRenderedAloneEqualsTheSameFrameOfAFullRun) {
    const FrameSet set = dipeptideSet(Backgrounds::BlackAndWhite);
    const std::vector<Frame> all = RenderFrames(set);
    for (int k : {0, 3, 5}) {
        SCOPED_TRACE(k);
        const Frame alone = RenderFrame(set, k);
        EXPECT_EQ(alone.Black, all[static_cast<std::size_t>(k)].Black);
        EXPECT_EQ(alone.White, all[static_cast<std::size_t>(k)].White);
    }
    // Out of order through one renderer, as a lazy store asks.
    MoleculeFrames renderer(set);
    EXPECT_EQ(renderer.Count(), 6);
    EXPECT_EQ(renderer.Render(4).Black, all[4].Black);
    EXPECT_EQ(renderer.Render(1).White, all[1].White);
    EXPECT_EQ(renderer.Render(4).Black, all[4].Black);
}

TEST(MoleculeFrames, IndexOutOfRangeGivesNullImages) {
    MoleculeFrames renderer(dipeptideSet(Backgrounds::BlackAndWhite));
    for (int k : {-1, 6, 100}) {
        SCOPED_TRACE(k);
        const Frame f = renderer.Render(k);
        EXPECT_TRUE(f.Black.isNull());
        EXPECT_TRUE(f.White.isNull());
    }
}

TEST(MoleculeFrames, MoleculeIsCentredInThePicture) {
    FrameSet set = dipeptideSet(Backgrounds::BlackOnly);
    set.SizePixels = QSize(300, 200);
    const QImage image = RenderFrame(set, 0).Black;
    long sumX = 0;
    long sumY = 0;
    long n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != kBlackPixel) {
                sumX += x;
                sumY += y;
                ++n;
            }
        }
    }
    ASSERT_GT(n, 0);
    EXPECT_NEAR(static_cast<double>(sumX) / n, 150.0, 30.0);
    EXPECT_NEAR(static_cast<double>(sumY) / n, 100.0, 20.0);
}

// Width of the columns that hold any drawing.
int drawnWidth(const QImage& image) {
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != kBlackPixel) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return right - left + 1;
}

TEST(MoleculeFrames, ZoomEnlargesTheMolecule) {
    FrameSet small = dipeptideSet(Backgrounds::BlackOnly);
    small.Display = Wireframe();
    FrameSet large = small;
    large.Display.ZoomSteps = 4;
    FrameSet smaller = small;
    smaller.Display.ZoomSteps = -2;
    const int smallWidth = drawnWidth(RenderFrame(small, 0).Black);
    EXPECT_NEAR(drawnWidth(RenderFrame(large, 0).Black), smallWidth * 1.1 * 1.1 * 1.1 * 1.1, 3.0);
    EXPECT_NEAR(drawnWidth(RenderFrame(smaller, 0).Black), smallWidth * 0.9 * 0.9, 3.0);
}

TEST(MoleculeFrames, DisplaySettingChangesThePicture) {
    const FrameSet balls = dipeptideSet(Backgrounds::BlackOnly);
    FrameSet wire = balls;
    wire.Display = Wireframe();
    FrameSet sticks = balls;
    sticks.Display = Sticks();
    FrameSet labelled = wire;
    labelled.Display.Labels = true;
    const int ballPixels = countUnlike(RenderFrame(balls, 0).Black, kBlackPixel);
    const int wirePixels = countUnlike(RenderFrame(wire, 0).Black, kBlackPixel);
    const int stickPixels = countUnlike(RenderFrame(sticks, 0).Black, kBlackPixel);
    const int labelPixels = countUnlike(RenderFrame(labelled, 0).Black, kBlackPixel);
    EXPECT_GT(wirePixels, 0);
    EXPECT_GT(stickPixels, wirePixels);
    EXPECT_GT(ballPixels, stickPixels);
    EXPECT_GT(labelPixels, wirePixels);
}

TEST(MoleculeFrames, AnEmptyMoleculeDrawsAnEmptyPicture) {
    FrameSet set = dipeptideSet(Backgrounds::BlackAndWhite);
    set.Molecule = TextMolecule("");
    const Frame f = RenderFrame(set, 0);
    EXPECT_EQ(countUnlike(f.Black, kBlackPixel), 0);
    EXPECT_EQ(countUnlike(f.White, kWhitePixel), 0);
}

TEST(PoseList, EqualStepsStartAndStep) {
    const PoseList poses = EqualSteps(TurnAxis::Z, 36.0, 4, 10.0);
    EXPECT_EQ(poses.Axis, TurnAxis::Z);
    EXPECT_EQ(poses.AnglesDegrees, (std::vector<double>{10.0, 46.0, 82.0, 118.0}));
    EXPECT_TRUE(EqualSteps(TurnAxis::Y, 10.0, 0).AnglesDegrees.empty());
}

} // namespace
} // namespace lvx::assets
