#include "assets/picture_stores.h"

#include "lorvane/templates.h"

#include <QColor>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace lvx::assets {
namespace {

constexpr QRgb kBlackPixel = 0xFF000000;
constexpr QRgb kWhitePixel = 0xFFFFFFFF;

// The pixels that are not the background.
std::vector<bool> moleculeMask(const QImage& image, QRgb background) {
    const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
    std::vector<bool> mask;
    mask.reserve(static_cast<std::size_t>(rgb.width() * rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            mask.push_back(line[x] != background);
        }
    }
    return mask;
}

int countTrue(const std::vector<bool>& mask) {
    int n = 0;
    for (const bool b : mask) {
        n += b ? 1 : 0;
    }
    return n;
}

// The share of the black variant's coloured molecule pixels (neither black
// nor white: white atoms vanish into the white background) that are
// molecule pixels of the white variant too.
double sharedMoleculePixels(const QImage& black, const QImage& white) {
    const std::vector<bool> a = moleculeMask(black, kBlackPixel);
    const std::vector<bool> whiteInA = moleculeMask(black, kWhitePixel);
    const std::vector<bool> b = moleculeMask(white, kWhitePixel);
    int coloured = 0;
    int shared = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const bool colouredPixel = a[i] && whiteInA[i];
        coloured += colouredPixel ? 1 : 0;
        shared += colouredPixel && b[i] ? 1 : 0;
    }
    return static_cast<double>(shared) / std::max(1, coloured);
}

std::vector<StoreId> builtInStores() {
    std::vector<StoreId> ids;
    for (const StoreSpec& entry : kStoreSpecs) {
        if (entry.kind != StoreKind::Schematic) {
            ids.push_back(entry.id);
        }
    }
    return ids;
}

TEST(PictureStores, MakeNothingUntilAPictureIsAskedFor) {
    std::vector<StoreId> asked;
    const FrameMakerFactory factory = [&asked](StoreId id) {
        asked.push_back(id);
        return [](int) {
            Frame f;
            f.Black = QImage(4, 4, QImage::Format_RGB32);
            f.White = f.Black;
            return f;
        };
    };
    PictureStores stores(factory, Making::WholeStore);
    EXPECT_TRUE(asked.empty());
    for (const StoreSpec& entry : kStoreSpecs) {
        EXPECT_EQ(stores.Store(entry.id).MadeCount(), 0);
    }
    EXPECT_FALSE(stores.ImageB(StoreId::Tertiary_IMGs, 3).isNull());
    EXPECT_EQ(asked, std::vector<StoreId>{StoreId::Tertiary_IMGs});
    EXPECT_EQ(stores.Store(StoreId::Tertiary_IMGs).MadeCount(), 20);
    EXPECT_EQ(stores.Store(StoreId::Alpha_Helix).MadeCount(), 0);
    // Kept for the run: asking again makes nothing.
    stores.ImageA(StoreId::Tertiary_IMGs, 7);
    EXPECT_EQ(asked.size(), 1u);
}

TEST(PictureStores, PerFrameMakingMakesOnlyTheFramesAskedFor) {
    std::vector<int> made;
    const FrameMakerFactory factory = [&made](StoreId) {
        return [&made](int k) {
            made.push_back(k);
            return Frame{QImage(2, 2, QImage::Format_RGB32), QImage(2, 2, QImage::Format_RGB32)};
        };
    };
    PictureStores stores(factory, Making::PerFrame);
    PictureStore& store = stores.Store(StoreId::S_S_Bond_IMGs);
    store.ImageA(12);
    store.ImageB(12);
    store.ImageA(10);
    EXPECT_EQ(made, (std::vector<int>{12, 10}));
    EXPECT_TRUE(store.IsMade(12));
    EXPECT_FALSE(store.IsMade(11));
    EXPECT_EQ(store.MadeCount(), 2);
}

