// Writes the fuzz target's seed corpus: every built-in molecule text behind
// the option and pick bytes, and the backbone once for each residue the
// builder completes.
#include "lorvane/templates.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

namespace {

// Option bits 1 to 5 at 31: no residue is built.
constexpr unsigned char kNoResidue = 31 << 1;
constexpr int kResidues = 20;

bool writeSeed(const std::string& folder, const std::string& name, unsigned char options,
               std::string_view text) {
    std::ofstream out(folder + "/" + name, std::ios::binary);
    const char header[] = {static_cast<char>(options), 0, 1, 2, 3};
    out.write(header, sizeof header);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    lvx::TemplateSet set;
    lvx::StoreTemplates(set);
    struct Seed {
        const char* name;
        std::string_view text;
        unsigned char dnaRule;
    };
    const Seed seeds[] = {
        {"generic", lvx::TplGeneric, 0},
        {"backbone", lvx::TplBackbone, 0},
        {"dipeptide", lvx::TplDipeptide, 0},
        {"phosphate", lvx::TplPhosphate, 0},
        {"deoxyribose", lvx::TplDeoxyribose, 0},
        {"base_a", lvx::TplBaseA, 0},
        {"nucleoside_a", lvx::TplNucleosideA, 0},
        {"base_c", lvx::TplBaseC, 0},
        {"nucleoside_c", lvx::TplNucleosideC, 0},
        {"base_t", lvx::TplBaseT, 0},
        {"nucleoside_t", lvx::TplNucleosideT, 0},
        {"base_g", lvx::TplBaseG, 0},
        {"alfa", set.TplAlfa, 0},
        {"alfb", set.TplAlfb, 0},
        {"beta", set.TplBeta, 0},
        {"betb", set.TplBetb, 0},
        {"pbs", set.TplPbs, 0},
        {"apbs", set.TplApbs, 0},
        {"a", set.TplA, 0},
        {"c", set.TplC, 0},
        {"gs", set.TplGs, 0},
        {"g", set.TplG, 0},
        {"t", set.TplT, 0},
        {"rib", set.TplRib, 0},
        {"s1dna", set.TplS1Dna, 1},
        {"s2dna", set.TplS2Dna, 1},
        {"dna3", set.TplDna3, 1},
    };
    bool ok = true;
    for (const Seed& s : seeds) {
        ok = writeSeed(folder, s.name, kNoResidue | s.dnaRule, s.text) && ok;
    }
    for (int residue = 0; residue < kResidues; ++residue) {
        ok = writeSeed(folder, "backbone_residue_" + std::to_string(residue),
                       static_cast<unsigned char>(residue << 1), lvx::TplBackbone) &&
             ok;
    }
    return ok ? 0 : 1;
}
