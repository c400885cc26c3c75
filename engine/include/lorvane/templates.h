// The built-in molecules as texts of AtomRecords.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lvx {

// The twelve texts the molecule lists copy directly.
extern const std::string_view TplGeneric;
extern const std::string_view TplBackbone;
extern const std::string_view TplDipeptide;
extern const std::string_view TplPhosphate;
extern const std::string_view TplDeoxyribose;
extern const std::string_view TplBaseA;
extern const std::string_view TplNucleosideA;
extern const std::string_view TplBaseC;
extern const std::string_view TplNucleosideC;
extern const std::string_view TplBaseT;
extern const std::string_view TplNucleosideT;
extern const std::string_view TplBaseG;

// The fifteen texts built when the main window loads and kept in its fields.
struct TemplateSet {
    std::string TplAlfa, TplAlfb, TplBeta, TplBetb, TplPbs, TplApbs;
    std::string TplA, TplC, TplGs, TplG, TplT, TplRib;
    std::string TplS1Dna, TplS2Dna, TplDna3;
};

void StoreTemplates(TemplateSet& set);

// A built-in molecule, named as its variable without "Tpl": the twelve
// fixed texts, then the fifteen built ones.
enum class TemplateId : std::uint8_t {
    Generic,
    Backbone,
    Dipeptide,
    Phosphate,
    Deoxyribose,
    BaseA,
    NucleosideA,
    BaseC,
    NucleosideC,
    BaseT,
    NucleosideT,
    BaseG,
    Alfa,
    Alfb,
    Beta,
    Betb,
    Pbs,
    Apbs,
    A,
    C,
    Gs,
    G,
    T,
    Rib,
    S1Dna,
    S2Dna,
    Dna3,
};

// The text of a built-in molecule; built texts are read from `set`.
std::string_view TemplateText(const TemplateSet& set, TemplateId id);

} // namespace lvx
