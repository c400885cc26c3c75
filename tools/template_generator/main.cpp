// Builds the built-in molecules from standard geometry, checks each one with
// the viewer's perception rules and writes engine/src/templates_generated.cpp.
//
//   lvx_template_generator <output.cpp>
//
// The fit report goes to standard error.
#include "nucleic.h"
#include "protein.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Entry {
    const char* name; // the C++ name of the text
    bool constant;    // a namespace-level constant rather than a TemplateSet field
    const tplgen::Built* built;
};

// Checks a text against what the viewer must find in it; prints the findings.
bool check(const Entry& e, const std::string& text) {
    const tplgen::Built& b = *e.built;
    const auto per = tplgen::perceive(text, b.dnaRule);
    const auto expected = tplgen::expectedBonds(b.mol, b.extraBonds);
    const bool bondsOk = per.bonds == expected;
    const bool hbondsOk = static_cast<int>(per.hbonds.size()) == b.expectedHBonds;
    const bool apartOk = per.closestPair > 0.9;
    std::fprintf(stderr,
                 "%-16s atoms %3zu  bonds %3zu%s  hydrogen bonds %2zu%s  closest pair %.3f A\n",
                 e.name, b.mol.atoms.size(), per.bonds.size(), bondsOk ? "" : " (WRONG)",
                 per.hbonds.size(), hbondsOk ? "" : " (WRONG)", per.closestPair);
    for (const auto& note : b.notes) {
        std::fprintf(stderr, "    %s\n", note.c_str());
    }
    return bondsOk && hbondsOk && apartOk;
}

std::string literal(const std::string& text) {
    std::string out;
    for (std::size_t p = 0; p < text.size(); p += 55) {
        out += "    \"" + text.substr(p, 55) + "\"";
        out += p + 55 < text.size() ? "\n" : ";\n";
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.cpp>\n", argv[0]);
        return 2;
    }
    const tplgen::ProteinSet pro = tplgen::buildProteins();
    const tplgen::NucleicSet nuc = tplgen::buildNucleicAcids();
    const std::vector<Entry> entries = {
        {"TplAlfa", false, &pro.alfa},
        {"TplAlfb", false, &pro.alfb},
        {"TplBeta", false, &pro.beta},
        {"TplBetb", false, &pro.betb},
        {"TplPbs", false, &pro.pbs},
        {"TplApbs", false, &pro.apbs},
        {"TplPhosphate", true, &nuc.phosphate},
        {"TplDeoxyribose", true, &nuc.deoxyribose},
        {"TplRib", false, &nuc.ribose},
        {"TplBaseA", true, &nuc.baseA},
        {"TplNucleosideA", true, &nuc.nucleosideA},
        {"TplA", false, &nuc.nucleotideA},
        {"TplBaseC", true, &nuc.baseC},
        {"TplNucleosideC", true, &nuc.nucleosideC},
        {"TplC", false, &nuc.nucleotideC},
        {"TplBaseT", true, &nuc.baseT},
        {"TplNucleosideT", true, &nuc.nucleosideT},
        {"TplT", false, &nuc.nucleotideT},
        {"TplBaseG", true, &nuc.baseG},
        {"TplGs", false, &nuc.nucleosideG},
        {"TplG", false, &nuc.nucleotideG},
        {"TplS1Dna", false, &nuc.strand1},
        {"TplS2Dna", false, &nuc.strand2},
    };
    bool ok = true;
    std::string constants, fields, store;
    for (const auto& e : entries) {
        const std::string text = tplgen::formatText(e.built->mol, e.built->keepFinalBlank);
        ok = check(e, text) && ok;
        if (e.constant) {
            constants +=
                "const std::string_view " + std::string(e.name) + " =\n" + literal(text) + "\n";
        } else {
            fields += "constexpr std::string_view k" + std::string(e.name).substr(3) + " =\n" +
                      literal(text) + "\n";
            store += "    set." + std::string(e.name) + " = std::string(k" +
                     std::string(e.name).substr(3) + ");\n";
        }
    }
    {
        // The double strand is the two single strands back to back.
        const std::string dna3 =
            tplgen::formatText(nuc.strand1.mol, true) + tplgen::formatText(nuc.strand2.mol, false);
        const Entry e{"TplDna3", false, &nuc.duplex};
        ok = check(e, dna3) && ok;
    }
    if (!ok) {
        std::fprintf(stderr, "a template fails its checks; nothing written\n");
        return 1;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << "// Written by tools/template_generator from standard geometry: change the\n"
           "// generator and run it again rather than editing this file.\n"
           "// clang-format off\n"
           "#include \"lorvane/templates.h\"\n\n"
           "namespace lvx {\n\n"
        << constants << "namespace {\n\n"
        << fields << "} // namespace\n\n"
        << "void StoreTemplates(TemplateSet& set) {\n"
        << store << "    set.TplDna3 = set.TplS1Dna + set.TplS2Dna;\n"
        << "}\n\n"
        << "} // namespace lvx\n"
           "// clang-format on\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
