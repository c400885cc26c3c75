#include "store_parts.h"

#include "assets/schematic_models.h"

#include <utility>

namespace lvx::assets {

namespace {

// Every turning picture steps 40 degrees, so the nine frames a view cycles
// through close the turn without a jump.
constexpr double kTurnStepDegrees = 40.0;
constexpr int kFramesPerView = 10;

// Steps of the size bar past the fit, chosen so that each model fills its
// picture in every pose without touching the edge.
constexpr int kTraceZoom = 4;
constexpr int kPairZoom = 5;
// The Tyr-Phe pair reaches out further along its strand.
constexpr int kStackZoom = 4;
constexpr int kBridgeZoom = 3;
constexpr int kHelixZoom = 4;

FrameSet turning(const SchematicModel& model, int zoomSteps) {
    FrameSet set;
    set.Molecule = SchematicMolecule(model);
    set.Display.ZoomSteps = zoomSteps;
    set.Poses = EqualSteps(TurnAxis::Y, kTurnStepDegrees, kFramesPerView);
    set.SizePixels = {400, 400};
    set.Variants = Backgrounds::BlackAndWhite;
    return set;
}

// The same model turning about the picture's horizontal axis.
FrameSet tumbling(const SchematicModel& model, int zoomSteps) {
    FrameSet set = turning(model, zoomSteps);
    set.Poses.Axis = TurnAxis::X;
    return set;
}

// Frames 0 to 9 show `first`, 10 to 19 `second`.
std::vector<FrameSet> twoViews(FrameSet first, FrameSet second) {
    std::vector<FrameSet> sets;
    sets.push_back(std::move(first));
    sets.push_back(std::move(second));
    return sets;
}

std::vector<FrameSet> pairViews(SchematicModel (*make)(SchematicView), int zoomSteps = kPairZoom) {
    return twoViews(turning(make(SchematicView::Structure), zoomSteps),
                    turning(make(SchematicView::VanDerWaals), zoomSteps));
}

} // namespace

std::vector<FrameSet> SchematicStoreParts(StoreId id) {
    switch (id) {
    case StoreId::Hemoglobin_IMGs: {
        std::vector<FrameSet> sets;
        sets.push_back(turning(HemoglobinModel(), kTraceZoom));
        return sets;
    }
    case StoreId::Tertiary_IMGs:
        // The view turns through frames 0 to 9; 10 to 19 tumble the same trace.
        return twoViews(turning(TertiaryModel(), kTraceZoom),
                        tumbling(TertiaryModel(), kTraceZoom));
    case StoreId::S_S_Bond_IMGs:
        // The view shows frames 10 to 19; 0 to 9 fill the same pair.
        return twoViews(turning(DisulfideModel(SchematicView::VanDerWaals), kBridgeZoom),
                        turning(DisulfideModel(SchematicView::Structure), kBridgeZoom));
    case StoreId::Glu_Arg_IoIn_IMGs:
        return pairViews(IonPairModel);
    case StoreId::Dip_Dip_1_IMGs:
        return pairViews(SerIleModel);
    case StoreId::Dip_Dip_2_IMGs:
        return pairViews(TyrPheModel, kStackZoom);
    case StoreId::Dip_Dip_4_IMGs:
        // The dipoles open on frames 10 to 19; the van der Waals view is 0 to 9.
        return twoViews(turning(HelixDipoleModel(SchematicView::VanDerWaals), kHelixZoom),
                        turning(HelixDipoleModel(SchematicView::Structure), kHelixZoom));
    default:
        return {};
    }
}

} // namespace lvx::assets