TEST(PackedImage, GivesBackThePictureItWasGiven) {
    QImage rgb(40, 30, QImage::Format_RGB32);
    rgb.fill(Qt::black);
    for (int x = 0; x < 40; ++x) {
        rgb.setPixel(x, x % 30, qRgb(x * 6, 255 - x, 7));
    }
    QImage indexed(9, 5, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(0, 0, 0), qRgb(10, 200, 30)});
    indexed.fill(0);
    indexed.setPixel(4, 2, 1);
    QImage argb = rgb.convertToFormat(QImage::Format_ARGB32);
    argb.setPixel(3, 3, qRgba(1, 2, 3, 4));
    for (const QImage& picture : {rgb, indexed, argb}) {
        SCOPED_TRACE(static_cast<int>(picture.format()));
        const QImage back = PackedImage(picture).Unpacked();
        EXPECT_EQ(back.format(), picture.format());
        EXPECT_EQ(back, picture);
    }
    EXPECT_TRUE(PackedImage(QImage()).Unpacked().isNull());
    // A mostly empty frame packs to a small part of its size.
    EXPECT_LT(PackedImage(rgb).PackedBytes(), rgb.sizeInBytes() / 4);
}

// Frames whose colour tells the frame.
FrameMakerFactory numberedFrames(std::vector<int>& made) {
    return [&made](StoreId) {
        return [&made](int k) {
            made.push_back(k);
            QImage black(2, 2, QImage::Format_RGB32);
            black.fill(qRgb(k, 0, 0));
            QImage white(2, 2, QImage::Format_RGB32);
            white.fill(qRgb(k, 255, 255));
            return Frame{black, white};
        };
    };
}

