// Molecule pictures rendered offscreen by the engine's renderers: one molecule,
// one display setting (or the molecule's own style), a list of poses and a
// picture size give a list of frames, each on a black and, when asked, a
// white background.
#pragma once

#include "assets/schematic_models.h"
#include "lorvane/model.h"
#include "lorvane/styled_render.h"
#include "lorvane/templates.h"

#include <QImage>
#include <QSize>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lvx::assets {

enum class MoleculeKind {
    // A built-in molecule by its id (TemplateId::Dipeptide, TemplateId::Dna3).
    Template,
    // An amino acid grown from the backbone by the residue builder ("TRP").
    Residue,
    // Any text of atom records.
    Text,
};

struct MoleculeSource {
    MoleculeKind Kind = MoleculeKind::Text;
    // The built-in molecule, for a template.
    TemplateId Template = TemplateId::Generic;
    // The residue code or the text itself.
    std::string Value;
    // Perceive bonds and hydrogen bonds by the nucleic-acid rule.
    bool DnaRule = false;
    // A molecule in a style of its own, such as a schematic model: the engine
    // loads, fits, zooms and turns its records as for any text, and its styled
    // renderer draws the frames in the style instead of the display setting.
    std::optional<StyledMolecule> Style{};
};

MoleculeSource TemplateMolecule(TemplateId id);
MoleculeSource ResidueMolecule(std::string_view code);
MoleculeSource TextMolecule(std::string_view text);
MoleculeSource SchematicMolecule(const SchematicModel& model);

// How the molecule is drawn: the engine's display switches and sizes.
// Wireframe is one-pixel lines without balls, sticks are thick lines.
struct DisplaySetting {
    bool Balls = true;
    bool CaTrace = false;
    bool Ribbon = false;
    bool Cartoon = false;
    bool Planes = false;
    bool HBonds = false;
    // Of the hydrogen bonds the engine perceives, only those whose N and O lie
    // on different strands (pieces not joined by covalent bonds): the bonds
    // that hold a sheet together. In an extended strand the N and O of one
    // residue stand at hydrogen-bond distance, yet they make no bond.
    bool HBondsBetweenStrandsOnly = false;
    bool Labels = false;
    int LineWidthPixels = 1;
    int BallSizePixels = 3;
    // The fit fills the middle half of the picture. Steps of the size bar
    // from there: each step in enlarges by 1.1, each step out (negative)
    // shrinks by 0.9.
    int ZoomSteps = 0;
};

DisplaySetting Wireframe();
DisplaySetting Sticks();
DisplaySetting BallAndStick(int lineWidthPixels, int ballSizePixels);

enum class TurnAxis { X, Y, Z };

// The poses of the frames: each a turn about one screen axis, in degrees from
// the pose the molecule is loaded in. Frame k always shows pose k.
struct PoseList {
    TurnAxis Axis = TurnAxis::Y;
    std::vector<double> AnglesDegrees;
};

// `count` poses `stepDegrees` apart, the first at `startDegrees`.
PoseList EqualSteps(TurnAxis axis, double stepDegrees, int count, double startDegrees = 0.0);
PoseList AtAngles(TurnAxis axis, std::vector<double> anglesDegrees);

enum class Backgrounds { BlackOnly, BlackAndWhite };

struct FrameSet {
    MoleculeSource Molecule;
    DisplaySetting Display;
    PoseList Poses;
    QSize SizePixels{400, 400};
    Backgrounds Variants = Backgrounds::BlackOnly;
};

// One pose in its variants; White is null when only black was asked for.
struct Frame {
    QImage Black;
    QImage White;
};

// Renders the frames of one set on demand. The molecule is loaded at the first
// frame asked for, so making a renderer costs nothing; each frame is drawn from
// the loaded pose, so a frame drawn alone equals the same frame of a full run.
class MoleculeFrames {
public:
    explicit MoleculeFrames(FrameSet set);
    ~MoleculeFrames();
    MoleculeFrames(MoleculeFrames&&) noexcept;
    MoleculeFrames& operator=(MoleculeFrames&&) noexcept;

    int Count() const;
    const FrameSet& Set() const { return set_; }
    // Frame `index` (0 to Count() - 1), drawn now; an index out of range
    // gives null images.
    Frame Render(int index);
    std::vector<Frame> RenderAll();
    // The molecule as the last frame was drawn from it; null before the first.
    const MoleculeModel* Model() const;

private:
    struct Scene;
    void Load();

    FrameSet set_;
    std::unique_ptr<Scene> scene_;
};

// Every frame of a set, or one frame of it, with a renderer of their own.
std::vector<Frame> RenderFrames(const FrameSet& set);
Frame RenderFrame(const FrameSet& set, int index);
// The black variants only.
std::vector<QImage> BlackImages(const std::vector<Frame>& frames);

} // namespace lvx::assets
