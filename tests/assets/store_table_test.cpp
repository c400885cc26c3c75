// The picture stores typed row by row: frames and size of each, the residue
// an amino-acid store draws, the loops of nine frames that close one turn,
// and which half of a two-view store shows which view.
#include "assets/picture_stores.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lvx::assets {
namespace {

struct StoreRow {
    const char* name;
    int frames;
    int width;
    int height;
    // The residue an amino-acid store turns; empty for the others.
    const char* residue;
    // The first frames of the turns a view shows: nine frames from each,
    // with the tenth (one full turn on) the pose of the first.
    std::vector<int> turns;
};

const StoreRow kStoreRows[] = {
    {"PheAlanine_IMGs", 10, 400, 400, "PHE", {0}},
    {"Tyrosine_IMGs", 10, 400, 400, "TYR", {0}},
    {"Triptophane_IMGs", 10, 400, 400, "TRP", {0}},
    {"Histidine_IMGs", 10, 400, 400, "HIS", {0}},
    {"Lysine_IMGs", 10, 400, 400, "LYS", {0}},
    {"Argenine_IMGs", 10, 400, 400, "ARG", {0}},
    {"Glycine_IMGs", 10, 400, 400, "GLY", {0}},
    {"Alanine_IMGs", 10, 400, 400, "ALA", {0}},
    {"Valine_IMGs", 10, 400, 400, "VAL", {0}},
    {"Leucine_IMGs", 10, 400, 400, "LEU", {0}},
    {"Isoleucine_IMGs", 10, 400, 400, "ILE", {0}},
    {"Aspartic_IMGs", 10, 400, 400, "ASP", {0}},
    {"Glutamic_IMGs", 10, 400, 400, "GLU", {0}},
    {"Asparagine_IMGs", 10, 400, 400, "ASN", {0}},
    {"Glutamine_IMGs", 10, 400, 400, "GLN", {0}},
    {"Cysteine_IMGs", 10, 400, 400, "CYS", {0}},
    {"Serine_IMGs", 10, 400, 400, "SER", {0}},
    {"Threonine_IMGs", 10, 400, 400, "THR", {0}},
    {"Proline_IMGs", 10, 400, 400, "PRO", {0}},
    {"Methionine_IMGs", 10, 400, 400, "MET", {0}},
    {"GenAmnCfr_IMGs", 11, 400, 400, "", {0, 1}},
    // Frames 0 and 1 blink; 2 to 10 turn.
    {"Peptide_Bond_IMGs", 12, 400, 400, "", {2}},
    {"Alpha_Helix", 11, 400, 400, "", {0, 1}},
    {"Beta_Strand_IMGs", 10, 400, 400, "", {0}},
    {"Hemoglobin_IMGs", 10, 400, 400, "", {0}},
    {"Tertiary_IMGs", 20, 400, 400, "", {0, 10}},
    {"S_S_Bond_IMGs", 20, 400, 400, "", {0, 10}},
    {"Glu_Arg_IoIn_IMGs", 20, 400, 400, "", {0, 10}},
    {"Dip_Dip_1_IMGs", 20, 400, 400, "", {0, 10}},
    {"Dip_Dip_2_IMGs", 20, 400, 400, "", {0, 10}},
    {"Dip_Dip_4_IMGs", 20, 400, 400, "", {0, 10}},
    {"Para_P_B_Strand_IMGs", 20, 400, 400, "", {0, 10}},
    {"Anti_P_B_Strand_IMGs", 20, 400, 400, "", {0, 10}},
    {"D_L_Anantiomers_IMGs", 2, 304, 225, "", {}},
};

// Nine frames show one whole turn.
constexpr double kTurnStepDegrees = 360.0 / 9;

StoreId IdOf(const StoreRow& row) {
    const std::optional<StoreId> id = StoreByName(row.name);
    if (!id) {
        throw std::logic_error(std::string("no store ") + row.name);
    }
    return *id;
}

int DifferingPixels(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            n += x.pixel(col, row) != y.pixel(col, row) ? 1 : 0;
        }
    }
    return n;
}

int Covered(const QImage& black) {
    int n = 0;
    for (int y = 0; y < black.height(); ++y) {
        for (int x = 0; x < black.width(); ++x) {
            n += (black.pixel(x, y) & 0xFFFFFF) != 0 ? 1 : 0;
        }
    }
    return n;
}

TEST(StoreRows, EveryStoreHasItsFramesAndSize) {
    PictureStores stores;
    for (const StoreRow& row : kStoreRows) {
        SCOPED_TRACE(row.name);
        PictureStore& store = stores.Store(IdOf(row));
        EXPECT_EQ(store.Name(), row.name);
        EXPECT_EQ(store.Count(), row.frames);
        EXPECT_EQ(store.SizePixels(), QSize(row.width, row.height));
        // The last frame is made, in both variants; none follows it.
        EXPECT_EQ(store.ImageA(row.frames - 1).size(), QSize(row.width, row.height));
        EXPECT_EQ(store.ImageB(row.frames - 1).size(), QSize(row.width, row.height));
        EXPECT_TRUE(store.ImageA(row.frames).isNull());
    }
    EXPECT_FALSE(StoreByName("Nothing_IMGs").has_value());
}

