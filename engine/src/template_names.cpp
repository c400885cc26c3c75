#include "lorvane/templates.h"

#include <array>
#include <cstddef>

namespace lvx {

namespace {

// An id stands for either a fixed text or a text built into the set.
struct TemplateSource {
    TemplateId Id;
    const std::string_view* Given;
    std::string TemplateSet::*Built;
};

constexpr std::array<TemplateSource, 27> kTemplateSources{{
    {TemplateId::Generic, &TplGeneric, nullptr},
    {TemplateId::Backbone, &TplBackbone, nullptr},
    {TemplateId::Dipeptide, &TplDipeptide, nullptr},
    {TemplateId::Phosphate, &TplPhosphate, nullptr},
    {TemplateId::Deoxyribose, &TplDeoxyribose, nullptr},
    {TemplateId::BaseA, &TplBaseA, nullptr},
    {TemplateId::NucleosideA, &TplNucleosideA, nullptr},
    {TemplateId::BaseC, &TplBaseC, nullptr},
    {TemplateId::NucleosideC, &TplNucleosideC, nullptr},
    {TemplateId::BaseT, &TplBaseT, nullptr},
    {TemplateId::NucleosideT, &TplNucleosideT, nullptr},
    {TemplateId::BaseG, &TplBaseG, nullptr},
    {TemplateId::Alfa, nullptr, &TemplateSet::TplAlfa},
    {TemplateId::Alfb, nullptr, &TemplateSet::TplAlfb},
    {TemplateId::Beta, nullptr, &TemplateSet::TplBeta},
    {TemplateId::Betb, nullptr, &TemplateSet::TplBetb},
    {TemplateId::Pbs, nullptr, &TemplateSet::TplPbs},
    {TemplateId::Apbs, nullptr, &TemplateSet::TplApbs},
    {TemplateId::A, nullptr, &TemplateSet::TplA},
    {TemplateId::C, nullptr, &TemplateSet::TplC},
    {TemplateId::Gs, nullptr, &TemplateSet::TplGs},
    {TemplateId::G, nullptr, &TemplateSet::TplG},
    {TemplateId::T, nullptr, &TemplateSet::TplT},
    {TemplateId::Rib, nullptr, &TemplateSet::TplRib},
    {TemplateId::S1Dna, nullptr, &TemplateSet::TplS1Dna},
    {TemplateId::S2Dna, nullptr, &TemplateSet::TplS2Dna},
    {TemplateId::Dna3, nullptr, &TemplateSet::TplDna3},
}};

// A row per id, in the ids' order, so an id finds its row by its value.
constexpr bool RowsInIdOrder() {
    for (std::size_t i = 0; i < kTemplateSources.size(); ++i) {
        if (static_cast<std::size_t>(kTemplateSources[i].Id) != i) {
            return false;
        }
    }
    return static_cast<std::size_t>(TemplateId::Dna3) + 1 == kTemplateSources.size();
}
static_assert(RowsInIdOrder());

} // namespace

std::string_view TemplateText(const TemplateSet& set, TemplateId id) {
    const TemplateSource& row = kTemplateSources[static_cast<std::size_t>(id)];
    return row.Given != nullptr ? *row.Given : std::string_view(set.*row.Built);
}

} // namespace lvx
