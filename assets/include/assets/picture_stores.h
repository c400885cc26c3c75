// The tutorial's picture stores: for every turning picture a numbered list of
// frames, each in a black (ImageA) and a white (ImageB) variant of the same
// pose. A store makes its pictures the first time one of them is asked for and
// keeps them for the run, packed; nothing is drawn before that, and once every
// frame is made the molecules they were drawn from are let go.
#pragma once

#include "assets/molecule_frames.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QTimer>

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace lvx::assets {

enum class StoreId {
    PheAlanine_IMGs,
    Tyrosine_IMGs,
    Triptophane_IMGs,
    Histidine_IMGs,
    Lysine_IMGs,
    Argenine_IMGs,
    Glycine_IMGs,
    Alanine_IMGs,
    Valine_IMGs,
    Leucine_IMGs,
    Isoleucine_IMGs,
    Aspartic_IMGs,
    Glutamic_IMGs,
    Asparagine_IMGs,
    Glutamine_IMGs,
    Cysteine_IMGs,
    Serine_IMGs,
    Threonine_IMGs,
    Proline_IMGs,
    Methionine_IMGs,
    GenAmnCfr_IMGs,
    Peptide_Bond_IMGs,
    Alpha_Helix,
    Beta_Strand_IMGs,
    Hemoglobin_IMGs,
    Tertiary_IMGs,
    S_S_Bond_IMGs,
    Glu_Arg_IoIn_IMGs,
    Dip_Dip_1_IMGs,
    Dip_Dip_2_IMGs,
    Dip_Dip_4_IMGs,
    Para_P_B_Strand_IMGs,
    Anti_P_B_Strand_IMGs,
    D_L_Anantiomers_IMGs,
};

inline constexpr int kStoreCount = 34;

// What the stores hold: the kind decides who makes the pictures.
enum class StoreKind {
    // One amino acid grown by the residue builder.
    AminoAcid,
    // Another built-in molecule of the engine.
    BuiltIn,
    // A schematic model made by assets/src/schematic_stores.cpp.
    Schematic,
};

struct StoreSpec {
    StoreId id;
    std::string_view name;
    int frames;
    int widthPixels;
    int heightPixels;
    StoreKind kind;
    // The residue code of an amino-acid store; empty for the others.
    std::string_view residue;
};

// Indexed by StoreId.
inline constexpr std::array<StoreSpec, kStoreCount> kStoreSpecs{{
    {StoreId::PheAlanine_IMGs, "PheAlanine_IMGs", 10, 400, 400, StoreKind::AminoAcid, "PHE"},
    {StoreId::Tyrosine_IMGs, "Tyrosine_IMGs", 10, 400, 400, StoreKind::AminoAcid, "TYR"},
    {StoreId::Triptophane_IMGs, "Triptophane_IMGs", 10, 400, 400, StoreKind::AminoAcid, "TRP"},
    {StoreId::Histidine_IMGs, "Histidine_IMGs", 10, 400, 400, StoreKind::AminoAcid, "HIS"},
    {StoreId::Lysine_IMGs, "Lysine_IMGs", 10, 400, 400, StoreKind::AminoAcid, "LYS"},
    {StoreId::Argenine_IMGs, "Argenine_IMGs", 10, 400, 400, StoreKind::AminoAcid, "ARG"},
    {StoreId::Glycine_IMGs, "Glycine_IMGs", 10, 400, 400, StoreKind::AminoAcid, "GLY"},
    {StoreId::Alanine_IMGs, "Alanine_IMGs", 10, 400, 400, StoreKind::AminoAcid, "ALA"},
    {StoreId::Valine_IMGs, "Valine_IMGs", 10, 400, 400, StoreKind::AminoAcid, "VAL"},
    {StoreId::Leucine_IMGs, "Leucine_IMGs", 10, 400, 400, StoreKind::AminoAcid, "LEU"},
    {StoreId::Isoleucine_IMGs, "Isoleucine_IMGs", 10, 400, 400, StoreKind::AminoAcid, "ILE"},
    {StoreId::Aspartic_IMGs, "Aspartic_IMGs", 10, 400, 400, StoreKind::AminoAcid, "ASP"},
    {StoreId::Glutamic_IMGs, "Glutamic_IMGs", 10, 400, 400, StoreKind::AminoAcid, "GLU"},
    {StoreId::Asparagine_IMGs, "Asparagine_IMGs", 10, 400, 400, StoreKind::AminoAcid, "ASN"},
    {StoreId::Glutamine_IMGs, "Glutamine_IMGs", 10, 400, 400, StoreKind::AminoAcid, "GLN"},
    {StoreId::Cysteine_IMGs, "Cysteine_IMGs", 10, 400, 400, StoreKind::AminoAcid, "CYS"},
    {StoreId::Serine_IMGs, "Serine_IMGs", 10, 400, 400, StoreKind::AminoAcid, "SER"},
    {StoreId::Threonine_IMGs, "Threonine_IMGs", 10, 400, 400, StoreKind::AminoAcid, "THR"},
    {StoreId::Proline_IMGs, "Proline_IMGs", 10, 400, 400, StoreKind::AminoAcid, "PRO"},
    {StoreId::Methionine_IMGs, "Methionine_IMGs", 10, 400, 400, StoreKind::AminoAcid, "MET"},
    {StoreId::GenAmnCfr_IMGs, "GenAmnCfr_IMGs", 11, 400, 400, StoreKind::BuiltIn, ""},
    {StoreId::Peptide_Bond_IMGs, "Peptide_Bond_IMGs", 12, 400, 400, StoreKind::BuiltIn, ""},
    {StoreId::Alpha_Helix, "Alpha_Helix", 11, 400, 400, StoreKind::BuiltIn, ""},
    {StoreId::Beta_Strand_IMGs, "Beta_Strand_IMGs", 10, 400, 400, StoreKind::BuiltIn, ""},
    {StoreId::Hemoglobin_IMGs, "Hemoglobin_IMGs", 10, 400, 400, StoreKind::Schematic, ""},
    {StoreId::Tertiary_IMGs, "Tertiary_IMGs", 20, 400, 400, StoreKind::Schematic, ""},
    {StoreId::S_S_Bond_IMGs, "S_S_Bond_IMGs", 20, 400, 400, StoreKind::Schematic, ""},
    {StoreId::Glu_Arg_IoIn_IMGs, "Glu_Arg_IoIn_IMGs", 20, 400, 400, StoreKind::Schematic, ""},
    {StoreId::Dip_Dip_1_IMGs, "Dip_Dip_1_IMGs", 20, 400, 400, StoreKind::Schematic, ""},
    {StoreId::Dip_Dip_2_IMGs, "Dip_Dip_2_IMGs", 20, 400, 400, StoreKind::Schematic, ""},
    {StoreId::Dip_Dip_4_IMGs, "Dip_Dip_4_IMGs", 20, 400, 400, StoreKind::Schematic, ""},
    {StoreId::Para_P_B_Strand_IMGs, "Para_P_B_Strand_IMGs", 20, 400, 400, StoreKind::BuiltIn, ""},
    {StoreId::Anti_P_B_Strand_IMGs, "Anti_P_B_Strand_IMGs", 20, 400, 400, StoreKind::BuiltIn, ""},
    {StoreId::D_L_Anantiomers_IMGs, "D_L_Anantiomers_IMGs", 2, 304, 225, StoreKind::BuiltIn, ""},
}};

constexpr const StoreSpec& SpecOf(StoreId id) {
    return kStoreSpecs[static_cast<std::size_t>(id)];
}
std::optional<StoreId> StoreByName(std::string_view name);

// The recipe of a store's pictures: frame sets whose frames, one after the
// other, are the store's frames 0 to n - 1 (every set asks for both
// variants). A schematic store not yet made gives no sets.
std::vector<FrameSet> StoreParts(StoreId id);

// Makes frame `index` of one store, both variants; made once per store, on
// its first picture.
using FrameMaker = std::function<Frame(int index)>;
using FrameMakerFactory = std::function<FrameMaker(StoreId id)>;
// The program's own makers: the frame sets of StoreParts drawn by
// MoleculeFrames, each set's molecule loaded once.
FrameMaker MakeStoreFrames(StoreId id);

// When a store makes its pictures: all of them at its first request; each
// one at its own first request; or each at its own first request and, once a
// store has made one, the others one at a time while the program is idle.
enum class Making { WholeStore, PerFrame, RestWhenIdle };

// A picture kept deflated. A molecule picture is mostly background: a
// 400 x 400 frame of 625 kB keeps in about 15 kB and inflates in well under a
// millisecond, so a store holds every frame of a turn for little memory.
class PackedImage {
public:
    PackedImage() = default;
    explicit PackedImage(const QImage& image);
    // The picture as it was given (a null image for a null one).
    QImage Unpacked() const;
    // What the packed picture costs, in bytes.
    qsizetype PackedBytes() const { return bits_.size(); }

private:
    QByteArray bits_;
    QSize size_;
    QImage::Format format_ = QImage::Format_Invalid;
    qsizetype bytesPerLine_ = 0;
    QList<QRgb> colours_;
};

// One store. Frames out of range, and frames the recipe does not cover, are
// null pictures.
class PictureStore {
public:
    // The factory is asked for the store's maker at the first picture.
    PictureStore(StoreId id, FrameMakerFactory factory, Making making);

    StoreId Id() const { return id_; }
    std::string_view Name() const { return SpecOf(id_).name; }
    int Count() const { return SpecOf(id_).frames; }
    QSize SizePixels() const { return {SpecOf(id_).widthPixels, SpecOf(id_).heightPixels}; }

    // A fresh copy each time, unpacked from the store.
    QImage ImageA(int k);
    QImage ImageB(int k);
    // ImageB when white, else ImageA.
    QImage Image(int k, bool white) { return white ? ImageB(k) : ImageA(k); }

    // How many frames have been made so far.
    int MadeCount() const { return madeCount_; }
    bool IsMade(int k) const;
    bool Complete() const { return madeCount_ == Count(); }
    // Makes the first frame not made yet, if any.
    void MakeNext();
    // Whether the store still holds the maker of its frames (and the
    // molecules it draws them from).
    bool HoldsMaker() const { return static_cast<bool>(maker_); }
    // What the made frames cost, packed, in bytes.
    qsizetype PackedBytes() const;

private:
    struct PackedFrame {
        PackedImage Black;
        PackedImage White;
    };
    const PackedFrame* frame(int k);
    void make(std::size_t k);

    StoreId id_;
    FrameMakerFactory factory_;
    FrameMaker maker_;
    Making making_;
    std::vector<std::optional<PackedFrame>> frames_;
    int madeCount_ = 0;
};

// Every store of the tutorial, none made until asked for. The owner (the
// tutorial's main window) keeps it for the run. By default each frame is made
// at its own first request (a few milliseconds), so opening a view never
// waits for a whole store (a sheet of twenty frames takes over 100 ms), and
// the rest of a store that has shown a frame follows in idle time, so that a
// turn never waits either.
class PictureStores {
public:
    explicit PictureStores(Making making = Making::RestWhenIdle);
    // Stores whose frames come from other makers (tests).
    PictureStores(FrameMakerFactory factory, Making making);
    PictureStores(const PictureStores&) = delete;
    PictureStores& operator=(const PictureStores&) = delete;

    PictureStore& Store(StoreId id) { return stores_[static_cast<std::size_t>(id)]; }
    const PictureStore& Store(StoreId id) const { return stores_[static_cast<std::size_t>(id)]; }
    // Under RestWhenIdle a store that has made a frame joins the queue of
    // stores whose other frames idle time makes.
    QImage Image(StoreId id, int k, bool white);
    QImage ImageA(StoreId id, int k) { return Image(id, k, false); }
    QImage ImageB(StoreId id, int k) { return Image(id, k, true); }

    // Whether a store is waiting for idle time to make the rest of its frames.
    bool MakingWhenIdle() const { return idle_.isActive(); }

private:
    void makeOneWhenIdle();

    Making making_;
    std::vector<PictureStore> stores_;
    std::vector<StoreId> pending_;
    QTimer idle_;
};

} // namespace lvx::assets
