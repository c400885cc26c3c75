// The tutorial's drawn illustrations: the keratin protofibril and microfibril
// drawings, a silkworm and a rod-shaped bacterium in place of photographs, the
// atom-colour key beside the viewers, the hatched mirror line of the L/D pair
// and the print icon. Each is drawn at the size its box shows it.
#pragma once

#include <QImage>
#include <QSize>

namespace lvx::assets {

// Sizes in pixels, chosen so that each picture and its note fit the window
// beside each other.
inline constexpr QSize kProtofibrilSize{420, 300};
inline constexpr QSize kMicrofibrilSize{420, 260};
inline constexpr QSize kSilkwormSize{420, 260};
inline constexpr QSize kBacteriumSize{420, 170};

// From one alpha-helix to the protofibril: two helices wound into a
// left-handed coiled-coil dimer, two dimers into a protofilament, two
// protofilaments into a protofibril.
QImage ProtofibrilDrawing();
// The 10 nm microfibril (intermediate filament): about four protofibrils, 32
// chains, seen from the side and in cross-section.
QImage MicrofibrilDrawing();
// A silkworm, the caterpillar of Bombyx mori, on a mulberry leaf.
QImage SilkwormDrawing();
// Rod-shaped bacteria, single and in short chains, as a stained smear shows
// them.
QImage RodBacteriumDrawing();

// The key of the atom colours the molecule frames use (the engine's element
// table), for a box of the given size.
QImage ColourKeyPicture(int widthPixels, int heightPixels);
// A blue hatched strip: the mirror plane between the L- and D-forms.
QImage MirrorHatch(int widthPixels, int heightPixels);
// The speed buttons of the viewers: two arrow heads (faster) or one arrow
// head against a bar (slower).
QImage SpeedButtonPicture(int widthPixels, int heightPixels, bool faster);
// A small printer.
QImage PrintIconPicture(int widthPixels, int heightPixels);

} // namespace lvx::assets