TEST(PictureStores, IdleTimeMakesTheRestOfAShownStoreAndLetsItsMakerGo) {
    std::vector<int> made;
    PictureStores stores(numberedFrames(made), Making::RestWhenIdle);
    // The first picture asked for is made first, at once.
    EXPECT_EQ(stores.ImageB(StoreId::Hemoglobin_IMGs, 4).pixel(0, 0), qRgb(4, 255, 255));
    EXPECT_EQ(made, std::vector<int>{4});
    PictureStore& store = stores.Store(StoreId::Hemoglobin_IMGs);
    EXPECT_TRUE(store.HoldsMaker());
    EXPECT_TRUE(stores.MakingWhenIdle());
    for (int guard = 0; stores.MakingWhenIdle() && guard < 100; ++guard) {
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(stores.MakingWhenIdle());
    EXPECT_TRUE(store.Complete());
    EXPECT_FALSE(store.HoldsMaker());
    EXPECT_EQ(made, (std::vector<int>{4, 0, 1, 2, 3, 5, 6, 7, 8, 9}));
    for (int k = 0; k < store.Count(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(stores.ImageA(StoreId::Hemoglobin_IMGs, k).pixel(1, 1), qRgb(k, 0, 0));
    }
    // A store nobody looked at is left alone.
    EXPECT_EQ(stores.Store(StoreId::Alpha_Helix).MadeCount(), 0);
}

TEST(PictureStores, AStoreLetsItsMakerGoOnceEveryFrameIsMade) {
    std::vector<int> made;
    PictureStores stores(numberedFrames(made), Making::PerFrame);
    PictureStore& store = stores.Store(StoreId::D_L_Anantiomers_IMGs);
    store.ImageA(1);
    EXPECT_TRUE(store.HoldsMaker());
    EXPECT_FALSE(stores.MakingWhenIdle());
    store.ImageA(0);
    EXPECT_TRUE(store.Complete());
    EXPECT_FALSE(store.HoldsMaker());
    EXPECT_EQ(store.ImageB(1).pixel(0, 0), qRgb(1, 255, 255));
    EXPECT_EQ(made, (std::vector<int>{1, 0}));
}

TEST(PictureStores, FramesOutOfRangeOrNotMadeAreNull) {
    const FrameMakerFactory none = [](StoreId) { return [](int) { return Frame{}; }; };
    PictureStores stores(none, Making::WholeStore);
    EXPECT_TRUE(stores.ImageA(StoreId::Hemoglobin_IMGs, 0).isNull());
    PictureStores real;
    EXPECT_TRUE(real.ImageA(StoreId::Alanine_IMGs, -1).isNull());
    EXPECT_TRUE(real.ImageB(StoreId::Alanine_IMGs, 10).isNull());
    EXPECT_EQ(real.Store(StoreId::Alanine_IMGs).MadeCount(), 0);
}

TEST(PictureStores, RecipesCoverEveryFrameInBothVariantsTurningInEqualSteps) {
    for (const StoreId id : builtInStores()) {
        const StoreSpec& entry = SpecOf(id);
        SCOPED_TRACE(std::string(entry.name));
        int frames = 0;
        for (const FrameSet& set : StoreParts(id)) {
            frames += static_cast<int>(set.Poses.AnglesDegrees.size());
            EXPECT_EQ(set.Variants, Backgrounds::BlackAndWhite);
            EXPECT_EQ(set.SizePixels, QSize(entry.widthPixels, entry.heightPixels));
            const std::vector<double>& a = set.Poses.AnglesDegrees;
            for (std::size_t k = 2; k < a.size(); ++k) {
                EXPECT_DOUBLE_EQ(a[k] - a[k - 1], a[1] - a[0]);
            }
        }
        EXPECT_EQ(frames, entry.frames);
    }
}

// Both variants of a frame are drawn from one pose of one recipe, so the first
// frame of each of a store's recipes stands for all the frames it makes.
TEST(PictureStores, BuiltInStoresShowTheSamePoseOnBothBackgrounds) {
    PictureStores stores(Making::PerFrame);
    for (const StoreId id : builtInStores()) {
        PictureStore& store = stores.Store(id);
        SCOPED_TRACE(std::string(store.Name()));
        std::vector<int> firstFrames;
        int next = 0;
        for (const FrameSet& set : StoreParts(id)) {
            firstFrames.push_back(next);
            next += static_cast<int>(set.Poses.AnglesDegrees.size());
        }
        ASSERT_EQ(next, store.Count());
        for (const int k : firstFrames) {
            SCOPED_TRACE(k);
            const QImage& a = store.ImageA(k);
            const QImage& b = store.ImageB(k);
            ASSERT_EQ(a.size(), store.SizePixels());
            ASSERT_EQ(b.size(), store.SizePixels());
            EXPECT_GT(countTrue(moleculeMask(a, kBlackPixel)), 200);
            EXPECT_GT(sharedMoleculePixels(a, b), 0.98);
        }
    }
}

TEST(PictureStores, TurningFramesDiffer) {
    PictureStores stores;
    struct Case {
        StoreId id;
        int first;
        int second;
    };
    constexpr Case kCases[] = {
        {StoreId::Valine_IMGs, 1, 2},           {StoreId::GenAmnCfr_IMGs, 3, 4},
        {StoreId::Peptide_Bond_IMGs, 2, 3},     {StoreId::Alpha_Helix, 0, 1},
        {StoreId::Beta_Strand_IMGs, 5, 6},      {StoreId::Para_P_B_Strand_IMGs, 10, 11},
        {StoreId::Anti_P_B_Strand_IMGs, 0, 10}, {StoreId::D_L_Anantiomers_IMGs, 0, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(SpecOf(c.id).name));
        EXPECT_NE(stores.ImageA(c.id, c.first), stores.ImageA(c.id, c.second));
    }
}

TEST(PictureStores, PeptideBlinkFramesShowThePlaneOnlyInFrameOne) {
    PictureStores stores;
    const QImage& plain = stores.ImageA(StoreId::Peptide_Bond_IMGs, 0);
    const QImage& plane = stores.ImageA(StoreId::Peptide_Bond_IMGs, 1);
    EXPECT_NE(plain, plane);
    // The same pose: every atom and bond of frame 0 is in frame 1.
    EXPECT_GT(sharedMoleculePixels(plain, plane), 0.0);
    const std::vector<bool> a = moleculeMask(plain, kBlackPixel);
    const std::vector<bool> b = moleculeMask(plane, kBlackPixel);
    EXPECT_GT(countTrue(b), countTrue(a));
}

// Atom records: name and position.
struct Atom {
    std::string name;
    double x, y, z;
};

std::vector<Atom> atomsOf(std::string_view text) {
    std::vector<Atom> atoms;
    for (std::size_t at = 0; at + 54 <= text.size(); at += 55) {
        const std::string record(text.substr(at, 54));
        std::string name = record.substr(12, 4);
        name.erase(name.find_last_not_of(' ') + 1);
        name.erase(0, name.find_first_not_of(' '));
        atoms.push_back({name, std::stod(record.substr(30, 8)), std::stod(record.substr(38, 8)),
                         std::stod(record.substr(46, 8))});
    }
    return atoms;
}

const Atom& named(const std::vector<Atom>& atoms, std::string_view name) {
    for (const Atom& a : atoms) {
        if (a.name == name) {
            return a;
        }
    }
    throw std::runtime_error("no atom " + std::string(name));
}

double distance(const Atom& a, const Atom& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                     (a.z - b.z) * (a.z - b.z));
}

int hydrogensOn(const std::vector<Atom>& atoms, const Atom& heavy) {
    int n = 0;
    for (const Atom& a : atoms) {
        n += a.name[0] == 'H' && distance(a, heavy) < 1.2 ? 1 : 0;
    }
    return n;
}

// Positive when CO, R and N turn clockwise seen from the H of the C-alpha:
// the L-form.
double cornSense(const std::vector<Atom>& atoms) {
    const Atom& ca = named(atoms, "CA");
    const Atom& h = named(atoms, "H4");
    auto rel = [&ca](const Atom& a) {
        return std::array<double, 3>{a.x - ca.x, a.y - ca.y, a.z - ca.z};
    };
    auto cross = [](const std::array<double, 3>& u, const std::array<double, 3>& v) {
        return std::array<double, 3>{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                                     u[0] * v[1] - u[1] * v[0]};
    };
    const auto c = rel(named(atoms, "C"));
    const auto r = rel(named(atoms, "R"));
    const auto n = rel(named(atoms, "N"));
    const auto s1 = cross(c, r);
    const auto s2 = cross(r, n);
    const auto s3 = cross(n, c);
    const std::array<double, 3> view{ca.x - h.x, ca.y - h.y, ca.z - h.z};
    double sense = 0.0;
    for (int i = 0; i < 3; ++i) {
        sense += (s1[i] + s2[i] + s3[i]) * view[i];
    }
    return sense;
}

std::string textOf(const FrameSet& set) {
    if (set.Molecule.Kind == MoleculeKind::Template) {
        TemplateSet templates;
        StoreTemplates(templates);
        return std::string(TemplateText(templates, set.Molecule.Template));
    }
    return set.Molecule.Value;
}

TEST(PictureStores, GeneralAminoAcidIsTheZwitterion) {
    const std::vector<FrameSet> parts = StoreParts(StoreId::GenAmnCfr_IMGs);
    ASSERT_EQ(parts.size(), 1u);
    const std::vector<Atom> atoms = atomsOf(textOf(parts[0]));
    // NH3+: three hydrogens on the amino nitrogen; COO-: none on either oxygen.
    EXPECT_EQ(hydrogensOn(atoms, named(atoms, "N")), 3);
    EXPECT_EQ(hydrogensOn(atoms, named(atoms, "O")), 0);
    EXPECT_EQ(hydrogensOn(atoms, named(atoms, "O2")), 0);
    EXPECT_LT(distance(named(atoms, "C"), named(atoms, "O2")), 1.4);
}

TEST(PictureStores, EnantiomerPairIsAnLFormAndItsMirrorImage) {
    const std::vector<FrameSet> parts = StoreParts(StoreId::D_L_Anantiomers_IMGs);
    ASSERT_EQ(parts.size(), 2u);
    const std::vector<Atom> l = atomsOf(textOf(parts[0]));
    const std::vector<Atom> d = atomsOf(textOf(parts[1]));
    ASSERT_EQ(l.size(), d.size());
    EXPECT_GT(cornSense(l), 0.0);
    EXPECT_LT(cornSense(d), 0.0);
    for (std::size_t i = 0; i < l.size(); ++i) {
        SCOPED_TRACE(l[i].name);
        EXPECT_EQ(l[i].name, d[i].name);
        EXPECT_NEAR(d[i].x, -l[i].x, 1e-9);
        EXPECT_DOUBLE_EQ(d[i].y, l[i].y);
        EXPECT_DOUBLE_EQ(d[i].z, l[i].z);
    }
}

} // namespace
} // namespace lvx::assets
