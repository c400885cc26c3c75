// The four molecule lists and the molecule choice.
#include "viewer/lorvane.h"

#include "lorvane/builder.h"
#include "lorvane/parse.h"
#include "lorvane/render.h"
#include "lorvane/templates.h"
#include "viewer/export.h"

#include <algorithm>
#include <cstdint>

namespace lvx::viewer {

namespace {

constexpr const char* kAminoAcidItems[] = {
    "Gen General Amino Acid Conformation",
    "GLY GLYCINE (GLY G)",
    "ALA ALANINE (ALA A)",
    "ASP ASPARTIC (ASP D)",
    "ASN ASPARAGINE (ASN N)",
    "GLU GLUTAMIC (GLU E)",
    "GLN GLUTAMINE (GLN Q)",
    "TRP TRIPTOPHANE (TRP W)",
    "PHE PHENYLALANINE (PHE F)",
    "TYR TYROSINE (TYR Y)",
    "HIS HISTIDINE (HIS H)",
    "PRO PROLINE (PRO P)",
    "MET METHIONINE (MET M)",
    "THR THREONINE (THR T)",
    "VAL VALINE (VAL V)",
    "ILE ISOLEUCINE (ILE I)",
    "LEU LEUCINE (LEU L)",
    "CYS CYSTEINE (CYS C)",
    "SER SERINE (SER S)",
    "ARG ARGENINE (ARG R)",
    "LYS LYSINE (LYS K)",
};

// The order the amino-acid codes are tested in; the first match decides.
constexpr const char* kAminoAcidCodes[] = {
    "GLY", "ALA", "VAL", "ILE", "LEU", "ASP", "ASN", "GLU", "GLN", "ARG",
    "LYS", "TRP", "CYS", "THR", "MET", "SER", "HIS", "PRO", "TYR", "PHE",
};

constexpr const char* kProteinItems[] = {
    "PEP Dipeptide",
    "Alfa Alpha helix structure (polypeptide)",
    "Alfb Alpha helix structure (polyalanine)",
    "Beta Beta strand structure (polypeptide)",
    "Betb Beta strand structure (polyalanine)",
    "PBS Parallel Beta Sheet structure",
    "APBS Anti-Parallel Beta Sheet structure",
};

constexpr const char* kNucleotideItems[] = {
    "PHS Phosphate",
    "RIB Ribose",
    "DRB 2-deoxyRibose",
    "dA  Adenine (dA)",
    "As  DeoxyAdenosine (Nucleoside A)",
    "A   DeoxyAdenosine (Nucleotide A)",
    "dC  Cytosine (dC)",
    "Cs  DeoxyCytidine (Nucleoside C)",
    "C   DeoxyCytidine (Nucleotide C)",
    "dT  Thymine (dT)",
    "Ts  DeoxyThymidine (Nucleoside T)",
    "T   DeoxyThymidine (Nucleotide T)",
    "dG  Guanine (dG)",
    "Gs  DeoxyGuanosine (Nucleoside G)",
    "G   DeoxyGuanosine (Nucleotide G)",
};

constexpr const char* kDnaItems[] = {
    "S1DNA Single stranded DNA",
    "S2DNA Single stranded DNA",
    "DNA3 Double stranded DNA",
};

// Characters 1 to n of a list item, in capitals (shorter items give less).
std::string codeOf(const QString& item, int n) {
    return item.left(n).toUpper().toStdString();
}

} // namespace

void Lorvane::FillAminoAcidList() {
    for (const char* item : kAminoAcidItems) {
        ui_.AA_Lst->AddItem(QString::fromLatin1(item));
    }
}

void Lorvane::FillProteinList() {
    for (const char* item : kProteinItems) {
        ui_.Pro_Lst->AddItem(QString::fromLatin1(item));
    }
}

void Lorvane::FillNucleotideList() {
    for (const char* item : kNucleotideItems) {
        ui_.Nuc_Lst->AddItem(QString::fromLatin1(item));
    }
}

void Lorvane::FillDnaList() {
    for (const char* item : kDnaItems) {
        ui_.DNA_Lst->AddItem(QString::fromLatin1(item));
    }
}

void Lorvane::setCaptionTail(const QString& item, int from) {
    SetCaption(QString::fromStdString(model_->Text.TitlePrefix) + item.mid(from - 1));
}

// The cartoon is drawn from the same C-alpha pairs as the ribbon: it is
// offered on the same molecules.
void Lorvane::setRibbonMenus(bool available) {
    // Ribbon and cartoon are always enabled or disabled together.
    menu_.M_Rbn->setEnabled(available);
    menu_.Cartn->setEnabled(available);
}

// The menus of every molecule that is not a peptide chain: drawing styles
// only, no C-alpha family, planes or Ramachandran plot.
void Lorvane::setNonPeptideMenus() {
    // Draw is enabled, while the C-alpha trace, the planes submenu, ribbon, cartoon and
    // planes-only are disabled, and the plot is hidden and made unavailable.
    menu_.DWn->setEnabled(true);
    menu_.D_Ca->setEnabled(false);
    menu_.Ppt->setEnabled(false);
    setRibbonMenus(false);
    menu_.OPB->setEnabled(false);
    hideRamachandran();
    setRamachandran(false);
}

// A kept style whose menu item the new molecule does not offer (the C-alpha
// family, the planes alone) would draw nothing of it: the molecule is drawn
// with its atoms instead, balls as they were chosen.
void Lorvane::keepADrawableStyle() {
    // Works on a copy and changes at most two fields. For example, after a ribbon on an alpha
    // helix, choosing an amino acid disables M_Rbn, so the trace is turned off and set back to
    // Plain.
    DrawingStyle style = style_;
    const QAction* trace = style.Trace == TraceLook::Ribbon    ? menu_.M_Rbn
                           : style.Trace == TraceLook::Cartoon ? menu_.Cartn
                                                               : menu_.D_Ca;
    if (style.TraceShown && !trace->isEnabled()) {
        style.TraceShown = false;
        style.Trace = TraceLook::Plain;
    }
    // Planes drawn alone need both the planes submenu and its planes-only item enabled.
    if (style.Planes == PlaneLook::Alone && !(menu_.Ppt->isEnabled() && menu_.OPB->isEnabled())) {
        style.Planes = PlaneLook::None;
    }
    SetDrawingStyle(style);
}

// The picks of the molecule before are no atoms of this one; the parse used
// the pick slots as scratch.
void Lorvane::clearPicks() {
    auto& p = model_->Pick;
    // All four pick slots and the count go back to zero.
    p.PickCount = 0;
    p.PickAtom1 = p.PickAtom2 = p.PickAtom3 = p.PickAtom4 = 0;
}

// Reset puts the widths back to 1; a pair shown across a choice is drawn
// again for the new molecule, as wide as on entering it.
void Lorvane::redrawShownPair() {
    auto& m = *model_;
    // Nothing is done unless a stereo or D/L pair is on.
    if (!StereoOn(m.Display.Pair()) && !DLPairOn(m.Display.Pair())) {
        return;
    }
    auto& d = m.Display;
    // Widths are raised to at least 2 and never lowered: 1 becomes 2, and 3 stays 3.
    d.LineWidth = std::max<std::int16_t>(d.LineWidth, 2);
    d.PlaneWidth = std::max<std::int16_t>(d.PlaneWidth, 2);
    showMoleculeName();
    RedrawShown(Repaint::None, kPairOverlays);
}

// The order matters: the menus are set before keepADrawableStyle, which reads whether they are
// enabled, and the picks are cleared only after the load and redraw. This list alone enables the
// isomer button and does not leave a D/L pair.
void Lorvane::AA_Lst_Click() {
    exports_->EndRecordingForNewView();
    auto& m = *model_;
    const QString item = ui_.AA_Lst->Text();
    ui_.Bt3_Isomers->setEnabled(true);
    BMusic_Click();
    m.Flags.PlaneChain = 0;
    m.Flags.DnaRule = 0;
    setNonPeptideMenus();
    keepADrawableStyle();
    PrepareNewMolecule(m, *this);
    // The caption takes the item from character 5 on: "GLY GLYCINE (GLY G)" gives "GLYCINE (GLY
    // G)".
    setCaptionTail(item, 5);
    m.Flags.MolReady = 1;
    const std::string code = codeOf(item, 3);
    // "Gen General..." in capitals gives "GEN", which loads the generic template with no residue
    // built.
    if (code == "GEN") {
        m.Text.MolText = std::string(TplGeneric);
        LoadMolecule(m, *this);
    } else {
        // A known code loads the backbone first and then builds that residue on it; the first
        // match ends the search, and an unknown code loads nothing.
        for (const char* aminoAcid : kAminoAcidCodes) {
            if (code == aminoAcid) {
                m.Text.MolText = std::string(TplBackbone);
                LoadMolecule(m, *this);
                BuildResidue(m, *this, aminoAcid);
                break;
            }
        }
    }
    Bt3_Reset_Click();
    redrawShownPair();
    clearPicks();
}

void Lorvane::DNA_Lst_Click() {
    exports_->EndRecordingForNewView();
    auto& m = *model_;
    const QString item = ui_.DNA_Lst->Text();
    ui_.Bt3_Isomers->setEnabled(false);
    leaveDLPair();
    BMusic_Click();
    m.Flags.PlaneChain = 0;
    // Only the DNA list turns the DNA rule on.
    m.Flags.DnaRule = 1;
    setNonPeptideMenus();
    keepADrawableStyle();
    PrepareNewMolecule(m, *this);
    // Five characters take the space after "DNA3", so that item's code is "DNA3 ". A code with no
    // match leaves MolText as it was before the load.
    const std::string code = codeOf(item, 5);
    if (code == "S1DNA") {
        m.Text.MolText = m.Templates.TplS1Dna;
    } else if (code == "S2DNA") {
        m.Text.MolText = m.Templates.TplS2Dna;
    } else if (code == "DNA3 ") {
        m.Text.MolText = m.Templates.TplDna3;
    }
    setCaptionTail(item, 6);
    m.Flags.MolReady = 1;
    LoadMolecule(m, *this);
    Bt3_Reset_Click();
    redrawShownPair();
    clearPicks();
}

void Lorvane::Nuc_Lst_Click() {
    exports_->EndRecordingForNewView();
    auto& m = *model_;
    const QString item = ui_.Nuc_Lst->Text();
    ui_.Bt3_Isomers->setEnabled(false);
    leaveDLPair();
    BMusic_Click();
    m.Flags.PlaneChain = 0;
    m.Flags.DnaRule = 0;
    setNonPeptideMenus();
    keepADrawableStyle();
    PrepareNewMolecule(m, *this);
    // Each code is paired with its template text; some texts are fixed constants, others come from
    // the model's templates filled by StoreTemplates in Form_Load.
    struct Choice {
        const char* code;
        std::string_view text;
    };
    const auto& t = m.Templates;
    // The codes in the order they are tested.
    const Choice choices[] = {
        {"DA", TplBaseA},       {"AS", TplNucleosideA}, {"A ", t.TplA},         {"DC", TplBaseC},
        {"CS", TplNucleosideC}, {"C ", t.TplC},         {"DG", TplBaseG},       {"GS", t.TplGs},
        {"G ", t.TplG},         {"DT", TplBaseT},       {"TS", TplNucleosideT}, {"T ", t.TplT},
        {"PH", TplPhosphate},   {"DR", TplDeoxyribose}, {"RI", t.TplRib},
    };
    // Two capitals: "dA  Adenine (dA)" gives "DA", while "A   DeoxyAdenosine..." gives "A " with
    // its space, so the two do not clash.
    const std::string code = codeOf(item, 2);
    for (const auto& choice : choices) {
        if (code == choice.code) {
            m.Text.MolText = std::string(choice.text);
            break;
        }
    }
    // The caption starts at character 4, past the code and its padding.
    setCaptionTail(item, 4);
    m.Flags.MolReady = 1;
    LoadMolecule(m, *this);
    Bt3_Reset_Click();
    redrawShownPair();
    clearPicks();
}

void Lorvane::Pro_Lst_Click() {
    exports_->EndRecordingForNewView();
    auto& m = *model_;
    const QString item = ui_.Pro_Lst->Text();
    ui_.Bt3_Isomers->setEnabled(false);
    leaveDLPair();
    BMusic_Click();
    m.Flags.PlaneChain = 0;
    m.Flags.DnaRule = 0;
    // Every peptide menu is enabled first, then each code below narrows the set. An unmatched code
    // leaves them all enabled and the plot as it was.
    menu_.DWn->setEnabled(true);
    menu_.D_Ca->setEnabled(true);
    menu_.Ppt->setEnabled(true);
    setRibbonMenus(true);
    PrepareNewMolecule(m, *this);
    const auto& t = m.Templates;
    const std::string code = codeOf(item, 4);
    bool matched = true;
    // "PEP Dipeptide" gives the four-character code "PEP ", space included.
    if (code == "PEP ") {
        m.Text.MolText = std::string(TplDipeptide);
        menu_.D_Ca->setEnabled(false);
        setRibbonMenus(false);
        setRamachandran(false);
    } else if (code == "ALFA" || code == "BETA" || code == "PBS " || code == "APBS") {
        m.Text.MolText = code == "ALFA"   ? t.TplAlfa
                         : code == "BETA" ? t.TplBeta
                         : code == "PBS " ? t.TplPbs
                                          : t.TplApbs;
        // Helix, strand and sheet polypeptides disable the planes submenu and make the plot
        // available.
        menu_.Ppt->setEnabled(false);
        setRamachandran(true);
    } else if (code == "ALFB" || code == "BETB") {
        m.Text.MolText = code == "ALFB" ? t.TplAlfb : t.TplBetb;
        // Polyalanine enables planes-only, marks the plane chain and disables the C-alpha family
        // and the plot.
        menu_.OPB->setEnabled(true);
        menu_.D_Ca->setEnabled(false);
        setRibbonMenus(false);
        m.Flags.PlaneChain = 1;
        setRamachandran(false);
    } else {
        matched = false;
    }
    // Any matched code hides a shown plot, even where the plot stays available.
    if (matched) {
        hideRamachandran();
    }
    // This runs only after the menus are settled, so a style the new molecule cannot draw is
    // replaced.
    keepADrawableStyle();
    setCaptionTail(item, 5);
    m.Flags.MolReady = 1;
    LoadMolecule(m, *this);
    Bt3_Reset_Click();
    redrawShownPair();
    clearPicks();
}

} // namespace lvx::viewer
