// The slide shows of the two programs' front windows, rendered by the
// molecule renderer.
#pragma once

#include "assets/molecule_frames.h"

#include <QImage>

#include <vector>

namespace lvx::assets {

inline constexpr int kFrontSlideCount = 10;
inline constexpr int kFrontSlideSizePixels = 400;

// The viewer shows two rows of slides, each slide a different molecule at
// its own turn: proteins (residues, the peptide, secondary structures) and DNA
// (its parts and strands).
enum class ViewerSlideShow { Protein, Dna };

// Slide `index` (0 to 9) of a show as a one-frame set.
FrameSet ViewerFrontSlide(ViewerSlideShow show, int index);
std::vector<QImage> ViewerFrontSlides(ViewerSlideShow show);

// The tutorial turns one molecule: ten poses 36 degrees apart about the
// vertical axis, ball and stick on black.
FrameSet TurningSlideSet(MoleculeSource molecule);
std::vector<QImage> TurningSlides(MoleculeSource molecule);

} // namespace lvx::assets