// The molecule the store's frames are made of is the residue it names, and
// its pictures are that residue's: the same frames drawn from that residue
// alone, and unlike every other store's.
TEST(StoreRows, EachAminoAcidStoreDrawsTheResidueItNames) {
    PictureStores stores;
    std::vector<QImage> pictures;
    for (const StoreRow& row : kStoreRows) {
        if (std::string(row.residue).empty()) {
            continue;
        }
        SCOPED_TRACE(row.name);
        const std::vector<FrameSet> parts = StoreParts(IdOf(row));
        ASSERT_EQ(parts.size(), 1u);
        EXPECT_EQ(parts[0].Molecule.Kind, MoleculeKind::Residue);
        EXPECT_EQ(parts[0].Molecule.Value, row.residue);
        FrameSet alone = parts[0];
        alone.Molecule = ResidueMolecule(row.residue);
        const QImage& shown = stores.ImageA(IdOf(row), 1);
        EXPECT_EQ(shown, RenderFrame(alone, 1).Black);
        for (const QImage& other : pictures) {
            EXPECT_GT(DifferingPixels(shown, other), 500);
        }
        pictures.push_back(shown);
    }
    EXPECT_EQ(pictures.size(), 20u);
}

// A view shows nine frames of a turn and starts again, so each step is the
// same turn and the frame one full turn on is the first frame's pose: the
// loop does not jump.
TEST(StoreRows, NineFramesCloseEachTurnInEqualSteps) {
    PictureStores stores;
    for (const StoreRow& row : kStoreRows) {
        SCOPED_TRACE(row.name);
        PictureStore& store = stores.Store(IdOf(row));
        for (const int first : row.turns) {
            SCOPED_TRACE(first);
            const int pixels = row.width * row.height;
            EXPECT_LT(DifferingPixels(store.ImageA(first), store.ImageA(first + 9)), pixels / 1000);
            for (int k = first; k < first + 8; ++k) {
                EXPECT_GT(DifferingPixels(store.ImageA(k), store.ImageA(k + 1)), pixels / 100)
                    << "frames " << k << " and " << k + 1;
            }
        }
        for (const FrameSet& set : StoreParts(IdOf(row))) {
            const std::vector<double>& angles = set.Poses.AnglesDegrees;
            for (std::size_t k = 1; k < angles.size(); ++k) {
                EXPECT_DOUBLE_EQ(angles[k] - angles[k - 1], kTurnStepDegrees);
            }
        }
    }
}

// The views of a two-view store, by the frames they show: a structure in
// sticks and balls, the same residues filling space at their van der Waals
// radii, a sheet's atoms, or its cartoon.
enum class Look { Structure, SpaceFilling, Atoms, Cartoon };

struct HalvesRow {
    const char* name;
    Look first;  // frames 0 to 9
    Look second; // frames 10 to 19
};

constexpr HalvesRow kHalvesRows[] = {
    {"Glu_Arg_IoIn_IMGs", Look::Structure, Look::SpaceFilling},
    {"Dip_Dip_1_IMGs", Look::Structure, Look::SpaceFilling},
    {"Dip_Dip_2_IMGs", Look::Structure, Look::SpaceFilling},
    {"Dip_Dip_4_IMGs", Look::SpaceFilling, Look::Structure},
    {"Para_P_B_Strand_IMGs", Look::Atoms, Look::Cartoon},
    {"Anti_P_B_Strand_IMGs", Look::Atoms, Look::Cartoon},
};

// Pixels of the carbon green and of the grey the cartoon is drawn in.
struct Colours {
    int green = 0;
    int grey = 0;
};

Colours CountColours(const QImage& black) {
    Colours n;
    for (int y = 0; y < black.height(); ++y) {
        for (int x = 0; x < black.width(); ++x) {
            const QColor c = black.pixelColor(x, y);
            n.green += c.green() > 150 && c.red() < 100 && c.blue() < 150 ? 1 : 0;
            n.grey += c.red() > 100 && c.red() == c.green() && c.green() == c.blue() ? 1 : 0;
        }
    }
    return n;
}

TEST(StoreRows, EachHalfOfATwoViewStoreShowsItsView) {
    PictureStores stores;
    for (const HalvesRow& row : kHalvesRows) {
        SCOPED_TRACE(row.name);
        const StoreId id = *StoreByName(row.name);
        for (const int k : {1, 5}) {
            SCOPED_TRACE(k);
            const QImage& first = stores.ImageA(id, k);
            const QImage& second = stores.ImageA(id, 10 + k);
            if (row.first == Look::Structure || row.first == Look::SpaceFilling) {
                // The spheres cover far more of the picture than the sticks.
                const QImage& filling = row.first == Look::SpaceFilling ? first : second;
                const QImage& sticks = row.first == Look::SpaceFilling ? second : first;
                EXPECT_GT(Covered(filling), 3 * Covered(sticks) / 2);
            } else {
                const Colours atoms = CountColours(row.first == Look::Atoms ? first : second);
                const Colours cartoon = CountColours(row.first == Look::Atoms ? second : first);
                EXPECT_GT(atoms.green, atoms.grey);
                EXPECT_GT(cartoon.grey, cartoon.green);
            }
        }
    }
}

} // namespace
} // namespace lvx::assets
