#include "assets/molecule_frames.h"
#include "assets/picture_stores.h"
#include "assets/schematic_models.h"
#include "lorvane/parse.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace lvx::assets {
namespace {

const SchematicAtom& atomOf(const SchematicModel& m, char chain, int residue,
                            std::string_view name) {
    const int k = FindModelAtom(m, chain, residue, name);
    EXPECT_GE(k, 0) << chain << residue << name;
    return m.Atoms.at(static_cast<std::size_t>(std::max(k, 0)));
}

Point3 at(const SchematicModel& m, char chain, int residue, std::string_view name) {
    return atomOf(m, chain, residue, name).Position;
}

TEST(SchematicModels, DisulfideBridgeHasIdealGeometry) {
    const SchematicModel m = DisulfideModel(SchematicView::Structure);
    const Point3 cb1 = at(m, 'A', 25, "CB");
    const Point3 sg1 = at(m, 'A', 25, "SG");
    const Point3 sg2 = at(m, 'B', 65, "SG");
    const Point3 cb2 = at(m, 'B', 65, "CB");
    EXPECT_NEAR(geom::distance(sg1, sg2), 2.03, 0.02);
    EXPECT_NEAR(geom::angleDeg(cb1, sg1, sg2), 104.0, 2.0);
    EXPECT_NEAR(geom::angleDeg(sg1, sg2, cb2), 104.0, 2.0);
    EXPECT_NEAR(std::fabs(geom::torsionDeg(cb1, sg1, sg2, cb2)), 90.0, 5.0);
}

TEST(SchematicModels, IonPairCarboxylateMeetsGuanidinium) {
    const SchematicModel m = IonPairModel(SchematicView::Structure);
    double nearest = 1e9;
    int closeContacts = 0;
    for (std::string_view o : {"OE1", "OE2"}) {
        for (std::string_view n : {"NE", "NH1", "NH2"}) {
            const double d = geom::distance(at(m, 'A', 20, o), at(m, 'B', 57, n));
            nearest = std::min(nearest, d);
            closeContacts += d < 3.2 ? 1 : 0;
        }
    }
    EXPECT_LT(nearest, 4.0);
    EXPECT_GE(nearest, 2.6);
    // Both oxygens of the carboxylate reach a nitrogen: a two-pronged pair.
    EXPECT_GE(closeContacts, 2);
}

TEST(SchematicModels, IdealHelixRisesOneAndAHalfAngstromWith3Point6ResiduesPerTurn) {
    const PeptideChain helix = IdealHelix(16);
    std::vector<Point3> ca;
    for (const ChainResidue& r : helix) {
        ca.push_back(r.CA);
    }
    // Bisectors point at the axis; their cross products lie along it.
    std::vector<Point3> bisector;
    for (std::size_t i = 1; i + 1 < ca.size(); ++i) {
        bisector.push_back(ca[i - 1] + ca[i + 1] - 2.0 * ca[i]);
    }
    for (std::size_t i = 0; i + 1 < bisector.size(); ++i) {
        SCOPED_TRACE(i);
        const Point3 axis = geom::unit(geom::cross(bisector[i], bisector[i + 1]));
        const double rise = std::fabs(geom::dot(ca[i + 2] - ca[i + 1], axis));
        auto across = [&](Point3 v) { return v - geom::dot(v, axis) * axis; };
        const Point3 u = across(bisector[i]);
        const Point3 v = across(bisector[i + 1]);
        const double twist =
            std::acos(geom::dot(u, v) / (geom::length(u) * geom::length(v))) / geom::kRadPerDeg;
        EXPECT_NEAR(rise, 1.5, 0.1);
        EXPECT_NEAR(360.0 / twist, 3.6, 0.05);
        // Right-handed: C-alpha i to i+3 turn positively.
        EXPECT_GT(geom::torsionDeg(ca[i], ca[i + 1], ca[i + 2], ca[i + 3]), 0.0);
    }
}

TEST(SchematicModels, ChainsKeepTheirTorsionsAndAreLAminoAcids) {
    PeptideChain strand = IdealStrand(5);
    for (std::size_t i = 1; i + 1 < strand.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(geom::torsionDeg(strand[i - 1].C, strand[i].N, strand[i].CA, strand[i].C),
                    -120.0, 1e-6);
        EXPECT_NEAR(geom::torsionDeg(strand[i].N, strand[i].CA, strand[i].C, strand[i + 1].N),
                    130.0, 1e-6);
        EXPECT_NEAR(geom::distance(strand[i].C, strand[i + 1].N), 1.329, 1e-6);
    }
    AddSideChain(strand[2], "ALA", {});
    const ChainResidue& r = strand[2];
    const Point3 cb = *FindAtom(r, "CB");
    // L form: seen with CA's hydrogen towards the eye, CO, R and N run
    // clockwise, which makes this triple product positive.
    const double volume = geom::dot(r.N - r.CA, geom::cross(r.C - r.CA, cb - r.CA));
    EXPECT_GT(volume, 0.0);
}

TEST(SchematicModels, HemoglobinHasTwoAlphaAndTwoBetaChainsApart) {
    const SchematicModel m = HemoglobinModel();
    std::map<char, std::vector<Point3>> chains;
    std::map<char, std::string> residue;
    for (const SchematicAtom& a : m.Atoms) {
        EXPECT_EQ(a.Name, " CA ");
        chains[a.Chain].push_back(a.Position);
        residue[a.Chain] = a.Residue;
    }
    ASSERT_EQ(chains.size(), 4U);
    EXPECT_EQ(residue['A'], residue['C']);
    EXPECT_EQ(residue['B'], residue['D']);
    EXPECT_NE(residue['A'], residue['B']);
    EXPECT_EQ(chains['A'].size(), chains['C'].size());
    EXPECT_EQ(chains['B'].size(), chains['D'].size());
    EXPECT_NE(chains['A'].size(), chains['B'].size());
    // C is A and D is B turned half a turn about z.
    for (const auto& [first, second] : {std::pair{'A', 'C'}, std::pair{'B', 'D'}}) {
        for (std::size_t i = 0; i < chains[first].size(); ++i) {
            const Point3 p = chains[first][i];
            const Point3 q = chains[second][i];
            EXPECT_NEAR(q.X, -p.X, 1e-6);
            EXPECT_NEAR(q.Y, -p.Y, 1e-6);
            EXPECT_NEAR(q.Z, p.Z, 1e-6);
        }
    }
    double nearest = 1e9;
    for (const auto& [c1, a] : chains) {
        for (const auto& [c2, b] : chains) {
            if (c1 >= c2) {
                continue;
            }
            for (const Point3& p : a) {
                for (const Point3& q : b) {
                    nearest = std::min(nearest, geom::distance(p, q));
                }
            }
        }
    }
    EXPECT_GT(nearest, 3.5);
    // Consecutive C-alpha atoms of each chain sit about 3.8 A apart.
    for (const auto& [c, ca] : chains) {
        SCOPED_TRACE(c);
        for (std::size_t i = 1; i < ca.size(); ++i) {
            const double d = geom::distance(ca[i - 1], ca[i]);
            EXPECT_GT(d, 2.8);
            EXPECT_LT(d, 4.6);
        }
    }
    EXPECT_LE(m.Atoms.size(), 595U);
}

// The subunits of the tetramer touch: across each alpha-beta interface the
// closest C-alpha atoms stand as close as side chains in contact let them,
// and no two atoms of different subunits come closer.
TEST(SchematicModels, HemoglobinSubunitsTouchAcrossTheirInterfaces) {
    const SchematicModel m = HemoglobinModel();
    std::map<char, std::vector<Point3>> chains;
    for (const SchematicAtom& a : m.Atoms) {
        chains[a.Chain].push_back(a.Position);
    }
    auto closest = [&chains](char c1, char c2) {
        double nearest = 1e9;
        for (const Point3& p : chains[c1]) {
            for (const Point3& q : chains[c2]) {
                nearest = std::min(nearest, geom::distance(p, q));
            }
        }
        return nearest;
    };
    struct Interface {
        const char* name;
        char first;
        char second;
    };
    // Chains A and C are alpha 1 and 2, B and D beta 1 and 2.
    constexpr Interface kInterfaces[] = {
        {"alpha1-beta1", 'A', 'B'},
        {"alpha2-beta2", 'C', 'D'},
        {"alpha1-beta2", 'A', 'D'},
        {"alpha2-beta1", 'C', 'B'},
    };
    for (const Interface& i : kInterfaces) {
        SCOPED_TRACE(i.name);
        const double d = closest(i.first, i.second);
        EXPECT_GE(d, 4.0);
        EXPECT_LE(d, 6.0);
    }
    for (const auto& [c1, a] : chains) {
        for (const auto& [c2, b] : chains) {
            if (c1 < c2) {
                SCOPED_TRACE(testing::Message() << c1 << c2);
                EXPECT_GE(closest(c1, c2), 4.0);
            }
        }
    }
}

TEST(SchematicModels, TyrPheRingsStackAndSerIleMeet) {
    const SchematicModel tp = TyrPheModel(SchematicView::Structure);
    auto ringCentre = [&](char chain, int residue) {
        Point3 c;
        for (std::string_view n : {"CG", "CD1", "CD2", "CE1", "CE2", "CZ"}) {
            c = c + at(tp, chain, residue, n);
        }
        return (1.0 / 6.0) * c;
    };
    const double rings = geom::distance(ringCentre('A', 33), ringCentre('B', 179));
    EXPECT_GE(rings, 3.5);
    EXPECT_LE(rings, 5.5);

    const SchematicModel si = SerIleModel(SchematicView::Structure);
    double nearest = 1e9;
    for (std::string_view c : {"CG1", "CG2", "CD1"}) {
        nearest = std::min(nearest, geom::distance(at(si, 'A', 6, "OG"), at(si, 'B', 73, c)));
    }
    EXPECT_GE(nearest, 3.3);
    EXPECT_LE(nearest, 4.2);
}

TEST(SchematicModels, FragmentsDoNotClash) {
    struct Case {
        const char* name;
        SchematicModel model;
    };
    const Case cases[] = {
        {"disulfide", DisulfideModel(SchematicView::Structure)},
        {"ion pair", IonPairModel(SchematicView::Structure)},
        {"ser-ile", SerIleModel(SchematicView::Structure)},
        {"tyr-phe", TyrPheModel(SchematicView::Structure)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double nearest = 1e9;
        for (const SchematicAtom& a : c.model.Atoms) {
            for (const SchematicAtom& b : c.model.Atoms) {
                if (a.Chain < b.Chain && a.Name[1] != 'H' && b.Name[1] != 'H') {
                    nearest = std::min(nearest, geom::distance(a.Position, b.Position));
                }
            }
        }
        // The closest heavy atoms of two fragments are the contact itself.
        EXPECT_GT(nearest, 1.9);
    }
}

TEST(SchematicModels, RecordsReadBackAsTheModel) {
    const SchematicModel m = DisulfideModel(SchematicView::Structure);
    const std::string text = AtomRecords(m);
    ASSERT_EQ(text.size(), m.Atoms.size() * 55);
    for (std::size_t i = 0; i < m.Atoms.size(); ++i) {
        const std::string rec = text.substr(i * 55, 55);
        EXPECT_EQ(rec.substr(0, 4), "ATOM");
        EXPECT_EQ(rec.substr(12, 4), m.Atoms[i].Name);
        EXPECT_NEAR(std::stod(rec.substr(30, 8)), m.Atoms[i].Position.X, 6e-4);
        EXPECT_NEAR(std::stod(rec.substr(38, 8)), m.Atoms[i].Position.Y, 6e-4);
        EXPECT_NEAR(std::stod(rec.substr(46, 8)), m.Atoms[i].Position.Z, 6e-4);
    }
}

// Every atom of a model must reach the engine's atom table to be drawn.
TEST(SchematicModels, EveryModelFitsTheAtomTable) {
    const std::vector<std::pair<std::string, std::function<SchematicModel()>>> models{
        {"hemoglobin", HemoglobinModel},
        {"tertiary", TertiaryModel},
        {"disulfide", [] { return DisulfideModel(SchematicView::VanDerWaals); }},
        {"ion pair", [] { return IonPairModel(SchematicView::VanDerWaals); }},
        {"ser-ile", [] { return SerIleModel(SchematicView::VanDerWaals); }},
        {"tyr-phe", [] { return TyrPheModel(SchematicView::VanDerWaals); }},
        {"helix dipole", [] { return HelixDipoleModel(SchematicView::Structure); }},
    };
    for (const auto& [name, make] : models) {
        SCOPED_TRACE(name);
        const SchematicModel m = make();
        EXPECT_LE(m.Atoms.size(), static_cast<std::size_t>(kMaxRecords));
        const StyledMolecule style = StyleOf(m);
        ASSERT_EQ(style.Atoms.size(), m.Atoms.size());
        for (std::size_t i = 0; i < m.Atoms.size(); ++i) {
            EXPECT_EQ(style.Atoms[i].Colour, m.Atoms[i].Colour);
            EXPECT_EQ(style.Atoms[i].BallRadiusAngstrom, m.Atoms[i].BallRadius);
        }
    }
}

// Two balls 4 A apart along x, 1 A in radius, bonded, with a label 2 A
// below their middle and an arrow above them.
SchematicModel twoBalls() {
    SchematicModel m;
    for (double x : {-2.0, 2.0}) {
        SchematicAtom a;
        a.Name = " C  ";
        a.Residue = "GLY";
        a.Position = {x, 0.0, 0.0};
        a.Colour = rgbColour(0, 160, 60);
        a.BallRadius = 1.0;
        m.Atoms.push_back(a);
    }
    m.Bonds.push_back({0, 1, 3, LineStyle::Solid});
    m.Labels.push_back({{0.0, 2.0, 0.0}, "Ser 6", rgbColour(200, 200, 200)});
    m.Arrows.push_back({{-2.0, -1.5, 0.0}, {2.0, -1.5, 0.0}, rgbColour(255, 170, 0), 3});
    return m;
}

FrameSet twoBallsSet(std::vector<double> angles) {
    FrameSet set;
    set.Molecule = SchematicMolecule(twoBalls());
    set.Poses = AtAngles(TurnAxis::Z, std::move(angles));
    set.SizePixels = {200, 200};
    set.Variants = Backgrounds::BlackAndWhite;
    return set;
}

int lightness(QRgb c) {
    return QColor(c).lightness();
}

// The box of the pixels in a region that differ from the background.
QRect inkIn(const QImage& image, QRect region, QRgb background) {
    QRect box;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (image.pixel(x, y) != background) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

TEST(SchematicFrames, BallsAreLitAndLabelsCentredAndReadable) {
    const Frame frame = RenderFrame(twoBallsSet({0.0}), 0);
    // The fit puts the balls at x = 50 and 150 on the middle row, 25 pixels
    // in radius; the label's point is at (100, 150).
    struct Variant {
        const char* name;
        const QImage& image;
        QRgb background;
    };
    for (const Variant& v :
         {Variant{"black", frame.Black, 0xFF000000}, Variant{"white", frame.White, 0xFFFFFFFF}}) {
        SCOPED_TRACE(v.name);
        for (int cx : {50, 150}) {
            SCOPED_TRACE(cx);
            EXPECT_GT(lightness(v.image.pixel(cx - 10, 90)),
                      lightness(v.image.pixel(cx + 10, 110)));
            EXPECT_NE(v.image.pixel(cx, 100 - 22), v.background);
            EXPECT_EQ(v.image.pixel(cx, 100 - 28), v.background);
        }
        const QRect label = inkIn(v.image, QRect(40, 130, 120, 40), v.background);
        ASSERT_FALSE(label.isEmpty());
        EXPECT_NEAR(label.center().x(), 100, 2);
        EXPECT_NEAR(label.center().y(), 150, 4);
        int darkest = 255;
        int lightest = 0;
        for (int y = label.top(); y <= label.bottom(); ++y) {
            for (int x = label.left(); x <= label.right(); ++x) {
                darkest = std::min(darkest, lightness(v.image.pixel(x, y)));
                lightest = std::max(lightest, lightness(v.image.pixel(x, y)));
            }
        }
        // Dark letters on white, light ones on black.
        EXPECT_LT(v.background == 0xFFFFFFFF ? darkest : 255 - lightest, 80);
    }
}

TEST(SchematicFrames, ArrowsAndLabelsTurnWithTheAtoms) {
    const FrameSet set = twoBallsSet({0.0, 90.0, 180.0});
    const std::vector<Frame> all = RenderFrames(set);
    // Half a turn about the view axis: the label (at y = 150) moves above the
    // balls and the arrow (at y = 62) below them, upright.
    const QRect labelBelow(70, 148, 60, 10);
    const QRect labelAbove(70, 46, 60, 10);
    const QRect arrowAbove(60, 60, 80, 5);
    const QRect arrowBelow(60, 135, 80, 5);
    struct Case {
        int frame;
        QRect region;
        bool inked;
    };
    const Case kCases[] = {
        {0, labelBelow, true},  {0, arrowAbove, true},  {0, labelAbove, false},
        {0, arrowBelow, false}, {2, labelBelow, false}, {2, arrowAbove, false},
        {2, labelAbove, true},  {2, arrowBelow, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.frame << " " << c.region.y());
        EXPECT_EQ(
            !inkIn(all[static_cast<std::size_t>(c.frame)].Black, c.region, 0xFF000000).isEmpty(),
            c.inked);
    }
    // Each frame starts again from the loaded pose, in any order.
    MoleculeFrames renderer(set);
    for (int k : {2, 0, 1, 2}) {
        SCOPED_TRACE(k);
        const Frame again = renderer.Render(k);
        EXPECT_EQ(again.Black, all[static_cast<std::size_t>(k)].Black);
        EXPECT_EQ(again.White, all[static_cast<std::size_t>(k)].White);
    }
}

// Whether every pixel of a frame's outer rows and columns is the background.
bool borderIsClear(const QImage& image, QRgb background) {
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, 0) != background || image.pixel(x, image.height() - 1) != background) {
            return false;
        }
    }
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(0, y) != background || image.pixel(image.width() - 1, y) != background) {
            return false;
        }
    }
    return true;
}

double coverage(const QImage& image, QRgb background) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += image.pixel(x, y) != background ? 1 : 0;
        }
    }
    return static_cast<double>(n) / (image.width() * image.height());
}

TEST(SchematicModels, StoresFillTheirFramesOnBothBackgrounds) {
    const StoreId stores[] = {
        StoreId::Hemoglobin_IMGs,   StoreId::Tertiary_IMGs,  StoreId::S_S_Bond_IMGs,
        StoreId::Glu_Arg_IoIn_IMGs, StoreId::Dip_Dip_1_IMGs, StoreId::Dip_Dip_2_IMGs,
        StoreId::Dip_Dip_4_IMGs,
    };
    const char* dir = std::getenv("LVX_SCHEMATIC_PNG_DIR");
    for (const StoreId id : stores) {
        const StoreSpec& entry = SpecOf(id);
        SCOPED_TRACE(std::string(entry.name));
        std::vector<Frame> frames;
        for (const FrameSet& set : StoreParts(id)) {
            const std::vector<Frame> part = RenderFrames(set);
            frames.insert(frames.end(), part.begin(), part.end());
        }
        ASSERT_EQ(static_cast<int>(frames.size()), entry.frames);
        for (std::size_t k = 0; k < frames.size(); ++k) {
            SCOPED_TRACE(k);
            ASSERT_EQ(frames[k].Black.size(), QSize(entry.widthPixels, entry.heightPixels));
            ASSERT_EQ(frames[k].White.size(), frames[k].Black.size());
            EXPECT_TRUE(borderIsClear(frames[k].Black, 0xFF000000));
            EXPECT_TRUE(borderIsClear(frames[k].White, 0xFFFFFFFF));
            // Big enough to read: the model covers a fair share of the picture.
            EXPECT_GT(coverage(frames[k].Black, 0xFF000000), 0.015);
            if (dir != nullptr) {
                const QString base =
                    QDir(dir).filePath(QString("%1_%2").arg(entry.name.data()).arg(k));
                frames[k].Black.save(base + "_black.png");
                frames[k].White.save(base + "_white.png");
            }
        }
    }
}

} // namespace
} // namespace lvx::assets
